// The monthly-settlement window when its files are there but cannot be read
// (no read permission, an I/O error at the open or in the middle, a read
// cut short): the customer file at the opening or a reload, a customer's
// settlement file, and the month files of a statement, of the year analysis
// and of a month's transactions. Each is told with its name and reason,
// every file of a read over several named in one message, what could be
// read is shown, and nothing is written over a file that did not read, nor
// a statement computed without one of its files.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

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

QString 客戶行(const QString& 名) { return u"\"%1\",\"02-1234\",\"\",\"\",\"台北\",\"\",0,0,0,0,40\r\n"_qs.arg(名); }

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

class 月結無法讀取 : public shoptest::單窗測試基底<月結視窗, 400> {
 protected:
  void SetUp() override {
    單窗測試基底::SetUp();
    // Two hundred customers: more than 4 KiB.
    for (int i = 0; i < 200; ++i) 客戶 += 客戶行(u"客戶%1"_qs.arg(i));
    寫檔(ds::月結客戶檔, 客戶);
    ASSERT_GT(fileSize(ds::月結客戶檔), 4096);
  }
  void 查詢(月結視窗& w, const QString& 名, const QString& 年) {
    shoptest::click(w.結帳設定);
    w.查詢選項(0).Text = 名;
    w.查詢選項(1).Text = 年;
    w.查詢選項_Click(0);
  }
  // The messages shown since `起` that tell files which could not be read,
  // naming all of `檔`.
  int 告知(size_t 起, const QStringList& 檔) const {
    int n = 0;
    for (size_t i = 起; i < env.boxes.size(); ++i) n += shoptest::無法讀取訊息(env.boxes[i].text, 檔) ? 1 : 0;
    return n;
  }
  bool 有標題(size_t 起, const QString& 標題) const {
    for (size_t i = 起; i < env.boxes.size(); ++i)
      if (env.boxes[i].title == 標題) return true;
    return false;
  }
  QString 客戶;
  shoptest::讀取故障 故障;
};

// The customer file failing at the opening or at a reload, each way a read
// fails, then each action that would write it: the file is as it was, the
// refusal names it, and once it reads again the next load takes it up and a
// customer is added.
TEST_F(月結無法讀取, NothingWritesTheCustomerFileWhileItsReadFails) {
  const shoptest::讀取故障動作<月結視窗> 動作們[] = {
      {"add a customer", false,
       [&](月結視窗& w) {
         shoptest::typeText(w.客戶名稱, u"新客戶"_qs);
         shoptest::click(w.客戶儲存);
       }},
      {"change the chosen customer", true,
       [&](月結視窗& w) {
         w.電話二.Text = u"0912"_qs;
         shoptest::click(w.客戶修改);
       }},
      {"delete the chosen customer", true,
       [&](月結視窗& w) {
         env.answers({vbYes});
         shoptest::click(w.刪除);
       }},
  };
  // The customers once the same action, pressed again after the mend,
  // stored its change (once).
  const std::map<std::string, std::function<void(const ds::月結客戶檔內容&)>> 存後{
      {"add a customer",
       [](const ds::月結客戶檔內容& 檔) {
         ASSERT_EQ(檔.記錄.size(), 201u);
         EXPECT_EQ(檔.記錄.back().客戶名稱, u"新客戶"_qs);
       }},
      {"change the chosen customer",
       [](const ds::月結客戶檔內容& 檔) {
         ASSERT_EQ(檔.記錄.size(), 200u);
         EXPECT_EQ(檔.記錄[7].電話二, u"0912"_qs);
         EXPECT_EQ(檔.記錄[8].電話二, QString());
       }},
      {"delete the chosen customer",
       [](const ds::月結客戶檔內容& 檔) {
         ASSERT_EQ(檔.記錄.size(), 199u);
         EXPECT_EQ(檔.記錄[7].客戶名稱, u"客戶8"_qs);
       }},
  };
  shoptest::每種讀取故障(動作們, [&](bool 開啟時, const shoptest::讀取故障例& 例, const auto& a) {
    env.boxes.clear();
    if (開啟時) 故障.設定({ds::月結客戶檔}, 例.故障);
    月結視窗& w = 開啟();
    if (!開啟時) {
      ASSERT_EQ(w.現有客戶清單.listCount(), 201);
      故障.設定({ds::月結客戶檔}, 例.故障);
      w.讀取客戶資料.Enabled = true;
      env.advance(400);
    }
    EXPECT_EQ(w.現有客戶清單.listCount(), 開啟時 ? 0 : 201) << "the customers read before stay listed";
    EXPECT_EQ(告知(0, {ds::月結客戶檔}), 1) << "told once";
    shoptest::click(w.客戶功能);
    if (a.須選) {
      shoptest::typeText(w.客戶名稱, u"客戶7"_qs);
      ASSERT_TRUE(w.客戶修改.enabled());
    }
    const size_t 起 = env.boxes.size();
    a.做(w);
    EXPECT_EQ(告知(起, {ds::月結客戶檔}), 1) << "the refusal names the file";
    EXPECT_FALSE(有標題(起, u"完成提示"_qs));
    故障.停止();
    shoptest::檔案應為(ds::月結客戶檔, 客戶);
    // Mended: the very next press reads the file again and stores it.
    const size_t 再 = env.boxes.size();
    if (!a.須選) w.客戶名稱.Text = QString();  // typed again, as the first time
    a.做(w);
    EXPECT_EQ(告知(再, {ds::月結客戶檔}), 0);
    存後.at(a.名)(ds::讀取月結客戶檔());
    寫檔(ds::月結客戶檔, 客戶);
    故障.解除();
    // Still usable: the next load reads the file, and a customer is added.
    w.讀取客戶資料.Enabled = true;
    env.advance(400);
    EXPECT_EQ(w.現有客戶清單.listCount(), 201);
    runHandler(&w, [&] { w.預設清除_Click(); });
    shoptest::typeText(w.客戶名稱, u"又一客戶"_qs);
    shoptest::click(w.客戶儲存);
    EXPECT_EQ(env.boxes.back().text, u"完成新增月結客戶資料"_qs);
    EXPECT_EQ(讀檔(ds::月結客戶檔), 客戶 + 客戶行(u"又一客戶"_qs).replace(u"02-1234"_qs, QString()).replace(u"台北"_qs, QString()));
    寫檔(ds::月結客戶檔, 客戶);
    unloadAll();
    shoptest::settle();
  });
}

