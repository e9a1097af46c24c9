/*
 * Composes text labels on a paper picture and turns them into the records of a numbered
 * arrangement and back. The text of 點選 is the shared state: pressing a label or adding a fresh one
 * writes its slot there, 點選_Change shows the panel, and the editing handlers find their label
 * through 選定. So 點選 must be written before the panel's boxes are filled, or their values would
 * land on the label chosen before. A drag runs from MouseDown through MouseMove to MouseUp, with
 * 對齊點X and 對齊點Y holding the places to snap to.
 */
#include "ui_common/label_design.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "data_store/print_store.h"
#include "data_store/store.h"
#include "platform/core/cp950.h"
#include "platform/core/dates.h"
#include "platform/core/services.h"
#include "platform/core/values.h"
#include "platform/windows/font.h"
#include "platform/windows/system.h"

namespace ui_common {

using namespace platform;
namespace ds = data_store;
namespace 列印項 = data_store::列印項;

namespace {

constexpr Color 淺底 = 0xFBF2EA;   // &HFBF2EA, the toolbar's boxes
constexpr Color 亮底 = 0x48D1FE;   // &H48D1FE, a box under the pointer
constexpr int 移動指標 = vbSizeAll;

// 設預設 puts this font back too, so a reused slot loses the styles of the label it held.
const FontSetting 標籤字型{.name = QStringLiteral("新細明體"), .size = 12};

// The swatch colours (red, green, blue) by row and column.
constexpr int 色表[7][10][3] = {
    {{255, 255, 255}, {0, 0, 0}, {238, 236, 225}, {31, 73, 125}, {79, 129, 189}, {192, 80, 77},
     {155, 187, 89}, {128, 100, 162}, {75, 172, 198}, {247, 150, 70}},
    {{242, 242, 242}, {127, 127, 127}, {221, 217, 195}, {198, 217, 240}, {219, 229, 241}, {242, 220, 219},
     {235, 241, 221}, {229, 224, 236}, {219, 238, 243}, {253, 234, 218}},
    {{216, 216, 216}, {89, 89, 89}, {196, 189, 151}, {141, 179, 226}, {184, 204, 228}, {229, 185, 183},
     {215, 227, 188}, {204, 193, 217}, {183, 221, 232}, {251, 213, 181}},
    {{191, 191, 191}, {63, 63, 63}, {147, 137, 83}, {84, 141, 212}, {149, 179, 215}, {217, 150, 148},
     {195, 214, 155}, {178, 162, 199}, {146, 205, 220}, {250, 192, 143}},
    {{165, 165, 165}, {38, 38, 38}, {73, 68, 41}, {23, 54, 93}, {54, 96, 146}, {149, 55, 52},
     {118, 146, 60}, {95, 73, 122}, {49, 133, 155}, {227, 108, 9}},
    {{127, 127, 127}, {12, 12, 12}, {29, 27, 16}, {15, 36, 62}, {36, 64, 97}, {99, 36, 35},
     {79, 97, 40}, {63, 49, 81}, {32, 88, 103}, {151, 72, 6}},
    {{192, 0, 0}, {255, 0, 0}, {255, 192, 0}, {255, 255, 0}, {146, 208, 80}, {0, 176, 80},
     {0, 176, 240}, {0, 112, 192}, {0, 32, 96}, {112, 48, 160}},
};
// The rows' pixel bands (first and last y, inclusive).
constexpr int 色列[7][2] = {{25, 35}, {41, 52}, {53, 65}, {66, 78}, {79, 91}, {92, 103}, {131, 141}};

// The label panel's background: a soft band with the style and colour
// faces framed, the text line below.
Picture 文字選窗圖(int 寬) {
  // The 55 pixels are the panel's 825 twips at 15 twips to the pixel; 寬 is in pixels too, 271 for
  // the full 4065 twips.
  QImage img(寬, 55, QImage::Format_RGB32);
  img.fill(QColor(214, 226, 246));
  QPainter p(&img);
  p.setPen(QColor(120, 140, 190));
  p.drawRect(0, 0, 寬 - 1, 54);
  p.setPen(QColor(150, 165, 205));
  for (int x : {9, 31, 55, 77}) p.drawRect(x, 8, 20, 19);
  p.setPen(QColor(40, 40, 90));
  QFont f = platform::screenFont(FontSetting{.name = QStringLiteral("新細明體"), .size = 9});
  f.setPixelSize(11);
  p.setFont(f);
  p.drawText(QRect(9, 8, 21, 20), Qt::AlignCenter, QStringLiteral("B"));
  // Each styled letter starts from a copy of f, so the underlined U does not come out italic as
  // well.
  QFont fi = f;
  fi.setItalic(true);
  p.setFont(fi);
  p.drawText(QRect(31, 8, 23, 20), Qt::AlignCenter, QStringLiteral("I"));
  QFont fu = f;
  fu.setUnderline(true);
  p.setFont(fu);
  p.drawText(QRect(55, 8, 21, 20), Qt::AlignCenter, QStringLiteral("U"));
  p.setFont(f);
  p.drawText(QRect(4, 36, 66, 16), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("標籤文字"));
  p.fillRect(QRect(81, 12, 12, 4), QColor(200, 30, 30));
  p.fillRect(QRect(81, 16, 12, 4), QColor(30, 140, 30));
  p.fillRect(QRect(81, 20, 12, 4), QColor(30, 60, 200));
  return Picture(img, QStringLiteral("文字選窗"));
}

int 整數(double v) { return static_cast<int>(roundEven(v)); }

}  // namespace

// The picture is also the lookup table for colours, since 色彩選項_MouseUp takes the pixel under the
// pointer. Its 165 x 146 pixels match the 2475 x 2190 twips of 色彩選項 at 15 twips each; change both
// together, or the swatches no longer fill the box.
Picture 色盤圖() {
  QImage img(165, 146, QImage::Format_RGB32);
  img.fill(QColor(250, 250, 250));
  QPainter p(&img);
  const QColor 標題(221, 231, 238);
  p.fillRect(QRect(1, 1, 163, 20), 標題);
  p.fillRect(QRect(1, 107, 163, 20), 標題);
  QFont f = platform::screenFont(FontSetting{.name = QStringLiteral("新細明體"), .size = 9});
  f.setPixelSize(12);
  p.setFont(f);
  p.setPen(QColor(60, 60, 90));
  p.drawText(QRect(6, 3, 100, 16), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("文字色彩"));
  p.drawText(QRect(6, 109, 100, 16), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("標準色彩"));
  // The automatic swatch.
  p.fillRect(QRect(116, 5, 13, 12), QColor(197, 197, 197));
  p.fillRect(QRect(117, 6, 11, 10), QColor(0, 0, 0));
  // Swatch borders one pixel outside each swatch block, then the swatches.
  for (int k = 0; k < 10; ++k) {
    // Columns start 16 pixels apart and are 11 wide: the last one covers x 149 to 159, inside the
    // frame at 164.
    const int x = 5 + 16 * k;
    // The three grey blocks lie behind row 0, rows 1 to 5 and row 6. They have to be filled before
    // the swatches, which cover all but the rim.
    p.fillRect(QRect(x - 1, 24, 13, 13), QColor(197, 197, 197));
    p.fillRect(QRect(x - 1, 40, 13, 65), QColor(197, 197, 197));
    p.fillRect(QRect(x - 1, 130, 13, 13), QColor(197, 197, 197));
    for (int r = 0; r < 7; ++r) {
      const int* c = 色表[r][k];
      // Both ends of a band belong to it, hence the + 1: 25 to 35 is 11 pixels high.
      p.fillRect(QRect(x, 色列[r][0], 11, 色列[r][1] - 色列[r][0] + 1), QColor(c[0], c[1], c[2]));
    }
  }
  p.setPen(QColor(134, 134, 134));
  p.drawRect(0, 0, 164, 145);
  p.end();
  return Picture(img, QStringLiteral("色彩選項"));
}

// The four controls inside 文字選窗 take it as their parent, so it has to stay declared before them in
// the class, because members are built in declaration order. The handlers capture this, so the
// object must stay in place; the deleted copy operations keep it there.
標籤排列設計::標籤排列設計(PictureBox& 紙張_, PictureBox& 工具列, PictureBox& 頁面, const 標籤設計參數& 參數_)
    : 參數(參數_),
      紙張(紙張_),
      標籤文字(&紙張_, "標籤文字"),
      虛線(&紙張_, "虛線"),
      點選(&工具列, "點選"),
      粗體(&工具列, "粗體"),
      斜體(&工具列, "斜體"),
      底線(&工具列, "底線"),
      文字選窗(&工具列, "文字選窗"),
      字型(&文字選窗, "字型"),
      大小(&文字選窗, "大小"),
      文字輸入區(&文字選窗, "文字輸入區"),
      選色(&文字選窗, "選色"),
      色彩選項(&頁面, "色彩選項") {
  // Every slot is made here once and hidden. Adding or loading a label only dresses and shows a
  // slot, and deleting hides it, so slot numbers never shift.
  for (int i = 0; i < 槽數; ++i) {
    Label& l = 標籤文字.add(i);
    l.Font = 標籤字型;
    l.ForeColor = vbWindowText;
    l.BackColor = vbWindowBackground;
    l.BackStyle = 0;
    l.AutoSize = true;
    // Slots 9, 19 and 29 differ in alignment and pointer alone; their mouse events reach the same
    // handlers, so they drag like the others.
    const bool 置中 = i == 9 || i == 19 || i == 29;
    l.MousePointer = 置中 ? 0 : 移動指標;
    if (置中) l.Alignment = 2;
    l.Caption = QString();
    l.Visible = false;
  }
  虛線.BorderColor = 0xFF8080;
  虛線.BorderStyle = 3;
  虛線.Visible = false;

  點選.Move(9120, 1080, 735, 285);
  點選.ForeColor = vbWhite;
  點選.BackColor = 0xC00000;
  點選.Font = 標籤字型;
  點選.Alignment = 2;
  點選.setHolds(Holds::Code);
  點選.ToolTipText = QStringLiteral("存簿選項");
  const char* 樣式名[] = {"粗體", "斜體", "底線"};
  const char* 樣式字[] = {"B", "╱", "U"};
  // The order bold, italic, underline gives the style numbers 0, 1 and 2 that 切換樣式, 樣式_Click and
  // 樣式顯示 share.
  CheckBox* 樣式框[] = {&粗體, &斜體, &底線};
  for (int k = 0; k < 3; ++k) {
    樣式框[k]->Move(7560 + 360 * k, 1440, 315, 315);
    樣式框[k]->Style = 1;
    樣式框[k]->Caption = QString::fromUtf8(樣式字[k]);
    樣式框[k]->ToolTipText = QString::fromUtf8(樣式名[k]);
  }

  文字選窗.Move(文字選窗左, 45, 文字選窗寬, 825);
  文字選窗.BorderStyle = 0;
  文字選窗.Picture = 文字選窗圖(文字選窗寬 / 15);
  文字選窗.Visible = false;
  字型.Move(1575, 120, 1575, 315);
  字型.Text = QStringLiteral("字型選擇");
  字型.ToolTipText = QStringLiteral("字型");
  大小.Move(3135, 120, 615, 315);
  for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) 大小.AddItem(QString::number(s));
  大小.Text = QStringLiteral("10");
  大小.ToolTipText = QStringLiteral("大小");
  字型.setHolds(Holds::Words);
  大小.setHolds(Holds::Digits);
  文字輸入區.setHolds(Holds::Words);
  for (Control* c : std::initializer_list<Control*>{&字型, &大小, &文字輸入區}) c->BackColor = 淺底;
  文字輸入區.Move(1050, 570, 2835, 195);
  文字輸入區.BorderStyle = 0;
  文字輸入區.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9.75};
  選色.Move(1200, 330, 240, 60);
  選色.BorderStyle = 0;
  選色.BackColor = vbBlack;

  色彩選項.Move(8040, 600, 2475, 2190);
  色彩選項.BorderStyle = 0;
  色彩選項.Visible = false;

  // Wiring.
  標籤文字.onMouseDown = [this](int i, int b, int, int x, int y) { 標籤文字_MouseDown(i, b, x, y); };
  標籤文字.onMouseMove = [this](int i, int b, int, int x, int y) { 標籤文字_MouseMove(i, b, x, y); };
  標籤文字.onMouseUp = [this](int i, int, int, int, int) { 標籤文字_MouseUp(i); };
  // The change handlers are attached after the opening texts were set, so building the panel
  // cannot run them.
  點選.onChange = [this] { 點選_Change(); };
  文字輸入區.onChange = [this] { 文字輸入區_Change(); };
  // Selecting the whole text lets typing replace it at once; MouseUp moves the focus here after a
  // label is clicked.
  文字輸入區.onGotFocus = [this] {
    文字輸入區.SelStart = 0;
    文字輸入區.SelLength = static_cast<int>(文字輸入區.text().size());
  };
  文字輸入區.onKeyPress = [this](int& k) { 文字輸入區_KeyPress(k); };
  文字輸入區.onKeyUp = [this](int& k, int) { 文字輸入區_KeyUp(k); };
  文字輸入區.onMouseMove = [this](int, int, int, int) { 文字輸入區_MouseMove(); };
  字型.onClick = [this] { 字型_Click(); };
  // Every typed key is dropped, which leaves the list as the way to pick a font.
  字型.onKeyPress = [](int& k) { k = 0; };
  大小.onChange = [this] { 大小_Change(); };
  大小.onClick = [this] { 大小_Click(); };
  // Besides digits, Enter (13), Backspace (8), Tab (9) and Escape (27) pass; other keys become 0
  // and are dropped.
  大小.onKeyPress = [](int& k) {
    if (!(k == 13 || k == 8 || k == 9 || k == 27 || (k >= '0' && k <= '9'))) k = 0;
  };
  粗體.onClick = [this] { 樣式_Click(0); };
  斜體.onClick = [this] { 樣式_Click(1); };
  底線.onClick = [this] { 樣式_Click(2); };
  選色.onClick = [this] { 切換色盤(); };
  色彩選項.onMouseUp = [this](int, int, int x, int y) { 色彩選項_MouseUp(x, y); };
}

