// The pictures these windows take from the shared picture store.
#include <QPainter>
#include <map>

#include "data_store/windows/pictures.h"

namespace sys_pictures {

namespace {

// The print page's two buttons (32 x 50 pixels): a printer or a close sign
// above the caption; the lit look is brighter.
platform::Picture 列印頁按鈕(bool 列印, bool 亮) {
  QImage img(32, 50, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink = 亮 ? QColor(0, 90, 220) : QColor(40, 40, 90);
  if (列印) {
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9.5, 3.5, 13, 9));              // paper in
    p.setBrush(亮 ? QColor(170, 205, 255) : QColor(190, 190, 200));
    p.drawRoundedRect(QRectF(3.5, 11.5, 25, 13), 2, 2);  // body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 20.5, 15, 10));            // paper out
    p.drawLine(QPointF(11, 24), QPointF(21, 24));
    p.drawLine(QPointF(11, 27), QPointF(21, 27));
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(亮 ? QColor(240, 60, 60) : QColor(190, 30, 30));
    p.drawEllipse(QPointF(16, 17), 11, 11);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 12), QPointF(21, 22));
    p.drawLine(QPointF(11, 22), QPointF(21, 12));
  }
  QFont f = p.font();
  f.setPixelSize(12);
  f.setBold(true);
  p.setFont(f);
  p.setPen(ink);
  p.drawText(QRect(0, 33, 32, 16), Qt::AlignCenter, 列印 ? QStringLiteral("列印") : QStringLiteral("離開"));
  return platform::Picture(img);
}

}  // namespace

platform::Picture 圖庫圖(const QString& 名稱, int 索引) {
  (void)索引;
  static const platform::Picture 列印圖 = 列印頁按鈕(true, false), 列印圖2 = 列印頁按鈕(true, true),
                                 小離圖 = 列印頁按鈕(false, false), 小離圖2 = 列印頁按鈕(false, true);
  if (名稱 == QStringLiteral("列印圖")) return 列印圖;
  if (名稱 == QStringLiteral("列印圖2")) return 列印圖2;
  if (名稱 == QStringLiteral("小離圖")) return 小離圖;
  if (名稱 == QStringLiteral("小離圖2")) return 小離圖2;
  // The normal looks of the hub buttons, 77 x 29 pixels.
  static std::map<QString, platform::Picture> 功能圖;
  if (名稱.endsWith(QStringLiteral("圖1")) && 名稱.size() == 4) {
    auto it = 功能圖.find(名稱);
    if (it == 功能圖.end())
      it = 功能圖.emplace(名稱, 按鈕(77, 29, 名稱.left(2) + QStringLiteral("功能"), 樣式::凸,
                                    platform::RGB(150, 190, 240)))
               .first;
    return it->second;
  }
  return {};
}

}  // namespace sys_pictures
