// Another program writes a data file in the moment after one of the
// program's appends wrote its record and synced it, before the append looks
// at where the record went. The look looks at the bytes there, in the file
// that has the name then: a record is never in the file twice, and never
// told stored while the file no longer holds it. Every kind of append: a
// plain one, one for the file as read, an action's after its commit point,
// the same completed by the next start, and a repair order added.
//
// The second table is of what the look answers for: this append's record
// only, never an earlier record of the same content, and a copy that holds
// it in another form (a spreadsheet's save without its quotes, or as UTF-8)
// holds it. A write that fails after a part of the record leaves none of
// it; a file written over in place as UTF-8 at the same length at the write
// never gets a code page 950 record after its text.
#include "data_store/files.h"
#include "data_store/repair_orders.h"
#include "fixture.h"
#include "platform/core/records.h"
#include "platform/core/text_files.h"

#include <QFile>
#include <sys/resource.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace data_store::testing {
namespace {

class 附加後查看前他程式寫入 : public 資料夾測試 {
 protected:
  void SetUp() override {
    資料夾測試::SetUp();
    platform::makeFolder(維修資料夾);
  }
};

QByteArray 維修(const QString& 人) {
  return platform::cp950::encode(u"0,\""_qs + 人 +
                                 u"\",\"0912\",\"\",\"手機\",\"\",\"不開機\",\"\",\"2024年5月1日\",\"\",\"\",\"\",\"\",\"\",50\r\n"_qs);
}

// The file's bytes put at its name as a new file (a program that saves by
// writing a copy and renaming it over the file), or written over in place
// (the same file, its length set anew).
void 改名蓋過(const QString& full, const QByteArray& bytes) {
  QFile f(full + u".new"_qs);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
  f.close();
  ASSERT_EQ(::rename(QFile::encodeName(full + u".new"_qs).constData(), QFile::encodeName(full).constData()), 0);
}
void 原地改寫(const QString& full, const QByteArray& bytes) {
  QFile f(full);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}
void 附加(const QString& full, const QByteArray& bytes) {
  QFile f(full);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// Bytes shown as text where a test fails (code page 950 decodes every byte
// here; the comparison is of the bytes all the same).
std::string 文字(const QByteArray& b) {
  return platform::cp950::decode(b).toStdString() + " [" + b.toHex().toStdString() + "]";
}

enum class 種類 { 單純, 依所讀, 提交, 啟動完成, 維修單 };
const char* 名稱(種類 k) {
  switch (k) {
    case 種類::單純: return "a plain append";
    case 種類::依所讀: return "an append for the file as read";
    case 種類::提交: return "an action's append";
    case 種類::啟動完成: return "an action's append completed by the start";
    case 種類::維修單: return "a repair order added";
  }
  return "";
}

// Each kind of append of 張三's order (`記錄`; for a repair order, the one
// the window makes) into the file; true: told stored. `拒絕`: the result of
// a platform append.
bool 各種附加(種類 k, const QString& 檔, const QByteArray& 記錄, platform::Result& 拒絕) {
  拒絕 = {};
  switch (k) {
    case 種類::單純:
      拒絕 = platform::appendRecords(檔, 記錄);
      return bool(拒絕);
    case 種類::依所讀:
      拒絕 = platform::appendRecords(檔, 記錄, platform::readFile(檔).stamp);
      return bool(拒絕);
    case 種類::提交: {
      檔案交易 t;
      t.附加(檔, 記錄);
      return 提交或再準備(t, 0) == 交易結果::已存;
    }
    case 種類::啟動完成: {
      // Stopped at its commit point (the step hook throws there); the
      // next start completes it.
      platform::FileTransaction t(存檔提交檔);
      t.appendRecords(檔, 記錄);
      EXPECT_THROW(t.commit(), std::runtime_error);
      return 完成未竟存檔() == platform::Recovery::Completed;
    }
    case 種類::維修單: {
      const 維修記錄 r{u"0"_qs,   u"張三"_qs, u"0912"_qs, QString(), u"手機"_qs, QString(), u"不開機"_qs, QString(),
                       u"2024年5月1日"_qs, QString(), QString(), QString(), QString()};
      return 附加維修記錄(r, u"滿"_qs);
    }
  }
  return false;
}

TEST_F(附加後查看前他程式寫入, TheLookFindsTheRecordWhereItWentOnceOrRefusesNeverTwiceNeverLost) {
  const QString 檔 = 維修記錄檔;
  const QString full = platform::path(檔);
  const QByteArray 首 = 維修(u"王小明"_qs);
  const QByteArray 加長 = 維修(u"王小明先生"_qs);  // the first record changed by the other program
  const QByteArray 較舊 = 維修(u"王"_qs);          // an older copy, shorter
  const QByteArray 他筆 = 維修(u"他人"_qs);
  const QByteArray 張三 = platform::cp950::encode(u"張三"_qs), 李四 = platform::cp950::encode(u"李四"_qs);

  platform::Result 拒絕;
  const auto 附加一筆 = [&](種類 k, const QByteArray& 記錄) { return 各種附加(k, 檔, 記錄, 拒絕); };

  // The order as a repair order added writes it, over the file untouched.
  寫入位元組(檔, 首);
  ASSERT_TRUE(附加一筆(種類::維修單, {}));
  const QByteArray 新筆 = 位元組(檔).mid(首.size());
  ASSERT_EQ(位元組(檔), 首 + 新筆);
  ASSERT_TRUE(新筆.contains(張三));
  QByteArray 同長舊筆 = 新筆;
  同長舊筆.replace(張三, 李四);

  struct 例 {
    const char* 名;
    std::function<void()> 他程式;  // what it does in that moment
    QByteArray 應為;               // the file in the end, the record told stored
    QByteArray 拒絕時;             // the file when the append for the file as
                                   // read is refused (empty: it is not)
  };
  const std::vector<例> 表 = {
      {"(a) a copy holding the record renamed over the file", [&] { 改名蓋過(full, 首 + 新筆); }, 首 + 新筆, {}},
      {"(a) a copy holding the record, its first record changed, renamed over the file",
       [&] { 改名蓋過(full, 加長 + 新筆); }, 加長 + 新筆, {}},
      {"(b) a copy made before the append renamed over the file", [&] { 改名蓋過(full, 首); }, 首 + 新筆, 首},
      {"(b) an older copy, shorter, renamed over the file", [&] { 改名蓋過(full, 較舊); }, 較舊 + 新筆, 較舊},
      {"(c) written over in place from the copy made before the append", [&] { 原地改寫(full, 首); }, 首 + 新筆,
       首},
      {"(c) written over in place from an older copy, shorter", [&] { 原地改寫(full, 較舊); }, 較舊 + 新筆, 較舊},
      {"(c) written over in place from an older copy of the same length, another record there",
       [&] { 原地改寫(full, 首 + 同長舊筆); }, 首 + 同長舊筆 + 新筆, 首 + 同長舊筆},
      {"(d) a record of its own appended", [&] { 附加(full, 他筆); }, 首 + 新筆 + 他筆, {}},
  };

  for (const 種類 k : {種類::單純, 種類::依所讀, 種類::提交, 種類::啟動完成, 種類::維修單})
    for (const 例& c : 表) {
      SCOPED_TRACE(std::string(名稱(k)) + ": " + c.名);
      重設共用資料();
      寫入位元組(檔, 首);
      訊息記錄.clear();
      int 次 = 0;
      platform::setStepHook([&](const char* s) {
        const std::string step = s;
        if (k == 種類::啟動完成 && step == "committed") throw std::runtime_error("stopped");
        if (step == "appended" && 次++ == 0) c.他程式();
      });
      const bool 存了 = 附加一筆(k, 新筆);
      platform::setStepHook(nullptr);
      EXPECT_GT(次, 0) << "the other program acted in that moment";
      if (k == 種類::依所讀 && !c.拒絕時.isEmpty()) {
        // Refused as changed: its caller works it out again over the file
        // as it is now.
        EXPECT_FALSE(存了);
        EXPECT_EQ(拒絕.refusal, platform::Result::Refusal::Changed);
        EXPECT_EQ(文字(位元組(檔)), 文字(c.拒絕時));
      } else {
        EXPECT_TRUE(存了);
        EXPECT_EQ(文字(位元組(檔)), 文字(c.應為));
      }
      EXPECT_EQ(位元組(檔).count(張三), 存了 ? 1 : 0);
      EXPECT_TRUE(訊息記錄.empty());
      EXPECT_FALSE(platform::fileExists(存檔提交檔));
      EXPECT_FALSE(platform::fileExists(檔 + u".new"_qs));
    }
}


// The file's records as what they say (read as text: a UTF-8 save is read
// as its text), one line each, without the empty fields at a record's end.
std::vector<std::string> 記錄(const QByteArray& cp950) {
  std::vector<std::string> out;
  platform::RecordReader reader(cp950);
  QStringList f;
  while (reader.next(f) != platform::RecordReader::Status::End) {
    QStringList said(f.begin(), f.end());
    while (!said.isEmpty() && said.last().isEmpty()) said.removeLast();
    out.push_back(said.join(u'|').toStdString());
  }
  return out;
}
std::vector<std::string> 檔中記錄(const QString& 檔) {
  const platform::FileRead r = platform::readText(檔);
  EXPECT_TRUE(r.read());
  return 記錄(r.bytes);
}

QByteArray 無引號(QByteArray b) { return b.replace('"', ""); }
QByteArray 成UTF8(const QByteArray& b) { return platform::cp950::decode(b).toUtf8(); }
// The same text as UTF-8, as long as the code page 950 bytes: empty fields
// saved without their quotes, and blanks after the last (bare) field.
QByteArray 同長UTF8(const QByteArray& b) {
  QByteArray u = 成UTF8(b);
  while (u.size() > b.size() && u.contains(",\"\",")) u.replace(u.indexOf(",\"\","), 4, ",,");
  EXPECT_LE(u.size(), b.size());
  u.insert(u.size() - 2, QByteArray(b.size() - u.size(), ' '));
  return u;
}

TEST_F(附加後查看前他程式寫入, TheLookAnswersOnlyForThisAppendsRecordByWhatTheRecordsSay) {
  const QString 檔 = 維修記錄檔;
  const QString full = platform::path(檔);
  const QByteArray 首 = 維修(u"王小明"_qs);
  const QByteArray 他筆 = 維修(u"他人"_qs);
  // The order as a repair order added writes it.
  platform::Result 拒絕;
  寫入位元組(檔, 首);
  ASSERT_TRUE(各種附加(種類::維修單, 檔, {}, 拒絕));
  const QByteArray 新筆 = 位元組(檔).mid(首.size());
  ASSERT_EQ(同長UTF8(首).size(), 首.size());
  ASSERT_NE(同長UTF8(首), 首);

  rlimit 無限{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &無限), 0);
  enum class 時機 { 附加後, 寫入時, 寫入失敗 };
  struct 例 {
    const char* 名;
    QByteArray 起;                 // the file before the append
    時機 何時;
    std::function<void()> 他程式;  // what another program does then
    QByteArray 應為;               // the file's records in the end, told stored
    QByteArray 拒絕時;             // the same when the append for the file as
                                   // read is refused (empty: it is not)
  };
  const std::vector<例> 表 = {
      {"an identical earlier record, a copy without the new one renamed over", 首 + 新筆, 時機::附加後,
       [&] { 改名蓋過(full, 首 + 新筆); }, 首 + 新筆 + 新筆, 首 + 新筆},
      {"an identical earlier record, a copy without the new one written in place", 首 + 新筆, 時機::附加後,
       [&] { 原地改寫(full, 首 + 新筆); }, 首 + 新筆 + 新筆, 首 + 新筆},
      {"an identical earlier record, an older copy, shorter, renamed over", 首 + 新筆, 時機::附加後,
       [&] { 改名蓋過(full, 新筆); }, 新筆 + 新筆, 新筆},
      {"an identical earlier record, an older copy, shorter, written in place", 首 + 新筆, 時機::附加後,
       [&] { 原地改寫(full, 新筆); }, 新筆 + 新筆, 新筆},
      {"a spreadsheet's save holding it without quotes renamed over", 首, 時機::附加後,
       [&] { 改名蓋過(full, 無引號(首 + 新筆)); }, 首 + 新筆, {}},
      {"the same beside an identical earlier record", 首 + 新筆, 時機::附加後,
       [&] { 改名蓋過(full, 無引號(首 + 新筆 + 新筆)); }, 首 + 新筆 + 新筆, {}},
      {"a UTF-8 save holding it renamed over", 首, 時機::附加後, [&] { 改名蓋過(full, 成UTF8(首 + 新筆)); },
       首 + 新筆, {}},
      {"a UTF-8 save holding it beside an identical earlier record, written in place", 首 + 新筆, 時機::附加後,
       [&] { 原地改寫(full, 成UTF8(首 + 新筆 + 新筆)); }, 首 + 新筆 + 新筆, {}},
      {"a UTF-8 save without it beside an identical earlier record, written in place", 首 + 新筆, 時機::附加後,
       [&] { 原地改寫(full, 成UTF8(首 + 新筆)); }, 首 + 新筆 + 新筆, 首 + 新筆},
      {"written in place as UTF-8 of the same length at the write", 首, 時機::寫入時,
       [&] { 原地改寫(full, 同長UTF8(首)); }, 首 + 新筆, 首},
      {"the write fails after two bytes, another program's record appended after them", 首, 時機::寫入失敗,
       [&] { 附加(full, 他筆); }, 首 + 他筆 + 新筆, {}},
  };

  for (const 種類 k : {種類::單純, 種類::依所讀, 種類::提交, 種類::啟動完成, 種類::維修單})
    for (const 例& c : 表) {
      SCOPED_TRACE(std::string(名稱(k)) + ": " + c.名);
      重設共用資料();
      platform::forgetUtf8Reads();
      寫入位元組(檔, c.起);
      訊息記錄.clear();
      int 次 = 0;
      const bool 動作 = k == 種類::提交 || k == 種類::啟動完成;
      bool 已提交 = !動作, 已限 = false;
      platform::setStepHook([&](const char* s) {
        const std::string step = s;
        if (step == "committed") {
          已提交 = true;
          if (k == 種類::啟動完成) throw std::runtime_error("stopped");
        }
        if (c.何時 == 時機::附加後 && step == "appended" && 次++ == 0) c.他程式();
      });
      platform::setWriteFaultHook([&](const QString& p) {
        if (p != full || !已提交 || c.何時 == 時機::附加後 || 次 > 0) return 0;
        if (c.何時 == 時機::寫入失敗 && !已限) {
          // The disk takes two bytes of the record.
          已限 = true;
          rlimit 二{無限};
          二.rlim_cur = rlim_t(QFileInfo(full).size() + 2);
          EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &二), 0);
          return 0;
        }
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &無限), 0);
        ++次;
        c.他程式();
        return c.何時 == 時機::寫入失敗 ? ENOSPC : 0;
      });
      const bool 存了 = 各種附加(k, 檔, 新筆, 拒絕);
      platform::setStepHook(nullptr);
      platform::setWriteFaultHook(nullptr);
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &無限), 0);
      EXPECT_GT(次, 0) << "the other program acted in that moment";
      if (c.何時 == 時機::寫入失敗) {
        // None of the record is left, the other program's is whole; an
        // action, past its commit point, is done by the next start.
        EXPECT_EQ(文字(位元組(檔)), 文字(首 + 他筆));
        if (k == 種類::提交) {
          EXPECT_TRUE(存了);
          ASSERT_EQ(訊息記錄.size(), 1u);
          EXPECT_TRUE(訊息記錄[0].文字.contains(u"程式下次啟動時會自動完成"_qs));
        } else {
          EXPECT_FALSE(存了);
          if (k == 種類::單純 || k == 種類::依所讀) {
            EXPECT_EQ(拒絕.refusal, platform::Result::Refusal::None);
          } else {
            EXPECT_EQ(訊息記錄.size(), 1u);
          }
        }
        if (動作) {
          EXPECT_EQ(完成未竟存檔(), platform::Recovery::Completed);
          EXPECT_EQ(檔中記錄(檔), 記錄(c.應為));
        }
      } else if (k == 種類::依所讀 && !c.拒絕時.isEmpty()) {
        // Refused as changed, what it wrote taken out: its caller works it
        // out again over the file as it is now.
        EXPECT_FALSE(存了);
        EXPECT_EQ(拒絕.refusal, platform::Result::Refusal::Changed);
        EXPECT_EQ(檔中記錄(檔), 記錄(c.拒絕時));
        EXPECT_TRUE(訊息記錄.empty());
      } else {
        EXPECT_TRUE(存了);
        EXPECT_EQ(檔中記錄(檔), 記錄(c.應為));
        EXPECT_TRUE(訊息記錄.empty());
      }
      // A file left as UTF-8 text is never taken for code page 950.
      platform::FileStamp 現;
      ASSERT_TRUE(platform::fileStamp(檔, &現));
      if (位元組(檔).contains(u"張三"_qs.toUtf8()) || 位元組(檔).contains(u"王小明"_qs.toUtf8())) {
        EXPECT_NE(platform::charsetAt(檔, 現), platform::Charset::Cp950);
      }
      EXPECT_FALSE(platform::fileExists(存檔提交檔));
      EXPECT_FALSE(platform::fileExists(檔 + u".new"_qs));
      EXPECT_TRUE(platform::listFolder(維修資料夾, u"*.tmp~"_qs).isEmpty());
    }
}

}  // namespace
}  // namespace data_store::testing
