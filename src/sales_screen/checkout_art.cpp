/*
 * Paints the checkout's choice marks, quick-amount buttons, button strips and delivery-note page
 * with QPainter instead of loading them from image files. Each public picture function builds a
 * text key and a drawing closure and passes both to 一次, which keeps one picture per key in a map
 * for the life of the program. The closures run later than the call that made them, so they
 * capture their values by copy. The amount tables serve both the button labels and 快捷金額, so the
 * amount shown on a button is the amount it adds.
 */
#include "sales_screen/checkout_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <functional>
#include <map>

#include "platform/core/values.h"
#include "platform/windows/font.h"
#include "ui_common/picture_drawing.h"

namespace sales_screen::結帳圖 {

using ui_common::新圖;

namespace {

QFont 字型(int 像素, bool 粗 = true) { return ui_common::字型(像素, 粗, QStringLiteral("新細明體")); }

// A marked or unmarked choice: rounded face, a dot and the words.
QImage 選項面(int w, int h, const QString& 文字, bool 選中) {
  QImage img = 新圖(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(QPen(選中 ? QColor(150, 30, 30) : QColor(185, 185, 185), 1));
  // Alpha 150 lets the background show through an unmarked face, while a marked one covers it.
  p.setBrush(選中 ? QColor(255, 244, 214) : QColor(255, 255, 255, 150));
  p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 5, 5);
  p.setBrush(選中 ? QColor(220, 20, 20) : QColor(220, 220, 220));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(12, h / 2.0), 5, 5);
  p.setPen(選中 ? QColor(0, 0, 0) : QColor(150, 150, 150));
  // The 26-pixel choices of 選中圖 get 14-pixel text, the 32-pixel ones of 客戶結帳圖 get 16.
  p.setFont(字型(h <= 26 ? 14 : 16));
  p.drawText(QRectF(22, 0, w - 24, h), Qt::AlignVCenter | Qt::AlignLeft, 文字);
  return img;
}

// Both tables run in key order, F1 to F11, and need eleven entries, since 畫鈕 indexes them
// unchecked. The last 0 belongs to the clear button.
const double 台幣額[] = {2000, 1000, 500, 200, 100, 50, 20, 10, 5, 1, 0};
const double 人民幣額[] = {100, 50, 20, 10, 5, 2, 1, 0.5, 0.2, 0.1, 0};

// One button face: raised or pressed, the key name above the amount.
void 畫鈕(QPainter& p, const QRect& r, int 索引, bool 人民幣, bool 凹) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, 凹 ? QColor(190, 200, 220) : QColor(255, 255, 255));
  g.setColorAt(1, 凹 ? QColor(230, 235, 245) : QColor(205, 215, 235));
  p.fillRect(r, g);
  ui_common::畫斜邊(p, r, 凹);
  // Top and bottom move together, so a pressed label sinks one pixel without changing size.
  const QRect 內 = r.adjusted(0, 凹 ? 1 : 0, 0, 凹 ? 1 : 0);
  p.setPen(QColor(0, 0, 160));
  p.setFont(字型(10, false));
  p.drawText(QRect(內.left(), 內.top() + 1, 內.width(), 12), Qt::AlignCenter,
             QStringLiteral("F%1").arg(索引 + 1));
  p.setPen(索引 == 10 ? QColor(180, 0, 0) : QColor(0, 0, 0));
  p.setFont(字型(13));
  const QString 額 = 索引 == 10 ? QStringLiteral("清除")
                                : platform::numberText(人民幣 ? 人民幣額[索引] : 台幣額[索引]);
  p.drawText(QRect(內.left(), 內.top() + 12, 內.width(), 內.height() - 12), Qt::AlignCenter, 額);
}

