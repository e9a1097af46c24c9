// The purchases window's year table: per month and for the year, what was
// bought, on account and in cash, and how much of it is paid to the
// suppliers by the year's payment records; the partner suppliers, and one
// supplier's own table.
#include <QHash>
#include <QSet>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "data_store/purchase_files.h"
#include "data_store/purchase_sums.h"
#include "data_store/sales_files.h"
#include "platform/core/values.h"
#include "purchases/purchases_window.h"
#include "ui_common/font_setting.h"

namespace purchases {

using namespace platform;
namespace ds = data_store;

namespace {
const QString k全部廠商 = QStringLiteral("全部廠商");
// The year column's design left, and the margin its figures keep from the
// table's right edge.
constexpr int k年欄左 = 11025, k年欄右邊 = 60;
// The table's design height, and the line it grows by while it carries the
// note of the months it leaves out (under the total row, still above the
// month table).
constexpr int k年表高 = 2355, k附註行高 = 150;

// Money sums are made as `sum = sum + amount` makes them: the amount added
// and the sum rounded to four decimals, a half to the even neighbour. An
// amount that is a whole number of ten-thousandths (nearly every stored
// one) is added as that integer: with both far inside the range where a
// double holds money to much better than a ten-thousandth, the rounding
// gives exactly that sum. Another amount takes the rounding itself.
constexpr qint64 k非萬分 = std::numeric_limits<qint64>::min();
constexpr double k整數界 = 1e12;  // ten-thousandths: below 2^40

qint64 萬分之(double 值) {
  const double x = 值 * 10000.0;
  if (!(std::fabs(x) < k整數界)) return k非萬分;
  const double r = std::nearbyint(x);
  return std::fabs(x - r) < 1e-3 ? static_cast<qint64>(r) : k非萬分;
}

void 累加(Currency& 和, double 值, qint64 萬分) {
  if (萬分 != k非萬分 && std::llabs(和.raw()) < static_cast<qint64>(k整數界))
    和 += Currency::fromRaw(萬分);
  else
    和 = Currency::fromDouble(和.toDouble() + 值);
}

}  // namespace

double 進貨商窗::結款數值(const QString& t) {
  auto 位 = [&](qsizetype i) { return static_cast<unsigned>(t[i].unicode()) - unsigned('0'); };
  if (t.size() == 1 && 位(0) <= 9) return 位(0);
  if (t.size() == 2 && 位(0) <= 9 && 位(1) <= 9) return 10 * 位(0) + 位(1);
  return Val(t);
}

namespace {

// The table's texts of its sums: as money of every supplier, as plain
// numbers of one.
進貨商窗::年表文字 表文字(const std::array<std::array<Currency, 14>, 5>& 錢,
                        const std::array<std::array<double, 14>, 5>& 數, bool 全部) {
  進貨商窗::年表文字 表;
  for (size_t c = 1; c <= 13; ++c) {
    for (size_t 列 = 0; 列 < 5; ++列) 表[列][c] = 全部 ? 錢[列][c].text() : numberText(數[列][c]);
    表[5][c] = 全部 ? numberText(錢[2][c].toDouble() + 錢[1][c].toDouble()) : numberText(數[2][c] + 數[1][c]);
  }
  return 表;
}
}  // namespace

進貨商窗::各月摘要 進貨商窗::讀取各月摘要(int 年) {
  各月摘要 各月;
  if (年 != 0)
    for (int m = 1; m <= 12; ++m) 各月[static_cast<size_t>(m)] = ds::讀取進貨摘要(年, m);
  return 各月;
}

進貨商窗::年表文字 進貨商窗::計算年表(const 各月摘要& 各月, const std::vector<ds::結款記錄>& 結款,
                                      const QString& 廠商) {
  const bool 全部 = 廠商.isEmpty();
  // Rows: quantity, on account, cash, paid, unpaid; columns 1..12, 13 the year.
  std::array<std::array<Currency, 14>, 5> 錢{};
  std::array<std::array<double, 14>, 5> 數{};
  auto 加 = [&](size_t 列, size_t m, double 值, qint64 萬分) {
    for (size_t c : {m, size_t{13}}) {
      if (全部)
        累加(錢[列][c], 值, 萬分);
      else
        數[列][c] += 值;
    }
  };
  // Per month and supplier of the month, whether it is paid: one pass over
  // the payment records, each paid one looked up among its month's suppliers.
  std::array<std::vector<char>, 13> 已付;
  std::array<QHash<QString, int>, 13> 廠商號;
  for (size_t m = 1; m <= 12; ++m) {
    const std::vector<QString>& 名 = 各月[m].廠商們;
    已付[m].assign(名.size(), 0);
    廠商號[m].reserve(static_cast<qsizetype>(名.size()));
    for (size_t k = 0; k < 名.size(); ++k) 廠商號[m].insert(名[k], static_cast<int>(k));
  }
  for (const ds::結款記錄& k : 結款) {
    const double 月 = 結款數值(k.結款月);
    if (!(月 >= 1 && 月 < 13) || 結款數值(k.結款) != 1) continue;
    const size_t m = static_cast<size_t>(月);
    const auto it = 廠商號[m].constFind(k.結款廠商);
    if (it != 廠商號[m].cend()) 已付[m][static_cast<size_t>(*it)] = 1;
  }
  for (size_t m = 1; m <= 12; ++m) {
    const ds::進貨摘要& 檔 = 各月[m];
    // Per supplier of the month: counted here.
    std::vector<char> 計入(檔.廠商們.size());
    for (size_t k = 0; k < 檔.廠商們.size(); ++k) 計入[k] = 全部 || 檔.廠商們[k] == 廠商;
    for (const ds::進貨摘要::筆& r : 檔.記錄) {
      const size_t k = static_cast<size_t>(r.廠商);
      if (!計入[k]) continue;
      const qint64 量 = 全部 ? 萬分之(r.進貨量) : k非萬分, 額 = 全部 ? 萬分之(r.金額) : k非萬分;
      加(0, m, r.進貨量, 量);
      if (r.方式 == ds::進貨摘要::月結)
        加(1, m, r.金額, 額);
      else if (r.方式 == ds::進貨摘要::現金)
        加(2, m, r.金額, 額);
      加(已付[m][k] ? 3 : 4, m, r.金額, 額);
    }
  }
  年表文字 表 = 表文字(錢, 數, 全部);
  // A month whose file could not be read is no month of 0: its cells say
  // so (the year's figures leave it out, and 年表附註 says which).
  for (size_t m = 1; m <= 12; ++m)
    if (各月[m].讀取.unreadable())
      for (auto& 列 : 表) 列[m] = ds::未讀格;
  return 表;
}

void 進貨商窗::顯示年表(const 年表文字& 表, const 各月摘要& 各月) {
  ControlArray<Label>* 列[6] = {&進貨數量, &月結費用, &現金費用, &已結費用, &未結費用, &上下共計};
  for (size_t i = 0; i < 6; ++i)
    for (int c = 1; c <= 13; ++c) (*列[i])(c).Caption = 表[i][static_cast<size_t>(c)];
  // The year's figures stand near the table's right edge: a long total moves
  // left into the room after December rather than being cut at the edge.
  for (ControlArray<Label>* a : 列) {
    Label& 年 = (*a)(13);
    年.Left = std::min(k年欄左, 年進貨表下.width() - k年欄右邊 - 年.width());
  }
  std::vector<int> 未讀月;
  for (int m = 1; m <= 12; ++m)
    if (各月[static_cast<size_t>(m)].讀取.unreadable()) 未讀月.push_back(m);
  年表附註.Caption = ds::未讀月份附註(未讀月);
  年表附註.Visible = !未讀月.empty();
  年進貨表下.Height = k年表高 + (未讀月.empty() ? 0 : k附註行高);
  每月貨窗.ZOrder(0);
  每月貨窗.Visible = true;
}

void 進貨商窗::建立年表標籤() {
  using ui_common::字型規格;
  struct 列設計 {
    ControlArray<Label>* 陣列;
    const char* 標題;
    int 標題左, 標題上, 數上, 共計上;
    Color 色, 共計色;
  };
  const Color 褐 = RGB(128, 64, 0), 灰 = RGB(128, 128, 128), 紅 = RGB(192, 0, 0), 藍紫 = RGB(128, 128, 255);
  const 列設計 列[7] = {
      {&月標籤, "年分析表", 240, 180, 180, 180, 褐, 紅},
      {&進貨數量, "進貨數量", 300, 480, 480, 465, 灰, 紅},
      {&月結費用, "月結記帳", 300, 780, 780, 765, 灰, 紅},
      {&現金費用, "現金付款", 300, 1080, 1080, 1065, 灰, 紅},
      {&已結費用, "已結金額", 300, 1380, 1380, 1365, 灰, 紅},
      {&未結費用, "未結金額", 300, 1680, 1680, 1665, 灰, 紅},
      {&上下共計, "共  計", 435, 1965, 1980, 1965, 藍紫, 藍紫},
  };
  for (size_t i = 0; i < 7; ++i) {
    const 列設計& d = 列[i];
    Label& 首 = d.陣列->add(0);
    首.AutoSize = true;
    首.Caption = QString::fromUtf8(d.標題);
    首.Font = 字型規格(11.25, i == 0 || i == 6);
    首.ForeColor = i == 0 ? 褐 : d.色;
    首.Move(d.標題左, d.標題上, 首.width(), 首.height());
    for (int m = 1; m <= 13; ++m) {
      Label& l = d.陣列->add(m);
      l.AutoSize = true;
      if (i == 0) {
        l.Caption = m == 13 ? QStringLiteral("共   計") : QString::number(m) + QStringLiteral("月份");
        l.Font = 字型規格(9.75, true);
        l.ForeColor = m == 13 ? 紅 : 褐;
      } else {
        l.Caption = m == 13 ? QStringLiteral("0") : QStringLiteral("000000");
        l.Font = m == 13 ? 字型規格(11.25, true) : 字型規格(9.75);
        l.ForeColor = m == 13 ? d.共計色 : (i == 6 ? RGB(0, 0, 255) : d.色);
      }
      int 左;
      if (m == 13)
        左 = i == 0 ? 10320 : k年欄左;
      else if (i == 6)
        左 = 1890 + 720 * (m - 1);
      else if (i == 0 && m >= 10)
        左 = 7860 + 720 * (m - 10);
      else
        左 = 1440 + 720 * (m - 1);
      l.Move(左, m == 13 ? d.共計上 : d.數上, l.width(), l.height());
    }
  }
  // The months the year's figures leave out, under the total row.
  年表附註.AutoSize = true;
  年表附註.BackStyle = 0;
  年表附註.Font = 字型規格(9);
  年表附註.ForeColor = 紅;
  年表附註.Move(435, 2190);
  年表附註.Visible = false;
  查詢年份.onClick = [this] { 查詢年份_Click(); };
  合作廠商.onClick = [this] {
    if (!廠商設定中) 合作廠商_Click();
  };
}

void 進貨商窗::讀取年資料() {
  const 讀取告知 告知(*this);
  讀取結款記錄();
  顯示全部廠商年表();
}

void 進貨商窗::顯示全部廠商年表(bool 沿用各月) {
  新進貨窗.Visible = false;
  年進貨表上.Visible = true;
  const int 年 = 年份數字(查詢年份.text());
  if (!沿用各月 || 年 != 年表年 || 年 == 0) {
    年表各月 = 讀取各月摘要(年);
  } else {
    for (int m = 1; m <= 12; ++m)
      if (!ds::仍是(年表各月[static_cast<size_t>(m)], 年, m)) 年表各月[static_cast<size_t>(m)] = ds::讀取進貨摘要(年, m);
  }
  年表年 = 年;
  記下讀取(年表各月);
  顯示年表(計算年表(年表各月, 結款表, QString()), 年表各月);
  // The table now shows every supplier: so does the partner box.
  if (合作廠商.listCount() > 0 && 合作廠商.text() != k全部廠商) {
    廠商設定中 = true;
    合作廠商.ListIndex = 0;
    廠商設定中 = false;
  }
}

void 進貨商窗::讀取合作廠商() {
  廠商設定中 = true;
  合作廠商.Clear();
  QSet<QString> 已列;
  for (const ds::結款記錄& k : 結款表) {
    if (k.結款廠商.isEmpty() || 已列.contains(k.結款廠商)) continue;
    已列.insert(k.結款廠商);
    合作廠商.AddItem(k.結款廠商);
  }
  if (!已列.isEmpty()) 合作廠商.Visible = true;
  合作廠商.AddItem(k全部廠商, 0);
  合作廠商.ListIndex = 0;
  廠商設定中 = false;
}

void 進貨商窗::查詢年份_Click() {
  const 讀取告知 告知(*this);
  讀取年資料();
  讀取合作廠商();
  // The month table follows the year chosen, so its boxes record in that year.
  if (月表月份 != 0) 查詢月份_Click(月表月份);
}

void 進貨商窗::合作廠商_Click() {
  const QString 廠商 = 合作廠商.text();
  const 讀取告知 告知(*this);
  if (廠商 == k全部廠商 || 廠商.isEmpty()) {
    讀取年資料();
    return;
  }
  讀取結款記錄();
  const 各月摘要 各月 = 讀取各月摘要(年份數字(查詢年份.text()));
  記下讀取(各月);
  顯示年表(計算年表(各月, 結款表, 廠商), 各月);
}

}  // namespace purchases
