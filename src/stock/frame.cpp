// The window's start, its frame laid out for its size, the window buttons,
// the close pictures of the panels and the exit.
#include <algorithm>

#include "data_store/files.h"
#include "data_store/settings.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/values.h"
#include "stock/stock_window.h"
#include "ui_common/frames.h"
#include "ui_common/main_window_link.h"
#include "ui_common/picture_store.h"

namespace stock {

using namespace platform;
namespace ds = data_store;

namespace {
Picture 圖(const char* 名) { return ui_common::圖庫::圖(QString::fromUtf8(名)); }
}  // namespace

void 庫存管理::Form_Load() {
  for (int i = 0; i < 3; ++i) 功能選項(i).Value = false;
  選項框.ZOrder(1);
  選項框.Move(120, 240);
  增加.Move(240, 1440);
  Caption = QStringLiteral("Norvik Tavelo");
  // Sized by the screen (15000 x 10500 from 1024 pixels), laid out, and
  // maximised a moment later on a 600-pixel screen or as entry 13 says.
  框架.載入大小();
  ui_common::置中(*this);
  列印.Picture = 圖("列印_灰");
  列印範圍.Move(60, 1440);
  保質期限框.Move(2280, 2520);
  ui_common::彈出框線(保質期限框, 保質期限框.width(), 保質期限框.height());
  if (fileExists(ds::庫存商品檔)) {
    功能選項(0).Enabled = true;
    盤點列印.Enabled = true;
    讀取檔案.Enabled = true;
  } else {
    提示(QStringLiteral("請選擇 [增加庫存] 建立庫存資料"));
  }
  // The year lists run from next year (a date being entered may lie in it)
  // down to 1990.
  const int 明年 = today().year + 1;
  日期.填入年份(0, 1990, 明年, true);
  日期.填入年份(1, 1990, 明年, true);
}

void 庫存管理::排列功能位置() {
  const int W = Width, H = Height;
  說明.隨視窗排列(W, H);
  選項框.Width = W - 240;
  選項框.Height = H - 690;
  關閉區域.Left = W - 關閉區域.width() - 60;
  關閉區域.ZOrder(0);
  列印範圍.Height = H - (說明框.height() + 列印範圍.top()) - 45;
  列印範圍.Width = W - 120;
  捲軸上下.Left = W - 捲軸上下.width() - 45;
  // From the print area's top to the hint strip, clear of the window buttons.
  捲軸上下.Move(捲軸上下.left(), 列印範圍.top(), 捲軸上下.width(), 說明框.top() - 45 - 列印範圍.top());
  捲軸上下.ZOrder(0);
  捲軸左右.Top = 說明框.top() - 捲軸左右.height();
  捲軸左右.Width = 捲軸上下.left() - 45;
  // The list fills the panel below its query strip. The panel's close
  // picture keeps its design place, moved left only as far as it must be to
  // stay clear of the window-button strip in front of the panel.
  查詢視窗.Height = std::max(600, 選項框.height() - 查詢視窗.top() - 120);
  排列清單窗();
  關閉視窗(0).Left = std::min(11460, 關閉區域.left() - 選項框.left() - 關閉視窗(0).width() - 60);
  // The window's border, drawn anew for its size.
  AutoRedraw = true;
  Cls();
  ui_common::視窗邊框(*this, W, H);
}

void 庫存管理::離開視窗_MouseUp() {
  // Nothing to save: every change was written when it was made.
  Unload(*this);
  ui_common::回到主視窗(true, true);
}

void 庫存管理::關閉視窗_MouseDown(int Index) {
  數字框.Visible = false;
  補貨窗.Visible = false;
  switch (Index) {
    case 0:
      選項框.Visible = false;
      功能選項(0).Value = false;
      查詢清單.Visible = false;
      保質表窗.Visible = true;
      數量表窗.Visible = true;
      查詢視窗.Visible = false;
      break;
    case 1:
      查詢視窗.Visible = false;
      物品類別.Text = QString();
      商品名稱.Text = QString();
      規格名稱.Text = QString();
      查詢清單.Visible = false;
      選項框.Visible = false;
      增加.Visible = false;
      for (int i = 0; i < 3; ++i) 功能選項(i).Value = false;
      保質期限框.Visible = false;
      日期.隱藏全部();
      歷史清單框.Visible = false;
      保質表窗.Visible = true;
      數量表窗.Visible = true;
      break;
    case 2: 保質期限框.Visible = false; break;
    case 3: 廠商框.Visible = false; break;
    case 4: 日期選項(0).Visible = false; break;
    case 5: 年庫存窗.Visible = false; break;
    default: break;
  }
}

void 庫存管理::選項框_MouseMove() {
  提示(QString());
  關閉組.復原(0);
  // The mode buttons: the inactive one goes back to rest.
  if (快速查詢.tag() == u"0") 快速鈕.復原();
  if (詳細查詢.tag() == u"0") 詳細鈕.復原();
}

void 庫存管理::排列清單窗() {
  // Beside the query panel in the detailed mode, across the panel otherwise.
  const bool 詳細 = 詳細查詢.tag() == u"1";
  const int 左 = 詳細 ? 2880 : 0;
  // The right splitter stands at the panel's edge; the lower one at the
  // panel's foot.
  const int 寬 = std::max(1200, 選項框.width() - 左 - 135);
  const int 底 = std::max(4500, 選項框.height() - 105);
  種類清單窗.Move(左, 1200, 3615, 2535);
  寬調整A.Move(左 + 3600, 1200, 135, 2535);
  名稱清單窗.Move(左 + 3720, 1200, std::max(600, 寬 - 3720), 2535);
  寬調整B.Move(左 + 寬, 1200, 135, 底 - 1200);
  高調整A.Move(左, 3720, 寬, 105);
  庫存清單窗.Move(左, 3840, 寬, 底 - 3840);
  高調整B.Move(左, 底, 寬, 105);
  快選種類.Height = 種類清單窗.height() - 360;
  快選名稱.Height = 名稱清單窗.height() - 360;
  快選名稱.Width = 名稱清單窗.width();
  for (PictureBox* p : {&寬調整A, &寬調整B, &高調整A, &高調整B}) p->Visible = !詳細;
  查詢清單.Width = 庫存清單窗.width();
  查詢清單.Height = 庫存清單窗.height() - 查詢清單.top();
  庫存顯示鈕.Left = 庫存清單窗.width() - 庫存顯示鈕.width() - 480;
  列印.Left = 庫存清單窗.width() - 390;
  轉至Excel.Left = 庫存顯示鈕.left() - 420;
  // The back button stands after the sort options, before the picture
  // buttons; where the panel is too narrow it stands over the options.
  返回二.Left = std::max(0, std::min(5760, 轉至Excel.left() - 返回二.width() - 60));
  返回二.ZOrder(0);
  if (!詳細) 調整清單窗();
}

void 庫存管理::連接() {
  onLoad = [this] { Form_Load(); };
  // The window system gives a maximised window its size later: the frame
  // follows whatever size the window gets.
  onResize = [this] {
    if (isLoaded()) 排列功能位置();
  };
  // The exit: by its close picture and by the window system's close (Alt+F4,
  // the task bar); the lock unloads the window without it.
  框架.離開 = [this] { 離開視窗_MouseUp(); };
  框架.排列功能位置 = [this] { 排列功能位置(); };
  // Dragged by its free surface with the left button, not while maximised.
  拖曳.可拖曳 = [this](int Button) { return Button == vbLeftButton && windowState() == 0; };
  讀取檔案.onTimer = [this] { 讀取檔案_Timer(); };
  恢復預設.onTimer = [this] { 恢復預設_Timer(); };

  關閉組.按下 = [this](int i) { 關閉視窗_MouseDown(i); };
  選項框.onMouseMove = [this](int, int, int, int) { 選項框_MouseMove(); };
  for (PictureBox* p : {&保質期限框, &廠商框}) {
    const int k = p == &保質期限框 ? 2 : 3;
    p->onMouseMove = [this, k](int, int, int, int) { 關閉組.復原(k); };
  }
  廠商清單.onMouseMove = [this](int, int, int, int) { 關閉組.復原(3); };

  連接清單();
  連接增加();
  連接挑選();
  連接變更();
  連接提醒();
  連接報表();
  連接查詢();
  連接快選();
  連接分隔();
  連接盤點頁();
  庫存分析.onClick = [this] { 庫存分析_Click(); };
  分析年.onClick = [this] { 庫存分析_Click(); };
  年庫存窗.onMouseMove = [this](int, int, int, int) { 關閉組.復原(5); };
}

}  // namespace stock
