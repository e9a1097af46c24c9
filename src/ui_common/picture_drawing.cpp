/*
 * Supplies the shared drawing steps for the program's own pictures: blank images, fonts, colours,
 * button faces, bevels and a pencil. A caller makes an image with 新圖, paints a face with 畫鈕面, then
 * moves its painter by 按下位移 and writes in 符號色, so that face and writing show the same look. 畫鈕面
 * and 畫鉛筆 restore the painter's state; 畫斜邊 leaves its last pen set.
 */
#include "ui_common/picture_drawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>

#include "platform/windows/font.h"

namespace ui_common {

QImage 新圖(int w, int h) {
  QImage img(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so it must be cleared before anything is drawn with
  // transparency.
  img.fill(Qt::transparent);
  return img;
}

QFont 字型(int 像素, bool 粗, const QString& 名) {
  QFont f(platform::fontFamilyFor(名));
  f.setPixelSize(像素);
  f.setBold(粗);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

void 畫鈕面(QPainter& p, const QRectF& r, const QColor& 基色, 外觀 a, qreal 圓角) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // A one-pixel pen is centred on its path, so the half-pixel inset keeps the rim inside r: a
  // 21-pixel face has its path from 0.5 to 20.5.
  const QRectF body = r.adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient g(body.topLeft(), body.bottomLeft());
  QColor 邊;
  switch (a) {
    case 外觀::凸:
      g.setColorAt(0, 基色.lighter(150));
      g.setColorAt(0.45, 基色.lighter(110));
      g.setColorAt(1, 基色.darker(115));
      邊 = 基色.darker(190);
      break;
    case 外觀::亮:
      g.setColorAt(0, 基色.lighter(190));
      g.setColorAt(0.5, 基色.lighter(150));
      g.setColorAt(1, 基色.lighter(115));
      邊 = QColor(255, 190, 40);
      break;
    case 外觀::凹:
      g.setColorAt(0, 基色.darker(175));
      g.setColorAt(1, 基色.darker(120));
      邊 = 基色.darker(230);
      break;
    case 外觀::灰:
      g.setColorAt(0, QColor(226, 226, 226));
      g.setColorAt(1, QColor(196, 196, 196));
      邊 = QColor(150, 150, 150);
      break;
  }
  p.setPen(QPen(邊, a == 外觀::亮 ? 1.6 : 1.0));
  p.setBrush(g);
  p.drawRoundedRect(body, 圓角, 圓角);

  const QRectF in = body.adjusted(1.2, 1.2, -1.2, -1.2);
  if (a == 外觀::凸 || a == 外觀::亮) {
    p.setPen(QPen(QColor(255, 255, 255, 170), 1));
    // The edge lines stop 圓角 / 2 short of the corners so that they do not cross the rounding; a
    // radius of 6 leaves 3 pixels at each end.
    p.drawLine(QPointF(in.left() + 圓角 / 2, in.top()), QPointF(in.right() - 圓角 / 2, in.top()));
    p.drawLine(QPointF(in.left(), in.top() + 圓角 / 2), QPointF(in.left(), in.bottom() - 圓角 / 2));
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.drawLine(QPointF(in.left() + 圓角 / 2, in.bottom()), QPointF(in.right() - 圓角 / 2, in.bottom()));
    p.drawLine(QPointF(in.right(), in.top() + 圓角 / 2), QPointF(in.right(), in.bottom() - 圓角 / 2));
  } else if (a == 外觀::凹) {
    p.setPen(QPen(QColor(0, 0, 0, 140), 1.2));
    p.drawLine(QPointF(in.left() + 圓角 / 2, in.top()), QPointF(in.right() - 圓角 / 2, in.top()));
    p.drawLine(QPointF(in.left(), in.top() + 圓角 / 2), QPointF(in.left(), in.bottom() - 圓角 / 2));
    p.setPen(QPen(QColor(255, 255, 255, 80), 1));
    p.drawLine(QPointF(in.left() + 圓角 / 2, in.bottom()), QPointF(in.right() - 圓角 / 2, in.bottom()));
  }
  p.restore();
}

QColor 符號色(外觀 a) { return a == 外觀::灰 ? QColor(140, 140, 140) : QColor(Qt::white); }
QPointF 按下位移(外觀 a) { return a == 外觀::凹 ? QPointF(1, 1) : QPointF(0, 0); }

QFont 點字型(double 點, bool 粗, const QString& 名) {
  platform::FontSetting f;
  f.name = 名;
  f.size = 點;
  f.bold = 粗;
  return platform::screenFont(f);
}

QColor 色(platform::Color c) {
  c = platform::resolveColor(c);
  return QColor(platform::redOf(c), platform::greenOf(c), platform::blueOf(c));
}

void 畫斜邊(QPainter& p, const QRect& r, bool 凹, const QColor& 亮邊, const QColor& 暗邊) {
  p.setPen(凹 ? 暗邊 : 亮邊);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  // The second pair is drawn later and so owns the two corners it shares with the first. QRect's
  // right and bottom are its last pixels inside, which keeps the lines within r.
  p.setPen(凹 ? 亮邊 : 暗邊);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}

void 畫鉛筆(QPainter& p, QPointF 中心, qreal 寬, qreal 頂, qreal 長, qreal 尖長, const QColor& 筆身,
           const QColor& 筆尖) {
  p.save();
  // Moving before turning makes 中心 the pivot. With 頂 -6, 長 10 and 尖長 4 the body runs from -6 to 4
  // and the tip ends at 8, which the turn puts to the lower left.
  p.translate(中心);
  p.rotate(45);
  p.setPen(QPen(QColor(90, 60, 20), 1));
  p.setBrush(筆身);
  p.drawRect(QRectF(-寬 / 2, 頂, 寬, 長));
  p.setBrush(筆尖);
  const qreal 底 = 頂 + 長;
  QPainterPath 尖;
  尖.moveTo(-寬 / 2, 底);
  尖.lineTo(寬 / 2, 底);
  尖.lineTo(0, 底 + 尖長);
  尖.closeSubpath();
  p.drawPath(尖);
  p.restore();
}

}  // namespace ui_common
