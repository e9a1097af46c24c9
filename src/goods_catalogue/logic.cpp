#include "goods_catalogue/logic.h"

#include <cmath>

#include <QSet>
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "data_store/goods_stock.h"
#include "data_store/sales_files.h"
#include "data_store/store.h"
#include "platform/core/cp950.h"
#include "platform/core/text_hash.h"

namespace goods_catalogue {

using platform::Currency;
using platform::numberText;
using platform::Val;
namespace ds = data_store;

QString 多件說明(const QString& 多件數, const QString& 多件價) {
  if (多件數.isEmpty() || 多件價.isEmpty()) return QString();
  QString s;
  s.reserve(多件數.size() + 多件價.size() + 4);
  s.append(u"購買").append(多件數).append(u'件').append(多件價).append(u'元');
  return s;
}

namespace {


}  // namespace

QStringList 依序不重複(int 筆數, const std::function<const QString&(int)>& 文字) {
  QStringList out;
  std::unordered_set<QStringView, platform::TextHash> 見過;
  for (int i = 0; i < 筆數; ++i) {
    const QString& t = 文字(i);
    if (見過.insert(t).second) out << t;
  }
  return out;
}

QStringList 排序類別(int 筆數, const std::function<const QString&(int)>& 類別) {
  QStringList out;
  QSet<QString> 已有;  // folded
  for (const QString& c : 依序不重複(筆數, 類別)) {
    const QString k = c.toCaseFolded();
    if (已有.contains(k)) continue;
    已有.insert(k);
    out << c;
  }
  std::stable_sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  return out;
}

std::array<排名項, 16> 出售排行(std::vector<排名項> 工作) {
  std::array<排名項, 16> 排行;
  if (工作.empty()) return 排行;
  std::vector<double> 量(工作.size());
  for (size_t i = 0; i < 工作.size(); ++i) 量[i] = Val(工作[i].數量);
  size_t b = 0;
  for (排名項& r : 排行) {
    // The best value is kept to four decimals, as money.
    Currency 最佳;
    for (size_t i = 0; i < 工作.size(); ++i) {
      if (量[i] >= 最佳.toDouble()) {
        b = i;
        最佳 = Currency::fromDouble(量[i]);
      }
    }
    r = 工作[b];
    工作[b] = 排名項{QString(), QStringLiteral("0")};
    量[b] = 0;
  }
  return 排行;
}

QString 總出量(const std::vector<排名項>& 工作) {
  // The sum is written and read back after every item; a whole number below
  // 15 digits comes back as it was, so its text is made only when needed.
  QString t = QStringLiteral("0");
  double 值 = 0;
  bool 待寫 = false;
  for (const 排名項& r : 工作) {
    const double 新 = 值 + Val(r.數量);
    if (新 == std::trunc(新) && std::fabs(新) < 1e15) {
      值 = 新;
      待寫 = true;
    } else {
      t = numberText(新);
      值 = Val(t);
      待寫 = false;
    }
  }
  if (待寫) t = QString::number(static_cast<qint64>(值));
  return t;
}

成本結果 計算成本(const std::vector<連結列>& 列) {
  成本結果 c;
  double 成本 = 0;
  for (const 連結列& r : 列) {
    if (r.商品名稱.isEmpty() || r.進貨價.isEmpty()) continue;
    ++c.數量;
    成本 = Val(numberText(成本 + Val(r.進貨價)));
    if (!c.有提議) {
      c.有提議 = true;
      c.條碼編號 = r.條碼編號;
      c.物品類別 = r.物品類別;
      c.商品名稱 = r.商品名稱;
      c.規格名稱 = r.規格名稱;
    } else {
      // An emptied category empties the name and variant below it, an
      // emptied name the variant, as the boxes do.
      if (c.條碼編號 != r.條碼編號) c.條碼編號.clear();
      if (c.物品類別 != r.物品類別) c.物品類別.clear(), c.商品名稱.clear(), c.規格名稱.clear();
      if (c.商品名稱 != r.商品名稱) c.商品名稱.clear(), c.規格名稱.clear();
      if (c.規格名稱 != r.規格名稱) c.規格名稱.clear();
    }
  }
  c.成本 = numberText(成本);
  return c;
}

std::vector<int> 檢測保留槽() {
  // Each good's first link, looked up among the lots in one pass over the
  // stock table (no joined key text is built per lot).
  QStringList 首鍵;
  std::vector<int> 鍵號(static_cast<size_t>(ds::出售商品筆數), -1);
  首鍵.reserve(ds::出售商品筆數);
  for (int n = 0; n < ds::出售商品筆數; ++n) {
    for (const QString& k : std::as_const(ds::出售商品表)[n].材料鍵)
      if (!k.isEmpty()) {
        鍵號[static_cast<size_t>(n)] = static_cast<int>(首鍵.size());
        首鍵 << k;
        break;
      }
  }
  const std::vector<std::vector<int>> 批 = ds::找庫存批們(首鍵);
  std::vector<int> 保留;
  保留.reserve(static_cast<size_t>(ds::出售商品筆數));
  for (int n = 0; n < ds::出售商品筆數; ++n) {
    const int k = 鍵號[static_cast<size_t>(n)];
    if (k < 0 || !批[static_cast<size_t>(k)].empty()) 保留.push_back(n);
  }
  return 保留;
}

std::vector<int> 類別排列槽序(const QStringList& 新排列) {
  // The goods of each category in table order, the categories numbered as
  // they first appear.
  std::unordered_map<QStringView, int, platform::TextHash> 類號;
  std::vector<std::vector<int>> 各類;
  std::vector<int> 所屬(static_cast<size_t>(ds::出售商品筆數));
  for (int i = 0; i < ds::出售商品筆數; ++i) {
    const auto [it, 新] = 類號.try_emplace(std::as_const(ds::出售商品表)[i].物品類別, static_cast<int>(各類.size()));
    if (新) 各類.emplace_back();
    各類[static_cast<size_t>(it->second)].push_back(i);
    所屬[static_cast<size_t>(i)] = it->second;
  }
  std::vector<int> 槽序;
  槽序.reserve(static_cast<size_t>(ds::出售商品筆數));
  std::vector<bool> 已寫(各類.size(), false);
  for (qsizetype e = 新排列.size() - 1; e >= 0; --e) {
    const auto it = 類號.find(新排列[e]);
    if (it == 類號.end() || 已寫[static_cast<size_t>(it->second)]) continue;  // each good once
    已寫[static_cast<size_t>(it->second)] = true;
    const std::vector<int>& 槽 = 各類[static_cast<size_t>(it->second)];
    槽序.insert(槽序.end(), 槽.begin(), 槽.end());
  }
  // A good of a category the order does not name is kept, at the end.
  for (int i = 0; i < ds::出售商品筆數; ++i)
    if (!已寫[static_cast<size_t>(所屬[static_cast<size_t>(i)])]) 槽序.push_back(i);
  return 槽序;
}

年度銷售 讀取年度銷售(int 年) {
  年度銷售 y;
  for (int m = 1; m <= 12; ++m) {
    Currency 收入, 成本;
    const ds::出售記錄檔 f =
        ds::逐筆讀取出售記錄檔(年, m, [&](const ds::出售記錄& r, int) {
          收入 += Currency::fromDouble(Val(r.出售金額));
          成本 += Currency::fromDouble(Val(r.進貨價) * Val(r.數量));
        });
    if (f.損壞) {
      y.損壞月 = m;
      return y;
    }
    if (f.讀取.unreadable()) {
      y.未讀月份.push_back(f.讀取);
      y.未讀月.push_back(m);
    }
    y.收入[m] = 收入;
    y.成本[m] = 成本;
  }
  y.合計附註 = ds::未讀月份附註(y.未讀月);
  return y;
}

int 長條頂(Currency 最大收入, Currency 收入) {
  if (最大收入 <= Currency() || 收入 <= Currency()) return 2235;
  const Currency 比 = Currency::fromDouble(最大收入.toDouble() / 收入.toDouble());
  const Currency h = Currency::fromDouble(1875.0 / 比.toDouble());
  return 2235 - static_cast<int>(platform::roundEven(h.toDouble()));
}

}  // namespace goods_catalogue
