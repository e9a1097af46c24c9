// The designer's toolbar: one picture with the faces of its buttons, hot
// areas over the faces that light up and give hints, the panels that slide
// out (orientation, paper size, copies) or unroll (save, load) on a 15 ms
// timer, and the table's setting boxes lying on their faces.
#include <QImage>
#include <QPainter>

#include "ui_common/designer_toolbar.h"

#include <algorithm>
#include <array>

#include "platform/core/values.h"
#include "platform/windows/font.h"

namespace ui_common {

using namespace platform;

namespace {

constexpr Color 淺底 = 0xFBF2EA;
// The toolbar's close picture, at the label panel's close picture's place.
constexpr int k關列印窗左 = 11595;

// setPixelSize replaces the point size given to screenFont, so the lettering is sized in pixels
// like the picture's fixed coordinates.
QFont 字(int px, bool bold = false) {
  QFont f = screenFont(FontSetting{.name = QStringLiteral("新細明體"), .size = 9, .bold = bold});
  f.setPixelSize(px);
  return f;
}

// A raised face with a caption, drawn into the toolbar picture.
void 面(QPainter& p, QRect r, const QString& 標題, QColor 底 = QColor(236, 242, 252)) {
  // The dark edges are drawn after the white ones and so win the two corners they share. QRect's
  // corners are inclusive, so all four lines fall inside r. The pen and the 12 pixel font stay set
  // in p afterwards, which is why callers set their own before drawing more text.
  p.fillRect(r, 底);
  p.setPen(QColor(255, 255, 255));
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(QColor(140, 156, 196));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  p.setPen(QColor(30, 40, 90));
  p.setFont(字(12));
  p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, 標題);
}

// The toolbar's face: 793 x 67 pixels.
Picture 工具列圖() {
  // A new QImage holds undefined pixels; the gradient fill over the whole rectangle is what
  // initialises them.
  QImage img(793, 67, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, 67);
  g.setColorAt(0, QColor(206, 220, 246));
  g.setColorAt(1, QColor(166, 188, 232));
  p.fillRect(img.rect(), g);
  // Orientation, paper size, copies: tall buttons with a small drawing.
  const char* 高鈕[] = {"方向", "紙張", "份數"};
  for (int k = 0; k < 3; ++k) {
    const QRect r(5 + 42 * k, 5, 41, 56);
    // The empty caption leaves the middle of the face free: the word goes near the bottom by hand,
    // and the small drawing above it.
    面(p, r, QString());
    p.setPen(QColor(30, 40, 90));
    p.setFont(字(12));
    p.drawText(QRect(r.left(), 40, r.width(), 18), Qt::AlignCenter, QString::fromUtf8(高鈕[k]));
    p.setPen(QColor(90, 100, 140));
    p.setBrush(QColor(255, 255, 255));
    if (k == 0) {
      p.drawRect(r.left() + 8, 10, 12, 18);
      p.drawRect(r.left() + 22, 14, 14, 10);
    } else if (k == 1) {
      p.drawRect(r.left() + 12, 9, 16, 22);
      p.drawLine(r.left() + 15, 15, r.left() + 25, 15);
      p.drawLine(r.left() + 15, 20, r.left() + 25, 20);
    } else {
      p.drawRect(r.left() + 10, 9, 14, 18);
      p.drawRect(r.left() + 15, 13, 14, 18);
    }
    p.setBrush(Qt::NoBrush);
  }
  面(p, QRect(138, 5, 71, 28), QStringLiteral("儲存排列"));
  面(p, QRect(138, 34, 71, 28), QStringLiteral("讀取排列"));
  // The three table options, each a row for its check box, caption and
  // 顯示 / 隱藏 word (controls of their own, 設計工具列::建立工具列).
  for (int k = 0; k < 3; ++k) {
    const QRect r(217, 6 + 18 * k, 87, 18);
    p.fillRect(r, QColor(236, 242, 252));
    p.setPen(QColor(150, 166, 206));
    // drawRect with a one pixel pen covers one pixel more than the rectangle's width and height,
    // so the rectangle is shrunk by 1 to keep the border inside the row. The other frames in these
    // pictures take off 1 for the same reason.
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  // Text size.
  面(p, QRect(312, 5, 46, 56), QString());
  p.setPen(QColor(30, 40, 90));
  p.setFont(字(11));
  p.drawText(QRect(312, 8, 46, 14), Qt::AlignCenter, QStringLiteral("文字"));
  p.drawText(QRect(312, 20, 46, 14), Qt::AlignCenter, QStringLiteral("大小"));
  // Spacings.
  const char* 距[] = {"標題距", "上下距", "左右距"};
  for (int k = 0; k < 3; ++k)
    p.drawText(QRect(364, 7 + 18 * k, 44, 16), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(距[k]));
  // Labels group.
  p.setFont(字(11, true));
  p.drawText(QRect(458, 5, 54, 18), Qt::AlignCenter, QStringLiteral("文字標籤"));
  面(p, QRect(458, 25, 53, 18), QStringLiteral("＋增加"));
  面(p, QRect(458, 43, 53, 18), QStringLiteral("－刪除"), QColor(220, 224, 236));
  // The label panel, greyed while no label is chosen.
  p.fillRect(QRect(519, 3, 271, 55), QColor(196, 202, 216));
  p.setPen(QColor(150, 156, 170));
  p.drawRect(QRect(519, 3, 270, 54));
  // The 面 calls above have left their own 12 pixel font in the painter, so the size is set again
  // here.
  p.setFont(字(11));
  p.drawText(QRect(527, 10, 120, 16), Qt::AlignLeft, QStringLiteral("B  I  U  色彩"));
  p.drawText(QRect(527, 38, 240, 16), Qt::AlignLeft, QStringLiteral("標籤文字 : 請先選擇或增加文字標籤"));
  p.end();
  return Picture(img, QStringLiteral("紙張設定窗"));
}

// A hot area's lit picture: a bright, framed glass of the area's size.
Picture 亮圖(int w, int h, const QString& 名) {
  QImage img(w, h, QImage::Format_ARGB32);
  // The alpha of 90 lets the face painted in the toolbar picture show through the glass.
  img.fill(QColor(255, 255, 200, 90));
  QPainter p(&img);
  p.setPen(QColor(255, 150, 0));
  p.drawRect(0, 0, w - 1, h - 1);
  p.setPen(QColor(255, 210, 120));
  p.drawRect(1, 1, w - 3, h - 3);
  return Picture(img, 名);
}

// The pressed look of a style area: a sunken, tinted square.
Picture 按下圖(int w, int h, const QString& 名, const QString& 字母) {
  QImage img(w, h, QImage::Format_ARGB32);
  // This fill is opaque, unlike the hover glass, and hides what lies under the area; the letter
  // therefore has to be drawn again on top.
  img.fill(QColor(255, 200, 120));
  QPainter p(&img);
  p.setPen(QColor(120, 70, 0));
  p.drawRect(0, 0, w - 1, h - 1);
  p.setFont(字(12, true));
  p.drawText(img.rect(), Qt::AlignCenter, 字母);
  return Picture(img, 名);
}

// The panels' background: 42 x 57 or 208 x 57 pixels.
Picture 面板圖(int w, int h, const QString& 名) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(QColor(250, 246, 232));
  QPainter p(&img);
  p.setPen(QColor(255, 150, 0));
  p.drawRect(0, 0, w - 1, h - 1);
  return Picture(img, 名);
}

// The orientation pictures: a portrait page 18 x 24, a landscape one 22 x 17.
Picture 方向圖(bool 橫) {
  const int w = 橫 ? 22 : 18, h = 橫 ? 17 : 24;
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(QColor(255, 255, 255));
  QPainter p(&img);
  p.setPen(QColor(0, 60, 170));
  p.drawRect(0, 0, w - 1, h - 1);
  // Text lines stand 3 pixels apart from y = 4 and stop short of the lower edge: a portrait page
  // (h = 24) gets six, at 4 to 19, and a landscape one (h = 17) gets four, at 4 to 13.
  for (int y = 4; y < h - 3; y += 3) p.drawLine(3, y, w - 4, y);
  return Picture(img, 橫 ? QStringLiteral("橫向圖") : QStringLiteral("直向圖"));
}

// The copies panel's arrows: 7 x 4 pixels.
Picture 箭頭圖(bool 上) {
  QImage img(7, 4, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  for (int y = 0; y < 4; ++y) {
    // row counts from the arrow's tip, and a line is 2 * row + 1 pixels wide around x = 3. For the
    // up arrow y = 0 sets pixel 3 alone and y = 3 sets 0 to 6; the down arrow runs the same rows
    // in reverse.
    const int row = 上 ? y : 3 - y;
    for (int x = 3 - row; x <= 3 + row; ++x) img.setPixel(x, y, qRgb(40, 40, 40));
  }
  return Picture(img, 上 ? QStringLiteral("上") : QStringLiteral("下"));
}

// Places and sizes are in twips, 15 to a pixel. 提示 is the UTF-8 hint, or null for an area that
// gives none.
struct 熱區 {
  int left, top, width, height;
  const char* 提示;
};
// Indexed by the area's own number, so entry 0 is a filler. Entries 1 to 11 must follow the faces
// drawn in 工具列圖: area 4 at 2070, 75 with 1065 x 420 twips is the 儲存排列 face at 138, 5 with 71 x 28
// pixels. Entries 12 to 15 are measured from the label panel's corner instead. The slide-out
// panels also take their start and stop positions from here.
const 熱區 熱區表[16] = {
    {},
    {75, 75, 630, 855, nullptr},
    {705, 75, 630, 855, nullptr},
    {1335, 75, 630, 855, nullptr},
    {2070, 75, 1065, 420, "儲存排列 記錄資料"},
    {2070, 510, 1065, 420, "讀取排列 記錄資料"},
    {3255, 90, 1305, 300, "顯示與隱藏 表格線條"},
    {3255, 360, 1305, 300, "增加與關閉 備註欄位"},
    {3255, 630, 1305, 300, "增加與關閉 總計金額"},
    {4680, 75, 690, 855, "修改 表格文字大小"},
    {6870, 375, 795, 285, "增加 文字標籤"},
    {6870, 630, 795, 285, "刪除 文字標籤"},
    {135, 120, 315, 300, nullptr},
    {465, 120, 345, 300, nullptr},
    {825, 120, 315, 300, nullptr},
    {1155, 120, 330, 300, nullptr},
};

// One table shared by every toolbar in the program, built on first use and filled by 建立工具列.
std::array<Picture, 16>& 亮圖表() {
  static std::array<Picture, 16> t;
  return t;
}

}  // namespace

void 設計工具列::右端至(int 右界) {
  constexpr int 左 = 標籤排列設計::文字選窗左, 寬 = 標籤排列設計::文字選窗寬;
  // 移 is how far the design's right end sticks out past 右界, and 0 when it fits, so the panel moves
  // left but not right of its design place.
  const int 移 = std::max(0, 左 + 寬 - 右界);
  const int 右 = 左 - 移 + 寬;  // where the label panel ends
  // The label group (＋增加, －刪除) stays in view while a label is chosen:
  // a panel that would lie over it takes its narrow form, from its design
  // place where that leaves room enough for it.
  const 熱區& 增加 = 熱區表[10];
  // The full-width panel would start at 右 - 寬. With area 10 ending at 6870 + 795 = 7665 and a 60
  // twip gap, a start left of 7725 selects the narrow form. Area 11 has the same left and width,
  // so testing area 10 covers both.
  const bool 窄 = 右 - 寬 < 增加.left + 增加.width + 60;
  // The narrow panel starts at its design place if it can end by 右 from there, else further left
  // so that it ends exactly at 右. What is left between 面板左 and 右 is the width handed to 文字選窗排列.
  const int 面板左 = 窄 ? std::min(左, 右 - 標籤排列設計::窄文字選窗寬) : 右 - 寬;
  標籤.文字選窗排列(右 - 面板左);
  標籤.文字選窗.Left = 面板左;
  // Its close picture over the toolbar's.
  關列印窗(0).Left = 標籤.文字選窗.width() - 255;
  關列印窗(1).Left = k關列印窗左 - 移;
}

void 設計工具列::建立工具列() {
  紙張設定窗.Move(0, 0, 11895, 1005);
  紙張設定窗.BorderStyle = 0;
  紙張設定窗.Picture = 工具列圖();

  // The table options' captions and their 顯示 / 隱藏 words, in their rows
  // right of the check boxes. Made before the hot areas, they lie below
  // them: the pointer over a word still lights its row.
  const char* 標題[] = {"表格線條", "備註欄位", "總計金額"};
  for (int k = 0; k < 3; ++k) {
    Label& t = 設定標題.add(k);
    t.Move(3525, 135 + 270 * k, 675, 210);
    t.BackStyle = 0;
    t.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 8.25};
    t.ForeColor = RGB(30, 40, 90);
    t.Caption = QString::fromUtf8(標題[k]);
    Label& l = 設定顯字.add(k);
    l.Move(4215, 150 + 270 * k, 300, 180);
    l.BackStyle = 0;
    l.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 7.5};
    l.ForeColor = RGB(160, 40, 40);
    l.Caption = QStringLiteral("隱藏");
  }

  // Hot areas: 1 to 11 on the toolbar, 12 to 15 in the label panel.
  auto& 亮 = 亮圖表();
  for (int k = 1; k <= 15; ++k) {
    const 熱區& h = 熱區表[k];
    // Areas 12 to 15 are children of the label panel, so they travel with it when 右端至 moves it.
    Image& a = k >= 12 ? 列印功能區.add(k, &標籤.文字選窗) : 列印功能區.add(k);
    a.Stretch = true;
    a.Move(h.left, h.top, h.width, h.height);
    // The null test keeps a second toolbar from drawing the shared pictures again. Areas 12 to 14
    // get no lit picture because their Picture shows whether bold, italic or underline is on, set
    // by 標籤.樣式顯示 below; the hover code leaves them out for the same reason.
    if (亮[static_cast<size_t>(k)].isNull() && k != 12 && k != 13 && k != 14)
      亮[static_cast<size_t>(k)] = 亮圖(h.width / 15, h.height / 15, QStringLiteral("亮%1").arg(k));
  }
  // Hover and press handlers both ignore a disabled area, so saving neither lights up nor opens
  // until 標籤.已增加 enables area 4.
  列印功能區(4).Enabled = false;
  列印功能區(5).Enabled = false;
  列印功能區(11).Visible = false;
  列印功能區.onMouseMove = [this](int i, int, int, int, int) { 列印功能區_MouseMove(i); };
  列印功能區.onMouseDown = [this](int i, int, int, int, int) { 列印功能區_MouseDown(i); };
  紙張設定窗.onMouseMove = [this](int, int, int, int) { 紙張設定窗_MouseMove(); };

  Image& 關0 = 關列印窗.add(0, &標籤.文字選窗);
  關0.Move(3810, 60, 210, 210);
  Image& 關1 = 關列印窗.add(1);
  關1.Move(k關列印窗左, 105, 210, 210);
  for (Image* c : {&關0, &關1}) {
    c->Stretch = true;
    QImage img(14, 14, QImage::Format_ARGB32);
    img.fill(QColor(200, 60, 60));
    QPainter p(&img);
    p.setPen(QPen(QColor(255, 255, 255), 2));
    p.drawLine(3, 3, 10, 10);
    p.drawLine(10, 3, 3, 10);
    p.end();
    c->Picture = Picture(img, QStringLiteral("關列印窗"));
  }

  // A shield over the table options, spanning 3000 to 4815 and more than the toolbar's height.
  // 列印功能區_MouseDown shows it under an unrolling save or load panel, and moving onto the bare
  // toolbar hides it.
  無效區.Move(3000, 0, 1815, 1095);
  無效區.Visible = false;

  // The table's options at the left of their rows.
  CheckBox* 狀態[] = {&表格狀態, &備註狀態, &總計狀態};
  for (int k = 0; k < 3; ++k) {
    狀態[k]->Move(3270, 120 + 270 * k, 240, 240);
    狀態[k]->BackColor = RGB(236, 242, 252);
  }
  表格狀態.Value = 1;
  表格狀態.onClick = [this] { 狀態_Click(0); };
  備註狀態.onClick = [this] { 狀態_Click(1); };
  總計狀態.onClick = [this] { 狀態_Click(2); };

  文字大小.Move(4740, 540, 570, 315);
  文字大小.setHolds(Holds::Digits);
  for (int s : {9, 10, 11, 12, 14, 16, 18}) 文字大小.AddItem(QString::number(s));
  文字大小.Text = QStringLiteral("10");
  文字大小.BackColor = 淺底;
  // The key is passed by reference and setting it to 0 cancels it, so the size is picked from the
  // list and not typed.
  文字大小.onKeyDown = [](int& k, int) { k = 0; };
  文字大小.onKeyPress = [](int& k) { k = 0; };
  文字大小.onClick = [this] { 預覽(); };

  TextBox* 距離[] = {&標題距離, &上下距離, &左右距離};
  for (int k = 0; k < 3; ++k) {
    // t refers to a member, not to a loop local, so the handlers below can keep capturing it by
    // reference after the loop ends. Captured this stays valid because the class cannot be copied.
    TextBox& t = *距離[k];
    t.Move(6180, 105 + 270 * k, 555, 240);
    t.MaxLength = 3;
    t.Alignment = 2;
    t.Text = QStringLiteral("0");
    t.BackColor = 淺底;
    t.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9};
    t.setHolds(Holds::Digits);
    // 上下距離 gets no "0" before a key in an empty box.
    const bool 先補零 = &t != &上下距離;
    t.onGotFocus = [&t] {
      t.SelStart = 0;
      t.SelLength = static_cast<int>(t.text().size());
    };
    // Tag keeps the text from before the key; 距離_KeyUp compares against it to see whether the key
    // changed anything.
    t.onKeyDown = [&t](int&, int) { t.Tag = t.text(); };
    t.onKeyPress = [this, &t, 先補零](int& k) { 距離_KeyPress(t, 先補零, k); };
    t.onKeyUp = [this, &t](int&, int) { 距離_KeyUp(t); };
    t.onMouseMove = [this, &t](int, int, int, int) { 距離_MouseMove(t); };
  }

  // These option buttons sit at 3480 and lower, beyond the toolbar's height of 1005. They hold the
  // chosen orientation, while the user works with the pictures in 紙張選窗.
  列印方向.add(0).Move(0, 3480, 1000, 240);
  列印方向.add(1).Move(0, 3720, 1000, 240);
  列印方向(0).Caption = QStringLiteral("直向");
  列印方向(1).Caption = QStringLiteral("橫向");
  // Set before onClick is attached, so the starting choice does not call 排版. The paper size in
  // 建立面板 is set up in the same order.
  列印方向(0).Value = true;
  列印方向.onClick = [this](int) { 排版(); };

  功能滑出.Interval = 15;
  功能滑出.onTimer = [this] { 功能滑出_Timer(); };

  // These callbacks capture this toolbar, so 標籤 may call them only while the toolbar exists.
  標籤.提示 = [this](const QString& s) { 設提示(s); };
  標籤.選擇改變 = [this](bool 選中) { 列印功能區(11).Visible = 選中; };
  標籤.已增加 = [this] { 列印功能區(4).Enabled = true; };
  標籤.樣式顯示 = [this](int 樣式, bool 開) {
    static const char* 名[] = {"粗體圖", "斜體圖", "底線圖"};
    static const char* 字母[] = {"B", "I", "U"};
    // 樣式 must be 0 to 2 (B, I, U), which maps to areas 12 to 14. An empty Picture stands for the
    // style being off.
    const 熱區& h = 熱區表[12 + 樣式];
    列印功能區(12 + 樣式).Picture =
        開 ? 按下圖(h.width / 15, h.height / 15, QString::fromUtf8(名[樣式]), QString::fromUtf8(字母[樣式]))
           : Picture();
  };
}

