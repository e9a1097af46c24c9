// The member window driven offscreen: opening with and without members,
// the list with its points columns, the quick search, adding, changing and
// deleting a member (files byte for byte), the name guard, the export, the
// points settings and the offers file, a redemption, the purchases with
// delete and return, the pad's targets, the date pop-up, a damaged member
// file, and the exit.
#include "members/member_window.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <cerrno>

#include "app/windows.h"
#include "data_store/goods_stock.h"
#include "data_store/members.h"
#include "data_store/sales_files.h"
#include "data_store/store.h"
#include "support/data_files.h"
#include "support/harness.h"
#include "support/records.h"
#include "support/window_fixture.h"
#include "ui_common/main_window_link.h"

namespace members {
namespace {

using namespace platform;
namespace ds = data_store;
using shoptest::寫入;
using shoptest::檔案應為;

// A member as the window appends it (bare zeros, empty spares).
QString 新增行(const QString& 卡, const QString& 日, const QString& 名, const QString& 電話 = {}) {
  return u"\"%1\",\"%2\",0,\"%3\",\"%4\",\"\",\"\",0,\"\",\"\",\"\"\r\n"_qs.arg(卡, 日, 名, 電話);
}
// A member as the whole-table rewrite writes it.
QString 表行(const QString& 卡, const QString& 日, const QString& 額, const QString& 名, const QString& 兌 = {},
            const QString& 電話 = {}) {
  return u"\"%1\",\"%2\",\"%3\",\"%4\",\"%5\",\"\",\"\",\"%6\",0,0,\"\"\r\n"_qs.arg(卡, 日, 額, 名, 電話, 兌);
}
// A member as the checkout rewrites it (spending quoted, redeemed bare).
QString 結帳行(const QString& 卡, const QString& 日, const QString& 額, const QString& 名, const QString& 兌 = u"0"_qs) {
  return u"\"%1\",\"%2\",\"%3\",\"%4\",\"\",\"\",\"\",%5,\"\",\"\",\"\"\r\n"_qs.arg(卡, 日, 額, 名, 兌);
}
QString 優惠行(const QString& 點, const QString& 方式, const QString& 項目, const QString& 存量, const QString& 金額) {
  return u"%1,\"%2\",\"%3\",%4,\"\",\"\",\"\",%5,32\r\n"_qs.arg(點, 方式, 項目, 存量, 金額);
}
QString 空優惠行(const QString& 金額) { return 優惠行(u"0"_qs, u"優惠方式"_qs, {}, u"0"_qs, 金額); }

QStringList 清單行(const ListBox& l) {
  QStringList out;
  for (int i = 0; i < l.listCount(); ++i) out << l.List(i);
  return out;
}

class 會員視窗測試 : public shoptest::單窗測試基底<會員視窗, 500> {
 protected:
  void SetUp() override {
    單窗測試基底::SetUp();
    env.setToday(2024, 5, 15);
    app::registerAllWindows();
  }
  void 選(ListBox& l, int i) {
    runHandler(l.form(), [&] { l.ListIndex = i; });
    env.advance(50);
  }
};

TEST_F(會員視窗測試, WithoutMembersItOpensToANewMemberAndAppendsOne) {
  env.setScreen(800, 600);
  會員視窗& w = 開啟();
  EXPECT_EQ(w.width(), 12000);
  EXPECT_EQ(w.left(), (Screen.Width() - 12000) / 2);
  ASSERT_TRUE(w.新增客戶窗.visible());
  EXPECT_TRUE(w.功能選項(0).value()) << "new mode";
  EXPECT_FALSE(w.快速查詢窗.visible());
  EXPECT_EQ(w.登記日期.text(), u"2024年5月15日"_qs);
  EXPECT_FALSE(w.客戶儲存.enabled());
  shoptest::typeText(w.會員卡號, u"A\"1"_qs);  // the quote is refused
  shoptest::typeText(w.會員姓名, u"王小明"_qs);
  EXPECT_TRUE(w.客戶儲存.enabled());
  w.地址.Text = u"台北,市"_qs;  // cleaned at saving
  shoptest::click(w.客戶儲存);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"完成新增會員客戶資料"_qs);
  檔案應為(ds::會員客戶檔, u"\"A1\",\"2024年5月15日\",0,\"王小明\",\"\",\"\",\"台北市\",0,\"\",\"\",\"\"\r\n"_qs);
  EXPECT_EQ(w.操縱說明1.caption(), u"新增( 王小明 )會員客戶資料，在結帳時可以選擇此客戶進行消費記錄"_qs);
  env.advance(500);
  EXPECT_TRUE(w.快速查詢窗.visible());
  EXPECT_EQ(w.現有客戶清單.listCount(), 2);
  EXPECT_EQ(w.總項數.caption(), u"現有會員 1 個"_qs);
}

TEST_F(會員視窗測試, ListNewestFirstPointsColumnsOnlyWithMoneyPerPointAndQuickSearch) {
  寫入(ds::會員客戶檔, 新增行(u"C1"_qs, u"2024年1月1日"_qs, u"陳一"_qs, u"0911"_qs) +
                           結帳行(u"C2"_qs, u"2024年2月1日"_qs, u"250"_qs, u"陳二"_qs, u"0"_qs) +
                           結帳行(u"X3"_qs, u"2024年3月1日"_qs, u"100"_qs, u"林三"_qs, u"2"_qs));
  {
    會員視窗& w = 開啟();
    const QStringList l = 清單行(w.現有客戶清單);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], u"建檔日期      會員卡號  姓名  消費金額  剩餘點  電話號碼  生日  地址  備註  "_qs);
    EXPECT_EQ(l[1], u"2024年3月1日  X3        林三  100       -2"_qs + QString(6 + 10 + 6 + 6 + 6, u' '));
    EXPECT_TRUE(l[3].startsWith(u"2024年1月1日  C1        陳一  0         0       0911"_qs));
    // The first slot that begins with the text wins.
    shoptest::typeText(w.查詢資料(1), u"陳"_qs);
    EXPECT_EQ(w.現有客戶清單.listIndex(), 3);
    EXPECT_EQ(w.選定會員, 0);
    EXPECT_EQ(w.會員姓名.text(), u"陳一"_qs);
    EXPECT_TRUE(w.修改會員.enabled());
    w.查詢資料(1).Text = QString();
    EXPECT_EQ(w.現有客戶清單.listIndex(), -1);
    EXPECT_FALSE(w.修改會員.enabled());
    w.查詢資料(0).Text = u"X"_qs;
    EXPECT_EQ(w.選定會員, 2);
    w.查詢資料(2).Text = u"09"_qs;
    EXPECT_EQ(w.選定會員, 0);
    Unload(w);
  }
  // 100 per point: equal spending earns one point.
  寫入(ds::積分優惠檔, 空優惠行(u"100"_qs).repeated(17));
  會員視窗& w = 開啟();
  const QStringList l = 清單行(w.現有客戶清單);
  EXPECT_TRUE(l[0].startsWith(u"建檔日期      會員卡號  姓名  消費金額  積分點  已兌點  剩餘點"_qs));
  EXPECT_TRUE(l[1].startsWith(u"2024年3月1日  X3        林三  100       1       2       -1"_qs));
  EXPECT_TRUE(l[2].startsWith(u"2024年2月1日  C2        陳二  250       2               2 "_qs)) << "a redeemed 0 shows empty";
  // The export pads the points columns as the list does.
  w.轉至Excel_MouseUp();
  EXPECT_EQ(Clipboard.GetText(),
            u"建檔日期\t會員卡號\t姓名\t消費金額\t積分點\t已兌點\t剩餘點\t電話號碼\t生日\t地址\t備註\r\n"_qs
            u"2024年3月1日  \tX3        \t林三  \t100       \t1       \t2       \t-1      \t          \t      \t      \t      \r\n"_qs
            u"2024年2月1日  \tC2        \t陳二  \t250       \t2       \t        \t2       \t          \t      \t      \t      \r\n"_qs
            u"2024年1月1日  \tC1        \t陳一  \t0         \t        \t        \t0       \t0911      \t      \t      \t      \r\n"_qs);
}

