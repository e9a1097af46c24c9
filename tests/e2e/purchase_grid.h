#pragma once
// The purchase entry grid of the built program as the end-to-end tests find
// their way in it: an address book with one supplier, and the grid's column
// lines for the rows it shows, measured as the program measures them (a
// QGuiApplication must exist).
#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "platform/windows/font.h"

namespace e2e {

// Makes the application the grid's texts are measured with, as the program
// measures them, without a screen (once per test program).
inline void 準備量字() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char arg0[] = "e2e_tests";
  static char* argv[] = {arg0, nullptr};
  if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
}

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

// Row 1 of the grid as the window shows it once "【新增】進貨商品" added it
// for a supplier on a day; the texts of its cells follow what is stored.
// The grid lies at 480, 1440 in the window (less 15 either way); row 1
// spans 300 to 555 in it at text size 10.
struct 進貨列 {
  進貨列(const QString& 廠商, const QString& 日期)
      : 列{QStringLiteral(" ╳"), 廠商, {}, {}, {}, {}, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
          QStringLiteral("月結"), 日期, {}, {}, QStringLiteral("不提醒"), {}} {}
  static constexpr int 表左 = 480 - 15, 表上 = 1440 - 15, 列中 = 427;
  // The centre of cell k of the row, in the window's twips.
  int 中(int k) const {
    const std::vector<int> 線 = 欄線({標題, 列});
    return 表左 + (k == 0 ? 線[0] / 2 : (線[static_cast<size_t>(k - 1)] + 線[static_cast<size_t>(k)]) / 2);
  }
  // The calculator pad that opens right of cell k, 800 twips above it.
  int 鍵盤左(int k) const { return 表左 + 欄線({標題, 列})[static_cast<size_t>(k)] + 15 + 60 + 15; }
  static constexpr int 鍵盤上 = 1440 - 15 + 255 - 800;

  const QStringList 標題{"刪除", "進貨廠商", "條碼", "種類", "名稱", "規格", "進貨價", "進貨量",
                         "金額", "結算方式", "進貨日期", "生產日期", "保質日期", "過期提醒", "備註"};
  QStringList 列;
};

}  // namespace e2e
