// Goods pictures: a scrolling grid of the picture folder's bitmaps from
// which the good's picture name is chosen; and the tax help box beside the
// tax field.
#include "goods_catalogue/catalogue_window.h"
#include "platform/core/files.h"
#include "ui_common/goods_picture.h"
#include "ui_common/picture_store.h"

#include <QImage>
#include <QPainter>

using namespace platform;
using namespace goods_catalogue;

namespace {

// The leading backslash stays part of the path, and file names are joined to it with another one.
const QString k圖形資料夾 = QStringLiteral("\\圖形資料");

// The help mark beside the tax field: a small round "?" in three looks.
Picture 提醒圖(int 樣) {
  // The looks differ in the fill alone: 0 is the resting blue, 1 a lighter one for hovering, any
  // other value the dark one of a pressed mark. Fourteen pixels are the 210 twips the Image
  // controls get below, at 15 twips to a pixel.
  QImage img(14, 14, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor 底 = 樣 == 0 ? QColor(70, 110, 220) : 樣 == 1 ? QColor(110, 160, 255) : QColor(40, 70, 160);
  p.setBrush(底);
  p.setPen(QPen(QColor(20, 40, 110), 1));
  // The one-pixel pen is centred on the outline, so insetting by half a pixel makes the stroke run
  // exactly from 0 to 14 and keeps its edge from being cut.
  p.drawEllipse(QRectF(0.5, 0.5, 13, 13));
  QFont f(QStringLiteral("Noto Sans CJK TC"));
  f.setPixelSize(11);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
  return Picture(img, QStringLiteral("提醒說明"));
}

}  // namespace

void 出售設定::建立圖形() {
  讀檔.Move(4920, 3600, 1095, 375);
  讀檔.Caption = QStringLiteral("選擇圖片");
  // "0" means the picture grid is still to be built; 建立圖形格 sets "1" once it has at least one
  // picture.
  讀檔.Tag = "0";
  讀檔.onMouseMove = [this](int, int, int, int) { 讀檔_MouseMove(); };
  讀檔.onClick = [this] { 讀檔_Click(); };
  圖檔名稱.ZOrder(0);

  外框.BorderStyle = 0;
  外框.BackColor = RGB(212, 255, 212);
  外框.Visible = false;
  外框.Move(240, 1560, 11625, 7170);
  顯示區.Move(0, 0, 11625, 7170);
  顯示區.BorderStyle = 0;
  顯示區.BackColor = RGB(212, 255, 212);
  // The tag picks the scroll step in VScroll1_Change: "0" for large cells, "1" for small ones.
  顯示區.Tag = "0";
  顯示區.onMouseMove = [this](int, int, int, int) { 設提示(QStringLiteral("請點選 [出售商品圖形]")); };
  // Cell 0 is the base of the grid: it is kept when the others are unloaded, and it shows the
  // blank picture when the folder has no bitmap.
  Image& 格 = 圖形框.add(0);
  格.Move(240, 240, 1500, 1500);
  格.Stretch = true;
  格.Picture = ui_common::圖庫::圖("空圖形");
  格.MousePointer = vbHandPointer;
  圖形框.onClick = [this](int i) { 圖形框_Click(i); };
  VScroll1.Width = 255;
  VScroll1.Visible = false;
  VScroll1.onChange = [this] { VScroll1_Change(); };
  List1.Visible = false;

  // Tax help.
  for (int i = 0; i < 3; ++i) {
    Image& m = 提醒說明.add(i);
    // The pressed look sits 15 twips, one pixel, further right and down, so that the mark seems to
    // sink.
    m.Move(i == 2 ? 9165 : 9150, i == 2 ? 1920 : 1905, 210, 210);
    m.Picture = 提醒圖(i);
    m.Visible = i == 0;
  }
  提醒說明.onMouseMove = [this](int, int, int, int, int) {
    提醒說明(0).Visible = false;
    提醒說明(1).Visible = true;
  };
  提醒說明.onMouseDown = [this](int, int, int, int, int) {
    鍵盤.隱藏();
    日期.隱藏全部();
    提醒說明(1).Visible = false;
    提醒說明(2).Visible = true;
  };
  // The box is placed beside the tax field on release, which replaces the position given to it
  // below.
  提醒說明.onMouseUp = [this](int, int, int, int, int) {
    提醒說明(1).Visible = true;
    提醒說明(2).Visible = false;
    稅金說明.Top = 稅金.top();
    稅金說明.Left = 7200;
    稅金說明.ZOrder(0);
    稅金說明.Visible = true;
  };
  稅金說明.Move(5160, 840, 4095, 1695);
  稅金說明.BorderStyle = 1;
  稅金說明.BackColor = RGB(255, 255, 192);
  稅金說明.Visible = false;
  稅金標題.Move(120, 90);
  稅金標題.AutoSize = true;
  稅金標題.BackStyle = 0;
  稅金標題.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9.75};
  稅金標題.Caption = QStringLiteral("稅金設定說明");
  關閉說明窗.Move(3800, 90, 195, 180);
  關閉說明窗.BackStyle = 0;
  關閉說明窗.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9, .bold = true};
  關閉說明窗.ForeColor = RGB(255, 0, 0);
  關閉說明窗.Caption = QStringLiteral("╳");
  // Moving the pointer onto the cross is enough to close the box; no click is needed.
  關閉說明窗.onMouseMove = [this](int, int, int, int) { 稅金說明.Visible = false; };
  Label& 說0 = 詳細說明.add(0);
  說0.Move(120, 360, 3540, 360);
  說0.ForeColor = RGB(128, 128, 255);
  說0.Caption = QStringLiteral("輸入好稅金後、結帳時可以選擇、(含稅計算)\r\n含稅算法 = ( 出售金額 ＋ 稅金 )");
  Label& 說1 = 詳細說明.add(1);
  說1.Move(120, 840, 3780, 720);
  說1.ForeColor = RGB(255, 128, 128);
  說1.Caption = QStringLiteral(
      "注意!\r\n只要有輸入(稅金)、在結算時選擇、(含稅計算)\r\n定價、會員價、優惠價、都會再加入、稅金金額\r\n"
      "(若有不含稅 或 多件優待價 商品不需要輸入) ");
  for (Label* l : {&說0, &說1}) {
    l->BackStyle = 0;
    l->WordWrap = true;
    l->Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9};
  }
}