// Another program writes the customer file after the window read it: a
// change of a customer goes to the file as it stands, keeping what the
// other program wrote; a customer the other program changed is not written
// over: the list shows the file as read now and the user is told.
TEST_F(月結無法讀取, AChangeAfterAnotherProgramWroteTheCustomersKeepsWhatItWrote) {
  月結視窗& w = 開啟();
  shoptest::click(w.客戶功能);
  ASSERT_TRUE(appendRecords(ds::月結客戶檔, ds::月結客戶位元組({u"別的客戶"_qs, {}, {}, {}, {}, {}, {}})).ok);
  shoptest::typeText(w.客戶名稱, u"客戶7"_qs);
  ASSERT_TRUE(w.客戶修改.enabled());
  w.電話二.Text = u"0912"_qs;
  shoptest::click(w.客戶修改);
  env.advance(400);
  ds::月結客戶檔內容 檔 = ds::讀取月結客戶檔();
  ASSERT_EQ(檔.記錄.size(), 201u);
  EXPECT_EQ(檔.記錄[7].電話二, u"0912"_qs);
  EXPECT_EQ(檔.記錄.back().客戶名稱, u"別的客戶"_qs) << "the other program's customer kept";
  EXPECT_EQ(w.現有客戶清單.listCount(), 202);
  // The other program changes 客戶8; the window deletes it as listed.
  shoptest::typeText(w.客戶名稱, u"客戶8"_qs);
  ASSERT_TRUE(w.刪除.enabled());
  std::vector<ds::月結客戶記錄> 別 = 檔.記錄;
  別[8].地址 = u"高雄"_qs;
  QByteArray 別寫;
  for (const ds::月結客戶記錄& r : 別) 別寫 += ds::月結客戶位元組(r);
  ASSERT_TRUE(replaceFile(ds::月結客戶檔, 別寫).ok);
  const size_t 起 = env.boxes.size();
  env.answers({vbYes});
  shoptest::click(w.刪除);
  EXPECT_FALSE(有標題(起, u"完成提示"_qs));
  bool 說變更 = false;
  for (size_t i = 起; i < env.boxes.size(); ++i) 說變更 = 說變更 || env.boxes[i].text.contains(u"已經被其他程式變更"_qs);
  EXPECT_TRUE(說變更);
  EXPECT_EQ(readAll(ds::月結客戶檔), 別寫) << "nothing written over it";
  EXPECT_EQ(w.月結客戶表[8].地址, u"高雄"_qs) << "the list is the file as read now";
}

