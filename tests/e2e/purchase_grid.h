#pragma once
// The purchase entry grid of the built program as the end-to-end tests find
// their way in it: an address book with one supplier, and the grid's column
// lines for the rows it shows, measured as the program measures them (a
// QGuiApplication must exist).
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "platform/windows/font.h"

namespace e2e {

// An address book holding one supplier.
inline QString 廠商通訊(const QString& 名) {
  QStringList 通訊(21);
  通訊[0] = QStringLiteral("廠商");
  通訊[9] = 名;
  return u'"' + 通訊.join(QStringLiteral("\",\"")) + QStringLiteral("\"\r\n");
}

// The grid's column lines for its rows (in the grid, twips): each column as
// wide as its widest text, 120 twips either side.
inline std::vector<int> 欄線(const std::vector<QStringList>& 列) {
  platform::FontSetting f;
  f.name = QStringLiteral("細明體");
  f.size = 10;
  std::vector<int> 線;
  int x = 0;
  for (int k = 0; k < 15; ++k) {
    int 寬 = 0;
    for (const QStringList& r : 列) 寬 = std::max(寬, platform::textWidthTwips(f, r.value(k)));
    const int 起 = k == 0 ? 0 : x + 120;
    x = 起 + 寬 + 120;
    線.push_back(x);
  }
  return 線;
}

}  // namespace e2e