void 標籤排列設計::載入字型() {
  // A filled list means an earlier call did the work, so calling again adds no duplicates.
  if (字型.listCount() > 0) return;
  for (int i = 0; i < Screen.FontCount; ++i) {
    const QString name = Screen.Fonts(i);
    if (!name.isEmpty() && !name.startsWith(u'@')) 字型.AddItem(name);
  }
}

void 標籤排列設計::文字選窗排列(int 寬) {
  寬 = std::clamp(寬, 窄文字選窗寬, 文字選窗寬);
  // An unchanged width returns early, which spares drawing the background again.
  if (文字選窗.width() == 寬) return;
  文字選窗.Width = 寬;
  文字選窗.Picture = 文字選窗圖(寬 / 15);
  if (寬 == 文字選窗寬) {
    文字輸入區.Width = 2835;
    大小.Move(3135, 120);
  } else {
    // The size box moves first because the text box's width is worked out from its left edge. At
    // 3600 it goes to 2925, leaving the text 2925 - 45 - 1050 = 1830 twips.
    大小.Move(寬 - 675, 495);
    文字輸入區.Width = 大小.left() - 45 - 文字輸入區.left();
  }
}

// The slot is parsed from 點選 at each call, so clearing that text is enough to drop the choice.
// Empty text, text that is no number and a slot that does not exist all give -1, which callers
// must test before indexing.
int 標籤排列設計::選定() const {
  const QString s = 點選.text();
  if (s.isEmpty()) return -1;
  bool ok = false;
  const int i = s.toInt(&ok);
  return ok && 標籤文字.exists(i) ? i : -1;
}

