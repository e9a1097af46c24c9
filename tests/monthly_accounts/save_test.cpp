// The monthly-settlement window's saves over files that moved on since the
// window read them: a statement's received months and a customer added,
// changed or deleted. Each is tried over a file that could not be read and
// is mended, a file another program changed elsewhere, a file another
// program changed where the user did, and a file removed: the change is
// stored at the very next press with nothing else of the file lost, or, for
// a conflict, nothing is stored and the window shows the file as it is.
// Then the tables that sum months: a month whose file could not be read
// shows that, and the totals say they leave it out.
#include <gtest/gtest.h>

#include <functional>

#include "data_store/monthly_customers.h"
#include "data_store/sales_files.h"
#include "monthly_accounts/monthly_window.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "support/data_files.h"
#include "support/harness.h"
#include "support/read_faults.h"
#include "support/records.h"
#include "support/window_fixture.h"

namespace monthly_accounts {
namespace {

using namespace platform;
namespace ds = data_store;

QString 銷售(const QString& 日期, const QString& 客戶, const QString& 金額) {
  shoptest::出售欄 f;
  f.條碼編號 = u"471"_qs;
  f.物品類別 = u"飲料"_qs;
  f.商品名稱 = u"紅茶"_qs;
  f.進貨價 = u"10"_qs;
  f.出售金額 = 金額;
  f.數量 = u"1"_qs;
  f.出售日期 = 日期;
  f.月結客戶名稱 = 客戶;
  f.結帳狀況 = u"未結帳"_qs;
  f.交易序號 = u"1"_qs;
  return shoptest::出售行(f);
}

// A settlement record as the statement's save writes it.
QString 結算行(const QString& 年, int 月, const QString& 收, const QString& 額) {
  return u"\"%1\",\"%2\",\"%3\",\"%4\",\"\",42\r\n"_qs.arg(年).arg(月).arg(收, 額);
}

class 月結存檔 : public shoptest::單窗測試基底<月結視窗, 400> {
 protected:
  void 查詢(月結視窗& w, const QString& 名, const QString& 年) {
    shoptest::click(w.結帳設定);
    w.查詢選項(0).Text = 名;
    w.查詢選項(1).Text = 年;
    w.查詢選項_Click(0);
  }
  bool 有訊息(size_t 起, const QString& 片段) const {
    for (size_t i = 起; i < env.boxes.size(); ++i)
      if (env.boxes[i].text.contains(片段)) return true;
    return false;
  }
  bool 告知未讀(size_t 起, const QStringList& 檔) const {
    for (size_t i = 起; i < env.boxes.size(); ++i)
      if (shoptest::無法讀取訊息(env.boxes[i].text, 檔)) return true;
    return false;
  }

