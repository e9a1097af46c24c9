// The text of a data file: code page 950 wherever its bytes read so with
// nothing lost, a spreadsheet's UTF-8 save read as its text, and a file
// that holds no text the program can read refused as one that cannot be
// read.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/core/cp950.h"
#include "platform/core/text_files.h"

using namespace platform;

namespace {

class TextFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setProgramFolder(dir.path());
    forgetFailedReads();
    forgetUtf8Reads();
  }
  void TearDown() override {
    forgetFailedReads();
    forgetUtf8Reads();
  }
  void put(const QByteArray& bytes) {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  QTemporaryDir dir;
  const QString name = QStringLiteral("\\x.bat");
};

TEST_F(TextFilesTest, EachFileIsReadByWhatItsBytesSay) {
  const QByteArray big5AlsoUtf8("\"\xC4\xA1\xC5\xA2\",1\r\n");
  ASSERT_TRUE(cp950::decodesWhole(big5AlsoUtf8));
  ASSERT_EQ(QString::fromUtf8(big5AlsoUtf8), QString::fromUtf16(u"\"\u0121\u0162\",1\r\n"));
  // UTF-8 that reads as code page 950 with nothing lost, pairs of the
  // user-defined areas among them: code page 950 all the same.
  const QByteArray alsoBig5 = QStringLiteral("紅茶,30\n").toUtf8();
  ASSERT_TRUE(cp950::decodesWhole(alsoBig5));
  // UTF-8 that does not (in 飲 a byte of 0x96 before 0x99 reads as no
  // character).
  const QByteArray utf8 = QStringLiteral("飲料,30\n綠茶,25\n").toUtf8();
  const QByteArray asBig5 = cp950::encode(QStringLiteral("飲料,30\n綠茶,25\n"));
  struct Case {
    const char* what;
    QByteArray file;
    ReadOutcome outcome;
    QByteArray bytes;  // as read, when Read
    bool utf8;
    const char16_t* reason;  // a part of the reason, when Unreadable
  };
  const Case cases[] = {
      {"code page 950 that is valid UTF-8 too", big5AlsoUtf8, ReadOutcome::Read, big5AlsoUtf8, false, nullptr},
      {"UTF-8 that reads as code page 950 whole", alsoBig5, ReadOutcome::Read, alsoBig5, false, nullptr},
      {"UTF-8", utf8, ReadOutcome::Read, asBig5, true, nullptr},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8, ReadOutcome::Read, asBig5, true, nullptr},
      {"the mark before plain text", "\xEF\xBB\xBF" "4710001,1\r\n", ReadOutcome::Read, "4710001,1\r\n", true, nullptr},
      {"code page 950 with bytes that read as no character", "\xFF\xA4,\"\xAF\xF9\"\r\n", ReadOutcome::Read,
       "\xFF\xA4,\"\xAF\xF9\"\r\n", false, nullptr},
      {"UTF-8 with a character code page 950 lacks", utf8 + QStringLiteral("喆們,1\n").toUtf8(),
       ReadOutcome::Unreadable, {}, false, u"第 3 行的「喆」"},
      {"UTF-8 with an emoji", QStringLiteral("飲料,30\n😀,1\n").toUtf8(), ReadOutcome::Unreadable, {}, false,
       u"第 2 行的「😀」"},
      {"UTF-8 cut off in its last character", utf8.left(utf8.size() - 5), ReadOutcome::Unreadable, {}, false,
       u"結尾的字元不完整"},
      {"UTF-16", QByteArray("\xFF\xFE" "4\0" "7\0", 6), ReadOutcome::Unreadable, {}, false, u"UTF-16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    forgetFailedReads();
    put(c.file);
    const FileRead r = readText(name);
    ASSERT_EQ(r.outcome, c.outcome) << r.reason.toStdString();
    if (c.outcome == ReadOutcome::Read) {
      EXPECT_EQ(r.bytes.toHex(' ').toStdString(), c.bytes.toHex(' ').toStdString());
      EXPECT_TRUE(r.stamp.known);
      EXPECT_EQ(readAsUtf8(name, r.stamp), c.utf8);
      EXPECT_FALSE(readFailed(name));
    } else {
      EXPECT_TRUE(r.reason.contains(QString::fromUtf16(c.reason))) << r.reason.toStdString();
      EXPECT_FALSE(r.stamp.known) << "no write can name this read";
      QString remembered;
      EXPECT_TRUE(readFailed(name, &remembered));
      EXPECT_EQ(remembered, r.reason);
    }
    const QStringList told = takeUtf8Notices();
    EXPECT_EQ(told, c.utf8 ? QStringList{name} : QStringList{});
  }
}

// A UTF-8 file is handed out to be told once for every state of it: read
// again as it is, it is not told again; saved again, it is.
TEST_F(TextFilesTest, AUtf8FileIsToldOnceForEachSave) {
  const QByteArray utf8 = QStringLiteral("飲料,30\n").toUtf8();
  put(utf8);
  const FileRead first = readText(name);
  ASSERT_TRUE(first.read());
  EXPECT_TRUE(readText(name).read());
  EXPECT_EQ(takeUtf8Notices(), QStringList{name});
  EXPECT_TRUE(readText(name).read());
  EXPECT_TRUE(takeUtf8Notices().isEmpty());
  // Written in code page 950: no longer UTF-8, nothing told.
  ASSERT_TRUE(replaceFile(name, first.bytes, QString(), &first.stamp));
  const FileRead written = readText(name);
  EXPECT_FALSE(readAsUtf8(name, written.stamp));
  EXPECT_FALSE(readAsUtf8(name, first.stamp)) << "the last read decides";
  EXPECT_TRUE(takeUtf8Notices().isEmpty());
  // Saved as UTF-8 again by the spreadsheet.
  put(QStringLiteral("飲料,31\n").toUtf8());
  EXPECT_TRUE(readAsUtf8(name, readText(name).stamp));
  EXPECT_EQ(takeUtf8Notices(), QStringList{name});
}

}  // namespace