// Only the label itself is reset; its place enters 對齊點X and 對齊點Y when a mouse button is released
// on it.
void 標籤排列設計::設預設(int slot) {
  Label& l = 標籤文字(slot);
  l.Font = 標籤字型;
  l.BorderStyle = 0;
  l.ForeColor = vbWindowText;
  l.Caption = QStringLiteral("文字標籤 : ") + QString::number(slot);
  l.Move(120, 120);
  l.Visible = true;
  l.ZOrder(0);
}

std::vector<標籤範圍> 標籤排列設計::各標籤範圍() const {
  std::vector<標籤範圍> r;
  for (int i = 0; i < 標籤數 && i < 槽數; ++i) {
    const platform::Label& l = 標籤文字(i);
    // Across: as far as it shows or prints, whichever is wider.
    const int 寬 = std::max(l.width(), l.caption().isEmpty() ? 0 : platform::printerTextWidth(l.font(), l.caption()));
    // The order is top, bottom, left, right. A label at left 120 that shows 900 wide but prints
    // 1000 wide reaches to 1120.
    r.push_back({l.top(), l.top() + l.height(), l.left(), l.left() + 寬});
  }
  return r;
}

void 標籤排列設計::增加標籤() {
  if (標籤數 >= 參數.標籤上限) {
    MsgBox(參數.上限訊息, vbCritical, QStringLiteral("錯誤提示"));
    return;
  }
  // A deleted slot is taken again first, without choosing it.
  for (int i = 0; i < 標籤數; ++i)
    if (!標籤文字(i).visible()) {
      設預設(i);
      return;
    }
  // The new slot is chosen before the style boxes and the text are reset, so a handler run by
  // those changes works on this slot and not on the label chosen before. n is at most 標籤上限 - 1, so
  // that limit must not exceed 槽數.
  const int n = 標籤數;
  點選.Text = QString::number(n);
  粗體.Value = 0;
  斜體.Value = 0;
  底線.Value = 0;
  文字輸入區.Text = QStringLiteral("文字標籤 : ") + QString::number(n);
  設預設(n);
  標籤數 = n + 1;
  if (已增加) 已增加();
}