void 設計工具列::建立面板() {
  const FontSetting 選項字{.name = QStringLiteral("新細明體"), .size = 9.75};
  // The panels wait hidden at top 1080, below the toolbar's 1005; 列印功能區_MouseDown moves them into
  // place when they open.
  紙張選窗.Move(75, 1080, 630, 855);
  紙張選窗.Picture = 面板圖(42, 57, QStringLiteral("紙張選窗"));
  // The frames match the pictures of 方向圖 at 15 twips a pixel: 270 x 360 is 18 x 24 and 330 x 255
  // is 22 x 17.
  紙張選圖.add(0).Move(180, 90, 270, 360);
  紙張選圖.add(1).Move(150, 510, 330, 255);
  紙張選圖(0).Stretch = true;
  紙張選圖(1).Stretch = true;
  紙張選窗.onMouseMove = [this](int, int, int, int) { 紙張選窗_MouseMove(); };
  紙張選圖.onMouseMove = [this](int i, int, int, int, int) { 紙張選圖_MouseMove(i); };
  紙張選圖.onMouseDown = [this](int i, int, int, int, int) { 紙張選圖_MouseDown(i); };

  大小選窗.Move(705, 1080, 630, 855);
  大小選窗.Picture = 面板圖(42, 57, QStringLiteral("大小選窗"));
  const char* 紙名[] = {"A4", "A5", "B5", "針"};
  for (int k = 0; k < 4; ++k) {
    OptionButton& o = 紙張大小.add(k);
    o.Move(45, 60 + 195 * k, 570, 195);
    o.Caption = QString::fromUtf8(紙名[k]);
    o.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9};
    o.BackColor = RGB(250, 246, 232);
  }
  紙張大小(0).Value = true;
  紙張大小.onClick = [this](int) { 排版(); };

  份數選窗.Move(1335, 1080, 630, 855);
  份數選窗.Picture = 面板圖(42, 57, QStringLiteral("份數選窗"));
  列印份數.Move(105, 120, 435, 240);
  列印份數.Text = QStringLiteral("1");
  列印份數.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 12, .bold = true};
  列印份數.Alignment = 2;
  列印份數.ForeColor = 0x404040;
  列印份數.BackColor = 淺底;
  列印份數.IMEMode = 3;
  列印份數.setHolds(Holds::Digits);
  列印份數.onKeyPress = [](int& k) {
    // Digits pass, as do Enter (13), Backspace (8), Tab (9) and Escape (27); another key is
    // cancelled by setting it to 0.
    if (!(k == 13 || k == 8 || k == 9 || k == 27 || (k >= '0' && k <= '9'))) k = 0;
  };
  for (int k = 0; k < 2; ++k) {
    CommandButton& b = 份數按鈕.add(k);
    b.Move(60 + 255 * k, 450, 255, 240);
    b.Style = 1;
    b.Picture = 箭頭圖(k == 0);
  }
  // The count starts at 1, the least the down arrow goes to. 份數按鈕_Click enables it again once the
  // count differs from 1.
  份數按鈕(1).Enabled = false;
  份數按鈕.onClick = [this](int i) { 份數按鈕_Click(i); };

  const char* 數字[] = {"一", "二", "三", "四", "五", "六"};
  // Left and top of the six slots, in two columns of three: the first three slots go down the left
  // column, the rest down the right.
  const int 位置[6][2] = {{180, 120}, {180, 360}, {180, 600}, {1620, 120}, {1620, 360}, {1620, 600}};
  for (PictureBox* 窗格 : {&儲存選窗, &讀取選窗}) {
    // Height 0 is the rolled-up state; 功能滑出_Timer grows it to 855.
    窗格->Move(3240, 1080, 3120, 0);
    窗格->Picture = 面板圖(208, 57, 窗格 == &儲存選窗 ? QStringLiteral("儲存選窗") : QStringLiteral("讀取選窗"));
    窗格->Visible = false;
  }
  // The control index is the arrangement number itself, so the callbacks receive it unchanged.
  // With 首號 = 7 the indexes are 7 to 12, and slot 7 takes position 0 and the numeral 一.
  for (int j = 首號; j < 首號 + 6; ++j) {
    for (int s = 0; s < 2; ++s) {
      OptionButton& o = s == 0 ? 儲存選項.add(j) : 讀取選項.add(j);
      o.Move(位置[j - 首號][0], 位置[j - 首號][1], 1335, 195);
      o.Caption = (s == 0 ? QStringLiteral("儲存排列") : QStringLiteral("讀取排列")) + QString::fromUtf8(數字[j - 首號]);
      o.Font = 選項字;
      o.ForeColor = 0x808080;
      o.BackColor = RGB(250, 246, 232);
    }
  }
  儲存選項.onClick = [this](int i) {
    // A click is passed on only if it leaves the slot switched on and the holder has set 儲存.
    if (儲存選項(i).value() && 儲存) 儲存(i);
  };
  讀取選項.onClick = [this](int i) {
    if (讀取) 讀取(i);
  };
  for (PictureBox* 窗格 : {&紙張選窗, &大小選窗, &份數選窗}) {
    窗格->BorderStyle = 0;
    窗格->Visible = false;
  }
  儲存選窗.BorderStyle = 0;
  讀取選窗.BorderStyle = 0;
}

