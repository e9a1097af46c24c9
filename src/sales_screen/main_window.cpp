// The main window itself: its design values and timers, the order in which
// its parts are made and wired, and the pieces the parts share.
#include "sales_screen/main_window.h"

#include "data_store/files.h"

#include "sales_screen/design.h"
#include "sales_screen/till_notices.h"

#include "sales_screen/main_window_art.h"
#include "ui_common/window_frame.h"
#include "ui_common/picture_store.h"

using namespace platform;
namespace ds = data_store;
using namespace sales_screen;

using namespace sales_screen::設計;

主視窗::主視窗() {
  // Design values first, part by part, then the wiring: no handler runs
  // while the window is being made.
  建立控制項();
  設計圖形格();
  設計帳目列();
  設計含稅選擇();
  建立結帳控制項();
  設計會員列();
  連接事件();
  連接商品清單();
  連接條碼();
  連接圖形格();
  連接出售表格();
  連接帳目列();
  連接結帳事件();
  連接會員列();
  建立退換貨控制項();
  連接退換貨事件();
  // Files read as UTF-8 are told on the hint line while the till is in front.
  ds::設UTF8告知處([this](const QStringList& 檔案) { return 收銀台通知(UTF8提示(檔案)); });
}

主視窗::~主視窗() { ds::設UTF8告知處(nullptr); }

void 主視窗::建立控制項() {
  // The window: a fixed single border in the design; the load step takes it
  // away and draws its own frame.
  Caption = QStringLiteral("Norvik Tavelo");
  BorderStyle = 1;
  BackColor = 視窗底色;
  AutoRedraw = true;
  Width = 12000;
  Height = 9000;
  ui_common::置中(*this);

  調整視窗大小.Interval = 250;
  讀取檔案.Interval = 150;
  新手提示.Interval = 300;
  安全保護.Interval = 350;
  庫存不足提示.Interval = 250;
  切換文字.Interval = 2500;
  提示閃爍.Interval = 200;

  設計功能列();
  設計視窗框();
  設計商品輸入框();
  設計出售區();
  設計說明框();
  設計結算框外框();
  設計查詢窗外框();
  設計退換貨窗外框();
  設計重新列印窗();
  設計數字框();
  設計密碼窗();
}

void 主視窗::連接事件() {
  onLoad = [this] { Form_Load(); };
  onClick = [this] { Form_Click(); };
  onResize = [this] { Form_Resize(); };
  onMouseUp = [this](int b, int s, int x, int y) { Form_MouseUp(b, s, x, y); };
  連接視窗框();
  連接功能列();
  連接商品輸入框();
  連接密碼窗();
  連接重新列印窗();

  調整視窗大小.onTimer = [this] { 調整視窗大小_Timer(); };
  讀取檔案.onTimer = [this] { 讀取檔案_Timer(); };
  新手提示.onTimer = [this] { 新手提示_Timer(); };
  安全保護.onTimer = [this] { 安全保護_Timer(); };
  庫存不足提示.onTimer = [this] { 庫存不足提示_Timer(); };
  切換文字.onTimer = [this] { 切換文字_Timer(); };
  提示閃爍.onTimer = [this] { 提示閃爍_Timer(); };



}

Image& 主視窗::功能按鈕(int k) {
  Image* 鈕[] = {&庫存功能, &出售功能, &會員功能, &維修功能, &月結功能,
                 &進商功能, &通訊功能, &記錄查詢, &系統功能};
  return *鈕[k - 1];
}

void 主視窗::擺放倒角(PictureBox& 框, ControlArray<Image>& 角) {
  角(1).Left = 框.Width - 角(1).Width;
  角(2).Top = 框.Height - 角(2).Height;
  角(2).Left = 0;
  角(3).Top = 框.Height - 角(3).Height;
  角(3).Left = 框.Width - 角(3).Width;
}
