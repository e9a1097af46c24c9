// The delivery note printed from the main window, driven by keys as a
// cashier and a scanner do: stray Enter and Space never print it again, Esc
// closes the reprint box, a scan while it is open closes it and starts the
// next sale, the hint line says what is true, a job the print system refuses is told and shows no
// reprint box, and the document goes out as "出貨單", one copy, on the paper.
#include <QApplication>
#include <QTest>
#include <QWindow>

#include "data_store/data_store.h"
#include "sales_screen/checkout_fixture.h"
#include "sales_screen/main_window.h"

using sales_screen::主視窗;
namespace ds = data_store;
using checkout_test::商品行;
using checkout_test::庫存行;

namespace {

const QString 重印中提示 =
    QStringLiteral("出貨單已列印，按 [第一頁] 等按鈕可重印該頁；按 [Esc] 關閉本視窗，或直接刷下一筆交易的商品條碼");
const QString 掃描提示 = QStringLiteral("請使用 條碼槍 輸入要出售的商品條碼，增加出售商品");

class 出貨單列印測試 : public checkout_test::結帳測試 {
 protected:
  主視窗* w = nullptr;
  // The delivery note's columns chosen in the goods window; a new shop has
  // never chosen them.
  bool 已選欄位 = true;

  void SetUp() override {
    結帳測試::SetUp();
    寫入(ds::出售設定檔, 商品行("4710001", "飲料", "紅茶", "600ml", "12", "50", "0", {"茶葉紅茶葉包"}) +
                             商品行("4710002", "飲料", "綠茶", "600ml", "10", "40", "0", {"茶葉綠茶葉包"}));
    寫入(ds::庫存商品檔, 庫存行("茶葉", "紅茶葉", "包", "100") + 庫存行("茶葉", "綠茶葉", "包", "100"));
    w = &platform::instance<主視窗>();
    env.advance(250);
    env.advance(150);
    shoptest::show(*w);
    // Arrangement 7 on dot-matrix paper 2800 twips long: four rows a page.
    ds::列印記錄表[0] = {"7", "標楷體", "14", "100", "點針", "2800", "0", "客戶標籤", "200", "300",
                         "955", "300", "0", "0", "0", "001", "12"};
    ds::列印記錄筆數 = 1;
    ds::列印記憶[0] = QStringLiteral("7");
    if (已選欄位) ds::設定值[16] = QStringLiteral("001010001100");
    ds::售完列印旗標 = true;
  }
  void TearDown() override {
    platform::unloadAll();
    shoptest::settle();
    結帳測試::TearDown();
  }

