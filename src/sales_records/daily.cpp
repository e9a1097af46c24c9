// The daily window 日交易窗: a month's or a day's sales as a column-aligned
// list, with the category filter, the all / cash / on-account views, the
// column boxes and the clipboard export.
#include "data_store/repair.h"
#include "platform/core/values.h"
#include "sales_records/pictures.h"
#include "sales_records/records_window.h"
#include "ui_common/aligned_list.h"

namespace sales_records {

using namespace platform;

namespace {

const QString k修復訊息 =
    QStringLiteral("讀取交易資料，發現錯誤，程式將自動修復，交易記錄檔案，點擊 [確定] 進行修復");

}  // namespace

void 查詢記錄::重置遮掩月份(int m) {
  if (m < 1 || m > 12) return;
  遮蓋日期.Visible = false;
  遮蓋日期.Tag = "0";
  遮蓋月份.Visible = false;
  遮蓋月份.Picture = 記錄圖(QStringLiteral("月份圖"), m);
  遮蓋月份.Left = 顯示月份(m).left();
  遮蓋月份.Visible = true;
  遮蓋月份.Tag = QString::number(m);
  每日種類查詢.Clear();
  每日種類查詢.Text = QStringLiteral("全部種類");
  讀取本月出售資料(年份文字(每日查詢年.text()), m);
}

void 查詢記錄::重置遮掩日期(int d) {
  遮蓋日期.Visible = false;
  遮蓋日期.Picture = 記錄圖(QStringLiteral("日期圖"), d);
  遮蓋日期.Top = 顯示日期(d).top();
  遮蓋日期.Visible = true;
  遮蓋日期.Tag = QString::number(d);
  讀取本月出售資料(年份文字(每日查詢年.text()), static_cast<int>(Val(遮蓋月份.tag())));
}

void 查詢記錄::每日查詢年_Click() {
  每日種類查詢.Clear();
  每日種類查詢.Text = QStringLiteral("全部種類");
  讀取本月出售資料(年份文字(每日查詢年.text()), static_cast<int>(Val(遮蓋月份.tag())));
}

void 查詢記錄::讀取本月出售資料(int 年, int 月) {
  清除選取();
  const QString 年月 = 每日查詢年.text() + QString::number(月) + u'月';
  if (年 <= 0 || 月 < 1 || 月 > 12 || !fileExists(data_store::出售記錄檔名(年, 月))) {
    交易清單.Clear();
    交易清單.AddItem(QStringLiteral("查無 : ") + 年月 + QStringLiteral(" 交易記錄"));
    日清單 = std::make_shared<const 每日清單>();
    return;
  }
  const bool 收集 = 每日種類查詢.listCount() == 0;
  每日條件 條件;
  條件.日 = static_cast<int>(Val(遮蓋日期.tag()));
  條件.種類 = 收集 ? QString() : 每日種類查詢.text();
  條件.收集種類 = 收集;
  for (int i = 0; i < 3; ++i)
    if (每日查法(i).value()) 條件.查法 = i;
  auto 讀 = std::make_shared<const 每日清單>(sales_records::讀取本月出售資料(年, 月, 條件));
  if (讀->讀取.unreadable()) {
    // Told; the same list read again that cannot be read now keeps what it
    // showed, and the next read tries the file again.
    data_store::報告無法讀取({讀->讀取});
    if (日清單->讀取.read() && 日清單->年 == 年 && 日清單->月 == 月 && 日清單->條件 == 條件) 讀 = 日清單;
  }
  日清單 = std::move(讀);
  if (收集) {
    // The sorted hidden list orders the categories as the shop knows them.
    共用清單.Clear();
    for (const QString& c : 日清單->種類) 共用清單.AddItem(c);
    for (int i = 0; i < 共用清單.listCount(); ++i) 每日種類查詢.AddItem(共用清單.List(i));
    每日種類查詢.AddItem(QStringLiteral("全部種類"));
    每日種類查詢.Text = QStringLiteral("全部種類");
  }
  QStringList 頭 = 每日表頭();
  for (int k = 0; k < 每日欄數; ++k)
    if (清單選項(k).value() != 1) 頭[k].clear();
  // The running total ends the line: it gets no blanks after it.
  填入對齊清單(交易清單, 對齊清單(頭, std::shared_ptr<const std::vector<查詢列>>(日清單, &日清單->列), 每日格文, 日累計,
                              日清單->寬.data()));
  交易清單.setHorizontalExtent(1300);
  if (日清單->損壞) {
    MsgBox(k修復訊息, vbExclamation, QStringLiteral("檔案需修復提示"));
    data_store::修復出售記錄(年, 月);
  }
}

void 查詢記錄::轉至Excel_MouseUp() {
  std::array<bool, 每日欄數> 顯示{};
  for (int k = 0; k < 每日欄數; ++k) 顯示[static_cast<size_t>(k)] = 清單選項(k).value() == 1;
  const QString 文字 = 每日匯出文字(*日清單, 顯示);
  if (文字.isEmpty()) return;
  ui_common::轉至Excel(文字);
}

}  // namespace sales_records