// ---- Hover, the bare toolbar, presses ----------------------------------------

void 設計工具列::列印功能區_MouseMove(int k) {
  if (!列印功能區(k).enabled()) return;
  // A panel stays open while the pointer is on its own area and closes when another enabled area
  // is entered. Areas 6 to 15 close all five.
  if (k != 1) 紙張選窗.Visible = false;
  if (k != 2) 大小選窗.Visible = false;
  if (k != 3) 份數選窗.Visible = false;
  if (k != 4) 儲存選窗.Visible = false;
  if (k != 5) 讀取選窗.Visible = false;
  const auto& 亮 = 亮圖表();
  for (int i = 1; i <= 15; ++i) {
    if (i >= 12 && i <= 14) continue;
    列印功能區(i).Picture = i == k ? 亮[static_cast<size_t>(i)] : Picture();
  }
  if (k >= 4 && k <= 11 && 熱區表[k].提示) 設提示(QString::fromUtf8(熱區表[k].提示));
}

// Stops a running slide as well as closing the panels, and clears the hint. Areas 12 to 14 are
// missing from the list because their pictures show the label's style, not the hover.
void 設計工具列::紙張設定窗_MouseMove() {
  標籤.文字輸入區.BackColor = 淺底;
  無效區.Visible = false;
  功能滑出.Enabled = false;
  滑出碼 = 0;
  for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15}) 列印功能區(i).Picture = Picture();
  for (PictureBox* p : {&紙張選窗, &大小選窗, &份數選窗, &儲存選窗, &讀取選窗}) p->Visible = false;
  for (TextBox* t : {&標題距離, &上下距離, &左右距離}) t->BackColor = 淺底;
  標籤.色彩選項.Visible = false;
  設提示(QString());
}