// A settlement file that cannot be read is neither damage to mend nor a
// customer with nothing received: the statement is shown with it named, and
// not saved over it.
TEST_F(月結無法讀取, ASettlementFileThatCannotBeReadIsToldNotMendedNorSaved) {
  寫檔(ds::出售記錄檔名(2024, 3), 銷售(u"2024年3月5日"_qs, u"客戶1"_qs, u"1500"_qs));
  QString 結算;
  for (int y = 2010; y <= 2024; ++y)
    for (int m = 1; m <= 12; ++m) 結算 += u"\"%1年\",\"%2\",\"1\",\"0\",\"\",42\r\n"_qs.arg(y).arg(m);
  const QString 檔 = ds::客戶結算檔(u"客戶1"_qs);
  寫檔(檔, 結算);
  ASSERT_GT(fileSize(檔), 4096);
  for (const shoptest::讀取故障例& 例 : shoptest::k讀取故障例) {
    SCOPED_TRACE(例.名);
    寫檔(檔, 結算);
    env.boxes.clear();
    故障.設定({檔}, 例.故障);
    月結視窗& w = 開啟();
    EXPECT_EQ(告知(0, {檔}), 1) << "the year analysis names it";
    const size_t 起 = env.boxes.size();
    查詢(w, u"客戶1"_qs, u"2024年"_qs);
    EXPECT_EQ(告知(起, {檔}), 1) << "the statement names it";
    EXPECT_FALSE(有標題(起, u"檔案損壞提示"_qs)) << "no mend is offered";
    EXPECT_EQ(w.未結表(3).caption(), u"1500"_qs) << "the month files are read all the same";
    shoptest::click(w.已收選(3));
    const size_t 存 = env.boxes.size();
    shoptest::click(w.儲存結帳);
    EXPECT_EQ(告知(存, {檔}), 1);
    EXPECT_FALSE(有標題(存, u"儲存完成"_qs));
    故障.解除();
    shoptest::檔案應為(檔, 結算);
    EXPECT_FALSE(fileExists(ds::備份檔名(檔)));
    // Mended: the same press stores the tick, every other row as it was.
    const size_t 再 = env.boxes.size();
    shoptest::click(w.儲存結帳);
    ASSERT_EQ(env.boxes.size(), 再 + 1);
    EXPECT_EQ(env.boxes.back().text, u"完成 結算表格儲存"_qs);
    QString 應 = 結算;
    應.replace(u"\"2024年\",\"3\",\"1\",\"0\","_qs, u"\"2024年\",\"3\",\"1\",\"1500\","_qs);
    shoptest::檔案應為(檔, 應);
    unloadAll();
    shoptest::settle();
  }
}

