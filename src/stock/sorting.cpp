// Sorting the display table, and its text for a spreadsheet.
#include <QHash>
#include <algorithm>

#include "platform/core/dates.h"
#include "platform/core/values.h"
#include "stock/lots.h"
#include "ui_common/aligned_list.h"

namespace stock {

using platform::numberText;
using platform::Val;

namespace {

// The order of the repeated pick of the greatest key: scan positions 0..c,
// the last of the greatest keys wins, the row at c moves into its place.
// 大於等於(a, b): key a is greater than or equal to key b. A tournament tree
// over the positions finds each pick in log n steps.
template <class Key, class Ge>
std::vector<size_t> 挑選順序(const std::vector<Key>& 鍵, Ge 大於等於) {
  const size_t n = 鍵.size();
  std::vector<size_t> 位(n);
  for (size_t i = 0; i < n; ++i) 位[i] = i;
  if (n < 2) return 位;
  size_t 葉 = 1;
  while (葉 < n) 葉 *= 2;
  constexpr size_t 無 = static_cast<size_t>(-1);
  // Each node holds the winning position of its range (無 for none).
  std::vector<size_t> 樹(2 * 葉, 無);
  auto 勝 = [&](size_t a, size_t b) {
    if (a == 無) return b;
    if (b == 無) return a;
    // The later position wins a tie, as the scan's ">=" makes it.
    const size_t 前 = std::min(a, b), 後 = std::max(a, b);
    return 大於等於(鍵[位[後]], 鍵[位[前]]) ? 後 : 前;
  };
  for (size_t i = 0; i < n; ++i) 樹[葉 + i] = i;
  for (size_t i = 葉 - 1; i >= 1; --i) 樹[i] = 勝(樹[2 * i], 樹[2 * i + 1]);
  auto 更新 = [&](size_t p) {
    for (size_t i = (葉 + p) / 2; i >= 1; i /= 2) 樹[i] = 勝(樹[2 * i], 樹[2 * i + 1]);
  };
  std::vector<size_t> out;
  out.reserve(n);
  for (size_t c = n - 1; c >= 1; --c) {
    const size_t 選 = 樹[1];
    out.push_back(位[選]);
    位[選] = 位[c];
    樹[葉 + c] = 無;
    更新(c);
    if (選 != c) 更新(選);
  }
  out.push_back(位[0]);
  return out;
}

struct 日期鍵 {
  bool 是日期;
  long long 日;
  QString 文字;
};

bool 日期大於等於(const 日期鍵& a, const 日期鍵& b) {
  if (a.是日期 != b.是日期) return a.是日期;
  if (a.是日期) return a.日 >= b.日;
  return a.文字 >= b.文字;
}

void 重算累積(顯示資料& 表) {
  double 累積 = 0;
  for (顯示列& r : 表.列) {
    累積 += Val(r[欄進貨價]) * Val(r[欄庫存數量]);
    r[欄累積金額] = numberText(累積);
  }
  表.花費共計 = numberText(累積);
}

}  // namespace

void 排序(顯示資料& 表, int Index, const QStringList& 種類順序) {
  std::vector<顯示列>& 列 = 表.列;
  std::vector<size_t> 順序;
  if (Index == 0) {
    // Each row goes to the first place of its category in the order.
    QHash<QString, int> 位次;
    for (int i = 0; i < 種類順序.size(); ++i)
      if (!位次.contains(種類順序[i])) 位次.insert(種類順序[i], i);
    const int 之後 = static_cast<int>(種類順序.size());
    std::vector<int> 鍵(列.size());
    for (size_t r = 0; r < 列.size(); ++r) 鍵[r] = 位次.value(列[r][欄物品類別], 之後);
    順序.resize(列.size());
    for (size_t r = 0; r < 列.size(); ++r) 順序[r] = r;
    std::stable_sort(順序.begin(), 順序.end(), [&](size_t a, size_t b) { return 鍵[a] < 鍵[b]; });
  } else if (Index == 1) {
    std::vector<日期鍵> 鍵;
    鍵.reserve(列.size());
    for (const 顯示列& r : 列) {
      const std::optional<platform::Date> d = platform::parseDate(r[欄進貨日期]);
      鍵.push_back({d.has_value(), d ? platform::dayNumber(*d) : 0, r[欄進貨日期]});
    }
    順序 = 挑選順序(鍵, 日期大於等於);
  } else if (Index >= 2 && Index <= 4) {
    const int 欄 = Index == 2 ? 欄進貨價 : Index == 3 ? 欄庫存數量 : 欄條碼編號;
    std::vector<double> 鍵;
    鍵.reserve(列.size());
    for (const 顯示列& r : 列) 鍵.push_back(Val(r[static_cast<size_t>(欄)]));
    順序 = 挑選順序(鍵, [](double a, double b) { return a >= b; });
  } else {
    return;
  }
  std::vector<顯示列> 新列;
  新列.reserve(列.size());
  for (size_t i : 順序) 新列.push_back(std::move(列[i]));
  列 = std::move(新列);
  重算累積(表);
}

QString 匯出文字(const std::vector<顯示列>& 列, const 欄選項& 勾選) {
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
  std::vector<QStringList> 行;
  行.reserve(列.size());
  for (size_t r = 列.size(); r-- > 0;) {
    QStringList cells;
    cells.reserve(static_cast<qsizetype>(來源.size()));
    for (int s : 來源) cells << 列[r][static_cast<size_t>(s)];
    行.push_back(std::move(cells));
  }
  return ui_common::轉至Excel文字(表頭, 行);
}

}  // namespace stock
