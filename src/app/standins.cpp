#include "app/standins.h"

#include "platform/windows/windows.h"
#include "ui_common/window_frame.h"
#include "ui_common/main_window_link.h"

namespace app {
namespace {

using namespace platform;

// What leaving a window does for the main window.
struct 替身規格 {
  const char* 名稱;  // the window's name in the catalog
  const char* 標題;  // the title it shows
  bool 清分類;    // the main window's category list is emptied first
  bool 重載;      // the main window's reload starts
  bool 結束程式;  // leaving ends the program (the data upgrade)
};

const 替身規格 規格表[] = {
    {"會員視窗", "會員管理", false, true, false},  {"維修視窗", "維修管理", false, true, false},
    {"進貨商窗", "進貨管理", true, true, false},
    {"E_1", "通訊簿", false, false, false},
    {"SETUP", "系統設定", false, false, false},    {"版本升級", "版本升級", false, false, true},
};

class 替身視窗 : public Form {
 public:
  explicit 替身視窗(const 替身規格& s) : 規格_(s) {
    const QString 名 = QString::fromUtf8(s.標題);
    Caption = 名;
    BorderStyle = 0;
    BackColor = RGB(212, 227, 255);
    Width = 6000;
    Height = 3000;
    ui_common::置中(*this);
    標題.Move(360, 360, 5280, 480);
    標題.Caption = 名;
    標題.FontSize = 18;
    標題.FontBold = true;
    標題.BackStyle = 0;
    標題.Alignment = 2;
    說明.Move(360, 1020, 5280, 600);
    說明.Caption = s.結束程式 ? QStringLiteral("這個版本尚未提供資料升級，按下按鈕程式將關閉")
                              : QStringLiteral("這個視窗尚未提供，按下按鈕回到主視窗");
    說明.BackStyle = 0;
    說明.Alignment = 2;
    說明.WordWrap = true;
    離開.Move(2160, 1980, 1680, 495);
    離開.Caption = s.結束程式 ? QStringLiteral("關閉程式") : QStringLiteral("離開");
    離開.onClick = [this] { 離開_Click(); };
    // Closed by the window system, the window leaves by its button.
    onSystemClose = [this] { 離開_Click(); };
    onLoad = [this] {
      // The window's frame, drawn once into its persistent image.
      AutoRedraw = true;
      ui_common::視窗邊框(*this, Width, Height);
    };
  }

  Label 標題{this, "標題"};
  Label 說明{this, "說明"};
  CommandButton 離開{this, "離開"};

 private:
  void 離開_Click() {
    if (規格_.結束程式) endProgram();
    Unload(*this);
    ui_common::回到主視窗(規格_.清分類, 規格_.重載);
  }
  const 替身規格& 規格_;
};

// One class per window, so that each has its own default instance.
template <int K>
class 替身 : public 替身視窗 {
 public:
  替身() : 替身視窗(規格表[K]) {}
};

template <int... K>
void 登錄(std::integer_sequence<int, K...>) {
  (addWindow<替身<K>>(QString::fromUtf8(規格表[K].名稱)), ...);
}

}  // namespace

void registerStandIns() {
  登錄(std::make_integer_sequence<int, static_cast<int>(std::size(規格表))>());
}

}  // namespace app
