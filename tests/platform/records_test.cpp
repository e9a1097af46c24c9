#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <functional>

#include "platform/core/cp950.h"
#include "platform/core/records.h"
#include "platform/core/values.h"
#include "support/slices_check.h"

using namespace platform;
using S = RecordReader::Status;

static QByteArray big5(const QString& s) { return cp950::encode(s); }

TEST(RecordReader, FieldRules) {
  struct Case { const char16_t* line; QStringList fields; };
  const Case cases[] = {
      {u"\"a,b\",12, x y ,\"\"", {u"a,b"_qs, u"12"_qs, u"x y"_qs, u""_qs}},
      {u"\"名稱\"  ,3", {u"名稱"_qs, u"3"_qs}},  // blanks after the closing quote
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

// A quote inside a quoted field (a hand edit of `王"小明`) ends the field
// early; what follows the closing quote up to the comma or line end is never
// dropped: the record is damage, and the field's text is read whole without
// its quotes and trailing blanks. Whichever way the record is read (all
// fields, some, by one field's value, one line split alone), the same.
TEST(RecordReader, TextAfterAClosingQuoteIsDamageNeverCut) {
  struct Case {
    const char16_t* line;
    int expected;
    bool multiLine;
    S status;
    QStringList fields;
  };
  const Case cases[] = {
      {u"\"王\"小明\",1", 2, false, S::QuoteInField, {u"王小明"_qs, u"1"_qs}},  // text, then a comma
      {u"1,\"王\"小明\"", 2, false, S::QuoteInField, {u"1"_qs, u"王小明"_qs}},  // text, then the line end
      {u"\"王\"小明,1", 2, false, S::QuoteInField, {u"王小明"_qs, u"1"_qs}},     // no quote after the text
      {u"\"名稱\"  junk ,3", 2, false, S::QuoteInField, {u"名稱  junk"_qs, u"3"_qs}},
      {u"\"a\"\"b\",1", 2, false, S::QuoteInField, {u"ab"_qs, u"1"_qs}},       // a doubled quote
      {u"\"a\" \"b\" \"c\" ,1", 2, false, S::QuoteInField, {u"a b c"_qs, u"1"_qs}},
      {u"\"\"\"\",1", 2, false, S::QuoteInField, {u""_qs, u"1"_qs}},           // quotes only after it
      {u"\"地址\r\n二\"樓\",1", 2, true, S::QuoteInField, {u"地址\r\n二樓"_qs, u"1"_qs}},  // several lines
      {u"\"地址\"\r\n二樓\",1", 2, true, S::WrongCount, {u"地址"_qs}},  // the line end ends the record
      {u"\"王\"小明\",1", 3, false, S::WrongCount, {u"王小明"_qs, u"1"_qs}},  // and another field count
      // What the reader always read cleanly stays so.
      {u"\"\",1", 2, false, S::Ok, {u""_qs, u"1"_qs}},
      {u"\"\" ,\"\"\t", 2, false, S::Ok, {u""_qs, u""_qs}},
      {u"\"a\" ,b\"c", 2, false, S::Ok, {u"a"_qs, u"b\"c"_qs}},  // a quote inside a bare field is its text
  };
  for (const Case& c : cases) {
    const QString line = QString::fromUtf16(c.line);
    SCOPED_TRACE(line.toStdString());
    const QByteArray bytes = big5(line) + "\r\n\"next\",2\r\n";
    {
      RecordReader r(bytes);
      QStringList f;
      EXPECT_EQ(r.next(f, c.expected, c.multiLine), c.status);
      EXPECT_EQ(f, c.fields);
      if (c.status != S::WrongCount || c.expected == 3) {
        EXPECT_EQ(r.next(f, 2, c.multiLine), S::Ok);  // the next record is where it was
        EXPECT_EQ(f, (QStringList{u"next"_qs, u"2"_qs}));
      }
    }
    for (quint64 wanted : {quint64(0), quint64(1), ~quint64(0)}) {
      RecordReader r(bytes);
      QStringList f;
      EXPECT_EQ(r.nextFields(f, wanted, c.expected, c.multiLine), c.status) << wanted;
    }
    if (!c.multiLine) {
      // Fields found but not decoded: the same verdict, and the next record
      // where it was.
      RecordReader r(bytes);
      RecordSlices s;
      EXPECT_EQ(r.nextSlices(s, c.expected), c.status);
      EXPECT_EQ(s.size(), c.status == S::Ok ? c.fields.size() : 0);
      if (c.status != S::WrongCount || c.expected == 3) {
        EXPECT_EQ(r.nextSlices(s, 2), S::Ok);
        ASSERT_EQ(s.size(), 2);
        EXPECT_EQ(s.text(0), u"next"_qs);
        EXPECT_EQ(s.number(1), 2);
      }
    }
    if (!c.multiLine) {
      RecordReader r(bytes);
      QStringList f;
      bool matched = false;
      EXPECT_EQ(r.nextWhere(f, c.expected, 1, u"other"_qs, &matched), c.status);
      EXPECT_EQ(matched, c.status != S::Ok);
      if (!line.contains(u'\n')) {
        EXPECT_EQ(splitRecord(line), c.fields);
      }
    }
  }
}

TEST(RecordReader, RecordsEndAtLineEnds) {
  RecordReader r(big5(u"\"a\",1\r\n\"b\"\n\r\n\"c\",3,4\r\n\"d\",\"5\""_qs));
  QStringList f;
  EXPECT_EQ(r.next(f, 2), S::Ok);
  EXPECT_EQ(f, (QStringList{u"a"_qs, u"1"_qs}));
  const qsizetype second = r.position();
  EXPECT_EQ(r.next(f, 2), S::WrongCount);  // "b" alone: never joined with the next line
  EXPECT_EQ(f, QStringList{u"b"_qs});
  EXPECT_EQ(r.lastRaw(), QByteArray("\"b\""));
  EXPECT_EQ(r.next(f, 2), S::WrongCount);
  EXPECT_EQ(f.size(), 3);
  EXPECT_EQ(r.next(f, 2), S::Ok);  // last line without its line end, its last field closed by its quote
  EXPECT_EQ(f, (QStringList{u"d"_qs, u"5"_qs}));
  EXPECT_EQ(r.next(f, 2), S::End);
  EXPECT_EQ(r.rest(second), QByteArray("\"b\"\n\r\n\"c\",3,4\r\n\"d\",\"5\""));
}

// A record that ends early where its file allows it (a spreadsheet's save
// leaves out the empty columns after the last one holding data) is the
// whole record with the missing fields empty, whichever way it is read; a
// record that lacks a field before those, or has too many, is damage.
TEST(RecordReader, ARecordEndingEarlyReadsWithItsMissingFieldsEmpty) {
  const FieldCount count{5, 3};
  struct Case {
    const char* line;
    S status;
    QStringList fields;  // what next() gives
  };
  const Case cases[] = {
      {"a,b,c", S::Ok, {"a", "b", "c", "", ""}},                   // bare, as a spreadsheet writes
      {"\"a\",\"b\",\"c\",\"d\"", S::Ok, {"a", "b", "c", "d", ""}},
      {"a,b,c,d,e", S::Ok, {"a", "b", "c", "d", "e"}},             // whole
      {"a,b,,", S::Ok, {"a", "b", "", "", ""}},                    // empty fields written
      {"a,b", S::WrongCount, {"a", "b"}},                          // a field that holds data is missing
      {"a,b,c,d,e,f", S::WrongCount, {"a", "b", "c", "d", "e", "f"}},
      {"\"a\"x\",b,c", S::QuoteInField, {"ax", "b", "c", "", ""}},  // damage of its own, read whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // LF line ends, as the spreadsheet writes them.
    const QByteArray bytes = QByteArray(c.line) + "\nnext,2,3\n";
    {
      RecordReader r(bytes);
      QStringList f{"old", "old", "old", "old", "old", "old", "old"};  // a list read into before
      EXPECT_EQ(r.next(f, count), c.status);
      EXPECT_EQ(f, c.fields);
      EXPECT_EQ(r.next(f, count), S::Ok);
      EXPECT_EQ(f, (QStringList{"next", "2", "3", "", ""}));
    }
    {
      RecordReader r(bytes);
      QStringList f;
      EXPECT_EQ(r.nextFields(f, 0b11, count), c.status);
      EXPECT_EQ(f.size(), c.fields.size());
    }
    ASSERT_EQ(shoptest::切片讀法之差(bytes, count), QString());
    RecordReader r(bytes);
    RecordSlices s;
    if (r.nextSlices(s, count) == S::Ok) {
      ASSERT_EQ(s.size(), 5);
      // A missing field lies nowhere: a rewrite writes the record afresh.
      if (splitRecord(QString::fromLatin1(c.line)).size() < 5) {
        EXPECT_FALSE(s.placedAsText(4) || s.placedBare(4));
      }
    }
    // Found by a missing field's text: it reads as empty.
    for (const char16_t* text : {u"", u"e"}) {
      RecordReader w(bytes);
      QStringList f;
      bool matched = false;
      EXPECT_EQ(w.nextWhere(f, count, 4, QStringView(text), &matched), c.status);
      if (c.status == S::Ok) {
        EXPECT_EQ(matched, c.fields[4] == QStringView(text));
      }
    }
  }
  // A count of fields alone takes whole records only.
  RecordReader r(QByteArray("a,b,c\n"));
  QStringList f;
  EXPECT_EQ(r.next(f, 5), S::WrongCount);
}

// A record that ends early is one only where a line end closes it: the
// last record of a file with no line end after it, lacking fields, is the
// file cut short (its last field may be cut too), damage by every way of
// reading; so is one ending in a bare field, which may be cut inside it.
// A whole record whose last field is quoted needs no line end after it.
TEST(RecordReader, ALastRecordCutOffBeforeItsFieldsIsDamage) {
  const FieldCount count{5, 3};
  struct Case {
    const char* bytes;
    S last;  // the status of the file's last record
  };
  const Case cases[] = {
      {"a,b,c,d,e\r\nx,y,1234", S::WrongCount},       // cut inside a field: 1234 may have been longer
      {"a,b,c,d,e\r\nx,y,1234,", S::WrongCount},      // cut after a field
      {"a,b,c,d,e\r\n\"x\",\"y\",\"12\"", S::WrongCount},
      {"a,b,c,d,e\r\nx,y,12   ", S::WrongCount},      // blanks after it are no line end
      {"a,b,c,d,e\r\nx,y,12\x1a", S::WrongCount},     // nor is an end-of-file mark
      {"a,b,c,d,e\r\nx,y,1234\r\n", S::Ok},           // closed by its line end
      {"a,b,c,d,e\r\nx,y,1234\n\x1a", S::Ok},
      {"a,b,c,d,e\r\nx,y,1234,,", S::WrongCount},     // every field there, but cut after a comma
      {"a,b,c,d,e\r\nx,y,1234,,42", S::WrongCount},   // or inside its last bare field (42 may be 4)
      {"a,b,c,d,e\r\nx,y,1234,,\"42\"", S::Ok},     // every field there, the last closed by its quote
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const QByteArray bytes(c.bytes);
    {
      RecordReader r(bytes);
      QStringList f;
      EXPECT_EQ(r.next(f, count), S::Ok);
      EXPECT_EQ(r.next(f, count), c.last);
      EXPECT_EQ(r.next(f, count), S::End);
    }
    {
      RecordReader r(bytes);
      QStringList f;
      EXPECT_EQ(r.nextFields(f, 0b1, count), S::Ok);
      EXPECT_EQ(r.nextFields(f, 0b1, count), c.last);
    }
    {
      RecordReader r(bytes);
      RecordSlices sl;
      EXPECT_EQ(r.nextSlices(sl, count), S::Ok);
      EXPECT_EQ(r.nextSlices(sl, count), c.last);
    }
    for (const char16_t* text : {u"x", u"z"}) {
      RecordReader r(bytes);
      QStringList f;
      bool matched = false;
      EXPECT_EQ(r.nextWhere(f, count, 0, QStringView(text), &matched), S::Ok);
      EXPECT_EQ(r.nextWhere(f, count, 0, QStringView(text), &matched), c.last);
    }
    ASSERT_EQ(shoptest::切片讀法之差(bytes, count), QString());
  }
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

// A field written with "?" for a character code page 950 cannot hold
// refuses the writes its bytes can still reach, and is forgotten once they
// can reach none: a writer let go with its bytes, or the action that made
// it over (its thread idle in its event loop again). A later write of a
// field of the same bytes, a "?" the text really holds, is its own.
TEST(RecordWriter, AFieldWrittenWithAQuestionMarkIsNotedOnlyWhileItsBytesCanBeWritten) {
  int argc = 1;
  char arg0[] = "records_test";
  char* argv[] = {arg0, nullptr};
  QCoreApplication app(argc, argv);
  const QByteArray user = big5(u"\"圖?.bmp\",1\r\n"_qs);
  const auto lossy = [] {
    RecordWriter w;
    w.text(u"圖é.bmp"_qs).number(1).endRecord();
    return w;
  };
  // Runs `act` in an event loop, which then waits once and ends.
  const auto inLoop = [](const std::function<void()>& act) {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
      act();
      QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    loop.exec();
  };
  QByteArray kept;
  struct Case {
    const char* what;
    std::function<QString()> act;  // leaves the bytes; what a write of the user's field then meets
    bool noted;
  };
  const Case cases[] = {
      {"a writer let go before its bytes left it",
       [&] {
         (void)lossy().lossless();
         return takeUnstorableIn(user);
       },
       false},
      {"a writer reused for another record",
       [&] {
         RecordWriter w = lossy();
         w.reuse(QByteArray());
         kept = w.text(u"圖.bmp"_qs).take();
         return takeUnstorableIn(user);
       },
       false},
      {"bytes taken and never written, the action over",
       [&] {
         inLoop([&] { kept = lossy().take(); });
         return takeUnstorableIn(user);
       },
       false},
      {"bytes looked at and never written, the action over",
       [&] {
         inLoop([&] { kept = lossy().bytes(); });
         return takeUnstorableIn(user);
       },
       false},
      {"bytes taken, a write to come in the same action",
       [&] {
         kept = lossy().take();
         return takeUnstorableIn(user);
       },
       true},
      {"bytes taken, a write to come after a modal loop's wait",
       [&] {
         QString met;
         inLoop([&] {
           kept = lossy().take();
           inLoop([] {});
           met = takeUnstorableIn(user);
         });
         return met;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    forgetUnstorable();
    EXPECT_EQ(c.act(), c.noted ? u"é"_qs : QString());
  }
  // A write that holds the note is refused once, and the note then gone.
  forgetUnstorable();
  kept = lossy().take();
  EXPECT_EQ(takeUnstorableIn(kept), u"é"_qs);
  EXPECT_EQ(takeUnstorableIn(kept), QString());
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

// Records read one after another into one list, with some of their texts
// kept in the ways a caller keeps them (a field copied, a field moved out,
// the whole list copied, or a copy let go again): every kept text stays as
// it was read, and every record reads as itself, while the reader may write
// a record over the texts nothing holds any more.
TEST(RecordReader, TextsKeptOrLetGoBetweenRecordsStayAsRead) {
  auto line = [](int i) {
    return QStringLiteral("\"名稱%1\",%2,\"\",\"%3\"").arg(i).arg(i * 7).arg(QString(i % 5, u'甲'));
  };
  auto fieldsOf = [](int i) {
    return QStringList{QStringLiteral("名稱%1").arg(i), QString::number(i * 7), QString(), QString(i % 5, u'甲')};
  };
  const int n = 300;
  QString text;
  for (int i = 0; i < n; ++i) text += line(i) + QStringLiteral("\r\n");
  const QByteArray bytes = big5(text);
  enum class Keep { Nothing, OneField, MovedOut, WholeList, CopyLetGo };
  for (const Keep keep : {Keep::Nothing, Keep::OneField, Keep::MovedOut, Keep::WholeList, Keep::CopyLetGo}) {
    SCOPED_TRACE(static_cast<int>(keep));
    RecordReader r(bytes);
    QStringList f;
    std::vector<std::pair<int, QString>> fields;  // record, its first field
    std::vector<std::pair<int, QStringList>> lists;
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(r.next(f, 4), S::Ok);
      ASSERT_EQ(f, fieldsOf(i)) << i;
      if (i % 7 != 3) continue;
      if (keep == Keep::OneField) fields.emplace_back(i, f[0]);
      if (keep == Keep::MovedOut) fields.emplace_back(i, std::move(f[0]));
      if (keep == Keep::WholeList) lists.emplace_back(i, f);
      if (keep == Keep::CopyLetGo) {
        QString copy = f[3];
        copy.clear();
      }
    }
    EXPECT_EQ(r.next(f, 4), S::End);
    for (const auto& [i, t] : fields) EXPECT_EQ(t, fieldsOf(i)[0]) << i;
    for (const auto& [i, l] : lists) EXPECT_EQ(l, fieldsOf(i)) << i;
  }
}

// A field outlives the next read as a text (a QString copied or moved out
// of the list), never as a view of it: where nothing holds the record's
// texts any more, the reader decodes the next record over their characters.
TEST(RecordReader, AViewOfAFieldIsNoTextOfItsOwn) {
  const QByteArray bytes = big5(u"\"甲甲\",\"一\"\r\n\"乙乙\",\"二\"\r\n"_qs);
  {
    RecordReader r(bytes);
    QStringList f;
    ASSERT_EQ(r.next(f, 2), S::Ok);
    const QStringView view = f[0];
    ASSERT_EQ(view, u"甲甲");
    ASSERT_EQ(r.next(f, 2), S::Ok);
    EXPECT_EQ(f, (QStringList{u"乙乙"_qs, u"二"_qs}));
    EXPECT_NE(view, u"甲甲") << "the view shows what was decoded there since";
  }
  {
    RecordReader r(bytes);
    QStringList f;
    ASSERT_EQ(r.next(f, 2), S::Ok);
    const QString kept = f[0];
    const QStringView view = kept;
    ASSERT_EQ(r.next(f, 2), S::Ok);
    EXPECT_EQ(f, (QStringList{u"乙乙"_qs, u"二"_qs}));
    EXPECT_EQ(kept, u"甲甲"_qs);
    EXPECT_EQ(view, u"甲甲") << "a view of a text kept lives as long as the text";
  }
}

// A file rewritten record by record (each record read, written out, and let
// go) does not decode the whole file's text into fresh memory: the records
// of an 8 MB file take no more room than a few of them.
TEST(RecordReader, RecordsLetGoOneByOneTakeNoRoomForTheWholeText) {
  auto resident = [] {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return qint64(-1);
    return statm.readAll().split(' ').value(1).toLongLong() * 4096;
  };
  QByteArray bytes;
  for (int i = 0; bytes.size() < (8 << 20); ++i)
    bytes += "\"4710000" + QByteArray::number(i) + "\",\"x\",\"abcdefghijklmnop\",12,34,\"\"\r\n";
  RecordReader r(std::move(bytes));
  QStringList f;
  qint64 chars = 0;
  ASSERT_EQ(r.next(f, 6), S::Ok);
  const qint64 before = resident();
  if (before < 0) GTEST_SKIP() << "no /proc/self/statm";
  while (r.next(f, 6) == S::Ok) chars += f[0].size() + f[2].size();
  EXPECT_GT(chars, 4 << 20);
  EXPECT_LT(resident() - before, qint64{4} << 20);
}

// The reader as it was before fields were decoded sixteen bytes at a time:
// every field found byte by byte and decoded alone. The faster reader must
// give the same fields, verdicts, line numbers and positions for any bytes.
namespace {

struct PlainReader {
  QByteArray bytes;
  qsizetype end = 0, pos = 0, recordStart = 0, recordEnd = 0;
  int line = 1;

  explicit PlainReader(QByteArray b) : bytes(std::move(b)) {
    qsizetype i = bytes.size();
    end = i;
    while (i > 0) {
      const char c = bytes[i - 1];
      if (c == '\x1a') end = i - 1;
      else if (c != ' ' && c != '\t' && c != '\r' && c != '\n') break;
      --i;
    }
  }

  S next(QStringList& fields, int expected, bool multiLine) {
    fields.clear();
    const char* p = bytes.constData();
    const qsizetype n = end;
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    auto until = [&](qsizetype i, const char* stops) {
      while (i < n && !std::memchr(stops, p[i], 3)) ++i;
      return i;
    };
    for (;;) {
      qsizetype i = pos;
      while (i < n && p[i] == '\x1a') ++i;
      while (i < n && blank(p[i])) ++i;
      if (i < n && (p[i] == '\r' || p[i] == '\n')) {
        if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') ++i;
        pos = i + 1;
        ++line;
        continue;
      }
      if (i >= n) {
        pos = bytes.size();
        recordStart = recordEnd = pos;
        return S::End;
      }
      pos = i;
      break;
    }
    recordStart = pos;
    bool damaged = false, quoteInField = false, lastBare = false;
    qsizetype i = pos;
    for (;;) {
      while (i < n && blank(p[i])) ++i;
      lastBare = !(i < n && p[i] == '"');
      if (i < n && p[i] == '"') {
        const qsizetype start = ++i;
        for (; i < n && p[i] != '"'; ++i) {
          if (p[i] != '\r' && p[i] != '\n') continue;
          if (!multiLine) break;
          if (p[i] == '\n') ++line;
        }
        QString field = cp950::decode(p + start, i - start);
        if (i >= n) {
          fields << field;
          pos = recordEnd = n;
          return S::Unterminated;
        }
        if (p[i] == '"') {
          // Text after the closing quote: damage, its pieces between
          // quotes kept after the field's text, trailing blanks dropped.
          const qsizetype after = i + 1;
          i = until(after, ",\r\n");
          QString rest;
          bool text = false;
          for (qsizetype k = after; k < i; ++k) text = text || !blank(p[k]);
          for (qsizetype k = after; text && k < i;) {
            qsizetype e = k;
            while (e < i && p[e] != '"') ++e;
            rest += cp950::decode(p + k, e - k);
            k = e + 1;
          }
          while (!rest.isEmpty() && (rest.back() == u' ' || rest.back() == u'\t')) rest.chop(1);
          field += rest;
          quoteInField = quoteInField || text;
        } else {
          damaged = true;
        }
        fields << field;
      } else {
        const qsizetype start = i;
        i = until(i, ",\r\n");
        QString t = cp950::decode(p + start, i - start);
        while (!t.isEmpty() && (t.back() == u' ' || t.back() == u'\t')) t.chop(1);
        fields << t;
      }
      if (i < n && p[i] == ',') {
        ++i;
        continue;
      }
      break;
    }
    recordEnd = i;
    if (i < n) {
      if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') ++i;
      ++i;
      ++line;
    }
    pos = i;
    // The last record with no line end after it, ending in a bare field,
    // may have been cut inside that field.
    const bool cut = expected > 0 && recordEnd >= bytes.size() && lastBare;
    if (damaged || cut || (expected > 0 && fields.size() != expected)) return S::WrongCount;
    return quoteInField ? S::QuoteInField : S::Ok;
  }
};

// Bytes that make up records and their damage: separators, quotes, line
// ends, blanks, end marks, ASCII, lead and trail bytes of pairs (valid and
// not), and long runs of each so that whole blocks of sixteen are met.
QByteArray randomRecords(std::mt19937& rng, int size) {
  static const char pieces[][8] = {"\"", ",", "\r\n", "\n", "\r", " ", "\t", "\x1a",
                                   "abc", "0123", "\xa4\x40", "\xb0\xd3", "\xa5\x7e",
                                   "\x81", "\xfe", "\x80", "\xff", "\xa4", "\xfa\x40", "@~"};
  QByteArray b;
  while (b.size() < size) {
    const unsigned r = rng() % 100;
    if (r < 70) {
      b += pieces[rng() % std::size(pieces)];
    } else if (r < 85) {
      b += QByteArray(static_cast<int>(rng() % 40), "xy9 Q"[rng() % 5]);
    } else if (r < 95) {
      for (int k = static_cast<int>(rng() % 20); k > 0; --k) b += "\xb4\xfa";
    } else {
      b += static_cast<char>(rng());
    }
  }
  return b;
}

}  // namespace

TEST(RecordReader, ReadsAnyBytesAsTheByteByByteReaderDid) {
  std::mt19937 rng(20241);
  QList<QByteArray> inputs;
  for (int k = 0; k < 3000; ++k) inputs << randomRecords(rng, static_cast<int>(rng() % 400));
  // Well-formed files, then damaged copies: a byte changed, cut short.
  RecordWriter w;
  for (int k = 0; k < 40; ++k)
    w.text(u"4710000000%1"_qs.arg(k)).text(u"飲料類別，長名稱一二三四五六七八九十"_qs)
        .number(k * 1.5).text(u"A B,C"_qs).bare(u"  7 "_qs).endRecord();
  inputs << w.bytes();
  for (int k = 0; k < 500; ++k) {
    QByteArray b = w.bytes();
    b[static_cast<qsizetype>(rng() % b.size())] = "\"\r\n,\x1a\xa4\x40"[rng() % 7];
    inputs << b.left(static_cast<qsizetype>(rng() % (b.size() + 1)));
  }
  for (const QByteArray& bytes : inputs)
    for (bool multiLine : {false, true})
      for (int expected : {0, 5}) {
        RecordReader r(bytes);
        PlainReader plain(bytes);
        QStringList f, g;
        for (int guard = 0; guard < 10000; ++guard) {
          const S got = r.next(f, expected, multiLine);
          const S want = plain.next(g, expected, multiLine);
          ASSERT_EQ(got, want) << bytes.toHex().constData();
          ASSERT_EQ(f, g) << bytes.toHex().constData();
          for (const QString& s : f) ASSERT_EQ(s.utf16()[s.size()], 0);
          ASSERT_EQ(r.lineNumber(), plain.line);
          ASSERT_EQ(r.position(), plain.pos);
          ASSERT_EQ(r.recordStart(), plain.recordStart);
          ASSERT_EQ(r.lastRaw(), bytes.mid(plain.recordStart, plain.recordEnd - plain.recordStart));
          if (got == S::End) break;
        }
      }
}

// A reader that wants one field's value passes over the other records
// without decoding them, yet ends, counts and reports each record exactly
// as reading it would.
TEST(RecordReader, PassingOverOtherValuesKeepsEveryRecordsPlaceAndStatus) {
  std::mt19937 rng(7351);
  QList<QByteArray> inputs;
  for (int k = 0; k < 2000; ++k) inputs << randomRecords(rng, static_cast<int>(rng() % 400));
  // Sales-like lines longer than a block of 64 bytes, the wanted field on
  // either side of a block's edge; then damaged copies.
  RecordWriter w;
  for (int k = 0; k < 60; ++k)
    w.text(u"4710000000%1"_qs.arg(k)).text(u"飲料類別，長名稱一二三四五六七八九十"_qs.left(k % 19))
        .number(k * 1.5).text(k % 3 ? u"2023年5月1日王小明"_qs : u"2024年1月2日會員%1"_qs.arg(k))
        .bare(u"  7 "_qs).endRecord();
  inputs << w.bytes();
  for (int k = 0; k < 400; ++k) {
    QByteArray b = w.bytes();
    b[static_cast<qsizetype>(rng() % b.size())] = "\"\r\n,\x1a\xa4\x40"[rng() % 7];
    inputs << b.left(static_cast<qsizetype>(rng() % (b.size() + 1)));
  }
  for (const QByteArray& bytes : inputs)
    for (int expected : {0, 5})
      for (int field : {0, 3, 4}) {
        // The value wanted: that of some record of the file (so that some
        // match), or one no record holds.
        QStringList values{u"2023年5月1日王小明"_qs};
        {
          RecordReader all(bytes);
          QStringList f;
          while (all.next(f) != S::End)
            if (f.size() > field) values << f[field];
        }
        const QString wanted = values[static_cast<qsizetype>(rng() % values.size())];
        RecordReader r(bytes), plain(bytes);
        QStringList f, g;
        for (int guard = 0; guard < 10000; ++guard) {
          bool matched = false;
          const S got = r.nextWhere(f, expected, field, wanted, &matched);
          const S want = plain.next(g, expected);
          ASSERT_EQ(got, want) << bytes.toHex().constData();
          const bool passedOver = want == S::Ok && g.size() > field && g[field] != wanted;
          ASSERT_EQ(matched, !passedOver) << bytes.toHex().constData();
          if (matched) {
            ASSERT_EQ(f, g) << bytes.toHex().constData();
          }
          ASSERT_EQ(r.lineNumber(), plain.lineNumber());
          ASSERT_EQ(r.position(), plain.position()) << bytes.toHex().constData() << " " << field << " " << wanted.toStdString();
          ASSERT_EQ(r.recordStart(), plain.recordStart());
          ASSERT_EQ(r.lastRaw(), plain.lastRaw());
          if (got == S::End) break;
        }
      }
}

// Fields around the edges of the blocks the reader works in (sixteen bytes
// decoded at a time, stops found sixteen and sixty-four bytes at a time):
// fields of 15 to 65 bytes, ASCII or with a pair split across a block's
// edge or a lead byte left last, quoted or bare, ended by each separator,
// line end, the end of the data or an end-of-file mark. Each is read as
// the byte-by-byte reader reads it, and the quoted field's text is the
// decoding of its bytes.
namespace {

struct BlockEdgeCase {
  QByteArray content;  // the field's bytes, without its quotes
  bool quoted;
  QByteArray lead;     // the fields before it
  QByteArray bytes;    // the whole file
};

QList<BlockEdgeCase> blockEdgeCases() {
  QList<QByteArray> contents;
  for (int size : {15, 16, 17, 63, 64, 65}) {
    contents << QByteArray(size, 'x');
    for (int before : {size - 2, size - 1, 14, 15, 62, 63}) {
      if (before < 0 || before >= size) continue;
      QByteArray c(before, '7');
      while (c.size() < size) c += "\xa4\x40";  // pairs from `before` on (一)
      contents << c.left(size);                  // the last pair may lose its trail
    }
  }
  const char* const ends[] = {",\"z\"\r\n", "\r\n", "\n", "\r", "", "\x1a", "\r\n\x1a", " ,1\r\n", "\r\n\x1a\"n\"\r\n"};
  QList<BlockEdgeCase> cases;
  for (const QByteArray& content : contents)
    for (bool quoted : {true, false})
      for (const char* end : ends)
        for (const QByteArray& lead : {QByteArray(), QByteArray("\"a\","), QByteArray(49, 'p') + ','}) {
          const QByteArray field = quoted ? '"' + content + '"' : content;
          cases.append({content, quoted, lead, lead + field + end + "\"next\",2"});
        }
  return cases;
}

}  // namespace

TEST(RecordReader, FieldsAtTheEdgesOfBlocksReadAsByteByByte) {
  int checked = 0;
  for (const auto& [content, quoted, lead, bytes] : blockEdgeCases()) {
    for (bool multiLine : {false, true}) {
      RecordReader r(bytes);
      PlainReader plain(bytes);
      QStringList f, g;
      for (int guard = 0; guard < 10; ++guard) {
        const S got = r.next(f, 0, multiLine);
        ASSERT_EQ(got, plain.next(g, 0, multiLine)) << bytes.toHex().constData();
        ASSERT_EQ(f, g) << bytes.toHex().constData();
        for (const QString& s : f) ASSERT_EQ(s.utf16()[s.size()], 0);
        ASSERT_EQ(r.lineNumber(), plain.line);
        ASSERT_EQ(r.position(), plain.pos);
        ASSERT_EQ(r.lastRaw(), bytes.mid(plain.recordStart, plain.recordEnd - plain.recordStart));
        if (got == S::End) break;
      }
    }
    RecordReader r(bytes);
    QStringList f;
    // With no separator after it, the next record's text follows the
    // closing quote: damage, that text kept in the field.
    const bool after = quoted && (bytes[lead.size() + content.size() + 2] == '"' ||
                                  bytes[lead.size() + content.size() + 2] == '\x1a');
    ASSERT_EQ(r.next(f), after ? S::QuoteInField : S::Ok) << bytes.toHex().constData();
    if (quoted) {
      const QString& text = f[lead.isEmpty() ? 0 : 1];
      if (after) {
        ASSERT_TRUE(text.startsWith(cp950::decode(content)) && text.endsWith(u"next"_qs)) << bytes.toHex().constData();
      } else {
        ASSERT_EQ(text, cp950::decode(content)) << bytes.toHex().constData();
      }
    }
    ++checked;
  }
  EXPECT_GT(checked, 1000);
}

namespace {

// Reads `bytes` with next() and, side by side, with nextFields() for a set
// of asked fields: the same statuses, places, line numbers and raw records;
// the asked fields the same texts, every other one empty (also where the
// list held texts of its own before).
void expectAskedFieldsReadAsNext(const QByteArray& bytes) {
  const quint64 masks[] = {0, 1, 1 | quint64(1) << 9, 0b110, 0x5555555555555555ULL, quint64(1) << 63, ~quint64(0)};
  for (quint64 mask : masks)
    for (bool multiLine : {false, true})
      for (int expected : {0, 5}) {
        RecordReader r(bytes), full(bytes);
        QStringList f{u"left"_qs, u"over"_qs}, g;
        for (int guard = 0; guard < 10000; ++guard) {
          const S got = r.nextFields(f, mask, expected, multiLine);
          const S want = full.next(g, expected, multiLine);
          const std::string where = bytes.toHex().toStdString() + " mask " + std::to_string(mask);
          ASSERT_EQ(got, want) << where;
          ASSERT_EQ(f.size(), g.size()) << where;
          for (qsizetype k = 0; k < f.size(); ++k) {
            ASSERT_EQ(f[k], (mask >> std::min<qsizetype>(k, 63)) & 1 ? g[k] : QString()) << where << " field " << k;
            ASSERT_EQ(f[k].utf16()[f[k].size()], 0);
          }
          ASSERT_EQ(r.lineNumber(), full.lineNumber()) << where;
          ASSERT_EQ(r.position(), full.position()) << where;
          ASSERT_EQ(r.recordStart(), full.recordStart()) << where;
          ASSERT_EQ(r.lastRaw(), full.lastRaw()) << where;
          if (got == S::End) break;
        }
      }
}

}  // namespace

// A caller that needs a few fields of each record has only those decoded;
// every record is still found, counted and judged as a full read does it:
// random bytes and damage, fields across the edges of the reader's blocks,
// quoted fields over several lines, and records of more than 64 fields.
TEST(RecordReader, AskedFieldsReadAsAFullReadReadsThem) {
  std::mt19937 rng(5309);
  QList<QByteArray> inputs;
  for (int k = 0; k < 1500; ++k) inputs << randomRecords(rng, static_cast<int>(rng() % 400));
  for (const BlockEdgeCase& c : blockEdgeCases()) inputs << c.bytes;
  QByteArray wide;
  for (int k = 0; k < 70; ++k) wide += (k ? "," : "") + QByteArray(k % 2 ? "\"q" : " b") + QByteArray::number(k) + (k % 2 ? "\"" : " ");
  inputs << wide + "\r\n" + wide;
  inputs << big5(u"\"廠商\",\"a\nb\r\nc\",\"\",\"供應商\"\r\n\"x\r\",\"\",\"\"\"\",y\n\"open\n,"_qs);
  for (const QByteArray& bytes : inputs) {
    expectAskedFieldsReadAsNext(bytes);
    if (HasFatalFailure()) return;
  }
}

// Room for the records: the line feeds counted (a last line without one
// counts too), across the runs of blocks the count is made in.
TEST(RecordReader, LineCountCountsEveryLineFeed) {
  struct Case {
    QByteArray bytes;
    qsizetype lines;
  };
  const QByteArray many = QByteArray("\"a\",1\r\n").repeated(5000);  // more than 255 blocks of 16
  const Case cases[] = {
      {"", 0},
      {"a", 1},
      {"a\n", 1},
      {"a\r\nb", 2},
      {"a\rb\r", 1},  // CR alone: no line feed, one unfinished line
      {"\n\n\n", 3},
      {"a\r\n\x1a", 1},  // the end-of-file mark is no line
      {many, 5000},
      {many + "tail", 5001},
      {many.left(many.size() - 1), 5000},  // the last line feed cut off
  };
  for (const Case& c : cases) EXPECT_EQ(RecordReader(c.bytes).lineCount(), c.lines) << c.bytes.left(20).toHex().constData();
}

// Bytes the array does not own (no 0 after them) end where their size
// says, whatever follows them in memory.
TEST(RecordReader, BorrowedBytesEndAtTheirSize) {
  static const char memory[] = "x,\"y\", , z";
  struct Case {
    qsizetype size;
    QStringList fields;
  };
  const Case cases[] = {{2, {u"x"_qs, u""_qs}}, {6, {u"x"_qs, u"y"_qs, u""_qs}}, {1, {u"x"_qs}}};
  for (const Case& c : cases) {
    RecordReader r(QByteArray::fromRawData(memory, c.size));
    QStringList f;
    EXPECT_EQ(r.next(f), S::Ok) << c.size;
    EXPECT_EQ(f, c.fields) << c.size;
    EXPECT_EQ(r.next(f), S::End) << c.size;
  }
}

namespace {

// Reads `bytes` with nextSlices() and, side by side, with next() (see
// shoptest::切片讀法之差).
void expectSlicesReadAsNext(const QByteArray& bytes) {
  for (int expected : {0, 5})
    ASSERT_EQ(shoptest::切片讀法之差(bytes, expected), QString()) << bytes.left(2000).toHex().toStdString();
}

}  // namespace

// A caller that keeps where fields lie and makes texts of them only when
// it shows them reads every record, its fields and its damage as a full read
// does: random bytes and damage, fields across the edges of the reader's
// blocks, every pair of bytes a field may hold, sales lines.
TEST(RecordReader, SlicedFieldsReadAsAFullReadReadsThem) {
  std::mt19937 rng(4127);
  QList<QByteArray> inputs;
  for (int k = 0; k < 1500; ++k) inputs << randomRecords(rng, static_cast<int>(rng() % 400));
  for (const BlockEdgeCase& c : blockEdgeCases()) inputs << c.bytes;
  QByteArray pairs;
  for (int lead = 0x80; lead <= 0xFF; ++lead)
    for (int trail = 0; trail <= 0xFF; ++trail) {
      if (trail == '"' || trail == '\r' || trail == '\n') continue;
      pairs += '"' + QByteArray(1, static_cast<char>(lead)) + static_cast<char>(trail) + "\",";
      pairs += QByteArray(1, static_cast<char>(lead)) + static_cast<char>(trail == ',' ? 'x' : trail) + "\r\n";
    }
  inputs << pairs;
  RecordWriter w;
  for (int k = 0; k < 30; ++k)
    w.text(u"4710000000%1"_qs.arg(k)).text(u"飲料類別"_qs).text(k % 2 ? u"洋芋片"_qs : QString()).number(k * 1.5)
        .bare(u" 7 "_qs).text(u"2024年1月%1日"_qs.arg(k % 28 + 1)).bare(u"43"_qs).endRecord();
  inputs << w.bytes() << w.bytes() + "\x1a" << w.bytes().chopped(2) + "\x1a\x1a";
  for (const QByteArray& bytes : inputs) {
    expectSlicesReadAsNext(bytes);
    if (HasFatalFailure()) return;
  }
}

// A field the reader finds placed as the writer places it, in a record
// whose bytes read back as themselves, is written back by the writer as
// exactly its bytes (a rewrite may copy it): random bytes, every pair of
// bytes in a field, written files. Untidy fields are not taken for such.
TEST(RecordSlices, FieldsPlacedAsWrittenAreWrittenBackAsTheirBytes) {
  std::mt19937 rng(5521);
  QList<QByteArray> inputs;
  for (int k = 0; k < 1500; ++k) inputs << randomRecords(rng, static_cast<int>(rng() % 400));
  QByteArray pairs;
  for (int lead = 0x80; lead <= 0xFF; ++lead)
    for (int trail = 0x20; trail <= 0xFF; ++trail) {
      if (trail == '"' || trail == ',') continue;
      pairs += '"' + QByteArray(1, static_cast<char>(lead)) + static_cast<char>(trail) + "\",";
      pairs += QByteArray(1, static_cast<char>(lead)) + static_cast<char>(trail) + "\r\n";
    }
  inputs << pairs;
  RecordWriter w;
  for (int k = 0; k < 30; ++k)
    w.text(u"4710000000%1"_qs.arg(k)).text(u"飲料類別"_qs).text(k % 2 ? u"洋芋片"_qs : QString()).number(k * 1.5)
        .bare(u"7"_qs).text(u"2024年1月%1日"_qs.arg(k % 28 + 1)).bare(u"43"_qs).endRecord();
  inputs << w.bytes();
  int copied = 0;
  for (const QByteArray& bytes : inputs) {
    RecordReader reader(bytes);
    RecordSlices s;
    for (;;) {
      const S st = reader.nextSlices(s, 0);
      if (st == S::End) break;
      if (st != S::Ok || !s.readsBack()) continue;
      for (qsizetype k = 0; k < s.size(); ++k) {
        const bool text = s.placedAsText(k), bare = s.placedBare(k);
        ASSERT_FALSE(text && bare);
        if (!text && !bare) continue;
        RecordWriter one;
        if (text) one.text(s.text(k));
        else one.bare(s.text(k));
        ASSERT_EQ(one.bytes().toHex(' ').toStdString(), s.fieldBytes(k, k).toByteArray().toHex(' ').toStdString())
            << bytes.toHex(' ').toStdString();
        ++copied;
      }
    }
  }
  EXPECT_GT(copied, 10000);
  // Blanks around a field, a tab or a pair written back as its twin in it;
  // a byte that reads as no character is kept, and reads back.
  const struct {
    const char* 記錄;
    const char* 所在;  // each field: T as text(), B as bare(), - neither
    bool 讀回;
  } cases[] = {
      {"\"a\",\"\",7,,x", "TTBBB", true},
      {"\"a\", \"b\" ,7 ,8, \"c\" ", "T--B-", true},
      {"\"a\tb\",x", "TB", false},
      {"\"\xff\",1", "TB", true},
      {"\"\xa2\xcc\",1", "TB", false},
      {"\"\xfa\x40\",1", "TB", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.記錄);
    RecordReader reader{QByteArray(c.記錄)};
    RecordSlices s;
    ASSERT_EQ(reader.nextSlices(s, 0), S::Ok);
    QByteArray 所在;
    for (qsizetype k = 0; k < s.size(); ++k) 所在 += s.placedAsText(k) ? 'T' : s.placedBare(k) ? 'B' : '-';
    EXPECT_EQ(所在, QByteArray(c.所在));
    EXPECT_EQ(s.readsBack(), c.讀回);
  }
}