// The slot is hidden and 標籤數 stays, so the other labels keep their numbers; 增加標籤 can take the slot
// again and 排列記錄 passes over it.
void 標籤排列設計::刪除標籤() {
  const int i = 選定();
  if (i < 0) return;
  標籤文字(i).Visible = false;
  // Parking the point at (10, 10) stops other labels from lining up with the one that is gone.
  對齊點X[static_cast<size_t>(i)] = 10;
  對齊點Y[static_cast<size_t>(i)] = 10;
  點選.Text = QString();
}

void 標籤排列設計::切換樣式(int 樣式) {
  CheckBox* 框[] = {&粗體, &斜體, &底線};
  if (樣式 < 0 || 樣式 > 2) return;
  // Only the box is flipped here; the label's font is changed in 樣式_Click. Any value other than 1
  // becomes 1.
  框[樣式]->Value = 框[樣式]->value() == 1 ? 0 : 1;
}

void 標籤排列設計::切換色盤() {
  // The palette is drawn at its first opening and kept from then on.
  if (!色盤已設_) {
    色彩選項.Picture = 色盤圖();
    色盤已設_ = true;
  }
  if (色彩選項.visible()) {
    色彩選項.Visible = false;
  } else {
    色彩選項.ZOrder(0);
    色彩選項.Visible = true;
  }
}