// The remaining points cell: the number text of the earned points' value
// less the redeemed ones', whatever the redeemed text holds (plain digits
// as the window writes them, or what another writer left).
TEST(會員清單格, RemainingPointsAreEarnedLessRedeemed) {
  struct 例 {
    const char16_t *積分點, *已兌, *剩餘;
  };
  const 例 表[] = {
      {u"12", u"", u"12"},   {u"12", u"3", u"9"},     {u"", u"", u"0"},       {u"", u"2", u"-2"},
      {u"3", u"5", u"-2"},   {u"5", u"5", u"0"},      {u"10", u"2.5", u"7.5"}, {u"10", u" 4", u"6"},
      {u"10", u"1e1", u"0"}, {u"10", u"abc", u"10"}, {u"10", u"-3", u"13"},
      {u"999999999999999", u"1", u"999999999999998"}, {u"1", u"999999999999999", u"-999999999999998"},
  };
  QString 暫存;
  for (const 例& x : 表) {
    ds::會員記錄 r;
    r.已兌點數 = QString::fromUtf16(x.已兌);
    const auto 格 = 會員清單格(r, QString::fromUtf16(x.積分點), 暫存);
    EXPECT_EQ(格[6].文.toString(), QString::fromUtf16(x.剩餘)) << QString::fromUtf16(x.積分點).toStdString() << " - "
                                                              << r.已兌點數.toStdString();
    EXPECT_EQ(格[4].文, QString::fromUtf16(x.積分點));
    EXPECT_EQ(格[5].文, r.已兌點數);
  }
  // Beyond 15 digits the number text takes its exponent form.
  ds::會員記錄 r;
  const QString 大 = u"1000000000000000"_qs;
  EXPECT_EQ(會員清單格(r, 大, 暫存)[6].文.toString(), numberText(1e15));
}

