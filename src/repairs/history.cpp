// The history of collected orders: the aligned list, its clicks, printing
// through the list-printing page and the export to the clipboard.
#include "platform/windows/window_catalog.h"
#include "repairs/repair_texts.h"
#include "repairs/repair_window.h"
#include "ui_common/aligned_list.h"

using namespace platform;

namespace repairs {

namespace {

// Turns the orders in state 2 into rows under one heading, for the list and for the clipboard. The
// timer handler fills the list and records each row's table index in 清單序號; the click handlers go
// back through it to set 選定維修. Those indexes hold only for the table they were built from, so a
// reload with the list visible starts the timer again.
const QStringList 表頭{QStringLiteral("送修人"),   QStringLiteral("聯絡電話"), QStringLiteral("購買日期"),
                       QStringLiteral("送修商品"), QStringLiteral("商品金額"), QStringLiteral("故障現象"),
                       QStringLiteral("記錄日期"), QStringLiteral("修好日期"), QStringLiteral("維修費"),
                       QStringLiteral("手續費"),   QStringLiteral("修理位置"), QStringLiteral("備註"),
                       QStringLiteral("共計費用")};

// A line break inside a cell shows as one blank (the file keeps it).
QString 單行(const QString& s) {
  if (!s.contains(u'\r') && !s.contains(u'\n')) return s;
  QString t = s;
  // The pair goes first; otherwise one CRLF would become two blanks.
  t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  t.replace(u'\r', u' ');
  t.replace(u'\n', u' ');
  return t;
}

// Cells must keep the order of 表頭; the last is worked out from the two fees, not stored.
QStringList 列格(const data_store::維修記錄& r) {
  return {單行(r.送修人),   單行(r.電話),     單行(r.購買日期), 單行(r.送修商品), 單行(r.商品金額),
          單行(r.故障現象), 單行(r.登記日期), 單行(r.修好日期), 單行(r.維修費),   單行(r.手續費),
          單行(r.修理位置), 單行(r.備註),     費用合計(r.維修費, r.手續費)};
}

}  // namespace

void 維修視窗::自動排列_Timer() {
  // Switched off first, so each request fills the list once.
  自動排列.Enabled = false;
  關閉彈出(true, true, true);
  新增維修窗.Visible = false;
  維修資料清單.Clear();
  清單寬度.Tag = "0";
  清單序號.clear();
  ui_common::自動排列 表(表頭);
  for (int i = 0; i < 維修筆數(); ++i) {
    const data_store::維修記錄& r = 維修表.記錄[static_cast<size_t>(i)];
    if (狀態值(r.維修狀態) != 2) continue;
    表.加入(列格(r));
    清單序號.push_back(i);
  }
  表.填入(維修資料清單);
  // Every line is as wide as the heading: each column is filled up.
  清單寬度.Caption = 表.行(-1);
  清單寬度.Tag = QString::number(清單寬度.width());
  if (清單寬度.width() > 維修資料清單.width()) 維修資料清單.setHorizontalExtent(1300);
  for (Control* c : std::initializer_list<Control*>{&維修窗A, &修選窗A, &維修窗B, &修選窗B, &新增維修窗})
    c->Visible = false;
  維修資料清單.ZOrder(0);
  維修資料清單.Visible = true;
  關閉清單.Visible = true;
}

void 維修視窗::維修資料清單_Click() {
  const int j = 維修資料清單.listIndex();
  const int n = 維修資料清單.listCount();
  const int k = n - j - 1;
  // Row 0 is the heading and the orders run backwards below it: with 3 orders n is 4, so row 1
  // gives k = 2 and row 3 gives k = 0. No selection (-1) also ends here.
  if (j <= 0 || k < 0 || k >= static_cast<int>(清單序號.size())) {
    設刪除(false);
    return;
  }
  選定維修 = 清單序號[static_cast<size_t>(k)];
  設刪除(true);
  操縱說明1.Caption = QStringLiteral("點擊清單二下可對記錄進行修改");
}

void 維修視窗::維修資料清單_DblClick() {
  const int j = 維修資料清單.listIndex();
  const int k = 維修資料清單.listCount() - j - 1;
  if (j <= 0 || k < 0 || k >= static_cast<int>(清單序號.size())) return;
  選定維修 = 清單序號[static_cast<size_t>(k)];
  維修資料清單.Visible = false;
  關閉清單.Visible = false;
  修好商品資料();
  修改.Tag = "3";
}

void 維修視窗::關閉清單_MouseMove() {
  維修資料清單.Visible = false;
  關閉清單.Visible = false;
  顯示看板();
  設刪除(false);
}

void 維修視窗::列印清單_MouseUp() {
  if (Form* p = openWindow(QStringLiteral("P_列印"))) {
    p->Show();
    p->ZOrder(0);
    p->Tag = QStringLiteral("3");
  }
}

QString 維修視窗::匯出文字() const {
  std::vector<QStringList> 列;
  // Counts down so that the export has the list's order, last table entry first.
  for (int i = 維修筆數() - 1; i >= 0; --i) {
    const data_store::維修記錄& r = 維修表.記錄[static_cast<size_t>(i)];
    if (狀態值(r.維修狀態) == 2) 列.push_back(列格(r));
  }
  return ui_common::轉至Excel文字(表頭, 列, true);
}

void 維修視窗::轉至Excel_MouseUp() {
  // A count of 1 is the heading alone.
  if (維修資料清單.listCount() <= 1) return;
  ui_common::轉至Excel(匯出文字());
}

}  // namespace repairs
