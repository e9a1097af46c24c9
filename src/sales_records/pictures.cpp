// The records window's own pictures: the month and day strips with their
// highlighted looks, the bar buttons (today, one day back, previous and
// next transaction), the option's label and the small captions. Drawn once
// at their fixed pixel sizes.
#include "sales_records/pictures.h"

#include <QFont>
#include <QPainter>
#include <map>

namespace sales_records {

namespace {

// The size is in pixels, not points, so the text keeps its proportion to the fixed-size pictures
// whatever the screen's resolution. Where the family is not installed, Qt puts another font in its
// place.
QFont 字(int px, bool bold = true) {
  QFont f(QStringLiteral("Noto Sans CJK TC"));
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}

// A rounded button face: raised (light top edge), sunken (dark top edge) or
// grey, with its text centred.
QImage 鈕面(int w, int h, QColor 底, const QString& 文字, 鈕樣 樣) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels; clearing them also leaves the corners outside the rounded
  // outline see-through.
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Grey overrides the caller's colour, so a disabled button looks the same whatever its base.
  if (樣 == 鈕樣::灰) 底 = QColor(190, 190, 190);
  QColor 面 = 樣 == 鈕樣::凹 ? 底.darker(125) : 底;
  p.setPen(QPen(面.darker(150), 1));
  p.setBrush(面);
  // The half-pixel offset puts the one-pixel outline on whole pixels; at whole coordinates
  // antialiasing would smear it over two.
  p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 4, 4);
  p.setPen(QPen(樣 == 鈕樣::凹 ? 面.darker(160) : 面.lighter(140), 1));
  p.drawLine(QPointF(3, 1.5), QPointF(w - 4, 1.5));
  p.setPen(樣 == 鈕樣::灰 ? QColor(120, 120, 120) : Qt::white);
  // The text size follows the height within 10 to 14 px: a 16 px face gets 10, a 21 px face 11, a
  // 25 px face 14.
  p.setFont(字(h - 10 < 10 ? 10 : std::min(h - 10, 14)));
  // A pressed face moves its text one pixel down along with the darker colour.
  QRect r(0, 樣 == 鈕樣::凹 ? 1 : 0, w, h);
  p.drawText(r, Qt::AlignCenter, 文字);
  return img;
}

// 月 counts only for the highlighted cell; the whole strip ignores it.
QImage 月份條(bool 亮, int 月) {
  // The strip: twelve cells of 511 / 12 px; one highlighted cell: 49 x 21.
  const int w = 亮 ? 49 : 511, h = 21;
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(亮 ? QColor(255, 210, 80) : QColor(250, 240, 225));
  QPainter p(&img);
  p.setFont(字(13));
  if (亮) {
    p.setPen(QColor(160, 40, 0));
    // A one-pixel pen draws the right and bottom edges at x + width and y + height, hence the - 1
    // to keep them inside the picture.
    p.drawRect(0, 0, w - 1, h - 1);
    p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, QString::number(月) + u'月');
    return img;
  }
  for (int m = 1; m <= 12; ++m) {
    // Multiplying before dividing spreads the remainder: month 1 spans 0 to 42, month 2 spans 42
    // to 85, and month 12 ends exactly at 511. Cells are 42 or 43 px wide, without gaps.
    const int x = (m - 1) * 511 / 12, x2 = m * 511 / 12;
    p.setPen(QColor(180, 150, 120));
    p.drawLine(x2 - 1, 2, x2 - 1, h - 3);
    p.setPen(QColor(60, 60, 120));
    p.drawText(QRect(x, 0, x2 - x, h), Qt::AlignCenter, QString::number(m) + u'月');
  }
  return img;
}

QImage 日期條(bool 亮, int 日) {
  // The strip: 31 cells down 528 px; one highlighted cell: 35 x 18.
  const int w = 亮 ? 35 : 34, h = 亮 ? 18 : 528;
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(亮 ? QColor(255, 210, 80) : QColor(250, 240, 225));
  QPainter p(&img);
  p.setFont(字(12));
  if (亮) {
    p.setPen(QColor(160, 40, 0));
    p.drawRect(0, 0, w - 1, h - 1);
    p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, QString::number(日));
    return img;
  }
  for (int d = 1; d <= 31; ++d) {
    // Same division as for the months: days 1 to 30 get 17 px each, and day 31, from 510 to 528,
    // gets 18.
    const int y = (d - 1) * 528 / 31, y2 = d * 528 / 31;
    p.setPen(QColor(200, 180, 160));
    p.drawLine(3, y2 - 1, w - 4, y2 - 1);
    p.setPen(QColor(60, 60, 120));
    p.drawText(QRect(0, y, w, y2 - y), Qt::AlignCenter, QString::number(d));
  }
  return img;
}

QImage 文字圖(int w, int h, QColor 底, QColor 字色, const QString& 文字, int px) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(底);
  QPainter p(&img);
  p.setPen(字色);
  p.setFont(字(px));
  // Left-aligned, so a caption keeps its place when a mark is added at its end.
  p.drawText(QRect(0, 0, w, h), Qt::AlignVCenter | Qt::AlignLeft, 文字);
  return img;
}

