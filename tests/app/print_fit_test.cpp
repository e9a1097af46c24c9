// Every printed page of the program on papers narrower than it is laid out,
// with margins that differ side to side, in both orientations: everything
// drawn lies within the printable area, every column heading and total is
// printed whole, every row once; a page drawn smaller is drawn no smaller
// than it needs, and a paper as large as the page's design gets the page at
// its design size.
#include <gtest/gtest.h>

#include <QDir>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "app/windows.h"
#include "data_store/data_store.h"
#include "monthly_accounts/statement_fixture.h"
#include "platform/windows/font.h"
#include "platform/windows/windows.h"
#include "repairs/repair_window.h"
#include "sales_records/records_window.h"
#include "sales_screen/main_window.h"
#include "stock/sheet_layout.h"
#include "stock/stock_window.h"
#include "system_windows/list_print.h"
#include "support/records.h"
#include "support/window_fixture.h"

namespace {

using namespace platform;
namespace ds = data_store;

// A paper and the margins its printer cannot print on, in points (portrait).
struct 紙 {
  const char* 名;
  const char* 短名;
  double 寬, 高, 左, 右, 上, 下;
  int 可寬() const { return static_cast<int>((寬 - 左 - 右) * 20); }
  int 可高() const { return static_cast<int>((高 - 上 - 下) * 20); }
};
const 紙 紙表[] = {
    {"A4, 18 each side", "a4", 595.28, 841.89, 18, 18, 18, 18},
    {"Letter, 12 left 30 right 40 top 24 bottom", "letter", 612, 792, 12, 30, 40, 24},
    {"B5, 18 left 36 right 24 top 30 bottom", "b5", 515.91, 728.5, 18, 36, 24, 30},
    {"A5, 12 each side", "a5", 419.53, 595.28, 12, 12, 12, 12},
    {"A6, 10 left 20 right 15 top 25 bottom", "a6", 297.64, 419.53, 10, 20, 15, 25},
    {"A3, 18 each side", "a3", 841.89, 1190.55, 18, 18, 18, 18},
};

// What one kind of printed page must show.
struct 頁型 {
  const char* 名;
  // Prints one document in an orientation (portrait, landscape).
  std::function<void(bool 橫)> 印;
  // Texts printed whole on every page (column headings, a page total) and
  // at least once in the document.
  QStringList 每頁有, 有;
  // The rows' texts, each printed exactly once (an empty list: none).
  QStringList 每列一次;
  bool 兩向 = true;  // prints in either orientation
  // A page whose table has an anchor: prints with the anchor at (左, 頂)
  // on the design paper, and the lot rows the design's line leaves a table
  // whose top stands at 頂 (0: none, the table starts under the line; unset:
  // one page, no rows to count).
  std::function<void(bool 橫, int 左, int 頂)> 移印;
  std::function<int(int 頂)> 線上列數;
  // Prints with the anchor placed at (左, 頂) on the design in the other
  // orientation, then turned to 橫 (an anchor may then lie past the paper).
  std::function<void(bool 橫, int 左, int 頂)> 轉印;
  // Rows a page holds that 每列一次 does not count: its first page's.
  int 首頁未計列 = 0;
  // The labels' texts (the title above the table).
  QStringList 標籤;