void 設計工具列::列印功能區_MouseDown(int k) {
  if (!列印功能區(k).enabled() || !列印功能區(k).visible()) return;
  auto 滑出 = [this](PictureBox& p, int code) {
    // Starts exactly over the pressed area; the timer then moves the panel right until it has
    // uncovered that area.
    p.Move(熱區表[code].left, 熱區表[code].top);
    p.ZOrder(0);
    p.Visible = true;
    滑出碼 = code;
    功能滑出.Enabled = true;
  };
  auto 展開 = [this](PictureBox& p, ControlArray<OptionButton>& 選項, int code) {
    // The shield is raised before the panel, so the panel ends up above it and stays clickable.
    // All six slots are switched off, so the panel opens with none chosen.
    無效區.ZOrder(0);
    無效區.Visible = true;
    for (int j = 首號; j < 首號 + 6; ++j) 選項(j).Value = false;
    p.Move(3240, 熱區表[4].top, 3120, 0);
    p.ZOrder(0);
    p.Visible = true;
    滑出碼 = code;
    功能滑出.Enabled = true;
  };
  switch (k) {
    case 1:
      // The current orientation's picture is shown and the other frame left blank until the
      // pointer enters it.
      紙張選圖(0).Picture = 列印方向(0).value() ? 方向圖(false) : Picture();
      紙張選圖(1).Picture = 列印方向(1).value() ? 方向圖(true) : Picture();
      滑出(紙張選窗, 1);
      break;
    case 2: 滑出(大小選窗, 2); break;
    case 3: 滑出(份數選窗, 3); break;
    case 4: 展開(儲存選窗, 儲存選項, 4); break;
    case 5: 展開(讀取選窗, 讀取選項, 5); break;
    case 10: 標籤.增加標籤(); break;
    case 11: 標籤.刪除標籤(); break;
    case 12: case 13: case 14: 標籤.切換樣式(k - 12); break;
    case 15: 標籤.切換色盤(); break;
    default: break;
  }
}

