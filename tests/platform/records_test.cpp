#include <gtest/gtest.h>

#include "platform/core/cp950.h"
#include "platform/core/records.h"

using namespace platform;
using S = RecordReader::Status;

static QByteArray big5(const QString& s) { return cp950::encode(s); }

TEST(RecordReader, FieldRules) {
  struct Case { const char16_t* line; QStringList fields; };
  const Case cases[] = {
      {u"\"a,b\",12, x y ,\"\"", {u"a,b"_qs, u"12"_qs, u"x y"_qs, u""_qs}},
      {u"\"名稱\"  junk ,3", {u"名稱"_qs, u"3"_qs}},
      {u"1,,2,", {u"1"_qs, u""_qs, u"2"_qs, u""_qs}},
      {u"  \"q\"", {u"q"_qs}},
      {u"\t42\t", {u"42"_qs}},
  };
  for (const Case& c : cases) {
    RecordReader r(big5(QString::fromUtf16(c.line)) + "\r\n");
    QStringList f;
    EXPECT_EQ(r.next(f), S::Ok);
    EXPECT_EQ(f, c.fields) << QString::fromUtf16(c.line).toStdString();
    EXPECT_EQ(r.next(f), S::End);
    EXPECT_EQ(splitRecord(QString::fromUtf16(c.line)), c.fields);
  }
}

TEST(RecordReader, RecordsEndAtLineEnds) {
  RecordReader r(big5(u"\"a\",1\r\n\"b\"\n\r\n\"c\",3,4\r\n\"d\",5"_qs));
  QStringList f;
  EXPECT_EQ(r.next(f, 2), S::Ok);
  EXPECT_EQ(f, (QStringList{u"a"_qs, u"1"_qs}));
  const qsizetype second = r.position();
  EXPECT_EQ(r.next(f, 2), S::WrongCount);  // "b" alone: never joined with the next line
  EXPECT_EQ(f, QStringList{u"b"_qs});
  EXPECT_EQ(r.lastRaw(), QByteArray("\"b\""));
  EXPECT_EQ(r.next(f, 2), S::WrongCount);
  EXPECT_EQ(f.size(), 3);
  EXPECT_EQ(r.next(f, 2), S::Ok);  // last line without its line end
  EXPECT_EQ(f, (QStringList{u"d"_qs, u"5"_qs}));
  EXPECT_EQ(r.next(f, 2), S::End);
  EXPECT_EQ(r.rest(second), QByteArray("\"b\"\n\r\n\"c\",3,4\r\n\"d\",5"));
}

TEST(RecordReader, MultiLineQuotedFields) {
  QByteArray bytes = big5(u"\"地址\r\n二樓\",1\r\n\"x\",2\r\n"_qs);
  {
    RecordReader r(bytes);
    QStringList f;
    EXPECT_EQ(r.next(f, 2, true), S::Ok);
    EXPECT_EQ(f, (QStringList{u"地址\r\n二樓"_qs, u"1"_qs}));
    EXPECT_EQ(r.next(f, 2, true), S::Ok);
    EXPECT_EQ(f[0], u"x"_qs);
  }
  {
    RecordReader r(bytes);  // where fields may not hold line breaks it is damage
    QStringList f;
    EXPECT_EQ(r.next(f, 2), S::WrongCount);
  }
}

TEST(RecordReader, UnterminatedQuoteAtEnd) {
  RecordReader r(QByteArray("\"a\",1\r\n\"open,2"));
  QStringList f;
  EXPECT_EQ(r.next(f, 2), S::Ok);
  EXPECT_EQ(r.next(f, 2, true), S::Unterminated);
  EXPECT_EQ(r.next(f, 2), S::End);
}

TEST(RecordWriter, QuotesTextAndDropsInnerQuotes) {
  RecordWriter w;
  w.text(u"名\"稱"_qs).number(12.5).number(3).bare(u"42"_qs).endRecord();
  w.text(u""_qs).number(0.1 + 0.2).endRecord();
  EXPECT_EQ(w.bytes(), big5(u"\"名稱\",12.5,3,42\r\n\"\",0.3\r\n"_qs));
  RecordWriter numbers;
  for (double v : {-0.0, -7.0, 999999999999999.0, 1e15, -123456789012.0, 2.5e-7})
    numbers.number(v);
  EXPECT_EQ(numbers.bytes(), QByteArray("0,-7,999999999999999,1E+15,-123456789012,2.5E-07"));
  EXPECT_TRUE(w.lossless());
  RecordWriter lossy;
  lossy.text(u"😀"_qs);
  EXPECT_FALSE(lossy.lossless());
}

