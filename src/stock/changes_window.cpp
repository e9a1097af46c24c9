// Acting on a stored lot: modifying and deleting it (with the goods
// clean-up), the restock pop-up, and the direct sale of a new product.
#include "data_store/files.h"
#include "data_store/goods_stock.h"
#include "data_store/refusal.h"
#include "data_store/store.h"
#include "data_store/text.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/values.h"
#include "stock/stock_window.h"
#include "ui_common/frames.h"
#include "ui_common/picture_store.h"

namespace stock {

using namespace platform;
namespace ds = data_store;

namespace {

bool 是數字(int k) { return k >= '0' && k <= '9'; }
bool 控制鍵(int k) { return k == 13 || k == 8 || k == 9 || k == 27; }

}  // namespace

QStringList 庫存管理::表單欄(const ds::庫存批& r) {
  return {r.條碼編號, r.物品類別, r.商品名稱, r.規格名稱, r.進貨日期, r.進貨價, r.庫存數量, r.不足提示量,
          r.生產日期, r.保質期,  r.過期提醒 == u"1" ? QStringLiteral("1") : QStringLiteral("0"), r.進貨廠商,
          r.備註};
}

void 庫存管理::修改被拒(const QStringList& 所打) {
  // A lot is named as the saves name it: its product (code, category,
  // name, variant), purchase date, supplier and cost; among lots alike in
  // all of those, by the fields it was chosen with. Another lot of its
  // product is never taken for it.
  const ds::拒絕後選擇 找 = ds::拒絕後重選(
      ds::庫存商品筆數, [](int i) -> const ds::庫存批& { return std::as_const(ds::庫存商品表)[i]; }, 修改原貌, 所打,
      [](const ds::庫存批& r) { return ds::批鍵(r).接合(); }, 表單欄, 修改同鍵數);
  if (找.位 < 0) {
    // Gone from the file: nothing is left to change; back to the list.
    選定批 = -1;
    商品修改.Visible = false;
    查詢清單.Clear();
    功能選項(0).Value = true;
    return;
  }
  選定批 = 找.位;
  補貨窗.Tag = QString::number(選定批);
  放入批(選定批, false);
  const QStringList& f = 找.表單.欄;
  TextBox* 框[] = {&條碼編號, &物品類別, &商品名稱, &規格名稱, &進貨日期, &進貨價, &庫存數量, &不足提示量,
                   &生產日期, &保質期};
  for (size_t k = 0; k < std::size(框); ++k) 框[k]->Text = f.value(static_cast<qsizetype>(k));
  過期提醒.Value = f.value(10) == u"1" ? 1 : 0;
  進貨廠商.Text = f.value(11);
  備註.Text = f.value(12);
  商品修改.Visible = true;
}

ds::庫存批 庫存管理::面板批() const {
  ds::庫存批 r;
  r.條碼編號 = 條碼編號.text();
  r.物品類別 = 物品類別.text();
  r.商品名稱 = 商品名稱.text();
  r.規格名稱 = 規格名稱.text();
  r.進貨日期 = 進貨日期.text();
  r.進貨價 = 進貨價.text();
  r.庫存數量 = 庫存數量.text();
  r.不足提示量 = 不足提示量.text();
  r.生產日期 = 生產日期.text();
  r.保質期 = 保質期.text();
  r.過期提醒 = 過期提醒.value() == 1 ? QStringLiteral("1") : QStringLiteral("0");
  r.進貨廠商 = 進貨廠商.text();
  r.備註 = 備註.text();
  return r;
}

// ---- Modify ----------------------------------------------------------------------------

void 庫存管理::商品修改_Click() {
  // The guidance decides first, as for a save: a value edited without
  // Enter is checked like one entered with it.
  建檔流程();
  if (!商品修改.visible() || !功能選項(2).value()) return;
  清理輸入文字();
  if (!日期正確()) return;
  建檔流程();  // cleaning may have emptied a required name
  if (!商品修改.visible()) return;
  const int 序號 = 選定批;
  if (序號 < 0 || 序號 >= ds::庫存商品筆數) return;
  // One press changes the lot once.
  商品修改.Visible = false;
  const ds::庫存批 所打 = 面板批();
  ds::存檔結果 結果 = ds::存檔結果::失敗;
  if (!修改批(序號, 所打, &結果)) {
    // Reported (a file that cannot be read, a failed write, another
    // program's change); the tables go back to what the files hold. The
    // list shows the file (a listing ends the choice), then the lot is
    // found again in it, so that the same press stores once the file is
    // mended; a lot the file no longer holds closes the form.
    if (fileExists(ds::出售設定檔)) ds::讀取出售設定();
    商品修改.Visible = true;
    讀取檔案_Timer();
    修改被拒(表單欄(所打));
    return;
  }
  MsgBox(QStringLiteral("完成資料修改"), vbInformation, QStringLiteral("完成修改提示"));
  讀取檔案.Enabled = true;
  查詢清單.Clear();
  功能選項(0).Value = true;
}

// ---- Delete ----------------------------------------------------------------------------

void 庫存管理::刪除_Click() {
  補貨窗.Visible = false;
  const int 序號 = 選定批;
  if (序號 < 0 || 序號 >= ds::庫存商品筆數) return;
  const QString 名 = std::as_const(ds::庫存商品表)[序號].商品名稱;
  ds::暫存字串 = QString::number(MsgBox(QStringLiteral("確定刪除 ") + 名 + QStringLiteral(" 的資料嗎?"),
                                        vbYesNo | vbQuestion, QStringLiteral("刪除資料")));
  if (ds::暫存字串 == u"7") return;
  ds::選定序號 = 序號;
  const bool 已刪 = ds::存入共用表({.庫存槽序 = ds::庫存存檔槽序(序號, false)}) == ds::存檔結果::已儲存;
  // Whatever happened, the list is rebuilt from the file and nothing stays
  // chosen.
  選定批 = -1;
  讀取檔案.Enabled = true;
  刪除.Enabled = false;
  if (!已刪) return;
  if (查詢視窗.visible()) 查詢預設狀態();
  if (ds::庫存商品筆數 > 0 && fileExists(ds::出售設定檔)) {
    ds::暫存字串 = QString::number(MsgBox(QStringLiteral("庫存資料已經刪除 是否查詢 需要刪除的 出售資料"),
                                          vbYesNo | vbQuestion, QStringLiteral("出售資料 自動刪除")));
    if (ds::暫存字串 != u"7") {
      離開視窗.Visible = false;
      查詢出售.Enabled = true;
    }
  }
}

void 庫存管理::刪除_MouseMove() {
  const int s = 選定批;
  const QString 名 = s >= 0 && s < ds::庫存商品筆數 ? std::as_const(ds::庫存商品表)[s].商品名稱 : QString();
  提示(QStringLiteral("點擊此紐 進行 (") + 名 + QStringLiteral(") 資料刪除"));
}

void 庫存管理::查詢出售_Timer() {
  查詢出售.Enabled = false;
  清理出售資料();
  離開視窗.Visible = true;
}

// ---- Restock pop-up ----------------------------------------------------------------------

void 庫存管理::建立補貨窗() {
  補貨窗.Move(6840, 120, 2115, 1170);
  補貨窗.BackColor = Color(0x00FFC0C0);
  const char* 文字[] = {"加入 補貨數量", "扣除 退貨數量", "新增 補貨資料", "修改 庫存資料"};
  for (int i = 0; i < 4; ++i) {
    OptionButton& b = 捕貨方式.add(i);
    b.Move(120, 120 + 240 * i, 1760, 255);
    b.Caption = QString::fromUtf8(文字[i]);
    b.Font = FontSetting{QStringLiteral("新細明體"), 11.25};
    b.ForeColor = Color(0x00800000);
    b.BackColor = Color(0x00FFC0C0);
  }
  關閉窗.Move(1875, 30, 210, 210);
  關閉窗.Stretch = true;
  關閉窗.Picture = ui_common::圖庫::圖(QStringLiteral("關閉暗"));
  Label6.Move(2220, 225, 495, 225);
  Label6.Caption = QStringLiteral("數量");
  Label6.BackStyle = 0;
  補貨數量.Move(2730, 225, 1095, 225);
  補貨數量.setHolds(Holds::Quantity);
  補貨數量.Alignment = 2;
  確定補數.Move(2220, 600, 1695, 450);
  確定補數.Caption = QStringLiteral("確定 加入數量");
  確定補數.Enabled = false;
}

void 庫存管理::開啟補貨窗(int 序號, int 左, int 上) {
  補貨窗.Tag = QString::number(序號);
  補貨窗.Width = 2115;
  補貨窗.Cls();
  ui_common::彈出框線(補貨窗, 補貨窗.width(), 補貨窗.height());
  for (int i = 0; i < 4; ++i) {
    // Unticking chooses no mode.
    auto h = 捕貨方式.onClick;
    捕貨方式.onClick = nullptr;
    捕貨方式(i).Value = false;
    捕貨方式.onClick = h;
  }
  補貨窗.Move(左, 上);
  補貨窗.Visible = true;
  補貨窗.ZOrder(0);
}

void 庫存管理::捕貨方式_Click(int Index) {
  確定補數.Tag = QString();
  const int 序號 = static_cast<int>(Val(補貨窗.tag()));
  switch (Index) {
    case 0:
    case 1:
      補貨數量.Text = QString();
      補貨窗.Width = 4035;
      補貨窗.Cls();
      ui_common::彈出框線(補貨窗, 補貨窗.width(), 補貨窗.height());
      確定補數.Caption = Index == 0 ? QStringLiteral("確定 加入數量") : QStringLiteral("確定 扣除數量");
      break;
    case 2:
      if (序號 < 0 || 序號 >= ds::庫存商品筆數) return;
      功能選項(1).Value = true;
      // The delayed reset this started must not empty what follows.
      恢復代碼 = "0";
      恢復預設.Enabled = false;
      放入批(序號, true);
      進貨日期.Text = QString();
      庫存數量.Text = QString();
      生產日期.Text = QString();
      標籤(3).Caption = QStringLiteral("補貨數量");
      補貨窗.Visible = false;
      break;
    case 3:
      if (序號 < 0 || 序號 >= ds::庫存商品筆數) return;
      選定批 = 序號;
      功能選項(2).Enabled = true;
      功能選項(2).Value = true;
      補貨窗.Visible = false;
      break;
    default: break;
  }
}

void 庫存管理::補貨數量_Change() { 確定補數.Enabled = Val(補貨數量.text()) > 0; }

void 庫存管理::確定補數_Click() {
  if (!確定補數.enabled() || !補貨窗.visible()) return;
  const bool 加 = 捕貨方式(0).value();
  if (!加 && !捕貨方式(1).value()) return;
  const int 序號 = static_cast<int>(Val(補貨窗.tag()));
  確定補數.Tag = 快選種類.listIndex() >= 0 ? 快選種類.List(快選種類.listIndex()) : QString();
  // One press adds once.
  確定補數.Enabled = false;
  補貨窗.Visible = false;
  const bool ok = 調整數量(序號, 補貨數量.text(), 加);
  讀取檔案.Enabled = true;
  if (!ok) return;  // reported; the reload puts the table back
  MsgBox(加 ? QStringLiteral("完成庫存數量 補充") : QStringLiteral("完成庫存數量 扣除"), vbInformation,
         QStringLiteral("完成提示"));
}

// ---- Direct sale ------------------------------------------------------------------------

void 庫存管理::售價變更() {
  直接出售.Visible = !定價.text().isEmpty() || !會員價.text().isEmpty() || !優惠價.text().isEmpty();
}

void 庫存管理::直接出售_Click() {
  if (!直接出售.visible()) return;
  清理輸入文字();
  if (多件數.text().isEmpty() != 多件價.text().isEmpty()) {
    MsgBox(QStringLiteral("多件優待價 尚未輸入完畢 無法儲存"), vbInformation, QStringLiteral("完成提示"));
    return;
  }
  建檔流程();
  if (!商品儲存.visible() || !功能選項(1).value()) {
    MsgBox(QStringLiteral("新增庫存資料尚未輸入完整 無法新增 直接出售資料"), vbCritical, QStringLiteral("資料不足提示"));
    return;
  }
  if (!日期正確()) return;
  const 出售價格 價{定價.text(), 會員價.text(), 優惠價.text(), 稅金.text(), 多件數.text(), 多件價.text()};
  if (!直接出售存檔(面板批(), 價)) return;  // reported; nothing was written
  // Stored once: a stray Enter stores nothing more.
  直接出售.Visible = false;
  商品儲存.Visible = false;
  MsgBox(QStringLiteral("完成 庫存 與 出售 資料紀錄"), vbInformation, QStringLiteral("完成提示"));
  恢復代碼 = "1";
  恢復預設.Enabled = true;
  查詢清單.Clear();
  ds::讀取出售設定();
  讀取檔案.Enabled = true;
  功能選項(0).Enabled = true;
}

// ---- Wiring -------------------------------------------------------------------------------

void 庫存管理::連接變更() {
  商品修改.onClick = [this] { 商品修改_Click(); };
  刪除.onClick = [this] { 刪除_Click(); };
  刪除.onMouseMove = [this](int, int, int, int) { 刪除_MouseMove(); };
  查詢出售.onTimer = [this] { 查詢出售_Timer(); };

  查詢清單.onMouseUp = [this](int, int, int x, int y) {
    if (查詢清單.listCount() == 0 || 查詢清單.listIndex() < 1 || 選定批 < 0) return;
    開啟補貨窗(選定批, 庫存清單窗.left() + 選項框.left() + x, 庫存清單窗.top() + 選項框.top() + y);
  };
  捕貨方式.onClick = [this](int i) { 捕貨方式_Click(i); };
  關閉窗.onClick = [this] { 補貨窗.Visible = false; };
  補貨數量.onKeyPress = [](int& k) {
    if (!是數字(k) && !控制鍵(k)) k = 0;
  };
  補貨數量.onChange = [this] { 補貨數量_Change(); };
  確定補數.onClick = [this] { 確定補數_Click(); };

  for (TextBox* t : {&定價, &會員價, &優惠價}) t->onChange = [this] { 售價變更(); };
  for (TextBox* t : {&定價, &會員價, &優惠價, &稅金, &多件價})
    t->onKeyPress = [](int& k) {
      if (!是數字(k) && k != '.' && !控制鍵(k)) k = 0;
    };
  多件數.onKeyPress = [](int& k) {
    if (!是數字(k) && !控制鍵(k)) k = 0;
  };
  直接出售.onClick = [this] { 直接出售_Click(); };
}

}  // namespace stock
