// The statement table built from the listed transactions, its pages laid
// out with the headings on every page, the preview on the paper picture
// and the printing in the same layout with the shop's labels. Both end a
// page where the printer's sheet ends it, so that the pages shown are the
// pages printed.
#include <algorithm>
#include <tuple>

#include "data_store/text.h"
#include "monthly_accounts/statement.h"
#include "platform/core/values.h"
#include "ui_common/delivery_note_layout.h"
#include "ui_common/print_fit.h"

using namespace platform;
using namespace monthly_accounts;

namespace {

// The statement's headings of the ten list columns.
const char* const 標題[] = {"條碼號", "分類", "名稱", "規格", "交易價", "數量", "總計", "交易日期", "結帳狀況", "累積金額"};
const QString 備註標題 = QStringLiteral("     備     註       ");

int 整數(double v) { return static_cast<int>(roundEven(v)); }

}  // namespace

// ---- The table ------------------------------------------------------------------

std::vector<int> 對帳單頁::勾選欄() const {
  std::vector<int> 欄序;
  for (int k = 0; k < 10; ++k)
    if (顯示欄 && 顯示欄(k)) 欄序.push_back(k);
  return 欄序;
}

void 對帳單頁::寫入對帳資料() {
  const int n = 交易顯示筆數 ? std::max(0, 交易顯示筆數()) : 0;
  對帳欄序 = 勾選欄();
  標題列.clear();
  對帳資料表.assign(static_cast<size_t>(n) + 1, {});
  for (int i = 0; i <= n; ++i)
    for (size_t c = 0; c < 對帳欄序.size(); ++c)
      對帳資料表[static_cast<size_t>(i)][c] =
          i == 0 ? QString::fromUtf8(標題[對帳欄序[c]]) : 交易顯示格(i - 1, 對帳欄序[c]);
  對帳末列 = n;
  對帳末欄 = static_cast<int>(對帳欄序.size()) - 1;
  頁起始列.assign(2, 0);
  頁起始列[1] = 1;
  下一頁.Tag = QStringLiteral("1");
  列印本頁.Tag = QStringLiteral("0");
  設上一頁(false, 3);
}

void 對帳單頁::寫入頁面資料() {
  if (頁碼() == 1) 下頁起始列 = std::max(0, 下頁起始列 - 1);
  本頁起始列 = 下頁起始列;
  if (對帳資料表.size() < static_cast<size_t>(對帳末列) + 1) return;
  const int 首 = 下頁起始列;
  if (首 > 對帳末列) {
    對帳末欄 = -1;
    return;
  }
  // The page's first row takes the headings; every row after it is the
  // transaction again. Only rows a page's headings were written over
  // differ from their transaction, so those alone are put back, unless the
  // ticked columns differ from the table's (then every row from here on is
  // written again).
  const std::vector<int> 欄序 = 勾選欄();
  auto 寫列 = [&](int i) {
    for (size_t c = 0; c < 欄序.size(); ++c)
      對帳資料表[static_cast<size_t>(i)][c] = i == 首 ? QString::fromUtf8(標題[欄序[c]]) : 交易顯示格(i - 1, 欄序[c]);
  };
  if (欄序 != 對帳欄序) {
    for (int i = 首; i <= 對帳末列; ++i) 寫列(i);
    對帳欄序 = 欄序;
    std::erase_if(標題列, [&](int r) { return r >= 首; });
  } else {
    std::erase_if(標題列, [&](int r) {
      if (r < 首 || r > 對帳末列) return r > 對帳末列;
      if (r > 首) 寫列(r);
      return r > 首;
    });
    寫列(首);
  }
  if (首 > 0 && std::find(標題列.begin(), 標題列.end(), 首) == 標題列.end()) 標題列.push_back(首);
  對帳末欄 = static_cast<int>(欄序.size()) - 1;
}

// ---- Page layout ----------------------------------------------------------------

std::vector<QStringList> 對帳單頁::本頁欄(int 首, int 末, bool 備註) const {
  末 = std::min(末, 對帳末列);
  std::vector<QStringList> 欄;
  for (int c = 0; c <= 對帳末欄 && c < 11; ++c) {
    QStringList col;
    col.reserve(std::max(0, 末 - 首 + 1));
    for (int i = 首; i <= 末; ++i) col << 對帳資料表[static_cast<size_t>(i)][static_cast<size_t>(c)];
    欄.push_back(std::move(col));
  }
  if (備註 && !欄.empty()) {
    // The remark column: its heading, blank below it on every page.
    QStringList col{備註標題};
    for (int i = 首 + 1; i <= 末; ++i) col << QString();
    欄.push_back(std::move(col));
  }
  return 欄;
}

