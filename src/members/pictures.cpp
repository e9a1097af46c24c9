// The member window's own pictures: the four big function buttons (new,
// modify, delete, points) in their looks, the save disk, the purchase
// list's title, and the backgrounds of the entry panel, the points strip and
// table and the redemption panel. Drawn once at their pixel sizes.
#include "members/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <map>

#include "ui_common/picture_drawing.h"

namespace members {

namespace {

using ui_common::外觀;

// A 72 x 71 function button: a rounded face with a sign and a caption.
QImage 功能鈕(const QString& 符號, const QString& 字, const QColor& 基色, 外觀 a) {
  QImage img = ui_common::新圖(72, 71);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  ui_common::畫鈕面(p, QRectF(1, 1, 70, 69), 基色, a, 10);
  const QPointF d = ui_common::按下位移(a);
  p.setPen(ui_common::符號色(a));
  p.setFont(ui_common::字型(28, true, QStringLiteral("新細明體")));
  p.drawText(QRectF(0, 4, 72, 38).translated(d), Qt::AlignCenter, 符號);
  p.setFont(ui_common::字型(14, true, QStringLiteral("新細明體")));
  p.drawText(QRectF(0, 44, 72, 22).translated(d), Qt::AlignCenter, 字);
  return img;
}

QImage 磁片(int w, int h) {
  QImage img = ui_common::新圖(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(w * 0.15, h * 0.12, w * 0.7, h * 0.62);
  p.setPen(QPen(QColor(20, 40, 110), 1.5));
  p.setBrush(QColor(60, 100, 200));
  p.drawRoundedRect(r, 3, 3);
  p.setBrush(QColor(235, 235, 235));
  p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + 1, r.width() * 0.6, r.height() * 0.35));
  p.setBrush(QColor(250, 250, 250));
  p.drawRect(QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.55, r.width() * 0.7, r.height() * 0.42));
  return img;
}

QImage 漸層(int w, int h, const QColor& a, const QColor& b, bool 直 = true) {
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, 直 ? 0 : w, 直 ? h : 0);
  g.setColorAt(0, a);
  g.setColorAt(1, b);
  p.fillRect(img.rect(), g);
  return img;
}

// A panel with a grey header band of `頭高` pixels over a light body.
QImage 表頭面板(int w, int h, int 頭高, const QColor& 身) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(身);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, 頭高);
  g.setColorAt(0, QColor(120, 120, 140));
  g.setColorAt(1, QColor(80, 80, 100));
  p.fillRect(QRect(0, 0, w, 頭高), g);
  return img;
}

// The points strip: a light band with the save disk and the close mark
// drawn where their image buttons lie (4560,150 and 5130,90 twips).
QImage 積分條() {
  QImage img = 漸層(369, 49, QColor(255, 230, 200), QColor(255, 200, 160));
  QPainter p(&img);
  p.drawImage(QPointF(304, 10), 磁片(28, 30));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(160, 30, 30), 2));
  p.drawLine(QPointF(345, 9), QPointF(357, 21));
  p.drawLine(QPointF(357, 9), QPointF(345, 21));
  return img;
}

QImage 標題(const QString& 字, int w, int h) {
  QImage img = 漸層(w, h, QColor(255, 128, 128), QColor(200, 60, 60), false);
  QPainter p(&img);
  p.setPen(Qt::white);
  p.setFont(ui_common::字型(13, true, QStringLiteral("新細明體")));
  p.drawText(img.rect(), Qt::AlignCenter, 字);
  return img;
}

}  // namespace

platform::Picture 會員圖(const QString& 名, int 索引) {
  static std::map<std::pair<QString, int>, platform::Picture> 庫;
  const auto key = std::make_pair(名, 索引);
  if (auto it = 庫.find(key); it != 庫.end()) return it->second;
  QImage img;
  const QColor 綠(40, 150, 90), 藍(50, 100, 190), 紅(190, 60, 60), 金(210, 140, 30);
  auto 看 = [&](const QString& 後綴) -> 外觀 {
    if (名.endsWith(u'灰')) return 外觀::灰;
    return 名.endsWith(後綴) ? 外觀::凹 : 外觀::凸;
  };
  if (名.startsWith(u"新增圖")) img = 功能鈕(QStringLiteral("＋"), QStringLiteral("新增會員"), 綠, 看(QStringLiteral("2")));
  else if (名.startsWith(u"修改")) img = 功能鈕(QStringLiteral("✎"), QStringLiteral("修改會員"), 藍, 看(QStringLiteral("2")));
  else if (名.startsWith(u"刪除")) img = 功能鈕(QStringLiteral("－"), QStringLiteral("刪除會員"), 紅, 看(QStringLiteral("2")));
  else if (名 == u"積分圖") img = 功能鈕(QStringLiteral("★"), QStringLiteral("積分設定"), 金, 索引 == 1 ? 外觀::凹 : 外觀::凸);
  else if (名 == u"磁片圖") img = 磁片(49, 57);
  else if (名 == u"消費歷史資料") img = 標題(QStringLiteral("消費歷史資料"), 127, 19);
  else if (名 == u"新增底圖") img = 漸層(457, 265, QColor(142, 171, 255), QColor(110, 140, 235));
  else if (名 == u"兌換窗A") img = 積分條();
  else if (名 == u"兌換窗B") img = 表頭面板(649, 457, 34, QColor(255, 255, 192));
  else if (名 == u"兌換商品窗") img = 表頭面板(617, 465, 42, QColor(255, 255, 192));
  else if (名 == u"柱子") img = 漸層(17, 8, QColor(120, 120, 140), QColor(80, 80, 100), false);
  platform::Picture pic(img, 索引 < 0 ? 名 : 名 + u'(' + QString::number(索引) + u')');
  庫.emplace(key, pic);
  return pic;
}

}  // namespace members