TEST_F(會員視窗測試, ModifyKeepsTheKeyAndDeleteKeepsSpares) {
  寫入(ds::會員客戶檔, 新增行(u"C1"_qs, u"2024年1月1日"_qs, u"陳一"_qs) +
                           u"\"C2\",\"2024年2月1日\",\"250\",\"陳二\",\"\",\"\",\"\",\"1\",\"s1\",\"s2\",\"多\r\n行\"\r\n"_qs);
  會員視窗& w = 開啟();
  選(w.現有客戶清單, 2);
  ASSERT_EQ(w.選定會員, 0);
  shoptest::click(w.修改會員);
  ASSERT_TRUE(w.功能選項(1).value());
  EXPECT_TRUE(w.消費金額.visible());
  // The name is half of the key: typed or pasted, it stays.
  shoptest::typeText(w.會員姓名, u"改"_qs);
  EXPECT_EQ(w.會員姓名.text(), u"陳一"_qs);
  w.會員姓名.Text = u"別人"_qs;
  EXPECT_EQ(w.會員姓名.text(), u"陳一"_qs);
  shoptest::click(w.登記日期);
  EXPECT_FALSE(w.日期設窗(0).visible()) << "no picker for the registration date here";
  w.電話.Text = u"0922"_qs;
  w.消費金額.Text = u"1.2.3"_qs;
  w.已兌點數.Text = QString();
  shoptest::click(w.客戶修改);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"完成會員客戶資料修改"_qs);
  const QString 第二 = u"\"C2\",\"2024年2月1日\",\"250\",\"陳二\",\"\",\"\",\"\",\"1\",0,0,\"多\r\n行\"\r\n"_qs;
  檔案應為(ds::會員客戶檔, 表行(u"C1"_qs, u"2024年1月1日"_qs, u"1.2"_qs, u"陳一"_qs, u"0"_qs, u"0922"_qs) + 第二);
  env.advance(500);
  EXPECT_FALSE(w.修改會員.enabled()) << "the reload voids the choice";
  EXPECT_EQ(w.選定會員, -1);

  // Delete the first: the second is written with every field quoted.
  寫入(ds::會員客戶檔, 新增行(u"C1"_qs, u"2024年1月1日"_qs, u"陳一"_qs) +
                           u"\"C2\",\"2024年2月1日\",\"250\",\"陳二\",\"\",\"\",\"\",\"1\",\"s1\",\"s2\",\"\"\r\n"_qs);
  w.讀取會員資料.Enabled = true;
  env.advance(500);
  選(w.現有客戶清單, 2);
  env.answers({vbNo});
  shoptest::click(w.刪除);
  EXPECT_EQ(env.boxes.back().title, u"刪除資料"_qs);
  EXPECT_TRUE(w.刪除.enabled()) << "No changes nothing";
  env.answers({vbYes});
  shoptest::click(w.刪除);
  檔案應為(ds::會員客戶檔, u"\"C2\",\"2024年2月1日\",\"250\",\"陳二\",\"\",\"\",\"\",\"1\",\"s1\",\"s2\",\"\"\r\n"_qs);
  EXPECT_FALSE(w.刪除.enabled());
}

TEST_F(會員視窗測試, ADamagedFileIsReportedNotWrittenUntilMended) {
  const QString 原 = 新增行(u"C1"_qs, u"2024年1月1日"_qs, u"陳一"_qs) + u"\"壞\"\r\n"_qs + 新增行(u"C3"_qs, u"x"_qs, u"林三"_qs);
  寫入(ds::會員客戶檔, 原);
  env.answers({vbNo});
  會員視窗& w = 開啟();
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_TRUE(env.boxes[0].text.contains(u"第 2 行"_qs));
  EXPECT_EQ(w.現有客戶清單.listCount(), 2);
  shoptest::click(w.新增會員);
  shoptest::typeText(w.會員姓名, u"新人"_qs);
  shoptest::click(w.客戶儲存);
  檔案應為(ds::會員客戶檔, 原);
  EXPECT_EQ(env.boxes.back().title, u"錯誤提示"_qs);
  // Accepting the mend keeps the damaged file beside it.
  env.answers({vbYes});
  w.讀取會員資料.Enabled = true;
  env.advance(500);

  檔案應為(ds::會員客戶檔, 表行(u"C1"_qs, u"2024年1月1日"_qs, u"0"_qs, u"陳一"_qs, u"0"_qs));
  檔案應為(u"\\會員資料\\會員客戶_修復前備份.bat"_qs, 原);
  EXPECT_FALSE(w.會員所讀.損壞);
}

// A quote typed into a name by hand: the member file is told damaged at
// that line, with its name, and nothing writes it; the mend keeps the name
// whole (the quotes the format cannot carry dropped) and every member after.
TEST_F(會員視窗測試, AQuoteInsideANameIsToldAndTheMendKeepsTheNameWhole) {
  const QString 原 = u"\"C1\",\"2024年1月1日\",0,\"王\"小明\",\"\",\"\",\"\",0,\"\",\"\",\"\"\r\n"_qs +
                     新增行(u"C2"_qs, u"2024年2月1日"_qs, u"陳二"_qs);
  寫入(ds::會員客戶檔, 原);
  env.answers({vbNo});
  會員視窗& w = 開啟();
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_TRUE(env.boxes[0].text.contains(u"第 1 行"_qs));
  EXPECT_TRUE(env.boxes[0].text.contains(ds::會員客戶檔));
  EXPECT_EQ(w.現有客戶清單.listCount(), 3);
  EXPECT_TRUE(清單行(w.現有客戶清單).join(u'|').contains(u"王小明"_qs));
  shoptest::click(w.新增會員);
  shoptest::typeText(w.會員姓名, u"新人"_qs);
  shoptest::click(w.客戶儲存);
  檔案應為(ds::會員客戶檔, 原);
  env.answers({vbYes});
  w.讀取會員資料.Enabled = true;
  env.advance(500);
  檔案應為(ds::會員客戶檔, 表行(u"C1"_qs, u"2024年1月1日"_qs, u"0"_qs, u"王小明"_qs, u"0"_qs) +
                           表行(u"C2"_qs, u"2024年2月1日"_qs, u"0"_qs, u"陳二"_qs, u"0"_qs));
  檔案應為(u"\\會員資料\\會員客戶_修復前備份.bat"_qs, 原);
  EXPECT_FALSE(w.會員所讀.損壞);
}