ui_common::出貨表格式 對帳單頁::表格格式() const {
  ui_common::出貨表格式 v;
  v.表格上 = 列印位置.top();
  v.表格左 = 列印位置.left();
  v.標題距離 = 整數(Val(標題距離.text()));
  v.上下距離 = 整數(Val(上下距離.text()));
  v.左右距離 = 整數(Val(左右距離.text()));
  v.格線 = 表格狀態.value() == 1;
  v.備註 = 備註狀態.value() == 1;
  v.總計 = 總計狀態.value() == 1;
  v.文字大小 = 整數(Val(文字大小.text()));
  return v;
}

ui_common::表格版位 對帳單頁::表格位置() const {
  const ui_common::出貨表格式 v = 表格格式();
  ui_common::表格版位 位;
  位.左 = v.表格左;
  位.頂 = v.表格上;
  std::tie(位.紙寬, 位.紙高) = 頁.紙張尺寸();
  // A row after the headings goes on the page while its top lies at least
  // 240 above the page's end: the page-end line, or in landscape 600 above
  // the paper's bottom. The second row's top lies the headings' gap and
  // two rows below the cells' top. On a sheet a row goes on while a row
  // (and the total line) fits under it.
  位.線 = std::max(1, 頁.頁底() - 240);
  const int 行 = ui_common::表格行高(v.文字大小) + v.上下距離;
  位.兩列 = 45 + v.標題距離 + 2 * 行;
  位.兩列紙 = 位.兩列 + (v.總計 ? 2 : 1) * 行;
  位.標籤 = 標籤.各標籤範圍();
  return 位;
}

bool 對帳單頁::排列本頁(ui_common::列印頁& 頁面, const ui_common::表格排法& 法) {
  頁面.首列 = 本頁起始列;
  // No column ticked: the page shows its labels only.
  if (對帳末欄 < 0 || 對帳資料表.size() < static_cast<size_t>(對帳末列) + 1) {
    下頁起始列 = 對帳末列;
    return false;
  }
  ui_common::出貨表格式 v = 表格格式();
  v.表格上 = 法.頂;
  v.表格左 = 法.左;
  // A row after the headings goes on the page while its top lies at the
  // line at the latest (as it holds for the table where it stands). Every
  // page takes at least one row. Laid out for a sheet (shown or printed),
  // the page also ends early enough that its last row, its total line and
  // its bottom rule stay on the sheet's printable part.
  const int 底 = 法.線;
  const int 紙張高度 = 法.紙;
  const int 行 = ui_common::表格行高(v.文字大小) + v.上下距離;
  // The page ends at 底 at the latest: rows beyond what can reach it are
  // not handed to the layout (a long statement would otherwise copy all
  // its remaining rows for every page). The layout places the headings,
  // then a row per 行 from 表格上 + 45 + 標題距離 on, and ends after the
  // first row whose next row's top passes 底; a margin of rows is kept.
  int 末 = 對帳末列;
  if (行 > 0) {
    const long long 可用 = static_cast<long long>(底) - (v.表格上 + 45) - std::min(0, v.標題距離);
    const long long 列數 = std::max(0LL, 可用 / 行) + 3;
    末 = static_cast<int>(std::min<long long>(對帳末列, 本頁起始列 + 列數));
  }
  const int 尾 = ui_common::排列出貨表(頁面, v, 本頁欄(本頁起始列, 末, v.備註), 0, [&](int Y) {
    if (Y > 底) return true;
    return 紙張高度 > 0 && Y + 行 * (v.總計 ? 2 : 1) > 紙張高度;
  });
  下頁起始列 = 本頁起始列 + 1 + 尾;
  return 下頁起始列 < 對帳末列;
}

void 對帳單頁::排列標籤(ui_common::列印頁& 頁面) const {
  for (int i = 0; i < 標籤.標籤數 && i < ui_common::標籤排列設計::槽數; ++i) {
    const Label& l = 標籤.標籤文字(i);
    FontSetting f;
    f.name = l.fontName();
    f.size = l.fontSize();
    f.bold = l.fontBold();
    f.italic = l.fontItalic();
    f.underline = l.fontUnderline();
    頁面.文字(l.left(), l.top(), l.caption(), f, l.foreColor());
  }
}

// ---- Preview and printing ----------------------------------------------------------

PageGeometry 對帳單頁::紙上範圍() {
  Printer.Orientation = 列印方向(1).value() ? 2 : 1;
  return Printer.printableArea();
}

