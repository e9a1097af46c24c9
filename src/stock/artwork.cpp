#include "stock/artwork.h"

#include <QPainter>
#include <algorithm>
#include <map>
#include <tuple>

#include "ui_common/picture_drawing.h"

namespace stock {

namespace {

constexpr int 邊 = 32;

// A sheet of paper with ruled lines: the list.
void 清單圖(QPainter& p) {
  p.setPen(QPen(QColor(60, 70, 110), 1.5));
  p.setBrush(QColor(255, 255, 250));
  p.drawRoundedRect(QRectF(6, 3, 20, 26), 2, 2);
  p.setPen(QPen(QColor(40, 110, 200), 2));
  for (int y = 9; y <= 24; y += 5) p.drawLine(QPointF(10, y), QPointF(22, y));
}

// A carton with a plus: a new lot.
void 增加圖(QPainter& p) {
  p.setPen(QPen(QColor(120, 80, 30), 1.5));
  p.setBrush(QColor(225, 180, 110));
  p.drawRect(QRectF(4, 12, 20, 16));
  p.drawLine(QPointF(4, 12), QPointF(9, 6));
  p.drawLine(QPointF(24, 12), QPointF(19, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 150, 60));
  p.drawEllipse(QRectF(17, 2, 13, 13));
  p.setPen(QPen(Qt::white, 2.5));
  p.drawLine(QPointF(23.5, 5), QPointF(23.5, 12));
  p.drawLine(QPointF(20, 8.5), QPointF(27, 8.5));
}

// A pencil over a sheet: changing a lot.
void 修改圖(QPainter& p) {
  p.setPen(QPen(QColor(60, 70, 110), 1.5));
  p.setBrush(QColor(255, 255, 250));
  p.drawRect(QRectF(4, 4, 18, 24));
  ui_common::畫鉛筆(p, QPointF(20, 14), 6, -14, 20, 5, QColor(240, 190, 40), QColor(250, 220, 170));
}

// A disk: storing.
void 儲存圖(QPainter& p) {
  p.setPen(QPen(QColor(30, 40, 90), 1.5));
  p.setBrush(QColor(50, 90, 180));
  p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
  p.setBrush(QColor(235, 240, 250));
  p.drawRect(QRectF(9, 4, 14, 9));
  p.setBrush(QColor(200, 210, 230));
  p.drawRect(QRectF(8, 18, 16, 10));
}

}  // namespace

platform::Picture 圖示(const QString& 名稱) {
  static std::map<QString, platform::Picture> 已畫;
  auto it = 已畫.find(名稱);
  if (it != 已畫.end()) return it->second;
  QImage img(邊, 邊, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (名稱 == u"顯示庫存") 清單圖(p);
    else if (名稱 == u"增加庫存") 增加圖(p);
    else if (名稱 == u"修改") 修改圖(p);
    else 儲存圖(p);
  }
  platform::Picture pic(img, 名稱);
  已畫.emplace(名稱, pic);
  return pic;
}

namespace {

// One look of a captioned face: the rounded body of the window kit in the
// panel's blue, the caption centred, moved down a little while pressed.
platform::Picture 查詢鈕圖(const QString& 文字, int w, int h, ui_common::外觀 a) {
  QImage img = ui_common::新圖(w, h);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    ui_common::畫鈕面(p, QRectF(0.5, 0.5, w - 1, h - 1), QColor(70, 120, 200), a, 4);
    p.setFont(ui_common::字型(std::max(10, h * 11 / 20), true, QStringLiteral("新細明體")));
    p.setPen(ui_common::符號色(a));
    p.drawText(QRectF(0, 0, w, h).translated(ui_common::按下位移(a)), Qt::AlignCenter, 文字);
  }
  return platform::Picture(img, 文字);
}

}  // namespace

ui_common::按鈕外觀 查詢鈕外觀(const QString& 文字, int w, int h) {
  using ui_common::外觀;
  // Drawn once per caption and size: every opening of the window shows the
  // same faces.
  static std::map<std::tuple<QString, int, int>, ui_common::按鈕外觀> 已畫;
  const auto 鍵 = std::make_tuple(文字, w, h);
  auto it = 已畫.find(鍵);
  if (it == 已畫.end())
    it = 已畫.emplace(鍵, ui_common::按鈕外觀{查詢鈕圖(文字, w, h, 外觀::凸), 查詢鈕圖(文字, w, h, 外觀::亮),
                                              查詢鈕圖(文字, w, h, 外觀::凹), 查詢鈕圖(文字, w, h, 外觀::灰)})
             .first;
  return it->second;
}

}  // namespace stock
