// The quick-select lists: the categories (or barcodes) of the lots, and
// the aligned lines of one category's lots.
#include <algorithm>
#include <array>
#include <unordered_set>

#include "platform/core/dates.h"
#include "platform/core/text_hash.h"
#include "platform/core/values.h"
#include "stock/lots.h"
#include "ui_common/aligned_list.h"

namespace stock {

namespace ds = data_store;

namespace {

// A text's case-folded form. Barcodes are mostly ASCII: there folding only
// makes a capital letter small, done here without the general tables.
QString 折疊(const QString& t) {
  bool 有大寫 = false;
  for (const QChar c : t) {
    if (c.unicode() >= 0x80) return t.toCaseFolded();
    有大寫 = 有大寫 || (c >= u'A' && c <= u'Z');
  }
  if (!有大寫) return t;
  QString r(t.size(), Qt::Uninitialized);
  QChar* p = r.data();
  for (const QChar c : t) *p++ = c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c;
  return r;
}

}  // namespace

QStringList 快選種類項目(bool 條碼模式) {
  // Lots share their categories: a text met before as it is is skipped at
  // once (the texts stay in the lot table while the list is built). Each
  // other text is folded once: comparing ignoring case orders texts as
  // their case-folded forms compare as they are (folding maps each
  // character to one of the same length), so the folded forms sorted, the
  // first met of each kept, give the list.
  std::unordered_set<QStringView, platform::TextHash> 原文;
  原文.reserve(static_cast<size_t>(std::max(ds::庫存商品筆數, 0)));
  std::vector<std::pair<QString, const QString*>> 項;  // folded form, text
  for (int i = 0; i < ds::庫存商品筆數; ++i) {
    const ds::庫存批& b = std::as_const(ds::庫存商品表)[i];
    const QString& t = 條碼模式 ? b.條碼編號 : b.物品類別;
    if (t.isEmpty() || !原文.insert(QStringView(t)).second) continue;
    項.emplace_back(折疊(t), &t);
  }
  std::stable_sort(項.begin(), 項.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList out;
  for (size_t k = 0; k < 項.size(); ++k)
    if (k == 0 || 項[k].first != 項[k - 1].first) out << *項[k].second;
  return out;
}

名稱清單 快選名稱行(const QString& 選項, bool 條碼模式, int 排法) {
  std::vector<int> 槽;
  for (int i = 0; i < ds::庫存商品筆數; ++i) {
    const ds::庫存批& b = std::as_const(ds::庫存商品表)[i];
    if ((條碼模式 ? b.條碼編號 : b.物品類別) == 選項) 槽.push_back(i);
  }
  auto 批 = [](int i) -> const ds::庫存批& { return std::as_const(ds::庫存商品表)[i]; };
  if (排法 == 1) {
    // Dates as days; a text that is no date before every date, by text.
    struct 鍵 {
      bool 是日期;
      long long 日;
    };
    std::vector<std::pair<鍵, int>> k;
    for (int i : 槽) {
      const auto d = platform::parseDate(批(i).生產日期);
      k.push_back({{d.has_value(), d ? platform::dayNumber(*d) : 0}, i});
    }
    std::stable_sort(k.begin(), k.end(), [&](const auto& a, const auto& b) {
      if (a.first.是日期 != b.first.是日期) return !a.first.是日期;
      if (!a.first.是日期) return 批(a.second).生產日期 < 批(b.second).生產日期;
      return a.first.日 < b.first.日;
    });
    for (size_t j = 0; j < k.size(); ++j) 槽[j] = k[j].second;
  } else if (排法 == 2 || 排法 == 3) {
    // Each lot's number read once, not in every comparison.
    std::vector<std::pair<double, int>> k;
    k.reserve(槽.size());
    for (int i : 槽) k.push_back({platform::Val(排法 == 2 ? 批(i).進貨價 : 批(i).庫存數量), i});
    std::stable_sort(k.begin(), k.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t j = 0; j < k.size(); ++j) 槽[j] = k[j].second;
  }
  // Column order of the layout: the sort key first.
  static const int 版面[4][5] = {{0, 1, 2, 3, 4}, {2, 0, 1, 3, 4}, {3, 0, 1, 2, 4}, {4, 0, 1, 2, 3}};
  const int* 序 = 版面[std::clamp(排法, 0, 3)];
  const QStringList 標題{QStringLiteral("名稱"), QStringLiteral("規格"), QStringLiteral("日期"), QStringLiteral("進價額"),
                         QStringLiteral("數量")};
  QStringList 表頭;
  for (int c = 0; c < 5; ++c) 表頭 << 標題[序[c]];
  ui_common::自動排列 表(表頭);
  for (int i : 槽) {
    const ds::庫存批& b = 批(i);
    const QString* 格[5] = {&b.商品名稱, &b.規格名稱, &b.生產日期, &b.進貨價, &b.庫存數量};
    表.加入(std::array<QStringView, 5>{*格[序[0]], *格[序[1]], *格[序[2]], *格[序[3]], *格[序[4]]});
  }
  名稱清單 out;
  out.行.reserve(表.筆數() + 1);
  out.序號.reserve(static_cast<size_t>(表.筆數()) + 1);
  out.行 << 表.行(-1);
  out.序號.push_back(-1);
  for (int r = 0; r < 表.筆數(); ++r) {
    out.行 << 表.行(r);
    out.序號.push_back(槽[static_cast<size_t>(r)]);
  }
  return out;
}

}  // namespace stock