// The picture of that key, w x h pixels: made once, drawn when first shown.
platform::Picture 一次(const QString& 鍵, int w, int h, std::function<QImage()> 畫) {
  static std::map<QString, platform::Picture> 圖們;
  // A known key returns the stored picture and ignores the size and closure passed with it. The
  // key must therefore name everything that changes the pixels, or two looks would share one
  // picture.
  auto it = 圖們.find(鍵);
  if (it == 圖們.end()) it = 圖們.emplace(鍵, platform::Picture(QSize(w, h), std::move(畫), 鍵)).first;
  return it->second;
}

}  // namespace

platform::Picture 選中圖(const QString& 文字) {
  return 一次(文字 + QStringLiteral("Y"), 130, 26, [文字] { return 選項面(130, 26, 文字, true); });
}

platform::Picture 客戶結帳圖(int 索引, bool 選中) {
  const QString 文字 = 索引 == 0 ? QStringLiteral("月結記帳") : QStringLiteral("現金交易");
  return 一次(QStringLiteral("結帳圖%1%2").arg(索引).arg(選中), 224, 32,
              [文字, 選中] { return 選項面(224, 32, 文字, 選中); });
}

platform::Picture 金額鈕圖(int 索引, bool 人民幣, bool 凹) {
  const int 寬 = 金額鈕寬(人民幣);
  // For example, the raised NT$ 200 button (index 3) has the key 金額03_53_0.
  return 一次(QStringLiteral("金額%1%2_%3_%4").arg(人民幣).arg(索引).arg(寬).arg(凹), 寬, 33, [=] {
    QImage img = 新圖(寬, 33);
    QPainter p(&img);
    畫鈕(p, QRect(0, 0, 寬 - 1, 32), 索引, 人民幣, 凹);
    return img;
  });
}

platform::Picture 金額條圖(bool 人民幣) {
  const int 鈕寬 = 金額鈕寬(人民幣);
  return 一次(QStringLiteral("金額條%1").arg(人民幣), 鈕寬 * 11, 33, [=] {
    QImage img = 新圖(鈕寬 * 11, 33);
    QPainter p(&img);
    // Buttons start at the same multiples of 鈕寬 as the single ones laid over the strip: NT$ index
    // 3 starts at pixel 159. The last column of each is left unpainted as a gap.
    for (int i = 0; i < 11; ++i) 畫鈕(p, QRect(i * 鈕寬, 0, 鈕寬 - 1, 32), i, 人民幣, true);
    return img;
  });
}

platform::Picture 出貨單頁圖() {
  return 一次(QStringLiteral("出貨單頁"), 48, 48, [] {
    QImage img = 新圖(48, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A sheet with its top right corner folded, a shadow behind it.
    const QPolygonF 紙{QPointF(9.5, 3.5), QPointF(32.5, 3.5), QPointF(40.5, 11.5), QPointF(40.5, 44.5),
                      QPointF(9.5, 44.5)};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    // The shadow goes first so that the sheet covers all but its right and lower edges.
    p.drawPolygon(紙.translated(2, 2));
    p.setPen(QPen(QColor(70, 90, 130), 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(紙);
    p.setBrush(QColor(205, 215, 235));
    p.drawPolygon(QPolygonF{QPointF(32.5, 3.5), QPointF(32.5, 11.5), QPointF(40.5, 11.5)});
    // The title bar and the table rows of the note.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 80, 170));
    p.drawRect(QRectF(13, 8, 15, 3));
    p.setPen(QPen(QColor(150, 160, 180), 1));
    for (int y = 17; y <= 37; y += 5) p.drawLine(QPointF(13, y + 0.5), QPointF(37, y + 0.5));
    p.drawLine(QPointF(21.5, 15), QPointF(21.5, 38));
    p.setPen(QPen(QColor(200, 30, 30), 2));
    p.drawLine(QPointF(27, 41), QPointF(37, 41));
    return img;
  });
}

double 快捷金額(int 索引, bool 人民幣) {
  // An index outside the tables adds nothing, the same result as the clear entry.
  if (索引 < 0 || 索引 > 10) return 0;
  return 人民幣 ? 人民幣額[索引] : 台幣額[索引];
}

}  // namespace sales_screen::結帳圖
