// The goods window itself: design values of the frame, the top row and the
// panels' places, the load step, the layout for the window's size, the
// frame buttons with the stored window state, the drop shadow, the close
// pictures and the exit.
#include <QImage>
#include <QPainter>

#include "data_store/goods_stock.h"
#include "data_store/settings.h"
#include "data_store/store.h"
#include "goods_catalogue/catalogue_window.h"
#include "platform/core/files.h"
#include "ui_common/frames.h"
#include "ui_common/main_window_link.h"
#include "ui_common/picture_store.h"

using namespace platform;
using namespace goods_catalogue;
namespace ds = data_store;

namespace {

// A piece of the drop shadow: a dark band fading out towards its outer edge.
Picture 陰影圖(int w, int h, int 方向) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double t = 0;
      switch (方向) {
        case 0: t = double(y) / h; break;          // top edge: darker downwards
        case 1: t = 1.0 - double(y) / h; break;    // bottom edge
        case 2: t = double(x) / w; break;          // left edge
        case 3: t = 1.0 - double(x) / w; break;    // right edge
        default: t = 0.5; break;                   // corners
      }
      const int v = 142 - static_cast<int>(70 * t);
      img.setPixel(x, y, qRgb(v * 100 / 142, v * 120 / 142, std::min(255, v + 60)));
    }
  return Picture(img, QStringLiteral("清單陰影"));
}

// The hint strip's background band: a soft gradient.
Picture 說明底圖() {
  QImage img(2, 23, QImage::Format_RGB32);
  for (int y = 0; y < 23; ++y) {
    const int v = 235 - y * 2;
    img.setPixel(0, y, qRgb(v - 20, v - 10, 255));
    img.setPixel(1, y, qRgb(v - 20, v - 10, 255));
  }
  return Picture(img, QStringLiteral("解說底圖"));
}

const FontSetting k頂列字型{.name = QStringLiteral("新細明體"), .size = 11.25, .bold = false};

}  // namespace

出售設定::出售設定() {
  Caption = QStringLiteral("Norvik Tavelo");
  BorderStyle = 0;
  Width = 12090;
  Height = 9375;
  BackColor = RGB(142, 171, 255);
  AutoRedraw = true;

  建立外框();
  建立清單();
  建立輸入表();
  建立連結列();
  建立圖形();
  建立排列窗();
  建立年分析窗();
  建立出貨設定窗();
  設計.建立();

  數字框.ZOrder(0);
  onLoad = [this] { Form_Load(); };
  // The window's free surface drags it (only while it is not maximised).
  拖曳.可拖曳 = [this](int Button) { return Button == vbLeftButton && windowState() == 0; };
  // The window system changes the size after a maximise or a restore: the
  // layout follows the size the window really has.
  onResize = [this] {
    if (isLoaded() && windowState() != 1) 排列功能位置();
  };
  框架.排列功能位置 = [this] { 排列功能位置(); };
  框架.離開 = [this] { 離開(); };
}

// ---- Design: frame, top row, panels' places ------------------------------------