  頁型() = default;
  頁型(const char* n, std::function<void(bool)> f) : 名(n), 印(std::move(f)) {}
};

class 每種頁面 : public shoptest::視窗測試基底, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    視窗測試基底::SetUp();
    app::registerAllWindows();
  }
  void TearDown() override {
    statement_.reset();
    視窗測試基底::TearDown();
  }

  // ---- The pages, each with data that makes it wide --------------------------

  頁型 盤點表(int 批數 = 60) {
    QString 批;
    for (int i = 1; i <= 批數; ++i)
      批 += shoptest::庫存行({QStringLiteral("47100%1").arg(i), QStringLiteral("高山茶葉禮盒類"),
                             QStringLiteral("特級阿里山高山烏龍茶葉禮盒第%1號").arg(i),
                             QStringLiteral("六百公克鐵罐裝禮盒包裝"), QStringLiteral("2024年1月2日"),
                             QStringLiteral("8"), QString::number(10000 + i), QStringLiteral("1")});
    shoptest::寫入(ds::庫存商品檔, 批);
    auto& w = instance<stock::庫存管理>();
    shoptest::show(w);
    env.advance(200);
    w.盤點列印.onClick();
    w.頁尾列印.Value = 1;
    頁型 t{"stocktaking sheet", [&w](bool 橫) {
             w.列印方向(橫 ? 1 : 0).Value = true;
             w.列印功能_MouseUp(1);
           }};
    t.移印 = [&w](bool 橫, int 左, int 頂) {
      w.列印方向(橫 ? 1 : 0).Value = true;
      w.列印位置.Move(左, 頂);
      w.列印功能_MouseUp(1);
    };
    t.轉印 = [&w](bool 橫, int 左, int 頂) {
      w.列印方向(橫 ? 0 : 1).Value = true;
      w.列印位置.Move(左, 頂);
      w.列印方向(橫 ? 1 : 0).Value = true;
      w.列印功能_MouseUp(1);
    };
    // A page ends with the row whose advance (with the footer's reserve)
    // first passes the line; a line the first row already passes is under
    // the table's top and ends no page.
    t.線上列數 = [&w](int 頂) {
      // The line a portrait page shows; a landscape page's 600 twips above
      // the paper's bottom.
      const int 線 = w.列印方向(1).value() ? w.列印紙張.height() - 600 : w.列印底線.y1();
      const int h = stock::盤點列高(static_cast<int>(Val(w.文字大小.text())));
      const int 列 = (線 - (頂 + 45) - static_cast<int>(Val(w.頁尾列印.Tag))) / h;
      return 列 >= 2 ? 列 : 0;
    };
    t.每頁有 = {"種類", "名稱", "規格", "庫存數量", "盤點數量", "不足數量", stock::盤點頁尾};
    for (int i = 1; i <= 批數; ++i) t.每列一次 << QStringLiteral("特級阿里山高山烏龍茶葉禮盒第%1號").arg(i);
    return t;
  }

  // The note of a sale of 25 rows, in its arrangement's orientation: every
  // column, the remarks, the grid and each page's total, and a label near
  // the right of an A4 page.
  頁型 出貨單(int 列數 = 25) {
    shoptest::寫入(ds::出售設定檔, shoptest::商品行({"4710088123456", "高山茶葉", "特級阿里山高山烏龍茶葉禮盒",
                                                     "六百公克鐵罐裝", "8000", "12345", "0", "0", "0", "0", "0",
                                                     "0", "", "", "p.bmp", {"茶葉烏龍茶葉罐"}}));
    shoptest::寫入(ds::庫存商品檔, shoptest::庫存行({"S1", "茶葉", "烏龍茶葉", "罐", "2024年1月2日", "8", "100", "1",
                                                     "", "", "0", "甲商行"}));
    auto& w = instance<sales_screen::主視窗>();
    env.advance(250);
    env.advance(150);
    shoptest::show(w);
    ds::列印記錄表[0] = shoptest::列印欄{.字體大小 = "14", .紙張大小 = "A4", .列印方向 = "0", .標籤文字 = "出貨單",
                                         .標籤上 = "200", .標籤左 = "300", .表格上 = "900", .表格左 = "300",
                                         .表格選項 = "111"}
                            .欄位();
    ds::列印記錄表[1] = shoptest::列印欄{.字體大小 = "12", .紙張大小 = "A4", .列印方向 = "0", .標籤文字 = "日期標籤",
                                         .標籤上 = "200", .標籤左 = "9000"}
                            .欄位();
    ds::列印記錄筆數 = 2;
    ds::列印記憶[0] = QStringLiteral("7");
    ds::設定值[16] = QStringLiteral("001111111111");  // all eight columns
    ds::售完列印旗標 = true;
    w.條碼編號.SetFocus();
    for (int i = 0; i <= 列數; ++i) {
      QWidget* k = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
      if (i < 列數) QTest::keyClicks(k, QStringLiteral("4710088123456"));
      QTest::keyClick(k, Qt::Key_Return);
      shoptest::settle();
    }
    EXPECT_TRUE(w.結算框.visible());
    env.answers({vbYes});
    QWidget* k = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClicks(k, QStringLiteral("9999999"));
    QTest::keyClick(k, Qt::Key_Return);
    shoptest::settle();
    EXPECT_TRUE(w.重新列印窗.visible());
    頁型 t{"delivery note", [&w](bool 橫) {
             for (int i = 0; i < ds::列印記錄筆數; ++i) ds::列印記錄表[i][5] = 橫 ? "1" : "0";
             w.重印頁碼 = 0;
             w.列印出貨單();
           }};
    // The arrangement's table placed at (左, 頂) on A4 in an orientation.
    t.移印 = [&w](bool 橫, int 左, int 頂) {
      for (int i = 0; i < ds::列印記錄筆數; ++i) {
        ds::列印記錄表[i][5] = 橫 ? "1" : "0";
        ds::列印記錄表[i][10] = QString::number(頂);
        ds::列印記錄表[i][11] = QString::number(左);
      }
      w.重印頁碼 = 0;
      w.列印出貨單();
    };
    // Saved after the paper was turned: the anchor where it was placed.
    t.轉印 = t.移印;
    t.每頁有 = {"序號", "條碼編號", "品名", "規格", "數量", "單價", "總計", "累積金額", "      備     註       ",
               "出貨單", "2024年5月15日"};
    // The page totals add up to the sale; the last running total is there.
    t.有 = {QString::number(12345 * 列數)};
    // The running totals; the first row's is its amount.
    for (int i = 2; i <= 列數; ++i) t.每列一次 << QString::number(12345 * i);
    t.首頁未計列 = 1;
    t.標籤 = {"出貨單", "2024年5月15日"};
    return t;
  }

  // A statement of 40 transactions with every column, the remarks, the
  // grid, each page's total and a label.
  頁型 對帳單(int 筆數 = 40) {
    statement_ = std::make_unique<monthly_accounts_test::頁窗>();
    auto& 窗 = *statement_;
    窗.填入(筆數);
    auto& 頁 = 窗.頁;
    頁.標籤.增加標籤();
    頁.標籤.文字輸入區.Text = QStringLiteral("大同商行對帳單");
    頁.開啟(筆數 + 1);
    頁.紙張大小(0).Value = true;
    頁.表格狀態.Value = 1;
    頁.備註狀態.Value = 1;
    頁.總計狀態.Value = 1;
    頁型 t{"statement", [&頁](bool 橫) {
             頁.列印方向(橫 ? 1 : 0).Value = true;
             頁.列印功能_MouseUp(1);
           }};
    t.每頁有 = {"條碼號", "分類", "名稱", "規格", "交易價", "數量", "總計", "交易日期", "結帳狀況", "累積金額",
               "     備     註       ", "大同商行對帳單"};
    t.移印 = [&頁](bool 橫, int 左, int 頂) {
      頁.列印方向(橫 ? 1 : 0).Value = true;
      頁.列印位置.Move(左, 頂);
      頁.列印功能_MouseUp(1);
    };
    t.轉印 = [&頁](bool 橫, int 左, int 頂) {
      頁.列印方向(橫 ? 0 : 1).Value = true;
      頁.列印位置.Move(左, 頂);
      頁.列印方向(橫 ? 1 : 0).Value = true;
      頁.列印功能_MouseUp(1);
    };
    t.標籤 = {"大同商行對帳單"};
    if (筆數 == 40) t.有 = {QStringLiteral("82000")};  // the five-digit running total of the last row
    for (int k = 0; k < 筆數; ++k) t.每列一次 << QStringLiteral("A%1").arg(k);
    return t;
  }

  // The income table of a year, its months across, at 10 points, two
  // categories sold every month.
  頁型 收入統計() {
    shoptest::寫入(ds::出售設定檔, QStringLiteral("x\r\n"));
    ds::出售商品筆數 = 2;
    ds::出售品名表[0] = {QStringLiteral("飲料"), QStringLiteral("紅茶"), {}};
    ds::出售品名表[1] = {QStringLiteral("零食"), QStringLiteral("洋芋片"), {}};
    for (int 月 = 1; 月 <= 12; ++月) {
      QString 行;
      for (const auto& [類, 名] : {std::pair{"飲料", "紅茶"}, std::pair{"零食", "洋芋片"}}) {
        shoptest::出售欄 f;
        f.條碼編號 = "1", f.物品類別 = 類, f.商品名稱 = 名, f.進貨價 = "10", f.出售金額 = "123456", f.數量 = "2";
        f.出售日期 = QStringLiteral("2024年%1月2日").arg(月), f.交易序號 = "A1";
        行 += shoptest::出售行(f);
      }
      shoptest::寫入(ds::出售記錄檔名(2024, 月), 行);
    }
    auto& w = instance<sales_records::查詢記錄>();
    shoptest::show(w);
    env.advance(200);
    w.查詢功能.ListIndex = 3;
    env.advance(100);
    w.每天年份.ListIndex = 2024 - 2007;
    env.advance(100);
    EXPECT_TRUE(w.每月直表.visible());
    w.文字大小.Text = QStringLiteral("10");
    w.列印.onClick();
    頁型 t{"income statistics", [&w](bool 橫) {
             w.列印方向(橫 ? 1 : 0).Value = true;
             w.列印功能_MouseUp(2);
           }};
    t.移印 = [&w](bool 橫, int 左, int 頂) {
      w.列印方向(橫 ? 1 : 0).Value = true;
      w.列印位置.Move(左, 頂);
      w.列印功能_MouseUp(2);
    };
    t.轉印 = [&w](bool 橫, int 左, int 頂) {
      w.列印方向(橫 ? 0 : 1).Value = true;
      w.列印位置.Move(左, 頂);
      w.列印方向(橫 ? 1 : 0).Value = true;
      w.列印功能_MouseUp(2);
    };
    t.有 = {"出售種類", "1月", "12月", "收入", "利潤", "數量", "收入共計", "123456"};
    return t;
  }

  // A list as its window shows it, printed through the list-printing page
  // with a title: rows 130 characters wide.
  頁型 清單(const char* 名, const char* 視窗, const char* 清單名, int 主題) {
    Form* 窗 = openWindow(QString::fromUtf8(視窗));
    shoptest::show(*窗);
    env.advance(300);
    auto& 清 = dynamic_cast<ListBox&>(shoptest::find(*窗, QString::fromUtf8(清單名)));
    QStringList 列;
    列 << QStringLiteral("編號  姓名        電話            地址                                              "
                         "備註                                        金額");
    for (int i = 1; i <= 70; ++i)
      列 << QStringLiteral("%1  王小明%2    0912-345-678    台北市中正區重慶南路一段一百二十二號十樓之三      "
                           "每月十日結帳，貨到付款，請先來電確認      %3")
                .arg(i, 4, 10, QChar(u'0'))
                .arg(i, 3, 10, QChar(u'0'))
                .arg(10000 + i);
    清.Clear();
    for (const QString& r : 列) 清.AddItem(r);
    auto* 頁 = static_cast<system_windows::P_列印*>(openWindow(QStringLiteral("P_列印")));
    頁型 t{名, [this, 頁, 主題](bool 橫) {
             頁->Tag = QString::number(主題);
             shoptest::show(*頁);
             頁->標題.Text = QStringLiteral("清單");
             頁->標題大小.Text = QStringLiteral("16");
             頁->列印方向(橫 ? 1 : 0).Value = true;
             shoptest::click(頁->確定列印);
           }};
    t.有 = {QStringLiteral("清單")};
    t.每列一次 = 列;
    return t;
  }

  // The repair receipt of a new order: laid out 12000 twips wide, portrait.
  頁型 簽收單() {
    auto& w = *static_cast<repairs::維修視窗*>(openWindow(QStringLiteral("維修視窗")));
    shoptest::show(w);
    env.advance(300);
    shoptest::click(w.新增維修);
    w.送修人.Text = QStringLiteral("王小明");
    w.商品金額.Text = QStringLiteral("12000");
    shoptest::click(w.列印鈕);
    頁型 t{"repair receipt", [&w](bool) { shoptest::click(w.列印簽收單); }};
    t.有 = {"姓名 : 王小明", "商品金額 : 12000", "維修日期 : 2024年5月15日"};
    t.兩向 = false;
    return t;
  }

  頁型 頁面(const QString& 名) {
    if (名 == u"sheet") return 盤點表();
    if (名 == u"note") return 出貨單();
    if (名 == u"statement") return 對帳單();
    if (名 == u"statistics") return 收入統計();
    if (名 == u"members") return 清單("member list", "會員視窗", "現有客戶清單", 6);
    if (名 == u"address_book") return 清單("address book", "E_1", "話簿清單2", 9);
    if (名 == u"purchases") return 清單("purchase list", "進貨商窗", "進貨清單", 10);
    if (名 == u"stock_list") return 清單("stock list", "庫存管理", "查詢清單", 8);
    if (名 == u"receipt") return 簽收單();
    ADD_FAILURE() << "no such page";
    return {};
  }

  // Prints t in an orientation on a printable area 寬 x 高 with no message
  // shown: the one document sent.
  const RecordingPrinter::Document& 印於(const 頁型& t, bool 橫, int 寬, int 高) {
    env.printer->width = 寬;
    env.printer->height = 高;
    env.printer->documents.clear();
    t.印(橫);
    EXPECT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
    EXPECT_EQ(env.printer->documents.size(), 1u);
    return env.printer->documents.at(0);
  }

  std::unique_ptr<monthly_accounts_test::頁窗> statement_;
};

