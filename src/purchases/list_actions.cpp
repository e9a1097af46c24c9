// What the user does with the purchase list: the panel's controls and
// button looks, deleting the chosen purchase (and, when agreed, the stock
// lot it made), printing the list and listing the whole year again.
#include "data_store/goods_stock.h"
#include "data_store/purchase_changes.h"
#include "platform/core/services.h"
#include "platform/windows/window_catalog.h"
#include "purchases/artwork.h"
#include "purchases/purchases_window.h"
#include "ui_common/font_setting.h"
#include "ui_common/picture_store.h"

namespace purchases {

using namespace platform;
namespace ds = data_store;

ui_common::按鈕外觀 進貨商窗::刪除外觀() { return 文字鈕外觀(QStringLiteral("刪"), 21, 21, 0x004040C0); }
ui_common::按鈕外觀 進貨商窗::修改外觀() { return 文字鈕外觀(QStringLiteral("修"), 21, 21, 0x00A06020); }

void 進貨商窗::建立清單區() {
  using ui_common::字型規格;
  查檔案區.BackColor = RGB(154, 184, 222);
  // A little wider than the first design: a year or a month text and the
  // drop-down arrow fit in the box without scrolling. The buttons after
  // them close up so that the last one ends where the export button
  // begins.
  清單年份.Move(120, 120, 1035, 315);
  清單月份.Move(1560, 120, 795, 315);
  清單客戶.Move(2400, 120, 1215, 315);
  結算選項.Move(3660, 120, 780, 315);
  // The boxes show their idle texts ("查詢年", "月份", ...) and offer only
  // their items: nothing typed names a file or a filter.
  清單年份.setHolds(Holds::Date);
  清單月份.setHolds(Holds::Date);
  清單客戶.setHolds(Holds::Words);
  結算選項.setHolds(Holds::Words);
  for (ComboBox* c : {&清單年份, &清單月份, &清單客戶, &結算選項}) {
    c->Style = 0;
    c->Locked = true;
    c->Font = 字型規格(9.75);
  }
  for (ComboBox* c : {&清單月份, &清單客戶, &結算選項}) c->Enabled = false;
  for (int m = 1; m <= 12; ++m) 清單月份.AddItem(QString::number(m) + QStringLiteral("月"));
  清單月份.Text = QStringLiteral("月份");
  清單客戶.Text = QStringLiteral("查詢廠商");
  結算選項.AddItem(QStringLiteral("月結"));
  結算選項.AddItem(QStringLiteral("現金"));
  結算選項.Text = QStringLiteral("結算");
  struct 鈕位 {
    Image* 鈕;
    int 左;
  };
  for (const 鈕位& b : {鈕位{&預設鈕, 1200}, 鈕位{&列印鈕, 4445}, 鈕位{&刪除鈕, 4760}, 鈕位{&修改鈕, 5075}}) {
    b.鈕->Move(b.左, 120, 315, 315);
    b.鈕->Stretch = true;
    b.鈕->Visible = true;
  }
  預設鈕.ToolTipText = QStringLiteral("清空輸入資料");
  列印鈕.ToolTipText = QStringLiteral("列印清單");
  刪除鈕.ToolTipText = QStringLiteral("刪除進貨資料");
  修改鈕.ToolTipText = QStringLiteral("修改進貨資料");
  for (ui_common::圖片按鈕* b : {&預設外觀鈕, &列印外觀鈕, &刪除外觀鈕, &修改外觀鈕}) b->灰化(true);
  進貨清單.Move(120, 540, 5535, 4320);
  進貨清單.FontName = QStringLiteral("細明體");
  進貨清單.FontSize = 9.75;
  進貨清單.BackColor = RGB(212, 227, 255);
  修改窗.Move(1440, 720, 4005, 2655);
  修改窗.BackColor = RGB(0, 0, 128);
  // The three export buttons: the year strip, the month panel, this panel.
  struct Excel位 {
    Container* 面;
    int 左, 上;
  };
  const Excel位 位[] = {{&年進貨表上, 3180, 150}, {&每月貨窗, 4920, 90}, {&查檔案區, 5390, 120}};
  for (int i = 0; i < 3; ++i) {
    Image& e = 轉至Excel.add(i, 位[i].面);
    e.Move(位[i].左, 位[i].上, 315, 315);
    e.Stretch = true;
    e.ToolTipText = QStringLiteral("資料轉入Excel");
    Excel組.設外觀(i, ui_common::外觀::凸);
  }
}

void 進貨商窗::排列清單() { 進貨清單.Height = 查檔案區.height() - 600; }

void 進貨商窗::連接清單() {
  清單年份.onClick = [this] { 清單年份_Click(); };
  清單月份.onClick = [this] { 清單月份_Click(); };
  清單客戶.onClick = [this] { 清單客戶_Click(); };
  結算選項.onClick = [this] { 結算選項_Click(); };
  進貨清單.onClick = [this] { 進貨清單_Click(); };
  // Delete, change and print keep the pressed look until the pointer moves
  // over the panel.
  for (ui_common::圖片按鈕* b : {&列印外觀鈕, &刪除外觀鈕, &修改外觀鈕}) b->放開後 = ui_common::外觀::凹;
  預設外觀鈕.放開 = [this] { 預設鈕_MouseUp(); };
  列印外觀鈕.放開 = [this] { 列印鈕_MouseUp(); };
  刪除外觀鈕.放開 = [this] { 刪除鈕_MouseUp(); };
  修改外觀鈕.放開 = [this] { 修改鈕_MouseUp(); };
  Excel組.放開 = [this](int i) { 轉至Excel_MouseUp(i); };
  查檔案區.onMouseMove = [this](int, int, int, int) { 查檔案區_MouseMove(); };
  年進貨表上.onMouseMove = [this](int, int, int, int) { Excel組.復原(0); };
}

void 進貨商窗::查檔案區_MouseMove() {
  for (ui_common::圖片按鈕* b : {&預設外觀鈕, &刪除外觀鈕, &修改外觀鈕, &列印外觀鈕}) b->復原();
  Excel組.復原(2);
}

void 進貨商窗::預設鈕_MouseUp() {
  if (!預設鈕.enabled()) return;
  清單年份_Click();
}

void 進貨商窗::列印鈕_MouseUp() {
  if (!列印鈕.enabled()) return;
  if (Form* p = openWindow(QStringLiteral("P_列印"))) {
    p->Show();
    p->ZOrder(0);
    p->Tag = QStringLiteral("10");
  }
}

void 進貨商窗::刪除鈕_MouseUp() {
  if (!刪除鈕.enabled() || !選定進貨) return;
  const 選定進貨記錄 選 = *選定進貨;
  const ds::進貨記錄& R = 選.記錄;
  if (MsgBox(QStringLiteral("確定刪除 ") + R.進貨廠商 + QStringLiteral(" 的進貨資料嗎 ?"), vbYesNo + vbQuestion,
             QStringLiteral("刪除資料")) != vbYes)
    return;
  // The line leaves the file as it is now; one another program changed
  // since the list was read stays, and the list shows the file again. A
  // file that cannot be read or is damaged, or a failed write, is told and
  // the file stays as it was.
  ds::所讀<ds::進貨記錄> 基準 = 清單月檔(選.月);
  QByteArray 寫成;
  const ds::存檔結果 結果 = ds::刪除進貨記錄(基準, 選.年, 選.月, 選.行, &寫成);
  if (結果 == ds::存檔結果::衝突) {
    // The list, the year and the month tables show the file as it is now.
    進貨變更後更新(選.月, std::nullopt);
    return;
  }
  if (結果 != ds::存檔結果::已儲存) return;
  // The purchase is gone; its stock lot goes too when the user agrees. The
  // lot is the first with the purchase's key and supplier whose quantity is
  // still what was bought (nothing sold from it).
  const QString 鍵 = R.種類 + R.名稱 + R.規格;
  if (MsgBox(QStringLiteral("進貨記錄已經刪除，是否一併刪除 ") + 鍵 + QStringLiteral(" 庫存數量 ?"),
             vbYesNo + vbQuestion, QStringLiteral("刪除庫存提示")) == vbYes) {
    const int 槽 = ds::找進貨庫存批(R);
    if (槽 >= 0) {
      ds::選定序號 = 槽;
      // A failed write is told by the store; the lot then stays.
      if (ds::存入共用表({.庫存槽序 = ds::庫存存檔槽序(槽, false)}) == ds::存檔結果::已儲存) ds::讀取庫存資料();
    } else {
      MsgBox(QStringLiteral("找不到 進貨時的庫存品，無法進行刪除庫存數量\r\n"
                            "若進貨庫存有進行出售了將無法進行刪除，需手動到庫存功能中查詢刪除掉"),
             vbExclamation, QStringLiteral("提示"));
    }
  }
  // The lines written (every one a month file's as read) are the file's read.
  進貨變更後更新(選.月, 已寫月檔{std::move(基準.記錄), 寫成, 基準.讀取.stamp});
}

}  // namespace purchases