TEST(RecordWriter, ReaderReadsWhatWriterWrote) {
  RecordWriter w;
  w.text(u"a, b"_qs).text(u"  padded  "_qs).number(-7).endRecord();
  RecordReader r(w.bytes());
  QStringList f;
  ASSERT_EQ(r.next(f, 3), S::Ok);
  EXPECT_EQ(f, (QStringList{u"a, b"_qs, u"  padded  "_qs, u"-7"_qs}));
}

// The repair splits a file into the lines the reader ends its records at:
// a lone CR ends one, and an end-of-file mark is no part of any.
TEST(RecordReader, LinesAreWhereRecordsEnd) {
  struct Case { QByteArray bytes; QList<QByteArray> records; };
  const Case cases[] = {
      {"\"a\",1\r\"b\",2\r\n", {"\"a\",1", "\"b\",2"}},
      {"\"a\r\",1\n\n\"c\"", {"\"a", "\",1", "\"c\""}},
      {"x,42\x1a", {"x,42"}},
      {"x,1\r\n\x1a\x1a\r\n", {"x,1"}},
      {"x,1\r\n\x1ay,2\r\n\x1a", {"x,1", "y,2"}},
      {"\x1a", {}},
      {"x,\x1a,y\r\n", {"x,\x1a,y"}},  // inside a line it is data
  };
  for (const Case& c : cases) {
    RecordReader r(c.bytes);
    QStringList f;
    QList<QByteArray> records;
    while (r.next(f) != S::End) records << r.lastRaw();
    EXPECT_EQ(records, c.records) << c.bytes.toHex().constData();
    QList<QByteArray> lines;
    for (QByteArrayView l : RecordReader::lines(c.bytes))
      if (!l.isEmpty()) lines << l.toByteArray();
    EXPECT_EQ(lines, c.records) << c.bytes.toHex().constData();
  }
}

// Fields share the reader's decoded buffer: they outlive the reader, each
// is 0-terminated like any text, and a change to one leaves the others
// (and copies of it) as they were.
TEST(RecordReader, FieldsShareOneBufferYetBehaveAsTheirOwnTexts) {
  QStringList kept;
  {
    RecordReader r(big5(u"\"名稱\",12,,\"x\"\r\n\"第二\",\"行\"\r\n"_qs));
    QStringList f;
    ASSERT_EQ(r.next(f), S::Ok);
    kept = f;
    ASSERT_EQ(r.next(f), S::Ok);
    kept += f;
  }
  EXPECT_EQ(kept, (QStringList{u"名稱"_qs, u"12"_qs, u""_qs, u"x"_qs, u"第二"_qs, u"行"_qs}));
  for (const QString& s : kept) EXPECT_EQ(s.utf16()[s.size()], 0);
  const QString copy = kept[0];
  kept[0].append(u"甲乙丙丁"_qs);  // would run into "12" if it wrote in place
  kept[1][0] = u'9';
  EXPECT_EQ(kept[0], u"名稱甲乙丙丁"_qs);
  EXPECT_EQ(copy, u"名稱"_qs);
  EXPECT_EQ(kept[1], u"92"_qs);
  EXPECT_EQ(kept[4], u"第二"_qs);
  kept.clear();
  EXPECT_EQ(copy, u"名稱"_qs);  // still held when the rest is gone
}

// A list read into record after record keeps no stale text: a field taken
// out before the next read stays as it was, the others follow the record.
TEST(RecordReader, AListReadIntoAgainFollowsEachRecord) {
  RecordReader r(big5(u"\"甲\",\"乙\",\"丙\"\r\n,\"丁\",\r\n\"戊戊戊\"\r\n"_qs));
  QStringList f;
  ASSERT_EQ(r.next(f), S::Ok);
  const QString first = f[0];
  QString taken;
  taken.swap(f[1]);
  ASSERT_EQ(r.next(f), S::Ok);
  EXPECT_EQ(f, (QStringList{u""_qs, u"丁"_qs, u""_qs}));
  ASSERT_EQ(r.next(f), S::Ok);
  EXPECT_EQ(f, QStringList{u"戊戊戊"_qs});
  EXPECT_EQ(r.next(f), S::End);
  EXPECT_EQ(first, u"甲"_qs);
  EXPECT_EQ(taken, u"乙"_qs);
}