// A printer that fails by throwing as the document is sent (as a print
// system's library might, out of memory).
class 拋出的印表機 : public RecordingPrinter {
 public:
  Result end() override {
    RecordingPrinter::end();
    throw std::runtime_error("列印系統沒有記憶體");
  }
};

// Every print shows the wait pointer while its pages are laid out and sent,
// and the normal pointer is back after it: when it prints, when the print
// system refuses it (its message answered with the normal pointer), and when
// the printer throws.
TEST_P(每種頁面, 印時顯示等待游標_印完或失敗都恢復) {
  const 頁型 t = 頁面(QString::fromUtf8(GetParam()));
  ASSERT_TRUE(t.印);
  auto 印 = [&] {
    env.boxes.clear();
    env.pointers.clear();
    env.printer->documents.clear();
    runHandler([&] { t.印(false); });
    EXPECT_EQ(Screen.MousePointer(), vbDefault);
    ASSERT_FALSE(env.pointers.empty());
    EXPECT_EQ(env.pointers.front(), vbHourglass);
    EXPECT_EQ(env.pointers.back(), vbDefault);
    for (const shoptest::ShownBox& b : env.boxes) EXPECT_EQ(b.pointer, vbDefault) << b.text.toStdString();
  };
  {
    SCOPED_TRACE("printed");
    印();
    ASSERT_EQ(env.printer->documents.size(), 1u);
    EXPECT_TRUE(env.printer->documents[0].ended);
    EXPECT_EQ(env.printer->documents[0].pointer, vbHourglass);
    EXPECT_TRUE(env.boxes.empty());
  }
  {
    SCOPED_TRACE("refused");
    env.printer->refuseJob = QStringLiteral("印表機已停用");
    印();
    env.printer->refuseJob.clear();
    EXPECT_FALSE(env.boxes.empty());
  }
  {
    SCOPED_TRACE("thrown");
    auto 拋出 = std::make_shared<拋出的印表機>();
    setPrinterBackend(拋出);
    印();
    setPrinterBackend(env.printer);
    Printer.KillDoc();
    EXPECT_FALSE(env.boxes.empty());
  }
}

// How far an operation reaches (texts as the printer measured them).
QRect 範圍(const PrintOp& op) {
  return QRect(QPoint(std::min(op.x1, op.x2), std::min(op.y1, op.y2)),
               QPoint(std::max(op.x1, op.x2), std::max(op.y1, op.y2)));
}

// A document as drawn at its design size: each text's font size and the
// reach of every page's drawing together.
struct 設計樣 {
  QHash<QString, double> 字級;
  QRect 範圍;
};
設計樣 量設計(const RecordingPrinter::Document& d) {
  設計樣 r;
  for (const auto& page : d.pages)
    for (const PrintOp& op : page) {
      r.範圍 |= 範圍(op);
      if (op.kind == PrintOp::Kind::Text) r.字級.insert(op.text, op.font.size);
    }
  return r;
}

// The pages as pictures to look at, when SHOP_PRINT_FIT_PNG names a folder:
// the printable area white within a grey edge, 8 twips a dot.
void 存圖(const RecordingPrinter::Document& d, int W, int H, const QString& 名) {
  const QString 夾 = qEnvironmentVariable("SHOP_PRINT_FIT_PNG");
  if (夾.isEmpty()) return;
  for (size_t p = 0; p < d.pages.size(); ++p) {
    QImage img(W / 8 + 41, H / 8 + 41, QImage::Format_RGB32);
    img.fill(QColor(190, 190, 190));
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.translate(20, 20);
    g.scale(1 / 8.0, 1 / 8.0);
    g.fillRect(QRect(0, 0, W, H), Qt::white);
    for (const PrintOp& op : d.pages[p]) {
      const QColor c(op.color & 0xFF, (op.color >> 8) & 0xFF, (op.color >> 16) & 0xFF);
      g.setPen(QPen(c, op.width * 8));
      if (op.kind == PrintOp::Kind::Text) {
        QFont f = printerFont(op.font);
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(op.font.size * 20))));
        g.setFont(f);
        g.drawText(QRectF(op.x1, op.y1, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, op.text);
      } else if (op.kind == PrintOp::Kind::Line) {
        g.drawLine(op.x1, op.y1, op.x2, op.y2);
      } else {
        g.drawRect(QRect(QPoint(op.x1, op.y1), QPoint(op.x2, op.y2)).normalized());
      }
    }
    g.end();
    img.save(QDir(夾).filePath(名 + QStringLiteral("-%1.png").arg(p + 1)));
  }
}