void 出售設定::建立外框() {
  // Hint strip.
  說明.標準設計(9000);
  解說底圖.Picture = 說明底圖();

  // Frame buttons (their looks and actions are the frame's).
  關閉區域.Move(11280, 120, 420, 1155);
  關閉區域.BorderStyle = 0;
  關閉區域.BackColor = RGB(142, 171, 255);
  離開視窗.Move(60, 0, 315, 315);
  放大視窗.Move(60, 360, 315, 315);
  縮小視窗.Move(60, 720, 315, 315);
  for (Image* b : {&離開視窗, &放大視窗, &縮小視窗}) b->MousePointer = vbHandPointer;

  // Drop shadow pieces (0 top, 1 bottom, 2 left, 3 right, 4-6 corners).
  const int 陰影尺寸[7][2] = {{30, 60}, {30, 135}, {60, 30}, {90, 30}, {150, 135}, {165, 135}, {90, 60}};
  const int 陰影方向[7] = {0, 1, 2, 3, 4, 4, 4};
  for (int i = 0; i < 7; ++i) {
    Image& s = 清單陰影.add(i);
    s.Visible = false;
    s.Stretch = true;
    s.Width = 陰影尺寸[i][0];
    s.Height = 陰影尺寸[i][1];
    s.Picture = 陰影圖(std::max(2, 陰影尺寸[i][0] / 15), std::max(2, 陰影尺寸[i][1] / 15), 陰影方向[i]);
  }

  // Top row: the three tabs and the panel buttons, all pushed-in looking
  // buttons with their captions.
  const char* 頁名[] = {"出售清單", "增加出售", "修改出售"};
  for (int i = 0; i < 3; ++i) {
    OptionButton& o = 功能選項.add(i);
    o.Style = 1;
    o.Move(240 + 1080 * i, 240, 1095, 1095);
    o.Caption = QString::fromUtf8(頁名[i]);
    o.Font = k頂列字型;
    o.Enabled = i == 1;
  }
  struct 頂鈕 {
    CommandButton* 鈕;
    int left;
    const char* 名;
    bool 可用;
  };
  const 頂鈕 頂列[] = {{&刪除, 3480, "刪除出售", false},
                      {&調整排列, 4560, "順序排列", true},
                      {&出貨設定, 5640, "出售設定", true},
                      {&出售分析, 6720, "出售表", true}};
  for (const 頂鈕& b : 頂列) {
    b.鈕->Style = 1;
    b.鈕->Move(b.left, 240, 1095, 1095);
    b.鈕->Caption = QString::fromUtf8(b.名);
    b.鈕->Font = k頂列字型;
    b.鈕->Enabled = b.可用;
  }
  列印.Style = 1;
  列印.Move(10080, 240, 735, 855);
  列印.Enabled = false;

  功能選項.onClick = [this](int i) { 功能選項_Click(i); };
  刪除.onClick = [this] { 刪除_Click(); };
  調整排列.onClick = [this] { 調整排列_Click(); };
  出貨設定.onClick = [this] { 出貨設定_Click(); };
  出售分析.onClick = [this] { 出售分析_Click(); };
  列印.onClick = [this] { 列印_Click(); };

  // The designer's page: hidden; only its column boxes are used here.
  列印範圍.Move(0, 0, 11895, 8415);
  列印範圍.BorderStyle = 0;
  列印範圍.BackColor = RGB(212, 227, 255);
  列印範圍.Visible = false;
  顯示設定窗.Move(240, 240, 2175, 2535);
  顯示設定窗.BorderStyle = 0;
  顯示設定窗.BackColor = RGB(212, 227, 255);
  顯示設定窗.AutoRedraw = true;
  const char* 顯項名[] = {"序號", "條碼編號", "品名", "規格", "數量", "單價", "總計", "累積金額"};
  for (int k = 0; k < 8; ++k) {
    CheckBox& c = 列印顯項.add(k);
    c.Move(240, 240 + 270 * k, 1695, 255);
    c.Caption = QString::fromUtf8(顯項名[k]);
    c.BackColor = RGB(212, 227, 255);
  }
  捲軸上下.Move(11640, 0, 255, 8415);
  捲軸左右.Move(0, 8415, 11640, 255);
  捲軸上下.Visible = false;
  捲軸左右.Visible = false;

  // Close pictures of the panels.
  struct 關 {
    Container* 在;
    int left, top;
  };
  const 關 關閉[] = {{&選項框, 11280, 0}, {&增加, 11100, 60}, {&修改排列窗, 5880, 120},
                     {&年分析窗, 10320, 120}, {&Frame1, 4320, 0}};
  for (int i = 0; i < 5; ++i) {
    Image& c = 關閉視窗.add(i, 關閉[i].在);
    c.Move(關閉[i].left, 關閉[i].top, 315, 315);
    c.MousePointer = vbHandPointer;
    關閉鈕.設外觀(i, ui_common::外觀::凸);
  }
  關閉鈕.經過 = [this](int) { 設提示(QStringLiteral("離開此功能、關閉此視窗")); };
  關閉鈕.放開 = [this](int i) { 關閉視窗_MouseUp(i); };
  選項框.onMouseMove = [this](int, int, int, int) { 關閉鈕.復原(0); };
  增加.onMouseMove = [this](int, int, int, int) {
    關閉鈕.復原(1);
    if (!提醒說明(0).visible()) {
      提醒說明(0).Visible = true;
      提醒說明(1).Visible = false;
      提醒說明(2).Visible = false;
    }
  };
  增加.onClick = [this] {
    日期.隱藏全部();
    鍵盤.隱藏();
  };
  修改排列窗.onMouseMove = [this](int, int, int, int) {
    關閉鈕.復原(2);
    重新排列.Picture = ui_common::圖庫::圖("取消圖", 0);
    設提示(QString());
  };
  年分析窗.onMouseMove = [this](int, int, int, int) { 關閉鈕.復原(3); };
  出貨設定窗.onMouseMove = [this](int, int, int, int) { 關閉鈕.復原(4); };
}