TEST_F(會員視窗測試, AFailedWriteKeepsTheOldFileAndClaimsNoSuccess) {
  const QString 原 = 新增行(u"C1"_qs, u"2024年1月1日"_qs, u"陳一"_qs);
  寫入(ds::會員客戶檔, 原);
  會員視窗& w = 開啟();
  setWriteFaultHook([](const QString& p) { return p.contains(u"會員資料"_qs) ? EROFS : 0; });
  選(w.現有客戶清單, 1);
  shoptest::click(w.修改會員);
  w.電話.Text = u"0922"_qs;
  shoptest::click(w.客戶修改);
  shoptest::click(w.新增會員);
  shoptest::typeText(w.會員姓名, u"林二"_qs);
  shoptest::click(w.客戶儲存);
  setWriteFaultHook(nullptr);
  檔案應為(ds::會員客戶檔, 原);
  ASSERT_EQ(env.boxes.size(), 2u);
  for (const auto& b : env.boxes) EXPECT_EQ(b.title, u"錯誤提示"_qs) << b.text.toStdString();
  env.advance(500);
  EXPECT_EQ(w.會員表.at(0).電話, QString()) << "the table follows the file again";
}

TEST_F(會員視窗測試, BeyondTheCapacityTheRestIsKeptAndNoNewMemberIsAdded) {
  QString 全;
  for (int i = 0; i < ds::會員容量; ++i) 全 += 新增行(QString::number(i), u"2024年1月1日"_qs, u"會員"_qs);
  const QString 尾 = 新增行(u"尾"_qs, u"2024年2月1日"_qs, u"最後"_qs);
  寫入(ds::會員客戶檔, 全 + 尾);
  會員視窗& w = 開啟();
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, ds::會員已滿訊息);
  EXPECT_EQ(w.會員筆數(), ds::會員容量);
  EXPECT_EQ(w.現有客戶清單.listCount(), ds::會員容量 + 1);
  // A new member is refused before anything changes.
  shoptest::click(w.新增會員);
  shoptest::typeText(w.會員姓名, u"新人"_qs);
  shoptest::click(w.客戶儲存);
  EXPECT_EQ(env.boxes.back().text, ds::會員已滿訊息);
  檔案應為(ds::會員客戶檔, 全 + 尾);
  // A change rewrites the listed members and writes the rest back as read.
  選(w.現有客戶清單, ds::會員容量);
  ASSERT_EQ(w.選定會員, 0);
  shoptest::click(w.修改會員);
  w.電話.Text = u"0922"_qs;
  shoptest::click(w.客戶修改);
  const QByteArray 檔 = readAll(ds::會員客戶檔);
  EXPECT_TRUE(檔.startsWith(cp950::encode(表行(u"0"_qs, u"2024年1月1日"_qs, u"0"_qs, u"會員"_qs, u"0"_qs, u"0922"_qs))));
  EXPECT_TRUE(檔.endsWith(cp950::encode(表行(u"32499"_qs, u"2024年1月1日"_qs, u"0"_qs, u"會員"_qs, u"0"_qs) + 尾)))
      << "another member's redeemed 0 stays";
}

TEST_F(會員視窗測試, ALongRemarkIsListedWhole) {
  const QString 長 = QString(200, u'備');
  寫入(ds::會員客戶檔, u"\"C1\",\"2024年1月1日\",0,\"陳一\",\"\",\"\",\"\",0,\"\",\"\",\""_qs + 長 + u"\"\r\n"_qs);
  會員視窗& w = 開啟();
  EXPECT_TRUE(w.現有客戶清單.List(1).endsWith(長 + u"  "_qs));
}

TEST_F(會員視窗測試, ExportAndPrintSubjects) {
  會員視窗& w = 開啟();
  w.轉至Excel_MouseUp();
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"清單中查無顯示資料無法將記憶載入 Excel 中"_qs);
  Unload(w);
  寫入(ds::會員客戶檔, 新增行(u"C1"_qs, u"2024年1月1日"_qs, u"陳一"_qs) + 新增行({}, u"2024年2月1日"_qs, u"林二"_qs));
  會員視窗& v = 開啟();
  v.轉至Excel_MouseUp();
  EXPECT_EQ(Clipboard.GetText(),
            u"建檔日期\t會員卡號\t姓名\t消費金額\t積分點\t已兌點\t剩餘點\t電話號碼\t生日\t地址\t備註\r\n"_qs
            u"2024年2月1日  \t          \t林二  \t0         \t\t\t0       \t          \t      \t      \t      \r\n"_qs
            u"2024年1月1日  \tC1        \t陳一  \t0         \t\t\t0       \t          \t      \t      \t      \r\n"_qs);
  shoptest::mouseDown(v.現有客戶清單);
  EXPECT_TRUE(v.列印.enabled());
  EXPECT_EQ(v.列印.tag(), u"6"_qs);
}

