/*
 * Paints button faces, choice marks, panels and small icons with QPainter and wraps each image in
 * a Picture. The drawing functions work in pixels and keep nothing between calls, so a caller that
 * wants to reuse a picture must hold on to it. 合成 lays such pictures over a base, taking their
 * positions in twips. 畫凹框 instead draws straight onto the canvas it is given.
 */
#include "system_windows/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "platform/windows/font.h"

namespace system_windows {

using platform::Color;
using platform::Picture;

using ui_common::新圖;
using ui_common::色;
using ui_common::點字型;

Picture 按鈕(int 寬, int 高, const QString& 文字, 外觀 s, Color 底色, double 字級) {
  QImage img = 新圖(寬, 高);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QColor base = 色(底色);
  if (s == 外觀::亮) base = base.lighter(125);
  // Grey drops 底色 altogether, so grey buttons share one face whatever their panel colour.
  if (s == 外觀::灰) base = QColor(200, 200, 200);
  // The half-pixel inset centres the one-pixel outline on whole pixels and keeps it crisp: at 60 x
  // 41 it runs from 0.5 to 59.5 and 0.5 to 40.5.
  const QRectF r(0.5, 0.5, 寬 - 1, 高 - 1);
  QLinearGradient g(0, 0, 0, 高);
  if (s == 外觀::凹) {
    g.setColorAt(0, base.darker(125));
    g.setColorAt(1, base.lighter(110));
  } else {
    g.setColorAt(0, base.lighter(135));
    g.setColorAt(1, base.darker(115));
  }
  QPainterPath path;
  path.addRoundedRect(r, 4, 4);
  p.fillPath(path, g);
  // Bevel: light on top and left, dark below and right (reversed when pressed).
  const QColor light = s == 外觀::凹 ? QColor(90, 90, 90) : QColor(255, 255, 255);
  const QColor dark = s == 外觀::凹 ? QColor(255, 255, 255) : QColor(80, 80, 80);
  p.setPen(QPen(light, 1.5));
  p.drawLine(QPointF(3, 1.5), QPointF(寬 - 4, 1.5));
  p.drawLine(QPointF(1.5, 3), QPointF(1.5, 高 - 4));
  p.setPen(QPen(dark, 1.5));
  p.drawLine(QPointF(3, 高 - 1.5), QPointF(寬 - 4, 高 - 1.5));
  p.drawLine(QPointF(寬 - 1.5, 3), QPointF(寬 - 1.5, 高 - 4));
  p.setPen(QPen(s == 外觀::灰 ? QColor(150, 150, 150) : QColor(40, 40, 40), 1));
  p.drawPath(path);
  p.setFont(點字型(字級));
  p.setPen(s == 外觀::灰 ? QColor(140, 140, 140) : QColor(20, 20, 60));
  const int shift = s == 外觀::凹 ? 1 : 0;
  p.drawText(QRect(shift, shift, 寬, 高), Qt::AlignCenter, 文字);
  return Picture(img);
}

Picture 選項(int 寬, int 高, const QString& 文字, bool 選取, Color 底色) {
  // A size below 1 would give a null image, which QPainter cannot paint on.
  QImage img(std::max(1, 寬), std::max(1, 高), QImage::Format_ARGB32_Premultiplied);
  img.fill(色(底色));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The mark is 13 pixels across but shrinks below a height of 17 to keep 2 pixels free above and
  // below; at height 20 it starts at 3.5.
  const int d = std::min(高 - 4, 13);
  const QRectF mark(3, (高 - d) / 2.0, d, d);
  p.setPen(QPen(QColor(60, 60, 60), 1.2));
  p.setBrush(Qt::white);
  p.drawEllipse(mark);
  if (選取) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 20));
    p.drawEllipse(mark.adjusted(3, 3, -3, -3));
  }
  p.setFont(點字型(10.5));
  p.setPen(選取 ? QColor(160, 0, 0) : QColor(30, 30, 30));
  p.drawText(QRect(d + 8, 0, 寬 - d - 8, 高), Qt::AlignVCenter | Qt::AlignLeft, 文字);
  return Picture(img);
}

