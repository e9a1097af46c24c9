// Sorting the display table, and its text for a spreadsheet.
#include <QHash>
#include <algorithm>

#include "platform/core/dates.h"
#include "platform/core/values.h"
#include "stock/lots.h"

namespace stock {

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

void 重算累積(顯示資料& 表) {
  double 累積 = 0;
  for (顯示列& r : 表.列) {
    累積 += 數值(r[欄進貨價]) * 數值(r[欄庫存數量]);
    r[欄累積金額] = 數目文字(累積);
  }
  表.花費共計 = 數目文字(累積);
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
    // Each row's key as one number: a date's day above every text that is
    // no date, those texts by their rank in text order (equal texts one
    // rank), so the picks compare plain numbers.
    // Purchase dates repeat over the rows: each text is read once.
    QHash<QString, std::optional<long long>> 日數;
    std::vector<std::optional<long long>> 日(列.size());
    std::vector<size_t> 非日期;
    long long 最早 = 0;
    for (size_t i = 0; i < 列.size(); ++i) {
      const QString& t = 列[i][欄進貨日期];
      auto d = 日數.constFind(t);
      if (d == 日數.cend()) {
        const std::optional<platform::Date> x = platform::parseDate(t);
        d = 日數.insert(t, x ? std::optional<long long>(platform::dayNumber(*x)) : std::nullopt);
      }
      日[i] = *d;
      if (!*d) 非日期.push_back(i);
      else 最早 = std::min(最早, **d);
    }
    std::sort(非日期.begin(), 非日期.end(),
              [&](size_t a, size_t b) { return 列[a][欄進貨日期] < 列[b][欄進貨日期]; });
    std::vector<long long> 鍵(列.size());
    long long 名次 = 0;
    for (size_t k = 0; k < 非日期.size(); ++k) {
      if (k > 0 && 列[非日期[k]][欄進貨日期] != 列[非日期[k - 1]][欄進貨日期]) ++名次;
      鍵[非日期[k]] = 名次;
    }
    const long long 日期底 = static_cast<long long>(列.size()) + 1 - 最早;
    for (size_t i = 0; i < 列.size(); ++i)
      if (日[i]) 鍵[i] = 日期底 + *日[i];
    順序 = 挑選順序(鍵, [](long long a, long long b) { return a >= b; });
  } else if (Index >= 2 && Index <= 4) {
    const int 欄 = Index == 2 ? 欄進貨價 : Index == 3 ? 欄庫存數量 : 欄條碼編號;
    std::vector<double> 鍵;
    鍵.reserve(列.size());
    for (const 顯示列& r : 列) 鍵.push_back(數值(r[static_cast<size_t>(欄)]));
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
  // The kit's spreadsheet text (one TAB between cells, CR LF after every
  // line), its length counted first and the cells copied in place.
  qsizetype n = 0;
  for (const QString& h : std::as_const(表頭)) n += h.size() + 1;
  for (const 顯示列& r : 列)
    for (int s : 來源) n += r[static_cast<size_t>(s)].size() + 1;
  n += static_cast<qsizetype>(列.size() + 1);  // each line's LF after the last cell's CR
  QString out(n, Qt::Uninitialized);
  QChar* p = out.data();
  auto 格 = [&p](const QString& t, bool 末) {
    p = std::copy(t.cbegin(), t.cend(), p);
    if (末) {
      *p++ = u'\r';
      *p++ = u'\n';
    } else {
      *p++ = u'\t';
    }
  };
  for (qsizetype c = 0; c < 表頭.size(); ++c) 格(表頭[c], c + 1 == 表頭.size());
  for (size_t r = 列.size(); r-- > 0;)
    for (size_t c = 0; c < 來源.size(); ++c) 格(列[r][static_cast<size_t>(來源[c])], c + 1 == 來源.size());
  return out;
}

}  // namespace stock