void 標籤排列設計::點選_Change() {
  const bool 選中 = !點選.text().isEmpty();
  文字選窗.Visible = 選中;
  if (選中) 文字選窗.ZOrder(0);
  if (選擇改變) 選擇改變(選中);
}

void 標籤排列設計::標籤文字_MouseDown(int Index, int, int X, int Y) {
  // X and Y are measured from the label's own corner, so this is the spot where the label was
  // grabbed.
  拖曳起點X = X;
  拖曳起點Y = Y;
  // The label's own remembered place is parked during the drag; otherwise it would snap back to
  // where it started.
  對齊點X[static_cast<size_t>(Index)] = 10;
  對齊點Y[static_cast<size_t>(Index)] = 10;
  // This comes before the boxes below are filled: 文字輸入區_Change writes to whichever slot 點選 names,
  // and would otherwise give this caption to the label chosen before.
  點選.Text = QString::number(Index);
  Label& l = 標籤文字(Index);
  文字輸入區.Text = l.caption();
  字型.Text = l.fontName();
  大小.Text = numberText(l.fontSize());
  粗體.Value = l.fontBold() ? 1 : 0;
  斜體.Value = l.fontItalic() ? 1 : 0;
  底線.Value = l.fontUnderline() ? 1 : 0;
  選色.BackColor = l.foreColor();
}