TEST_F(會員視窗測試, PointsSettingsSaveTheOffersFileAndTellTheCheckout) {
  會員視窗& w = 開啟();
  shoptest::click(w.關閉新增);
  shoptest::click(w.積分);
  ASSERT_TRUE(w.兌換窗B.visible());
  shoptest::typeText(w.兌點金額, u"1a00"_qs);  // digits only
  EXPECT_EQ(w.兌點金額.text(), u"100"_qs);
  shoptest::typeText(w.兌點數(0), u"5"_qs);
  EXPECT_TRUE(w.優惠方式(0).visible());
  w.優惠方式(0).ListIndex = 1;  // 打折優惠
  EXPECT_TRUE(w.兌商品(0).enabled());
  EXPECT_FALSE(w.兌存量(0).enabled());
  shoptest::typeText(w.兌商品(0), u"09x"_qs);
  EXPECT_EQ(w.兌商品(0).text(), u"09"_qs);
  EXPECT_TRUE(w.操縱說明1.caption().endsWith(u"100元 = 9元"_qs));
  shoptest::typeText(w.兌點數(1), u"10"_qs);
  w.優惠方式(1).ListIndex = 0;  // 兌換商品
  shoptest::typeText(w.兌商品(1), u"毛巾"_qs);
  shoptest::typeText(w.兌存量(1), u"3"_qs);
  shoptest::typeText(w.兌點數(2), u"7"_qs);  // no kind: emptied by the save
  shoptest::click(w.儲存累點);
  EXPECT_EQ(env.boxes.back().text, u"完成兌換點數資料記錄"_qs);
  QString 應 = 優惠行(u"5"_qs, u"打折優惠"_qs, u"9"_qs, u"0"_qs, u"100"_qs) +
               優惠行(u"10"_qs, u"兌換商品"_qs, u"毛巾"_qs, u"3"_qs, u"100"_qs);
  for (int i = 2; i < 17; ++i) 應 += 空優惠行(u"100"_qs);
  檔案應為(ds::積分優惠檔, 應);
  EXPECT_EQ(w.兌商品(0).text(), u"9"_qs);
  EXPECT_EQ(w.兌點數(2).text(), QString());
  EXPECT_FALSE(w.優惠方式(2).visible());
  EXPECT_EQ(ui_common::主視窗().兌點金額().text(), u"100"_qs) << "the checkout re-read the offers";
  // Money per point 0: refused, nothing written.
  w.兌點金額.Text = u"0"_qs;
  shoptest::click(w.儲存累點);
  EXPECT_EQ(env.boxes.back().text, u"請輸入 消費多少金額 可兌換一點"_qs);
  檔案應為(ds::積分優惠檔, 應);
}

// An offers file cut at its end (its last line without its layout mark's
// last digit) shows that line as an empty row, told; the save asks before
// it writes the file with the row emptied: No stores nothing, Yes keeps the
// damaged file beside it first.
TEST_F(會員視窗測試, ACutOffersFileIsRewrittenOnlyWhenTheUserAgrees) {
  const QString 毛巾 = 優惠行(u"3"_qs, u"兌換商品"_qs, u"毛巾"_qs, u"2"_qs, u"100"_qs);
  const QString 原 = 毛巾 + 優惠行(u"4"_qs, u"兌換商品"_qs, u"杯子"_qs, u"5"_qs, u"100"_qs).chopped(3);
  寫入(ds::積分優惠檔, 原);
  const QByteArray 原位元組 = readAll(ds::積分優惠檔);
  會員視窗& w = 開啟();
  shoptest::click(w.關閉新增);
  ASSERT_FALSE(env.boxes.empty());
  EXPECT_TRUE(env.boxes.back().text.contains(u"第 2 行資料不完整"_qs)) << env.boxes.back().text.toStdString();
  shoptest::click(w.積分);
  ASSERT_TRUE(w.兌換窗B.visible());
  w.兌點金額.Text = u"50"_qs;
  env.boxes.clear();
  env.answers({vbNo});
  shoptest::click(w.儲存累點);
  ASSERT_EQ(env.boxes.size(), 1u) << "asked, nothing claimed stored";
  EXPECT_TRUE(env.boxes[0].text.contains(ds::備份檔名(ds::積分優惠檔)));
  EXPECT_EQ(readAll(ds::積分優惠檔), 原位元組);
  EXPECT_FALSE(fileExists(ds::備份檔名(ds::積分優惠檔)));

  env.boxes.clear();
  env.answers({vbYes});
  shoptest::click(w.儲存累點);
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes.back().text, u"完成兌換點數資料記錄"_qs);
  QString 應 = 優惠行(u"3"_qs, u"兌換商品"_qs, u"毛巾"_qs, u"2"_qs, u"50"_qs);
  for (int i = 1; i < 17; ++i) 應 += 空優惠行(u"50"_qs);
  檔案應為(ds::積分優惠檔, 應);
  EXPECT_EQ(readAll(ds::備份檔名(ds::積分優惠檔)), 原位元組);
}

// A row's kind picked again from its list keeps the goods or discount typed
// for it (the kind typed in this visit or stored in the file); another kind
// empties it, as its meaning changed.
TEST_F(會員視窗測試, PickingTheKindARowHoldsKeepsItsGoods) {
  寫入(ds::積分優惠檔, 優惠行(u"8"_qs, u"兌換商品"_qs, u"杯"_qs, u"2"_qs, u"100"_qs));
  會員視窗& w = 開啟();
  shoptest::click(w.關閉新增);
  shoptest::click(w.積分);
  ASSERT_TRUE(w.兌換窗B.visible());
  shoptest::typeText(w.兌點數(1), u"5"_qs);
  shoptest::pickFromList(w.優惠方式(1), 0);  // 兌換商品
  EXPECT_EQ(w.兌商品(1).text(), QString());
  shoptest::typeText(w.兌商品(1), u"毛巾"_qs);
  for (int r : {0, 1}) {
    SCOPED_TRACE(r);
    const QString 商品 = w.兌商品(r).text();
    shoptest::pickFromList(w.優惠方式(r), 0);  // the kind shown
    EXPECT_EQ(w.兌商品(r).text(), 商品);
    EXPECT_TRUE(w.兌存量(r).enabled());
    EXPECT_TRUE(w.位置框.visible());
    EXPECT_EQ(w.位置框.tag(), QString::number(r) + u'B');
    shoptest::pickFromList(w.優惠方式(r), 1);  // 打折優惠
    EXPECT_EQ(w.兌商品(r).text(), QString());
    EXPECT_FALSE(w.兌存量(r).enabled());
  }
}

