// The member window when its files are there but cannot be read (no read
// permission, an I/O error at the open or in the middle, a read cut short,
// no memory), at the opening or at a reload: it tells which file and why,
// keeps what it had read, writes neither that file nor anything that
// depends on it, and stays usable; an action that writes it reads it again
// first, so that once it is mended the very next press is stored. The
// purchases over many month files name every file that could not be read.
// A member file another program wrote since the window read it keeps what
// that program wrote.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "app/windows.h"
#include "data_store/members.h"
#include "data_store/sales_files.h"
#include "members/member_window.h"
#include "support/data_files.h"
#include "support/harness.h"
#include "support/read_faults.h"
#include "support/records.h"
#include "support/window_fixture.h"

namespace members {
namespace {

using namespace platform;
namespace ds = data_store;
using shoptest::寫入;

// A member as the checkout rewrites it.
QString 會員行(const QString& 卡, const QString& 日, const QString& 額, const QString& 名) {
  return u"\"%1\",\"%2\",\"%3\",\"%4\",\"\",\"\",\"\",0,\"\",\"\",\"%5\"\r\n"_qs.arg(卡, 日, 額, 名, QString(30, u'註'));
}
QString 優惠行(const QString& 點, const QString& 方式, const QString& 項目, const QString& 存量, const QString& 備註) {
  return u"%1,\"%2\",\"%3\",%4,\"\",\"\",\"%5\",100,32\r\n"_qs.arg(點, 方式, 項目, 存量, 備註);
}
QString 銷售行(const QString& 額, const QString& 日, const QString& 鍵) {
  shoptest::出售欄 f;
  f.條碼編號 = u"22"_qs;
  f.物品類別 = u"飲料"_qs;
  f.商品名稱 = u"綠茶"_qs;
  f.進貨價 = u"5"_qs;
  f.出售金額 = 額;
  f.數量 = u"1"_qs;
  f.出售日期 = 日;
  f.會員鍵 = 鍵;
  f.交易序號 = u"A1"_qs;
  return shoptest::出售行(f);
}

class 會員檔無法讀取 : public shoptest::單窗測試基底<會員視窗, 500> {
 protected:
  void SetUp() override {
    單窗測試基底::SetUp();
    env.setToday(2024, 5, 15);
    app::registerAllWindows();
    // Sixty members (more than 4 KiB), the last one 王五 with 3 points.
    for (int i = 0; i < 59; ++i) 會員 += 會員行(u"C%1"_qs.arg(i), u"2023年1月1日"_qs, u"0"_qs, u"會員%1"_qs.arg(i));
    會員 += 會員行(u"C99"_qs, u"2023年6月1日"_qs, u"350"_qs, u"王五"_qs);
    寫入(ds::會員客戶檔, 會員);
    ASSERT_GT(fileSize(ds::會員客戶檔), 4096);
    // The offers: a towel for 3 points, each row with a long remark (more
    // than 4 KiB in all).
    const QString 長 = QString(130, u'備');
    優惠 = 優惠行(u"3"_qs, u"兌換商品"_qs, u"毛巾"_qs, u"2"_qs, 長);
    for (int i = 1; i < ds::積分優惠列數; ++i) 優惠 += 優惠行(u"0"_qs, u"優惠方式"_qs, {}, u"0"_qs, 長);
    寫入(ds::積分優惠檔, 優惠);
    ASSERT_GT(fileSize(ds::積分優惠檔), 4096);
    月檔 = 銷售行(u"100"_qs, u"2023年7月2日"_qs, u"2023年6月1日王五"_qs);
    寫入(ds::出售記錄檔名(2023, 7), 月檔);
  }
  void 選(ListBox& l, int i) {
    runHandler(l.form(), [&] { l.ListIndex = i; });
    env.advance(50);
  }
  // The messages shown since `起`: how many told files that could not be
  // read naming `檔`, and whether one claimed a success.
  int 告知(size_t 起, const QStringList& 檔) const {
    int n = 0;
    for (size_t i = 起; i < env.boxes.size(); ++i) n += shoptest::無法讀取訊息(env.boxes[i].text, 檔) ? 1 : 0;
    return n;
  }
  // Whether the message of files not read since `起` gives the reason.
  bool 有原因(size_t 起, const char* 原因) const {
    for (size_t i = 起; i < env.boxes.size(); ++i)
      if (shoptest::無法讀取訊息(env.boxes[i].text, {}) && env.boxes[i].text.contains(QString::fromUtf8(原因)))
        return true;
    return false;
  }
  bool 說錯誤(size_t 起) const {
    for (size_t i = 起; i < env.boxes.size(); ++i)
      if (env.boxes[i].title == u"錯誤提示"_qs) return true;
    return false;
  }
  bool 說完成(size_t 起) const {
    for (size_t i = 起; i < env.boxes.size(); ++i)
      if (env.boxes[i].title == u"完成提示"_qs) return true;
    return false;
  }
  // The members as the file holds them now.
  static std::vector<ds::會員記錄> 會員們() { return ds::讀取會員客戶檔(ds::會員容量).記錄; }
  QString 會員, 優惠, 月檔;
  shoptest::讀取故障 故障;
};

// The member file failing at the opening or at a reload, each way a read
// fails, and after it each action that would write the member file: the
// file is as it was, the refusal names it, the window stays usable. Mended
// (the reads right again, the failed read still remembered by the file
// layer), the very next press of the same action is stored, once; and the
// next load takes the file up and a member is added.
TEST_F(會員檔無法讀取, NothingWritesTheMemberFileWhileItsReadFails) {
  const shoptest::讀取故障動作<會員視窗> 動作們[] = {
      {"add a member", false,
       [&](會員視窗& w) {
         shoptest::click(w.新增會員);
         shoptest::typeText(w.會員姓名, u"新人"_qs);
         shoptest::click(w.客戶儲存);
       }},
      {"change the chosen member", true,
       [&](會員視窗& w) {
         shoptest::click(w.修改會員);
         w.電話.Text = u"0922"_qs;
         shoptest::click(w.客戶修改);
       }},
      {"delete the chosen member", true,
       [&](會員視窗& w) {
         env.answers({vbYes});
         shoptest::click(w.刪除);
       }},
      {"redeem points", true,
       [&](會員視窗& w) {
         runHandler(&w, [&] { w.現有客戶清單_DblClick(); });
         ASSERT_TRUE(w.確定兌換(0).visible());
         shoptest::click(w.確定兌換(0));
       }},
      {"delete a purchase", true,
       [&](會員視窗& w) {
         選(w.消費清單, 0);  // (a press again chooses the line anew)
         選(w.消費清單, 1);
         env.answers({vbYes});
         shoptest::click(w.確定刪除);
       }},
      {"take a purchase back", true,
       [&](會員視窗& w) {
         選(w.消費清單, 0);  // (a press again chooses the line anew)
         選(w.消費清單, 1);
         env.answers({vbYes});
         shoptest::click(w.確定退貨);
       }},
  };
  // What each action stored when it went through: once, nothing else lost.
  const auto 購買已刪 = [&] {
    const std::vector<ds::會員記錄> r = 會員們();
    ASSERT_EQ(r.size(), 60u);
    EXPECT_EQ(r[59].消費金額, u"250"_qs);
    EXPECT_FALSE(cp950::decode(readAll(ds::出售記錄檔名(2023, 7))).contains(u"綠茶"_qs));
  };
  const std::map<std::string, std::function<void()>> 已存{
      {"add a member",
       [&] {
         const QString t = cp950::decode(readAll(ds::會員客戶檔));
         EXPECT_TRUE(t.startsWith(會員));
         EXPECT_EQ(t.count(u"\"新人\""_qs), 1);
       }},
      {"change the chosen member",
       [&] {
         const std::vector<ds::會員記錄> r = 會員們();
         ASSERT_EQ(r.size(), 60u);
         EXPECT_EQ(r[59].電話, u"0922"_qs);
         EXPECT_EQ(r[58].會員姓名, u"會員58"_qs);
       }},
      {"delete the chosen member",
       [&] {
         const std::vector<ds::會員記錄> r = 會員們();
         ASSERT_EQ(r.size(), 59u);
         EXPECT_EQ(r.back().會員姓名, u"會員58"_qs);
       }},
      {"redeem points",
       [&] {
         const std::vector<ds::會員記錄> r = 會員們();
         ASSERT_EQ(r.size(), 60u);
         EXPECT_EQ(r[59].已兌點數, u"3"_qs);
         EXPECT_EQ(ds::讀取積分優惠檔().列[0].兌存量, u"1"_qs);
       }},
      {"delete a purchase", 購買已刪},
      {"take a purchase back", 購買已刪},
  };
  shoptest::每種讀取故障(動作們, [&](bool 開啟時, const shoptest::讀取故障例& 例, const auto& a) {
    env.boxes.clear();
    if (開啟時) 故障.設定({ds::會員客戶檔}, 例.故障);
    會員視窗& w = 開啟();
    ASSERT_EQ(w.現有客戶清單.listCount(), 開啟時 ? 0 : 61);
    if (!開啟時) {
      故障.設定({ds::會員客戶檔}, 例.故障);
      w.讀取會員資料.Enabled = true;
      env.advance(500);
      EXPECT_EQ(w.現有客戶清單.listCount(), 61) << "the list read before is kept";
      EXPECT_EQ(w.會員筆數(), 60);
    }
    EXPECT_EQ(告知(0, {ds::會員客戶檔}), 1) << "told once";
    if (a.須選) {
      選(w.現有客戶清單, 1);
      ASSERT_EQ(w.選定會員, 59);
    }
    const size_t 起 = env.boxes.size();
    a.做(w);
    EXPECT_EQ(告知(起, {ds::會員客戶檔}), 1) << "the refusal names the file";
    EXPECT_TRUE(有原因(起, 例.原因));
    EXPECT_FALSE(說完成(起));
    // Mended: the same press again, in the same window, is stored.
    故障.停止();
    shoptest::檔案應為(ds::會員客戶檔, 會員);
    shoptest::檔案應為(ds::積分優惠檔, 優惠);
    shoptest::檔案應為(ds::出售記錄檔名(2023, 7), 月檔);
    const size_t 再起 = env.boxes.size();
    a.做(w);
    EXPECT_EQ(shoptest::無法讀取訊息數(std::vector(env.boxes.begin() + static_cast<long>(再起), env.boxes.end())), 0);
    // (A member's delete says nothing when done; a purchase taken back tells
    // a goods line it could not find, as ever without a goods file.)
    EXPECT_TRUE(說完成(再起) || !說錯誤(再起)) << "stored at the first press after the mend";
    已存.at(a.名)();
    故障.解除();
    寫入(ds::會員客戶檔, 會員);
    寫入(ds::積分優惠檔, 優惠);
    寫入(ds::出售記錄檔名(2023, 7), 月檔);
    // Still usable: the next load reads the file, and a member is added.
    w.讀取會員資料.Enabled = true;
    env.advance(500);
    EXPECT_EQ(w.會員筆數(), 60);
    EXPECT_EQ(w.現有客戶清單.listCount(), 61);
    shoptest::click(w.新增會員);
    shoptest::typeText(w.會員姓名, u"新人"_qs);
    shoptest::click(w.客戶儲存);
    EXPECT_EQ(env.boxes.back().text, u"完成新增會員客戶資料"_qs);
    EXPECT_TRUE(cp950::decode(readAll(ds::會員客戶檔)).contains(u"\"新人\""_qs));
    寫入(ds::會員客戶檔, 會員);
    unloadAll();
    shoptest::settle();
  });
}

// Another program (the checkout) adds a member after the window read the
// file: a change, a delete or a redemption made from the table read before
// is put on the file as it is at the press and stored there and then, the
// other program's member kept.
TEST_F(會員檔無法讀取, AMemberFileWrittenByAnotherProgramSinceItsReadKeepsWhatItWrote) {
  struct 例 {
    const char* 名;
    std::function<void(會員視窗&)> 做;
    std::function<void(const std::vector<ds::會員記錄>&)> 已存;
  };
  const 例 例們[] = {
      {"change the chosen member",
       [&](會員視窗& w) {
         shoptest::click(w.修改會員);
         w.電話.Text = u"0922"_qs;
         shoptest::click(w.客戶修改);
       },
       [](const std::vector<ds::會員記錄>& r) {
         ASSERT_EQ(r.size(), 61u);
         EXPECT_EQ(r[59].電話, u"0922"_qs);
       }},
      {"delete the chosen member",
       [&](會員視窗& w) {
         env.answers({vbYes});
         shoptest::click(w.刪除);
       },
       [](const std::vector<ds::會員記錄>& r) {
         ASSERT_EQ(r.size(), 60u);
         EXPECT_EQ(r[58].會員姓名, u"會員58"_qs);
       }},
      {"redeem points",
       [&](會員視窗& w) {
         runHandler(&w, [&] { w.現有客戶清單_DblClick(); });
         ASSERT_TRUE(w.確定兌換(0).visible());
         shoptest::click(w.確定兌換(0));
       },
       [](const std::vector<ds::會員記錄>& r) {
         ASSERT_EQ(r.size(), 61u);
         EXPECT_EQ(r[59].已兌點數, u"3"_qs);
       }},
  };
  const QByteArray 他人 = ds::新會員記錄(u"T1"_qs, u"2024年5月15日"_qs, Currency::fromDouble(80), u"他人"_qs, u"0933"_qs);
  for (const 例& c : 例們) {
    SCOPED_TRACE(c.名);
    env.boxes.clear();
    寫入(ds::會員客戶檔, 會員);
    會員視窗& w = 開啟();
    ASSERT_EQ(w.現有客戶清單.listCount(), 61);
    選(w.現有客戶清單, 1);
    ASSERT_EQ(w.選定會員, 59);
    ASSERT_TRUE(static_cast<bool>(appendFile(ds::會員客戶檔, 他人)));
    const size_t 起 = env.boxes.size();
    c.做(w);
    EXPECT_FALSE(說錯誤(起));
    const std::vector<ds::會員記錄> r = 會員們();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.back().會員姓名, u"他人"_qs) << "the other program's member is kept";
    c.已存(r);
    unloadAll();
    shoptest::settle();
  }
}

// The offers file failing at the opening: told with its name, the members
// listed all the same, the points settings not saved over it; both files
// failing are told in one message. Mended, the next save reads the file
// again and puts on it only what was typed (the offers shown were never
// read): the offers the file holds are kept, and the window shows them.
TEST_F(會員檔無法讀取, TheOffersFileThatCannotBeReadIsToldAndNotSaved) {
  for (const shoptest::讀取故障例& 例 : shoptest::k讀取故障例) {
    SCOPED_TRACE(例.名);
    env.boxes.clear();
    故障.設定({ds::積分優惠檔}, 例.故障);
    會員視窗& w = 開啟();
    EXPECT_EQ(告知(0, {ds::積分優惠檔}), 1);
    EXPECT_EQ(shoptest::無法讀取訊息(env.boxes.at(0).text, {ds::會員客戶檔}), false);
    EXPECT_EQ(w.現有客戶清單.listCount(), 61) << "the members are listed";
    shoptest::click(w.積分);
    w.兌點金額.Text = u"50"_qs;
    const size_t 起 = env.boxes.size();
    shoptest::click(w.儲存累點);
    EXPECT_EQ(告知(起, {ds::積分優惠檔}), 1);
    EXPECT_TRUE(有原因(起, 例.原因));
    EXPECT_FALSE(說完成(起));
    故障.停止();
    shoptest::檔案應為(ds::積分優惠檔, 優惠);
    const size_t 再起 = env.boxes.size();
    shoptest::click(w.儲存累點);
    EXPECT_EQ(告知(再起, {ds::積分優惠檔}), 0);
    EXPECT_FALSE(說錯誤(再起));
    EXPECT_TRUE(說完成(再起)) << "stored at the first press after the mend";
    EXPECT_EQ(w.兌點金額.text(), u"50"_qs);
    EXPECT_EQ(w.兌商品(0).text(), u"毛巾"_qs) << "the window shows the offers the file holds";
    const ds::積分優惠內容 存 = ds::讀取積分優惠檔();
    EXPECT_EQ(存.兌點金額, u"50"_qs);
    EXPECT_EQ(存.列[0].兌商品, u"毛巾"_qs) << "the offers read are kept";
    故障.解除();
    寫入(ds::積分優惠檔, 優惠);
    unloadAll();
    shoptest::settle();
  }
  env.boxes.clear();
  故障.設定({ds::會員客戶檔, ds::積分優惠檔}, {EIO, -1, -1});
  開啟();
  ASSERT_EQ(shoptest::無法讀取訊息數(env.boxes), 1);
  EXPECT_EQ(告知(0, {ds::會員客戶檔, ds::積分優惠檔}), 1) << "one message names both";
}

// A member's purchases over many month files: those that cannot be read are
// named together, and the lines of the others are listed.
TEST_F(會員檔無法讀取, PurchasesNameEveryMonthFileThatCouldNotBeRead) {
  寫入(ds::出售記錄檔名(2023, 9), 銷售行(u"40"_qs, u"2023年9月9日"_qs, u"2023年6月1日王五"_qs));
  寫入(ds::出售記錄檔名(2024, 2), 銷售行(u"60"_qs, u"2024年2月2日"_qs, u"2023年6月1日王五"_qs));
  會員視窗& w = 開啟();
  故障.設定({ds::出售記錄檔名(2023, 9), ds::出售記錄檔名(2024, 2)}, {EIO, -1, -1});
  選(w.現有客戶清單, 1);
  ASSERT_EQ(shoptest::無法讀取訊息數(env.boxes), 1);
  EXPECT_EQ(告知(0, {ds::出售記錄檔名(2023, 9), ds::出售記錄檔名(2024, 2)}), 1);
  EXPECT_FALSE(env.boxes.back().text.contains(ds::出售記錄檔名(2023, 7)));
  ASSERT_EQ(w.消費清單.listCount(), 2) << "the line of the file that read";
  EXPECT_TRUE(w.消費清單.List(1).startsWith(u"2023年7月2日"_qs));
}

}  // namespace
}  // namespace members
