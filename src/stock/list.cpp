// The lot list: the load cycle, the display table, the aligned lines with
// the chosen columns and totals, the column boxes and the chosen lot.
#include <algorithm>
#include <unordered_set>

#include "data_store/goods_stock.h"
#include "data_store/settings.h"
#include "platform/core/text_hash.h"
#include "platform/core/values.h"
#include "stock/stock_window.h"
#include "ui_common/picture_store.h"

namespace stock {

using namespace platform;
namespace ds = data_store;

void 庫存管理::讀取檔案_Timer() {
  BusyPointer 忙碌;  // ten thousand lots read and listed
  ds::讀取庫存資料();
  選項框.Tag = "0";  // the boxes set below neither save nor redraw
  if (項7可用(ds::設定值[ds::設定項::庫存顯示選項]))
    for (int k = 0; k <= 10; ++k) 顯示選項(k).Value = 項7勾選(ds::設定值[ds::設定項::庫存顯示選項], k) ? 1 : 0;
  重新寫入();
  if (功能選項(0).value()) {
    自動排列();
    查詢清單.Visible = true;
    查詢清單.ZOrder(0);  // over the column boxes
    選項框.Visible = true;
  }
  // The totals and reminders follow every load, an empty table too.
  自動計算.Enabled = true;

  // A sold-out lot of a product that has a later lot is of no use any more:
  // offer to delete it. After a deletion the whole load runs again.
  // The table was just made from the lots: no lot before its first
  // sold-out one can start an offer.
  const int 首個售完 = 顯示表.首個售完;
  for (int 起點 = 0; 首個售完 >= 0;) {
    const 售完提議 p = 找售完提議(std::max(起點, 首個售完));
    if (p.售完序號 < 0) break;
    const ds::庫存批& r = std::as_const(ds::庫存商品表)[p.後批序號];
    const int 答 = MsgBox(QStringLiteral("查詢到已經出售完的 (") + r.物品類別 + u' ' + r.商品名稱 + u' ' + r.規格名稱 +
                              QStringLiteral(") 庫存商品\r\n此記錄檔案已無作用，程式會自動刪除此記錄資料，提高執行速度"),
                          vbYesNo | vbExclamation, QStringLiteral("刪除提醒"));
    ds::暫存字串 = QString::number(答);
    if (ds::暫存字串 != u"7") {
      ds::選定序號 = p.售完序號;
      // The timer stays on: 150 ms later the load runs again on the new
      // file. A deletion that could not be written was reported; this load
      // then goes on without asking again.
      if (ds::存入共用表({.庫存槽序 = ds::庫存存檔槽序(ds::選定序號, false)}) == ds::存檔結果::已儲存) return;
      break;
    }
    起點 = p.後批序號;
  }
  if (ds::庫存商品筆數 > 0) 庫存分析.Enabled = true;
  寫入現有種類(種類排法(0).value() && ds::庫存商品筆數 > 0 ? 0 : 1);
  // The stocktaking sheet's categories, once per opening: every category
  // in slot order of its first lot, then all of them. Choosing the text
  // here previews nothing (the sheet has no handler of it yet).
  // Every load adds the categories newly seen, in slot order of their
  // first lot, before "全部種類": the placed order and the choice stay.
  {
    const bool 首次 = 盤點種類.listCount() == 0;
    if (首次) 盤點種類.AddItem(QStringLiteral("全部種類"));
    // Lots share a few categories: the texts are looked up as views of the
    // texts listed and of the table (both live through this step), with a
    // plain hash, and a lot of the category of the lot before it is known.
    QStringList 列出;
    for (int i = 0; i < 盤點種類.listCount(); ++i) 列出 << 盤點種類.List(i);
    std::unordered_set<QStringView, platform::TextHash> 已有;
    for (const QString& t : std::as_const(列出)) 已有.insert(QStringView(t));
    const QString* 上一個 = nullptr;
    for (int i = 0; i < ds::庫存商品筆數; ++i) {
      const QString& c = std::as_const(ds::庫存商品表)[i].物品類別;
      if (上一個 && *上一個 == c) continue;
      上一個 = &c;
      if (!已有.insert(QStringView(c)).second) continue;
      盤點種類.AddItem(c, 盤點種類.listCount() - 1);
    }
    if (首次) 盤點種類.Text = QStringLiteral("全部種類");
  }
  讀取檔案.Enabled = false;
}

void 庫存管理::重新寫入() {
  顯示表 = 重新寫入表();
  花費共計.Tag = 顯示表.花費共計;
  數量共計.Tag = 顯示表.數量共計;
  顯示筆數 = static_cast<int>(顯示表.列.size());
  // The rows are in slot order again: no sort is in force.
  for (int i = 0; i <= 4; ++i)
    if (排列方式.exists(i)) 排列方式(i).Value = false;
  選定列 = -1;
  選定批 = -1;
}

欄選項 庫存管理::勾選狀態() const {
  欄選項 s{};
  for (int k = 0; k < 12; ++k) s[static_cast<size_t>(k)] = 顯示選項(k).value() == 1;
  return s;
}

void 庫存管理::自動排列() {
  const 排列版面 版面(顯示表.列, 勾選狀態());
  if (查詢清單.sorted()) {
    查詢清單.Clear();
    for (int i = 0; i < 版面.行數(); ++i) 查詢清單.AddItem(版面.行(i));
  } else {
    // The list builds the lines it draws; the layout keeps its own cells,
    // so the lines stay as they are while the table changes.
    查詢清單.setLines(版面.行數(), [版面](int i) { return 版面.行(i); });
  }
  // Nothing is chosen after a redraw.
  選定列 = -1;
  選定批 = -1;
  功能選項(2).Enabled = false;
  刪除.Enabled = false;
  // The scroll extent reaches the widest line, and is never below 1300.
  const int 寬 = textWidthTwips(查詢清單.font(), 版面.行(版面.最寬行())) / kTwipsPerPixel + 24;
  查詢清單.setHorizontalExtent(std::max(1300, 寬));
  const bool 可列印 = 版面.行數() > 1;
  列印.Enabled = 可列印;
  列印.Picture = ui_common::圖庫::圖(可列印 ? QStringLiteral("列印_凸") : QStringLiteral("列印_灰"));
  選項框.Visible = true;
  選項框.Tag = "1";
  花費共計.Caption = QStringLiteral("累積金額 : ") + 花費共計.tag();
  數量共計.Caption = QStringLiteral("共計數量 : ") + 數量共計.tag();
}

void 庫存管理::顯示選項_Click(int) {
  if (Val(選項框.tag()) != 1) return;
  ds::變更設定項(ds::設定項::庫存顯示選項, 組合項7(勾選狀態()));
  自動排列();
}

void 庫存管理::庫存顯示鈕_Click() {
  if (庫存顯示鈕.caption() == u"設定清單 顯示資料") {
    查詢清單.Top = 600;
    查詢清單.Height = 庫存清單窗.height() - 600;
    庫存顯示鈕.Caption = QStringLiteral("關閉清單 顯示設定");
  } else if (庫存顯示鈕.caption() == u"關閉清單 顯示設定") {
    查詢清單.Top = 360;
    查詢清單.Height = 庫存清單窗.height() - 360;
    庫存顯示鈕.Caption = QStringLiteral("設定清單 顯示資料");
  }
}

int 庫存管理::選定序號() const { return 選定批; }

void 庫存管理::查詢清單_Click() {
  補貨窗.Visible = false;
  const int i = 查詢清單.listIndex();
  if (i >= 1) {
    選定列 = 查詢清單.listCount() - i - 1;
    選定批 = 選定列 < 顯示筆數 ? static_cast<int>(Val(顯示表.列[static_cast<size_t>(選定列)][欄庫存序號])) : -1;
    補貨窗.Tag = QString::number(選定批);
    功能選項(2).Enabled = true;
    刪除.Enabled = true;
  } else {
    選定列 = -1;
    選定批 = -1;
    功能選項(2).Enabled = false;
    刪除.Enabled = false;
    提示(QStringLiteral("說明狀況無法修改"));
  }
}

void 庫存管理::連接清單() {
  顯示選項.onClick = [this](int i) { 顯示選項_Click(i); };
  顯示選項.onMouseMove = [this](int i, int, int, int, int) {
    提示(QStringLiteral("勾選 ") + 顯示選項(i).caption() + QStringLiteral(" 關閉或開啟，顯示資料"));
  };
  庫存顯示鈕.onClick = [this] { 庫存顯示鈕_Click(); };
  查詢清單.onClick = [this] { 查詢清單_Click(); };
  查詢清單.onMouseMove = [this](int, int, int, int) {
    if (查詢清單.listIndex() < 0) 提示(QStringLiteral("點擊清單資料進行修改或刪除"));
  };
  庫存清單窗.onMouseMove = [this](int, int, int, int) {
    Excel鈕.復原();
  };
}

}  // namespace stock