  // Where the keyboard's keys go: the focus, else the active window.
  static QWidget* 鍵盤目標() {
    QWidget* f = QApplication::focusWidget();
    return f ? f : QApplication::activeWindow();
  }
  static void 按鍵(Qt::Key key) {
    QWidget* t = 鍵盤目標();
    ASSERT_TRUE(t);
    QTest::keyClick(t, key, Qt::NoModifier);
    shoptest::settle();
  }
  // A scanner: the digits and Enter, as the window system gives them (each
  // key to whatever has the focus then).
  void 刷條碼(const QString& 條碼) {
    QWindow* 視窗 = w->widget()->windowHandle();
    ASSERT_TRUE(視窗);
    for (QChar c : 條碼) QTest::keyClick(視窗, c.toLatin1());
    QTest::keyClick(視窗, Qt::Key_Return);
    shoptest::settle();
  }
  // n rows rung up by the scanner, paid in cash by keys, Yes to the note.
  void 賣出並列印(int n) {
    w->條碼編號.SetFocus();
    for (int i = 0; i < n; ++i) 刷條碼("4710002");
    刷條碼("");  // Enter on the empty field: the checkout
    ASSERT_TRUE(w->結算框.visible());
    env.answers({platform::vbYes});
    QTest::keyClicks(鍵盤目標(), "1000");
    QTest::keyClick(鍵盤目標(), Qt::Key_Return);
    shoptest::settle();
  }
  size_t 文件數() const { return env.printer->documents.size(); }
  bool 按鈕有焦點() const {
    for (int i = 1; i <= 6; ++i)
      if (w->重新列印(i).hasFocus()) return true;
    return false;
  }
};

// A new shop's first day: no settings file yet, the arrangement just made
// in the designer. The note prints the goods in every column, as it does
// after a restart.
class 新店第一天 : public 出貨單列印測試 {
 protected:
  新店第一天() { 已選欄位 = false; }
};

TEST_F(新店第一天, 出貨單印出商品列) {
  ASSERT_FALSE(platform::fileExists(ds::設定資料檔));
  賣出並列印(2);
  ASSERT_EQ(文件數(), 1u);
  QStringList 文字;
  for (const auto& page : env.printer->documents[0].pages)
    for (const platform::PrintOp& op : page)
      if (op.kind == platform::PrintOp::Kind::Text) 文字 << op.text;
  for (const char* 欄 : {"序號", "條碼編號", "品名", "規格", "數量", "單價", "總計", "累積金額"})
    EXPECT_TRUE(文字.contains(QString::fromUtf8(欄))) << 欄;
  // Both rows: number, code, name, variant, quantity, price, amount, running sum.
  for (const char* 格 : {"1", "2", "4710002", "綠茶", "600ml", "40", "80"})
    EXPECT_TRUE(文字.contains(QString::fromUtf8(格))) << 格;
  EXPECT_EQ(文字.count(QStringLiteral("綠茶")), 2);
}

TEST_F(出貨單列印測試, 列印之後_多按的Enter與空白鍵不會再印) {
  賣出並列印(9);
  ASSERT_EQ(文件數(), 1u);
  ASSERT_EQ(env.printer->documents[0].pages.size(), 2u);
  EXPECT_EQ(w->目前狀態(), 主視窗::狀態::出貨單預覽);
  EXPECT_FALSE(按鈕有焦點());
  EXPECT_EQ(w->操縱說明1.Caption(), 重印中提示);

  // A double Enter at the question, a scanner's Enter, Space: nothing prints.
  for (int i = 0; i < 3; ++i) 按鍵(Qt::Key_Return);
  for (int i = 0; i < 2; ++i) 按鍵(Qt::Key_Enter);
  for (int i = 0; i < 2; ++i) 按鍵(Qt::Key_Space);
  EXPECT_EQ(文件數(), 1u);
  EXPECT_TRUE(w->重新列印窗.visible());
  EXPECT_EQ(w->帳目筆數, 9);

  // A page button prints by the mouse, and takes no focus doing it.
  shoptest::click(w->重新列印(2));
  ASSERT_EQ(文件數(), 2u);
  EXPECT_EQ(env.printer->documents[1].pages.size(), 1u);
  EXPECT_FALSE(按鈕有焦點());
  for (int i = 0; i < 3; ++i) 按鍵(Qt::Key_Return);
  按鍵(Qt::Key_Space);
  EXPECT_EQ(文件數(), 2u);
  EXPECT_EQ(w->操縱說明1.Caption(), 重印中提示);

  // Keys sent to a page button itself press nothing.
  shoptest::pressKey(w->重新列印(1), platform::vbKeyReturn);
  shoptest::pressKey(w->重新列印(1), platform::vbKeySpace);
  shoptest::settle();
  EXPECT_EQ(文件數(), 2u);
  EXPECT_FALSE(按鈕有焦點());
}

// A scan while the reprint box is open is the next customer's: the box
// closes (the stored sale's screen reset) and the code rings up the next
// sale, as if typed into the till; nothing is printed again.
TEST_F(出貨單列印測試, 重印框開著時刷條碼_關閉重印框並開始下一筆交易) {
  賣出並列印(2);
  ASSERT_EQ(文件數(), 1u);
  ASSERT_TRUE(w->重新列印窗.visible());
  刷條碼("4710001");
  EXPECT_EQ(文件數(), 1u);
  EXPECT_FALSE(w->重新列印窗.visible());
  ASSERT_EQ(w->帳目筆數, 1);
  EXPECT_EQ(w->帳目表格.商品名稱[0], "紅茶");
  EXPECT_EQ(w->目前狀態(), 主視窗::狀態::交易進行中);
  EXPECT_TRUE(w->條碼編號.hasFocus());
  EXPECT_EQ(w->條碼編號.text(), "");
  // The next scan and the checkout go on as usual; the note prints once.
  刷條碼("4710002");
  ASSERT_EQ(w->帳目筆數, 2);
  刷條碼("");
  ASSERT_TRUE(w->結算框.visible());
  env.answers({platform::vbYes});
  QTest::keyClicks(鍵盤目標(), "90");
  QTest::keyClick(鍵盤目標(), Qt::Key_Return);
  shoptest::settle();
  EXPECT_EQ(文件數(), 2u);
  EXPECT_TRUE(w->重新列印窗.visible());
}

// Esc closes the reprint box as its close picture does.
TEST_F(出貨單列印測試, 重印框開著時按Esc_如同按關閉圖) {
  賣出並列印(2);
  ASSERT_TRUE(w->重新列印窗.visible());
  QTest::keyClick(w->widget()->windowHandle(), Qt::Key_Escape);
  shoptest::settle();
  EXPECT_FALSE(w->重新列印窗.visible());
  EXPECT_EQ(w->帳目筆數, 0);
  EXPECT_EQ(w->目前狀態(), 主視窗::狀態::出售待命);
  EXPECT_EQ(w->操縱說明1.Caption(), 掃描提示);
  EXPECT_TRUE(w->條碼編號.hasFocus());
  EXPECT_EQ(文件數(), 1u);
}

// With no control holding the keyboard (the cashier clicked somewhere that
// took it away), the window itself takes the keys: Esc and a scan act the
// same.
TEST_F(出貨單列印測試, 沒有控制項有焦點時_Esc與刷條碼照樣作用) {
  QWindow* 視窗 = w->widget()->windowHandle();
  賣出並列印(1);
  QApplication::focusWidget()->clearFocus();
  QTest::keyClick(視窗, Qt::Key_Escape);
  shoptest::settle();
  EXPECT_FALSE(w->重新列印窗.visible());
  EXPECT_EQ(w->帳目筆數, 0);

  賣出並列印(2);
  ASSERT_TRUE(w->重新列印窗.visible());
  QApplication::focusWidget()->clearFocus();
  刷條碼("4710001");
  EXPECT_FALSE(w->重新列印窗.visible());
  ASSERT_EQ(w->帳目筆數, 1);
  EXPECT_EQ(w->帳目表格.商品名稱[0], "紅茶");
  EXPECT_EQ(文件數(), 2u);
}

TEST_F(出貨單列印測試, 關閉重印框後提示輸入商品) {
  賣出並列印(1);
  shoptest::mouseDown(w->關閉視窗(3));
  shoptest::mouseUp(w->關閉視窗(3));
  EXPECT_FALSE(w->重新列印窗.visible());
  EXPECT_EQ(w->操縱說明1.Caption(), 掃描提示);
  EXPECT_TRUE(w->條碼編號.hasFocus());
  EXPECT_EQ(w->目前狀態(), 主視窗::狀態::出售待命);
  按鍵(Qt::Key_Return);
  EXPECT_EQ(文件數(), 1u);
}

// The sale's rows, and the note kept for a reprint, hold texts of their
// own: the goods table's texts are shares of the whole decoded goods file,
// and a share kept past the reload after the sale would keep the whole text
// of the read before it beside the one read after it.
TEST_F(出貨單列印測試, 賣出的商品列不留住售前讀入的商品檔文字) {
  const QString 售前 = ds::出售商品表[1].商品名稱;  // a share of the goods read before the sale
  ASSERT_EQ(售前, "綠茶");
  ASSERT_FALSE(售前.isDetached());
  賣出並列印(2);
  ASSERT_EQ(文件數(), 1u);
  shoptest::mouseDown(w->關閉視窗(3));
  shoptest::mouseUp(w->關閉視窗(3));
  // Another program changes the goods file meanwhile, so that the reload
  // reads it anew (the file as the sale saved it reads as the table holds
  // it, and the table keeps its texts).
  QByteArray 檔 = platform::readAll(ds::出售設定檔);
  ASSERT_TRUE(檔.contains("\"p.bmp\""));
  ASSERT_TRUE(platform::replaceFile(ds::出售設定檔, 檔.replace("\"p.bmp\"", "\"q.bmp\"")));
  env.advance(150);  // the reload after the sale
  while (ds::預備寫入(100000)) {
  }
  EXPECT_EQ(ds::出售商品表[0].圖檔名稱, "q.bmp");
  EXPECT_EQ(ds::出售商品表[1].商品名稱, "綠茶");
  EXPECT_TRUE(售前.isDetached()) << "the goods text read before the sale is still held";
}

TEST_F(出貨單列印測試, 佇列拒收時告知_不顯示重印框_畫面重設) {
  env.printer->refuseJob = QStringLiteral("印表機 辦公室 目前不接受列印工作");
  賣出並列印(1);
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[1].title, "錯誤提示");
  EXPECT_EQ(env.boxes[1].icon(), platform::vbCritical);
  EXPECT_TRUE(env.boxes[1].text.startsWith("出貨單列印失敗：印表機 辦公室 目前不接受列印工作"));
  EXPECT_TRUE(env.boxes[1].text.endsWith("是否再列印一次?"));
  EXPECT_FALSE(env.printer->documents.at(0).ended);
  // No (the scripted answers ran out): no reprint box as if it had printed.
  EXPECT_FALSE(w->重新列印窗.visible());
  EXPECT_EQ(w->帳目筆數, 0);
  EXPECT_EQ(w->目前狀態(), 主視窗::狀態::出售待命);
  EXPECT_EQ(w->操縱說明1.Caption(), 掃描提示);
}

