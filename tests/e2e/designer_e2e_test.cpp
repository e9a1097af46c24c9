// The delivery-note designer on a small screen (800 x 600), as a shop owner
// meets it: the goods window opened by its hub button, 出售設定 and then
// 設定出貨單 open the designer over the whole window, and the window's own
// close button at its top right still leaves the goods window from there.
// The goods window, larger than this screen, fills it though no window
// manager maximises it.
#include <QRegularExpression>

#include "e2e/e2e_support.h"

namespace {

using namespace e2e;

class 出貨單設計端到端 : public 端到端基底 {
 protected:
  出貨單設計端到端() { display.螢幕 = QStringLiteral("800x600"); }
  // The window's width in twips as the display shows it (0 when unknown).
  int 寬度(const QString& w) {
    const auto m = QRegularExpression(QStringLiteral("Geometry: (\\d+)x")).match(操作({"getwindowgeometry", w}));
    return m.hasMatch() ? m.captured(1).toInt() * 15 : 0;
  }
};

TEST_F(出貨單設計端到端, 小螢幕_開啟設計頁_由視窗的關閉鈕離開) {
  寫入(QStringLiteral("出售資料/出售設定.bat"), 商品行("4710001", "紅茶", "50", "茶葉紅茶葉包"));
  寫入(QStringLiteral("出售資料/庫存商品.bat"), 庫存行("紅茶葉", "100"));
  啟動程式();
  if (HasFatalFailure()) return;
  // 出售功能 is the second hub button; on this screen the row begins at
  // the left (120 from the left and the top, 1215 apart).
  點(120 + 1215 + 577, 120 + 217);
  const QString 商品窗 = 等候新視窗(主標題);
  ASSERT_FALSE(商品窗.isEmpty()) << "the goods window did not open";
  // No window manager answers the window's maximising on this screen: it
  // takes the whole screen itself (its design is larger than the screen).
  const QString 幾何 = 操作({"getwindowgeometry", 商品窗});
  EXPECT_TRUE(幾何.contains(QStringLiteral("Position: 0,0 ")) && 幾何.contains(QStringLiteral("Geometry: 800x600")))
      << 幾何.toStdString();
  const int W = 寬度(商品窗);
  ASSERT_GT(W, 0);
  // 出售設定 on the top row (5640, 240; 1095 square), then 設定出貨單 in
  // the panel it opens (at 4920, 1440; the button at 3360, 480).
  點(5640 + 547, 240 + 547, 商品窗);
  EXPECT_TRUE(等候靜止(商品窗)) << "the window does not settle";
  點(4920 + 3360 + 607, 1440 + 480 + 187, 商品窗);
  EXPECT_TRUE(等候靜止(商品窗)) << "the window does not settle";
  // The window's close button: the buttons' strip stands 60 from the right
  // edge, 420 wide, at 120 from the top; the close picture first in it.
  點(W - 60 - 420 + 60 + 157, 120 + 157, 商品窗);
  EXPECT_TRUE(等到([&] { return !可見(商品窗) && 找視窗(主標題) == 視窗; }))
      << "the goods window is left from the designer, the main window back";
}

}  // namespace
