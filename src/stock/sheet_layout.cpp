#include "stock/sheet_layout.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/text_hash.h"
#include "platform/windows/font.h"
#include "ui_common/print_fit.h"

namespace stock {

namespace ds = data_store;

盤點資料 寫入盤點資料(const ds::槽表<ds::庫存批>& 表, int 筆數, const QStringList& 列印種類,
                      const QString& 盤點種類) {
  盤點資料 s;
  s.列.reserve(static_cast<size_t>(std::max(筆數, 0)) + 1);
  s.列.push_back({QStringLiteral("種類"), QStringLiteral("名稱"), QStringLiteral("規格"),
                 QStringLiteral("庫存數量"), QStringLiteral("盤點數量"), QStringLiteral("不足數量")});
  auto 加入 = [&](const ds::庫存批& b) {
    s.列.push_back({b.物品類別, b.商品名稱, b.規格名稱, b.庫存數量, QString(), QString()});
  };
  if (!列印種類.isEmpty()) {
    // Each placed category's lots, gathered in one pass over the lots.
    std::unordered_map<QStringView, std::vector<int>, platform::TextHash> 批們;
    for (const QString& c : 列印種類) 批們.try_emplace(QStringView(c));
    for (int i = 0; i < 筆數; ++i) {
      const auto it = 批們.find(QStringView(表[i].物品類別));
      if (it != 批們.end()) it->second.push_back(i);
    }
    for (const QString& c : 列印種類)
      for (const int i : 批們.find(QStringView(c))->second) 加入(表[i]);
  } else {
    const bool 全部 = 盤點種類 == 全部種類;
    for (int i = 0; i < 筆數; ++i)
      if (全部 || 表[i].物品類別 == 盤點種類) 加入(表[i]);
  }
  return s;
}

int 盤點列高(int 字級) {
  switch (字級) {
    case 9: return 225;
    case 11: return 285;
    case 12: return 325;
    default: return 255;
  }
}

namespace {

platform::FontSetting 表字型(int 字級, bool 粗) {
  platform::FontSetting f;
  f.name = QStringLiteral("細明體");
  f.size = 字級;
  f.bold = 粗;
  return f;
}

// The page at its design size, ending with the row that passes 頁末.
盤點頁 排設計頁(const 盤點資料& 表, int 首列, const 盤點版面& v, int 頁末, const 量寬函式& 量寬) {
  盤點頁 p;
  const int n = 表.筆數();
  首列 = std::clamp(首列, 0, std::max(n, 0));
  p.首列 = 首列;
  p.頁.首列 = 首列;
  const int h = 盤點列高(v.字級);
  const int y0 = v.錨頂 + 45, x0 = v.錨左 + 90;
  const platform::FontSetting 細 = 表字型(v.字級, false), 粗 = 表字型(v.字級, true);
  const auto 格 = [&](int i, int k) -> const QString& {
    return i == 首列 ? 表.列[0][static_cast<size_t>(k)] : 表.列[static_cast<size_t>(i)][static_cast<size_t>(k)];
  };

  // Where the page ends depends on the row height alone: the row whose
  // advance first passes the page end (less the footer's reserve) is the
  // page's last, but never before one lot row stands under the header.
  int 底 = y0;
  p.末列 = 首列;
  for (int i = 首列; i <= n; ++i) {
    底 += h;
    p.末列 = i;
    if (i > 首列 && i < n && 底 + v.頁尾保留 > 頁末) {
      p.到頁末 = true;
      break;
    }
  }
  const size_t 列數 = static_cast<size_t>(p.末列 - 首列 + 1);
  p.頁.內容.reserve(列數 * 7 + 10);

  // A column's texts down the page and its widest; an empty cell is 0
  // wide, and a text the row above has is not measured again.
  const auto 一欄 = [&](int x, int k) {
    int 最寬 = 0, 上寬 = 0;
    const QString* 上 = nullptr;
    int yy = y0;
    for (int i = 首列; i <= p.末列; ++i, yy += h) {
      const bool 頭 = i == 首列;
      const QString& t = 格(i, k);
      if (t.isEmpty()) continue;
      p.頁.文字(x, yy, t, 頭 ? 粗 : 細);
      if (頭 || !上 || *上 != t) {
        上寬 = 量寬(t, 頭);
        上 = 頭 ? nullptr : &t;
      }
      最寬 = std::max(最寬, 上寬);
    }
    return 最寬;
  };
  int x = x0 + 一欄(x0, 0) + 60;
  p.頁.線(x0 - 90, y0 - 45, x0 - 90, 底 - 45);
  p.頁.線(x, y0 - 45, x, 底 - 45);
  for (int k = 1; k <= 5; ++k) {
    x += 120;
    x += 一欄(x, k) + 120;
    p.頁.線(x, y0 - 45, x, 底 - 45);
  }
  int yy = y0;
  for (int i = 首列; i <= p.末列 + 1; ++i) {
    p.頁.線(x0 - 90, yy - 45, x, yy - 45);
    yy += h;
  }
  // The footer goes under the table of every page: the printed sheet
  // (every page at once) has it on each page, and the preview shows each
  // page as it is printed.
  if (v.頁尾) p.頁.文字(x0, yy - 120, 盤點頁尾, 細);
  return p;
}

}  // namespace

namespace {

// How much further down than 頁末 a page reaches at most: its last row
// is the one whose advance, with the footer's reserve, first passes 頁末
// (so its bottom lies up to a row less the reserve past it), and under
// that row come the footer (a row down, 120 up, a row's height or its
// text's where that is taller) or, without it, only the grid's last line
// (45 up).
int 頁末下延(const 盤點版面& v) {
  const int h = 盤點列高(v.字級);
  const int 下 =
      v.頁尾 ? h - 120 + std::max(h, platform::printerTextHeight(表字型(v.字級, false), 盤點頁尾)) : -45;
  return std::max(0, h - v.頁尾保留 + 下);
}

// The height the rows may fill on the printed sheet: the sheet's (頁末)
// less what the page takes under its last row, so that the footer stays
// on the sheet too (0: no limit). A layout measured against no sheet ends
// its rows at 頁末 itself.
int 列可用高(const 盤點版面& v) {
  if (v.頁末 <= 0 || v.可高 <= 0) return std::max(0, v.頁末);
  return std::max(1, v.頁末 - 頁末下延(v));
}

// The table where it stands on the paper picture, paged by the rule of
// every moved table: no further than the design's line where that leaves
// it two rows (the header's row, a lot row, the footer's reserve); the
// sheets of the whole sheet counted where the rule asks them.
ui_common::表格版位 盤點位(const 盤點資料& 表, const 盤點版面& v, const 量寬函式& 量寬) {
  ui_common::表格版位 位;
  位.左 = v.錨左;
  位.頂 = v.錨頂;
  位.紙寬 = v.紙寬;
  位.紙高 = v.紙高;
  位.線 = v.設計末 > 0 ? v.設計末 : v.頁末;
  位.兩列 = 45 + 2 * 盤點列高(v.字級) + v.頁尾保留;
  位.分頁 = v.分頁;
  if (v.分頁 == ui_common::列法::依規則 && (v.可寬 > 0 || v.可高 > 0))
    位.頁數 = [&表, v, &量寬](ui_common::列法 法) {
      盤點版面 在 = v;
      在.分頁 = 法;
      return static_cast<int>(排全部盤點頁(表, 在, 量寬).size());
    };
  return 位;
}

}  // namespace

盤點頁 排盤點頁(const 盤點資料& 表, int 首列, const 盤點版面& v, const 量寬函式& 量寬) {
  // The whole page drawn smaller about its origin where it is wider or
  // taller than the paper prints.
  盤點頁 p;
  ui_common::表格版位 位 = 盤點位(表, v, 量寬);
  位.續頁 = 首列 > 0;
  ui_common::排入可印範圍(
      [&](const ui_common::表格排法& 法) -> std::vector<platform::PrintOp>& {
        盤點版面 在 = v;
        在.錨左 = 法.左;
        在.錨頂 = 法.頂;
        p = 排設計頁(表, 首列, 在, 法.紙 > 0 ? std::min(法.線, 法.紙) : 法.線, 量寬);
        return p.頁.內容;
      },
      位, v.可寬, v.可高, 列可用高(v));
  return p;
}

std::vector<盤點頁> 排全部盤點頁(const 盤點資料& 表, const 盤點版面& v, const 量寬函式& 量寬) {
  // The rule decides once for every page.
  盤點版面 在 = v;
  在.分頁 = ui_common::選列法(盤點位(表, v, 量寬));
  std::vector<盤點頁> 頁;
  int 首 = 0;
  for (;;) {
    頁.push_back(排盤點頁(表, 首, 在, 量寬));
    if (!頁.back().到頁末) break;
    首 = 頁.back().末列;
  }
  return 頁;
}

}  // namespace stock
