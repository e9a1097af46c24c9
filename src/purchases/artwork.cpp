/*
 * Draws captioned button faces in four looks and keeps each finished set for the life of the
 * program, so a repeated request costs a lookup and a copy.
 */
#include "purchases/artwork.h"

#include <map>
#include <tuple>

#include "ui_common/picture_drawing.h"

namespace purchases {

namespace {

platform::Picture 文字鈕圖(const QString& 文字, int w, int h, unsigned 基色, ui_common::外觀 a) {
  QImage img = ui_common::新圖(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Inset by half a pixel so the edges run through pixel centres: a width of 96 spans 0.5 to 95.5.
  ui_common::畫鈕面(p, QRectF(0.5, 0.5, w - 1, h - 1), ui_common::色(platform::Color(基色)), a, 5);
  p.setPen(ui_common::符號色(a));
  p.setFont(ui_common::點字型(h >= 36 ? 12 : 9.75, true));
  p.drawText(QRectF(0, 0, w, h).translated(ui_common::按下位移(a)), Qt::AlignCenter, 文字);
  return platform::Picture(img, 文字);
}

}  // namespace

ui_common::按鈕外觀 文字鈕外觀(const QString& 文字, int w, int h, unsigned 基色) {
  using ui_common::外觀;
  // Drawn once per caption and size: every opening shows the same faces.
  static std::map<std::tuple<QString, int, int, unsigned>, ui_common::按鈕外觀> 已畫;
  // Holds every input the drawing depends on except the look; one left out would return another
  // button's faces.
  const auto 鍵 = std::make_tuple(文字, w, h, 基色);
  auto it = 已畫.find(鍵);
  if (it == 已畫.end())
    it = 已畫.emplace(鍵, ui_common::按鈕外觀{文字鈕圖(文字, w, h, 基色, 外觀::凸), 文字鈕圖(文字, w, h, 基色, 外觀::亮),
                                              文字鈕圖(文字, w, h, 基色, 外觀::凹), 文字鈕圖(文字, w, h, 基色, 外觀::灰)})
             .first;
  return it->second;
}

}  // namespace purchases
