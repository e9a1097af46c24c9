// The calculator pad on the grid's price and quantity cells, and the date
// picker on its two date columns.
#include "platform/core/dates.h"
#include "platform/core/values.h"
#include "purchases/purchases_window.h"

namespace purchases {

using namespace platform;

namespace {
constexpr Color k白 = RGB(255, 255, 255);
constexpr Color k橙 = RGB(255, 192, 128);
}  // namespace

// ---- Calculator pad -----------------------------------------------------------------------

void 進貨商窗::開啟數字框() {
  // The point is typed into a price only; money form for the grid's cells.
  鍵盤.欄位表.erase(std::remove_if(鍵盤.欄位表.begin(), 鍵盤.欄位表.end(),
                                   [](const ui_common::計算鍵盤::欄位& f) { return f.代碼 == 1; }),
                    鍵盤.欄位表.end());
  鍵盤.欄位表.insert(鍵盤.欄位表.begin(),
                     {1, &修改區, 選定格[0] == 6, ui_common::計算鍵盤::整理::金額});
  const int left = 新進貨窗.left() + 限制範圍.left() + 出售表格.left() + 修改框.left() + 修改框.width() + 60;
  int top = 新進貨窗.top() + 限制範圍.top() + 出售表格.top() + 修改框.top() - 800;
  if (top + 數字框.height() > Height) top = Height - 數字框.height() - 120;
  鍵盤.開啟(1, left, top);
}

void 進貨商窗::數字框確定() {
  const int r = 選定格[1], k = 選定格[0];
  if (r < 1 || r >= 表格列數 || (k != 6 && k != 7)) return;
  表格列& 列 = 表格內容[static_cast<size_t>(r)];
  列[static_cast<size_t>(k)] = numberText(Val(修改區.text()));
  列[8] = numberText(Val(列[6]) * Val(列[7]));
  今天出售記錄();
}

// ---- Date picker ---------------------------------------------------------------------------

void 進貨商窗::開啟日期選項(int 欄) {
  const Date 今 = today();
  const QString 格 = 表格內容[static_cast<size_t>(選定格[1])][static_cast<size_t>(欄)];
  if (const auto d = parseDate(格)) {
    年選項(0).Text = QString::number(d->year) + QStringLiteral("年");
    月選項(0).Text = QString::number(d->month) + QStringLiteral("月");
    日選項(0).Text = QString::number(d->day) + QStringLiteral("日");
  } else {
    年選項(0).Text = QString::number(今.year) + QStringLiteral("年");
    月選項(0).Text = QString::number(今.month) + QStringLiteral("月");
    日選項(0).Text = QStringLiteral("日");
  }
  // Purchase dates are of this year; production dates of any listed year.
  if (欄 == 10) {
    功能標籤->Caption = QStringLiteral("進貨日期選項");
    年選項(0).Text = QString::number(今.year) + QStringLiteral("年");
    年選項(0).Enabled = false;
  } else {
    功能標籤->Caption = QStringLiteral("生產日期選項");
    年選項(0).Enabled = true;
  }
  月選項(0).Enabled = true;
  日選項(0).Enabled = true;
  PictureBox& 框 = 日期選項(0);
  int top = 修改框.top() + 出售表格.top();
  if (top + 框.height() > 限制範圍.height()) top = 限制範圍.height() - 框.height() - 60;
  框.Move(修改框.left() + 出售表格.left(), top);
  日期.索引 = 0;
  日期.天數查詢();
  日期選項後();
  框.Visible = true;
  框.ZOrder(0);
}

void 進貨商窗::日期選項後() {
  // The day list shows its placeholder in orange, a day in white.
  日選項(0).BackColor = 日選項(0).text() == u"日" ? k橙 : k白;
}

void 進貨商窗::日期寫入格() {
  const int r = 選定格[1], k = 選定格[0];
  if (r < 1 || r >= 表格列數 || (k != 10 && k != 11)) return;
  // Only a real date is written: the lists are picks, so this holds unless
  // the day is still the placeholder.
  const QString 文 = 年選項(0).text() + 月選項(0).text() + 日選項(0).text();
  if (!parseDate(文)) return;
  表格內容[static_cast<size_t>(r)][static_cast<size_t>(k)] = 文;
  今天出售記錄();
}

void 進貨商窗::連接鍵盤日期() {
  // The pad's 確定 stores the cell and its row's amount before it closes.
  鍵盤.轉往下欄 = [this] {
    if (鍵盤目標 == 1) 數字框確定();
    return false;
  };
  // A year or month chosen keeps the picker open and writes the cell when
  // the day shown is still a day of that month; a day or 今天 writes and
  // closes.
  日期.年月後 = [this](int) {
    日期選項後();
    if (日選項(0).text() != u"日") 日期寫入格();
  };
  日期.完成 = [this] {
    日期選項(0).Visible = false;
    日期寫入格();
  };
}

}  // namespace purchases
