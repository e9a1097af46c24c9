/*
 * Paints the main window's decorative pictures in code with QPainter, so no image files are read
 * here. Most functions hand out a platform::Picture made of a fixed size, a name and a callback
 * that paints a QImage of that size later. Fixed pictures sit in function-local statics and
 * indexed ones in static arrays filled slot by slot, so repeated calls share one picture; title
 * tabs are built anew on each call, and the program icon is painted at once and returned as a
 * plain QImage. The size given to a Picture and the size its callback paints are written
 * separately and must be changed together.
 */
#include "sales_screen/main_window_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <functional>

#include "platform/windows/font.h"
#include "ui_common/picture_drawing.h"

namespace sales_screen::主視窗圖 {

using ui_common::字型;
using ui_common::新圖;

namespace {

// The first two fill the curved corners outside and inside the arc; the two frame colours are
// shared by those corners and the password box, so a change here shows in both.
const QColor 視窗色(142, 171, 255);
const QColor 面板色(212, 227, 255);
const QColor 深框色(0, 48, 166);
const QColor 淺框色(128, 128, 255);

// The sign's shop front, 26 x 23 pixels from its top-left corner: a striped
// awning over a door and a window.
void 畫店面(QPainter& p, QPointF 角) {
  // The painter is left with no pen and the last brush, so a caller must set its own before
  // drawing on.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 4; ++i) {
    p.setBrush(i % 2 ? QColor(255, 255, 255) : QColor(230, 60, 50));
    // Four stripes of 6.5 pixels fill the 26 pixel width; the edges at 6.5 and 19.5 fall inside a
    // pixel and rely on the caller's antialiasing to look even.
    p.drawRect(QRectF(角.x() + i * 6.5, 角.y(), 6.5, 7));
  }
  p.setBrush(QColor(255, 255, 255, 230));
  p.drawRect(QRectF(角.x() + 2, 角.y() + 8, 22, 15));
  p.setBrush(QColor(255, 200, 60));
  p.drawRect(QRectF(角.x() + 5, 角.y() + 12, 7, 11));
  p.setBrush(QColor(120, 170, 240));
  p.drawRect(QRectF(角.x() + 14, 角.y() + 12, 8, 6));
}

// A picture of w x h pixels drawn when it is first shown.
platform::Picture 延後(int w, int h, const QString& 名, std::function<QImage()> 畫) {
  return platform::Picture(QSize(w, h), std::move(畫), 名);
}

}  // namespace

