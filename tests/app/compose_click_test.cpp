// Every list a search box's handlers narrow, refill or move, and every grid
// cell editor, clicked while a name still composes in the box, as a user
// of chewing clicks without pressing Enter first, with both kinds of input
// method front end (one that commits only when the focus leaves the box,
// as Debian 12's fcitx5 does, and one that commits when Qt asks): the
// entry clicked is the entry picked, never another of the same text (or
// nothing, when the commit's search took it out of the list), and the text
// composed is kept.
#include <QApplication>
#include <QListView>

#include "address_book/address_book_window.h"
#include "app/windows.h"
#include "data_store/address_book.h"
#include "data_store/members.h"
#include "data_store/monthly_customers.h"
#include "data_store/settings.h"
#include "data_store/store.h"
#include "members/member_window.h"
#include "monthly_accounts/monthly_window.h"
#include "platform/windows/windows.h"
#include "purchases/purchases_window.h"
#include "repairs/repair_window.h"
#include "sales_screen/main_window.h"
#include "stock/stock_window.h"
#include "support/input_method.h"
#include "support/records.h"
#include "support/window_fixture.h"
#include "compose_fixture.h"
#include "ui_common/main_window_link.h"

namespace {

using namespace platform;
namespace ds = data_store;
using shoptest::TestInputMethod;

// A member record (the checkout's and the member window's file).
QString 會員行(const QString& 卡, const QString& 名, const QString& 日 = QStringLiteral("2023年1月2日"),
             const QString& 電話 = QStringLiteral("09")) {
  return QStringLiteral("\"%1\",\"%2\",\"0\",\"%3\",\"%4\",\"\",\"\",\"0\",\"\",\"\",\"\"\r\n").arg(卡, 日, 名, 電話);
}

// An address-book record: its kind, name, phone and company.
QString 通訊行(const QString& 名, const QString& 電話 = QString(), const QString& 公司 = QString()) {
  QStringList f(21);
  f[0] = QStringLiteral("廠商");
  f[2] = 名;
  f[4] = 電話;
  f[9] = 公司;
  return u'"' + f.join(QStringLiteral("\",\"")) + QStringLiteral("\"\r\n");
}

// The y (twips, within the list) of the line showing `文字` (its start);
// with 第, of the 第-th such line (0 the first).
int 行位置(ListBox& l, const QString& 文字, int 第 = 0) {
  auto* v = static_cast<QListView*>(l.widget());
  for (int i = 0; i < l.listCount(); ++i) {
    if (!l.List(i).contains(文字) || 第-- > 0) continue;
    const QRect r = v->visualRect(v->model()->index(i, 0));
    if (!v->viewport()->rect().contains(r.center())) continue;
    return v->viewport()->mapTo(v, r.center()).y() * kTwipsPerPixel;
  }
  ADD_FAILURE() << "no line " << 文字.toStdString() << " shown of " << l.listCount() << ": " << l.List(1).toStdString();
  return 0;
}

using 組字中點選 = shoptest::組字視窗測試;

const TestInputMethod::Kind k兩種[] = {TestInputMethod::AtFocusChange, TestInputMethod::OnRequest};

struct 例 {
  const char* 名;
  std::function<void(組字中點選&, TestInputMethod&)> 做;
};

// ---- The lists -------------------------------------------------------------------------------------

// The checkout's member lists narrow as the name goes in: 王 composing, a
// click on a 王大明 charges him (his card and phone), not the 王 that took
// his line, nor his namesake (the third member, 第三位, may be one).
void 結帳會員(組字中點選& t, TestInputMethod& im, const QString& 第三位, int 點第, const QString& 卡,
              const QString& 電話) {
  auto& w = t.結帳到會員價(會員行("B1", "李小小") + 會員行("A2", "王大明", "2023年1月2日", "0911") +
                            會員行("A3", 第三位, "2023年1月2日", "0922"));
  ASSERT_EQ(w.姓名清單.listCount(), 3);
  const int y = 行位置(w.姓名清單, QStringLiteral("王大明"), 點第);
  shoptest::click(w.會員姓名);  // its list to the front
  t.組字(im, w.會員姓名, QStringLiteral("王"));
  shoptest::click(w.姓名清單, 300, y);
  EXPECT_EQ(w.姓名清單.listCount(), 2) << "the commit narrowed the lists";
  EXPECT_EQ(w.選定姓名, QStringLiteral("王大明"));
  EXPECT_EQ(w.會員姓名.text(), QStringLiteral("王大明"));
  EXPECT_EQ(w.會員卡號.text(), 卡);
  EXPECT_EQ(w.選定卡號, 卡);
  EXPECT_EQ(w.選定電話, 電話);
}

// The member window's name search selects the first member the name begins
// with (王大明, A1) and scrolls to it: a click on another 王 (A2, named
// 第二位: maybe 王大明 too) picks that one, his card and phone.
void 會員查詢(組字中點選& t, TestInputMethod& im, const QString& 第二位) {
  QString 檔 = 會員行("A1", "王大明", "2023年1月2日", "0911");
  for (int i = 0; i < 40; ++i) 檔 += 會員行(QStringLiteral("B%1").arg(i), QStringLiteral("林%1").arg(i));
  檔 += 會員行("A2", 第二位, "2023年1月2日", "0922");
  shoptest::寫入(ds::會員客戶檔, 檔);
  auto& w = t.開<members::會員視窗>("會員視窗");
  const int y = 行位置(w.現有客戶清單, QStringLiteral("A2"));
  t.組字(im, w.查詢資料(1), QStringLiteral("王"));
  shoptest::click(w.現有客戶清單, 300, y);
  t.env.advance(100);
  EXPECT_EQ(w.查詢資料(1).text(), QStringLiteral("王"));
  EXPECT_EQ(w.會員姓名.text(), 第二位);
  EXPECT_EQ(w.會員卡號.text(), QStringLiteral("A2"));
  EXPECT_EQ(w.電話.text(), QStringLiteral("0922"));
}

// The monthly window's customer name selects the customer it names (大明)
// and scrolls to it: a click on another customer (第二位: maybe another
// 大明) picks that one, his phone.
void 月結客戶(組字中點選& t, TestInputMethod& im, const QString& 第二位) {
  auto 行 = [](const QString& 名, const QString& 電話) {
    return u'"' + 名 + QStringLiteral("\",\"%1\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n").arg(電話);
  };
  QString 檔 = 行(QStringLiteral("大明"), QStringLiteral("02-1"));
  for (int i = 0; i < 40; ++i) 檔 += 行(QStringLiteral("林%1").arg(i), QString());
  檔 += 行(第二位, QStringLiteral("02-2"));
  shoptest::寫入(ds::月結客戶檔, 檔);
  auto& w = t.開<monthly_accounts::月結視窗>("月結視窗");
  runHandler(&w, [&] { w.客戶功能_Click(); });  // the customer form
  const int y = 行位置(w.現有客戶清單, QStringLiteral("02-2"));
  w.客戶名稱.SetFocus();
  shoptest::typeText(w.客戶名稱, QStringLiteral("大"));
  t.組字(im, w.客戶名稱, QStringLiteral("明"));
  shoptest::click(w.現有客戶清單, 300, y);
  t.env.advance(100);
  EXPECT_TRUE(w.現有客戶清單.text().startsWith(第二位)) << w.現有客戶清單.text().toStdString();
  EXPECT_EQ(w.電話一.text(), QStringLiteral("02-2"));
}

// A button the composed text brings to life takes the click that commits
// it: the new customer's 儲存 is grey while the name box is empty, and a
// click on it with 大明商行 still composing stores 大明商行 at once.
void 月結新客戶儲存(組字中點選& t, TestInputMethod& im) {
  shoptest::寫入(ds::月結客戶檔, QStringLiteral("\"大明\",\"02-1\",\"\",\"02-2\",\"台北\",\"\",0,0,0,0,40\r\n"));
  auto& w = t.開<monthly_accounts::月結視窗>("月結視窗");
  runHandler(&w, [&] { w.客戶功能_Click(); });
  w.客戶名稱.SetFocus();
  ASSERT_FALSE(w.客戶儲存.enabled());
  t.組字(im, w.客戶名稱, QStringLiteral("大明商行"));
  shoptest::click(w.客戶儲存);
  t.env.advance(100);
  const QByteArray 檔 = platform::readAll(ds::月結客戶檔);
  EXPECT_EQ(檔.count('\n'), 2) << "stored by the one click";
  EXPECT_TRUE(檔.contains(platform::cp950::encode(QStringLiteral("\"大明商行\",\"\""))));
}

// The stock window's name search selects the first lot the name begins
// with and scrolls to it: a click on another lot of that name (類別, 名稱:
// maybe listed as the first lot is) picks it. The lots listed last first.
void 庫存查詢(組字中點選& t, TestInputMethod& im, const QString& 類別, const QString& 名稱) {
  auto 批 = [](const QString& 類別, const QString& 名稱) {
    return QStringLiteral("\"471\",\"%1\",\"%2\",\"\",\"2024年1月2日\",\"10\",\"5\",\"3\",\"\",\"\",\"1\",\"甲商\","
                          "\"\",\"\",\"備\",42\r\n")
        .arg(類別, 名稱);
  };
  QString 檔 = 批(QStringLiteral("茶"), QStringLiteral("王茶"));
  for (int i = 0; i < 40; ++i) 檔 += 批(QStringLiteral("餅"), QStringLiteral("林%1").arg(i));
  檔 += 批(類別, 名稱);
  shoptest::寫入(ds::庫存商品檔, 檔);
  ds::設定值[7] = QStringLiteral("01100010000");  // category and name shown
  auto& w = t.開<stock::庫存管理>("庫存管理", 200);
  w.功能選項(0).Value = true;
  t.env.advance(100);
  const int y = 行位置(w.查詢清單, 名稱);
  t.組字(im, w.查詢資料(1), QStringLiteral("王"));
  shoptest::click(w.查詢清單, 300, y);
  EXPECT_EQ(w.查詢資料(1).text(), QStringLiteral("王"));
  EXPECT_TRUE(w.查詢清單.text().contains(名稱)) << w.查詢清單.text().toStdString();
  EXPECT_EQ(w.選定批, 41) << "the lot listed first";
}

// The stock entry's category: its history drop-down hides as the box
// changes, so the commit hides it under the pointer; the value clicked is
// still the one picked.
void 庫存歷史(組字中點選& t, TestInputMethod& im) {
  auto 批 = [](const QString& 類別, const QString& 名稱) {
    return QStringLiteral("\"471\",\"%1\",\"%2\",\"\",\"2024年1月2日\",\"10\",\"5\",\"3\",\"\",\"\",\"1\",\"甲商\","
                          "\"\",\"\",\"備\",42\r\n")
        .arg(類別, 名稱);
  };
  shoptest::寫入(ds::庫存商品檔, 批(QStringLiteral("飲料"), QStringLiteral("紅茶")) + 批(QStringLiteral("零食"), QStringLiteral("餅")));
  auto& w = t.開<stock::庫存管理>("庫存管理", 200);
  w.功能選項(1).Value = true;
  t.env.advance(100);
  shoptest::click(w.物品類別);
  ASSERT_TRUE(w.歷史清單框.visible());
  const int y = 行位置(w.歷史清單, QStringLiteral("零食"));
  t.組字(im, w.物品類別, QStringLiteral("茶"));
  shoptest::click(w.歷史清單, 300, y);
  EXPECT_EQ(w.物品類別.text(), QStringLiteral("零食"));
}

// ---- The grid cell editors --------------------------------------------------------------------------

// The purchase grid's one editor keeps the focus when another cell or the
// save button is pressed: the name composing after the text the cell held
// is stored with it.
void 進貨表格(組字中點選& t, TestInputMethod& im) {
  auto& w = t.開進貨表格();
  auto 按格 = [&](int r, int k) { shoptest::組字視窗測試::按格(w, r, k); };
  // The category typed, then a click on the name's cell.
  按格(1, 3);
  shoptest::typeText(w.修改區, QStringLiteral("茶"));
  t.組字(im, w.修改區, QStringLiteral("葉"));
  按格(1, 4);
  EXPECT_EQ(w.表格內容[1][3], QStringLiteral("茶葉"));
  EXPECT_EQ(w.選定格, (std::array<int, 2>{4, 1}));
  // The name composing when 進貨儲存 is pressed: stored with the row.
  t.組字(im, w.修改區, QStringLiteral("綠茶"));
  w.表格內容[1][6] = QStringLiteral("8");
  w.表格內容[1][7] = QStringLiteral("3");
  t.env.boxes.clear();
  shoptest::click(w.進貨儲存);
  ASSERT_FALSE(t.env.boxes.empty());
  EXPECT_EQ(t.env.boxes.back().text, QStringLiteral("完成 新增進貨記錄，並自動增加，庫存商品 與 數量"));
  const QString 月 = platform::cp950::decode(platform::readAll(QStringLiteral("\\進貨資料\\2026年12月進貨記錄.bat")));
  EXPECT_TRUE(月.contains(QStringLiteral("\"茶葉\",\"綠茶\""))) << 月.toStdString();
}

// The repair receipt's caption editor: a click on another caption (a label,
// which takes no focus) keeps what was composing in the caption edited.
void 維修簽收單(組字中點選& t, TestInputMethod& im) {
  t.env.setToday(2024, 5, 15);
  ui_common::主視窗().視窗().Visible = false;
  auto& w = t.開<repairs::維修視窗>("維修視窗", 300);
  shoptest::click(w.新增維修);
  shoptest::click(w.列印鈕);
  ASSERT_TRUE(w.列印紙張.visible());
  shoptest::click(w.格式標籤(6));
  ASSERT_EQ(w.修改區.tag(), QStringLiteral("6"));
  w.修改區.SetFocus();
  w.修改區.Text = QStringLiteral("姓名 : ");
  w.修改區.SelStart = w.修改區.text().size();
  t.組字(im, w.修改區, QStringLiteral("李四"));
  shoptest::click(w.格式標籤(7));
  EXPECT_EQ(w.格式標籤(6).caption(), QStringLiteral("姓名 : 李四"));
  EXPECT_EQ(w.修改區.tag(), QStringLiteral("7"));
}

// ---- Two entries of one text ------------------------------------------------------------------------

// The stock entry's supplier picker: two suppliers of one name in the book;
// a click on the second while a name composes picks the second.
void 廠商同名(組字中點選& t, TestInputMethod& im) {
  auto 廠商 = [](const char* 公司) { return 通訊行(QStringLiteral("某人"), QString(), QString::fromUtf8(公司)); };
  shoptest::寫入(ds::通訊簿檔, 廠商("乙商") + 廠商("甲商") + 廠商("甲商"));
  auto& w = t.開<stock::庫存管理>("庫存管理", 200);
  w.功能選項(1).Value = true;
  t.env.advance(100);
  runHandler(&w, [&] { w.進貨廠商_Click(); });
  ASSERT_TRUE(w.廠商框.visible());
  ASSERT_EQ(w.廠商清單.listCount(), 3);
  const int y = 行位置(w.廠商清單, QStringLiteral("甲商"), 1);
  t.組字(im, w.商品名稱, QStringLiteral("紅茶"));
  shoptest::click(w.廠商清單, 300, y);
  EXPECT_EQ(w.商品名稱.text(), QStringLiteral("紅茶"));
  EXPECT_EQ(w.廠商清單.listIndex(), 2) << "the second 甲商";
  EXPECT_EQ(w.進貨廠商.text(), QStringLiteral("甲商"));
}

// The address book's company and name searches list again at once: a click
// (or a double click, which opens it) on a namesake still listed picks that
// one; one on an entry the search took out picks nothing. (The book lists
// its last record first.)
void 通訊簿查詢(組字中點選& t, TestInputMethod& im, int 框, const QString& 組, const QString& 點, int 第, bool 雙擊,
                const QString& 電話) {
  shoptest::寫入(ds::通訊簿檔, 通訊行(QStringLiteral("李小小"), QStringLiteral("01"), QStringLiteral("李家行")) +
                                 通訊行(QStringLiteral("王大明"), QStringLiteral("02"), QStringLiteral("大明行")) +
                                 通訊行(QStringLiteral("王大明"), QStringLiteral("03"), QStringLiteral("大明行")) +
                                 通訊行(QStringLiteral("王二明"), QStringLiteral("04"), QStringLiteral("二明行")));
  auto& w = t.開<address_book::E_1>("E_1");
  const int y = 行位置(w.話簿清單2, 點, 第);
  t.組字(im, w.查詢B(框), 組);
  if (雙擊) shoptest::dblClick(w.話簿清單2, 300, y);
  else shoptest::click(w.話簿清單2, 300, y);
  EXPECT_EQ(w.查詢B(框).text(), 組);
  if (電話.isEmpty()) {
    EXPECT_LE(w.話簿清單2.listIndex(), 0) << "nothing chosen";
    EXPECT_TRUE(w.話簿清單2.visible());
    return;
  }
  EXPECT_TRUE(w.話簿清單2.text().contains(電話)) << w.話簿清單2.text().toStdString();
  if (雙擊) {
    EXPECT_FALSE(w.話簿清單2.visible()) << "the entry opened";
    EXPECT_EQ(w.電話.text(), 電話);
    EXPECT_EQ(w.姓名.text(), 點.startsWith(u'王') ? 點 : QStringLiteral("王大明"));
  }
}

const 例 k同名例[] = {
    {"結帳 會員姓名 → 姓名清單，第二位王大明",
     [](組字中點選& t, TestInputMethod& im) { 結帳會員(t, im, "王大明", 1, "A3", "0922"); }},
    {"會員視窗 姓名查詢 → 第二位王大明", [](組字中點選& t, TestInputMethod& im) { 會員查詢(t, im, "王大明"); }},
    {"月結視窗 客戶名稱 → 第二位大明", [](組字中點選& t, TestInputMethod& im) { 月結客戶(t, im, "大明"); }},
    {"庫存管理 名稱查詢 → 另一批茶 王茶", [](組字中點選& t, TestInputMethod& im) { 庫存查詢(t, im, "茶", "王茶"); }},
    {"庫存管理 商品名稱組字中 → 第二個甲商", 廠商同名},
    {"通訊簿 姓名查詢，點第二位王大明",
     [](組字中點選& t, TestInputMethod& im) { 通訊簿查詢(t, im, 1, "王", "王大明", 1, false, "02"); }},
    {"通訊簿 姓名查詢，雙擊第二位王大明",
     [](組字中點選& t, TestInputMethod& im) { 通訊簿查詢(t, im, 1, "王", "王大明", 1, true, "02"); }},
    {"通訊簿 姓名查詢，點查詢拿掉的李小小",
     [](組字中點選& t, TestInputMethod& im) { 通訊簿查詢(t, im, 1, "王", "李小小", 0, false, ""); }},
    {"通訊簿 公司查詢，點第二家大明行",
     [](組字中點選& t, TestInputMethod& im) { 通訊簿查詢(t, im, 0, "大明", "大明行", 1, false, "02"); }},
    {"通訊簿 公司查詢，雙擊第一家大明行",
     [](組字中點選& t, TestInputMethod& im) { 通訊簿查詢(t, im, 0, "大明", "大明行", 0, true, "03"); }},
    {"通訊簿 公司查詢，雙擊查詢拿掉的二明行",
     [](組字中點選& t, TestInputMethod& im) { 通訊簿查詢(t, im, 0, "大", "二明行", 0, true, ""); }},
};

const 例 k例[] = {
    {"結帳 會員姓名 → 姓名清單",
     [](組字中點選& t, TestInputMethod& im) { 結帳會員(t, im, "王二明", 0, "A2", "0911"); }},
    {"通訊簿 姓名查詢 → 話簿清單2",
     [](組字中點選& t, TestInputMethod& im) { 通訊簿查詢(t, im, 1, "王", "王大明", 0, false, "03"); }},
    {"會員視窗 姓名查詢 → 現有客戶清單", [](組字中點選& t, TestInputMethod& im) { 會員查詢(t, im, "王二明"); }},
    {"月結視窗 客戶名稱 → 現有客戶清單", [](組字中點選& t, TestInputMethod& im) { 月結客戶(t, im, "二明"); }},
    {"月結視窗 新客戶名稱 → 灰色的儲存", 月結新客戶儲存},
    {"庫存管理 名稱查詢 → 查詢清單", [](組字中點選& t, TestInputMethod& im) { 庫存查詢(t, im, "糖", "王糖"); }},
    {"庫存管理 物品類別 → 歷史清單", 庫存歷史},
    {"進貨商窗 表格的修改區 → 另一格、進貨儲存", 進貨表格},
    {"維修視窗 簽收單的修改區 → 另一個標籤", 維修簽收單},
};

// Each case with both kinds of front end, the shared tables reset between.
template <class Cases>
void 逐例(組字中點選& t, const Cases& cases) {
  for (const auto& c : cases) {
    for (const auto kind : k兩種) {
      SCOPED_TRACE(std::string(c.名) + (kind == TestInputMethod::AtFocusChange ? " (commits at the focus change)"
                                                                             : " (commits when asked)"));
      {
        TestInputMethod im(kind);
        c.做(t, im);
        EXPECT_TRUE(im.copy().isEmpty()) << "the input method still holds " << im.copy().toStdString();
      }
      t.重設();
    }
  }
}

TEST_F(組字中點選, TheClickPicksWhatItPointsAtAndTheTextComposedIsKept) { 逐例(*this, k例); }

TEST_F(組字中點選, OfTwoEntriesOfOneTextTheOneClickedIsPicked) { 逐例(*this, k同名例); }

}  // namespace