TEST_F(會員視窗測試, PadTargetsByCode) {
  會員視窗& w = 開啟();
  struct 例 {
    const char* 碼;
    TextBox* 框;
  };
  const 例 表[] = {{"1", &w.兌點金額}, {"2", &w.消費金額}, {"3", &w.已兌點數}, {"12A", &w.兌點數(12)},
                   {"5C", &w.兌存量(5)}, {"0B", &w.兌商品(0)},  {"", nullptr},        {"17A", nullptr},
                   {"4", nullptr},     {"3D", nullptr}};
  for (const 例& c : 表) {
    w.鍵盤目標 = QString::fromUtf8(c.碼);
    EXPECT_EQ(w.鍵盤目標框(), c.框) << c.碼;
  }
  // The point goes only into the spending and a points cell; 確定 hides
  // the outline too.
  w.鍵盤目標 = u"1"_qs;
  w.兌點金額.Text = u"12"_qs;
  w.鍵盤.數字按鈕_MouseUp(ui_common::數字鍵盤::小數點鍵);
  EXPECT_EQ(w.兌點金額.text(), u"12"_qs);
  w.鍵盤目標 = u"2"_qs;
  w.消費金額.Text = u"12"_qs;
  w.消費金額.SelStart = 2;
  w.鍵盤.數字按鈕_MouseUp(ui_common::數字鍵盤::小數點鍵);
  EXPECT_EQ(w.消費金額.text(), u"12."_qs);
  w.位置框.Tag = u"3A"_qs;
  w.位置框.Visible = true;
  w.鍵盤.數字按鈕_MouseUp(ui_common::數字鍵盤::確定鍵);
  EXPECT_EQ(w.位置框.tag(), u"N"_qs);
  EXPECT_FALSE(w.位置框.visible());
  // A backspace on a two-digit points cell keeps the row.
  w.兌點數(4).Text = u"15"_qs;
  w.優惠方式(4).Text = u"兌換商品"_qs;
  w.兌商品(4).Text = u"杯"_qs;
  w.鍵盤目標 = u"4A"_qs;
  w.鍵盤.數字按鈕_MouseUp(ui_common::數字鍵盤::倒退鍵);
  EXPECT_EQ(w.兌點數(4).text(), u"1"_qs);
  EXPECT_EQ(w.兌商品(4).text(), u"杯"_qs);
}

TEST_F(會員視窗測試, PickerDaysAndCommit) {
  會員視窗& w = 開啟();  // new mode
  shoptest::click(w.生日);
  ASSERT_TRUE(w.日期設窗(0).visible());
  EXPECT_EQ(w.年生(0).text(), u"2024年"_qs);
  EXPECT_EQ(w.月生(0).text(), u"5月"_qs);
  EXPECT_EQ(w.日生(0).text(), u"日"_qs);
  EXPECT_EQ(w.年生(0).List(0), u"1970年"_qs);
  EXPECT_EQ(w.年生(0).listCount(), 2024 - 1970 + 1);
  EXPECT_FALSE(w.今天.exists(0)) << "no today button";
  struct 例 {
    const char* 年;
    const char* 月;
    int 天數;
  };
  const 例 表[] = {{"2024年", "2月", 29}, {"2023年", "2月", 28}, {"1900年", "2月", 28}, {"2024年", "4月", 30}};
  for (const 例& c : 表) {
    w.年生(0).Text = QString::fromUtf8(c.年);
    w.月生(0).Text = QString::fromUtf8(c.月);
    w.日期.天數查詢();
    EXPECT_EQ(w.日生(0).listCount(), c.天數) << c.年 << c.月;
  }
  w.年份選項(2).Value = true;
  EXPECT_EQ(w.年生(0).List(0), u"1900年"_qs);
  EXPECT_EQ(w.年生(0).text(), u"2024年"_qs);
  // Picking a year or a month writes nothing; a day commits the date.
  w.年生(0).ListIndex = 2009 - 1900;
  w.月生(0).ListIndex = 2;
  EXPECT_EQ(w.生日.text(), QString());
  w.日生(0).ListIndex = 6;
  EXPECT_EQ(w.生日.text(), u"2009年3月7日"_qs);
  EXPECT_FALSE(w.日期設窗(0).visible());
  // Reopened on that date; day 31 does not survive a 30-day month.
  shoptest::click(w.生日);
  EXPECT_EQ(w.日生(0).text(), u"7日"_qs);
  w.日生(0).Text = u"31日"_qs;
  w.月生(0).ListIndex = 3;  // 4月
  EXPECT_EQ(w.日生(0).text(), u"日"_qs);
}