platform::Picture 招牌圖() {
  static const platform::Picture pic = 延後(237, 35, QStringLiteral("招牌"), [] {
    QImage img = 新圖(237, 35);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient g(0, 0, 0, 35);
    g.setColorAt(0, QColor(36, 70, 170));
    g.setColorAt(1, QColor(14, 34, 110));
    p.setPen(QPen(QColor(10, 20, 80), 1));
    p.setBrush(g);
    // The half-pixel inset centres the 1 pixel pen on the outermost pixels: 0.5 + 236 = 236.5 is
    // the middle of the last column, 236. Whole coordinates would smear the outline and clip it.
    p.drawRoundedRect(QRectF(0.5, 0.5, 236, 34), 6, 6);
    畫店面(p, QPointF(8, 6));
    p.setFont(字型(15, true, QStringLiteral("Arial")));
    p.setPen(QColor(0, 0, 0, 120));
    // The translucent dark copy goes first, one pixel right and down, so that the white text drawn
    // next leaves it showing as a shadow.
    p.drawText(QRectF(43, 1, 190, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Norvik Tavelo"));
    p.setPen(Qt::white);
    p.drawText(QRectF(42, 0, 190, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Norvik Tavelo"));
    p.setFont(字型(11, true));
    p.setPen(QColor(255, 214, 90));
    p.drawText(QRectF(42, 18, 190, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("門市收銀  進銷存管理"));
    // Painting is finished before the image is returned, so no painter is still attached to it
    // when it leaves the callback.
    p.end();
    return img;
  });
  return pic;
}

QImage 程式圖示() {
  QImage img = 新圖(32, 32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(10, 20, 80), 1));
  p.setBrush(QColor(24, 52, 140));
  p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
  // The 26 pixel shop front at x = 3 leaves 3 pixels on both sides of the 32 pixel icon.
  畫店面(p, QPointF(3, 4));
  p.end();
  return img;
}

platform::Picture 標題圖(const QString& 文字, int w, int h) {
  // The words and the size are captured by value because the painting may run after the caller's
  // arguments are gone.
  return 延後(w, h, 文字, [文字, w, h] {
    QImage img = 新圖(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QPainterPath tab;
    tab.moveTo(0, h);
    tab.lineTo(0, 4);
    tab.quadTo(0, 0, 4, 0);
    // The right side slants. With w = 100 the top edge stops at 90, curves to (96, 4) and runs
    // down to (100, h).
    tab.lineTo(w - 10, 0);
    tab.quadTo(w - 6, 0, w - 4, 4);
    tab.lineTo(w, h);
    tab.closeSubpath();
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(70, 110, 220));
    g.setColorAt(1, QColor(20, 50, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(tab);
    // The font shrinks with low tabs: h = 18 gives 10, and from h = 21 on it stays at 13. h must
    // be above 8, or the size is no longer positive.
    p.setFont(字型(std::min(13, h - 8)));
    p.setPen(Qt::white);
    p.drawText(QRectF(4, 0, w - 10, h), Qt::AlignCenter, 文字);
    p.end();
    return img;
  });
}

platform::Picture 倒角圖(int 角) {
  // Slot 0 is never filled, so that the corner number can be the index; other numbers get an empty
  // picture before the array is touched.
  static std::array<platform::Picture, 4> 圖;
  if (角 < 1 || 角 > 3) return {};
  if (圖[角].isNull()) {
    圖[角] = 延後(6, 6, QStringLiteral("倒角%1").arg(角), [角] {
      QImage img = 新圖(6, 6);
      QPainter p(&img);
      p.setRenderHint(QPainter::Antialiasing);
      p.fillRect(img.rect(), 視窗色);
      // The centre of the rounding: the inner corner of the panel.
      const QPointF c = 角 == 1 ? QPointF(0, 6) : 角 == 2 ? QPointF(6, 0) : QPointF(0, 0);
      p.setPen(Qt::NoPen);
      p.setBrush(面板色);
      // The circle is centred on a corner of the image, so only a quarter of it lands inside the 6
      // x 6 pixels.
      p.drawEllipse(c, 6, 6);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(深框色, 1.2));
      // Radius 5.4 plus half the 1.2 pen reaches exactly 6, the panel's rim. The lighter ring's
      // outer edge, 4.3 + 0.5 = 4.8, meets this ring's inner edge.
      p.drawEllipse(c, 5.4, 5.4);
      p.setPen(QPen(淺框色, 1));
      p.drawEllipse(c, 4.3, 4.3);
      p.end();
      return img;
    });
  }
  return 圖[角];
}

namespace {

// The edge of that index (see 邊緣圖).
QImage 畫邊緣(int i) {
  const QColor 影(10, 20, 80);
  // Takes the colour by value, so 影 itself stays opaque. Fading to alpha 0 of the same colour
  // keeps the tint constant along the gradient.
  auto 透明 = [](QColor c, int a) {
    c.setAlpha(a);
    return c;
  };
  QImage img;
  if (i == 0) {  // the handle: a raised bar
    img = 新圖(8, 7);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 7);
    g.setColorAt(0, QColor(210, 222, 255));
    g.setColorAt(0.35, QColor(100, 130, 220));
    g.setColorAt(1, QColor(30, 50, 140));
    p.fillRect(img.rect(), g);
  } else if (i == 1 || i == 3) {  // bottom and right shadows
    const bool 橫 = i == 1;
    img = 橫 ? 新圖(8, 6) : 新圖(6, 8);
    QPainter p(&img);
    QLinearGradient g(0, 0, 橫 ? 0 : 6, 橫 ? 6 : 0);
    g.setColorAt(0, 透明(影, 130));
    g.setColorAt(1, 透明(影, 0));
    p.fillRect(img.rect(), g);
  } else if (i == 2) {  // left edge: a thin dark line
    img = 新圖(4, 8);
    QPainter p(&img);
    QLinearGradient g(0, 0, 4, 0);
    // Runs the other way from the right shadow: clear at the outer left, darkest at the right.
    g.setColorAt(0, 透明(影, 0));
    g.setColorAt(1, 透明(影, 110));
    p.fillRect(img.rect(), g);
  } else {  // corners: a soft round shadow
    // This branch takes every index not handled above, so it relies on 邊緣圖 having limited i to 0
    // to 6.
    const int w = i == 5 ? 10 : 6, h = i == 6 ? 7 : 6;
    img = 新圖(w, h);
    QPainter p(&img);
    const QPointF c = i == 4 ? QPointF(w, 0) : i == 5 ? QPointF(w - 6, 0) : QPointF(0, h);
    QRadialGradient g(c, 6);
    g.setColorAt(0, 透明(影, 130));
    g.setColorAt(1, 透明(影, 0));
    p.fillRect(img.rect(), g);
    if (i == 5) {  // the join of the bottom shadow
      QLinearGradient b(0, 0, 0, h);
      b.setColorAt(0, 透明(影, 130));
      b.setColorAt(1, 透明(影, 0));
      p.fillRect(QRectF(0, 0, w - 6, h), b);
    }
  }
  return img;
}

}  // namespace

platform::Picture 邊緣圖(int i) {
  static std::array<platform::Picture, 7> 圖;
  if (i < 0 || i > 6) return {};
  if (!圖[i].isNull()) return 圖[i];
  // The sizes: the handle 8 x 7, the bottom 8 x 6, the left 4 x 8, the right
  // 6 x 8, the corners 6 x 6, 10 x 6 and 6 x 7.
  static const QSize 大小[] = {{8, 7}, {8, 6}, {4, 8}, {6, 8}, {6, 6}, {10, 6}, {6, 7}};
  // 大小 is indexed like the branches of 畫邊緣 and must repeat the sizes painted there.
  圖[i] = platform::Picture(大小[i], [i] { return 畫邊緣(i); }, QStringLiteral("清單陰影%1").arg(i));
  return 圖[i];
}

platform::Picture 說明框底圖() {
  static const platform::Picture pic = 延後(96, 23, QStringLiteral("說明框"), [] {
    QImage img = 新圖(96, 23);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(img.rect(), QColor(192, 192, 255));
    QLinearGradient g(0, 0, 0, 23);
    g.setColorAt(0, QColor(60, 96, 200));
    g.setColorAt(1, QColor(24, 50, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // A radius of 9 on a height of 19 makes the ends almost half circles; the flat colour filled
    // before shows around them.
    p.drawRoundedRect(QRectF(2, 2, 92, 19), 9, 9);
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(QRectF(6, 4.5, 14, 14));
    p.setPen(QColor(24, 50, 140));
    p.setFont(字型(11));
    p.drawText(QRectF(6, 4.5, 14, 14), Qt::AlignCenter, QStringLiteral("i"));
    p.setPen(Qt::white);
    p.setFont(字型(12));
    p.drawText(QRectF(22, 2, 70, 19), Qt::AlignCenter, QStringLiteral("操作說明"));
    p.end();
    return img;
  });
  return pic;
}

platform::Picture 解說底圖() {
  static const platform::Picture pic = 延後(8, 23, QStringLiteral("解說底圖"), [] {
    QImage img = 新圖(8, 23);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 23);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.5, QColor(255, 251, 235));
    g.setColorAt(1, QColor(236, 230, 210));
    p.fillRect(img.rect(), g);
    // The two border rows go on after the gradient, which would otherwise cover them.
    p.fillRect(QRect(0, 0, 8, 1), QColor(170, 170, 200));
    p.fillRect(QRect(0, 22, 8, 1), QColor(170, 170, 200));
    p.end();
    return img;
  });
  return pic;
}

platform::Picture 密碼窗底圖() {
  static const platform::Picture pic = 延後(307, 84, QStringLiteral("登入密碼窗"), [] {
    QImage img = 新圖(307, 84);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 84);
    g.setColorAt(0, QColor(176, 196, 255));
    g.setColorAt(1, QColor(120, 150, 240));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(深框色, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 306, 83));
    p.setPen(QPen(淺框色, 1));
    p.drawRect(QRectF(1.5, 1.5, 304, 81));
    // Padlock.
    p.setPen(QPen(QColor(90, 90, 100), 4));
    // Qt counts angles in sixteenths of a degree, so this is the upper half of the ellipse. It
    // ends at y = 22 + 13 = 35, where the two straight legs begin.
    p.drawArc(QRectF(16, 22, 24, 26), 0, 180 * 16);
    p.drawLine(QPointF(16, 35), QPointF(16, 40));
    p.drawLine(QPointF(40, 35), QPointF(40, 40));
    QLinearGradient 金(0, 38, 0, 72);
    金.setColorAt(0, QColor(255, 214, 80));
    金.setColorAt(1, QColor(200, 140, 20));
    p.setPen(QPen(QColor(120, 80, 10), 1));
    p.setBrush(金);
    // Drawn after the shackle, so the body, starting at y = 38, hides the ends of the legs, which
    // reach 40.
    p.drawRoundedRect(QRectF(10, 38, 36, 30), 4, 4);
    p.setBrush(QColor(70, 40, 0));
    p.setPen(Qt::NoPen);
    // The keyhole's circle and slot are both centred on x = 28, the middle of the body (10 + 18).
    p.drawEllipse(QPointF(28, 50), 3.5, 3.5);
    p.drawRect(QRectF(26.5, 51, 3, 9));
    // The black field under the password box.
    p.setBrush(Qt::black);
    p.setPen(QPen(QColor(40, 40, 60), 1));
    p.drawRoundedRect(QRectF(65, 33, 138, 24), 5, 5);
    p.end();
    return img;
  });
  return pic;
}

}  // namespace sales_screen::主視窗圖