// Runs on pointer movement, before a click can come. Any listed file counts here, not just
// bitmaps, so a folder without bitmaps can still pass and then opens a grid of one blank cell.
void 出售設定::讀檔_MouseMove() {
  if (!listFolder(k圖形資料夾).isEmpty()) return;
  MsgBox(QStringLiteral("圖形資料夾 內沒有圖形檔案\u3000無法使用此功能\r\n"
                        "請先關閉程式,將出售商品圖形複製到\r\n"
                        "程式目錄下的 [ \\圖形資料 ] 內再執行此功能"),
         vbQuestion, QStringLiteral("提示"));
  讀檔.Enabled = false;
}

void 出售設定::讀檔_Click() {
  // A missing converter only brings up advice; the grid opens all the same.
  if (!fileExists(k圖形資料夾 + QStringLiteral("\\縮影精靈.exe")))
    MsgBox(QStringLiteral(
               "圖形資料夾中，沒有圖形轉換程式，建議下載此程式，進行圖形轉換 再使用\r\n"
               "1 : 請先將需要使用的圖形 如 BMP JPG GIF WMF 等 格式圖形複製到 圖形資料夾中\r\n"
               "2 : 執行 縮影精靈，程式 進行圖形縮影精靈，此程式可將圖形轉成較小的尺寸\r\n"
               "     以便加快圖形讀取速度，更有效率的使用 [圖形出售] 或預覽"),
           vbExclamation, QStringLiteral("缺少軟體 提示"));
  if (Val(讀檔.tag()) != 1) 建立圖形格();
  外框.ZOrder(0);
  外框.Visible = true;
}

