// Texts kept as shares of one buffer: copies of any characters made into
// one buffer of their own stay whole after the texts copied from, and
// their shares, go; letting go of a table of shares together frees the
// buffer once the last text goes.
#include "platform/core/shared_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TEST(TextCopies, KeptTextsOutliveTheSourceAndShareOneBuffer) {
  std::vector<QString> kept;
  {
    QString source = u"王小明,毛巾 大,,12.5"_qs;  // a decoded line, let go below
    TextCopies copies;
    const qsizetype first = copies.add(QStringView(source).mid(0, 3));
    copies.add(QStringView(source).mid(4, 2));
    copies.add(QStringView());
    copies.add({QStringView(source).mid(4, 2), u" ", QStringView(source).mid(7, 1)});
    copies.add(QStringView(source).mid(10));
    copies.add("-12.5", 5);  // a number's text
    EXPECT_EQ(first, 0);
    ASSERT_EQ(copies.count(), 6);
    // Read in place while being added to, the same after finish().
    for (const bool finished : {false, true}) {
      EXPECT_EQ(copies.view(1), u"毛巾"_qs);
      EXPECT_EQ(copies.view(3), u"毛巾 大"_qs);
      EXPECT_EQ(copies.view(5), u"-12.5"_qs);
      EXPECT_TRUE(copies.view(2).isEmpty());
      if (!finished) copies.finish();
    }
    TextShares shares(copies.count());
    for (qsizetype i = 0; i < copies.count(); ++i) kept.push_back(copies.text(i, shares));
    source = QString();
  }
  const std::vector<QString> expected{u"王小明"_qs, u"毛巾"_qs, QString(), u"毛巾 大"_qs, u"12.5"_qs, u"-12.5"_qs};
  EXPECT_EQ(kept, expected);
  // Every text is 0-ended, as every text's characters are.
  for (const QString& t : kept) EXPECT_EQ(t.utf16()[t.size()], 0);
  EXPECT_EQ(kept[0].constData() + 4, kept[1].constData()) << "one buffer, one text after another";
  // A change gives a text a buffer of its own; the others stay.
  kept[1].append(u'!');
  EXPECT_EQ(kept[1], u"毛巾!"_qs);
  EXPECT_EQ(kept[3], u"毛巾 大"_qs);
  TextReleases releases;
  for (QString& t : kept) releases.release(t);
  releases.flush();
  for (const QString& t : kept) EXPECT_TRUE(t.isEmpty());
}

// A table read from several files, let go in its order: every text's share
// is given back (no buffer kept alive, none freed early), whatever the runs.
QString each_copy(const QString& s) { return s; }

TEST(RunReleases, GivesBackEveryShareOfEachRun) {
  QString a = QString::fromUtf8("甲乙丙"), b = QString::number(12.5);  // buffers of their own
  auto count = [](const QString& s) { return s.data_ptr().d->ref_.loadRelaxed(); };
  std::vector<QString> cells;
  {
    TextShares each(0);  // a count of its own for every text
    for (const QString* s : {&a, &a, &b, &b, &b, &a}) cells.push_back(each.share(*s));
  }
  cells.push_back(QString());
  cells.push_back(u"字"_qs);
  cells.push_back(each_copy(a));
  ASSERT_EQ(count(a), 5);
  ASSERT_EQ(count(b), 4);
  {
    RunReleases releases;
    for (QString& t : cells) releases.release(t);
    for (const QString& t : cells) EXPECT_TRUE(t.isEmpty());
  }
  EXPECT_EQ(count(a), 1);
  EXPECT_EQ(count(b), 1);
  EXPECT_EQ(a, u"甲乙丙"_qs);
}

}  // namespace
}  // namespace platform
