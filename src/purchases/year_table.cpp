// The purchases window's year table: per month and for the year, what was
// bought, on account and in cash, and how much of it is paid to the
// suppliers by the year's payment records; the partner suppliers, and one
// supplier's own table.
#include <QSet>

#include "data_store/purchase_files.h"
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

進貨商窗::年表文字 進貨商窗::計算年表(int 年, const std::vector<ds::結款記錄>& 結款, const QString& 廠商) {
  const bool 全部 = 廠商.isEmpty();
  // Rows: quantity, on account, cash, paid, unpaid; columns 1..12, 13 the year.
  std::array<std::array<Currency, 14>, 5> 錢{};
  std::array<std::array<double, 14>, 5> 數{};
  auto 加 = [&](int 列, int m, double 值) {
    for (int c : {m, 13}) {
      if (全部)
        錢[static_cast<size_t>(列)][static_cast<size_t>(c)] =
            Currency::fromDouble(錢[static_cast<size_t>(列)][static_cast<size_t>(c)].toDouble() + 值);
      else
        數[static_cast<size_t>(列)][static_cast<size_t>(c)] += 值;
    }
  };
  // Each month's paid suppliers, from one pass over the payment records.
  std::array<QSet<QString>, 13> 已結廠商;
  for (const ds::結款記錄& k : 結款) {
    const double 月 = Val(k.結款月);
    if (月 >= 1 && 月 < 13 && Val(k.結款) == 1) 已結廠商[static_cast<size_t>(月)].insert(k.結款廠商);
  }
  if (年 == 0) return 表文字(錢, 數, 全部);
  for (int m = 1; m <= 12; ++m) {
    const QSet<QString>& 已結 = 已結廠商[static_cast<size_t>(m)];
    const ds::進貨記錄檔 檔 = ds::讀取進貨記錄檔(年, m);
    for (const ds::進貨記錄& r : 檔.記錄) {
      if (!全部 && r.進貨廠商 != 廠商) continue;
      const double 金額 = Val(r.金額);
      加(0, m, Val(r.進貨量));
      if (r.結算方式 == QStringLiteral("月結"))
        加(1, m, 金額);
      else if (r.結算方式 == QStringLiteral("現金"))
        加(2, m, 金額);
      加(已結.contains(r.進貨廠商) ? 3 : 4, m, 金額);
    }
  }
  return 表文字(錢, 數, 全部);
}

void 進貨商窗::顯示年表(const 年表文字& 表) {
  ControlArray<Label>* 列[6] = {&進貨數量, &月結費用, &現金費用, &已結費用, &未結費用, &上下共計};
  for (size_t i = 0; i < 6; ++i)
    for (int c = 1; c <= 13; ++c) (*列[i])(c).Caption = 表[i][static_cast<size_t>(c)];
  // The year's figures stand near the table's right edge: a long total moves
  // left into the room after December rather than being cut at the edge.
  for (ControlArray<Label>* a : 列) {
    Label& 年 = (*a)(13);
    年.Left = std::min(k年欄左, 年進貨表下.width() - k年欄右邊 - 年.width());
  }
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
  查詢年份.onClick = [this] { 查詢年份_Click(); };
  合作廠商.onClick = [this] {
    if (!廠商設定中) 合作廠商_Click();
  };
}

void 進貨商窗::讀取年資料() {
  讀取結款記錄();
  顯示全部廠商年表();
}

void 進貨商窗::顯示全部廠商年表() {
  新進貨窗.Visible = false;
  年進貨表上.Visible = true;
  顯示年表(計算年表(年份數字(查詢年份.text()), 結款表, QString()));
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
  讀取年資料();
  讀取合作廠商();
  // The month table follows the year chosen, so its boxes record in that year.
  if (月表月份 != 0) 查詢月份_Click(月表月份);
}

void 進貨商窗::合作廠商_Click() {
  const QString 廠商 = 合作廠商.text();
  if (廠商 == k全部廠商 || 廠商.isEmpty()) {
    讀取年資料();
    return;
  }
  讀取結款記錄();
  顯示年表(計算年表(年份數字(查詢年份.text()), 結款表, 廠商));
}

}  // namespace purchases
