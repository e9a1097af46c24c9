// Another program writes a data file in the moment after one of the
// program's appends wrote its record and synced it, before the append looks
// at where the record went. The look looks at the bytes there, in the file
// that has the name then: a record is never in the file twice, and never
// told stored while the file no longer holds it. Every kind of append: a
// plain one, one for the file as read, an action's after its commit point,
// the same completed by the next start, and a repair order added.
#include "data_store/files.h"
#include "data_store/repair_orders.h"
#include "fixture.h"

#include <QFile>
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

TEST_F(附加後查看前他程式寫入, TheLookFindsTheRecordWhereItWentOnceOrRefusesNeverTwiceNeverLost) {
  const QString 檔 = 維修記錄檔;
  const QString full = platform::path(檔);
  const QByteArray 首 = 維修(u"王小明"_qs);
  const QByteArray 加長 = 維修(u"王小明先生"_qs);  // the first record changed by the other program
  const QByteArray 較舊 = 維修(u"王"_qs);          // an older copy, shorter
  const QByteArray 他筆 = 維修(u"他人"_qs);
  const QByteArray 張三 = platform::cp950::encode(u"張三"_qs), 李四 = platform::cp950::encode(u"李四"_qs);

  // Each kind of append of 張三's order into the file holding 首; true:
  // told stored. 拒絕: the result of a platform append.
  platform::Result 拒絕;
  const auto 附加一筆 = [&](種類 k, const QByteArray& 記錄) -> bool {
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
  };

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

}  // namespace
}  // namespace data_store::testing