// The background's alpha is 0, so only the text shows over what lies beneath. Both states start
// with the same words.
QImage 勾選說明(bool 勾) {
  return 文字圖(157, 22, QColor(212, 255, 212, 0), 勾 ? QColor(200, 0, 0) : QColor(40, 40, 40),
                勾 ? QStringLiteral("未結帳 不列入計算 ✔") : QStringLiteral("未結帳 不列入計算"), 14);
}

// No fill is needed first, as the gradient covers every pixel.
QImage 漸層條(int w, QColor a, QColor b, int h = 4) {
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, w, 0);
  g.setColorAt(0, a);
  g.setColorAt(1, b);
  p.fillRect(img.rect(), g);
  return img;
}

}  // namespace

// Each pair of name and index is drawn at its first request and then served from 庫, which keeps it
// until the program ends. An unknown name leaves the image null, and the picture made from it is
// kept likewise.
platform::Picture 記錄圖(const QString& 名, int 索引) {
  static std::map<std::pair<QString, int>, platform::Picture> 庫;
  auto key = std::make_pair(名, 索引);
  auto it = 庫.find(key);
  if (it != 庫.end()) return it->second;
  QImage img;
  const QColor 藍(40, 90, 170), 綠(30, 140, 80), 橙(220, 120, 30);
  if (名 == u"全部月份圖") img = 月份條(false, 0);
  else if (名 == u"月份圖") img = 月份條(true, 索引);
  else if (名 == u"全部日期圖") img = 日期條(false, 0);
  else if (名 == u"日期圖") img = 日期條(true, 索引);
  else if (名 == u"選天圖") img = 鈕面(43, 25, 綠, 索引 == 0 ? QStringLiteral("今天") : QStringLiteral("前一天"), 鈕樣::凸);
  else if (名 == u"上下筆圖") {
    // (0) previous, (1) previous pressed, (2) next, (3) next pressed,
    // (4) previous grey, (5) next grey.
    const bool 下一 = 索引 == 2 || 索引 == 3 || 索引 == 5;
    // The grey test comes first, since 5 is odd and would otherwise come out as pressed.
    const 鈕樣 樣 = 索引 >= 4 ? 鈕樣::灰 : (索引 % 2 ? 鈕樣::凹 : 鈕樣::凸);
    img = 鈕面(77, 25, 藍, 下一 ? QStringLiteral("下一筆 ▶") : QStringLiteral("◀ 上一筆"), 樣);
  } else if (名 == u"統計分析") img = 鈕面(105, 25, 橙, QStringLiteral("統計分析"), 索引 == 1 ? 鈕樣::凹 : 鈕樣::凸);
  else if (名 == u"不列入圖") img = 勾選說明(索引 == 1);
  else if (名 == u"字型設定") img = 文字圖(137, 21, QColor(255, 171, 142), QColor(60, 30, 0), QStringLiteral("表格文字"), 14);
  else if (名 == u"關閉日窗") img = 鈕面(21, 21, QColor(200, 40, 40), QStringLiteral("×"), 鈕樣::凸);
  else if (名 == u"列印圖") img = 鈕面(82, 33, 藍, QStringLiteral("列印"), 索引 ? 鈕樣::凹 : 鈕樣::凸);
  else if (名 == u"直排圖") img = 鈕面(77, 25, 綠, QStringLiteral("直排表格"), 索引 ? 鈕樣::凹 : 鈕樣::凸);
  else if (名 == u"橫排圖") img = 鈕面(77, 25, 綠, QStringLiteral("橫排表格"), 索引 ? 鈕樣::凹 : 鈕樣::凸);
  else if (名 == u"列印功能") {
    // The clamp keeps the index inside the table: the default -1 becomes 0, a face without text,
    // and anything above 3 becomes 3.
    const char* 字[] = {"", "選項", "列印", "關閉"};
    img = 鈕面(77, 29, 藍, QString::fromUtf8(字[std::clamp(索引, 0, 3)]), 鈕樣::凸);
  } else if (名 == u"列印位置") img = 鈕面(16, 16, QColor(200, 40, 40), QStringLiteral("+"), 鈕樣::凸);
  else if (名 == u"區域圖") img = 漸層條(300, QColor(255, 120, 60), QColor(255, 220, 120));
  else if (名 == u"色階") img = 漸層條(312, QColor(60, 60, 200), QColor(200, 160, 255));
  else if (名 == u"每筆查法") img = 漸層條(291, QColor(255, 171, 142), QColor(255, 210, 180), 25);
  // The picture's own name carries the index only when one was given: 月份圖 with 7 becomes "月份圖(7)".
  platform::Picture pic(img, 索引 < 0 ? 名 : 名 + u'(' + QString::number(索引) + u')');
  庫.emplace(key, pic);
  return pic;
}

}  // namespace sales_records