void 設計工具列::功能滑出_Timer() {
  const int code = 滑出碼;
  // The null entry pads index 0, so 滑出碼 1 to 3 picks its panel directly.
  PictureBox* 滑[] = {nullptr, &紙張選窗, &大小選窗, &份數選窗};
  if (code >= 1 && code <= 3) {
    PictureBox& p = *滑[code];
    p.Left = p.left() + 35;
    // The slide ends when the panel's left edge reaches the right edge of its hot area. Panel 1
    // goes from 75 to 75 + 630 = 705, a way of 18 steps of 35.
    if (熱區表[code].left + 熱區表[code].width <= p.left()) 功能滑出.Enabled = false;
  } else if (code == 4 || code == 5) {
    PictureBox& p = code == 4 ? 儲存選窗 : 讀取選窗;
    const int h = p.height() + 45;
    // 855 is the full height, 19 steps of 45 from 0. The height is set to exactly 855 at the end,
    // so a change of step cannot overshoot it.
    if (h >= 855) {
      p.Height = 855;
      功能滑出.Enabled = false;
    } else {
      p.Height = h;
    }
  }
}

// Blanks the orientation not in force, which undoes the preview that 紙張選圖_MouseMove drew when the
// pointer crossed that frame.
void 設計工具列::紙張選窗_MouseMove() {
  if (列印方向(0).value()) 紙張選圖(1).Picture = Picture();
  else 紙張選圖(0).Picture = Picture();
}

