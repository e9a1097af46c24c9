#pragma once
// Pixels of a colour (not grey) in an image, or in a part of it: a picture
// drawn greyed has none left.
#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>

namespace shoptest {

inline int colouredPixels(const QImage& img, QRect part = QRect()) {
  if (part.isNull()) part = img.rect();
  int n = 0;
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x) {
      const QColor c(img.pixel(x, y));
      if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 24) ++n;
    }
  return n;
}

}  // namespace shoptest
