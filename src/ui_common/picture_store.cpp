/*
 * Paints the program's buttons, panels and backgrounds in code and hands them out by name. 畫法表
 * pairs each key with a size and a drawing function, and 圖表 wraps each pair in a platform::Picture
 * whose callback runs that function. Lookups go through the single 圖表 that 庫() holds. Button
 * functions share one order: face first, then the shift of a pressed look, then glyph and text.
 * Glyph functions have a common signature, so 小鈕 and 字鈕 can take any of them as a parameter.
 */
#include "ui_common/picture_store.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>

#include "platform/windows/font.h"
#include "ui_common/picture_drawing.h"

namespace ui_common {
namespace {

using 符號 = std::function<void(QPainter&, const QRectF&, const QColor&)>;

// A small square button (21 x 21) with a glyph.
QImage 小鈕(const QColor& 基色, 外觀 a, const 符號& 畫符號, int 邊長 = 21) {
  QImage img = 新圖(邊長, 邊長);
  QPainter p(&img);
  畫鈕面(p, QRectF(0, 0, 邊長, 邊長), 基色, a, 3.5);
  p.setRenderHint(QPainter::Antialiasing);
  // The shift comes after the face, so a pressed button moves its glyph one pixel right and down
  // while the face stays in place.
  p.translate(按下位移(a));
  畫符號(p, QRectF(0, 0, 邊長, 邊長), 符號色(a));
  return img;
}

// A text button with an optional glyph on its left (or above the text when
// the button is taller than wide).
QImage 字鈕(int w, int h, const QColor& 基色, 外觀 a, const QString& 字, const 符號& 畫符號 = {},
            qreal 圓角 = 5) {
  QImage img = 新圖(w, h);
  QPainter p(&img);
  畫鈕面(p, QRectF(0, 0, w, h), 基色, a, 圓角);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.translate(按下位移(a));
  const QColor c = 符號色(a);
  // The limit is a height of 80 percent of the width: 67 x 65 gives 325 >= 268 and puts the glyph
  // on top, while 82 x 33 gives 165 against 328 and puts it on the left.
  const bool 直式 = h * 5 >= w * 4;  // tall or square: glyph above the text
  QRectF 字區(0, 0, w, h);
  if (畫符號) {
    if (直式) {
      // For 67 x 65 the glyph square is min(48.24, 32.5) = 32.5 high and starts at 6.5, so the
      // text gets the strip from 39 down to 65.
      const qreal s = std::min(w * 0.72, h * 0.5);
      畫符號(p, QRectF((w - s) / 2, h * 0.1, s, s), c);
      字區 = QRectF(0, h * 0.1 + s, w, h - h * 0.1 - s);
    } else {
      // For 82 x 33 the square is 23.76 wide and starts at 7.26, which leaves the text about 51
      // pixels from 31 on.
      const qreal s = h * 0.72;
      畫符號(p, QRectF(h * 0.22, (h - s) / 2, s, s), c);
      字區 = QRectF(h * 0.22 + s, 0, w - h * 0.22 - s, h);
    }
  }
  // Integer division, then limits: a 32-pixel-wide tall button gets 10-pixel text, and one 67 wide
  // would get 22 but is held to 15.
  const int 字高 = 直式 ? std::clamp(w / 3, 9, 15) : std::clamp(h / 2, 10, 15);
  p.setFont(字型(字高));
  // The dark copy one pixel off is a shadow. It is drawn first so that the real text lies over it,
  // and a grey button goes without.
  if (a != 外觀::灰) {
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(字區.translated(1, 1), Qt::AlignCenter, 字);
  }
  p.setPen(c);
  p.drawText(字區, Qt::AlignCenter, 字);
  return img;
}

// ---- Glyphs --------------------------------------------------------------------

void 縮小符號(QPainter& p, const QRectF& r, const QColor& c) {
  // Position and length scale with the button but the thickness is fixed at 2.2 pixels, so the bar
  // stays visible at 21 x 21.
  p.fillRect(QRectF(r.left() + r.width() * 0.28, r.top() + r.height() * 0.62, r.width() * 0.44, 2.2), c);
}

void 放大符號(QPainter& p, const QRectF& r, const QColor& c) {
  const QRectF b(r.left() + r.width() * 0.27, r.top() + r.height() * 0.27, r.width() * 0.46,
                 r.height() * 0.44);
  p.setPen(QPen(c, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(b);
  p.fillRect(QRectF(b.left(), b.top(), b.width(), 2.2), c);
}

void 關閉符號(QPainter& p, const QRectF& r, const QColor& c) {
  p.setPen(QPen(c, 2.2, Qt::SolidLine, Qt::RoundCap));
  // The margin comes from the width and is used vertically too, so the cross is even only in a
  // square; 21 pixels give a margin of 6.3.
  const qreal m = r.width() * 0.3;
  p.drawLine(QPointF(r.left() + m, r.top() + m), QPointF(r.right() - m, r.bottom() - m));
  p.drawLine(QPointF(r.right() - m, r.top() + m), QPointF(r.left() + m, r.bottom() - m));
}

void 印表機符號(QPainter& p, const QRectF& r, const QColor& c) {
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  p.setPen(QPen(c, 1.1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(x + w * 0.32, y + h * 0.2, w * 0.36, h * 0.22));           // paper in
  p.setBrush(c);
  p.drawRoundedRect(QRectF(x + w * 0.2, y + h * 0.42, w * 0.6, h * 0.26), 1, 1);  // body
  p.setBrush(Qt::NoBrush);
  // This sheet overlaps the lower end of the body, from 0.6 to 0.68 of the height. Both have the
  // same colour, so it seems to come out of the body.
  p.drawRect(QRectF(x + w * 0.32, y + h * 0.6, w * 0.36, h * 0.22));            // paper out
}

void 表格符號(QPainter& p, const QRectF& r, const QColor& c) {
  const QRectF b(r.left() + r.width() * 0.24, r.top() + r.height() * 0.24, r.width() * 0.52,
                 r.height() * 0.52);
  p.setPen(QPen(c, 1.1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(b);
  // The filled top third reads as the heading row; the line below at two thirds then leaves two
  // equal rows.
  p.fillRect(QRectF(b.left(), b.top(), b.width(), b.height() / 3), c);
  p.drawLine(QPointF(b.left(), b.top() + b.height() * 2 / 3), QPointF(b.right(), b.top() + b.height() * 2 / 3));
  p.drawLine(QPointF(b.left() + b.width() / 2, b.top()), QPointF(b.left() + b.width() / 2, b.bottom()));
}

// A circular arrow: start over.
void 重設符號(QPainter& p, const QRectF& r, const QColor& c) {
  const QRectF b(r.left() + r.width() * 0.27, r.top() + r.height() * 0.27, r.width() * 0.46,
                 r.height() * 0.46);
  p.setPen(QPen(c, 1.8, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The arc
  // runs from 60 to 340 degrees and leaves an 80-degree gap on the right.
  p.drawArc(b, 60 * 16, 280 * 16);
  // The arrow head belongs at the arc's 60-degree end. The cosine of 60 degrees is 0.5, hence half
  // a radius to the right of the centre.
  const QPointF tip(b.center().x() + b.width() / 2 * 0.5, b.top() + 0.3);
  QPainterPath head;
  head.moveTo(tip + QPointF(-3.2, -2.2));
  head.lineTo(tip + QPointF(1.6, 0.2));
  head.lineTo(tip + QPointF(-2.0, 3.2));
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(head);
}

// An arrow out of a door.
void 離開符號(QPainter& p, const QRectF& r, const QColor& c) {
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  p.setPen(QPen(c, 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(x + w * 0.18, y + h * 0.14, w * 0.38, h * 0.72));
  p.setPen(QPen(c, 1.8, Qt::SolidLine, Qt::RoundCap));
  // The shaft begins at 0.4, inside the door whose right side is at 0.56, so the arrow visibly
  // crosses the frame on its way out.
  p.drawLine(QPointF(x + w * 0.4, y + h * 0.5), QPointF(x + w * 0.88, y + h * 0.5));
  p.drawLine(QPointF(x + w * 0.72, y + h * 0.34), QPointF(x + w * 0.88, y + h * 0.5));
  p.drawLine(QPointF(x + w * 0.72, y + h * 0.66), QPointF(x + w * 0.88, y + h * 0.5));
}

// ---- Hub buttons -------------------------------------------------------------------

// Small emblems of the nine hub buttons (boxes, tag, person, wrench,
// calendar, truck, book, magnifier, gear), drawn in a square.
void 畫徽記(QPainter& p, const QString& 鍵, const QRectF& r, const QColor& c) {
  // The key must match one of the strings below exactly; another key draws nothing and raises no
  // error. Pen and brush are left changed, so the caller sets its own pen before writing.
  const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
  p.setPen(QPen(c, 1.2));
  p.setBrush(Qt::NoBrush);
  if (鍵 == "庫存") {
    p.drawRect(QRectF(x + w * 0.1, y + h * 0.5, w * 0.38, h * 0.38));
    p.drawRect(QRectF(x + w * 0.52, y + h * 0.5, w * 0.38, h * 0.38));
    p.drawRect(QRectF(x + w * 0.31, y + h * 0.1, w * 0.38, h * 0.38));
  } else if (鍵 == "出售") {
    QPainterPath t;
    t.moveTo(x + w * 0.1, y + h * 0.45);
    t.lineTo(x + w * 0.45, y + h * 0.1);
    t.lineTo(x + w * 0.9, y + h * 0.1);
    t.lineTo(x + w * 0.9, y + h * 0.55);
    t.lineTo(x + w * 0.55, y + h * 0.9);
    t.closeSubpath();
    p.drawPath(t);
    p.setBrush(c);
    p.drawEllipse(QPointF(x + w * 0.7, y + h * 0.3), 1.3, 1.3);
  } else if (鍵 == "會員") {
    p.setBrush(c);
    p.drawEllipse(QRectF(x + w * 0.33, y + h * 0.08, w * 0.34, h * 0.34));
    // The ellipse is 0.8 high from 0.5 down, and a chord from 0 to 180 degrees keeps its upper
    // half, so the shoulders end at 0.9, within the square.
    p.drawChord(QRectF(x + w * 0.12, y + h * 0.5, w * 0.76, h * 0.8), 0, 180 * 16);
  } else if (鍵 == "維修") {
    p.setPen(QPen(c, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x + w * 0.2, y + h * 0.82), QPointF(x + w * 0.62, y + h * 0.4));
    p.setPen(QPen(c, 1.6));
    // From 200 degrees the arc sweeps 250 and ends at 450, which is the top again. The 110 degrees
    // left open at the upper left form the jaw.
    p.drawArc(QRectF(x + w * 0.5, y + h * 0.08, w * 0.42, h * 0.42), 200 * 16, 250 * 16);
  } else if (鍵 == "月結") {
    p.drawRect(QRectF(x + w * 0.12, y + h * 0.2, w * 0.76, h * 0.68));
    p.fillRect(QRectF(x + w * 0.12, y + h * 0.2, w * 0.76, h * 0.18), c);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 2; ++j)
        p.fillRect(QRectF(x + w * (0.22 + i * 0.2), y + h * (0.5 + j * 0.18), 1.6, 1.6), c);
  } else if (鍵 == "進貨") {
    p.drawRect(QRectF(x + w * 0.05, y + h * 0.3, w * 0.55, h * 0.4));
    p.drawRect(QRectF(x + w * 0.6, y + h * 0.42, w * 0.3, h * 0.28));
    p.setBrush(c);
    p.drawEllipse(QPointF(x + w * 0.25, y + h * 0.78), 1.8, 1.8);
    p.drawEllipse(QPointF(x + w * 0.72, y + h * 0.78), 1.8, 1.8);
  } else if (鍵 == "通訊") {
    p.drawRect(QRectF(x + w * 0.2, y + h * 0.08, w * 0.6, h * 0.84));
    p.drawLine(QPointF(x + w * 0.32, y + h * 0.08), QPointF(x + w * 0.32, y + h * 0.92));
    p.drawLine(QPointF(x + w * 0.42, y + h * 0.35), QPointF(x + w * 0.7, y + h * 0.35));
    p.drawLine(QPointF(x + w * 0.42, y + h * 0.55), QPointF(x + w * 0.7, y + h * 0.55));
  } else if (鍵 == "查詢") {
    p.setPen(QPen(c, 1.6));
    p.drawEllipse(QRectF(x + w * 0.1, y + h * 0.1, w * 0.52, h * 0.52));
    p.setPen(QPen(c, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x + w * 0.56, y + h * 0.56), QPointF(x + w * 0.88, y + h * 0.88));
  } else if (鍵 == "系統") {
    p.setPen(QPen(c, 2.6, Qt::SolidLine, Qt::FlatCap));
    const QPointF m(x + w / 2, y + h / 2);
    // Four bars through the centre at 0, 45, 90 and 135 degrees give eight teeth. The points are
    // turned by a separate transform, so the painter keeps the shift of a pressed look.
    for (int i = 0; i < 4; ++i) {
      QTransform t;
      t.translate(m.x(), m.y());
      t.rotate(45.0 * i);
      p.drawLine(t.map(QPointF(-w * 0.42, 0)), t.map(QPointF(w * 0.42, 0)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(m, w * 0.3, h * 0.3);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawEllipse(m, w * 0.12, h * 0.12);
  }
}

// A hub button, 77 x 29 pixels: emblem and caption on a coloured face;
// pressed: darker and sunken; grey: flat grey with grey writing.
QImage 功能鈕(const QString& 鍵, const QString& 字, const QColor& 基色, 外觀 a) {
  const int w = 77, h = 29;
  QImage img = 新圖(w, h);
  QPainter p(&img);
  畫鈕面(p, QRectF(0, 0, w, h), 基色, a, 6);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.translate(按下位移(a));
  const QColor c = 符號色(a);
  // The emblem fills x 5 to 22, and the caption area starts at 23 and is 52 wide, which leaves 2
  // pixels at the right edge.
  畫徽記(p, 鍵, QRectF(5, 6, 17, 17), c);
  p.setFont(字型(12));
  const QRectF 字區(23, 0, w - 25, h);
  if (a != 外觀::灰) {
    p.setPen(QColor(0, 0, 0, 120));
    p.drawText(字區.translated(1, 1), Qt::AlignCenter, 字);
  }
  p.setPen(c);
  p.drawText(字區, Qt::AlignCenter, 字);
  return img;
}

// ---- Panels ----------------------------------------------------------------------

// The number pad's face: keys 7 8 9 / 4 5 6 / 1 2 3 / 0 . back C on a blue
// ground and a tall 確定 on the right; each key lies where the pad's
// transparent key labels lie (their twips / 15).
QImage 數字鍵盤面() {
  // The size is the pad's 1860 x 1725 twips divided by 15. A change to either must be made in both
  // places, or faces and key labels no longer line up.
  QImage img = 新圖(124, 115);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient bg(0, 0, 0, 115);
  bg.setColorAt(0, QColor(70, 110, 210));
  bg.setColorAt(1, QColor(30, 60, 150));
  p.setPen(QPen(QColor(20, 35, 100), 1));
  p.setBrush(bg);
  p.drawRoundedRect(QRectF(0.5, 0.5, 123, 114), 6, 6);
  struct 鍵 {
    int x, y, w, h;
    QString 字;
    QColor 色;
  };
  const QColor 數字色(52, 92, 196);
  // Places are the pad's twips divided by 15 and rounded: key 5 at 510, 480 with 400 x 375 becomes
  // 34, 32 with 27 x 25. The empty caption marks backspace, which is drawn as an arrow instead.
  const std::vector<鍵> 鍵表 = {
      {6, 6, 27, 25, "7", 數字色},  {34, 6, 27, 25, "8", 數字色},  {62, 6, 27, 25, "9", 數字色},
      {6, 32, 27, 25, "4", 數字色}, {34, 32, 27, 25, "5", 數字色}, {62, 32, 27, 25, "6", 數字色},
      {6, 58, 27, 25, "1", 數字色}, {34, 58, 27, 25, "2", 數字色}, {62, 58, 27, 25, "3", 數字色},
      {6, 84, 27, 25, "0", 數字色}, {34, 84, 27, 25, ".", 數字色}, {62, 84, 27, 25, "", 數字色},
      {90, 84, 27, 25, "C", QColor(40, 150, 70)},
      {91, 7, 27, 76, "確定", QColor(230, 120, 170)},
  };
  for (const 鍵& k : 鍵表) {
    畫鈕面(p, QRectF(k.x, k.y, k.w, k.h), k.色, 外觀::凸, 4);
    p.setPen(Qt::white);
    if (k.字 == "確定") {
      p.setFont(字型(12));
      // The two characters are written one above the other because the key is only 27 pixels wide.
      // With y 7 and height 76 their areas are 17 to 51 and 47 to 75.
      p.drawText(QRectF(k.x, k.y + 10, k.w, k.h / 2 - 4), Qt::AlignCenter, QStringLiteral("確"));
      p.drawText(QRectF(k.x, k.y + k.h / 2 + 2, k.w, k.h / 2 - 10), Qt::AlignCenter, QStringLiteral("定"));
    } else if (k.字.isEmpty()) {  // backspace: a yellow arrow to the left
      const QColor y(255, 220, 40);
      p.setPen(QPen(y, 2.2, Qt::SolidLine, Qt::RoundCap));
      const qreal cy = k.y + k.h / 2.0;
      p.drawLine(QPointF(k.x + 8, cy), QPointF(k.x + 20, cy));
      p.drawLine(QPointF(k.x + 8, cy), QPointF(k.x + 12, cy - 4));
      p.drawLine(QPointF(k.x + 8, cy), QPointF(k.x + 12, cy + 4));
    } else {
      p.setFont(字型(15));
      p.drawText(QRectF(k.x, k.y, k.w, k.h), Qt::AlignCenter, k.字);
    }
  }
  return img;
}

// The blank goods picture: a pale frame with a faint landscape.
QImage 空商品圖() {
  QImage img = 新圖(97, 96);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(img.rect(), QColor(246, 246, 250));
  p.setPen(QPen(QColor(190, 190, 205), 1));
  p.drawRect(QRectF(0.5, 0.5, 96, 95));
  const QColor 淡(205, 208, 222);
  p.setPen(Qt::NoPen);
  p.setBrush(淡);
  p.drawEllipse(QPointF(64, 30), 8, 8);
  QPainterPath 山;
  // The hills stand on y 72, just above the caption area that starts at 74.
  山.moveTo(14, 72);
  山.lineTo(38, 42);
  山.lineTo(54, 60);
  山.lineTo(64, 50);
  山.lineTo(84, 72);
  山.closeSubpath();
  p.drawPath(山);
  p.setPen(QColor(170, 172, 190));
  p.setFont(字型(11, false));
  p.drawText(QRectF(0, 74, 97, 18), Qt::AlignCenter, QStringLiteral("無圖片"));
  return img;
}

// The colour scale behind the yearly charts: ten soft bands, cool at the
// bottom to warm at the top, with a thin line between them.
QImage 色階圖() {
  QImage img = 新圖(593, 166);
  QPainter p(&img);
  const int 段 = 10;
  for (int i = 0; i < 段; ++i) {
    // Dividing by 段 - 1 lets t reach both ends: band 0 has hue 0.6, a blue, and band 9 has hue 0,
    // red.
    const qreal t = i / qreal(段 - 1);
    const QColor c = QColor::fromHsvF(0.6 - 0.6 * t, 0.16, 1.0);
    // Both edges come from the same formula, so neighbouring bands meet without a gap although 166
    // is not divisible by 10. Band 0 covers 150 to 166, 16 pixels, and band 1 covers 133 to 150,
    // 17 pixels.
    const int y0 = 166 - (i + 1) * 166 / 段, y1 = 166 - i * 166 / 段;
    p.fillRect(QRect(0, y0, 593, y1 - y0), c);
    p.fillRect(QRect(0, y0, 593, 1), QColor(255, 255, 255));
  }
  return img;
}

// A panel background with a soft gradient and a double rim.
void 畫面板(QPainter& p, const QRect& r, const QColor& 上, const QColor& 下, const QColor& 邊) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, 上);
  g.setColorAt(1, 下);
  p.fillRect(r, g);
  p.setPen(邊);
  p.setBrush(Qt::NoBrush);
  // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height,
  // hence the -1. The inner rim uses -3 for the same reason and ends 2 pixels inside the outer
  // one.
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.setPen(邊.lighter(160));
  p.drawRect(r.adjusted(2, 2, -3, -3));
}

// The background of the delete-or-return box.
QImage 刪退底圖() {
  QImage img = 新圖(396, 109);
  QPainter p(&img);
  畫面板(p, img.rect(), QColor(255, 250, 236), QColor(248, 226, 196), QColor(170, 110, 50));
  // The coloured stripe starts at 3 and ends at y 105, so it lies inside the inner rim, which runs
  // along 2 and 106.
  p.fillRect(QRect(3, 3, 8, 103), QColor(220, 120, 40));
  return img;
}

// The checkout box backgrounds (cash, monthly account): the grey labels of
// the two choices on the left (現金交易, 月結記帳) and of the price modes
// (固定價, 會員價) that the picture buttons lie over, on a panel in the
// colour of the payment kind.
QImage 結帳底圖(bool 月結) {
  QImage img = 新圖(635, 367);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  if (月結)
    畫面板(p, img.rect(), QColor(246, 238, 255), QColor(222, 206, 246), QColor(96, 60, 150));
  else
    畫面板(p, img.rect(), QColor(236, 250, 240), QColor(202, 236, 214), QColor(40, 120, 70));
  const QColor 標籤色(150, 150, 150);
  p.setFont(字型(14));
  // Each label is about 131 x 27 pixels from its x and y. Columns at 8 and 147 leave 8 pixels
  // between them, and rows at 8 and 40 leave 5.
  auto 標籤 = [&](int x, int y, const QString& s) {
    p.setPen(QPen(QColor(185, 185, 185), 1));
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(QRectF(x + 0.5, y + 0.5, 130, 26), 5, 5);
    p.setPen(標籤色);
    p.drawText(QRectF(x + 22, y, 108, 27), Qt::AlignVCenter | Qt::AlignLeft, s);
    p.setBrush(QColor(220, 220, 220));
    p.drawEllipse(QPointF(x + 12, y + 13.5), 5, 5);
  };
  標籤(8, 8, QStringLiteral("現金交易"));
  標籤(8, 40, QStringLiteral("月結記帳"));
  標籤(147, 8, QStringLiteral("固定價"));
  標籤(147, 40, QStringLiteral("會員價"));
  // The title and the printed names of the fields; the big quantity stands
  // right of the title, the amount boxes right of their names.
  const QColor 主色 = 月結 ? QColor(96, 60, 150) : QColor(40, 120, 70);
  p.setPen(主色);
  p.setFont(字型(20));
  p.drawText(QRectF(300, 6, 208, 34), Qt::AlignRight | Qt::AlignVCenter,
             月結 ? QStringLiteral("月結記帳") : QStringLiteral("現金結帳"));
  p.setFont(字型(13));
  p.drawText(QRectF(300, 40, 208, 26), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("總數量"));
  p.setFont(字型(18));
  // This uses the pen and font set just before it, so the order matters. The names end at x 276
  // (60 + 216) whatever their length.
  auto 欄名 = [&](int y, const QString& s) {
    p.drawText(QRectF(60, y, 216, 63), Qt::AlignRight | Qt::AlignVCenter, s);
  };
  欄名(88, QStringLiteral("應收金額"));
  // A monthly account names a customer where a cash sale names the sum received, and it has no
  // change to give back.
  if (月結) {
    欄名(168, QStringLiteral("月結客戶"));
  } else {
    欄名(168, QStringLiteral("實收金額"));
    欄名(288, QStringLiteral("找零"));
  }
  return img;
}

// ---- The store -------------------------------------------------------------------

QString 鍵名(const QString& 名稱, int 索引) {
  // A negative index means a picture without a number: 取消圖 with 2 gives the key 取消圖(2), with -1
  // just 取消圖.
  return 索引 < 0 ? 名稱 : QStringLiteral("%1(%2)").arg(名稱).arg(索引);
}

// A picture's size and the way to draw it.
struct 畫法 {
  QSize 大小;
  std::function<QImage()> 畫;
};

// Every picture's key with its size and the way to draw it; nothing is drawn
// here.
std::map<QString, 畫法> 畫法表() {
  std::map<QString, 畫法> m;
  auto 放 = [&m](const QString& 名稱, int 索引, int w, int h, std::function<QImage()> f) {
    // emplace keeps the first entry, so a repeated key is dropped without notice. The size is
    // stated apart from the drawing function and must be changed together with the size used
    // there.
    m.emplace(鍵名(名稱, 索引), 畫法{QSize(w, h), std::move(f)});
  };
  auto 放單 = [&](const QString& 名稱, int w, int h, std::function<QImage()> f) { 放(名稱, -1, w, h, std::move(f)); };

  const QColor 窗鈕藍(52, 96, 190);
  const std::pair<外觀, QString> 四觀[] = {
      {外觀::凸, "凸"}, {外觀::亮, "亮"}, {外觀::凹, "凹"}, {外觀::灰, "灰"}};
  for (const auto& [觀, 尾] : 四觀) {
    // The plain copy is needed because a lambda in C++17 cannot capture a structured binding.
    // Capturing by value also matters, since the drawing runs long after this loop.
    const 外觀 a = 觀;
    // These two families get no grey key. A 圖片按鈕 on an image then makes its own grey from the rest
    // picture.
    if (a != 外觀::灰) {
      放單("縮小_" + 尾, 21, 21, [=] { return 小鈕(窗鈕藍, a, 縮小符號); });
      放單("放大_" + 尾, 21, 21, [=] { return 小鈕(窗鈕藍, a, 放大符號); });
    }
    放單("列印_" + 尾, 21, 21, [a] { return 小鈕(QColor(60, 110, 170), a, 印表機符號); });
    放單("Excel_" + 尾, 21, 21, [a] { return 小鈕(QColor(30, 130, 70), a, 表格符號); });
  }
  // The close button: dark red at rest, bright red lit, deep red pressed.
  放單("關閉暗", 21, 21, [] { return 小鈕(QColor(150, 30, 30), 外觀::凸, 關閉符號); });
  放單("關閉亮", 21, 21, [] { return 小鈕(QColor(235, 50, 45), 外觀::亮, 關閉符號); });
  放單("關閉凹", 21, 21, [] { return 小鈕(QColor(170, 30, 30), 外觀::凹, 關閉符號); });

  const QColor 橙(222, 120, 30);
  // The indexes 0 to 3 follow the order of the looks: raised, lit, sunken, grey.
  放("取消圖", 0, 21, 21, [=] { return 小鈕(橙, 外觀::凸, 重設符號); });
  放("取消圖", 1, 21, 21, [=] { return 小鈕(橙, 外觀::亮, 重設符號); });
  放("取消圖", 2, 21, 21, [=] { return 小鈕(橙, 外觀::凹, 重設符號); });
  // Marked: the look a reset button takes while there is nothing to reset,
  // and it is disabled (the purchase list just read): grey.
  放("取消圖", 3, 21, 21, [=] { return 小鈕(橙, 外觀::灰, 重設符號); });

  const QColor 離開色(176, 60, 60);
  const 外觀 三觀[] = {外觀::凸, 外觀::亮, 外觀::凹};
  for (int i = 0; i < 3; ++i) {
    const 外觀 a = 三觀[i];
    放("離開圖", i, 82, 33, [=] { return 字鈕(82, 33, 離開色, a, QStringLiteral("離開"), 離開符號); });
    // The numbers of this family start at 2, so 2, 3 and 4 are raised, lit and sunken, while 離開圖
    // uses 0, 1 and 2 for the same looks.
    放("小離開", i + 2, 67, 65, [=] { return 字鈕(67, 65, 離開色, a, QStringLiteral("離開"), 離開符號, 8); });
  }
  const QColor 列印色(52, 100, 170);
  // This family has 0 and 2 but no 1, so asking 圖庫::圖 for index 1 throws; 圖庫::有 tells beforehand.
  放("列印圖a", 0, 82, 33, [=] { return 字鈕(82, 33, 列印色, 外觀::凸, QStringLiteral("列印"), 印表機符號); });
  放("列印圖a", 2, 82, 33, [=] { return 字鈕(82, 33, 列印色, 外觀::凹, QStringLiteral("列印"), 印表機符號); });
  放單("列印圖", 32, 50, [=] { return 字鈕(32, 50, 列印色, 外觀::凸, QStringLiteral("列印"), 印表機符號); });
  放單("列印圖2", 32, 50, [=] { return 字鈕(32, 50, 列印色, 外觀::亮, QStringLiteral("列印"), 印表機符號); });
  放單("小離圖", 32, 50, [=] { return 字鈕(32, 50, 離開色, 外觀::凸, QStringLiteral("離開"), 關閉符號); });
  放單("小離圖2", 32, 50, [=] { return 字鈕(32, 50, 離開色, 外觀::亮, QStringLiteral("離開"), 關閉符號); });
  // Here the index chooses between deleting and returning goods, not between looks; both pictures
  // are raised.
  放("刪退貨圖", 0, 100, 37, [] { return 字鈕(100, 37, QColor(190, 40, 40), 外觀::凸, QStringLiteral("確定刪除")); });
  放("刪退貨圖", 1, 100, 37, [] { return 字鈕(100, 37, QColor(220, 120, 20), 外觀::凸, QStringLiteral("確定退貨")); });
  放單("刪退圖", 396, 109, 刪退底圖);
  放單("數字圖", 124, 115, 數字鍵盤面);
  放單("空圖形", 97, 96, 空商品圖);
  放單("分析色階圖", 593, 166, 色階圖);
  放單("現金圖示", 635, 367, [] { return 結帳底圖(false); });
  放單("月結圖示", 635, 367, [] { return 結帳底圖(true); });

  // Hub buttons: key, caption, colour, whether it has a grey look.
  struct 鈕 {
    QString 鍵, 字;
    QColor 色;
    bool 有灰;
  };
  // 鍵 serves twice: it begins the store key, as in 庫存圖1, and selects the emblem in 畫徽記. Renaming
  // it here alone would leave the button without an emblem.
  const 鈕 hub[] = {
      {"庫存", "庫存功能", QColor(20, 130, 140), true},
      {"出售", "出售功能", QColor(214, 110, 20), true},
      {"會員", "會員功能", QColor(200, 60, 120), true},
      {"維修", "維修功能", QColor(140, 90, 50), false},
      {"月結", "月結功能", QColor(120, 70, 170), true},
      {"進貨", "進貨功能", QColor(50, 140, 60), true},
      {"通訊", "通訊功能", QColor(40, 110, 200), false},
      {"查詢", "記錄查詢", QColor(30, 70, 150), true},
      {"系統", "系統功能", QColor(90, 100, 120), false},
  };
  for (const 鈕& b : hub) {
    // b is copied into the lambda because hub is a local array that is gone when the picture is
    // drawn; a reference would dangle.
    放單(b.鍵 + "圖1", 77, 29, [b] { return 功能鈕(b.鍵, b.字, b.色, 外觀::凸); });
    放單(b.鍵 + "圖2", 77, 29, [b] { return 功能鈕(b.鍵, b.字, b.色, 外觀::凹); });
    if (b.有灰) 放單(b.鍵 + "灰", 77, 29, [b] { return 功能鈕(b.鍵, b.字, b.色, 外觀::灰); });
  }
  return m;
}

// The store: each picture made once, to be drawn when first shown; the
// keys of those drawn so far.
struct 圖表 {
  // Filled before the constructor body runs, which builds 圖們 from it. Nothing changes it
  // afterwards, so the drawing callbacks read it without the lock.
  std::map<QString, 畫法> 畫法們 = 畫法表();
  std::map<QString, platform::Picture> 圖們;
  std::mutex 鎖;
  QStringList 已畫;

  圖表() {
    // The callbacks keep the address of this object, so it must stay where it is for as long as a
    // picture may still be drawn. The mutex member already rules out copying it.
    for (const auto& [k, f] : 畫法們)
      圖們.emplace(k, platform::Picture(f.大小, [this, k = k] {
        // Drawing happens before the lock is taken, so a slow picture does not hold up another
        // one; the lock guards just the list of drawn keys.
        QImage img = 畫法們.at(k).畫();
        std::lock_guard<std::mutex> g(鎖);
        已畫 << k;
        return img;
      }, k));
  }
};

圖表& 庫() {
  // Built on the first call and kept until the program ends. C++ makes this initialisation safe
  // when several threads arrive at once.
  static 圖表 s;
  return s;
}

QString 查(const QString& 名稱, int 索引) {
  QString k = 鍵名(名稱, 索引);
  // Checking here gives an error that names the missing key, where the at() calls of the callers
  // would throw a bare std::out_of_range.
  if (!庫().畫法們.count(k)) throw std::invalid_argument("picture store has no picture " + k.toStdString());
  return k;
}

}  // namespace

platform::Picture 圖庫::圖(const QString& 名稱, int 索引) { return 庫().圖們.at(查(名稱, 索引)); }

// Runs the drawing function anew on each call and bypasses the stored Picture, so the result is a
// separate image and the key is not added to 已畫.
QImage 圖庫::另畫(const QString& 名稱, int 索引) { return 庫().畫法們.at(查(名稱, 索引)).畫(); }

// Does not throw for an unknown name, so 按鈕外觀::圖庫 can use it to find out which looks a family has.
bool 圖庫::有(const QString& 名稱, int 索引) { return 庫().畫法們.count(鍵名(名稱, 索引)) != 0; }

// The names come in the map's key order, not in the order in which 畫法表 adds them.
QStringList 圖庫::名稱表() {
  QStringList names;
  for (const auto& [k, v] : 庫().畫法們) names << k;
  return names;
}

QStringList 圖庫::已畫出() {
  // The lock is held until the returned copy has been made, so a picture drawn meanwhile on
  // another thread cannot change the list during the copy.
  std::lock_guard<std::mutex> g(庫().鎖);
  return 庫().已畫;
}

}  // namespace ui_common
