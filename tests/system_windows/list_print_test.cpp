// The list-printing page: every subject on the recording printer, the title
// block and the rows, page breaks, copies and orientation, the options'
// reset, empty lists and closed windows, printer failures.
#include "system_windows/list_print.h"
#include "system_windows/register.h"
#include "fixture.h"
#include "platform/windows/font.h"

using namespace platform;
using namespace system_windows;
using sys_test::視窗測試;

namespace {

// Stand-ins for the windows whose lists the page prints: a form with the
// list boxes by the names the page looks for.
template <int N>
class 清單視窗 : public Form {
 public:
  explicit 清單視窗(const char* 清單名, const char* 第二清單 = nullptr)
      : 清單(this, 清單名), 另一清單(this, 第二清單 ? 第二清單 : "未用") {}
  ListBox 清單;
  ListBox 另一清單;
};
struct 出售設定 : 清單視窗<1> { 出售設定() : 清單視窗("查詢清單") {} };
struct 月結視窗 : 清單視窗<2> { 月結視窗() : 清單視窗("現有客戶清單") {} };
struct 維修視窗 : 清單視窗<3> { 維修視窗() : 清單視窗("維修資料清單") {} };
struct 查詢記錄 : 清單視窗<4> { 查詢記錄() : 清單視窗("紀錄清單") {} };
struct 會員視窗 : 清單視窗<6> { 會員視窗() : 清單視窗("現有客戶清單", "消費清單") {} };
struct 庫存管理 : 清單視窗<8> { 庫存管理() : 清單視窗("查詢清單") {} };
struct E_1 : 清單視窗<9> { E_1() : 清單視窗("話簿清單2") {} };
struct 進貨商窗 : 清單視窗<10> { 進貨商窗() : 清單視窗("進貨清單") {} };

void 登記視窗() {
  static bool done = false;
  if (done) return;
  done = true;
  system_windows::registerWindows();
  addWindow<出售設定>("出售設定");
  addWindow<月結視窗>("月結視窗");
  addWindow<維修視窗>("維修視窗");
  addWindow<查詢記錄>("查詢記錄");
  addWindow<會員視窗>("會員視窗");
  addWindow<庫存管理>("庫存管理");
  addWindow<E_1>("E_1");
  addWindow<進貨商窗>("進貨商窗");
}

// Each subject: the window and list it prints, the message for an empty list.
struct 主題案例 {
  int 主題;
  const char* 視窗;
  const char* 清單;
  const char* 空白訊息;
};
const 主題案例 主題表[] = {
    {1, "出售設定", "查詢清單", "商品資料是空白_無法列印"},
    {2, "月結視窗", "現有客戶清單", "資料是空白_無法列印"},
    {3, "維修視窗", "維修資料清單", "資料是空白_無法列印"},
    {4, "查詢記錄", "紀錄清單", "清單資料是空白_無法列印"},
    {5, "E_1", "話簿清單2", "通訊簿資料是空白_無法列印"},
    {6, "會員視窗", "現有客戶清單", "清單資料是空白_無法列印"},
    {7, "會員視窗", "消費清單", "清單資料是空白_無法列印"},
    {8, "庫存管理", "查詢清單", "庫存資料是空白_無法列印"},
    {9, "E_1", "話簿清單2", "通訊簿資料是空白_無法列印"},
    {10, "進貨商窗", "進貨清單", "進貨清單空白_無法列印"},
};

FontSetting 字型(const QString& name, double size) {
  FontSetting f;
  f.name = name;
  f.size = size;
  return f;
}

class 列印頁 : public 視窗測試 {
 protected:
  void SetUp() override {
    視窗測試::SetUp();
    登記視窗();
    頁 = static_cast<P_列印*>(openWindow("P_列印"));
  }
  // A window's list, the window opened (loaded) when it was not.
  ListBox& 清單(const char* 視窗, const char* 名稱) {
    Form* f = openWindow(QString::fromUtf8(視窗));
    return dynamic_cast<ListBox&>(shoptest::find(*f, QString::fromUtf8(名稱)));
  }
  void 填入(ListBox& l, const QStringList& rows) {
    l.Clear();
    for (const QString& r : rows) l.AddItem(r);
  }
  // What a print button does: the subject into the Tag, shown, in front.
  void 叫出(int 主題) {
    頁->Tag = QString::number(主題);
    shoptest::show(*頁);
    頁->ZOrder(0);
  }
  void 按列印() { shoptest::click(頁->確定列印); }
  // The texts printed on each page of the only document.
  std::vector<QStringList> 頁面文字() const {
    std::vector<QStringList> pages;
    if (env->printer->documents.size() != 1) return pages;
    for (const auto& page : env->printer->documents[0].pages) {
      QStringList t;
      for (const PrintOp& op : page)
        if (op.kind == PrintOp::Kind::Text) t << op.text;
      pages.push_back(t);
    }
    return pages;
  }
  P_列印* 頁 = nullptr;
};

TEST_F(列印頁, 每個主題印出它的清單_空清單與關閉的視窗只顯示訊息) {
  for (const 主題案例& c : 主題表) {
    SCOPED_TRACE(c.主題);
    env->printer->documents.clear();
    env->boxes.clear();
    // Another subject's list has rows; this one is empty.
    填入(清單(c.主題 == 8 ? "出售設定" : "庫存管理", "查詢清單"), {"別的清單"});
    ListBox& l = 清單(c.視窗, c.清單);
    填入(l, {});
    叫出(c.主題);
    按列印();
    ASSERT_EQ(env->boxes.size(), 1u);
    EXPECT_EQ(env->boxes[0].text, QString::fromUtf8(c.空白訊息));
    EXPECT_EQ(env->boxes[0].title, "問題提示");
    EXPECT_EQ(env->boxes[0].icon(), vbExclamation);
    EXPECT_TRUE(env->printer->documents.empty());
    EXPECT_TRUE(頁->Visible);

    // A window that has been closed counts as an empty list.
    填入(l, {"甲"});
    Unload(*openWindow(QString::fromUtf8(c.視窗)));
    shoptest::settle();
    按列印();
    ASSERT_EQ(env->boxes.size(), 2u);
    EXPECT_EQ(env->boxes[1].text, QString::fromUtf8(c.空白訊息));
    EXPECT_TRUE(env->printer->documents.empty());

    // With rows: every row once, in list order, then the page hides and
    // keeps its subject.
    ListBox& again = 清單(c.視窗, c.清單);
    填入(again, {"代號  名稱", "001   甲", "002   乙"});
    叫出(c.主題);
    按列印();
    EXPECT_EQ(env->boxes.size(), 2u);
    ASSERT_EQ(頁面文字().size(), 1u);
    EXPECT_EQ(頁面文字()[0], QStringList({"代號  名稱", "001   甲", "002   乙"}));
    EXPECT_TRUE(env->printer->documents[0].ended);
    EXPECT_FALSE(頁->Visible);
    EXPECT_EQ(頁->Tag(), QString::number(c.主題));
  }
}

TEST_F(列印頁, 沒有主題或不認識的主題顯示查無列印主題) {
  填入(清單("庫存管理", "查詢清單"), {"甲"});
  for (const char* tag : {"0", "", "11", "abc", "8.5"}) {
    SCOPED_TRACE(tag);
    env->boxes.clear();
    頁->Tag = QString::fromUtf8(tag);
    shoptest::show(*頁);
    shoptest::typeText(頁->標題, "月報");
    按列印();
    ASSERT_EQ(env->boxes.size(), 1u);
    EXPECT_EQ(env->boxes[0].text, "查無列印主題_無法列印");
    EXPECT_EQ(env->boxes[0].title, "問題提示");
    EXPECT_TRUE(env->printer->documents.empty());
    // The page stays open with what was typed.
    EXPECT_TRUE(頁->Visible);
    EXPECT_EQ(頁->標題.Text(), "月報");
    頁->標題.Text = "";
  }
  // Leaving discards the options and the subject.
  叫出(8);
  shoptest::typeText(頁->標題, "x");
  shoptest::click(頁->離開列印);
  EXPECT_FALSE(頁->Visible);
  EXPECT_EQ(頁->Tag(), "0");
  EXPECT_EQ(頁->標題.Text(), "");
  shoptest::show(*頁);
  env->boxes.clear();
  按列印();
  ASSERT_EQ(env->boxes.size(), 1u);
  EXPECT_EQ(env->boxes[0].text, "查無列印主題_無法列印");
}

TEST_F(列印頁, 標題與各列的位置字型) {
  填入(清單("查詢記錄", "紀錄清單"), {"第一列", "第二列"});
  叫出(4);
  shoptest::typeText(頁->標題, "五月份");
  頁->標題大小.Text = "16";
  頁->文字大小.Text = "12";
  按列印();
  ASSERT_EQ(env->printer->documents.size(), 1u);
  const auto& ops = env->printer->documents[0].pages.at(0);
  ASSERT_EQ(ops.size(), 3u);
  const FontSetting 標題字 = 字型("新細明體", 16), 列字 = 字型("細明體", 12);
  const int th = printerTextHeight(標題字), rh = printerTextHeight(列字);
  EXPECT_EQ(ops[0].text, "五月份");
  EXPECT_EQ(ops[0].x1, 300);
  EXPECT_EQ(ops[0].y1, 300);
  EXPECT_EQ(ops[0].font, 標題字);
  // One empty line in the title size, then the rows at 300 twips, one line each.
  EXPECT_EQ(ops[1].text, "第一列");
  EXPECT_EQ(ops[1].x1, 300);
  EXPECT_EQ(ops[1].y1, 300 + 2 * th);
  EXPECT_EQ(ops[1].font, 列字);
  EXPECT_EQ(ops[2].y1, 300 + 2 * th + rh);
  EXPECT_EQ(ops[2].color, 0u);

  // An empty title: no title line, the first row one empty line below the top.
  env->printer->documents.clear();
  叫出(4);
  按列印();
  ASSERT_EQ(env->printer->documents.size(), 1u);
  const auto& ops2 = env->printer->documents[0].pages.at(0);
  ASSERT_EQ(ops2.size(), 2u);
  EXPECT_EQ(ops2[0].text, "第一列");
  EXPECT_EQ(ops2[0].y1, printerTextHeight(字型("新細明體", 12)));
}

TEST_F(列印頁, 換頁在可列印高度_每頁至少一列) {
  const QStringList rows = {"一", "二", "三", "四", "五"};
  填入(清單("進貨商窗", "進貨清單"), rows);
  const int top = printerTextHeight(字型("新細明體", 12));
  const int rh = printerTextHeight(字型("細明體", 10));
  struct 案例 {
    int 高度;
    std::vector<int> 每頁列數;
  };
  // A row whose bottom falls on the printable height stays; one twip less
  // and it goes to the next page, where rows start at the very top.
  for (const 案例& c : {案例{top + 3 * rh, {3, 2}}, 案例{top + 3 * rh - 1, {2, 3}}}) {
    SCOPED_TRACE(c.高度);
    env->printer->documents.clear();
    env->printer->height = c.高度;
    叫出(10);
    按列印();
    const auto pages = 頁面文字();
    ASSERT_EQ(pages.size(), c.每頁列數.size());
    QStringList all;
    for (size_t p = 0; p < pages.size(); ++p) {
      EXPECT_EQ(pages[p].size(), c.每頁列數[p]);
      all += pages[p];
    }
    EXPECT_EQ(all, rows);
    EXPECT_EQ(env->printer->documents[0].pages[1].at(0).y1, 0);
  }

  // Rows taller than the page: one row a page, no empty page, and it ends.
  env->printer->documents.clear();
  env->printer->height = 200;
  叫出(10);
  頁->文字大小.Text = "72";
  按列印();
  const auto pages = 頁面文字();
  ASSERT_EQ(pages.size(), rows.size());
  for (const QStringList& p : pages) EXPECT_EQ(p.size(), 1);
}

TEST_F(列印頁, 份數方向送到印表機_之後選項回到預設) {
  填入(清單("會員視窗", "消費清單"), {"甲", "乙"});
  叫出(7);
  shoptest::typeText(頁->標題, "消費明細");
  頁->列印份數.Text = "20";
  shoptest::click(頁->列印方向(1));
  EXPECT_FALSE(頁->顯示圖(0).Visible);
  EXPECT_TRUE(頁->顯示圖(1).Visible);
  頁->標題大小.Text = "20";
  頁->文字大小.Text = "14";
  按列印();
  ASSERT_EQ(env->printer->documents.size(), 1u);
  EXPECT_EQ(env->printer->documents[0].job.copies, 20);
  EXPECT_EQ(env->printer->documents[0].job.orientation, 2);
  EXPECT_EQ(頁->列印份數.Text(), "1");
  EXPECT_TRUE(頁->列印方向(0).Value);
  EXPECT_FALSE(頁->列印方向(1).Value);
  EXPECT_TRUE(頁->顯示圖(0).Visible);
  EXPECT_FALSE(頁->顯示圖(1).Visible);
  EXPECT_EQ(頁->文字大小.Text(), "10");
  EXPECT_EQ(頁->標題大小.Text(), "12");
  EXPECT_EQ(頁->標題.Text(), "");
  EXPECT_EQ(頁->Tag(), "7");
}

TEST_F(列印頁, 份數只收一到九百九十九) {
  填入(清單("維修視窗", "維修資料清單"), {"單號 001"});
  struct 案例 {
    const char* 份數;
    int 印出;  // copies sent, 0: refused
  } 案例表[] = {{"0", 0}, {"", 0}, {"1000", 0}, {"99999999999999999999", 0}, {"1", 1}, {"999", 999}};
  for (const 案例& c : 案例表) {
    SCOPED_TRACE(c.份數);
    env->printer->documents.clear();
    env->boxes.clear();
    叫出(3);
    頁->列印份數.Text = QString::fromUtf8(c.份數);
    按列印();
    if (c.印出) {
      ASSERT_EQ(env->printer->documents.size(), 1u);
      EXPECT_EQ(env->printer->documents[0].job.copies, c.印出);
      EXPECT_TRUE(env->boxes.empty());
    } else {
      EXPECT_TRUE(env->printer->documents.empty());
      ASSERT_EQ(env->boxes.size(), 1u);
      EXPECT_EQ(env->boxes[0].title, "問題提示");
      EXPECT_TRUE(頁->Visible);
      EXPECT_EQ(頁->列印份數.Text(), QString::fromUtf8(c.份數));
    }
  }
}

TEST_F(列印頁, 份數欄只收數字_上下按鈕) {
  叫出(8);
  頁->列印份數.Text = "";
  shoptest::typeText(頁->列印份數, "1a2-b");
  EXPECT_EQ(頁->列印份數.Text(), "12");
  struct 案例 {
    const char* 原來;
    bool 向上;
    const char* 之後;
  } 案例表[] = {{"", true, "1"}, {"5", true, "6"}, {"999", true, "1000"},
               {"6", false, "5"}, {"1", false, "1"}, {"", false, ""}};
  for (const 案例& c : 案例表) {
    頁->列印份數.Text = QString::fromUtf8(c.原來);
    shoptest::click(c.向上 ? 頁->按鈕上 : 頁->按鈕下);
    EXPECT_EQ(頁->列印份數.Text(), QString::fromUtf8(c.之後)) << c.原來 << (c.向上 ? " up" : " down");
  }
}

TEST_F(列印頁, 印表機失敗會告知_頁面與選項保留) {
  const QStringList rows = {"一", "二", "三", "四"};
  填入(清單("出售設定", "查詢清單"), rows);
  struct 案例 {
    const char* 名稱;
    std::function<void(RecordingPrinter&)> 設定;
  } 案例表[] = {
      {"沒有印表機", [](RecordingPrinter& p) { p.noPrinter = true; }},
      {"不接受設定", [](RecordingPrinter& p) { p.refuseSettings = true; }},
      {"第一頁失敗", [](RecordingPrinter& p) {
         p.failPage = 1;
         p.height = 1000;
       }},
      {"列印佇列拒收", [](RecordingPrinter& p) { p.refuseJob = "印表機 辦公室 目前不接受列印工作"; }},
  };
  for (const 案例& c : 案例表) {
    SCOPED_TRACE(c.名稱);
    env->printer = std::make_shared<RecordingPrinter>();
    setPrinterBackend(env->printer);
    c.設定(*env->printer);
    env->boxes.clear();
    叫出(1);
    shoptest::typeText(頁->標題, "商品");
    頁->列印份數.Text = "2";
    按列印();
    ASSERT_EQ(env->boxes.size(), 1u);
    EXPECT_EQ(env->boxes[0].title, "錯誤提示");
    EXPECT_EQ(env->boxes[0].icon(), vbCritical);
    EXPECT_TRUE(env->boxes[0].text.startsWith("列印失敗"));
    if (!env->printer->refuseJob.isEmpty()) {
      EXPECT_TRUE(env->boxes[0].text.endsWith(env->printer->refuseJob));
    }
    for (const auto& d : env->printer->documents) EXPECT_FALSE(d.ended);
    EXPECT_TRUE(頁->Visible);
    EXPECT_EQ(頁->標題.Text(), "商品");
    EXPECT_EQ(頁->列印份數.Text(), "2");
    頁->標題.Text = "";
    // The next print goes through.
    env->printer = std::make_shared<RecordingPrinter>();
    setPrinterBackend(env->printer);
    按列印();
    ASSERT_EQ(env->printer->documents.size(), 1u);
    EXPECT_TRUE(env->printer->documents[0].ended);
  }
}

// A long list: the printable height is asked once for the document, not
// before every row; the pointer is busy while it is built and sent; the
// queue shows the typed title, else the list's name.
TEST_F(列印頁, 長清單只問一次紙張高度_忙碌游標_文件名稱) {
  QStringList rows;
  for (int i = 1; i <= 600; ++i) rows << QStringLiteral("第%1列 紅茶 600ml 50").arg(i);
  填入(清單("庫存管理", "查詢清單"), rows);
  env->printer->height = 4000;
  叫出(8);
  按列印();
  ASSERT_EQ(env->printer->documents.size(), 1u);
  const auto& doc = env->printer->documents[0];
  EXPECT_TRUE(doc.ended);
  EXPECT_GT(doc.pages.size(), 20u);
  EXPECT_EQ(env->printer->geometryQueries, 1);
  EXPECT_EQ(doc.pointer, vbHourglass);
  EXPECT_EQ(Screen.MousePointer(), vbDefault);
  EXPECT_EQ(doc.job.title, "庫存清單");
  EXPECT_EQ(doc.pages.back().back().text, rows.back());
  for (const auto& page : doc.pages)
    for (const PrintOp& op : page) EXPECT_LE(op.y2, 4000) << op.text.toStdString();

  struct 案例 {
    int 主題;
    const char* 視窗;
    const char* 清單名;
    const char* 標題;
    const char* 文件名稱;
  };
  const 案例 案例表[] = {
      {1, "出售設定", "查詢清單", "", "商品清單"},
      {4, "查詢記錄", "紀錄清單", "", "出售記錄清單"},
      {9, "E_1", "話簿清單2", "", "通訊簿"},
      {10, "進貨商窗", "進貨清單", "五月進貨", "五月進貨"},
  };
  for (const 案例& c : 案例表) {
    SCOPED_TRACE(c.主題);
    env->printer->documents.clear();
    填入(清單(c.視窗, c.清單名), {"甲"});
    叫出(c.主題);
    頁->標題.Text = QString::fromUtf8(c.標題);
    按列印();
    ASSERT_EQ(env->printer->documents.size(), 1u);
    EXPECT_EQ(env->printer->documents[0].job.title, QString::fromUtf8(c.文件名稱));
  }
}

TEST_F(列印頁, 按鈕的亮起與恢復只在改變時換圖) {
  叫出(8);
  const Picture 列印圖 = 頁->確定列印.Picture;
  const Picture 離開圖 = 頁->離開列印.Picture;
  EXPECT_FALSE(列印圖.isNull());
  shoptest::mouseMove(*頁, 60, 3500);  // the pointer enters the page
  shoptest::mouseMove(頁->確定列印);
  EXPECT_EQ(頁->確定鈕.目前外觀(), ui_common::外觀::亮);
  const Picture 亮 = 頁->確定列印.Picture;
  EXPECT_FALSE(亮 == 列印圖);
  shoptest::mouseMove(頁->確定列印, 30, 30);
  EXPECT_TRUE(頁->確定列印.Picture() == 亮);
  shoptest::mouseMove(頁->離開列印);
  EXPECT_EQ(頁->離開鈕.目前外觀(), ui_common::外觀::亮);
  EXPECT_FALSE(頁->離開列印.Picture() == 離開圖);
  // Leaving the buttons over the page's own surface puts both back.
  shoptest::mouseMove(*頁, 60, 3500);
  EXPECT_EQ(頁->確定鈕.目前外觀(), ui_common::外觀::凸);
  EXPECT_EQ(頁->離開鈕.目前外觀(), ui_common::外觀::凸);
  EXPECT_TRUE(頁->確定列印.Picture() == 列印圖);
  EXPECT_TRUE(頁->離開列印.Picture() == 離開圖);
}

TEST_F(列印頁, 另一個視窗的列印鈕改印它的清單) {
  填入(清單("庫存管理", "查詢清單"), {"庫存"});
  填入(清單("E_1", "話簿清單2"), {"通訊錄"});
  叫出(8);
  // The address book sets 5 after a press in its list while the page is open.
  頁->Tag = "5";
  按列印();
  ASSERT_EQ(頁面文字().size(), 1u);
  EXPECT_EQ(頁面文字()[0], QStringList({"通訊錄"}));
}

struct 只有建立函式的視窗 : Form {
  ListBox 清單{this, "清單"};
};

TEST_F(列印頁, 視窗目錄_依名稱找到已開啟的視窗而不建立) {
  for (const char* n : {"SETUP", "P_列印", "版本升級"}) EXPECT_TRUE(windowNames().contains(n)) << n;
  EXPECT_NE(dynamic_cast<P_列印*>(findWindow("P_列印")), nullptr);
  EXPECT_EQ(findWindow("庫存管理"), nullptr);
  EXPECT_FALSE(isLoaded<庫存管理>());
  Form* f = openWindow("庫存管理");
  EXPECT_EQ(findWindow("庫存管理"), f);
  Unload(*f);
  EXPECT_EQ(findWindow("庫存管理"), nullptr);
  EXPECT_EQ(findWindow("沒有這個視窗"), nullptr);

  // A window added with a factory only is found once the factory made it.
  addWindow("只有建立函式", [] { return static_cast<Form*>(&instance<只有建立函式的視窗>()); });
  EXPECT_EQ(findWindow("只有建立函式"), nullptr);
  Form* g = openWindow("只有建立函式");
  EXPECT_EQ(findWindow("只有建立函式"), g);
  Unload(*g);
  EXPECT_EQ(findWindow("只有建立函式"), nullptr);
}

}  // namespace