class 會員消費測試 : public 會員視窗測試 {
 protected:
  void SetUp() override {
    會員視窗測試::SetUp();
    寫入(ds::會員客戶檔, 結帳行(u"C1"_qs, u"2023年6月1日"_qs, u"350"_qs, u"王五"_qs));
    寫入(ds::積分優惠檔, 優惠行(u"3"_qs, u"兌換商品"_qs, u"毛巾"_qs, u"2"_qs, u"100"_qs) +
                             優惠行(u"4"_qs, u"兌換商品"_qs, u"杯子"_qs, u"5"_qs, u"100"_qs) + 空優惠行(u"100"_qs).repeated(15));
    寫入(ds::出售設定檔, shoptest::商品行({u"22"_qs, u"飲料"_qs, u"綠茶"_qs, {}, u"5"_qs, u"10"_qs, {}, {}, {}, {}, {},
                                          u"9"_qs, {}, {}, {}, {u"茶葉綠茶"_qs}}));
    寫入(ds::庫存商品檔, shoptest::庫存行({u"T"_qs, u"茶葉"_qs, u"綠茶"_qs, {}, {}, {}, u"1"_qs}));
    ASSERT_TRUE(ds::讀取出售設定());
    ASSERT_TRUE(ds::讀取庫存資料());
    線一 = 行(u"綠茶"_qs, u"100"_qs, u"2"_qs, u"2023年7月2日"_qs, u"2023年6月1日王五"_qs);
    // Another member's line with a picture name and a spare, its amount
    // quoted as a repair writes it.
    他人 = 行(u"綠茶"_qs, u"\"30\""_qs, u"1"_qs, u"2023年7月3日"_qs, u"2023年6月1日別人"_qs, u"綠茶.bmp"_qs, u"x1"_qs);
    線二 = 行(u"綠茶"_qs, u"250"_qs, u"1"_qs, u"2024年5月1日"_qs, u"2023年6月1日王五"_qs);
    寫入(ds::出售記錄檔名(2023, 7), 線一 + 他人);
    寫入(ds::出售記錄檔名(2024, 5), 線二);
  }
  static QString 行(const QString& 名, const QString& 額, const QString& 量, const QString& 日, const QString& 鍵,
                   const QString& 圖檔 = {}, const QString& 備用 = {}) {
    shoptest::出售欄 f;
    f.圖檔名稱 = 圖檔;
    f.備用 = 備用;
    f.條碼編號 = u"22"_qs;
    f.物品類別 = u"飲料"_qs;
    f.商品名稱 = 名;
    f.進貨價 = u"5"_qs;
    f.出售金額 = 額;
    f.數量 = 量;
    f.出售日期 = 日;
    f.會員鍵 = 鍵;
    f.交易序號 = u"A1"_qs;
    return shoptest::出售行(f);
  }
  QString 線一, 他人, 線二;
};

TEST_F(會員消費測試, HistoryNewestFirstWithRunningTotal) {
  會員視窗& w = 開啟();
  選(w.現有客戶清單, 1);
  ASSERT_TRUE(w.消費清單.visible());
  EXPECT_EQ(清單行(w.消費清單), (QStringList{u"出售日期      商品名稱  購買數量  收入金額  累積金額  "_qs,
                                             u"2024年5月1日  綠茶      1         250       350       "_qs,
                                             u"2023年7月2日  綠茶      2         100       100       "_qs}));
  選(w.消費清單, 2);
  ASSERT_TRUE(w.刪除或退貨.visible());
  EXPECT_EQ(w.購買史表[static_cast<size_t>(w.購買史選定)].記錄序號, 0);
  shoptest::mouseDown(w.消費清單);
  EXPECT_EQ(w.列印.tag(), u"7"_qs);
}

TEST_F(會員消費測試, DeleteLowersTheSpendingWithTheMonthFileTogether) {
  會員視窗& w = 開啟();
  選(w.現有客戶清單, 1);
  選(w.消費清單, 2);  // the line of 2023年7月
  env.answers({vbYes});
  shoptest::click(w.確定刪除);
  // The kept line in the member window's own form: numbers bare, the
  // picture name and the spare as read, the mark 42.
  檔案應為(ds::出售記錄檔名(2023, 7),
           u"\"22\",\"飲料\",\"綠茶\",\"\",5,30,1,\"綠茶.bmp\",\"x1\",\"2023年7月3日\",\"\",\"\",\"2023年6月1日別人\",\"A1\",42\r\n"_qs);
  // The list shows a redeemed 0 as nothing and keeps it so.
  檔案應為(ds::會員客戶檔, 表行(u"C1"_qs, u"2023年6月1日"_qs, u"250"_qs, u"王五"_qs, u"0"_qs));
  ASSERT_EQ(env.boxes.size(), 3u);
  EXPECT_EQ(env.boxes[1].text, u"完成 : 交易資料刪除"_qs);
  EXPECT_EQ(env.boxes[2].text, u"完成會員客戶資料修改"_qs);
  檔案應為(ds::庫存商品檔, shoptest::庫存行({u"T"_qs, u"茶葉"_qs, u"綠茶"_qs, {}, {}, {}, u"1"_qs}));
}

TEST_F(會員消費測試, AStaleLineIsRefusedAndTheListRefreshed) {
  會員視窗& w = 開啟();
  選(w.現有客戶清單, 1);
  選(w.消費清單, 2);
  寫入(ds::出售記錄檔名(2023, 7), 他人 + 線一);  // moved since it was listed
  env.answers({vbYes});
  shoptest::click(w.確定刪除);
  檔案應為(ds::出售記錄檔名(2023, 7), 他人 + 線一);
  檔案應為(ds::會員客戶檔, 結帳行(u"C1"_qs, u"2023年6月1日"_qs, u"350"_qs, u"王五"_qs));
  EXPECT_EQ(w.購買史表[0].記錄序號, 1) << "listed again from the file";
}

TEST_F(會員消費測試, ReturnGivesStockBackAndLowersTheSpending) {
  寫入(ds::出售記錄檔名(2024, 5),
       線二 + 行(u"紅茶"_qs, u"\"40\""_qs, u"1"_qs, u"2024年5月2日"_qs, u"別人"_qs, u"紅茶.jpg"_qs, u"備"_qs));
  會員視窗& w = 開啟();
  選(w.現有客戶清單, 1);
  選(w.消費清單, 1);  // the line of 2024年5月
  env.answers({vbYes});
  shoptest::click(w.確定退貨);
  // The other line kept in the member window's own form.
  檔案應為(ds::出售記錄檔名(2024, 5),
           u"\"22\",\"飲料\",\"紅茶\",\"\",5,40,1,\"紅茶.jpg\",\"備\",\"2024年5月2日\",\"\",\"\",\"別人\",\"A1\",42\r\n"_qs);
  檔案應為(ds::出售設定檔, shoptest::商品行({u"22"_qs, u"飲料"_qs, u"綠茶"_qs, {}, u"5"_qs, u"10"_qs, {}, {}, {}, {}, {},
                                            u"8"_qs, {}, {}, {}, {u"茶葉綠茶"_qs}}));
  檔案應為(ds::庫存商品檔, shoptest::庫存行({u"T"_qs, u"茶葉"_qs, u"綠茶"_qs, {}, {}, {}, u"2"_qs}));
  檔案應為(ds::會員客戶檔, 表行(u"C1"_qs, u"2023年6月1日"_qs, u"100"_qs, u"王五"_qs, u"0"_qs));
  EXPECT_EQ(env.boxes.back().text, u"完成商品退貨紀錄"_qs);
  EXPECT_EQ(w.消費清單.listCount(), 2);
}