TEST_P(每種頁面, 在每種紙上都不裁切_每列印一次_放得下就照原尺寸) {
  const 頁型 t = 頁面(QString::fromUtf8(GetParam()));
  ASSERT_TRUE(t.印);
  env.boxes.clear();
  for (const bool 橫 : {false, true}) {
    if (橫 && !t.兩向) continue;
    SCOPED_TRACE(橫 ? "landscape" : "portrait");
    // The page at its design size: on a paper larger than any.
    env.printer->width = env.printer->height = 200000;
    env.printer->documents.clear();
    t.印(橫);
    ASSERT_EQ(env.printer->documents.size(), 1u);
    const auto [原字級, 原範圍] = 量設計(env.printer->documents[0]);

    for (const 紙& z : 紙表) {
      SCOPED_TRACE(z.名);
      const RecordingPrinter::Document& d = 印於(t, 橫, z.可寬(), z.可高());
      ASSERT_TRUE(d.ended);
      const bool 橫紙 = d.job.orientation == 2;
      const int W = 橫紙 ? z.可高() : z.可寬(), H = 橫紙 ? z.可寬() : z.可高();
      存圖(d, W, H, QStringLiteral("%1-%2-%3").arg(QString::fromUtf8(GetParam()), QString::fromUtf8(z.短名),
                                                   橫 ? QStringLiteral("landscape") : QStringLiteral("portrait")));
      QStringList 全部;
      for (size_t p = 0; p < d.pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        QStringList 本頁;
        QRect 本頁範圍;
        double 比 = 1;
        for (const PrintOp& op : d.pages[p]) {
          const QRect r = 範圍(op);
          本頁範圍 |= r;
          EXPECT_TRUE(r.left() >= 0 && r.top() >= 0 && r.right() <= W && r.bottom() <= H)
              << op.text.toStdString() << " from (" << r.left() << ", " << r.top() << ") to (" << r.right() << ", "
              << r.bottom() << ") on " << W << " x " << H;
          if (op.kind != PrintOp::Kind::Text) continue;
          本頁 << op.text;
          比 = std::min(比, op.font.size / 原字級.value(op.text, op.font.size));
        }
        for (const QString& h : t.每頁有) EXPECT_TRUE(本頁.contains(h)) << h.toStdString();
        // Drawn smaller only as far as the printable area asks.
        if (比 < 1) {
          EXPECT_GE(std::max(double(本頁範圍.right()) / W, double(本頁範圍.bottom()) / H), 0.97) << 比;
        }
        if (原範圍.right() <= W && 原範圍.bottom() <= H) {
          EXPECT_EQ(比, 1) << "the page fits at its design size";
        }
        全部 << 本頁;
      }
      for (const QString& h : t.有) EXPECT_TRUE(全部.contains(h)) << h.toStdString();
      for (const QString& r : t.每列一次) EXPECT_EQ(全部.count(r), 1) << r.toStdString();
      // A3 holds every page at its design size.
      if (z.可寬() >= 16000) {
        EXPECT_TRUE(原範圍.right() <= W && 原範圍.bottom() <= H);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(頁, 每種頁面,
                         ::testing::Values("sheet", "note", "statement", "statistics", "members", "address_book",
                                           "purchases", "stock_list", "receipt"),
                         [](const auto& i) { return std::string(i.param); });

// ---- A page at its default place ------------------------------------------------

class 原位頁面 : public 每種頁面 {
 protected:
  頁型 原位頁(const QString& 名) {
    if (名 != u"narrow_note") return 頁面(名);
    // The note of three columns without the remarks, its date label near
    // the left: a page that fits A6 across.
    頁型 t = 出貨單();
    ds::設定值[16] = QStringLiteral("001000001100");  // 序號, 總計, 累積金額
    ds::列印記錄表[0][15] = QStringLiteral("101");
    ds::列印記錄表[1][9] = QStringLiteral("2400");
    t.每頁有 = {"序號", "總計", "累積金額", "出貨單", "2024年5月15日"};
    return t;
  }
};

// Every page type with its table where it is laid out (the delivery note's
// under its labels, 660 twips below the anchor's first place), on papers
// of every size in both orientations: where the design fits the paper's
// printable width, every text is drawn at its design size and column, and
// the first page's labels, headings and rows stand where the design puts
// them; the rows end on the sheet instead of the page being drawn smaller.
TEST_P(原位頁面, 放得下就照設計尺寸與位置) {
  const 頁型 t = 原位頁(QString::fromUtf8(GetParam()));
  ASSERT_TRUE(t.印);
  env.boxes.clear();
  int 比過 = 0;
  for (const bool 橫 : {false, true}) {
    if (橫 && !t.兩向) continue;
    SCOPED_TRACE(橫 ? "landscape" : "portrait");
    const RecordingPrinter::Document 設計 = 印於(t, 橫, 200000, 200000);
    const int 設計寬 = 量設計(設計).範圍.right();
    QHash<QString, const PrintOp*> 設計字;  // each text's first drawing
    QHash<QString, int> 首頁頂;             // its top on the first page
    QSet<QString> 同頁多次;                 // drawn more than once on a page: no one place
    for (size_t p = 0; p < 設計.pages.size(); ++p) {
      QSet<QString> 本頁;
      for (const PrintOp& op : 設計.pages[p]) {
        if (op.kind != PrintOp::Kind::Text) continue;
        if (!設計字.contains(op.text)) 設計字.insert(op.text, &op);
        if (p == 0) 首頁頂.insert(op.text, op.y1);
        if (本頁.contains(op.text)) 同頁多次.insert(op.text);
        本頁.insert(op.text);
      }
    }
    for (const 紙& z : 紙表) {
      SCOPED_TRACE(z.名);
      const RecordingPrinter::Document& d = 印於(t, 橫, z.可寬(), z.可高());
      const int W = d.job.orientation == 2 ? z.可高() : z.可寬();
      if (設計寬 > W) continue;  // drawn smaller to fit across (D36)
      // A document whose rows go on one sheet with its table at its first
      // place stays on one sheet, drawn smaller as far as its table's place
      // (below its first place) needs.
      if (d.pages.size() == 1 && 量設計(d).字級 != 量設計(設計).字級) continue;
      ++比過;
      // The first page's last row: what stands above it does not depend on
      // where the page ends.
      int 末列頂 = -1;
      for (const PrintOp& op : d.pages.front())
        if (op.kind == PrintOp::Kind::Text && t.每列一次.contains(op.text)) 末列頂 = std::max(末列頂, op.y1);
      for (size_t p = 0; p < d.pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        for (const PrintOp& op : d.pages[p]) {
          if (op.kind != PrintOp::Kind::Text || !設計字.contains(op.text)) continue;
          const PrintOp& 原 = *設計字.value(op.text);
          EXPECT_EQ(op.font.size, 原.font.size) << op.text.toStdString();
          if (同頁多次.contains(op.text)) continue;
          EXPECT_EQ(op.x1, 原.x1) << op.text.toStdString();
          if (p == 0 && op.y1 <= 末列頂 && 首頁頂.contains(op.text)) {
            EXPECT_EQ(op.y1, 首頁頂.value(op.text)) << op.text.toStdString();
          }
        }
      }
      if (HasFailure()) return;
    }
  }
  EXPECT_GT(比過, 0) << "no paper holds the page across";
}

INSTANTIATE_TEST_SUITE_P(頁, 原位頁面,
                         ::testing::Values("narrow_note", "note", "sheet", "statement", "statistics", "members",
                                           "receipt"),
                         [](const auto& i) { return std::string(i.param); });

// ---- A table moved on its page ----------------------------------------------------

// Where the anchor stands against an edge of the printable area: well
// inside it, on the edge, or past it (as far as the design paper allows).
enum class 處 { 內, 齊, 外 };
struct 錨例 {
  處 左, 頂;
  const char* 名;
};
const 錨例 錨表[] = {
    {處::內, 處::內, "inside"},         {處::齊, 處::內, "at-width"},  {處::外, 處::內, "past-width"},
    {處::內, 處::齊, "at-height"},      {處::內, 處::外, "past-height"}, {處::外, 處::外, "past-both"},
};
int 錨位(處 c, int 可, int 紙) { return c == 處::內 ? 1000 : c == 處::齊 ? 可 : std::min(可 + 3000, 紙 - 300); }

class 移動表格 : public 每種頁面 {};

// The table's anchor moved inside, onto and past the printable width and
// height of A6 and A4 paper with margins, in both orientations, on an A4
// design: the page is drawn smaller about its origin, the anchor's offset
// with the table (its grid's corner is the anchor's place times the page's
// scale), no smaller than the printable area asks; everything lies on the
// sheet; no sheet is blank and every row is printed once; a page holds the
// rows the design's line leaves under the table, or those the paper holds
// with the table at its first place where that is fewer (at least half of
// them for a table in the upper half of the sheet, which may print at its
// design size).
TEST_P(移動表格, 隨頁縮小_整頁留在紙上_不印空白頁) {
  const 頁型 t = 頁面(QString::fromUtf8(GetParam()));
  ASSERT_TRUE(t.移印);
  env.boxes.clear();
  const auto 頁的比 = [](const std::vector<PrintOp>& 頁, const QHash<QString, double>& 原字級) {
    double 最小 = 1, 最大 = 0;
    for (const PrintOp& op : 頁)
      if (op.kind == PrintOp::Kind::Text) {
        const double 比 = op.font.size / 原字級.value(op.text, op.font.size);
        最小 = std::min(最小, 比), 最大 = std::max(最大, 比);
      }
    EXPECT_LT(最大 - 最小, 1e-9) << "one scale a page";
    return 最小;
  };
  const auto 列數 = [&t](const std::vector<PrintOp>& 頁) {
    int n = 0;
    for (const PrintOp& op : 頁)
      if (op.kind == PrintOp::Kind::Text && t.每列一次.contains(op.text)) ++n;
    return n;
  };
  for (const char* 短名 : {"a6", "a4"}) {
    const 紙& z = *std::find_if(std::begin(紙表), std::end(紙表), [&](const 紙& p) { return p.短名 == std::string(短名); });
    for (const bool 橫 : {false, true}) {
      const auto [紙寬, 紙高] = ui_common::紙張尺寸(0, 橫);  // the design paper: A4
      const int W = 橫 ? z.可高() : z.可寬(), H = 橫 ? z.可寬() : z.可高();
      for (const 錨例& c : 錨表) {
        const int 左 = 錨位(c.左, W, 紙寬), 頂 = 錨位(c.頂, H, 紙高);
        SCOPED_TRACE(std::string(z.名) + (橫 ? ", landscape, " : ", portrait, ") + c.名 + " (" + std::to_string(左) +
                     ", " + std::to_string(頂) + ")");
        // The design: on a paper larger than any, the texts at their sizes
        // and (one page) the whole drawing's reach from the origin.
        env.printer->width = env.printer->height = 200000;
        env.printer->documents.clear();
        t.移印(橫, 左, 頂);
        ASSERT_EQ(env.printer->documents.size(), 1u);
        const auto [原字級, 原範圍] = 量設計(env.printer->documents[0]);
        // The rows a page holds with the table at its first place.
        int 起始列數 = 0;
        if (t.線上列數) {
          env.printer->width = z.可寬();
          env.printer->height = z.可高();
          env.printer->documents.clear();
          t.移印(橫, 左, 240);
          ASSERT_EQ(env.printer->documents.size(), 1u);
          const auto& 起 = env.printer->documents[0].pages;
          起始列數 = 列數(起.front());
          for (size_t p = 0; p + 1 < 起.size(); ++p) 起始列數 = std::min(起始列數, 列數(起[p]));
        }

        env.printer->width = z.可寬();
        env.printer->height = z.可高();
        env.printer->documents.clear();
        t.移印(橫, 左, 頂);
        ASSERT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
        ASSERT_EQ(env.printer->documents.size(), 1u);
        const RecordingPrinter::Document& d = env.printer->documents[0];
        ASSERT_TRUE(d.ended);
        ASSERT_EQ(d.job.orientation, 橫 ? 2 : 1);
        存圖(d, W, H,
             QStringLiteral("moved-%1-%2-%3-%4")
                 .arg(QString::fromUtf8(GetParam()), QString::fromUtf8(z.短名),
                      橫 ? QStringLiteral("landscape") : QStringLiteral("portrait"), QString::fromUtf8(c.名)));
        // A moved table keeps at least half the rows of its first place on
        // a sheet: all of them where it is paged as there (its page drawn
        // smaller), fewer where it stands at the cost of one sheet more.
        const auto 至少列數 = [&](int) { return 起始列數 / 2; };
        if (t.線上列數) {
          // Every row once, none on a sheet of its own for want of room.
          const int 線上 = t.線上列數(頂);
          const int 至少 = 線上 > 0 ? std::min(線上, 至少列數(頂)) : 至少列數(頂);
          ASSERT_GE(至少, 2);
          // A table left where it stands may cost one sheet more.
          ASSERT_LE(d.pages.size(), static_cast<size_t>(t.每列一次.size() / 至少 + 2));
        } else {
          ASSERT_EQ(d.pages.size(), 1u);
        }
        QStringList 全部;
        for (size_t p = 0; p < d.pages.size(); ++p) {
          SCOPED_TRACE("page " + std::to_string(p + 1));
          const std::vector<PrintOp>& 頁 = d.pages[p];
          QRect 本頁範圍;
          int 格左 = INT_MAX, 格頂 = INT_MAX;
          for (const PrintOp& op : 頁) {
            const QRect r = 範圍(op);
            本頁範圍 |= r;
            EXPECT_TRUE(r.left() >= 0 && r.top() >= 0 && r.right() <= W && r.bottom() <= H)
                << op.text.toStdString() << " from (" << r.left() << ", " << r.top() << ") to (" << r.right()
                << ", " << r.bottom() << ") on " << W << " x " << H;
            if (op.kind == PrintOp::Kind::Text) {
              全部 << op.text;
            } else {
              格左 = std::min(格左, std::min(op.x1, op.x2));
              格頂 = std::min(格頂, std::min(op.y1, op.y2));
            }
          }
          const double 比 = 頁的比(頁, 原字級);
          // The grid's corner is the anchor's place drawn at the page's
          // scale: the offset shrinks with the table (a page after the
          // first has it at its first place); at 4 pt (10 pt texts drawn at
          // 0.4) the table has come left or up as far as 4 pt needs.
          const int 表頂 = p == 0 ? 頂 : std::min(頂, 240);
          const bool 四點 = 比 < 0.4 + 1e-6;
          if (!四點) {
            EXPECT_NEAR(格左, 左 * 比, 1.01) << 比;
            EXPECT_NEAR(格頂, 表頂 * 比, 1.01) << 比;
          } else {
            EXPECT_LE(格左, 左 * 比 + 1.01) << 比;
            EXPECT_LE(格頂, 表頂 * 比 + 1.01) << 比;
          }
          // No smaller than the printable area asks.
          if (比 < 1 && !四點 && p > 0) {
            EXPECT_GE(std::max(double(本頁範圍.right()) / W, double(本頁範圍.bottom()) / H), 0.97) << 比;
          }
          if (t.線上列數) {
            const int n = 列數(頁);
            EXPECT_GE(n, 1);
            if (p + 1 < d.pages.size()) {
              // The first sheet where the table stands: two rows at least;
              // the rest at its first place.
              const int 線上 = t.線上列數(p == 0 ? 頂 : std::min(頂, 240));
              EXPECT_GE(n, p == 0 ? 2 : 線上 > 0 ? std::min(線上, 至少列數(頂)) : 至少列數(頂));
            }
          } else {
            // The one page at the scale at which the whole design, from the
            // page's origin, fits the printable area.
            const double 應 = std::min({1.0, double(W) / 原範圍.right(), double(H) / 原範圍.bottom()});
            // (Below 4 pt the table has come back as far as 4 pt needs:
            // larger than that.)
            if (比 > 0.4 + 1e-6) {
              EXPECT_LE(比, 應 + 1e-9);
            }
            EXPECT_GE(比, 應 * 0.99);
          }
        }
        for (const QString& h : t.有) EXPECT_TRUE(全部.contains(h)) << h.toStdString();
        for (const QString& r : t.每列一次) EXPECT_EQ(全部.count(r), 1) << r.toStdString();
        if (HasFatalFailure()) return;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(頁, 移動表格, ::testing::Values("sheet", "statistics"),
                         [](const auto& i) { return std::string(i.param); });

// ---- One rule for every moved table ---------------------------------------------

// Papers small and turned: A4, A5, A6, a form of A4's width and half its
// height, and a narrow roll.
const 紙 小紙表[] = {
    {"A4, 18 each side", "a4", 595.28, 841.89, 18, 18, 18, 18},
    {"A5, 12 each side", "a5", 419.53, 595.28, 12, 12, 12, 12},
    {"A6, 10 left 20 right 15 top 25 bottom", "a6", 297.64, 419.53, 10, 20, 15, 25},
    {"half-height form, 12 each side", "half", 595.28, 420.94, 12, 12, 12, 12},
    {"80 mm roll, 11 each side, 5 top and bottom", "roll", 226.77, 841.89, 11.34, 11.34, 5, 5},
};

// Where the table is put on an A4 design of the orientation printed
// (紙寬 x 紙高). 轉: placed on the design in the other orientation (past
// the turned paper's edge), then turned.
struct 移法 {
  const char* 名;
  std::function<std::pair<int, int>(int 紙寬, int 紙高)> 位;
  bool 轉 = false;
};
const 移法 移法表[] = {
    {"first place", [](int, int) { return std::pair{240, 240}; }},
    {"right", [](int 紙寬, int) { return std::pair{紙寬 / 2, 240}; }},
    {"down", [](int, int 紙高) { return std::pair{240, 紙高 * 11 / 20}; }},
    {"both", [](int 紙寬, int 紙高) { return std::pair{紙寬 / 2, 紙高 * 11 / 20}; }},
    // Past the paper's bottom edge (kept from a longer paper).
    {"below the paper", [](int, int 紙高) { return std::pair{240, 紙高 + 500}; }},
    // A portrait design turned to landscape: the table 15000 down; a
    // landscape one turned to portrait: 15000 across.
    {"past the turned paper",
     [](int 紙寬, int 紙高) { return 紙高 < 紙寬 ? std::pair{240, 15000} : std::pair{15000, 240}; }, true},
};

class 移動表格規則 : public 每種頁面 {
 protected:
  頁型 大頁面(const QString& 名) {
    if (名 == u"note") return 出貨單(90);
    if (名 == u"statement") return 對帳單(70);
    return 頁面(名);
  }
};

// Every page whose table can be moved, on every paper in both
// orientations, its table at its first place, moved right, down, both,
// below the paper's edge and past the edge of the turned paper: everything
// lies inside the printable area, every row is printed once, no page but
// the last holds a single row, and there are no more pages than the same
// design gives at its first place on that paper, or on A4 with the same
// move, and one more; a table brought back onto its paper from past its
// foot comes back under the labels above it (never over the title), the
// same pages whether the layout or the designer brings it back; one
// brought back from past its right edge prints its first place's pages.
TEST_P(移動表格規則, 頁數不多於原位或A4同位_每列一次_不出可印範圍) {
  const 頁型 t = 大頁面(QString::fromUtf8(GetParam()));
  ASSERT_TRUE(t.移印 && t.轉印);
  env.boxes.clear();
  const auto 列數 = [&t](const std::vector<PrintOp>& 頁) {
    int n = 0;
    for (const PrintOp& op : 頁)
      if (op.kind == PrintOp::Kind::Text && t.每列一次.contains(op.text)) ++n;
    return n;
  };
  for (const bool 橫 : {false, true}) {
    const auto [紙寬, 紙高] = ui_common::紙張尺寸(0, 橫);
    std::map<std::string, size_t> 原位頁數;  // by paper
    std::map<std::string, std::vector<std::vector<PrintOp>>> 原位頁, 帶回頁;
    for (const 移法& m : 移法表) {
      const auto [左, 頂] = m.位(紙寬, 紙高);
      size_t A4頁數 = 0;
      for (const 紙& z : 小紙表) {
        SCOPED_TRACE(std::string(z.名) + (橫 ? ", landscape, " : ", portrait, ") + m.名 + " (" +
                     std::to_string(左) + ", " + std::to_string(頂) + ")");
        env.printer->width = z.可寬();
        env.printer->height = z.可高();
        env.printer->documents.clear();
        (m.轉 ? t.轉印 : t.移印)(橫, 左, 頂);
        ASSERT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
        ASSERT_EQ(env.printer->documents.size(), 1u);
        const RecordingPrinter::Document& d = env.printer->documents[0];
        ASSERT_TRUE(d.ended);
        ASSERT_EQ(d.job.orientation, 橫 ? 2 : 1);
        const int W = 橫 ? z.可高() : z.可寬(), H = 橫 ? z.可寬() : z.可高();
        存圖(d, W, H,
             QStringLiteral("rule-%1-%2-%3-%4")
                 .arg(QString::fromUtf8(GetParam()), QString::fromUtf8(z.短名),
                      橫 ? QStringLiteral("landscape") : QStringLiteral("portrait"),
                      QString::fromUtf8(m.名).replace(u' ', u'-')));
        QStringList 全部;
        for (size_t p = 0; p < d.pages.size(); ++p) {
          SCOPED_TRACE("page " + std::to_string(p + 1));
          for (const PrintOp& op : d.pages[p]) {
            const QRect r = 範圍(op);
            EXPECT_TRUE(r.left() >= 0 && r.top() >= 0 && r.right() <= W && r.bottom() <= H)
                << op.text.toStdString() << " from (" << r.left() << ", " << r.top() << ") to (" << r.right()
                << ", " << r.bottom() << ") on " << W << " x " << H;
            if (op.kind == PrintOp::Kind::Text) 全部 << op.text;
          }
          if (p + 1 < d.pages.size()) {
            EXPECT_GE(列數(d.pages[p]) + (p == 0 ? t.首頁未計列 : 0), 2) << "a row a sheet";
          }
        }
        for (const QString& h : t.有) EXPECT_TRUE(全部.contains(h)) << h.toStdString();
        for (const QString& r : t.每列一次) EXPECT_EQ(全部.count(r), 1) << r.toStdString();

        const size_t n = d.pages.size();
        if (z.短名 == std::string("a4")) A4頁數 = n;
        if (!m.轉 && 左 == 240 && 頂 == 240) {
          原位頁數[z.短名] = n;
          原位頁[z.短名] = d.pages;
        }
        // A table brought back onto the paper from past its foot by the
        // layout (and by the designer's paper as it turns) comes back under
        // the labels above it, never over the title, and prints alike both
        // ways; one brought back from past the right edge alone prints as at
        // its first place. The stocktaking sheet and the income statistics
        // put an anchor past a turned paper 360 twips inside its edge
        // themselves, as their pages show it.
        const bool 設計頁 = GetParam() == std::string("note") || GetParam() == std::string("statement");
        if (m.名 == std::string("below the paper") || (m.轉 && 設計頁)) {
          if (頂 > 紙高) {
            for (size_t p = 0; p < d.pages.size(); ++p) {
              int 標籤底 = 0, 表頂 = INT_MAX;
              for (const PrintOp& op : d.pages[p]) {
                const QRect r = 範圍(op);
                if (op.kind == PrintOp::Kind::Text && t.標籤.contains(op.text)) 標籤底 = std::max(標籤底, r.bottom());
                else 表頂 = std::min(表頂, r.top());
              }
              EXPECT_GT(表頂, 標籤底) << "page " << p + 1 << ": the table over the labels";
            }
            if (m.轉) {
              EXPECT_TRUE(d.pages == 帶回頁[z.短名]) << "printed otherwise than brought back by the layout";
            } else {
              帶回頁[z.短名] = d.pages;
            }
          } else {
            EXPECT_TRUE(d.pages == 原位頁[z.短名]) << "printed otherwise than at its first place";
          }
        }
        // (A page with labels continues its rows under them, where its first
        // place lies over the title: a sheet more at most for that.)
        EXPECT_LE(n, std::max(原位頁數[z.短名], A4頁數) + (t.標籤.isEmpty() ? 1 : 2))
            << "at its first place " << 原位頁數[z.短名] << ", on A4 " << A4頁數;
        // Brought back onto the turned paper, below the design's line: the
        // pages of its first place.
        if (m.轉 || m.名 == std::string("below the paper")) {
          EXPECT_LE(n, 原位頁數[z.短名] + (t.標籤.isEmpty() ? 1 : 2)) << "at its first place " << 原位頁數[z.短名];
        }
        if (HasFailure()) return;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(頁, 移動表格規則, ::testing::Values("note", "statement", "sheet", "statistics"),
                         [](const auto& i) { return std::string(i.param); });

// ---- A table moved a step at a time -------------------------------------------------

// The papers of a shop's own printers: A4 (the designs' paper), A5, A6, the
// half-letter sheet, the half-letter continuous form (9.5 x 5.5 in, fed
// wider than long, its pin-feed strips unprinted), the 80 mm and 58 mm
// rolls and a 4 x 6 in label, upright and fed wider than long.
const 紙 逐步紙表[] = {
    {"A4, 18 each side", "a4", 595.28, 841.89, 18, 18, 18, 18},
    {"A5, 12 each side", "a5", 419.53, 595.28, 12, 12, 12, 12},
    {"A6, 10 left 20 right 15 top 25 bottom", "a6", 297.64, 419.53, 10, 20, 15, 25},
    {"half-letter sheet, 18 each side", "halfletter", 396, 612, 18, 18, 18, 18},
    {"half-letter form 9.5 x 5.5 in, pin-feed strips of half an inch", "form", 684, 396, 36, 36, 0, 0},
    {"80 mm roll, 11 each side, 5 top and bottom", "roll", 226.77, 841.89, 11.34, 11.34, 5, 5},
    {"58 mm roll, 14 each side, 5 top and bottom", "roll58", 164.41, 841.89, 14.17, 14.17, 5, 5},
    {"4 x 6 in label, 6 each side", "label", 288, 432, 6, 6, 6, 6},
    {"4 x 6 in label fed turned, 6 each side", "label_fed", 432, 288, 6, 6, 6, 6},
};

// Where a document's table is stepped: the papers (short names), turned or
// not, down or across, the other way at 定 (0: the first place).
struct 步法 {
  std::vector<std::string> 紙;
  bool 橫 = false;
  bool 橫移 = false;
  int 定 = 0;
};

// Documents: a delivery note, a statement or a stocktaking sheet of as many
// rows as the name ends with ("note3"), the statement of three lines whose
// title stands left of its table ("statement_beside"), the year's income.
class 表格逐步移動 : public 每種頁面 {
 protected:
  static int 列數於(const std::string& 名, const std::string& 前) {
    return 名.rfind(前, 0) == 0 && 名.size() > 前.size() && std::isdigit(static_cast<unsigned char>(名[前.size()]))
               ? std::stoi(名.substr(前.size()))
               : 0;
  }
  頁型 逐步頁面(const std::string& 名) {
    if (const int n = 列數於(名, "note")) return 出貨單(n);
    if (const int n = 列數於(名, "statement")) return 對帳單(n);
    if (const int n = 列數於(名, "sheet")) return 盤點表(n);
    if (名 == "statement_beside") {
      // The title at 240,8419, left of the table placed at 3000,8350.
      頁型 t = 對帳單(3);
      statement_->頁.標籤.標籤文字(0).Move(240, 8419);
      return t;
    }
    return 收入統計();
  }
  std::vector<步法> 步法表(const std::string& 名) {
    const std::vector<std::string> 全部 = {"a4", "a5", "a6", "halfletter", "form", "roll", "roll58", "label", "label_fed"};
    const std::vector<std::string> 小紙 = {"a6", "roll", "roll58", "label", "label_fed"};
    if (名 == "sheet600") return {{{"a4", "a6", "roll"}}, {小紙, true}};
    if (名 == "note90") return {{全部}, {{"roll"}, true, true}, {小紙, true}};
    if (名 == "statistics") return {{全部}, {{"roll"}, false, true}, {{"roll", "roll58", "label_fed"}, true}};
    if (名 == "statement_beside") return {{全部, false, true, 8350}, {全部, false, false, 3000}, {小紙, true, false, 3000}};
    return {{全部}, {小紙, true}};
  }
};

// A page's label texts (named) and the rest, the table.
std::pair<std::vector<QRect>, std::vector<QRect>> 標籤與表格(const std::vector<PrintOp>& 頁, const QStringList& 標籤) {
  std::pair<std::vector<QRect>, std::vector<QRect>> r;
  for (const PrintOp& op : 頁) {
    if (op.kind == PrintOp::Kind::Text && op.text.isEmpty()) continue;
    (op.kind == PrintOp::Kind::Text && 標籤.contains(op.text) ? r.first : r.second).push_back(範圍(op));
  }
  return r;
}

// Whether anything of the table is drawn over a label.
bool 壓標籤(const std::vector<PrintOp>& 頁, const QStringList& 標籤) {
  const auto [籤, 表] = 標籤與表格(頁, 標籤);
  for (const QRect& a : 籤)
    for (const QRect& b : 表)
      if (a.intersects(b)) return true;
  return false;
}

// Whether the table's top stands right under a label above it (as far as
// the labels let it come up), on a page drawn at 比.
bool 緊貼標籤下(const std::vector<PrintOp>& 頁, const QStringList& 標籤, double 比) {
  const auto [籤, 表] = 標籤與表格(頁, 標籤);
  int 表頂 = INT_MAX;
  for (const QRect& b : 表) 表頂 = std::min(表頂, b.top());
  return std::any_of(籤.begin(), 籤.end(), [&](const QRect& a) {
    return a.bottom() < 表頂 && 表頂 - a.bottom() <= 300 * 比;
  });
}

// The smallest text of a document and the smallest ratio of a text to its
// design size (its scale).
struct 字樣 {
  double 最小字 = 1e9, 比 = 1e9;
};
字樣 量字(const RecordingPrinter::Document& d, const QHash<QString, double>& 原字級) {
  字樣 r;
  for (const auto& 頁 : d.pages)
    for (const PrintOp& op : 頁) {
      if (op.kind != PrintOp::Kind::Text || op.text.isEmpty()) continue;
      r.最小字 = std::min(r.最小字, op.font.size);
      r.比 = std::min(r.比, op.font.size / 原字級.value(op.text, op.font.size));
    }
  return r;
}

// A moved table, stepped 250 twips at a time from the top of its A4 design
// to its foot (or from its left to its right edge), printed at every step
// on the papers of a shop (the design's paper, smaller papers, a form, a
// roll), short documents and long:
//  - everything lies within the printable area, every row is printed once;
//  - a document whose rows go on one sheet with its table at its first
//    place prints on one sheet (a second only where its text has come down
//    to 4 pt);
//  - no sheet but the first and the last holds fewer rows than the sheets
//    of the document with its table where it comes back to under its labels
//    (the fit there), the first none but the last holds a single row, and
//    there is at most one sheet more than that fit;
//  - on A4 every text is as large as at the table's first place (its design
//    size where the design fits across) wherever the table leaves room for
//    its heading and rows at that size;
//  - a step changes the sheets by one at most, and the size by no more than
//    the step's share of the page as drawn;
//  - no text below 4 pt, nor below the size the paper's width gives the
//    document with its table at its first place where that is less (the
//    rolls; the year's income table on A6 upright), nor below the size its
//    width gives it with its table kept right of a label beside it;
//  - the table never over a label where the design has them apart (a label
//    above it or beside it).
TEST_P(表格逐步移動, 每一步_一張的仍一張_不縮小於設計紙_不小於四點_頁數字級只變一步) {
  const std::string 名 = GetParam();
  const 頁型 t = 逐步頁面(名);
  ASSERT_TRUE(t.移印);
  env.boxes.clear();
  const auto 列數 = [&t](const std::vector<PrintOp>& 頁, bool 首頁) {
    int n = 首頁 ? t.首頁未計列 : 0;
    for (const PrintOp& op : 頁)
      if (op.kind == PrintOp::Kind::Text && t.每列一次.contains(op.text)) ++n;
    return n;
  };
  const bool 有列 = !t.每列一次.isEmpty();
  for (const 步法& 法 : 步法表(名)) {
    const bool 橫 = 法.橫;
    const auto [紙寬, 紙高] = ui_common::紙張尺寸(0, 橫);
    // The design: the texts' sizes on a paper larger than any.
    const auto 印 = [&](int W0, int H0, int 左, int 頂) -> const RecordingPrinter::Document& {
      env.printer->width = W0;
      env.printer->height = H0;
      env.printer->documents.clear();
      t.移印(橫, 左, 頂);
      EXPECT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
      EXPECT_EQ(env.printer->documents.size(), 1u);
      return env.printer->documents.at(0);
    };
    const QHash<QString, double> 原字級 = 量設計(印(200000, 200000, 240, 240)).字級;
    for (const 紙& z : 逐步紙表) {
      if (std::find(法.紙.begin(), 法.紙.end(), z.短名) == 法.紙.end()) continue;
      SCOPED_TRACE(std::string(z.名) + (橫 ? ", turned" : ", upright") + (法.橫移 ? ", across" : ", down"));
      const int W = 橫 ? z.可高() : z.可寬(), H = 橫 ? z.可寬() : z.可高();
      // The fit's sheets: the table at its first place, and where it comes
      // back to under its labels (placed past the paper's foot).
      const RecordingPrinter::Document 起始 = 印(z.可寬(), z.可高(), 240, 240);
      const size_t 起始頁數 = 起始.pages.size();
      const double 起始最小字 = 量字(起始, 原字級).最小字, 起始比 = 量字(起始, 原字級).比;
      const RecordingPrinter::Document 回位 = 印(z.可寬(), z.可高(), 240, 紙高 + 500);
      // The rows a sheet of that fit holds (a page without labels comes back
      // to its first place).
      const RecordingPrinter::Document& 參照 = t.標籤.isEmpty() ? 起始 : 回位;
      int 回位列數 = INT_MAX;
      for (size_t p = 0; p + 1 < 參照.pages.size(); ++p) 回位列數 = std::min(回位列數, 列數(參照.pages[p], p == 0));
      // 4 pt at the table's first place but on the rolls upright, for the
      // year's income table (twelve months across) on A6 upright and on the
      // label 4 in across, and for a page whose title stands lower than a
      // turned roll holds at 4 pt.
      const bool 窄紙 = W < (名 == "statistics" ? 6000 : 4500) || (名 == "statement_beside" && H < 4500);
      if (!窄紙) {
        EXPECT_GE(起始最小字, 4 - 1e-6);
      }
      int 前頁數 = -1;
      double 前比 = 0;
      bool 前擋 = false;
      const int 終 = 法.橫移 ? 紙寬 - 300 : 紙高 - 300;
      const int 定 = 法.定 > 0 ? 法.定 : 240;
      for (int 位 = 0; 位 <= 終; 位 += 250) {
        const int 左 = 法.橫移 ? 位 : 定, 頂 = 法.橫移 ? 定 : 位;
        SCOPED_TRACE("the table at " + std::to_string(左) + ", " + std::to_string(頂));
        // Whether the design has the table apart from its labels there.
        const bool 設計分開 = t.標籤.isEmpty() || !壓標籤(印(200000, 200000, 左, 頂).pages.front(), t.標籤);
        const RecordingPrinter::Document& d = 印(z.可寬(), z.可高(), 左, 頂);
        ASSERT_EQ(d.job.orientation, 橫 ? 2 : 1);
        const int n = static_cast<int>(d.pages.size());
        QStringList 全部;
        for (int p = 0; p < n; ++p) {
          for (const PrintOp& op : d.pages[static_cast<size_t>(p)]) {
            const QRect r = 範圍(op);
            ASSERT_TRUE(r.left() >= 0 && r.top() >= 0 && r.right() <= W && r.bottom() <= H)
                << "page " << p + 1 << ": " << op.text.toStdString() << " from (" << r.left() << ", " << r.top()
                << ") to (" << r.right() << ", " << r.bottom() << ") on " << W << " x " << H;
            if (op.kind == PrintOp::Kind::Text) 全部 << op.text;
          }
          if (有列 && p + 1 < n) {
            const int 列 = 列數(d.pages[static_cast<size_t>(p)], p == 0);
            EXPECT_GE(列, p == 0 ? 2 : 回位列數) << "page " << p + 1 << " of " << n;
          }
        }
        for (const QString& r : t.每列一次) ASSERT_EQ(全部.count(r), 1) << r.toStdString();
        const 字樣 字 = 量字(d, 原字級);
        const bool 到四點 = 字.最小字 < 4.05;
        // Never over a label the design keeps it apart from.
        if (設計分開) {
          for (int p = 0; p < n; ++p) EXPECT_FALSE(壓標籤(d.pages[static_cast<size_t>(p)], t.標籤)) << "page " << p + 1;
        }
        // On one sheet as the fit: a second only at 4 pt where the labels
        // above the table keep it lower than its rows need.
        if (起始頁數 == 1) {
          EXPECT_TRUE(n == 1 || (到四點 && n == 2 && 緊貼標籤下(d.pages.front(), t.標籤, 字.比)))
              << n << " sheets, the smallest text " << 字.最小字 << " pt";
        }
        if (有列) {
          EXPECT_LE(n, static_cast<int>(std::max(起始頁數, 回位.pages.size())) + 1)
              << "at its first place " << 起始頁數 << " sheets, brought back under its labels " << 回位.pages.size();
        } else {
          EXPECT_EQ(n, 1);
        }
        // The design's own paper: the size of its first place (its design
        // size, or smaller as a wide design's width needs; a page's columns
        // are as wide as its own rows) while the sheet leaves the table two
        // rows and more at it.
        if (z.短名 == std::string("a4") && !橫 && 頂 + 2000 <= H && 左 <= 240) {
          EXPECT_GE(字.比, 起始比 * 0.99) << "drawn smaller on the design's paper than at the first place";
        }
        // (A table kept right of a label beside it, or beside a title lower
        // than the sheet holds at 4 pt: drawn as large as the paper allows
        // there.)
        const bool 擋 = 字.最小字 < std::min(4.0, 起始最小字) - 1e-6;
        if (擋) {
          EXPECT_TRUE(名 == "statement_beside") << 字.最小字 << " pt";
          int 右 = 0, 下 = 0;
          for (const auto& 頁 : d.pages)
            for (const PrintOp& op : 頁) 右 = std::max(右, 範圍(op).right()), 下 = std::max(下, 範圍(op).bottom());
          EXPECT_GE(std::max(double(右) / W, double(下) / H), 0.97) << 字.最小字 << " pt";
        }
        if (前頁數 >= 0) {
          EXPECT_LE(std::abs(n - 前頁數), 1) << n << " sheets, a step before " << 前頁數;
          // The step's share of the page as drawn (across or down; down, of
          // the rows' room, a little less on a page that keeps room under
          // its rows); a step that brings the table beside a label (or away
          // from it) may keep it from coming left.
          const double 份 = 250 * std::max(字.比, 前比) / (法.橫移 ? W : H * 0.95);
          if (!擋 && !前擋) {
            EXPECT_LE(std::abs(字.比 - 前比), std::max(字.比, 前比) * 份 + 0.002)
                << "scale " << 字.比 << ", a step before " << 前比;
          }
        }
        前頁數 = n;
        前比 = 字.比;
        前擋 = 擋;
        if (HasFailure()) return;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(頁, 表格逐步移動,
                         ::testing::Values("note2", "note3", "note4", "note5", "note6", "note90", "statement2",
                                           "statement3", "statement4", "statement5", "statement6", "statement70",
                                           "statement_beside", "sheet3", "sheet4", "sheet5", "sheet6", "sheet600",
                                           "statistics"),
                         [](const auto& i) { return std::string(i.param); });

}  // namespace

