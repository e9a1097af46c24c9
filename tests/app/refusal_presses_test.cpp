// Every window's save refused, and the same press again once the cause is
// mended: a file that cannot be read (its read fails at the press), a full
// disk (the write fails), another program's change of the field the user
// changes. Each refusal leaves the window showing the file with the form
// over the record chosen and its button working: pressed again after the
// mend, the change is stored once and the window tells it done (after a
// conflict, with the other program's value in the field both changed).
#include <gtest/gtest.h>

#include <QFile>
#include <cerrno>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "address_book/address_book_window.h"
#include "app/windows.h"
#include "data_store/address_book.h"
#include "data_store/data_store.h"
#include "data_store/members.h"
#include "data_store/monthly_customers.h"
#include "data_store/purchase_files.h"
#include "data_store/repair_orders.h"
#include "goods_catalogue/catalogue_window.h"
#include "goods_catalogue/fixture.h"
#include "members/member_window.h"
#include "monthly_accounts/monthly_window.h"
#include "purchases/purchases_window.h"
#include "repairs/repair_window.h"
#include "stock/stock_window.h"
#include "support/harness.h"
#include "support/read_faults.h"
#include "support/window_fixture.h"
#include "support/write_faults.h"
#include "ui_common/main_window_link.h"
#include "system_windows/fixture.h"

namespace {

namespace ds = data_store;
using goods_catalogue::出售設定;
using goods_test::商品行;

enum class 原因 { 無法讀取, 磁碟已滿, 他程式變更 };
const char* 名(原因 c) {
  switch (c) {
    case 原因::無法讀取: return "the file cannot be read";
    case 原因::磁碟已滿: return "the disk is full";
    case 原因::他程式變更: return "another program changed the field";
  }
  return "";
}

struct 窗例;

class 拒絕後同鈕測試 : public shoptest::視窗測試基底 {
 protected:
  void SetUp() override {
    視窗測試基底::SetUp();
    env.setToday(2024, 5, 15);
    app::registerAllWindows();
    platform::makeFolder(QStringLiteral("\\維修資料"));
    platform::makeFolder(ds::進貨資料夾);
    ui_common::setMainWindowProvider([this]() -> ui_common::主視窗介面& { return 主; });
  }
  void TearDown() override {
    platform::setWriteFaultHook(nullptr);
    platform::setReadFaultHook(nullptr);
    platform::forgetFailedReads();
    視窗測試基底::TearDown();
    ui_common::setMainWindowProvider(nullptr);
  }

 public:
  using 視窗測試基底::env;
  template <class W>
  W& 開啟(int 等候 = 500) {
    W& w = platform::instance<W>();
    shoptest::show(w);
    env.advance(等候);
    return w;
  }
  // The messages shown, but for the question a press asks on its way.
  std::vector<shoptest::ShownBox> 訊息(const 窗例& c) const;
  // Every window closed and the data files gone, but 檔 as 原.
  void 重來(const QString& 檔, const QString& 原) {
    platform::unloadAll();
    shoptest::settle();
    ds::重設共用資料();
    for (const QString& f : {ds::出售設定檔, ds::庫存商品檔, ds::會員客戶檔, ds::積分優惠檔, ds::通訊簿檔, ds::月結客戶檔,
                            ds::維修記錄檔, ds::進貨記錄檔名(2024, 3)}) platform::deleteFile(f);
    shoptest::寫入(檔, 原);
  }
  // The cause made for 檔 before the press: its rights taken (the file is
  // no longer the one read) and its reads failing, the disk full for it
  // (its temporary file, written first, too), or 他改 written over it.
  void 造成(原因 k, const QString& 檔, const QString& 他改, std::optional<shoptest::讀取故障中>& 讀取故障) {
    const QString 全名 = platform::path(檔);
    switch (k) {
      case 原因::無法讀取:
        ASSERT_EQ(::chmod(QFile::encodeName(全名).constData(), 0600), 0);
        讀取故障.emplace(QStringList{檔}, platform::ReadFault{EIO, -1, -1, false});
        break;
      case 原因::磁碟已滿:
        shoptest::寫入時磁碟已滿(檔);
        break;
      case 原因::他程式變更:
        ASSERT_TRUE(platform::replaceFile(檔, platform::cp950::encode(他改)).ok);
        break;
    }
  }
  void 選(platform::ListBox& l, int i) {
    platform::runHandler(l.form(), [&] { l.ListIndex = i; });
    env.advance(50);
  }

