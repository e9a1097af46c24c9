// The frame of the records window: opening and its starting layout, the
// mode switch, the option that leaves unpaid on-account lines out, the
// table font size, the scroll bars of a drawn table, and the exit.
#include "platform/core/values.h"
#include "sales_records/pictures.h"
#include "sales_records/records_window.h"
#include "ui_common/main_window_link.h"
#include "ui_common/picture_store.h"
#include "ui_common/window_frame.h"

namespace sales_records {

using namespace platform;

void 查詢記錄::Form_Load() {
  刪除或退貨.Picture = ui_common::圖庫::圖(QStringLiteral("刪退圖"));
  確定刪除.Picture = ui_common::圖庫::圖(QStringLiteral("刪退貨圖"), 0);
  確定退貨.Picture = ui_common::圖庫::圖(QStringLiteral("刪退貨圖"), 1);
  // Design size, centred; a smaller screen gets the screen's size.
  ui_common::限於螢幕(*this);
  // On a screen lower than the window's design the analysis panel starts
  // under the mode bar and its expense area right under the income area,
  // so that its last row (the balance) is still on the window.
  if (Height < 9375) {
    統計分析窗.Top = 480;
    扣支區.Top = Picture1.top() + Picture1.height();
  }
  ui_common::置中(*this);
  視窗調整.Enabled = true;
}

void 查詢記錄::視窗調整_Timer() {
  取消.Left = Width - 取消.width() - 120;
  for (Control* c : std::initializer_list<Control*>{&捲軸上下, &捲軸左右, &查詢視窗, &列印範圍}) c->Visible = false;
  日交易窗.Move(0, 0, Width, Height);
  交易清單.Height = 日交易窗.height() - (交易清單.top() + 240);
  交易清單.Width = 日交易窗.width() - (交易清單.left() + 240);
  視窗調整.Enabled = false;
}

void 查詢記錄::清除選取() {
  選取.reset();
  刪除清單.Enabled = false;
  退貨按鈕.Enabled = false;
  退貨按鈕.Caption = QStringLiteral("退貨");
}

void 查詢記錄::查詢功能_Click() {
  清除選取();
  不列入功能.Visible = true;
  for (Control* c : std::initializer_list<Control*>{&日交易窗, &統計分析窗, &刪除或退貨, &列印範圍, &已售查法,
                                                    &每筆查法, &每天功能, &統計表格, &列印紙張, &選項欄3, &選項欄4})
    c->Visible = false;
  統計表格.Move(240, 600);
  統計表格.FontBold = false;
  for (Control* c : std::initializer_list<Control*>{&列印, &字型設定, &捲軸上下, &捲軸左右, &查詢視窗})
    c->Visible = false;
  for (int i : 移除商品.indices()) 移除商品(i).Visible = false;
  const QString 模式 = 查詢功能.text();
  if (模式 != u"檔案查詢") {
    列印範圍.Move(0, 600, Width, Height - 600);
    區域圖.Width = 列印範圍.width();
    列印範圍.Visible = true;
    字型設定.Visible = true;
  }
  if (模式 == u"每日交易記錄") {
    日交易窗.Move(0, 0);
    日交易窗.Visible = true;
    日交易窗.ZOrder(0);
    查詢功能.ZOrder(0);
    每日查詢年.Text = QString::number(today().year) + u'年';
    重置遮掩月份(today().month);
  } else if (模式 == u"每筆交易查詢") {
    每筆年份.Text = QStringLiteral("年");
    每筆月份.Text = QStringLiteral("月");
    每筆月份.Enabled = false;
    每筆日期.Text = QStringLiteral("日");
    每筆日期.Enabled = false;
    每筆查法.Move(120, 120);
    每筆查法.Visible = true;
  } else if (模式 == u"商品出售統計") {
    已售查法.Move(120, 120);
    已售查法.Visible = true;
    統計模式開啟(模式);
  } else if (模式 == u"每月收入統計") {
    每天功能.Move(120, 120);
    每天功能.Visible = true;
    統計模式開啟(模式);
  } else if (模式 == u"檔案查詢") {
    查詢視窗.Move(0, 600, Width, Height - 600);
    色階.Width = 查詢視窗.width();
    紀錄清單.Width = 查詢視窗.width() - 紀錄清單.left() - 240;
    紀錄清單.Height = 查詢視窗.height() - 紀錄清單.top() - 240;
    查詢視窗.Visible = true;
    查詢視窗.ZOrder(0);
    建立檔案清單();
  }
}

void 查詢記錄::不列入計算_Click() {
  不列入圖(0).Visible = 不列入計算.value() == 0;
  不列入圖(1).Visible = 不列入計算.value() == 1;
}

void 查詢記錄::不列入圖_MouseUp(int Index) { 不列入計算.Value = Index == 0 ? 1 : 0; }

void 查詢記錄::文字大小_Click() {
  if (每筆查法.visible() && 交易.交易數 > 0 && 統計表格.visible()) 今天出售記錄();
  if (已售查法.visible() && 統計表格.visible()) 繪出統計();
}

void 查詢記錄::捲軸分析() {
  列印範圍.Width = Width;
  列印範圍.Height = Height - 列印範圍.top();
  捲軸上下.Value = 0;
  捲軸左右.Value = 0;
  捲軸上下.Visible = false;
  捲軸左右.Visible = false;
  統計表格.Move(240, 600);
  // One step is 360 twips; the bars have no ceiling of their own, so any
  // table can be scrolled to its end.
  auto 步數 = [](int excess) { return excess < 1 ? 0 : static_cast<int>(roundEven((excess + 20) / 360.0)); };
  if (統計表格.height() + 統計表格.top() > 列印範圍.height()) {
    捲軸上下.Move(列印範圍.width() - 捲軸上下.width(), 600, 捲軸上下.width(), 列印範圍.height());
    列印範圍.Width = 列印範圍.width() - 捲軸上下.width();
    捲軸上下.Visible = true;
    捲軸上下.ZOrder(0);
    捲軸上下.Max = 步數(統計表格.height() + 840 - 列印範圍.height());
  }
  if (統計表格.width() + 統計表格.left() > 列印範圍.width()) {
    捲軸左右.Move(0, 列印範圍.top() + 列印範圍.height() - 捲軸左右.height(), 列印範圍.width(), 捲軸左右.height());
    列印範圍.Height = 列印範圍.height() - 捲軸左右.height();
    捲軸左右.Visible = true;
    捲軸左右.ZOrder(0);
    捲軸左右.Max = 步數(統計表格.width() + 720 - 列印範圍.width());
  }
}

void 查詢記錄::捲軸上下_Change() {
  if (統計表格.visible()) 統計表格.Top = 600 - 360 * 捲軸上下.value();
  if (列印紙張.visible()) 列印紙張.Top = 600 - 360 * 捲軸上下.value();
}

void 查詢記錄::捲軸左右_Change() {
  if (統計表格.visible()) 統計表格.Left = 240 - 360 * 捲軸左右.value();
  if (列印紙張.visible()) 列印紙張.Left = 240 - 360 * 捲軸左右.value();
}

void 查詢記錄::取消_Click() {
  // Nothing to save: every change was written when it was made.
  Unload(*this);
  ui_common::回到主視窗(false, false);
}

}  // namespace sales_records