void 出售設定::建立圖形格() {
  List1.Clear();
  // Names are added at the end, so row k of List1 and cell k stand for the same file; 圖形框_Click
  // relies on that.
  for (const QString& n : listFolder(k圖形資料夾))
    if (n.endsWith(QStringLiteral("bmp")) && ui_common::純檔名(n)) List1.AddItem(n, List1.listCount());
  const int N = List1.listCount();
  for (int k : 圖形框.indices())
    if (k > 0) 圖形框.Unload(k);
  圖形框(0).Move(240, 240, 1500, 1500);
  圖形框(0).Picture = ui_common::圖庫::圖("空圖形");
  for (int k = 1; k < N; ++k) {
    Image& c = 圖形框.Load(k);
    c.Move(240, 240, 1500, 1500);
    c.Visible = true;
  }
  // Large cells; a cell stays in its row while its right edge fits.
  auto 排 = [this, N](int 起, int 格, int 距) {
    // Each cell is placed from the one before it, so they must be laid in ascending order. With
    // 240, 1500 and 1740 on a width of 11625 the limit is 10125: lefts run from 240 to 8940, and
    // 10680 wraps, giving six to a row.
    圖形框(0).Move(起, 起, 格, 格);
    for (int k = 1; k < N; ++k) {
      Image& c = 圖形框(k);
      int L = 圖形框(k - 1).left() + 距, T = 圖形框(k - 1).top();
      if (L > 顯示區.width() - 格) {
        L = 起;
        T += 距;
      }
      c.Move(L, T, 格, 格);
      顯示區.Height = T + 距;
    }
  };
  排(240, 1500, 1740);
  if (顯示區.height() > 外框.height()) {
    // Twenty-five pictures make five rows and a height of 8940; 8940 / 1700 - 4 is 1.26, so the
    // bar gets one step.
    VScroll1.Max = static_cast<int>(roundEven(顯示區.height() / 1700.0 - 4));
    VScroll1.Visible = true;
    顯示區.Width = 顯示區.width() - VScroll1.width();
  }
  for (int k = 0; k < N; ++k) {
    const platform::Picture p = ui_common::商品圖片(List1.List(k));
    圖形框(k).Picture = p.isNull() ? ui_common::圖庫::圖("空圖形") : p;
  }
  // With no bitmap the tag stays "0", so the next click lists the folder again.
  if (N >= 1) 讀檔.Tag = "1";
  // Past this height, reached with the 109th picture, the grid is laid again in small cells. The
  // width is already less the scroll bar, which gives nine to a row.
  if (顯示區.height() > 32767) {
    顯示區.Height = 1493;
    排(120, 1135, 1255);
    if (顯示區.height() > 外框.height()) {
      VScroll1.Max = 0;
      VScroll1.Max = static_cast<int>(roundEven(顯示區.height() / 1240.0 - 6));
      顯示區.Tag = "1";
    }
  }
}

void 出售設定::VScroll1_Change() {
  // Offsets in whole twips of any size: a tall grid scrolls to its end.
  const int 步 = Val(顯示區.tag()) == 1 ? 1240 : 1700;
  // Value 2 with large cells puts the top at -3400, sliding the grid up behind the frame.
  顯示區.Top = -(VScroll1.value() * 步);
}

// Outside the two modes tested below, a click only previews the picture and leaves the good's
// picture name alone.
void 出售設定::圖形框_Click(int Index) {
  圖形.Picture = 圖形框(Index).picture();
  圖形.Visible = true;
  外框.Visible = false;
  if (功能選項(1).value() || 功能選項(2).value()) {
    增加.Visible = true;
    // The blank cell of an empty folder names no picture. A name the goods
    // file cannot hold is kept out, as it would be typed.
    if (Index < List1.listCount()) setStorableText(圖檔名稱, List1.List(Index));
  }
}