// Closer than 130 to a remembered point an axis gets a guide line, and closer than 100 it also
// takes the point's value. With a point at 1000, a left of 1080 becomes 1000, 1120 stays but shows
// the line, and 1130 does neither. Each slot tests the place as already moved by earlier slots,
// and the last match decides the line.
吸附結果 標籤排列設計::吸附(int left, int top, const std::array<int, 對齊點數>& X,
                           const std::array<int, 對齊點數>& Y, int 上限) {
  吸附結果 r;
  r.left = left;
  r.top = top;
  // The bound is capped at the array size, so a larger 上限 cannot read past the points.
  const int n = std::min(上限, 對齊點數);
  for (int i = 0; i < n; ++i) {
    const int ax = X[static_cast<size_t>(i)], ay = Y[static_cast<size_t>(i)];
    if (ax - 130 < r.left && r.left < ax + 130) {
      r.有虛線 = true;
      r.x1 = ax, r.y1 = r.top, r.x2 = ax, r.y2 = ay;
      if (ax - 100 < r.left && r.left < ax + 100) r.left = ax;
    }
    if (ay - 130 < r.top && r.top < ay + 130) {
      r.有虛線 = true;
      // r.left may just have been snapped above, so the line ends at the label's new edge.
      r.x1 = ax, r.y1 = ay, r.x2 = r.left, r.y2 = ay;
      if (ay - 100 < r.top && r.top < ay + 100) r.top = ay;
    }
  }
  return r;
}

void 標籤排列設計::標籤文字_MouseMove(int Index, int Button, int X, int Y) {
  if (Button != vbLeftButton) {
    if (提示) 提示(QStringLiteral("按住滑鼠左鍵，可移動標籤位置"));
    return;
  }
  Label& l = 標籤文字(Index);
  // The label's left plus X is the pointer's place on the paper, and taking off the grabbed spot
  // gives the wanted corner: 500 + 65 - 40 = 525. It does not depend on earlier snaps, so a
  // snapped label comes free once the pointer has moved far enough.
  const 吸附結果 r = 吸附(l.left() + X - 拖曳起點X, l.top() + Y - 拖曳起點Y, 對齊點X, 對齊點Y, 槽數 - 1);
  l.Move(r.left, r.top);
  if (r.有虛線) {
    虛線.X1 = r.x1;
    虛線.Y1 = r.y1;
    虛線.X2 = r.x2;
    虛線.Y2 = r.y2;
    虛線.Visible = true;
  }
}

void 標籤排列設計::標籤文字_MouseUp(int Index) {
  const Label& l = 標籤文字(Index);
  // The final place replaces the parked point, which makes this label a snap target for the others
  // again.
  對齊點X[static_cast<size_t>(Index)] = l.left();
  對齊點Y[static_cast<size_t>(Index)] = l.top();
  虛線.Visible = false;
  if (文字選窗.visible()) 文字輸入區.SetFocus();
}

void 標籤排列設計::文字輸入區_Change() {
  const int i = 選定();
  if (i < 0) return;
  QString s = 文字輸入區.text();
  // The label sizes itself to its caption, so an empty one would leave nothing to see or grab. The
  // text box itself stays empty.
  if (s.isEmpty() || s == QStringLiteral(" ")) s = QStringLiteral("空白 標籤");
  標籤文字(i).Caption = s;
}

// Setting the key to 0 drops it. Codes below 32 pass, which keeps Backspace working, and the
// 0xFFFF test comes before the cast because the cast would cut a larger code to another character.
void 標籤排列設計::文字輸入區_KeyPress(int& KeyAscii) {
  // Texts are stored between double quotes in code page 950.
  if (KeyAscii == '"') KeyAscii = 0;
  else if (KeyAscii >= 32 && (KeyAscii > 0xFFFF || !cp950::canEncode(QChar(static_cast<char16_t>(KeyAscii)))))
    KeyAscii = 0;
}

void 標籤排列設計::文字輸入區_KeyUp(int KeyCode) {
  // F1 gives 1, F2 gives 2 and so on. With 熱鍵數 at 2, F3 gives 3 and is ignored; the default branch
  // means F4 only while 熱鍵數 is at most 4.
  const int n = KeyCode - vbKeyF1 + 1;
  if (n < 1 || n > 參數.熱鍵數) return;
  switch (n) {
    case 1: 文字輸入區.Text = 客戶名稱 ? 客戶名稱() : QStringLiteral("客戶標籤"); break;
    case 2: 文字輸入區.Text = dateText(today()); break;
    case 3: 文字輸入區.Text = QStringLiteral("(會員卡號)"); break;
    default: 文字輸入區.Text = QStringLiteral("(會員姓名)"); break;
  }
}

