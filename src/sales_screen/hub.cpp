// The hub buttons 功能按鈕 and the close pictures 關閉視窗.
#include "data_store/files.h"
#include "platform/core/files.h"
#include "sales_screen/main_window.h"
#include "sales_screen/main_window_art.h"
#include "sales_screen/design.h"
#include "ui_common/picture_store.h"

using namespace platform;
using namespace sales_screen;
using namespace sales_screen::設計;

namespace {

struct 功能 {
  const char* 圖;     // picture names: 圖 + "圖1" normal, "圖2" pressed, "灰" grey
  const char* 視窗;   // the window it opens
  bool 交易中灰;      // greyed and disabled while a sale is open
};

// By position k = 1..9.
const 功能 功能表[] = {
    {"庫存", "庫存管理", true},   {"出售", "出售設定", true}, {"會員", "會員視窗", true},
    {"維修", "維修視窗", false},  {"月結", "月結視窗", true}, {"進貨", "進貨商窗", true},
    {"通訊", "E_1", false},       {"查詢", "查詢記錄", true}, {"系統", "SETUP", false},
};

Picture 功能圖(int k, const char* 尾) {
  return ui_common::圖庫::圖(QString::fromUtf8(功能表[k - 1].圖) + QString::fromUtf8(尾));
}

const QString 通訊簿檔 = QStringLiteral("\\會員資料\\通訊簿.bat");

}  // namespace

void 主視窗::按鈕位置排列() {
  int x = 120;
  if (招牌.Visible) x = 招牌.Width + 60;
  for (int k = 1; k <= 8; ++k) {
    Image& b = 功能按鈕(k);
    if (!b.Visible) continue;
    b.Left = x;
    x = b.Left + b.Width + 60;
  }
  系統功能.Left = x;
  // The beginner hint frames the stock button wherever it now stands (15
  // twips left of it, as at its design place).
  新手閃爍.Left = 庫存功能.Left - 15;
}

// The hub buttons are picture buttons: rest 圖1, pressed 圖2, grey 灰 (not
// every one has a grey look); their action on release.
void 主視窗::建立功能鈕() {
  for (int k = 1; k <= 9; ++k) {
    const QString 灰 = QString::fromUtf8(功能表[k - 1].圖) + QStringLiteral("灰");
    auto& b = 功能鈕[static_cast<size_t>(k - 1)];
    b = std::make_unique<ui_common::圖片按鈕>(
        功能按鈕(k), ui_common::按鈕外觀{功能圖(k, "圖1"), {}, 功能圖(k, "圖2"),
                                         ui_common::圖庫::有(灰) ? ui_common::圖庫::圖(灰) : Picture()});
    b->放開 = [this, k] { 功能按鈕_MouseUp(k); };
    if (!功能按鈕(k).enabled()) b->灰化(true);  // disabled in the design
  }
}

void 主視窗::功能按鈕_MouseUp(int k) {
  if (&功能按鈕(k) == &進商功能) {
    if (!fileExists(通訊簿檔)) {
      MsgBox(QStringLiteral("抱歉! 尚未建立 廠商資料，無法使用此功能，請先在 通訊功能中 建立進貨廠商資料"),
             vbCritical, QStringLiteral("功能使用 提示"));
      return;
    }
    if (!fileExists(data_store::庫存商品檔))
      MsgBox(QStringLiteral("使用順序建議! 建議先了解 【庫存功能】 的建立，再使用本功能，會比較容易了解"),
             vbExclamation, QStringLiteral("使用順序 建議"));
  }
  商品清單框.Visible = false;
  規格清單框.Visible = false;
  出售清單框.Visible = false;
  if (&功能按鈕(k) == &庫存功能) {
    新手提示.Enabled = false;
    新手閃爍.Visible = false;
  }
  // The window is made (and loads) before the main window goes, so that a
  // window that cannot be made leaves the main window on screen.
  Form* 視窗 = openWindow(QString::fromUtf8(功能表[k - 1].視窗));
  if (!視窗) return;
  // Its closing ends a stretch of work: what it and the reads it made freed
  // goes back to the system then, not held for the rest of the day.
  視窗->giveBackMemoryWhenDestroyed = true;
  Hide();
  視窗->Show();
}

void 主視窗::功能按鈕灰化(bool 灰) {
  for (int k = 1; k <= 9; ++k) {
    if (!功能表[k - 1].交易中灰) continue;
    ui_common::圖片按鈕& b = *功能鈕[static_cast<size_t>(k - 1)];
    // The goods button needs a stock file (the reload enables it); until
    // then it keeps its grey look.
    b.灰化(灰 || (&b.鈕 == &出售功能 && !fileExists(data_store::庫存商品檔)));
  }
}

void 主視窗::解除功能限制() {
  for (int k = 1; k <= 8; ++k) 功能按鈕(k).Visible = true;
  按鈕位置排列();
}

// ---- Close pictures ---------------------------------------------------------------

// The close pictures (關閉鈕): the action on release, after the rest look.
void 主視窗::關閉視窗_MouseUp(int Index) {
  switch (Index) {
    case 0:  // the program ends; every change was written when it was made
      endProgram();
    case 1:  // checkout box closed, the sale stays
      結算框.Visible = false;
      查詢窗.Visible = false;
      break;
    case 3:  // reprint box closed: the sale screen starts afresh
      關閉重新列印窗();
      break;
    case 4:
      退換貨窗.Visible = false;
      break;
    default:
      break;
  }
}

// ---- Design and wiring ----------------------------------------------------------------

// The top row: the sign, the nine hub buttons and the beginner's frame.
void 主視窗::設計功能列() {
  招牌.Move(0, 0, 3555, 525);
  招牌.Stretch = true;
  招牌.Picture = 主視窗圖::招牌圖();
  const char* 正常圖[] = {"庫存圖1", "出售圖1", "會員圖1", "維修圖1", "月結圖1",
                          "進貨圖1", "通訊圖1", "查詢圖1", "系統圖1"};
  for (int k = 1; k <= 9; ++k) {
    Image& b = 功能按鈕(k);
    b.Move(3615 + (k - 1) * 1215, 120, 1155, 435);
    b.Picture = ui_common::圖庫::圖(QString::fromUtf8(正常圖[k - 1]));
    b.MousePointer = vbHandPointer;
  }
  // Hidden in the design until the second start step shows them.
  會員功能.Visible = false;
  維修功能.Visible = false;
  月結功能.Visible = false;
  進商功能.Visible = false;
  記錄查詢.Visible = false;
  // Enabled once the reload finds a stock file; grey until then.
  出售功能.Enabled = false;
  出售功能.Picture = ui_common::圖庫::圖("出售灰");

  新手閃爍.Move(3600, 120, 1155, 435);
  新手閃爍.ShapeType = 4;
  新手閃爍.BorderColor = vbRed;
  新手閃爍.BorderWidth = 3;
  新手閃爍.Visible = false;
}

void 主視窗::連接功能列() {
  建立功能鈕();
  關閉鈕.放開 = [this](int i) { 關閉視窗_MouseUp(i); };
}