void 設計工具列::紙張選圖_MouseMove(int Index) {
  if (Index == 0) 紙張選圖(0).Picture = 方向圖(false);
  else 紙張選圖(1).Picture = 方向圖(true);
}

void 設計工具列::紙張選圖_MouseDown(int Index) {
  列印方向(Index).Value = true;
  // Run after the new value is set, so it is the former orientation's picture that gets blanked.
  紙張選窗_MouseMove();
}

void 設計工具列::份數按鈕_Click(int Index) {
  // An empty box counts as 0, so the up arrow gives 1. The down arrow acts only above 1: 2 becomes
  // 1, and the button is then disabled.
  const double v = Val(列印份數.text());
  if (Index == 0) 列印份數.Text = numberText(v + 1);
  else if (v > 1) 列印份數.Text = numberText(v - 1);
  份數按鈕(1).Enabled = Val(列印份數.text()) != 1;
}

// ---- The table's switches and spacing boxes ----------------------------------

void 設計工具列::狀態_Click(int 哪個) {
  const CheckBox* 框[] = {&表格狀態, &備註狀態, &總計狀態};
  設定顯字(哪個).Caption = 框[哪個]->value() == 1 ? QStringLiteral("顯示") : QStringLiteral("隱藏");
  // An arrangement being loaded sets the switches without a redraw each.
  if (!讀取選窗.visible()) 預覽();
}