TEST_F(出貨單列印測試, 重印失敗時告知_重印框留著) {
  賣出並列印(9);
  ASSERT_EQ(文件數(), 1u);
  env.printer->failPage = 1;
  shoptest::click(w->重新列印(2));
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[1].buttons(), platform::vbOKOnly);
  EXPECT_TRUE(env.boxes[1].text.startsWith("出貨單列印失敗"));
  EXPECT_TRUE(w->重新列印窗.visible());
  EXPECT_EQ(w->操縱說明1.Caption(), 重印中提示);
}

TEST_F(出貨單列印測試, 文件名稱份數方向與紙張高度) {
  // What a list printed before left on the printer does not carry over.
  platform::Printer.Copies = 20;
  platform::Printer.Orientation = 2;
  // A sheet whose printable part is shorter than the arrangement's paper.
  env.printer->height = 2000;
  賣出並列印(9);
  ASSERT_EQ(文件數(), 1u);
  const auto& doc = env.printer->documents[0];
  EXPECT_EQ(doc.job.title, "出貨單");
  EXPECT_EQ(doc.job.copies, 1);
  EXPECT_EQ(doc.job.orientation, 1);
  EXPECT_EQ(doc.pointer, platform::vbHourglass);  // busy while it is sent
  EXPECT_EQ(platform::Screen.MousePointer(), platform::vbDefault);
  EXPECT_EQ(env.printer->geometryQueries, 1);
  // The table, 715 twips below its first place, holds the three rows a
  // page it holds there on this sheet (four on 2800 twips): its first sheet,
  // where it stands, holds two, the sheets after it three, every row once
  // and inside the sheet.
  ASSERT_EQ(doc.pages.size(), 4u);
  std::vector<int> 每頁;
  for (const auto& page : doc.pages) {
    int 列 = 0;
    for (const platform::PrintOp& op : page) {
      EXPECT_LE(std::max(op.y1, op.y2), 2000) << op.text.toStdString();
      if (op.kind == platform::PrintOp::Kind::Text) 列 += op.text == "綠茶";
    }
    每頁.push_back(列);
  }
  EXPECT_EQ(每頁, (std::vector<int>{2, 3, 3, 1}));
  EXPECT_EQ(w->出貨測試單.Height(), 2000);

  // A landscape arrangement prints landscape.
  shoptest::mouseDown(w->關閉視窗(3));
  shoptest::mouseUp(w->關閉視窗(3));
  ds::列印記錄表[0][4] = "A4";
  ds::列印記錄表[0][5] = "1";
  env.printer->geometryQueries = 0;
  賣出並列印(1);
  ASSERT_EQ(文件數(), 2u);
  EXPECT_EQ(env.printer->documents[1].job.orientation, 2);
  EXPECT_EQ(env.printer->geometryQueries, 1);
}

}  // namespace