// The month files of a statement, of the year analysis and of a month's
// transactions: every one that cannot be read is named in one message, the
// others are summed, and the statement is not saved.
TEST_F(月結無法讀取, MonthFilesThatCannotBeReadAreNamedTogether) {
  const QString 三月 = ds::出售記錄檔名(2024, 3), 五月 = ds::出售記錄檔名(2024, 5);
  寫檔(三月, 銷售(u"2024年3月5日"_qs, u"客戶1"_qs, u"1500"_qs));
  寫檔(ds::出售記錄檔名(2024, 4), 銷售(u"2024年4月5日"_qs, u"客戶1"_qs, u"400"_qs));
  寫檔(五月, 銷售(u"2024年5月5日"_qs, u"客戶1"_qs, u"700"_qs));
  故障.設定({三月, 五月}, {EIO, -1, -1});
  月結視窗& w = 開啟();
  ASSERT_EQ(shoptest::無法讀取訊息數(env.boxes), 1);
  EXPECT_EQ(告知(0, {三月, 五月}), 1) << "the year analysis names both";
  EXPECT_EQ(w.月收入(4).caption(), u"400"_qs) << "and draws the month it read";
  // The months not read say so, and the note beside the year names them.
  EXPECT_EQ(w.月收入(3).caption(), ds::未讀格);
  EXPECT_EQ(w.月收入(5).caption(), ds::未讀格);
  EXPECT_TRUE(w.分析附註.visible());
  EXPECT_EQ(w.分析附註.caption(), u"合計不含無法讀取的月份：3月、5月"_qs);
  size_t 起 = env.boxes.size();
  查詢(w, u"客戶1"_qs, u"2024年"_qs);
  ASSERT_EQ(shoptest::無法讀取訊息數(env.boxes), 2);
  EXPECT_EQ(告知(起, {三月, 五月}), 1) << "the statement names both";
  EXPECT_FALSE(env.boxes.back().text.contains(ds::出售記錄檔名(2024, 4)));
  EXPECT_EQ(w.未結表(4).caption(), u"400"_qs);
  shoptest::click(w.已收選(4));
  起 = env.boxes.size();
  shoptest::click(w.儲存結帳);
  EXPECT_EQ(告知(起, {三月, 五月}), 1);
  EXPECT_FALSE(有標題(起, u"儲存完成"_qs));
  EXPECT_FALSE(fileExists(ds::客戶結算檔(u"客戶1"_qs)));
  // Read again, the statement is whole; the same year picked again in the
  // analysis reads its months, and the note goes.
  故障.解除();
  查詢(w, u"客戶1"_qs, u"2024年"_qs);
  EXPECT_EQ(w.未結表(3).caption(), u"1500"_qs);
  起 = env.boxes.size();
  w.年月結表_Click();
  EXPECT_EQ(env.boxes.size(), 起);
  EXPECT_EQ(w.月收入(3).caption(), u"1500"_qs);
  EXPECT_EQ(w.月收入(5).caption(), u"700"_qs);
  EXPECT_FALSE(w.分析附註.visible());
  // A month's transactions whose file cannot be read: told, not taken for
  // a month without lines.
  故障.設定({五月}, {EACCES, -1, -1});
  起 = env.boxes.size();
  shoptest::mouseMove(w.月共計(5));
  shoptest::mouseDown(w.月共計(5));
  EXPECT_EQ(告知(起, {五月}), 1);
  EXPECT_FALSE(有標題(起, u"查無資料 提示"_qs));
  故障.解除();
  // The very next press reads the month again and lists its line.
  起 = env.boxes.size();
  shoptest::mouseMove(w.月共計(4));
  shoptest::mouseMove(w.月共計(5));
  shoptest::mouseDown(w.月共計(5));
  EXPECT_EQ(env.boxes.size(), 起);
  EXPECT_EQ(w.交易筆數, 1);
  shoptest::click(w.已收選(4));
  shoptest::click(w.儲存結帳);
  EXPECT_EQ(env.boxes.back().text, u"完成 結算表格儲存"_qs);
}

// A statement saved while one of its month files could not be read is
// refused; once the file is mended, the very next press of 儲存 reads the
// month again and stores the months ticked and typed, once, over the file:
// March's stored receipt, shown while March could not be read, is kept.
TEST_F(月結無法讀取, TheStatementSaveReadsItsFilesAgainOnceMended) {
  const QString 三月 = ds::出售記錄檔名(2024, 3);
  寫檔(三月, 銷售(u"2024年3月5日"_qs, u"客戶1"_qs, u"1500"_qs));
  寫檔(ds::出售記錄檔名(2024, 4), 銷售(u"2024年4月5日"_qs, u"客戶1"_qs, u"400"_qs));
  const QString 結算檔 = ds::客戶結算檔(u"客戶1"_qs);
  const auto 結算 = [](const QString& 四月) {
    QString s;
    for (int m = 1; m <= 12; ++m)
      s += m == 3   ? u"\"2024年\",\"3\",\"1\",\"1500\",\"\",42\r\n"_qs
           : m == 4 ? 四月
                    : u"\"2024年\",\"%1\",\"0\",\"0\",\"\",42\r\n"_qs.arg(m);
    return s;
  };
  const QString 原 = 結算(u"\"2024年\",\"4\",\"0\",\"0\",\"\",42\r\n"_qs);
  for (const shoptest::讀取故障例& 例 : shoptest::k讀取故障例) {
    SCOPED_TRACE(例.名);
    寫檔(結算檔, 原);
    月結視窗& w = 開啟();
    故障.設定({三月}, 例.於(fileSize(三月)));
    查詢(w, u"客戶1"_qs, u"2024年"_qs);
    shoptest::click(w.已收選(4));
    w.已收表(4).Text = u"300"_qs;
    size_t 起 = env.boxes.size();
    shoptest::click(w.儲存結帳);
    EXPECT_EQ(告知(起, {三月}), 1);
    shoptest::檔案應為(結算檔, 原);
    故障.停止();
    起 = env.boxes.size();
    shoptest::click(w.儲存結帳);
    ASSERT_EQ(env.boxes.size(), 起 + 1);
    EXPECT_EQ(env.boxes.back().text, u"完成 結算表格儲存"_qs);
    EXPECT_EQ(w.未結表(3).caption(), u"0"_qs) << "the month read again, received";
    EXPECT_EQ(w.已收表(3).text(), u"1500"_qs);
    shoptest::檔案應為(結算檔, 結算(u"\"2024年\",\"4\",\"1\",\"300\",\"\",42\r\n"_qs));
    故障.解除();
    unloadAll();
    shoptest::settle();
  }
}