void 設計工具列::距離_KeyPress(TextBox& 框, bool 先補零, int& KeyAscii) {
  if (KeyAscii == 13 || KeyAscii == 8 || KeyAscii == 9 || KeyAscii == 27) return;
  if (KeyAscii < '0' || KeyAscii > '9') {
    KeyAscii = 0;
    return;
  }
  // The "0" an empty box gets stays in front of the digit typed after it,
  // so that typing 5 gives 5 ("05"), not 50.
  if (先補零 && 框.text().isEmpty()) {
    框.Text = QStringLiteral("0");
    框.SelStart = 1;
  }
}

void 設計工具列::距離_KeyUp(TextBox& 框) {
  // The empty box is filled before the comparison. Deleting a lone 0 therefore ends as "0" again
  // and redraws nothing, while deleting a lone 5 ends as "0" and calls 預覽.
  if (框.text().isEmpty()) 框.Text = QStringLiteral("0");
  if (框.text() != 框.tag()) 預覽();
}

void 設計工具列::距離_MouseMove(TextBox& 框) {
  // Marks the box under the pointer and resets the other two, so at most one stands out;
  // 紙張設定窗_MouseMove resets all three.
  for (TextBox* t : {&標題距離, &上下距離, &左右距離}) t->BackColor = t == &框 ? 0x48D1FE : 淺底;
}