// ---- Load step ---------------------------------------------------------------------

void 出售設定::Form_Load() {
  for (int i = 0; i < 3; ++i) 功能選項(i).Value = false;
  Caption = QStringLiteral("Norvik Tavelo");
  // Size by the screen, layout, and the maximise step when the screen is
  // 600 pixels high or the window was left maximised.
  框架.載入大小();
  ui_common::置中(*this);
  查詢清單.Move(240, 1800);
  增加.Move(240, 1560);
  外框.Move(240, 1560);
  列印.Picture = ui_common::圖庫::圖("列印圖");
  色階圖.Picture = ui_common::圖庫::圖("分析色階圖");

  if (fileExists(ds::庫存商品檔)) {
    ds::讀取庫存資料();
    if (ds::庫存商品筆數 > 0) 寫入庫存種類();
  }
  if (fileExists(ds::出售設定檔)) {
    功能選項(0).Enabled = true;
    讀取檔案.Enabled = true;
  } else {
    設提示(QStringLiteral("請選擇 [增加商品] 建立出售商品資料"));
  }

  顯示設定窗.Cls();
  ui_common::彈出框線(顯示設定窗, 顯示設定窗.width(), 顯示設定窗.height());

  // The list's columns as last chosen.
  顯示出售勾選();
}

// ---- Layout ------------------------------------------------------------------------

void 出售設定::排列功能位置() {
  const int W = width(), H = height();
  說明.隨視窗排列(W, H);
  增加.Height = H - 2205;
  增加.Width = W - 465;
  關閉視窗(1).Left = 增加.width() - 關閉視窗(1).width() - 90;
  庫存清單.Width = 關閉視窗(1).left() - 庫存清單.left() - 120;
  外框.Height = 增加.height();
  外框.Width = 增加.width();
  VScroll1.Left = 外框.width() - VScroll1.width();
  VScroll1.Height = 外框.height();
  顯示區.Height = 外框.height();
  顯示區.Width = 外框.width();
  查詢清單.Height = H - 2205;
  查詢清單.Width = W - 465;
  建立表.Top = 增加.height() - 建立表.height() - 120;
  庫存清單.Height = 增加.height() - 建立表.height() - 300;
  修改排列窗.Height = H - 2000;
  預設排列.Height = 修改排列窗.height() - 預設排列.top() - 120;
  修改排列.Height = 預設排列.height() - 480;
  儲存新排列.Top = 修改排列.top() + 修改排列.height() + 120;
  關閉區域.Left = W - 關閉區域.width() - 60;
  關閉區域.ZOrder(0);
  ui_common::繪製視窗邊框(*this);
}

// ---- Panels ------------------------------------------------------------------------

void 出售設定::關閉所有視窗() {
  年分析窗.Visible = false;
  修改排列窗.Visible = false;
  查詢清單.Visible = false;
  選項框.Visible = false;
  增加.Visible = false;
  for (int i = 0; i < 7; ++i) 清單陰影(i).Visible = false;
  列印範圍.Visible = false;
  設計.頁面關閉();
  出貨設定窗.Visible = false;
}

void 出售設定::繪製增加窗() {
  ui_common::顯示面板(清單陰影, 增加);
  數字框.ZOrder(0);
  條碼編號.SetFocus();
}

void 出售設定::繪製清單窗() {
  ui_common::顯示面板(清單陰影, 查詢清單);
  選項框.Visible = true;
}

void 出售設定::關閉視窗_MouseUp(int Index) {
  if (Index == 3) {
    年分析窗.Visible = false;
    return;
  }
  for (int i = 0; i < 3; ++i) 功能選項(i).Value = false;
  關閉所有視窗();
  關閉鈕.復原(Index);
}

// ---- Exit ----------------------------------------------------------------------------
// The close button and a close by the window system alike: the main window
// comes back and reloads the goods, and this window is unloaded.

void 出售設定::離開() {
  ui_common::回到主視窗(true, true);
  Unload(*this);
}
