/*
 * Paints the repair window's pictures in memory with QPainter and hands each one back as a named
 * platform Picture. Buttons are drawn by one helper per shape, which takes the wanted look and
 * leaves the face, shift and symbol colour to ui_common; the public button functions call it once
 * per look and gather the results into a set. The grounds, corners and save icon are each drawn
 * directly in a single pass. Nothing is cached or shared, so every call paints anew.
 */
#include "repairs/artwork.h"

#include <QLinearGradient>
#include <QPainterPath>

#include "ui_common/picture_drawing.h"

using ui_common::外觀;

namespace repairs {

namespace {

platform::Picture 圖(QImage img, const QString& 名) { return platform::Picture(std::move(img), 名); }

// A large button: a rounded face with an icon and its caption below.
QImage 大鈕(const QString& 名稱, 外觀 a) {
  QImage img = ui_common::新圖(72, 71);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Only 新增 and 刪除 are tested for; any other name takes the last branch here, in the icon and in
  // the caption, and becomes the blue magnifier button.
  const QColor 基色 = 名稱 == QStringLiteral("新增")   ? QColor(70, 150, 90)
                     : 名稱 == QStringLiteral("刪除") ? QColor(190, 70, 60)
                                                        : QColor(60, 100, 180);
  ui_common::畫鈕面(p, QRectF(2, 2, 68, 67), 基色, a, 10);
  const QPointF d = ui_common::按下位移(a);
  const QColor 色 = ui_common::符號色(a);
  // Shifted only after the face is painted, so the icon and the caption move together on a pressed
  // button while the face stays put.
  p.translate(d);
  p.setPen(QPen(色, 3, Qt::SolidLine, Qt::RoundCap));
  if (名稱 == QStringLiteral("新增")) {
    // A wrench beside a plus.
    p.drawLine(QPointF(22, 16), QPointF(22, 40));
    p.drawLine(QPointF(10, 28), QPointF(34, 28));
    p.drawLine(QPointF(42, 40), QPointF(58, 18));
    p.drawEllipse(QPointF(58, 16), 5, 5);
  } else if (名稱 == QStringLiteral("刪除")) {
    p.drawLine(QPointF(22, 14), QPointF(50, 42));
    p.drawLine(QPointF(50, 14), QPointF(22, 42));
  } else {
    p.drawEllipse(QPointF(32, 25), 11, 11);
    p.drawLine(QPointF(40, 33), QPointF(52, 45));
  }
  p.setFont(ui_common::字型(12, true, QStringLiteral("新細明體")));
  const QString 字 = 名稱 == QStringLiteral("新增")   ? QStringLiteral("新增維修")
                     : 名稱 == QStringLiteral("刪除") ? QStringLiteral("刪除資料")
                                                        : QStringLiteral("已取查詢");
  p.drawText(QRectF(0, 48, 72, 18), Qt::AlignCenter, 字);
  return img;
}

QImage 箭頭(bool 向下, 外觀 a) {
  QImage img = ui_common::新圖(21, 21);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  ui_common::畫鈕面(p, QRectF(0.5, 0.5, 20, 20), QColor(0, 48, 166), a, 4);
  p.translate(ui_common::按下位移(a));
  p.setBrush(a == 外觀::亮 ? QColor(255, 255, 0) : QColor(255, 255, 255));
  p.setPen(Qt::NoPen);
  QPolygonF tri;
  // The two triangles mirror each other in the 21-pixel height: y 7 becomes 14 and y 15 becomes 6.
  if (向下) tri << QPointF(5, 7) << QPointF(16, 7) << QPointF(10.5, 15);
  else tri << QPointF(5, 14) << QPointF(16, 14) << QPointF(10.5, 6);
  p.drawPolygon(tri);
  return img;
}

QImage 修改(外觀 a) {
  QImage img = ui_common::新圖(21, 21);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  ui_common::畫鈕面(p, QRectF(0.5, 0.5, 20, 20), QColor(230, 150, 40), a, 4);
  p.translate(ui_common::按下位移(a));
  // A pencil.
  p.setPen(QPen(ui_common::符號色(a), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(6, 15), QPointF(15, 6));
  p.drawLine(QPointF(5, 16), QPointF(7, 16));
  return img;
}

}  // namespace

ui_common::按鈕外觀 大鈕外觀(const QString& 名稱) {
  // The slots run raised, lit, pressed, grey. A large button leaves the lit one empty; the arrows
  // and the modify button leave the grey one empty.
  return {圖(大鈕(名稱, 外觀::凸), 名稱 + "圖1"), {}, 圖(大鈕(名稱, 外觀::凹), 名稱 + "圖2"),
          圖(大鈕(名稱, 外觀::灰), 名稱 + "灰")};
}

ui_common::按鈕外觀 箭頭外觀(bool 向下) {
  const QString 名 = 向下 ? QStringLiteral("下圖") : QStringLiteral("上圖");
  return {圖(箭頭(向下, 外觀::凸), 名 + "0"), 圖(箭頭(向下, 外觀::亮), 名 + "1"), 圖(箭頭(向下, 外觀::凹), 名 + "2"), {}};
}

ui_common::按鈕外觀 修改外觀() {
  return {圖(修改(外觀::凸), "修改圖0"), 圖(修改(外觀::亮), "修改圖1"), 圖(修改(外觀::凹), "修改圖2"), {}};
}

platform::Picture 日曆底圖() {
  QImage img(208, 178, QImage::Format_ARGB32);
  img.fill(QColor(96, 113, 191));
  QPainter p(&img);
  ui_common::畫斜邊(p, QRect(0, 0, 208, 178), false);
  // The framed box: a red strip behind the weekdays, a grey body behind the
  // five full rows of days; the last row reaches only under the first two
  // columns (the cells are 16 pixels apart from x 16 and y 64).
  p.fillRect(QRect(14, 38, 116, 16), QColor(255, 72, 72));
  // Seven columns of 16 pixels plus 2 on either side make the width of 116; five rows of 16 from y
  // 64 end at 144, where the short last row begins.
  p.fillRect(QRect(14, 62, 116, 82), QColor(205, 205, 205));
  p.fillRect(QRect(14, 144, 34, 16), QColor(205, 205, 205));
  p.setPen(QColor(0, 0, 96));
  // A one-pixel outline reaches x 13 + 117 = 130, so it stands just outside the fills, which cover
  // x 14 to 129.
  p.drawRect(QRect(13, 37, 117, 107));
  p.drawLine(13, 144, 13, 160);
  p.drawLine(13, 160, 48, 160);
  p.drawLine(48, 160, 48, 144);
  // The year and month lists' ground.
  p.fillRect(QRect(142, 4, 62, 170), QColor(120, 138, 210));
  return 圖(img, QStringLiteral("日曆底圖"));
}

platform::Picture 日曆邊圖() {
  QImage img(5, 178, QImage::Format_ARGB32);
  img.fill(QColor(40, 50, 110));
  QPainter p(&img);
  p.setPen(QColor(150, 160, 220));
  p.drawLine(0, 0, 0, 177);
  return 圖(img, QStringLiteral("日曆邊"));
}

platform::Picture 說明底圖() {
  QImage img(1000, 23, QImage::Format_ARGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, 23);
  g.setColorAt(0, QColor(224, 232, 255));
  g.setColorAt(1, QColor(176, 188, 240));
  // The image starts with undefined pixels; this opaque fill covers them all.
  p.fillRect(img.rect(), g);
  p.setPen(QColor(120, 130, 190));
  p.drawLine(0, 22, 999, 22);
  return 圖(img, QStringLiteral("說明底圖"));
}

platform::Picture 看板底圖(int w, int h, std::initializer_list<int> 直線) {
  // 15 twips make a pixel, remainders dropped: a height of 6300 gives 420 pixels, or 21 rows of
  // 20.
  const int W = w / 15, H = h / 15;
  QImage img(W, H, QImage::Format_ARGB32);
  img.fill(QColor(128, 128, 255));
  QPainter p(&img);
  for (int r = 0; r * 20 < H; ++r)
    if (r % 2) p.fillRect(QRect(0, r * 20, W, 20), QColor(142, 142, 255));
  // The rules come after the bands, which would otherwise paint over them.
  p.setPen(QColor(40, 40, 150));
  for (int y = 20; y < H; y += 20) p.drawLine(0, y, W, y);
  for (int x : 直線) p.drawLine(x / 15, 0, x / 15, H);
  return 圖(img, QStringLiteral("看板底圖"));
}

platform::Picture 圓角圖(int 角) {
  QImage img(6, 6, QImage::Format_ARGB32);
  img.fill(QColor(142, 171, 255));  // the entry window's ground
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(0, 48, 166));
  // The circle's centre lies on the image corner opposite the rounded one, so just a quarter arc
  // shows: 角 0 centres at (6, 6) and rounds the top left, 3 centres at (0, 0) and rounds the
  // bottom right.
  const QPointF c(角 == 0 || 角 == 2 ? 6 : 0, 角 < 2 ? 6 : 0);
  p.drawEllipse(c, 6, 6);
  return 圖(img, QStringLiteral("圓角%1").arg(角));
}

platform::Picture 儲存圖() {
  QImage img = ui_common::新圖(24, 24);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(40, 90, 170));
  p.setPen(QColor(20, 40, 90));
  p.drawRoundedRect(QRectF(2, 2, 20, 20), 2, 2);
  p.setBrush(QColor(230, 235, 245));
  p.drawRect(QRectF(6, 3, 12, 7));
  p.drawRect(QRectF(6, 14, 12, 8));
  return 圖(img, QStringLiteral("儲存圖"));
}

}  // namespace repairs
