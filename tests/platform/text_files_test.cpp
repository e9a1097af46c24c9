// The text of a data file: code page 950 wherever its bytes read so with
// nothing lost, a spreadsheet's UTF-8 save read as its text, and a file
// that holds no text the program can read refused as one that cannot be
// read.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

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
  // UTF-8 that reads as code page 950 with nothing lost too, but as rare
  // characters and pairs of the user-defined areas: its text is UTF-8's.
  const QByteArray alsoBig5 = QStringLiteral("紅茶,30\n").toUtf8();
  ASSERT_TRUE(cp950::decodesWhole(alsoBig5));
  const QString words = QStringLiteral("香菸,紅茶\n綠茶,奶茶,餅乾\n");
  ASSERT_TRUE(cp950::decodesWhole(words.toUtf8()));
  // Code page 950 names that are valid UTF-8 too (禮繩簞瞿 read so as
  // "§÷°£"), with a pair that reads as no character: code page 950, the
  // pair kept.
  const QByteArray rareUtf8 = "\xC2\xA7\xC3\xB7\xC2\xB0\xC2\xA3,\xD9\x80,1\r\n";
  ASSERT_EQ(QString::fromUtf8(rareUtf8), QString::fromUtf16(u"\u00A7\u00F7\u00B0\u00A3,\u0640,1\r\n"));
  ASSERT_FALSE(cp950::decodesWhole(rareUtf8));
  // Code page 950 ending, with no line end, in a character whose first
  // byte begins a UTF-8 character of three bytes (E5 A1 reads 憛).
  const QByteArray endsInE5 = "4710001,30\r\n4710002,\xE5\xA1";
  ASSERT_TRUE(cp950::decodesWhole(endsInE5));
  // UTF-16 without its mark, as a spreadsheet saves it.
  const QString sixteen = QStringLiteral("4710001,紅茶,30\r\n");
  QByteArray le, be;
  for (const QChar c : sixteen) {
    le += char(c.unicode() & 0xFF);
    le += char(c.unicode() >> 8);
    be += char(c.unicode() >> 8);
    be += char(c.unicode() & 0xFF);
  }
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
      {"UTF-8 that reads as code page 950 whole, as rarer characters", alsoBig5, ReadOutcome::Read,
       cp950::encode(QStringLiteral("紅茶,30\n")), true, nullptr},
      {"UTF-8 of two-character words", words.toUtf8(), ReadOutcome::Read, cp950::encode(words), true, nullptr},
      {"code page 950 that is UTF-8 of rarer characters, with a pair kept", rareUtf8, ReadOutcome::Read, rareUtf8,
       false, nullptr},
      {"code page 950 ending in a pair that begins UTF-8", endsInE5, ReadOutcome::Read, endsInE5, false, nullptr},
      {"UTF-16LE without its mark", le, ReadOutcome::Unreadable, {}, false, u"UTF-16"},
      {"UTF-16BE without its mark", be, ReadOutcome::Unreadable, {}, false, u"UTF-16"},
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

// Short files of names: a UTF-8 save of Big5's less frequent characters
// (company names) reads, as code page 950, as pairs of the user-defined
// areas or pairs that read as nothing, and a UTF-8 reading with none of
// them wins whatever the count; the code page 950 file of the same names
// reads as code page 950. Words that read as frequent characters either way
// tie, and a tie is code page 950: the program's own short files are far
// more common than a short UTF-8 save.
TEST_F(TextFilesTest, AReadingInWhichBytesDoNotDecodeLosesAndATieIsCodePage950) {
  struct Case {
    const char16_t* names[2];
    bool utf8;  // the UTF-8 save reads as its text
  };
  const Case cases[] = {
      {{u"大鑫", u"鑫源"}, true}, {{u"鑫", u"三淼"}, true},   {{u"焱", u"金焱"}, true},
      {{u"垚", u"垚田"}, true},   {{u"碁", u"宏碁"}, true},   {{u"大鑫五金", u"淼"}, true},
      {{u"汽水", u"麻油"}, false}, {{u"測試", u"汽水"}, false}, {{u"麻油", u"測試"}, false},
  };
  for (const Case& c : cases) {
    for (const int records : {1, 2}) {
      QString text;
      for (int k = 0; k < records; ++k)
        text += QStringLiteral("\"%1\",\"4710%2\",30\r\n").arg(QString::fromUtf16(c.names[k])).arg(k);
      SCOPED_TRACE(text.toStdString());
      const QByteArray big5 = cp950::encode(text);
      ASSERT_EQ(cp950::decode(big5), text);
      for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved as UTF-8" : "code page 950");
        const QByteArray bytes = saved ? text.toUtf8() : big5;
        put(bytes);
        const FileRead r = readText(name);
        ASSERT_TRUE(r.read()) << r.reason.toStdString();
        const bool utf8 = saved && c.utf8;
        EXPECT_EQ(readAsUtf8(name, r.stamp), utf8);
        EXPECT_EQ(charsetOf(bytes), utf8 ? Charset::Utf8 : Charset::Cp950) << "the decision the reader makes";
        // Read as its text, or the bytes as they are.
        EXPECT_EQ(r.bytes.toHex(' ').toStdString(), (utf8 ? big5 : bytes).toHex(' ').toStdString());
        EXPECT_EQ(takeUtf8Notices(), utf8 ? QStringList{name} : QStringList{});
      }
    }
  }
}