 public:
  // The cases' steps make reads fail and put them right.
  shoptest::讀取故障 故障;
};

// ---- The statement's save ------------------------------------------------------------------

// 客戶1's settlement file: a month of 2023, then the twelve of 2024 with
// March received (1500), April as given (not received) and May as given
// (received, 50).
QString 結算檔內容(const QString& 四月 = {}, const QString& 五月 = {}) {
  QString s = 結算行(u"2023年"_qs, 12, u"0"_qs, u"0"_qs);
  for (int m = 1; m <= 12; ++m)
    s += m == 3                       ? 結算行(u"2024年"_qs, 3, u"1"_qs, u"1500"_qs)
         : m == 4 && !四月.isEmpty() ? 四月
         : m == 5 && !五月.isEmpty() ? 五月
         : m == 5                     ? 結算行(u"2024年"_qs, 5, u"1"_qs, u"50"_qs)
                                      : 結算行(u"2024年"_qs, m, u"0"_qs, u"0"_qs);
  return s;
}

struct 結算存檔例 {
  const char* 名;
  // Before the press, after the statement was computed and April ticked
  // received (its 400): what happens to the files.
  std::function<void(月結存檔&)> 之前;
  bool 第一次拒絕;  // the first press is refused (a file not read), the next stores
  bool 衝突;        // nothing stored: the statement shows the file as it is
  QString 之後;     // the settlement file after the press that stores (or after the conflict)
};

TEST_F(月結存檔, TheStatementStoresTheMonthsTickedOverTheFileAsItIsNow) {
  const QString 三月檔 = ds::出售記錄檔名(2024, 3), 結算 = ds::客戶結算檔(u"客戶1"_qs);
  const QString 四月已收 = 結算行(u"2024年"_qs, 4, u"1"_qs, u"400"_qs);
  const QString 五月別改 = 結算行(u"2024年"_qs, 5, u"1"_qs, u"70"_qs);
  const QString 四月別改 = 結算行(u"2024年"_qs, 4, u"1"_qs, u"100"_qs);
  const 結算存檔例 例們[] = {
      {"the settlement file not read, then mended",
       [&](月結存檔& t) { t.故障.停止(); }, true, false, 結算檔內容(四月已收)},
      {"March's sales file not read, then mended", [&](月結存檔& t) { t.故障.停止(); }, true, false,
       結算檔內容(四月已收)},
      {"another program changed another month",
       [&](月結存檔&) { ASSERT_TRUE(replaceFile(結算, cp950::encode(結算檔內容({}, 五月別改))).ok); }, false,
       false, 結算檔內容(四月已收, 五月別改)},
      {"another program changed the same month",
       [&](月結存檔&) { ASSERT_TRUE(replaceFile(結算, cp950::encode(結算檔內容(四月別改))).ok); }, false, true,
       結算檔內容(四月別改)},
      {"the file removed", [&](月結存檔&) { ASSERT_TRUE(deleteFile(結算).ok); }, false, false,
       結算檔內容(四月已收)},
  };
  寫檔(ds::月結客戶檔, u"\"客戶1\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"_qs);
  寫檔(三月檔, 銷售(u"2024年3月5日"_qs, u"客戶1"_qs, u"1500"_qs));
  寫檔(ds::出售記錄檔名(2024, 4), 銷售(u"2024年4月5日"_qs, u"客戶1"_qs, u"400"_qs));
  for (const 結算存檔例& c : 例們) {
    SCOPED_TRACE(c.名);
    const QString 名 = QString::fromUtf8(c.名);
    寫檔(結算, 結算檔內容());
    月結視窗& w = 開啟();
    if (名.startsWith(u"the settlement file"_qs)) 故障.設定({結算}, shoptest::k讀取故障例[0].故障);
    if (名.startsWith(u"March"_qs)) 故障.設定({三月檔}, shoptest::k讀取故障例[1].故障);
    查詢(w, u"客戶1"_qs, u"2024年"_qs);
    shoptest::click(w.已收選(4));
    ASSERT_EQ(w.已收表(4).text(), u"400"_qs);
    size_t 起 = env.boxes.size();
    if (c.第一次拒絕) {
      shoptest::click(w.儲存結帳);
      EXPECT_TRUE(告知未讀(起, {名.startsWith(u"March"_qs) ? 三月檔 : 結算}));
      EXPECT_FALSE(有訊息(起, u"完成 結算表格儲存"_qs));
      EXPECT_TRUE(w.儲存結帳.enabled()) << "pressed again once mended";
    }
    c.之前(*this);
    if (c.第一次拒絕) {
      shoptest::檔案應為(結算, 結算檔內容());
      起 = env.boxes.size();
    }
    shoptest::click(w.儲存結帳);
    shoptest::檔案應為(結算, c.之後);
    if (c.衝突) {
      EXPECT_TRUE(有訊息(起, u"已經被其他程式變更"_qs));
      EXPECT_FALSE(有訊息(起, u"完成 結算表格儲存"_qs));
      // The statement shows the file as it is now, the user's tick gone.
      EXPECT_EQ(w.已收表(4).text(), u"100"_qs);
      EXPECT_EQ(w.未結表(4).caption(), u"300"_qs);
      EXPECT_FALSE(w.儲存結帳.enabled());
    } else {
      ASSERT_EQ(env.boxes.size(), 起 + 1) << "stored, and nothing else told";
      EXPECT_EQ(env.boxes.back().text, u"完成 結算表格儲存"_qs);
      // The statement shows the file as stored, March's received amount
      // among it.
      EXPECT_EQ(w.已收表(3).text(), u"1500"_qs);
      EXPECT_EQ(w.已收選(3).value(), 1);
      EXPECT_EQ(w.未結表(3).caption(), u"0"_qs);
      EXPECT_EQ(w.已收表(4).text(), u"400"_qs);
      EXPECT_FALSE(w.儲存結帳.enabled());
    }
    故障.解除();
    unloadAll();
    shoptest::settle();
  }
}

// The statement picked again while months are ticked and not saved: the
// fresh read is shown around them, but the ticks were made over the file
// as read before, so a month another program changed since is refused, not
// stored over. After the refusal the statement shows the file: the month
// both changed as the other program left it, the user's other tick kept;
// saved again, that tick is stored over the file as it is.
TEST_F(月結存檔, TheStatementPickedAgainKeepsTheBaseItsTicksWereMadeOver) {
  const QString 結算 = ds::客戶結算檔(u"客戶1"_qs);
  const QString 四月別改 = 結算行(u"2024年"_qs, 4, u"1"_qs, u"100"_qs);
  寫檔(ds::月結客戶檔, u"\"客戶1\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"_qs);
  寫檔(ds::出售記錄檔名(2024, 3), 銷售(u"2024年3月5日"_qs, u"客戶1"_qs, u"1500"_qs));
  寫檔(ds::出售記錄檔名(2024, 4), 銷售(u"2024年4月5日"_qs, u"客戶1"_qs, u"400"_qs));
  寫檔(ds::出售記錄檔名(2024, 6), 銷售(u"2024年6月5日"_qs, u"客戶1"_qs, u"600"_qs));
  寫檔(結算, 結算檔內容());
  月結視窗& w = 開啟();
  shoptest::click(w.結帳設定);
  ComboBox& 年 = w.查詢選項(1);
  shoptest::pickFromList(w.查詢選項(0), w.查詢選項(0).findExact(u"客戶1"_qs));
  shoptest::pickFromList(年, 年.findExact(u"2024年"_qs));
  shoptest::click(w.已收選(4));
  shoptest::click(w.已收選(6));
  ASSERT_EQ(w.已收表(4).text(), u"400"_qs);
  ASSERT_EQ(w.已收表(6).text(), u"600"_qs);
  // Another program books 100 received for April; the statement is picked
  // again.
  const QString 他寫 = 結算檔內容(四月別改);
  ASSERT_TRUE(replaceFile(結算, cp950::encode(他寫)).ok);
  shoptest::pickFromList(年, 年.findExact(u"2024年"_qs));
  EXPECT_EQ(w.已收表(4).text(), u"400"_qs) << "the user's tick stays on the screen";
  size_t 起 = env.boxes.size();
  shoptest::click(w.儲存結帳);
  shoptest::檔案應為(結算, 他寫);
  EXPECT_TRUE(有訊息(起, u"已經被其他程式變更"_qs));
  EXPECT_FALSE(有訊息(起, u"完成 結算表格儲存"_qs));
  EXPECT_EQ(w.已收表(4).text(), u"100"_qs) << "the other program's April";
  EXPECT_EQ(w.未結表(4).caption(), u"300"_qs);
  EXPECT_EQ(w.已收選(6).value(), 1) << "June as the user left it";
  EXPECT_EQ(w.已收表(6).text(), u"600"_qs);
  EXPECT_TRUE(w.儲存結帳.enabled());
  起 = env.boxes.size();
  shoptest::click(w.儲存結帳);
  QString 存後 = 他寫;
  存後.replace(結算行(u"2024年"_qs, 6, u"0"_qs, u"0"_qs), 結算行(u"2024年"_qs, 6, u"1"_qs, u"600"_qs));
  shoptest::檔案應為(結算, 存後);
  EXPECT_TRUE(有訊息(起, u"完成 結算表格儲存"_qs));
}

// Rows of the settlement file the statement does not show (other years, a
// month the file holds twice, a row for no month 1 to 12), and rows another
// program writes while the statement is open: after April is ticked and
// saved, the file holds every one of them, April's change on April's row
// (the twelve months of the year last, each month's row the one a reader
// takes: the file's last of that month).
struct 保留例 {
  const char* 名;
  QString 原檔;  // 客戶1's settlement file when the statement is computed
  // Between the computation (April ticked) and the press: another
  // program's write, or the window's own steps.
  std::function<void(月結視窗&)> 之前;
  QString 之後;  // the file after the press
  bool 衝突;     // the press refused: nothing stored
  QString 四月, 五月;  // April's and May's received amounts shown after the press
  QString 他客戶之後 = {};  // 客戶2's file after the press (empty: as it was)
};

TEST_F(月結存檔, ASaveKeepsEveryRowOfTheFileOutsideTheMonthsTheUserChanged) {
  const QString 結算 = ds::客戶結算檔(u"客戶1"_qs), 他客戶 = ds::客戶結算檔(u"客戶2"_qs);
  const QString 三月檔 = ds::出售記錄檔名(2024, 3);
  const QString 年24 = u"2024年"_qs;
  const QString 四百 = u"400"_qs;
  const QString 四月已收 = 結算行(年24, 4, u"1"_qs, 四百);
  // 結算檔內容 with April received (400 unless told) and May as given, the
  // twelve months of 2024 after `前` (rows the statement does not show, as
  // a save lays them out).
  const QString 二三 = 結算行(u"2023年"_qs, 12, u"0"_qs, u"0"_qs);  // the first row of 結算檔內容
  const auto 存後 = [&](const QString& 前, const QString& 五月 = {}, const QString& 四月 = u"400"_qs) {
    return 二三 + 前 + 結算檔內容(結算行(年24, 4, u"1"_qs, 四月), 五月).mid(二三.size());
  };
  const QString 四月零 = 結算行(年24, 4, u"0"_qs, u"0"_qs);
  const QString 五月七十 = 結算行(年24, 5, u"1"_qs, u"70"_qs);
  const QString 五月再 = 結算行(年24, 5, u"0"_qs, u"0"_qs);  // a second May row: May not received
  const QString 五月舊 = 結算行(年24, 5, u"1"_qs, u"50"_qs);  // the first May row of 結算檔內容
  const QString 十三月 = 結算行(年24, 13, u"1"_qs, u"5"_qs) + 結算行(年24, 0, u"0"_qs, u"0"_qs);
  const QString 二二 = 結算行(u"2022年"_qs, 1, u"1"_qs, u"7"_qs);
  const QString 他年 = 結算行(u"2025年"_qs, 1, u"1"_qs, u"10"_qs);
  const QString 二三收 = 結算行(u"2023年"_qs, 12, u"1"_qs, u"9"_qs);
  const auto 他寫 = [&](const QString& 內容) {
    return [&, 內容](月結視窗&) { ASSERT_TRUE(replaceFile(結算, cp950::encode(內容)).ok); };
  };
  const auto 無 = [](月結視窗&) {};
  const 保留例 例們[] = {
      {"rows of other years before and after the year", 二二 + 結算檔內容() + 他年, 無, 二二 + 存後(他年), false, 四百,
       u"50"_qs},
      {"a second row for May (another program appended it)", 結算檔內容() + 五月再, 無,
       存後(五月舊, 五月再), false, 四百, u"0"_qs},
      {"two alike rows for April, the month ticked", 結算檔內容() + 四月零, 無,
       存後(四月零), false, 四百, u"50"_qs},
      {"two alike rows for April, another program changes May", 結算檔內容() + 四月零,
       他寫(結算檔內容({}, 五月七十) + 四月零),
       存後(四月零, 五月七十), false, 四百, u"70"_qs},
      {"rows for months 13 and 0 of the year", 結算檔內容() + 十三月, 無, 存後(十三月), false, 四百, u"50"_qs},
      {"another program appends a row of another year", 結算檔內容(), 他寫(結算檔內容() + 他年), 存後(他年), false,
       四百, u"50"_qs},
      {"another program changes a row of another year", 結算檔內容(),
       他寫(二三收 + 結算檔內容().mid(二三.size())), 二三收 + 結算檔內容(四月已收).mid(二三.size()), false, 四百,
       u"50"_qs},
      {"another program changes another month of the year", 結算檔內容() + 十三月,
       他寫(結算檔內容({}, 五月七十) + 十三月),
       存後(十三月, 五月七十), false, 四百, u"70"_qs},
      {"another program appends a second row for May", 結算檔內容() + 十三月,
       他寫(結算檔內容() + 十三月 + 五月七十),
       存後(五月舊 + 十三月, 五月七十), false, 四百, u"70"_qs},
      {"another program appends a second row for April", 結算檔內容() + 十三月,
       他寫(結算檔內容() + 十三月 + 結算行(年24, 4, u"1"_qs, u"100"_qs)),
       結算檔內容() + 十三月 + 結算行(年24, 4, u"1"_qs, u"100"_qs), true, 四百, u"50"_qs},
      {"March's sales file read again at the press", 結算檔內容() + 五月再 + 十三月,
       [&](月結視窗&) { 故障.停止(); }, 存後(五月舊 + 十三月, 五月再), false, 四百, u"0"_qs},
      {"the settlement file not read at the computation", 結算檔內容() + 五月再 + 十三月,
       [&](月結視窗&) { 故障.停止(); }, 存後(五月舊 + 十三月, 五月再), false, 四百, u"0"_qs},
      {"the statement picked again", 結算檔內容() + 五月再 + 十三月,
       [&](月結視窗& w) { shoptest::pickFromList(w.查詢選項(1), w.查詢選項(1).findExact(年24)); },
       存後(五月舊 + 十三月, 五月再), false, 四百, u"0"_qs},
      {"another year typed into the year combo", 結算檔內容() + 十三月,
       [&](月結視窗& w) { w.查詢選項(1).Text = u"2023年"_qs; }, 存後(十三月), false, 四百, u"50"_qs},
      {"another customer picked and its April ticked", 結算檔內容() + 十三月,
       [&](月結視窗& w) {
         shoptest::pickFromList(w.查詢選項(0), w.查詢選項(0).findExact(u"客戶2"_qs));
         shoptest::click(w.已收選(4));
       },
       結算檔內容() + 十三月, false, u"300"_qs, u"0"_qs, 存後(五月舊, 五月再, u"300"_qs)},
  };
  寫檔(ds::月結客戶檔,
       u"\"客戶1\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n\"客戶2\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"_qs);
  寫檔(三月檔, 銷售(u"2024年3月5日"_qs, u"客戶1"_qs, u"1500"_qs));
  寫檔(ds::出售記錄檔名(2024, 4), 銷售(u"2024年4月5日"_qs, u"客戶1"_qs, u"400"_qs) +
                                      銷售(u"2024年4月6日"_qs, u"客戶2"_qs, u"300"_qs));
  寫檔(ds::出售記錄檔名(2024, 5), 銷售(u"2024年5月5日"_qs, u"客戶1"_qs, u"100"_qs));
  // Another customer's statement of the same months.
  const QString 他客戶檔 = 結算檔內容() + 五月再;
  for (const 保留例& c : 例們) {
    SCOPED_TRACE(c.名);
    const QString 名 = QString::fromUtf8(c.名);
    寫檔(結算, c.原檔);
    寫檔(他客戶, 他客戶檔);
    月結視窗& w = 開啟();
    if (名.startsWith(u"the settlement file"_qs)) 故障.設定({結算}, shoptest::k讀取故障例[0].故障);
    if (名.startsWith(u"March"_qs)) 故障.設定({三月檔}, shoptest::k讀取故障例[0].故障);
    shoptest::click(w.結帳設定);
    shoptest::pickFromList(w.查詢選項(0), w.查詢選項(0).findExact(u"客戶1"_qs));
    shoptest::pickFromList(w.查詢選項(1), w.查詢選項(1).findExact(年24));
    shoptest::click(w.已收選(4));
    ASSERT_EQ(w.已收表(4).text(), u"400"_qs);
    c.之前(w);
    const size_t 起 = env.boxes.size();
    shoptest::click(w.儲存結帳);
    shoptest::檔案應為(結算, c.之後);
    shoptest::檔案應為(他客戶, c.他客戶之後.isEmpty() ? 他客戶檔 : c.他客戶之後);
    EXPECT_EQ(有訊息(起, u"完成 結算表格儲存"_qs), !c.衝突);
    EXPECT_EQ(w.已收表(5).text(), c.五月) << "May as a reader takes it: its last row";
    if (!c.衝突) {
      EXPECT_EQ(w.已收表(4).text(), c.四月);
    }
    故障.解除();
    unloadAll();
    shoptest::settle();
  }
}

// ---- The customer list's saves --------------------------------------------------------------

// A customer line: its name, first phone, and its fields 7 to 11 as written.
QString 客戶行(const QString& 名, const QString& 電話, const QString& 尾 = u"0,0,0,0,40"_qs) {
  return u"\"%1\",\"%2\",\"\",\"\",\"\",\"\",%3\r\n"_qs.arg(名, 電話, 尾);
}

enum class 操作 { 新增, 修改, 刪除 };

// The file as each save lays it out: an addition after the file's own bytes,
// a change of 乙's phone to 22 with every customer's spares as 0, a
// deletion of 丙 with the others' spares quoted.
struct 客戶檔 {
  QString 甲電話 = u"1"_qs;
  QString 原樣() const {
    return 客戶行(u"甲"_qs, 甲電話, u"\"a\",\"b\",0,\"\",40"_qs) + 客戶行(u"乙"_qs, u"2"_qs) + 客戶行(u"丙"_qs, u"3"_qs);
  }
  QString 存後(操作 op) const {
    switch (op) {
      case 操作::新增: return 原樣() + 客戶行(u"丁"_qs, u"4"_qs);
      case 操作::修改: return 客戶行(u"甲"_qs, 甲電話) + 客戶行(u"乙"_qs, u"22"_qs) + 客戶行(u"丙"_qs, u"3"_qs);
      case 操作::刪除:
        return 客戶行(u"甲"_qs, 甲電話, u"\"a\",\"b\",\"0\",\"\",40"_qs) +
               客戶行(u"乙"_qs, u"2"_qs, u"\"0\",\"0\",\"0\",\"0\",40"_qs);
    }
    return {};
  }
};

struct 客戶存檔例 {
  const char* 名;
  // After the window listed the file and the customer was chosen and typed:
  // what happens to the file before the press (for each operation).
  std::function<void(月結存檔&, 操作)> 之前;
  bool 第一次拒絕;
  // The file after the press that stores, or nothing stored (a conflict):
  // then the file as the other program left it, and the list shows it.
  std::function<QString(操作)> 之後;
  bool 衝突;
};

TEST_F(月結存檔, ACustomerAddedChangedOrDeletedIsStoredOverTheFileAsItIsNow) {
  const 客戶檔 原;
  客戶檔 甲改;
  甲改.甲電話 = u"9"_qs;
  // Another program's change of the very record (or field) the user changes.
  const auto 同處 = [&](操作 op) {
    switch (op) {
      case 操作::新增: return 原.原樣() + 客戶行(u"丁"_qs, u"5"_qs);
      case 操作::修改: return 原.原樣().replace(u"\"乙\",\"2\""_qs, u"\"乙\",\"7\""_qs);
      case 操作::刪除: return 原.原樣().replace(u"\"丙\",\"3\""_qs, u"\"丙\",\"8\""_qs);
    }
    return QString();
  };
  const 客戶存檔例 例們[] = {
      {"the file not read, then mended", [](月結存檔& t, 操作) { t.故障.停止(); }, true,
       [&](操作 op) { return 原.存後(op); }, false},
      {"another program changed another customer",
       [&](月結存檔&, 操作) { ASSERT_TRUE(replaceFile(ds::月結客戶檔, cp950::encode(甲改.原樣())).ok); }, false,
       [&](操作 op) { return 甲改.存後(op); }, false},
      {"another program changed the same customer",
       [&](月結存檔&, 操作 op) { ASSERT_TRUE(replaceFile(ds::月結客戶檔, cp950::encode(同處(op))).ok); }, false,
       同處, true},
      {"the file removed", [](月結存檔&, 操作) { ASSERT_TRUE(deleteFile(ds::月結客戶檔).ok); }, false,
       [&](操作 op) { return 原.存後(op); }, false},
  };
  for (const 客戶存檔例& c : 例們)
    for (const 操作 op : {操作::新增, 操作::修改, 操作::刪除}) {
      SCOPED_TRACE(std::string(c.名) + (op == 操作::新增 ? ", add" : op == 操作::修改 ? ", change" : ", delete"));
      寫檔(ds::月結客戶檔, 原.原樣());
      月結視窗& w = 開啟();
      ASSERT_EQ(w.月結客戶筆數, 3);
      if (c.第一次拒絕) {
        // The file fails at a reload: the list read before stays.
        故障.設定({ds::月結客戶檔}, shoptest::k讀取故障例[1].故障);
        w.讀取客戶資料.Enabled = true;
        env.advance(400);
        ASSERT_EQ(w.月結客戶筆數, 3);
      }
      shoptest::click(w.客戶功能);
      const auto 按 = [&] {
        switch (op) {
          case 操作::新增:
            w.客戶名稱.Text = u"丁"_qs;
            w.電話一.Text = u"4"_qs;
            shoptest::click(w.客戶儲存);
            break;
          case 操作::修改:
            w.電話一.Text = u"22"_qs;
            shoptest::click(w.客戶修改);
            break;
          case 操作::刪除:
            env.answers({vbYes});
            shoptest::click(w.刪除);
            break;
        }
      };
      if (op != 操作::新增) {
        shoptest::typeText(w.客戶名稱, op == 操作::修改 ? u"乙"_qs : u"丙"_qs);
        ASSERT_TRUE(w.刪除.enabled());
      }
      size_t 起 = env.boxes.size();
      if (c.第一次拒絕) {
        按();
        EXPECT_TRUE(告知未讀(起, {ds::月結客戶檔}));
      }
      c.之前(*this, op);
      if (c.第一次拒絕) {
        shoptest::檔案應為(ds::月結客戶檔, 原.原樣());
        起 = env.boxes.size();
      }
      按();
      shoptest::檔案應為(ds::月結客戶檔, c.之後(op));
      if (c.衝突) {
        EXPECT_TRUE(有訊息(起, u"已經被其他程式變更"_qs));
        EXPECT_FALSE(有訊息(起, u"完成新增月結客戶資料"_qs));
        // The list is the file as it is now, at once.
        EXPECT_EQ(w.月結客戶筆數, op == 操作::新增 ? 4 : 3);
        const QString 現 = op == 操作::新增 ? u"5"_qs : op == 操作::修改 ? u"7"_qs : u"8"_qs;
        EXPECT_EQ(w.月結客戶表[op == 操作::新增 ? 3 : op == 操作::修改 ? 1 : 2].電話一, 現);
        // The customer chosen again as the file holds it, to change again.
        EXPECT_EQ(w.電話一.text(), 現);
        EXPECT_TRUE(w.客戶修改.enabled());
      } else {
        EXPECT_FALSE(有訊息(起, u"已經被其他程式變更"_qs));
        EXPECT_FALSE(告知未讀(起, {ds::月結客戶檔}));
        if (op == 操作::新增) {
          EXPECT_EQ(env.boxes.back().text, u"完成新增月結客戶資料"_qs);
        }
        env.advance(400);
        EXPECT_EQ(w.月結客戶筆數, op == 操作::新增 ? 4 : op == 操作::修改 ? 3 : 2) << "the list reloaded";
      }
      故障.解除();
      unloadAll();
      shoptest::settle();
    }
}

// ---- Tables over the months -----------------------------------------------------------------

// A month whose sales file could not be read: the statement shows it as not
// read (no month of 0), its ticks cannot be changed, its totals leave it out
// and say so beside them. Read whole again, the note goes.
TEST_F(月結存檔, AMonthNotReadShowsSoAndTheTotalsSayTheyLeaveItOut) {
  const QString 三月 = ds::出售記錄檔名(2024, 3);
  寫檔(ds::月結客戶檔, u"\"客戶1\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"_qs);
  寫檔(三月, 銷售(u"2024年3月5日"_qs, u"客戶1"_qs, u"1500"_qs));
  寫檔(ds::出售記錄檔名(2024, 4), 銷售(u"2024年4月5日"_qs, u"客戶1"_qs, u"400"_qs));
  QString 結算;
  for (int m = 1; m <= 12; ++m)
    結算 += 結算行(u"2024年"_qs, m, m == 3 ? u"1"_qs : u"0"_qs, m == 3 ? u"1500"_qs : u"0"_qs);
  寫檔(ds::客戶結算檔(u"客戶1"_qs), 結算);
  故障.設定({三月}, {EIO, -1, -1});
  月結視窗& w = 開啟();
  查詢(w, u"客戶1"_qs, u"2024年"_qs);
  for (Label* l : {&w.取量表(3), &w.未結表(3), &w.購買表(3), &w.收現表(3), &w.月共計(3)})
    EXPECT_EQ(l->caption(), ds::未讀格);
  EXPECT_EQ(w.已收表(3).text(), u"1500"_qs) << "the amount stored, not capped at a sum not read";
  EXPECT_EQ(w.已收選(3).value(), 1);
  EXPECT_FALSE(w.已收選(3).enabled());
  EXPECT_FALSE(w.未收選(3).enabled());
  EXPECT_EQ(w.未結表(13).caption(), u"400"_qs);
  EXPECT_EQ(w.已收表(13).text(), u"0"_qs) << "March's received amount is left out with March";
  EXPECT_EQ(w.月共計(13).caption(), u"400"_qs);
  EXPECT_TRUE(w.對帳附註.visible());
  EXPECT_EQ(w.對帳附註.caption(), u"合計不含無法讀取的月份：3月"_qs);
  // Beside the panel, its lines ending with the total row, on the window.
  EXPECT_GE(w.對帳附註.left(), w.結帳窗B.left() + w.結帳窗B.width());
  EXPECT_LE(w.對帳附註.left() + w.對帳附註.width(), w.scaleWidth());
  EXPECT_EQ(w.對帳附註.top() + w.對帳附註.height(), w.結帳窗B.top() + w.結帳線框(13).top() + w.結帳線框(13).height());
  // The panel closed and opened again: the note with it.
  shoptest::click(w.客戶功能);
  EXPECT_FALSE(w.對帳附註.visible());
  shoptest::click(w.結帳設定);
  EXPECT_TRUE(w.對帳附註.visible());
  // Read whole again.
  故障.解除();
  查詢(w, u"客戶1"_qs, u"2024年"_qs);
  EXPECT_EQ(w.未結表(3).caption(), u"0"_qs);
  EXPECT_EQ(w.月共計(3).caption(), u"1500"_qs);
  EXPECT_TRUE(w.已收選(3).enabled());
  EXPECT_EQ(w.月共計(13).caption(), u"1900"_qs);
  EXPECT_FALSE(w.對帳附註.visible());
}

TEST_F(月結存檔, TheUnreceivedListListsAMonthNotReadWithItsAmountNotRead) {
  const QString 三月 = ds::出售記錄檔名(2024, 3);
  寫檔(ds::月結客戶檔, u"\"客戶1\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"_qs);
  寫檔(三月, 銷售(u"2024年3月5日"_qs, u"客戶1"_qs, u"1500"_qs));
  寫檔(ds::出售記錄檔名(2024, 4), 銷售(u"2024年4月5日"_qs, u"客戶1"_qs, u"400"_qs));
  QString 結算;
  for (int m = 1; m <= 12; ++m) 結算 += 結算行(u"2024年"_qs, m, u"0"_qs, u"0"_qs);
  寫檔(ds::客戶結算檔(u"客戶1"_qs), 結算);
  故障.設定({三月}, {EIO, -1, -1});
  月結視窗& w = 開啟();
  // The header, April (400) and March (not read); no other month has lines.
  ASSERT_EQ(w.未結客戶清單.listCount(), 3);
  EXPECT_TRUE(w.未結客戶清單.List(1).endsWith(u"400"_qs));
  EXPECT_TRUE(w.未結客戶清單.List(2).contains(u"3月"_qs));
  EXPECT_TRUE(w.未結客戶清單.List(2).endsWith(ds::未讀格));
  EXPECT_EQ(w.分析附註.caption(), u"合計不含無法讀取的月份：3月"_qs);
  故障.解除();
  w.年月結表_Click();
  ASSERT_EQ(w.未結客戶清單.listCount(), 3);
  EXPECT_TRUE(w.未結客戶清單.List(2).endsWith(u"1500"_qs));
  EXPECT_FALSE(w.分析附註.visible());
}

}  // namespace
}  // namespace monthly_accounts