// The statement shown picked again from either list reads it again: a month
// that could not be read is read once mended. Months ticked and typed since
// and not saved stay as the user left them; another year starts anew.
TEST_F(月結無法讀取, TheStatementShownPickedAgainReadsItAgainAndKeepsWhatWasTicked) {
  const QString 三月 = ds::出售記錄檔名(2024, 3);
  寫檔(三月, 銷售(u"2024年3月5日"_qs, u"客戶1"_qs, u"1500"_qs));
  寫檔(ds::出售記錄檔名(2024, 4), 銷售(u"2024年4月5日"_qs, u"客戶1"_qs, u"400"_qs));
  月結視窗& w = 開啟();
  shoptest::click(w.結帳設定);
  ComboBox& 客戶 = w.查詢選項(0);
  ComboBox& 年 = w.查詢選項(1);
  const int 客戶1 = 客戶.findExact(u"客戶1"_qs), 年2024 = 年.findExact(u"2024年"_qs);
  shoptest::pickFromList(客戶, 客戶1);
  故障.設定({三月}, {EACCES, -1, -1});
  size_t 起 = env.boxes.size();
  shoptest::pickFromList(年, 年2024);
  EXPECT_EQ(告知(起, {三月}), 1);
  EXPECT_NE(w.未結表(3).caption(), u"1500"_qs);
  故障.解除();
  起 = env.boxes.size();
  shoptest::pickFromList(年, 年2024);
  EXPECT_EQ(env.boxes.size(), 起) << "nothing more to tell";
  EXPECT_EQ(w.未結表(3).caption(), u"1500"_qs) << "the month read again";
  EXPECT_FALSE(w.儲存結帳.enabled());
  // Ticked and typed, not saved: picked again, the statement is read again
  // around them.
  shoptest::click(w.已收選(4));
  w.已收表(3).Text = u"200"_qs;
  寫檔(三月, 銷售(u"2024年3月5日"_qs, u"客戶1"_qs, u"1500"_qs) + 銷售(u"2024年3月9日"_qs, u"客戶1"_qs, u"100"_qs));
  for (ComboBox* c : {&年, &客戶}) {
    SCOPED_TRACE(c == &年 ? "the year" : "the customer");
    shoptest::pickFromList(*c, c == &年 ? 年2024 : 客戶1);
    EXPECT_EQ(env.boxes.size(), 起);
    EXPECT_EQ(w.未結表(3).tag(), u"1600"_qs) << "March read again";
    EXPECT_EQ(w.已收選(4).value(), 1);
    EXPECT_EQ(w.已收表(4).text(), u"400"_qs);
    EXPECT_EQ(w.已收表(3).text(), u"200"_qs);
    EXPECT_TRUE(w.儲存結帳.enabled()) << "still to be saved";
  }
  EXPECT_FALSE(fileExists(ds::客戶結算檔(u"客戶1"_qs)));
  // Another year is another statement.
  shoptest::pickFromList(年, 年2024 - 1);
  EXPECT_EQ(w.已收選(4).value(), 0);
  EXPECT_FALSE(w.儲存結帳.enabled());
}

}  // namespace
}  // namespace monthly_accounts