void 標籤排列設計::文字輸入區_MouseMove() {
  if (提示)
    提示(參數.熱鍵數 >= 4 ? QStringLiteral("熱鍵功能　F1:客戶　F2:日期　F3:會員卡號　F4:會員姓名")
                          : QStringLiteral("熱鍵功能   F1:客戶  F2:日期"));
  文字輸入區.BackColor = 亮底;
}

void 標籤排列設計::字型_Click() {
  const int i = 選定();
  if (i >= 0 && !字型.text().isEmpty()) 標籤文字(i).FontName = 字型.text();
}

// Tidies the text without touching the label: "012" becomes "12". The comparison with the old text
// ends the recursion, since the rewritten text is already in its final form when this runs again.
void 標籤排列設計::大小_Change() {
  const QString s = 大小.text();
  if (s.isEmpty()) return;
  const double v = roundEven(Val(s));
  if (v < 0 || v > 255) return;
  const QString t = QString::number(static_cast<int>(v));
  if (t != s) 大小.Text = t;
}

void 標籤排列設計::大小_Click() {
  const int i = 選定();
  const QString s = 大小.text();
  if (i < 0 || s.isEmpty()) return;
  const double v = roundEven(Val(s));
  // Sizes outside 1 to 255 leave the label as it was; 讀取排列 holds loaded sizes to the same range.
  if (v < 1 || v > 255) return;
  標籤文字(i).FontSize = v;
}

void 標籤排列設計::樣式_Click(int 樣式) {
  CheckBox* 框[] = {&粗體, &斜體, &底線};
  const int v = 框[樣式]->value();
  if (v != 0 && v != 1) return;
  const int i = 選定();
  if (i >= 0) {
    Label& l = 標籤文字(i);
    if (樣式 == 0) l.FontBold = v == 1;
    else if (樣式 == 1) l.FontItalic = v == 1;
    else l.FontUnderline = v == 1;
  }
  // The window is told even when no label is chosen, so its display follows the box.
  if (樣式顯示) 樣式顯示(樣式, v == 1);
}

void 標籤排列設計::色彩選項_MouseUp(int X, int Y) {
  // A press released outside the palette takes nothing; nor does a pick
  // with no label chosen.
  if (X < 0 || Y < 0 || X >= 色彩選項.width() || Y >= 色彩選項.height()) return;
  const int i = 選定();
  if (i < 0) return;
  const Color c = 色彩選項.Point(X, Y);
  // This value stands for a spot without a colour; the palette then stays open for another try.
  if (c == 0xFFFFFFFF) return;
  標籤文字(i).ForeColor = c;
  選色.BackColor = c;
  色彩選項.Visible = false;
}

std::vector<std::array<QString, 17>> 標籤排列設計::排列記錄(int 編號, const 排列頁面& 頁) const {
  std::vector<std::array<QString, 17>> out;
  for (int i = 0; i < 標籤數 && i < 槽數; ++i) {
    const Label& l = 標籤文字(i);
    // Deleted slots are left out, so numbering closes up on loading: with slot 1 of 0 to 2
    // deleted, the label of slot 2 comes back in slot 1.
    if (!l.visible()) continue;
    std::array<QString, 17> f;
    f[列印項::排列編號] = QString::number(編號);
    f[列印項::字型] = l.fontName();
    f[列印項::字體大小] = QString::number(整數(l.fontSize()));
    // Three digits for bold, italic and underline: "101" is bold and underlined. 讀取排列 reads them
    // by position.
    f[列印項::字體樣式] = QString(l.fontBold() ? u'1' : u'0') + (l.fontItalic() ? u'1' : u'0') +
                          (l.fontUnderline() ? u'1' : u'0');
    f[列印項::紙張大小] = 頁.紙張大小;
    f[列印項::列印方向] = 頁.列印方向;
    // Stored as a signed number, so a colour with the top bit set turns negative: 0x80000008 is
    // written as -2147483640.
    f[列印項::文字顏色] = QString::number(static_cast<int32_t>(l.foreColor()));
    const QString cap = l.caption();
    // The customer's name and a date are stored as what they stand for,
    // so the arrangement serves every customer and every day.
    if (客戶名稱 && cap == 客戶名稱()) f[列印項::標籤文字] = QStringLiteral("客戶標籤");
    else f[列印項::標籤文字] = parseDate(cap) ? QStringLiteral("日期標籤") : cap;
    f[列印項::標籤上] = QString::number(l.top());
    f[列印項::標籤左] = QString::number(l.left());
    f[列印項::表格上] = 頁.表格上;
    f[列印項::表格左] = 頁.表格左;
    f[列印項::標題距離] = 頁.標題距離;
    f[列印項::上下距離] = 頁.上下距離;
    f[列印項::左右距離] = 頁.左右距離;
    f[列印項::表格選項] = 頁.表格選項;
    f[列印項::文字大小] = 頁.文字大小;
    out.push_back(std::move(f));
  }
  return out;
}