Picture 離開鈕(int 寬, int 高, 外觀 s) {
  QImage img = 新圖(寬, 高);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QColor base(90, 140, 220);
  // 灰 has no branch here and comes out like the normal look.
  if (s == 外觀::亮) base = QColor(120, 175, 250);
  QLinearGradient g(0, 0, 0, 高);
  g.setColorAt(0, s == 外觀::凹 ? base.darker(140) : base.lighter(130));
  g.setColorAt(1, s == 外觀::凹 ? base.lighter(105) : base.darker(125));
  QPainterPath path;
  path.addRoundedRect(QRectF(1, 1, 寬 - 2, 高 - 2), 8, 8);
  p.fillPath(path, g);
  p.setPen(QPen(QColor(30, 50, 110), 1.5));
  p.drawPath(path);
  const int shift = s == 外觀::凹 ? 1 : 0;
  // A red round sign with a white cross above the caption.
  const double r = std::min(寬, 高) * 0.22;
  // At 67 x 65 the radius is 14.3 and the centre lies at y 23.4, so the disc ends near 37.7, above
  // the caption's start at 40.
  const QPointF c(寬 / 2.0 + shift, 高 * 0.36 + shift);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(210, 30, 30));
  p.drawEllipse(c, r, r);
  p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
  const double k = r * 0.5;
  p.drawLine(c + QPointF(-k, -k), c + QPointF(k, k));
  p.drawLine(c + QPointF(-k, k), c + QPointF(k, -k));
  p.setFont(點字型(10.5));
  p.setPen(Qt::white);
  p.drawText(QRect(shift, static_cast<int>(高 * 0.62) + shift, 寬, static_cast<int>(高 * 0.34)),
             Qt::AlignCenter, QStringLiteral("離開"));
  return Picture(img);
}

Picture 紙張(bool 橫向) {
  const int w = 橫向 ? 64 : 46, h = 橫向 ? 46 : 64;
  // The 3 extra pixels hold the shadow, which is painted first so that the sheet covers all but
  // its right and bottom strips.
  QImage img = 新圖(w + 3, h + 3);
  QPainter p(&img);
  p.fillRect(QRect(3, 3, w, h), QColor(110, 110, 110));  // shadow
  p.fillRect(QRect(0, 0, w, h), Qt::white);
  p.setPen(QColor(60, 60, 60));
  p.drawRect(QRect(0, 0, w - 1, h - 1));
  p.setPen(QColor(120, 140, 200));
  // Portrait gets 11 lines (y 8 to 58), landscape 7 (y 8 to 38).
  for (int y = 8; y < h - 5; y += 5) p.drawLine(6, y, w - 7, y);  // lines of text
  return Picture(img);
}

Picture 箭頭(bool 向上) {
  QImage img = 新圖(11, 7);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 30, 30));
  QPolygonF tri;
  if (向上) tri << QPointF(0.5, 6.5) << QPointF(10.5, 6.5) << QPointF(5.5, 0.5);
  else tri << QPointF(0.5, 0.5) << QPointF(10.5, 0.5) << QPointF(5.5, 6.5);
  p.drawPolygon(tri);
  return Picture(img);
}

Picture 背景(int 寬, int 高, Color 上色, Color 下色) {
  QImage img(std::max(1, 寬), std::max(1, 高), QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, 高);
  g.setColorAt(0, 色(上色));
  g.setColorAt(1, 色(下色));
  // New QImage pixels are uninitialised, so the fill has to span the whole image.
  p.fillRect(img.rect(), g);
  return Picture(img);
}

Picture 面板(int 寬, int 高, Color 底色, const QString& 標題) {
  QImage img(std::max(1, 寬), std::max(1, 高), QImage::Format_ARGB32_Premultiplied);
  img.fill(色(底色));
  QPainter p(&img);
  p.setPen(色(底色).lighter(115));
  p.drawLine(0, 0, 寬 - 1, 0);
  p.drawLine(0, 0, 0, 高 - 1);
  // Drawn after the light lines, so the top right and bottom left corners end up dark.
  p.setPen(色(底色).darker(140));
  p.drawLine(0, 高 - 1, 寬 - 1, 高 - 1);
  p.drawLine(寬 - 1, 0, 寬 - 1, 高 - 1);
  if (!標題.isEmpty()) {
    p.setFont(點字型(10.5));
    p.setPen(QColor(0, 60, 0));
    p.drawText(QRect(8, 5, 寬 - 16, 18), Qt::AlignLeft | Qt::AlignVCenter, 標題);
  }
  return Picture(img);
}

Picture 合成(const Picture& 底, const std::vector<疊圖>& 圖層) {
  // Painting on this copy leaves 底 unchanged.
  QImage img = 底.image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  for (const 疊圖& t : 圖層) {
    if (t.圖.isNull()) continue;
    // The painter keeps its opacity, so it is set for each layer; otherwise a faded layer would
    // fade the next one too.
    p.setOpacity(t.不透明度);
    p.drawImage(QPoint(t.左 / platform::kTwipsPerPixel, t.上 / platform::kTwipsPerPixel), t.圖.image());
  }
  return Picture(img);
}

void 畫凹框(platform::Canvas& c, int 左, int 上, int 寬, int 高) {
  const bool was = c.AutoRedraw;
  c.AutoRedraw = true;
  c.Box(左 + 15, 上 + 15, 左 + 寬 + 15, 上 + 高 + 15, platform::vbWhite);
  // Grey goes second to win where the boxes cross. For 150, 150, 5160, 1155 it spans x 150 to
  // 5310, the white one 165 to 5325.
  c.Box(左, 上, 左 + 寬, 上 + 高, 0x808080);
  c.AutoRedraw = was;
}

}  // namespace system_windows
