// The file query 查詢視窗: a month file or a whole year read into the list,
// the day list, the chosen line and the query buttons that narrow the list
// by its values, the column boxes, `返回` and printing the list.
#include "platform/core/values.h"
#include "sales_records/records_window.h"

namespace sales_records {

using namespace platform;

namespace {

const int 清單欄[] = {欄條碼, 欄分類, 欄品名, 欄規格, 欄成本價, 欄交易價, 欄數量, 欄出售日期, 欄累積金額};

}  // namespace

void 填入對齊清單(ListBox& 清單, const 對齊清單& 行們) {
  const bool 原可見 = 清單.visible();
  清單.Visible = false;
  if (清單.sorted()) {  // each line finds its own place
    清單.Clear();
    QStringList 行;
    行.reserve(行們.行數());
    for (int i = 0; i < 行們.行數(); ++i) 行 << 行們.行(i);
    清單.AddItems(行);
  } else {
    // The list builds the lines it draws; the table stays shared with it.
    清單.setLines(行們.行數(), [行們](int i) { return 行們.行(i); });
  }
  清單.Visible = 原可見;
}

void 查詢記錄::建立檔案清單() {
  if (檔案清單.listCount() > 0) return;
  const QStringList 項目 = 月份項目清單(today().year);
  for (const QString& t : 項目) 檔案清單.AddItem(t);
  檔案清單.Tag = 月份項目(today().year, today().month);
  if (檔案清單.listCount() == 0) {
    MsgBox(QStringLiteral("查無紀錄資料"), vbExclamation, QStringLiteral("問題提示"));
    return;
  }
  for (int i = 0; i < 檔案清單.listCount(); ++i)
    if (檔案清單.List(i) == 檔案清單.tag()) 檔案清單.ListIndex = i;
}

void 查詢記錄::預設狀態() {
  已排列 = false;
  清除選取();
  const char* 名[] = {"條碼", "分類", "品名", "規格", "進貨價", "成交價", "數量", "進貨日期", "出售日期"};
  for (int k = 0; k < 9; ++k) {
    查詢按鈕(k).Caption = QString::fromUtf8(名[k]);
    查詢按鈕(k).Enabled = false;
  }
  查詢日.Visible = true;
  查詢日.Text = QStringLiteral("日");
}

void 查詢記錄::檔案清單_Click() {
  if (選定月份檔()) 天數查詢();
}

void 查詢記錄::詳細查年_Click() {
  查詢日.Enabled = false;
  紀錄清單.Clear();
  清除選取();
  檔案清單.ListIndex = -1;
  const int 年 = 年份文字(詳細查年.text());
  if (年 <= 0 || !有出售記錄(年)) {
    紀錄清單.AddItem(QStringLiteral("查無！ ") + 詳細查年.text() + QStringLiteral("的出售記錄！"));
    return;
  }
  讀取年 = 年;
  讀取月 = 0;
  整年讀取.Enabled = true;
}

void 查詢記錄::報告讀取損壞(const 讀取狀態& st) {
  // Files there that could not be read, all in one message; they are no
  // missing month.
  data_store::報告無法讀取(st.未讀月份);
  if (st.損壞)
    MsgBox(QStringLiteral("出售記錄檔案 ") + 月份項目(st.損壞年, st.損壞月) + QStringLiteral(" 第 ") +
               QString::number(st.損壞行 + 1) + QStringLiteral(" 行的資料已損壞，只列出之前讀取的記錄"),
           vbExclamation, QStringLiteral("錯誤提示"));
  else if (!st.存在 && st.未讀月份.empty())
    MsgBox(QStringLiteral("找不到出售記錄檔案，無法讀取"), vbExclamation, QStringLiteral("錯誤提示"));
}

// The column boxes are ticked where the listed lines hold data (the
// purchase date column stays as it is); no layout runs meanwhile.
void 查詢記錄::勾選有資料欄() {
  查詢中 = true;
  for (int k : 清單欄) 顯示選項(k).Value = (顯示表->有資料欄 >> k) & 1 ? 1 : 0;
  查詢中 = false;
}

// The read just made into 顯示表, as 讀取表 keeps it: all but its lines.
void 查詢記錄::記下讀取() {
  讀取表.列.clear();
  讀取表.種類 = 顯示表->種類;
  讀取表.年 = 顯示表->年;
  讀取表.月 = 顯示表->月;
  讀取表.表頭 = 顯示表->表頭;
  讀取表.合計 = 顯示表->合計;
}

// A read's table becomes the one shown, laid out when the layout timer runs.
void 查詢記錄::顯示讀取(std::shared_ptr<const 查詢表> 表) {
  顯示表 = std::move(表);
  記下讀取();
  勾選有資料欄();
  花費共計2.Tag = 讀取表.合計;
  自動並排.Enabled = true;
}

void 查詢記錄::讀取查詢檔案_Timer() {
  BusyPointer 忙碌;
  讀取查詢檔案.Enabled = false;
  清除選取();
  auto 表 = std::make_shared<查詢表>();
  const 讀取狀態 st = 讀取月份(讀取年, 讀取月, 不列入計算.value() == 1, *表);
  // The month shown read again (返回, the refresh after a deletion) that
  // cannot be read now: its lines stay listed as they were, and the next
  // read tries the file again.
  const bool 重讀 = 讀取表.種類 == 讀取種類::月份 && 讀取表.年 == 讀取年 && 讀取表.月 == 讀取月;
  if (st.未讀月份.empty() || !重讀) 顯示讀取(std::move(表));
  報告讀取損壞(st);
}

void 查詢記錄::整年讀取_Timer() {
  BusyPointer 忙碌;  // twelve month files of a busy shop
  整年讀取.Enabled = false;
  預設狀態();
  // The table shown goes first (the list let go of its lines at the click):
  // the year read next takes its memory instead of as much again beside it.
  顯示表.reset();
  auto 表 = std::make_shared<查詢表>();
  讀取狀態 st;
  try {
    st = 讀取整年(讀取年, 不列入計算.value() == 1, *表);
  } catch (...) {
    // A read that fails (no memory for the year) leaves the year's heads
    // and no line in place of the table let go, so that the list, its
    // buttons and its layout go on; the fault itself is told as every
    // handler's is.
    *表 = 查詢表{};
    表->種類 = 讀取種類::整年;
    表->表頭 = 整年表頭();
    顯示讀取(std::move(表));
    throw;
  }
  顯示讀取(std::move(表));
  報告讀取損壞(st);
}

void 查詢記錄::天數查詢() {
  int 年 = 0, 月 = 0;
  if (!解析月份項目(檔案清單.text(), 年, 月)) return;
  查詢日.Clear();
  查詢日.Tag = QString::number(年) + u'年' + QString::number(月) + u'月';
  for (int d = 1; d <= daysInMonth(年, 月); ++d) 查詢日.AddItem(QString::number(d) + u'日');
  查詢日.Text = QStringLiteral("日");
  查詢日.Enabled = true;
}

void 查詢記錄::查詢日_Click() {
  if (查詢日.listIndex() < 0) return;
  查詢日.Visible = false;
  查詢按鈕(8).Caption = 查詢日.tag() + 查詢日.text();
  查詢按鈕_Click(8);
}

void 查詢記錄::返回_Click() {
  預設狀態();
  // The last read again, of the file or year it was read from.
  if (讀取表.種類 == 讀取種類::整年 && 讀取年 > 0) 整年讀取.Enabled = true;
  // A month read is repeated only while its month is the one selected.
  if (讀取表.種類 == 讀取種類::月份 && 讀取年 > 0 && 讀取月 > 0 && 檔案清單.listIndex() >= 0) 讀取查詢檔案.Enabled = true;
}

void 查詢記錄::列印範圍_Click() { 選定月份檔(); }

// The file list's month becomes the one to read (the view reset first);
// false when no month is chosen.
bool 查詢記錄::選定月份檔() {
  預設狀態();
  if (檔案清單.listIndex() < 0) return false;
  int 年 = 0, 月 = 0;
  if (!解析月份項目(檔案清單.text(), 年, 月)) return false;
  讀取年 = 年;
  讀取月 = 月;
  讀取查詢檔案.Enabled = true;
  if (詳細查年.text() != u"請選擇年份") 詳細查年.Text = QStringLiteral("請選擇年份");
  return true;
}

void 查詢記錄::列印清單_Click() {
  if (Form* p = openWindow(QStringLiteral("P_列印"))) {
    p->Show();
    p->ZOrder(0);
    p->Tag = QStringLiteral("4");
  }
}

void 查詢記錄::紀錄清單_Click() {
  const int 行號 = 紀錄清單.listIndex();
  if (行號 <= 0) return;
  const int r = 紀錄清單.listCount() - 行號 - 1;
  if (r < 0 || r >= static_cast<int>(顯示表->列.size())) return;
  const 查詢列& row = 顯示表->列[static_cast<size_t>(r)];
  const QString 品名 = row.格(欄品名);
  退貨按鈕.Caption = 品名 + QStringLiteral(" (退貨)");
  退貨按鈕.ToolTipText = QStringLiteral("將此 (") + 品名 + QStringLiteral(") 商品進行退貨");
  for (int k = 0; k < 9; ++k) {
    查詢按鈕(k).Caption = row.格(k);
    查詢按鈕(k).Enabled = !row.格(k).isEmpty();
  }
  刪除或退貨.Tag = QString::number(row.記錄序號);
  // A line of a year read names no line of its file: it narrows the list
  // but cannot be deleted or returned.
  if (row.記錄序號 >= 0) {
    選取 = row.列出();
    刪除清單.Enabled = true;
    退貨按鈕.Enabled = !品名.isEmpty();
  } else {
    選取.reset();
    刪除清單.Enabled = false;
    退貨按鈕.Enabled = false;
  }
}

void 查詢記錄::查詢按鈕_Click(int Index) {
  查詢日.Visible = false;
  清除選取();
  const QString 值 = 查詢按鈕(Index).caption();
  顯示表 = std::make_shared<const 查詢表>(查詢篩選(*顯示表, Index, 值));
  花費共計.Tag = 顯示表->合計;
  // The boxes follow the kept lines; no layout runs while they change.
  勾選有資料欄();
  返回.Enabled = true;
  陣列自動排列.Enabled = true;
}

void 查詢記錄::顯示選項_Click(int) {
  if (查詢中) return;
  if (!已排列) return;
  // A new layout: the chosen line is chosen again by a click.
  清除選取();
  自動並排.Enabled = true;
}

void 查詢記錄::排列清單() {
  BusyPointer 忙碌;  // a year's lines laid out
  清除選取();
  已排列 = true;
  QStringList 頭;
  for (int k = 0; k < 10; ++k) 頭 << QString();
  for (int k : 清單欄)
    if (顯示選項(k).value() == 1) 頭[k] = 顯示表->表頭.value(k);
  填入對齊清單(紀錄清單, 對齊清單(頭, std::shared_ptr<const std::vector<查詢列>>(顯示表, &顯示表->列), 查詢格文, -1,
                              顯示表->寬.data()));
  紀錄清單.setHorizontalExtent(1300);
}

}  // namespace sales_records