void 設計工具列::設提示(const QString& s) {
  // The holder's callbacks are optional: one that is not set is skipped here, and likewise in 排版
  // and 預覽.
  if (提示) 提示(s);
}

void 設計工具列::選項顏色(int Index) {
  // Repaints every slot in both panels, so the previous mark goes away by itself. An Index outside
  // 首號 to 首號 + 5 leaves no slot marked.
  for (int j = 首號; j < 首號 + 6; ++j) {
    const Color c = j == Index ? 0xFF8080 : vbWindowText;
    儲存選項(j).ForeColor = c;
    讀取選項(j).ForeColor = c;
  }
}

// Members are built in the order the class declares them, not the order written here. Each panel
// must stay declared before the controls that take it as their parent. 工具列 and 標籤_ are kept as
// references and must outlive the toolbar; 標籤_ needs its 文字選窗 ready, since hot areas and a close
// picture are placed in it.
設計工具列::設計工具列(Form& 窗, PictureBox& 工具列, 標籤排列設計& 標籤_, int 首號_)
    : 首號(首號_),
      紙張設定窗(工具列),
      標籤(標籤_),
      紙張選窗(&工具列, "紙張選窗"),
      紙張選圖(&紙張選窗, "紙張選圖"),
      大小選窗(&工具列, "大小選窗"),
      紙張大小(&大小選窗, "紙張大小"),
      份數選窗(&工具列, "份數選窗"),
      列印份數(&份數選窗, "列印份數"),
      份數按鈕(&份數選窗, "份數按鈕"),
      儲存選窗(&工具列, "儲存選窗"),
      儲存選項(&儲存選窗, "儲存選項"),
      讀取選窗(&工具列, "讀取選窗"),
      讀取選項(&讀取選窗, "讀取選項"),
      列印方向(&工具列, "列印方向"),
      表格狀態(&工具列, "表格狀態"),
      備註狀態(&工具列, "備註狀態"),
      總計狀態(&工具列, "總計狀態"),
      設定標題(&工具列, "設定標題"),
      設定顯字(&工具列, "設定顯字"),
      文字大小(&工具列, "文字大小"),
      標題距離(&工具列, "標題距離"),
      上下距離(&工具列, "上下距離"),
      左右距離(&工具列, "左右距離"),
      無效區(&工具列, "無效區"),
      列印功能區(&工具列, "列印功能區"),
      關列印窗(&工具列, "關列印窗"),
      功能滑出(&窗, "功能滑出") {
  建立工具列();
  建立面板();
}

void 設計工具列::排版() {
  if (紙張調整) 紙張調整();
}

void 設計工具列::預覽() {
  if (列印預覽) 列印預覽();
}

}  // namespace ui_common
