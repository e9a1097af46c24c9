// Sorting the display table, and its text for a spreadsheet.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/core/dates.h"
#include "platform/core/text_hash.h"
#include "platform/core/values.h"
#include "stock/lots.h"
#include "ui_common/aligned_list.h"

namespace stock {

using platform::Val;

namespace {

// The order of the repeated pick of the greatest key: scan positions 0..c,
// the last of the greatest keys wins, the row at c moves into its place.
// That is a removal by swapping with the last row. The rows of the
// greatest key left never move while they are being taken (the last row is
// one of them only when it is the next to go), so each group of equal keys
// goes in the order of its rows' places when its turn comes, the highest
// place first. The keys are sorted once, greatest first, and the places
// followed as the rows go.
template <class Key>
std::vector<size_t> 挑選順序(const std::vector<Key>& 鍵) {
  const size_t n = 鍵.size();
  std::vector<std::pair<Key, uint32_t>> 依鍵(n);
  for (size_t i = 0; i < n; ++i) 依鍵[i] = {鍵[i], static_cast<uint32_t>(i)};
  std::sort(依鍵.begin(), 依鍵.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<uint32_t> 處(n), 列於(n);  // each row's place, each place's row
  for (size_t i = 0; i < n; ++i) 處[i] = 列於[i] = static_cast<uint32_t>(i);
  std::vector<size_t> out;
  out.reserve(n);
  size_t 末 = n;  // places 0 .. 末 - 1 still hold rows
  std::vector<uint32_t> 組處;
  for (size_t g = 0; g < n;) {
    size_t h = g + 1;
    while (h < n && !(依鍵[h].first < 依鍵[g].first)) ++h;
    組處.clear();
    for (size_t k = g; k < h; ++k) 組處.push_back(處[依鍵[k].second]);
    std::sort(組處.begin(), 組處.end(), std::greater<>());
    for (const uint32_t p : 組處) {
      out.push_back(列於[p]);
      const uint32_t 末列 = 列於[--末];
      列於[p] = 末列;
      處[末列] = p;
    }
    g = h;
  }
  return out;
}

}  // namespace

void 排序(顯示資料& 表, int Index, const QStringList& 種類順序) {
  const 顯示列表& 列 = 表.列;
  const size_t n = 列.size();
  // Each row's amount (price times quantity), read with the keys while the
  // rows are in their old order.
  std::vector<double> 額(n);
  std::vector<size_t> 順序;
  if (Index == 0) {
    // Each row goes to the first place of its category in the order.
    std::unordered_map<QStringView, int, platform::TextHash> 位次;
    for (int i = 0; i < 種類順序.size(); ++i) 位次.emplace(QStringView(種類順序[i]), i);
    const int 之後 = static_cast<int>(種類順序.size());
    std::vector<int> 鍵(n);
    for (size_t r = 0; r < n; ++r) {
      const auto 處 = 位次.find(QStringView(列[r][欄物品類別]));
      鍵[r] = 處 == 位次.end() ? 之後 : 處->second;
      額[r] = platform::Val(列[r][欄進貨價]) * platform::Val(列[r][欄庫存數量]);
    }
    順序.resize(n);
    for (size_t r = 0; r < n; ++r) 順序[r] = r;
    std::stable_sort(順序.begin(), 順序.end(), [&](size_t a, size_t b) { return 鍵[a] < 鍵[b]; });
  } else if (Index == 1) {
    // Each row's key as one number: a date's day above every text that is
    // no date, those texts by their rank in text order (equal texts one
    // rank), so the picks compare plain numbers.
    std::vector<long long> 鍵(n);
    std::vector<bool> 是日期(n);
    std::vector<size_t> 非日期;
    long long 最早 = 0;
    for (size_t i = 0; i < n; ++i) {
      額[i] = platform::Val(列[i][欄進貨價]) * platform::Val(列[i][欄庫存數量]);
      const std::optional<platform::Date> d = platform::parseDate(列[i][欄進貨日期]);
      if (!d) {
        非日期.push_back(i);
        continue;
      }
      是日期[i] = true;
      鍵[i] = platform::dayNumber(*d);
      最早 = std::min(最早, 鍵[i]);
    }
    std::sort(非日期.begin(), 非日期.end(),
              [&](size_t a, size_t b) { return 列[a][欄進貨日期] < 列[b][欄進貨日期]; });
    long long 名次 = 0;
    for (size_t k = 0; k < 非日期.size(); ++k) {
      if (k > 0 && 列[非日期[k]][欄進貨日期] != 列[非日期[k - 1]][欄進貨日期]) ++名次;
      鍵[非日期[k]] = 名次;
    }
    const long long 日期底 = static_cast<long long>(n) + 1 - 最早;
    for (size_t i = 0; i < n; ++i)
      if (是日期[i]) 鍵[i] += 日期底;
    順序 = 挑選順序(鍵);
  } else if (Index >= 2 && Index <= 4) {
    const size_t 欄 = Index == 2 ? 欄進貨價 : Index == 3 ? 欄庫存數量 : 欄條碼編號;
    std::vector<double> 鍵(n);
    for (size_t i = 0; i < n; ++i) {
      const 顯示列& r = 列[i];
      鍵[i] = platform::Val(r[欄]);
      額[i] = (欄 == 欄進貨價 ? 鍵[i] : platform::Val(r[欄進貨價])) * (欄 == 欄庫存數量 ? 鍵[i] : platform::Val(r[欄庫存數量]));
    }
    順序 = 挑選順序(鍵);
  } else {
    return;
  }
  // The running amounts in the new order.
  std::vector<double> 累積(n);
  double 和 = 0;
  for (size_t k = 0; k < n; ++k) 累積[k] = 和 += 額[順序[k]];
  // The columns keep their widths but the amounts'.
  std::optional<顯示欄寬> 寬 = 列.已知欄寬();
  if (列.獨有()) {
    // Each row moved into its new place along the cycles of the order (no
    // second table), taking its amount there.
    std::vector<顯示列>& 改 = 表.列.改();
    std::vector<bool> 已放(n);
    for (size_t s = 0; s < n; ++s) {
      if (已放[s]) continue;
      顯示列 暫 = std::move(改[s]);
      for (size_t k = s;;) {
        已放[k] = true;
        const size_t 來 = 順序[k];
        改[k] = 來 == s ? std::move(暫) : std::move(改[來]);
        改[k][欄累積金額] = platform::numberText(累積[k]);
        if (來 == s) break;
        k = 來;
      }
    }
  } else {
    // The rows are shared with a list that shows them: the table takes its
    // own rows in the new order.
    std::vector<顯示列> 新;
    新.reserve(n);
    for (size_t k = 0; k < n; ++k) 新.emplace_back(列[順序[k]])[欄累積金額] = platform::numberText(累積[k]);
    表.列 = 顯示列表(std::move(新));
  }
  if (寬) {
    量金額寬(*寬, 表.列);
    表.列.設欄寬(*寬);
  }
  表.花費共計 = platform::numberText(和);
}

QString 匯出文字(const 顯示列表& 列, const 欄選項& 勾選) {
  struct 欄 {
    int 盒;
    const char* 標題;
    int 來源;
  };
  static const 欄 欄表[] = {{0, "條碼號", 欄條碼編號},   {1, "分類", 欄物品類別},     {2, "名稱", 欄商品名稱},
                            {3, "規格", 欄規格名稱},     {4, "進貨日期", 欄進貨日期}, {5, "進貨價", 欄進貨價},
                            {6, "庫存量", 欄庫存數量},   {7, "不足提示", 欄不足提示量}, {8, "生產日期", 欄生產日期},
                            {9, "保質期限", 欄保質期},   {9, "過期提醒", 欄過期提醒}, {10, "備註", 欄備註},
                            {11, "進貨廠商", 欄進貨廠商}};
  QStringList 表頭;
  std::vector<int> 來源;
  for (const 欄& c : 欄表)
    if (勾選[static_cast<size_t>(c.盒)]) {
      表頭 << QString::fromUtf8(c.標題);
      來源.push_back(c.來源);
    }
  表頭 << QStringLiteral("累積金額");
  來源.push_back(欄累積金額);
  // The kit's spreadsheet text: the lines last first, as the list shows them.
  const size_t 列數 = 列.size();
  return ui_common::轉至Excel文字(
      表頭, static_cast<qsizetype>(列數), [&](qsizetype) { return static_cast<qsizetype>(來源.size()); },
      [&](qsizetype r, qsizetype c) -> const QString& {
        return 列[列數 - 1 - static_cast<size_t>(r)][static_cast<size_t>(來源[static_cast<size_t>(c)])];
      });
}

}  // namespace stock