bool 標籤排列設計::儲存排列(int 編號, const 排列頁面& 頁) {
  const auto 記錄 = 排列記錄(編號, 頁);
  if (記錄.empty()) {
    MsgBox(QStringLiteral("排列中沒有任何文字標籤，無法儲存排列，請先 [＋增加] 文字標籤"), vbExclamation,
           QStringLiteral("問題提示"));
    // 儲存結果 is set on this path too, or it would still show the outcome of an earlier save.
    儲存結果 = ds::存檔結果::失敗;
    return false;
  }
  儲存結果 = ds::存入列印排列及記憶(編號, 記錄, 參數.記憶槽);
  return 儲存結果 == ds::存檔結果::已儲存;
}

std::optional<std::array<QString, 17>> 標籤排列設計::讀取排列(int 編號) {
  // The labels are replaced: none is chosen any more (the delete button goes
  // with the choice, and a label chosen before is chosen afresh by a click).
  點選.Text = QString();
  標籤數 = 0;
  // All slots are cleared, not just those in use, so none beyond the loaded records keeps an old
  // caption.
  for (int i = 0; i < 槽數; ++i) {
    標籤文字(i).Caption = QString();
    標籤文字(i).Visible = false;
  }
  std::optional<std::array<QString, 17>> 首;
  // Records fill the slots in table order from 0, and reading stops once all 37 are taken.
  for (int r = 0; r < ds::列印記錄筆數 && 標籤數 < 槽數; ++r) {
    const std::array<QString, 17>& f = std::as_const(ds::列印記錄表)[r];
    if (Val(f[列印項::排列編號]) != 編號) continue;
    if (!首) 首 = f;
    const int k = 標籤數;
    Label& l = 標籤文字(k);
    FontSetting 字;
    字.name = f[列印項::字型];
    // A size that cannot be shown (below 1) takes the labels' own 12.
    const int 大小 = 整數(Val(f[列印項::字體大小]));
    // The local 大小 hides the combo box of that name inside this loop. A stored 0 gives 12, and 300
    // gives 255.
    字.size = 大小 < 1 ? 12 : std::min(大小, 255);
    // A style text that is too short leaves the missing styles off, since mid then gives an empty
    // text.
    字.bold = Val(f[列印項::字體樣式].mid(0, 1)) == 1;
    字.italic = Val(f[列印項::字體樣式].mid(1, 1)) == 1;
    字.underline = Val(f[列印項::字體樣式].mid(2, 1)) == 1;
    l.Font = 字;
    // Undoes the signed form: -2147483640 becomes 0x80000008 again. Going through long long keeps
    // the step from double in range for values stored unsigned as well.
    l.ForeColor = static_cast<Color>(static_cast<int32_t>(static_cast<long long>(Val(f[列印項::文字顏色]))));
    const QString& 文字 = f[列印項::標籤文字];
    if (文字 == QStringLiteral("日期標籤")) l.Caption = dateText(today());
    else if (客戶名稱 && 文字 == QStringLiteral("客戶標籤")) l.Caption = 客戶名稱();
    else l.Caption = 文字;
    l.Move(整數(Val(f[列印項::標籤左])), 整數(Val(f[列印項::標籤上])));
    // Read back after the move, so a loaded label is a snap target from the start.
    對齊點X[static_cast<size_t>(k)] = l.left();
    對齊點Y[static_cast<size_t>(k)] = l.top();
    l.Visible = true;
    標籤數 = k + 1;
  }
  if (!首)
    MsgBox(QStringLiteral("空白區 : 此記錄區中尚未 儲存排列 記錄"), vbExclamation, QStringLiteral("空白區"));
  return 首;
}

}  // namespace ui_common
