/*
 * Paints the address book's button faces and the panel background with QPainter. A name given to
 * 按鈕圖 picks a row of the style table, 畫按鈕 paints that row, and the finished picture stays in a
 * static map, so later calls for the same name paint nothing. 面板底圖 keeps no such store and paints
 * anew at each call.
 */
#include "address_book/artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <map>
#include <stdexcept>

#include "ui_common/picture_drawing.h"

namespace address_book {

namespace {

using ui_common::外觀;

enum class 標誌 { 加, 筆, 減 };

struct 樣式 {
  標誌 標;
  外觀 觀;   // 凸 idle or enabled, 凹 mode or pressed, 灰 grey
  QColor 底色;
  // UTF-8 bytes, turned into a QString with fromUtf8 when the word is drawn.
  const char* 字;
};

// A person (head and shoulders) with a round sign at the upper right and
// the word below, on a rounded face.
QImage 畫按鈕(const 樣式& s) {
  // The buttons in the window measure 1080 x 1065 twips; at 15 twips a pixel that is 72 x 71, so
  // the face needs no scaling there.
  constexpr int W = 72, H = 71;
  QImage img = ui_common::新圖(W, H);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  ui_common::畫鈕面(p, QRectF(1, 1, W - 2, H - 2), s.底色, s.觀, 8);
  const QPointF d = ui_common::按下位移(s.觀);
  // The shift comes after the face is painted: the person, the sign and the word move with a
  // pressed look while the face stays in place.
  p.translate(d);
  const bool 灰 = s.觀 == 外觀::灰;
  // The person.
  p.setPen(QPen(灰 ? QColor(120, 120, 120) : QColor(40, 50, 90), 1.2));
  p.setBrush(灰 ? QColor(200, 200, 200) : QColor(250, 215, 175));
  p.drawEllipse(QRectF(16, 8, 18, 18));
  p.setBrush(灰 ? QColor(170, 170, 170) : QColor(60, 110, 190));
  QPainterPath 身;
  // The curve leaves and ends at y = 46 with both control points at y = 30, so the shoulders peak
  // at y = 34, below the head that ends at 26.
  身.moveTo(9, 46);
  身.cubicTo(9, 30, 41, 30, 41, 46);
  身.closeSubpath();
  p.drawPath(身);
  // The sign.
  const QColor 標色 = 灰                  ? QColor(150, 150, 150)
                      : s.標 == 標誌::加 ? QColor(30, 160, 60)
                      : s.標 == 標誌::減 ? QColor(210, 40, 40)
                                          : QColor(235, 170, 30);
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(標色);
  p.drawEllipse(QRectF(40, 6, 26, 26));
  p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
  // The plus and the minus share this level bar through the circle's centre (53, 19); the next
  // line adds the upright for the plus.
  if (s.標 != 標誌::筆) p.drawLine(QPointF(46, 19), QPointF(60, 19));
  if (s.標 == 標誌::加) p.drawLine(QPointF(53, 12), QPointF(53, 26));
  if (s.標 == 標誌::筆) ui_common::畫鉛筆(p, QPointF(53, 19), 5, -9, 13, 4, QColor(255, 240, 200), QColor(255, 240, 200));
  // The word.
  p.setPen(ui_common::符號色(s.觀));
  p.setFont(ui_common::字型(15, true, QStringLiteral("新細明體")));
  p.drawText(QRectF(0, 47, W, 22), Qt::AlignCenter, QString::fromUtf8(s.字));
  p.end();
  return img;
}

const std::map<QString, 樣式>& 樣式表() {
  static const std::map<QString, 樣式> t = {
      {QStringLiteral("新增圖1"), {標誌::加, 外觀::凸, QColor(120, 200, 140), "新增"}},
      {QStringLiteral("新增圖2"), {標誌::加, 外觀::凹, QColor(40, 120, 60), "新增"}},
      {QStringLiteral("修改圖2"), {標誌::筆, 外觀::凹, QColor(150, 110, 30), "修改"}},
      {QStringLiteral("修改灰"), {標誌::筆, 外觀::灰, QColor(190, 190, 190), "修改"}},
      {QStringLiteral("刪除圖1"), {標誌::減, 外觀::凸, QColor(230, 140, 140), "刪除"}},
      {QStringLiteral("刪除圖2"), {標誌::減, 外觀::凹, QColor(150, 40, 40), "刪除"}},
      {QStringLiteral("刪除灰"), {標誌::減, 外觀::灰, QColor(190, 190, 190), "刪除"}},
  };
  return t;
}

}  // namespace

// The name must be a key of 樣式表; another one throws std::invalid_argument instead of giving an
// empty picture.
platform::Picture 按鈕圖(const QString& 名稱) {
  static std::map<QString, platform::Picture> 已畫;
  auto it = 已畫.find(名稱);
  if (it != 已畫.end()) return it->second;
  auto s = 樣式表().find(名稱);
  if (s == 樣式表().end()) throw std::invalid_argument("no picture " + 名稱.toStdString());
  return 已畫[名稱] = platform::Picture(畫按鈕(s->second), 名稱);
}

platform::Picture 面板底圖(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, QColor(232, 246, 255));
  g.setColorAt(1, QColor(200, 226, 250));
  p.fillRect(img.rect(), g);
  p.setPen(QPen(QColor(0, 48, 166), 2));
  p.setBrush(Qt::NoBrush);
  // The pen is 2 wide and centred on the rectangle, so an inset of 1 keeps the whole frame inside
  // the image.
  p.drawRect(QRectF(1, 1, w - 2, h - 2));
  // The close mark.
  const QRectF 框(w - 34, 8, 20, 20);
  p.setPen(QPen(QColor(120, 20, 20), 1));
  p.setBrush(QColor(200, 50, 45));
  p.drawRoundedRect(框, 4, 4);
  p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(框.topLeft() + QPointF(6, 6), 框.bottomRight() - QPointF(6, 6));
  p.drawLine(框.topRight() + QPointF(-6, 6), 框.bottomLeft() + QPointF(6, -6));
  // The painter must let go of the image before it is moved into the picture.
  p.end();
  return platform::Picture(std::move(img), QStringLiteral("新增話簿窗2"));
}

}  // namespace address_book
