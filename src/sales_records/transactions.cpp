// A day's transactions: the day chosen by the combos or the today and
// one-day-back buttons, the day's lines grouped into checkouts, one drawn
// at a time with a ╳ label on each line, paging, and the ╳ that opens the
// delete-or-return pop-up for its line.
#include "data_store/repair.h"
#include "data_store/store.h"
#include "data_store/text.h"
#include "platform/core/values.h"
#include "sales_records/pictures.h"
#include "sales_records/records_window.h"
#include "ui_common/drawn_table.h"

namespace sales_records {

using namespace platform;

namespace {

const QString k修復訊息 =
    QStringLiteral("讀取交易資料，發現錯誤，程式將自動修復，交易記錄檔案，點擊 [確定] 進行修復");

int 月份文字(const QString& t) {
  if (!t.endsWith(u'月')) return 0;
  bool ok = false;
  const int m = t.chopped(1).toInt(&ok);
  return ok && m >= 1 && m <= 12 ? m : 0;
}

int 日文字(const QString& t) {
  if (!t.endsWith(u'日')) return 0;
  bool ok = false;
  const int d = t.chopped(1).toInt(&ok);
  return ok && d >= 1 && d <= 31 ? d : 0;
}

}  // namespace

void 查詢記錄::每筆年份_Click() {
  每筆月份.Enabled = true;
  if (每筆月份.text() != u"月" && 每筆年份.text() != u"年") 日期分析();
  const int 年 = 年份文字(每筆年份.text());
  每筆月份.Clear();
  for (int m = 1; m <= 12; ++m)
    if (年 > 0 && fileExists(data_store::出售記錄檔名(年, m))) 每筆月份.AddItem(QString::number(m) + u'月');
  每筆月份.Text = QStringLiteral("月");
  // The chosen date is gone: the drawn table no longer answers to it.
  統計表格.Visible = false;
  刪除或退貨.Visible = false;
}

void 查詢記錄::每筆月份_Click() {
  每筆日期.Enabled = true;
  if (每筆月份.text() != u"月" && 每筆年份.text() != u"年") 日期分析();
}

void 查詢記錄::每筆日期_Click() {
  for (Control* c : std::initializer_list<Control*>{&統計表格, &共計筆數, &顯示筆數, &筆數按鈕(0), &筆數按鈕(1)})
    c->Visible = false;
  刪除或退貨.Visible = false;
  if (每筆日期.text() != u"日" && 每筆月份.text() != u"月" && 每筆年份.text() != u"年") {
    每筆讀取.Enabled = true;
  }
}

void 查詢記錄::日期分析() {
  每筆日期.Tag = 每筆日期.text();
  if (每筆月份.text() == u"月" || 每筆年份.text() == u"年") return;
  const int 年 = 年份文字(每筆年份.text()), 月 = sales_records::月份文字(每筆月份.text());
  每筆日期.Clear();
  if (年 > 0 && 月 > 0)
    for (int d = 1; d <= daysInMonth(年, 月); ++d) 每筆日期.AddItem(QString::number(d) + u'日');
  const int 日 = 日文字(每筆日期.tag());
  if (年 > 0 && 月 > 0 && 日 > 0 && isValidDate(年, 月, 日)) {
    每筆日期.Text = 每筆日期.tag();
    每筆讀取.Enabled = true;
  } else {
    每筆日期.Text = QStringLiteral("日");
    // No read starts: the last table was of another date.
    統計表格.Visible = false;
    刪除或退貨.Visible = false;
  }
}

void 查詢記錄::哪天紐_Click(int Index) {
  if (哪天紐(1).tag().isEmpty()) 哪天紐(1).Tag = dateText(today());
  Date d = today();
  if (Index == 0) {
    哪天紐(1).Tag = dateText(d);
  } else {
    d = addDays(parseDate(哪天紐(1).tag()).value_or(today()), -1);
    哪天紐(1).Tag = dateText(d);
  }
  // The year may lie outside the list: the text is set all the same.
  每筆年份.Text = QString::number(d.year) + u'年';
  每筆月份.Text = QString::number(d.month) + u'月';
  每筆日期.Text = QString::number(d.day) + u'日';
  日期分析();
  for (ComboBox* c : {&每筆年份, &每筆月份, &每筆日期}) c->Enabled = true;
  每筆日期_Click();
}

void 查詢記錄::每筆讀取_Timer() {
  每筆讀取.Enabled = false;
  刪除或退貨.Visible = false;
  清除選取();
  const int 年 = 年份文字(每筆年份.text()), 月 = sales_records::月份文字(每筆月份.text()), 日 = 日文字(每筆日期.text());
  每日交易 讀 = 年 > 0 && 月 > 0 && 日 > 0 ? 讀取每日交易(年, 月, 日, 不列入計算.value() == 1) : 每日交易{};
  if (讀.讀取.unreadable()) {
    // Told; the day shown read again that cannot be read now keeps its
    // transactions, and the next read tries the file again.
    data_store::報告無法讀取({讀.讀取});
    if (交易.讀取.read() && 交易.年 == 年 && 交易.月 == 月 && 交易.日 == 日) 讀 = std::move(交易);
  }
  交易 = std::move(讀);
  if (交易.損壞) {
    MsgBox(k修復訊息, vbExclamation, QStringLiteral("檔案需修復提示"));
    data_store::修復出售記錄(年, 月);
    // Nothing was rewritten (no line could be kept): the day shows what was read.
  }
  共計筆數.Caption = QStringLiteral("共計交易次數 ") + QString::number(交易.交易數) + QStringLiteral(" 筆");
  共計筆數.Tag = QString::number(交易.交易數);
  查無提示.Visible = false;
  if (!交易.行.empty()) {
    筆數按鈕(0).Visible = true;
    筆數按鈕(1).Visible = true;
    筆數按鈕(0).Enabled = false;
    筆數按鈕(0).Picture = 記錄圖(QStringLiteral("上下筆圖"), 4);
    筆數按鈕(1).Enabled = true;
    筆數按鈕(1).Picture = 記錄圖(QStringLiteral("上下筆圖"), 2);
    共計筆數.Visible = true;
    顯示筆數.Visible = true;
    顯示筆數.Tag = "1";
    今天出售記錄();
  } else {
    // A file that could not be read is no day without sales (told above).
    查無提示.Visible = !交易.讀取.unreadable();
    統計表格.Visible = false;
  }
}

void 查詢記錄::今天出售記錄() {
  統計表格.Visible = false;
  const double 大小 = Val(文字大小.text());
  統計表格.FontName = QStringLiteral("細明體");
  統計表格.FontSize = 大小;
  長度記錄.FontSize = 大小;
  const int 行高 = data_store::字體行高(大小);
  統計表格.Cls();
  for (int i : 移除商品.indices()) {
    移除商品(i).Visible = false;
    移除商品(i).FontSize = 大小;
  }
  const std::vector<QStringList> 格 = 交易表格(交易, static_cast<int>(Val(顯示筆數.tag())), &顯示行號);
  // The band after the last line stays empty, outside the final size.
  const int k = static_cast<int>(格.size()) + 1;
  統計表格.Height = k * 行高 + 360;
  統計表格.Width = 30000;
  ui_common::表格樣式 樣式;
  樣式.行高 = 行高;
  樣式.帶高 = 行高;
  樣式.文字上 = 45;
  樣式.首欄左 = 90;
  樣式.欄前距 = 120;
  樣式.欄後距 = 120;
  樣式.橫線位移 = 0;
  樣式.外框 = true;
  樣式.全寬 = 30000;
  樣式.帶色 = ui_common::表格顏色(data_store::設定值[data_store::設定項::表格顏色]);
  const auto 欄 = ui_common::表格繪製(統計表格, 長度記錄, 格, 樣式);
  const int 右 = 欄.empty() ? 0 : 欄.back().線;
  // A ╳ on every line; labels are made as a long checkout needs them.
  for (int j = 0; j < static_cast<int>(顯示行號.size()); ++j) {
    if (!移除商品.exists(j)) 移除商品.Load(j);
    Label& l = 移除商品(j);
    l.Move(380, (j + 1) * 行高 + 45);
    l.ForeColor = Color(0x00C0C0C0);
    l.Visible = true;
    l.ZOrder(0);
  }
  統計表格.Width = 右 + 15;
  統計表格.Height = (k - 1) * 行高 + 15;
  顯示筆數.Caption = QStringLiteral("顯示筆數 ") + 顯示筆數.tag();
  統計表格.Visible = true;
  捲軸分析();
}

void 查詢記錄::筆數按鈕_Click(int Index) {
  刪除或退貨.Visible = false;
  const int 顯示 = static_cast<int>(Val(顯示筆數.tag())), 共計 = static_cast<int>(Val(共計筆數.tag()));
  if (Index == 0 && 顯示 > 1) {
    顯示筆數.Tag = QString::number(顯示 - 1);
    今天出售記錄();
    if (顯示 - 1 == 1) {
      筆數按鈕(0).Picture = 記錄圖(QStringLiteral("上下筆圖"), 4);
      筆數按鈕(0).Enabled = false;
    }
    筆數按鈕(1).Enabled = true;
    筆數按鈕(1).Picture = 記錄圖(QStringLiteral("上下筆圖"), 2);
  } else if (Index == 1 && 共計 > 顯示) {
    顯示筆數.Tag = QString::number(顯示 + 1);
    今天出售記錄();
    if (共計 == 顯示 + 1) {
      筆數按鈕(1).Picture = 記錄圖(QStringLiteral("上下筆圖"), 5);
      筆數按鈕(1).Enabled = false;
    }
    筆數按鈕(0).Enabled = true;
    筆數按鈕(0).Picture = 記錄圖(QStringLiteral("上下筆圖"), 0);
  }
}

void 查詢記錄::統計表格_MouseMove() {
  for (int i : 移除商品.indices())
    if (移除商品(i).foreColor() == Color(255)) 移除商品(i).ForeColor = Color(0x00C0C0C0);
}

void 查詢記錄::移除商品_MouseUp(int Index) {
  if (Index < 0 || Index >= static_cast<int>(顯示行號.size())) return;
  // The line the label shows, from the month that was read with the table.
  const 交易行& l = 交易.行.at(static_cast<size_t>(顯示行號[static_cast<size_t>(Index)]));
  選取 = data_store::列出出售記錄{交易.年, 交易.月, l.記錄序號, l.記錄};
  刪除或退貨.Tag = QString::number(l.記錄序號);
  // Centred in the visible work area.
  刪除或退貨.Left = std::max(0, (列印範圍.width() - 刪除或退貨.width()) / 2);
  刪除或退貨.Top = std::max(0, (列印範圍.height() - 刪除或退貨.height()) / 2);
  刪除或退貨.Visible = true;
  刪除或退貨.ZOrder(0);
}

}  // namespace sales_records