TEST_F(會員消費測試, RedemptionWritesMemberAndSavedOffersTogether) {
  會員視窗& w = 開啟();
  // An unsaved edit of the settings stays unsaved.
  w.兌換窗A.Visible = true;
  w.兌備註(1).Text = u"未存"_qs;
  選(w.現有客戶清單, 1);
  runHandler(&w, [&] { w.現有客戶清單_DblClick(); });
  ASSERT_TRUE(w.兌換商品窗.visible());
  EXPECT_EQ(w.兌換字B(0).caption(), u"毛巾"_qs);
  EXPECT_TRUE(w.確定兌換(0).visible()) << "3 points of 3";
  EXPECT_FALSE(w.確定兌換(1).visible()) << "4 points of 3";
  shoptest::click(w.確定兌換(0));
  檔案應為(ds::會員客戶檔, 表行(u"C1"_qs, u"2023年6月1日"_qs, u"350"_qs, u"王五"_qs, u"3"_qs));
  檔案應為(ds::積分優惠檔, 優惠行(u"3"_qs, u"兌換商品"_qs, u"毛巾"_qs, u"1"_qs, u"100"_qs) +
                               優惠行(u"4"_qs, u"兌換商品"_qs, u"杯子"_qs, u"5"_qs, u"100"_qs) +
                               空優惠行(u"100"_qs).repeated(15));
  EXPECT_EQ(env.boxes.back().text, u"完成積點 商品兌換"_qs);
  EXPECT_FALSE(w.確定兌換(0).visible()) << "no points left";
  EXPECT_EQ(w.兌換字C(0).caption(), u"1"_qs);
  EXPECT_EQ(w.兌存量(0).text(), u"1"_qs);
}

TEST_F(會員視窗測試, ExitAndACloseByTheWindowSystemLeaveAlike) {
  for (bool 系統 : {false, true}) {
    會員視窗& w = 開啟();
    if (系統)
      w.hostWidget()->close();
    else
      w.離開_Click();
    shoptest::settle();
    EXPECT_FALSE(isLoaded<會員視窗>());
    EXPECT_TRUE(ui_common::主視窗().視窗().Visible);
    EXPECT_TRUE(ui_common::主視窗().讀取檔案().Enabled) << "the main window reloads";
    ui_common::主視窗().讀取檔案().Enabled = false;
  }
}

TEST_F(會員視窗測試, WideScreenGetsTheLargeWindow) {
  env.setScreen(1280, 1024);
  會員視窗& w = 開啟();
  EXPECT_EQ(w.width(), 15000);
  EXPECT_EQ(w.height(), 10500);
  EXPECT_EQ(w.說明框.top(), 10500 - 390);
  // The print button at the window's right; the list up to 60 twips left
  // of it.
  EXPECT_EQ(w.列印.left(), 15000 - 735 - 120);
  EXPECT_EQ(w.現有客戶清單.width(), 15000 - 735 - 120 - 60 - 240);
}

// At capacity the list scrolls both ways; on either screen the print
// button lies over neither scroll bar (nor anywhere on the list).
TEST_F(會員視窗測試, AtCapacityThePrintButtonLeavesTheListsScrollBarsFree) {
  const QString 地址 = QString(30, u'路');
  QString 全;
  for (int i = 0; i < ds::會員容量; ++i)
    全 += u"\"M%1\",\"2024年1月1日\",0,\"會員\",\"0912345678\",\"\",\"%2\",0,\"\",\"\",\"常客\"\r\n"_qs.arg(i).arg(地址);
  寫入(ds::會員客戶檔, 全);
  for (const QSize 螢幕 : {QSize(800, 600), QSize(1024, 768)}) {
    SCOPED_TRACE(螢幕.width());
    env.setScreen(螢幕.width(), 螢幕.height());
    會員視窗& w = 開啟();
    ASSERT_EQ(w.現有客戶清單.listCount(), ds::會員容量 + 1);
    shoptest::settle();
    auto* 清單 = qobject_cast<QAbstractScrollArea*>(w.現有客戶清單.widget());
    ASSERT_NE(清單, nullptr);
    QWidget* 窗 = w.widget();
    const auto 在窗中 = [窗](const QWidget* c) { return QRect(c->mapTo(窗, QPoint(0, 0)), c->size()); };
    const QRect 鈕 = 在窗中(w.列印.widget());
    for (const QScrollBar* 捲軸 : {清單->verticalScrollBar(), 清單->horizontalScrollBar()}) {
      ASSERT_TRUE(捲軸->isVisible());
      EXPECT_FALSE(鈕.intersects(在窗中(捲軸))) << "print button " << 鈕.x() << "," << 鈕.y();
    }
    EXPECT_FALSE(鈕.intersects(在窗中(清單)));
    Unload(w);
    shoptest::settle();
  }
}

}  // namespace
}  // namespace members