 protected:
  sys_test::假主視窗 主;
};

// One window's save of a chosen record: the user types two fields, one of
// which another program changes too in the conflict case.
struct 窗例 {
  const char* 名稱;
  QString 檔;
  QString 原;      // the file as the window read it
  QString 他改;    // another program changed the contested field of the record
  QString 存後;    // 原 with both fields the user typed
  QString 他改存後;  // 他改 with the field only the user changed
  // Opens the window over the file, chooses the record, opens its form.
  std::function<void(拒絕後同鈕測試&)> 開啟;
  std::function<void(拒絕後同鈕測試&)> 打;  // the user's typing
  std::function<void(拒絕後同鈕測試&)> 按;  // the button that saves
  const char* 完成;  // what the window says once stored
  // A question the press asks on its way (answered by 按), left out of the
  // messages checked.
  const char* 問題標題 = nullptr;
  // After another program's change the choice is dropped and the form
  // closed (no press is left to make): whether the form is open.
  std::function<bool()> 表單開著 = nullptr;
  // A new record: another program's change of another record is no
  // conflict, the first press stores 他改存後.
  bool 他改照存 = false;
};

// Stock: lot 0's quantity 5 -> 7 (another program: 3), its remark typed.
QString 紅茶批(const QString& 量, const QString& 備) {
  return QStringLiteral(
             "\"S1\",\"飲料\",\"紅茶\",\"大\",\"2024年5月1日\",\"10\",\"%1\",\"1\",\"\",\"\",\"0\",\"\",\"\",\"\",\"%2\",42\r\n")
      .arg(量, 備);
}
const QString 餅乾批 = goods_test::庫存行("零食", "餅乾", "小", "12.5", "8", "S2");

// Goods: A2's price 40 -> 45 (another program: 77), its member price typed.
QString 餅乾貨(const QString& 價, const QString& 會員價) {
  return 商品行("A2", "零食", "餅乾", "小", 價, "9").replace("\"" + 價 + "\",\"\",", "\"" + 價 + "\",\"" + 會員價 + "\",");
}
const QString 綠茶貨 = 商品行("A1", "飲料", "綠茶", "大", "25", "5");

// Members: 王五's phone 0911 -> 0922 (another program: 0933), an address typed
// (the members as the window writes them).
QString 會員行(const QString& 卡, const QString& 名, const QString& 電話, const QString& 地址) {
  return QStringLiteral("\"%1\",\"2023年6月1日\",\"350\",\"%2\",\"%3\",\"\",\"%4\",\"5\",0,0,\"\"\r\n")
      .arg(卡, 名, 電話, 地址);
}

// The address book: 王五's phone 0911 -> 0922 (another program: 0933), a fax typed.
// (陳一 as the book's writer puts back a record it did not change.)
QString 通訊行(const QString& 姓名, const QString& 電話, const QString& 傳真) {
  return QStringLiteral("\"廠商\",\"\",\"%1\",\"\",\"%2\",\"%3\",\"\",\"台北市\",\"\",\"公司\",\"\",\"批發\",\"\",\"\",\"\",\"\",%4,"
                        "\"\",\"\",\"\",\"\"\r\n")
      .arg(姓名, 電話, 傳真, 姓名 == u"陳一" ? QStringLiteral("\"2\"") : QStringLiteral("2"));
}

// Monthly customers: 王五's second phone -> 0922 (another program: 0933), a
// fax typed. (A change there says nothing when done.)
QString 月結客戶(const QString& 名, const QString& 電話二, const QString& 傳真) {
  return platform::cp950::decode(ds::月結客戶位元組({名, "02-1234", 電話二, 傳真, "台北", "", {}}));
}

// Repairs: the order's owner renamed (another program: renamed otherwise),
// a remark typed.
QString 維修單(const QString& 送修人, const QString& 備註) {
  const ds::維修記錄 r{"0", 送修人, "02", "", "相機", "", "不對焦", 備註, "2024年5月1日", "", "", "", ""};
  return platform::cp950::decode(ds::維修記錄內容({r}, {}));
}

// A purchase line's edit: its price 12.5 -> 15 (another program: 13), its
// quantity typed. The store asks whether the lot follows (no); another
// program's change of the line closes the form.
QString 進貨行(const QString& 價, const QString& 量, const QString& 金額) {
  return QStringLiteral("\"乙商\",\"2024年3月5日\",\"零食\",\"糖\",\"小\",\"%1\",\"%2\",\"%3\",\"現金\",\"\",\"\",35\r\n")
      .arg(價, 量, 金額);
}
const QString 甲商進貨 =
    QStringLiteral("\"甲商\",\"2024年3月2日\",\"文具\",\"筆\",\"大\",\"10\",\"5\",\"50\",\"月結\",\"\",\"\",35\r\n");

// The points offers: the money per point 100 -> 50 (another program: 80),
// the cup's stock 5 -> 7 typed.
QString 優惠行(const QString& 點, const QString& 項目, const QString& 存量, const QString& 金額) {
  return QStringLiteral("%1,\"兌換商品\",\"%2\",%3,\"\",\"\",\"\",%4,32\r\n").arg(點, 項目, 存量, 金額);
}
QString 優惠檔(const QString& 金額, const QString& 杯存量) {
  return 優惠行("3", "毛巾", "2", 金額) + 優惠行("4", "杯子", 杯存量, 金額) +
         QStringLiteral("0,\"優惠方式\",\"\",0,\"\",\"\",\"\",%1,32\r\n").arg(金額).repeated(15);
}

// A new monthly customer whose name begins with another's (大明商行 typed
// past 大明): stored as typed, with nothing of 大明's, and its fax.
QString 新月結客戶(const QString& 名, const QString& 傳真) {
  return platform::cp950::decode(ds::月結客戶位元組({名, {}, {}, 傳真, {}, {}, {"0", "0", "0", "0", "40"}}));
}

// The repair window with the first order of the board chosen.
repairs::維修視窗& 開維修單(拒絕後同鈕測試& t) {
  auto& w = *static_cast<repairs::維修視窗*>(platform::openWindow(QStringLiteral("維修視窗")));
  shoptest::show(w);
  t.env.advance(300);
  shoptest::mouseMove(w.送修區, 300, 100);
  shoptest::click(w.送修字B(0));
  return w;
}

// The goods window over two goods and their lots: its list (頁 0) with A2
// chosen, or its entry of a new good (頁 1).
void 開商品(拒絕後同鈕測試& t, int 頁) {
  shoptest::寫入(ds::庫存商品檔, goods_test::庫存行("飲料", "綠茶", "大") + goods_test::庫存行("零食", "餅乾", "小", "12.5"));
  ASSERT_TRUE(ds::讀取出售設定());
  ASSERT_TRUE(ds::讀取庫存資料());
  出售設定& w = t.開啟<出售設定>();
  shoptest::click(w.功能選項(0));
  t.env.advance(500);
  if (頁 == 1) {
    shoptest::click(w.功能選項(1));
    t.env.advance(500);
    return;
  }
  w.查詢清單.ListIndex = 1;  // A2
  t.env.advance(100);
}

// The stock window's entry of a new lot over the stock file as it is:
// 文具 鉛筆 HB, 10 at 3.
void 開新批(拒絕後同鈕測試& t) {
  ASSERT_TRUE(ds::讀取庫存資料());
  stock::庫存管理& w = t.開啟<stock::庫存管理>(200);
  w.功能選項(1).Value = true;
  t.env.advance(200);
}
void 填新批(stock::庫存管理& w) {
  w.物品類別.Text = "文具";
  w.商品名稱.Text = "鉛筆";
  w.規格名稱.Text = "HB";
  w.進貨日期.Text = "2024年5月1日";
  w.進貨價.Text = "3";
  w.庫存數量.Text = "10";
  w.不足提示量.Text = "2";
}

// The new good the goods window stores: 零食 糖 linked to the first lot.
const QString 糖貨 = QStringLiteral("\"S1\",\"零食\",\"糖\",\"小\",12.5,\"10\"") + QStringLiteral(",\"\"").repeated(9) +
                    QStringLiteral(",\"零食餅乾小\"") + QStringLiteral(",\"\"").repeated(14) + QStringLiteral("\r\n");

std::vector<窗例> 窗例表() {
  std::vector<窗例> v;
  v.push_back({"the stock window's lot change", ds::庫存商品檔, 紅茶批("5", "") + 餅乾批, 紅茶批("3", "") + 餅乾批,
               紅茶批("7", "冷藏") + 餅乾批, 紅茶批("3", "冷藏") + 餅乾批,
               [](拒絕後同鈕測試& t) {
                 ASSERT_TRUE(ds::讀取庫存資料());
                 stock::庫存管理& w = t.開啟<stock::庫存管理>(200);
                 w.功能選項(0).Value = true;
                 t.env.advance(200);
                 w.查詢清單.ListIndex = w.顯示筆數;  // lot 0 (listed last)
                 ASSERT_EQ(w.選定批, 0);
                 w.功能選項(2).Value = true;
                 t.env.advance(100);
                 ASSERT_TRUE(w.商品修改.visible());
               },
               [](拒絕後同鈕測試&) {
                 stock::庫存管理& w = platform::instance<stock::庫存管理>();
                 w.庫存數量.Text = "7";
                 w.備註.Text = "冷藏";
               },
               [](拒絕後同鈕測試&) { shoptest::click(platform::instance<stock::庫存管理>().商品修改); },
               "完成資料修改"});
  v.push_back({"the goods window's change", ds::出售設定檔, 綠茶貨 + 餅乾貨("40", ""), 綠茶貨 + 餅乾貨("77", ""),
               綠茶貨 + 餅乾貨("45", "42"), 綠茶貨 + 餅乾貨("77", "42"),
               [](拒絕後同鈕測試& t) {
                 shoptest::寫入(ds::庫存商品檔, goods_test::庫存行("飲料", "綠茶", "大") +
                                                   goods_test::庫存行("零食", "餅乾", "小", "12.5"));
                 ASSERT_TRUE(ds::讀取出售設定());
                 ASSERT_TRUE(ds::讀取庫存資料());
                 出售設定& w = t.開啟<出售設定>();
                 shoptest::click(w.功能選項(0));
                 t.env.advance(500);
                 w.查詢清單.ListIndex = 1;  // A2 (newest first, after the heading)
                 shoptest::click(w.功能選項(2));
                 t.env.advance(500);
                 ASSERT_EQ(w.商品名稱.text(), "餅乾");
               },
               [](拒絕後同鈕測試&) {
                 出售設定& w = platform::instance<出售設定>();
                 w.定價.Text = "45";
                 w.會員價.Text = "42";
               },
               [](拒絕後同鈕測試&) { shoptest::click(platform::instance<出售設定>().商品修改); },
               "完成資料修改"});
  v.push_back({"the member window's change", ds::會員客戶檔,
               會員行("C1", "陳一", "", "") + 會員行("C2", "王五", "0911", ""),
               會員行("C1", "陳一", "", "") + 會員行("C2", "王五", "0933", ""),
               會員行("C1", "陳一", "", "") + 會員行("C2", "王五", "0922", "台北"),
               會員行("C1", "陳一", "", "") + 會員行("C2", "王五", "0933", "台北"),
               [](拒絕後同鈕測試& t) {
                 members::會員視窗& w = t.開啟<members::會員視窗>();
                 t.選(w.現有客戶清單, 1);
                 ASSERT_EQ(w.選定會員, 1);
                 shoptest::click(w.修改會員);
                 ASSERT_EQ(w.會員姓名.text(), "王五");
               },
               [](拒絕後同鈕測試&) {
                 members::會員視窗& w = platform::instance<members::會員視窗>();
                 w.電話.Text = "0922";
                 w.地址.Text = "台北";
               },
               [](拒絕後同鈕測試&) { shoptest::click(platform::instance<members::會員視窗>().客戶修改); },
               "完成會員客戶資料修改"});
  v.push_back({"the address book's change", ds::通訊簿檔, 通訊行("陳一", "", "") + 通訊行("王五", "0911", ""),
               通訊行("陳一", "", "") + 通訊行("王五", "0933", ""),
               通訊行("陳一", "", "") + 通訊行("王五", "0922", "0944"),
               通訊行("陳一", "", "") + 通訊行("王五", "0933", "0944"),
               [](拒絕後同鈕測試& t) {
                 address_book::E_1& w = t.開啟<address_book::E_1>();
                 platform::runHandler(&w, [&] { w.話簿清單2.ListIndex = 1; });
                 shoptest::settle();
                 platform::runHandler(&w, [&] { w.話簿清單2_DblClick(); });
                 shoptest::settle();
                 ASSERT_TRUE(w.話簿修改2.visible());
                 ASSERT_EQ(w.姓名.text(), "王五");
               },
               [](拒絕後同鈕測試&) {
                 address_book::E_1& w = platform::instance<address_book::E_1>();
                 w.電話.Text = "0922";
                 w.傳真.Text = "0944";
               },
               [](拒絕後同鈕測試&) { shoptest::click(platform::instance<address_book::E_1>().話簿修改2); },
               "電話簿資料修改完成", nullptr,
               [] { return platform::instance<address_book::E_1>().新增話簿窗2.visible(); }});
  v.push_back({"the monthly customers' change", ds::月結客戶檔, 月結客戶("陳一", "", "") + 月結客戶("王五", "0911", ""),
               月結客戶("陳一", "", "") + 月結客戶("王五", "0933", ""),
               月結客戶("陳一", "", "") + 月結客戶("王五", "0922", "0944"),
               月結客戶("陳一", "", "") + 月結客戶("王五", "0933", "0944"),
               [](拒絕後同鈕測試& t) {
                 monthly_accounts::月結視窗& w = t.開啟<monthly_accounts::月結視窗>(400);
                 shoptest::click(w.客戶功能);
                 shoptest::typeText(w.客戶名稱, "王五");
                 ASSERT_TRUE(w.客戶修改.enabled());
               },
               [](拒絕後同鈕測試&) {
                 monthly_accounts::月結視窗& w = platform::instance<monthly_accounts::月結視窗>();
                 w.電話二.Text = "0922";
                 w.傳真.Text = "0944";
               },
               [](拒絕後同鈕測試&) { shoptest::click(platform::instance<monthly_accounts::月結視窗>().客戶修改); },
               nullptr});
  {
    窗例 c{"the monthly customers' new customer named past another", ds::月結客戶檔,
           月結客戶("大明", "0911", ""), 月結客戶("大明", "0933", ""),
           月結客戶("大明", "0911", "") + 新月結客戶("大明商行", "0944"),
           月結客戶("大明", "0933", "") + 新月結客戶("大明商行", "0944"),
           [](拒絕後同鈕測試& t) {
             monthly_accounts::月結視窗& w = t.開啟<monthly_accounts::月結視窗>(400);
             shoptest::click(w.客戶功能);
           },
           [](拒絕後同鈕測試&) {
             monthly_accounts::月結視窗& w = platform::instance<monthly_accounts::月結視窗>();
             shoptest::typeText(w.客戶名稱, "大明商行");
             ASSERT_TRUE(w.客戶儲存.enabled());
             ASSERT_EQ(w.電話二.text(), QString()) << "大明's details given back";
             w.傳真.Text = "0944";
           },
           [](拒絕後同鈕測試&) { shoptest::click(platform::instance<monthly_accounts::月結視窗>().客戶儲存); },
           "完成新增月結客戶資料"};
    c.他改照存 = true;
    v.push_back(c);
  }
  v.push_back({"the repair window's change", ds::維修記錄檔, 維修單("陳大文", ""), 維修單("別名", ""), 維修單("改名", "急件"),
               維修單("別名", "急件"),
               [](拒絕後同鈕測試& t) {
                 repairs::維修視窗& w = 開維修單(t);
                 shoptest::click(w.修改);
                 ASSERT_EQ(w.送修人.text(), "陳大文");
               },
               [](拒絕後同鈕測試&) {
                 repairs::維修視窗& w = platform::instance<repairs::維修視窗>();
                 w.送修人.Text = "改名";
                 w.備註.Text = "急件";
               },
               [](拒絕後同鈕測試&) { shoptest::click(platform::instance<repairs::維修視窗>().儲存修改); },
               "完成修改記錄", nullptr,
               [] { return platform::instance<repairs::維修視窗>().新增維修窗.visible(); }});
  v.push_back({"the purchase edit", ds::進貨記錄檔名(2024, 3), 甲商進貨 + 進貨行("12.5", "4", "50"),
               甲商進貨 + 進貨行("13", "4", "52"), 甲商進貨 + 進貨行("15", "6", "90"), QString(),
               [](拒絕後同鈕測試& t) {
                 purchases::進貨商窗& w = t.開啟<purchases::進貨商窗>(200);
                 const int i = w.清單年份.findExact("2024年");
                 ASSERT_GE(i, 0);
                 w.清單年份.ListIndex = i;
                 w.進貨清單.ListIndex = 1;  // the last line, listed first
                 shoptest::click(w.修改鈕);
                 ASSERT_TRUE(w.修改窗.visible());
               },
               [](拒絕後同鈕測試&) {
                 purchases::進貨商窗& w = platform::instance<purchases::進貨商窗>();
                 shoptest::typeText(w.改進價, "15");
                 shoptest::typeText(w.改數量, "6");
               },
               // (The lot question unanswered is a No.)
               [](拒絕後同鈕測試&) { shoptest::click(platform::instance<purchases::進貨商窗>().修改確定); },
               nullptr, "修改庫存提示",
               [] { return platform::instance<purchases::進貨商窗>().修改窗.visible(); }});
  {
    // A new lot sold as a good at once: both files get a record, the goods
    // file the one another program changes.
    QString 鉛筆貨 = QStringLiteral("\"\",\"文具\",\"鉛筆\",\"HB\",3,\"5\",\"\",\"\",\"\",\"\",\"\",0,\"\",\"\",\"\",\"文具鉛筆HB\"");
    for (int k = 1; k < 15; ++k) 鉛筆貨 += QStringLiteral(",\"\"");
    鉛筆貨 += QStringLiteral("\r\n");
    窗例 c{"the stock window's direct sale", ds::出售設定檔, 綠茶貨 + 餅乾貨("40", ""), 綠茶貨 + 餅乾貨("77", ""),
           綠茶貨 + 餅乾貨("40", "") + 鉛筆貨, 綠茶貨 + 餅乾貨("77", "") + 鉛筆貨,
           [](拒絕後同鈕測試& t) {
             shoptest::寫入(ds::庫存商品檔, 紅茶批("5", "") + 餅乾批);
             ASSERT_TRUE(ds::讀取出售設定());
             開新批(t);
           },
           [](拒絕後同鈕測試&) {
             stock::庫存管理& w = platform::instance<stock::庫存管理>();
             填新批(w);
             w.定價.Text = "5";
             ASSERT_TRUE(w.直接出售.visible());
           },
           [](拒絕後同鈕測試&) { shoptest::click(platform::instance<stock::庫存管理>().直接出售); },
           "完成 庫存 與 出售 資料紀錄"};
    c.他改照存 = true;
    v.push_back(c);
  }
  {
    // A good linked to a lot: another program's change of another good is
    // no conflict.
    窗例 c{"the goods window's new good", ds::出售設定檔, 綠茶貨, 綠茶貨 + 餅乾貨("77", ""), 綠茶貨 + 糖貨,
           綠茶貨 + 餅乾貨("77", "") + 糖貨, [](拒絕後同鈕測試& t) { 開商品(t, 1); },
           [](拒絕後同鈕測試&) {
             出售設定& w = platform::instance<出售設定>();
             w.庫存清單.ListIndex = 1;  // a stock lot linked
             w.庫存清單_DblClick();
             w.物品類別.Text = "零食";
             w.商品名稱.Text = "糖";
             w.定價.Text = "10";
             w.建檔流程();
             ASSERT_TRUE(w.商品儲存.visible());
           },
           [](拒絕後同鈕測試&) { shoptest::click(platform::instance<出售設定>().商品儲存); }, "完成資料紀錄"};
    c.他改照存 = true;
    v.push_back(c);
  }
  v.push_back({"the member window's points offers", ds::積分優惠檔, 優惠檔("100", "5"), 優惠檔("80", "5"),
               優惠檔("50", "7"), 優惠檔("80", "7"),
               [](拒絕後同鈕測試& t) {
                 members::會員視窗& w = t.開啟<members::會員視窗>();
                 if (!w.兌換窗A.visible()) shoptest::click(w.積分);
                 ASSERT_EQ(w.兌點金額.text(), "100");
               },
               [](拒絕後同鈕測試&) {
                 members::會員視窗& w = platform::instance<members::會員視窗>();
                 w.兌點金額.Text = "50";
                 w.兌存量(1).Text = "7";
               },
               [](拒絕後同鈕測試&) { shoptest::click(platform::instance<members::會員視窗>().儲存累點); },
               "完成兌換點數資料記錄"});
  return v;
}

std::vector<shoptest::ShownBox> 拒絕後同鈕測試::訊息(const 窗例& c) const {
  std::vector<shoptest::ShownBox> out;
  for (const shoptest::ShownBox& b : env.boxes)
    if (!c.問題標題 || b.title != QString::fromUtf8(c.問題標題)) out.push_back(b);
  return out;
}

TEST_F(拒絕後同鈕測試, 每個視窗的存檔被拒後修好再按同一鈕就存入一次) {
  for (const 窗例& c : 窗例表()) {
    for (原因 k : {原因::無法讀取, 原因::磁碟已滿, 原因::他程式變更}) {
      SCOPED_TRACE(std::string(c.名稱) + ": " + 名(k));
      重來(c.檔, c.原);
      c.開啟(*this);
      if (HasFatalFailure()) return;  // (a case that cannot even open stops the table)
      c.打(*this);
      env.boxes.clear();
      std::optional<shoptest::讀取故障中> 讀取故障;
      造成(k, c.檔, c.他改, 讀取故障);
      c.按(*this);
      env.advance(300);
      if (k == 原因::他程式變更 && c.他改照存) {
        // Stored at this press over the file as it is, the other record
        // as the other program left it.
        shoptest::檔案應為(c.檔, c.他改存後);
        const std::vector<shoptest::ShownBox> 存後訊息 = 訊息(c);
        EXPECT_EQ(存後訊息.size(), 1u) << "stored at this press, once, and told";
        EXPECT_TRUE(!存後訊息.empty() && 存後訊息[0].text == QString::fromUtf8(c.完成));
        continue;
      }
      // (The reads right again, the file layer still refusing to write the
      // file until a read of it succeeds.)
      讀取故障.reset();
      const QString 拒絕後 = k == 原因::他程式變更 ? c.他改 : c.原;
      shoptest::檔案應為(c.檔, 拒絕後);
      const std::vector<shoptest::ShownBox> 拒絕訊息 = 訊息(c);
      EXPECT_FALSE(拒絕訊息.empty()) << "the refusal is told";
      for (const shoptest::ShownBox& b : 拒絕訊息)
        EXPECT_FALSE(c.完成 && b.text.contains(QString::fromUtf8(c.完成))) << "nothing claimed stored";
      if (k == 原因::他程式變更 && !拒絕訊息.empty()) {
        EXPECT_TRUE(拒絕訊息.back().text.contains("其他程式變更")) << 拒絕訊息.back().text.toStdString();
      }
      if (k == 原因::他程式變更) {
        if (c.表單開著) {
          EXPECT_FALSE(c.表單開著()) << "the choice dropped, the form closed";
          continue;
        }
      }

      // Mended: the same press, nothing typed again.
      platform::setWriteFaultHook(nullptr);
      env.boxes.clear();
      c.按(*this);
      shoptest::檔案應為(c.檔, k == 原因::他程式變更 ? c.他改存後 : c.存後);
      const std::vector<shoptest::ShownBox> 存後訊息 = 訊息(c);
      if (c.完成) {
        EXPECT_EQ(存後訊息.size(), 1u) << "stored at this press, once, and told";
        EXPECT_TRUE(!存後訊息.empty() && 存後訊息[0].text == QString::fromUtf8(c.完成))
            << (存後訊息.empty() ? std::string("nothing told") : 存後訊息[0].text.toStdString());
      } else {
        EXPECT_TRUE(存後訊息.empty()) << "stored at this press";
      }
      env.advance(300);
      platform::forgetFailedReads();
    }
  }
}

// Every tab and picture button of a window as it looks: shown, usable,
// pressed, its caption and its picture.
struct 鈕貌 {
  QString 名;
  bool 顯示 = false, 可用 = false, 按下 = false;
  QString 標題, 圖;
  bool operator==(const 鈕貌&) const = default;
};

std::string 說(const 鈕貌& m) {
  return QStringLiteral("%1 %2%3%4 \"%5\" %6")
      .arg(m.名, m.顯示 ? "shown" : "hidden", m.可用 ? "" : " grey", m.按下 ? " pressed" : "", m.標題, m.圖)
      .toStdString();
}
void PrintTo(const 鈕貌& m, std::ostream* os) { *os << 說(m); }

void 記下鈕貌(platform::Container& 框, std::vector<鈕貌>& 表) {
  using namespace platform;
  for (Control* c : 框.children()) {
    鈕貌 m;
    m.名 = c->name() + u'(' + QString::number(c->index()) + u')';
    m.顯示 = c->visible();
    m.可用 = c->enabled();
    bool 是 = false;
    if (auto* b = dynamic_cast<CommandButton*>(c); b && b->style() == 1) {
      是 = true;
      m.標題 = b->caption();
      m.圖 = b->picture().name();
    } else if (auto* b = dynamic_cast<OptionButton*>(c); b && b->style() == 1) {
      是 = true;
      m.按下 = b->value();
      m.標題 = b->caption();
      m.圖 = b->picture().name();
    } else if (auto* b = dynamic_cast<CheckBox*>(c); b && b->style() == 1) {
      是 = true;
      m.按下 = b->value() == 1;
      m.標題 = b->caption();
      m.圖 = b->picture().name();
    } else if (auto* img = dynamic_cast<Image*>(c); img && (c->onMouseDown || c->onMouseUp || c->onClick)) {
      是 = true;
      m.圖 = img->picture().name();
    }
    if (是) 表.push_back(m);
    if (auto* k = dynamic_cast<Container*>(c)) 記下鈕貌(*k, 表);
  }
}

// The buttons of every window open.
std::vector<鈕貌> 鈕貌表() {
  std::vector<鈕貌> 表;
  for (const QString& n : platform::windowNames())
    if (platform::Form* 窗 = platform::findWindow(n)) 記下鈕貌(*窗, 表);
  return 表;
}


// A press that stores into one file, for the looks after its refusal: the
// saves of the table above, and the windows' other saves.
struct 外觀例 {
  std::string 名稱;
  QString 檔, 原, 他改;
  std::function<void(拒絕後同鈕測試&)> 開啟, 打, 按;
};

std::vector<外觀例> 外觀例表() {
  std::vector<外觀例> v;
  for (const 窗例& c : 窗例表()) v.push_back({c.名稱, c.檔, c.原, c.他改, c.開啟, c.打, c.按});
  v.push_back({"the goods window's delete", ds::出售設定檔, 綠茶貨 + 餅乾貨("40", ""), 綠茶貨 + 餅乾貨("77", ""),
               [](拒絕後同鈕測試& t) {
                 開商品(t, 0);
                 ASSERT_TRUE(platform::instance<出售設定>().刪除.enabled());
               },
               [](拒絕後同鈕測試&) {},
               [](拒絕後同鈕測試& t) {
                 t.env.answers({platform::vbYes});
                 shoptest::click(platform::instance<出售設定>().刪除);
               }});
  v.push_back({"the stock window's new lot", ds::庫存商品檔, 紅茶批("5", "") + 餅乾批, 紅茶批("3", "") + 餅乾批,
               開新批,
               [](拒絕後同鈕測試&) {
                 stock::庫存管理& w = platform::instance<stock::庫存管理>();
                 填新批(w);
                 ASSERT_TRUE(w.商品儲存.visible());
               },
               [](拒絕後同鈕測試&) { shoptest::click(platform::instance<stock::庫存管理>().商品儲存); }});
  v.push_back({"the repair window's repaired mark", ds::維修記錄檔, 維修單("陳大文", ""), 維修單("別名", ""),
               [](拒絕後同鈕測試& t) { 開維修單(t); },
               [](拒絕後同鈕測試&) {
                 repairs::維修視窗& w = platform::instance<repairs::維修視窗>();
                 w.修好日期.Text = "2024年5月15日";
                 w.修理位置.Text = "櫃";
                 ASSERT_TRUE(w.修好儲存.visible());
               },
               [](拒絕後同鈕測試&) { shoptest::click(platform::instance<repairs::維修視窗>().修好儲存); }});
  v.push_back({"the member window's new member", ds::會員客戶檔, 會員行("C1", "陳一", "", ""),
               會員行("C1", "陳一", "0933", ""),
               [](拒絕後同鈕測試& t) {
                 members::會員視窗& w = t.開啟<members::會員視窗>();
                 shoptest::click(w.新增會員);
               },
               [](拒絕後同鈕測試&) {
                 members::會員視窗& w = platform::instance<members::會員視窗>();
                 shoptest::typeText(w.會員姓名, "新人");
                 ASSERT_TRUE(w.客戶儲存.enabled());
               },
               [](拒絕後同鈕測試&) { shoptest::click(platform::instance<members::會員視窗>().客戶儲存); }});
  return v;
}

// After each refusal every tab and picture button looks as it did before
// the press: a refusal that keeps the form keeps the buttons as they were;
// one that shows the file anew (another program's change) leaves no tab
// pressed and grey at once and no caption gone.
TEST_F(拒絕後同鈕測試, 每個視窗的存檔被拒後頁籤與圖片按鈕如常) {
  for (const 外觀例& c : 外觀例表()) {
    for (原因 k : {原因::無法讀取, 原因::磁碟已滿, 原因::他程式變更}) {
      SCOPED_TRACE(c.名稱 + ": " + 名(k));
      重來(c.檔, c.原);
      c.開啟(*this);
      if (HasFatalFailure()) return;
      c.打(*this);
      env.boxes.clear();
      const std::vector<鈕貌> 前 = 鈕貌表();
      ASSERT_FALSE(前.empty());
      std::optional<shoptest::讀取故障中> 讀取故障;
      造成(k, c.檔, c.他改, 讀取故障);
      c.按(*this);
      env.advance(300);
      讀取故障.reset();
      platform::setWriteFaultHook(nullptr);
      ASSERT_FALSE(env.boxes.empty()) << "refused and told";

      const std::vector<鈕貌> 後 = 鈕貌表();
      ASSERT_EQ(後.size(), 前.size());
      for (size_t i = 0; i < 後.size(); ++i) {
        const 鈕貌 &a = 前[i], &b = 後[i];
        if (k != 原因::他程式變更) {
          EXPECT_EQ(b, a) << "looks as before the press";
          continue;
        }
        EXPECT_FALSE(b.顯示 && b.按下 && !b.可用) << "pressed and grey: " << 說(b);
        EXPECT_FALSE(!a.標題.isEmpty() && b.標題.isEmpty()) << "caption gone: " << 說(b);
      }
      env.advance(300);
      platform::forgetFailedReads();
    }
  }
}

}  // namespace