對帳單頁::紙上頁 對帳單頁::排列紙上頁(ui_common::列印頁& 頁面, const PageGeometry& 紙, ui_common::列法 分頁) {
  // The page as a whole, labels and table, drawn smaller where it is wider
  // (or taller) than the sheet prints; its rows then end on the sheet at
  // that scale. A table moved from its first place pages its rows by the
  // rule of every moved table (the whole statement's sheets counted when
  // 分頁 leaves it to the rule).
  ui_common::表格版位 位 = 分頁 == ui_common::列法::依規則 ? 表格位置於(紙) : 表格位置();
  位.分頁 = 分頁;
  位.續頁 = 本頁起始列 > 0;
  紙上頁 r;
  r.比 = ui_common::排入可印範圍(
      [&](const ui_common::表格排法& 法) -> std::vector<PrintOp>& {
        頁面 = ui_common::列印頁{};
        排列標籤(頁面);
        r.標籤數 = 頁面.內容.size();
        r.法 = 法;
        r.有下頁 = 排列本頁(頁面, 法);
        return 頁面.內容;
      },
      位, 紙.width, 紙.height);
  return r;
}

ui_common::表格版位 對帳單頁::表格位置於(const PageGeometry& 紙) {
  ui_common::表格版位 位 = 表格位置();
  if (紙.width > 0 || 紙.height > 0)
    位.頁數 = [this, 紙](ui_common::列法 分頁) {
      // The whole statement from its first row, the pages' state as it was.
      const auto 資料 = 對帳資料表;
      const auto 標題 = 標題列;
      const int 本頁 = 本頁起始列, 下頁 = 下頁起始列;
      本頁起始列 = 0;
      const int n = static_cast<int>(排列紙上各頁(紙, false, 分頁).size());
      對帳資料表 = 資料;
      標題列 = 標題;
      本頁起始列 = 本頁, 下頁起始列 = 下頁;
      return n;
    };
  return 位;
}

std::vector<ui_common::列印頁> 對帳單頁::排列紙上各頁(const PageGeometry& 紙, bool 只一頁, ui_common::列法 分頁) {
  std::vector<ui_common::列印頁> 頁面;
  for (;;) {
    ui_common::列印頁 p;
    const bool 有下頁 = 排列紙上頁(p, 紙, 分頁).有下頁;
    頁面.push_back(std::move(p));
    if (只一頁 || !有下頁 || 下頁起始列 <= 本頁起始列) break;
    // The next page begins with the headings over the row that ended this
    // one.
    本頁起始列 = 下頁起始列;
    for (int c = 0; c <= 對帳末欄; ++c)
      對帳資料表[static_cast<size_t>(本頁起始列)][static_cast<size_t>(c)] = 對帳資料表[0][static_cast<size_t>(c)];
    if (std::find(標題列.begin(), 標題列.end(), 本頁起始列) == 標題列.end()) 標題列.push_back(本頁起始列);
  }
  return 頁面;
}

void 對帳單頁::顯示本頁() {
  // The page shown holds the rows its printed sheet holds: it is laid out
  // as it prints on the queue's paper, and drawn at its design size (the
  // labels are the paper picture's own controls): as laid out where it
  // prints at that size, else laid out again at it to the same rows.
  ui_common::列印頁 頁面;
  const 紙上頁 r = 排列紙上頁(頁面, 紙上範圍());
  if (r.比 < 1) {
    頁面 = ui_common::列印頁{};
    排列本頁(頁面, r.法);
  } else {
    頁面.內容.erase(頁面.內容.begin(), 頁面.內容.begin() + static_cast<std::ptrdiff_t>(r.標籤數));
  }
  列印紙張.Cls();
  ui_common::繪出(列印紙張, 頁面);
  設下一頁(r.有下頁);
}

void 對帳單頁::列印預覽() {
  if (頁.載入中()) return;
  if (!下一頁.enabled()) {
    寫入對帳資料();
    本頁起始列 = 0;
  }
  顯示本頁();
}

void 對帳單頁::確定列印() {
  const bool 只印本頁 = 列印本頁.tag() == QStringLiteral("1");
  列印本頁.Tag = QStringLiteral("0");
  // Copies 1 to 999, else nothing is printed and the page stays.
  const std::optional<int> 份 = ui_common::列印份數(列印份數.text());
  if (!份) return;
  BusyPointer 忙碌;
  const bool 全部 = !只印本頁;
  if (全部 && !下一頁.enabled()) {
    寫入對帳資料();
    本頁起始列 = 0;
  }
  Printer.Copies = *份;
  const PageGeometry 紙 = 紙上範圍();
  Printer.DocName = QStringLiteral("對帳單");
  const int 顯示的下頁 = 下頁起始列;
  // The rule decides once for every page printed.
  std::vector<ui_common::列印頁> 頁面 = 排列紙上各頁(紙, 只印本頁, ui_common::選列法(表格位置於(紙)));
  if (const Result r = ui_common::列印頁面(std::move(頁面)); !r) MsgBox(r.error, vbCritical, QStringLiteral("錯誤提示"));
  // After all pages the page shows page 1 again, as its buttons say. The
  // page shown printed alone ends where the preview ended it, unless the
  // queue's paper changed since: then the preview shows it as printed, and
  // the next page goes on from the row the printed one ended with.
  if (全部) 列印預覽();
  else if (下頁起始列 != 顯示的下頁) 顯示本頁();
}