// A file cut inside its last character (a save or copy that did not end)
// is read by what its text up to the cut says: a code page 950 file, read
// as it is (its last record, cut, is damage to its reader), or UTF-8 cut
// off, which cannot be read.
TEST_F(TextFilesTest, AFileCutInsideItsLastCharacterIsReadByWhatItsTextSoFarSays) {
  // 禮繩 in code page 950, C2 A7 C3 B7: valid UTF-8 too (§÷), as rarer
  // characters than 禮.
  const QByteArray rites = cp950::encode(QStringLiteral("\"4710001\",\"禮繩\""));
  ASSERT_TRUE(rites.contains("\xC2\xA7\xC3\xB7"));
  const QByteArray utf8 = QStringLiteral("\"4710001\",\"紅茶\"").toUtf8();
  struct Case {
    const char* what;
    QByteArray file;
    bool damage;  // read as code page 950 as it is; else cannot be read
  };
  const Case cases[] = {
      {"code page 950 cut after the first byte of its last pair", rites.left(rites.indexOf("\xB7")), true},
      {"code page 950 of one pair cut", "\xC3", true},
      {"code page 950 after plain text cut", "\"4710001\",\"\xE5", true},
      {"UTF-8 cut inside its last character", utf8.left(utf8.size() - 2), false},
      {"UTF-8 with its mark cut", "\xEF\xBB\xBF\"4710001\",\"\xE5", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    forgetFailedReads();
    put(c.file);
    const FileRead r = readText(name);
    bool cut = false;
    EXPECT_EQ(charsetOf(c.file, &cut), Charset::Cp950);
    EXPECT_EQ(cut, !c.damage);
    if (c.damage) {
      ASSERT_TRUE(r.read()) << r.reason.toStdString();
      EXPECT_EQ(r.bytes, c.file);
      EXPECT_EQ(charsetAt(name, r.stamp), Charset::Cp950);
    } else {
      ASSERT_EQ(r.outcome, ReadOutcome::Unreadable);
      EXPECT_TRUE(r.reason.contains(QStringLiteral("結尾的字元不完整"))) << r.reason.toStdString();
    }
    EXPECT_TRUE(takeUtf8Notices().isEmpty());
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

// What a file is, is decided by the read that decodes it and remembered
// with its stamp: a look at the file at that stamp, or after the program's
// own append, reads nothing; a file another program wrote is looked at
// again, no further than its first bytes where they decide.
TEST_F(TextFilesTest, TheDecisionIsRememberedWithTheStampAndFollowsTheProgramsOwnWrites) {
  QByteArray big;
  while (big.size() < 1024 * 1024) big += cp950::encode(QStringLiteral("4710001,飲料,紅茶,600ml,12,50\r\n"));
  put(big);
  std::vector<qint64> reads;
  setReadHook([&](const QString&) { reads.push_back(0); });
  const FileRead r = readText(name);
  ASSERT_TRUE(r.read());
  EXPECT_EQ(charsetAt(name, r.stamp), Charset::Cp950);
  reads.clear();
  CharsetLook look = lookAtCharset(name);
  EXPECT_TRUE(reads.empty()) << "remembered at its stamp";
  EXPECT_EQ(look.charset, Charset::Cp950);
  ASSERT_TRUE(appendRecords(name, cp950::encode(QStringLiteral("4710002,飲料,綠茶\r\n")), look.read.stamp));
  look = lookAtCharset(name);
  EXPECT_TRUE(reads.empty()) << "the program's own append keeps the decision";
  EXPECT_EQ(look.charset, Charset::Cp950);
  // Another program's append: its first bytes decide, not the whole file.
  {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("4710003,1\r\n");
  }
  look = lookAtCharset(name);
  EXPECT_EQ(reads.size(), 1u);
  EXPECT_EQ(look.charset, Charset::Cp950);
  EXPECT_TRUE(look.read.bytes.isEmpty());
  // Saved as UTF-8: read whole, and so decided.
  put(QStringLiteral("飲料,紅茶\n").repeated(4000).toUtf8());
  reads.clear();
  look = lookAtCharset(name);
  EXPECT_EQ(look.charset, Charset::Utf8);
  EXPECT_EQ(reads.size(), 2u) << "its first bytes, then the whole";
  EXPECT_EQ(look.read.bytes, cp950::encode(QStringLiteral("飲料,紅茶\n").repeated(4000)));
  setReadHook(nullptr);
}

}  // namespace

namespace {

// Files that take records by a rewrite of the whole: a spreadsheet's UTF-8
// save and one that ends in an end-of-file mark, each longer than 4 KiB.
// A spreadsheet's UTF-8 save is appended to only by a rewrite (its
// caller tells it by its character set); the other by any append.
struct RewrittenFile {
  const char* name;
  QByteArray bytes;
  bool onlyByRewrite;
};
std::vector<RewrittenFile> rewrittenFiles() {
  QByteArray utf8("\xEF\xBB\xBF"), marked;
  for (int i = 0; i < 300; ++i) {
    utf8 += QStringLiteral("紅茶%1,30\r\n").arg(i).toUtf8();
    marked += QByteArray("47100") + QByteArray::number(i) + ",30\r\n";
  }
  return {{"UTF-8", utf8, true}, {"ends in an end-of-file mark", marked + "\x1a", false}};
}

const struct {
  const char* name;
  ReadFault fault;
} kFaults[] = {
    {"no read permission", {EACCES, -1, -1, false}},
    {"an I/O error at the open", {EIO, -1, -1, false}},
    {"an I/O error after 4 KiB", {0, 4096, -1, false}},
    {"a read cut short", {0, -1, 4096, false}},
    {"no memory", {0, -1, -1, true}},
};

QByteArray rawBytes(const QString& name) {
  QFile f(path(name));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(cannot open)");
}

}  // namespace

TEST_F(TextFilesTest, ARewriteForRecordsNeverTakesAFileThatCouldNotBeReadAndGoesOnOnceItReads) {
  const QByteArray record("4719999,12\r\n");
  const struct {
    const char* name;
    bool byRewrite;
    std::function<Result(const FileStamp&)> write;
  } writes[] = {
      {"append records", false, [&](const FileStamp&) { return appendRecords(name, record); }},
      {"append records as read", false, [&](const FileStamp& s) { return appendRecords(name, record, s); }},
      {"append by a rewrite", true, [&](const FileStamp& s) { return appendByRewrite(name, record, s); }},
  };
  for (const RewrittenFile& f : rewrittenFiles())
    for (const auto& fault : kFaults)
      for (const auto& w : writes) {
        if (f.onlyByRewrite && !w.byRewrite) continue;
        SCOPED_TRACE(std::string(f.name) + ", " + fault.name + ", " + w.name);
        put(f.bytes);
        forgetFailedReads();
        const FileRead before = readText(name);
        ASSERT_TRUE(before.read());
        const QByteArray after = textBeforeRecords(before.bytes) + record;
        const QString full = path(name);
        // (What comes after 4 KiB comes half way into the file.)
        ReadFault faultHere = fault.fault;
        const qint64 half = f.bytes.size() / 2;
        if (faultHere.errorAfter >= 0) faultHere.errorAfter = std::min<qint64>(faultHere.errorAfter, half);
        if (faultHere.endAfter >= 0) faultHere.endAfter = std::min<qint64>(faultHere.endAfter, half);
        // The fault comes at the write's own read: none failed before it.
        setReadFaultHook([&](const QString& p) { return p == full ? faultHere : ReadFault{}; });
        const Result refused = w.write(before.stamp);
        EXPECT_FALSE(refused);
        EXPECT_EQ(refused.refusal, Result::Refusal::Unreadable);
        EXPECT_EQ(rawBytes(name), f.bytes) << "byte for byte as it was";
        setReadFaultHook(nullptr);
        // Mended: the same write goes on.
        const Result done = w.write(before.stamp);
        EXPECT_TRUE(done) << done.error.toStdString();
        EXPECT_EQ(rawBytes(name), after);
      }
}

TEST_F(TextFilesTest, ARewriteForRecordsKeepsWhatAnotherProgramWroteMeanwhile) {
  const QByteArray record("4719999,12\r\n"), theirs("4718888,40\r\n");
  for (const RewrittenFile& f : rewrittenFiles())
    for (const bool asRead : {false, true}) {
      if (f.onlyByRewrite && !asRead) continue;
      SCOPED_TRACE(std::string(f.name) + (asRead ? ", as read" : ", plain"));
      put(f.bytes);
      forgetFailedReads();
      const FileRead before = readText(name);
      ASSERT_TRUE(before.read());
      // Another program writes the file between the rewrite's read and its
      // replace (once: while the new content is being written).
      bool written = false;
      setWriteFaultHook([&](const QString& p) {
        if (written || !p.endsWith(QStringLiteral(".tmp~"))) return 0;
        written = true;
        QFile o(path(name));
        if (!o.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        o.write(textBeforeRecords(before.bytes) + theirs);
        return 0;
      });
      const Result r = asRead ? appendByRewrite(name, record, before.stamp) : appendRecords(name, record);
      setWriteFaultHook(nullptr);
      EXPECT_TRUE(written);
      if (asRead) {
        EXPECT_EQ(r.refusal, Result::Refusal::Changed);
        EXPECT_EQ(rawBytes(name), textBeforeRecords(before.bytes) + theirs) << "theirs kept, nothing over it";
      } else {
        EXPECT_TRUE(r) << r.error.toStdString();
        EXPECT_EQ(rawBytes(name), textBeforeRecords(before.bytes) + theirs + record) << "tried again after theirs";
      }
    }
}
