// Saving a new good, changing and deleting the chosen good, loading a good
// into the entry form, and closing the form without saving. Every write of
// the goods file goes through the store: an append adds the whole record or
// nothing, a rewrite replaces the file whole; a failed write is reported by
// the store and no success message follows.
#include "data_store/goods_file.h"
#include "data_store/goods_stock.h"
#include "data_store/refusal.h"
#include "data_store/store.h"
#include "data_store/text.h"
#include "goods_catalogue/catalogue_window.h"
#include "goods_catalogue/logic.h"

using namespace platform;
using namespace goods_catalogue;
namespace ds = data_store;

void 出售設定::寫入修改資料() {
  const int s = 選定商品;
  if (s < 0 || s >= ds::出售商品筆數) return;
  const ds::出售商品 g = std::as_const(ds::出售商品表)[s];
  修改原貌 = g;
  for (int k = 0; k < 15; ++k) {
    const QString& 鍵 = g.材料鍵[static_cast<size_t>(k)];
    const int j = 鍵.isEmpty() ? -1 : ds::找庫存批(鍵);
    if (j < 0) {
      for (Label* l : {&移除商品(k), &庫存材料(k), &庫存進價(k), &庫存量(k)}) {
        l->Tag = QString();
        if (l != &移除商品(k)) l->Caption = QString();
      }
      移除商品(k).Visible = false;
      continue;
    }
    const ds::庫存批& r = std::as_const(ds::庫存商品表)[j];
    移除商品(k).Tag = r.條碼編號;
    庫存材料(k).Caption = r.商品名稱;
    庫存材料(k).Tag = r.物品類別;
    庫存進價(k).Tag = r.規格名稱;
    庫存進價(k).Caption = r.進貨價;
    庫存量(k).Caption = r.庫存數量;
    庫存量(k).Tag = 鍵;
    移除商品(k).Visible = !r.商品名稱.isEmpty();
  }
  查詢出售成本();
  // (The code field the user types a code into already holds it.)
  條碼編號.Text = g.條碼編號;
  物品類別.Text = g.物品類別;
  商品名稱.Text = g.商品名稱;
  規格名稱.Text = g.規格名稱;
  定價.Text = g.定價;
  會員價.Text = g.會員價;
  優惠價.Text = g.優惠價;
  稅金.Text = 零為空(g.稅金);
  多件數.Text = 零為空(g.多件數);
  多件價.Text = 零為空(g.多件價);
  賣出數量.Text = g.賣出數量;
  賣出改窗.Visible = true;
  備註.Text = g.備註;
  圖檔名稱.Text = g.圖檔名稱;
  if (查詢種類.listCount() > 0) 查詢種類.Visible = true;
}

QStringList 出售設定::表單欄(const ds::出售商品& g) {
  QStringList f{g.條碼編號, g.物品類別,       g.商品名稱,       g.規格名稱,       g.定價,
                g.會員價,   g.優惠價,         零為空(g.稅金),   零為空(g.多件數), 零為空(g.多件價),
                g.賣出數量, g.備註,           g.圖檔名稱};
  for (const QString& k : g.材料鍵) f << k;
  return f;
}

QStringList 出售設定::修改表單() const {
  QStringList f{條碼編號.text(), 物品類別.text(), 商品名稱.text(), 規格名稱.text(), 定價.text(),
                會員價.text(),   優惠價.text(),   稅金.text(),     多件數.text(),   多件價.text(),
                賣出數量.text(), 備註.text(),     圖檔名稱.text()};
  for (int k = 0; k < 15; ++k) f << 庫存量(k).tag();
  return f;
}

void 出售設定::修改被拒(const QStringList& 所打) {
  // A good is named by its code, category, name and variant.
  const auto 鍵 = [](const ds::出售商品& g) {
    return QStringList{g.條碼編號, g.物品類別, g.商品名稱, g.規格名稱}.join(QChar(0x1f));
  };
  const ds::拒絕後選擇 找 = ds::拒絕後重選(
      ds::出售商品筆數, [](int i) -> const ds::出售商品& { return std::as_const(ds::出售商品表)[i]; }, 修改原貌,
      所打, 鍵, 表單欄);
  if (找.位 < 0) {
    // Gone from the file: nothing is left to change; back to the list.
    商品修改.Visible = false;
    查詢清單.Clear();
    功能選項(0).Value = true;
    return;
  }
  // The stock link rows as the user left them.
  struct 連結 {
    QString 移除, 材料, 類別, 進價, 規格, 量, 鍵;
    bool 顯示;
  };
  std::array<連結, 15> 留;
  for (int k = 0; k < 15; ++k)
    留[static_cast<size_t>(k)] = {移除商品(k).tag(), 庫存材料(k).caption(), 庫存材料(k).tag(), 庫存進價(k).caption(),
                                  庫存進價(k).tag(),  庫存量(k).caption(),   庫存量(k).tag(),   移除商品(k).visible()};
  // The good is chosen again: its tab stays the one in use (the list made
  // again turned it off, as for a list with no choice).
  選定商品 = 找.位;
  功能選項(2).Enabled = true;
  寫入修改資料();
  const QStringList& f = 找.表單.欄;
  constexpr int 文欄 = 13;
  for (int k = 0; k < 15; ++k) {
    const 連結& u = 留[static_cast<size_t>(k)];
    if (f.value(文欄 + k) != u.鍵 || u.鍵 == 庫存量(k).tag()) continue;
    移除商品(k).Tag = u.移除;
    移除商品(k).Visible = u.顯示;
    庫存材料(k).Caption = u.材料;
    庫存材料(k).Tag = u.類別;
    庫存進價(k).Caption = u.進價;
    庫存進價(k).Tag = u.規格;
    庫存量(k).Caption = u.量;
    庫存量(k).Tag = u.鍵;
  }
  查詢出售成本();
  TextBox* 框[文欄] = {&條碼編號, &物品類別, &商品名稱, &規格名稱, &定價, &會員價, &優惠價,
                     &稅金,     &多件數,   &多件價,   &賣出數量, &備註, &圖檔名稱};
  for (int k = 0; k < 文欄; ++k) 框[k]->Text = f.value(k);
  建檔流程();
}

namespace {

// The four name boxes and the remark lose the characters the file keeps
// for itself.
void 清理(std::initializer_list<TextBox*> 框們) {
  for (TextBox* b : 框們)
    if (!b->text().isEmpty()) b->Text = ds::清除特殊字元(b->text());
}

bool 圖檔名稱可用(const QString& 名) {
  for (QChar c : 名)
    if (c == u'"' || c == QChar(0x201D) || c == QChar(0x3111) || c == u',') return false;
  return true;
}

void 圖檔名稱錯誤() {
  MsgBox(QStringLiteral("發現 出售圖形 檔案名稱錯誤，請修改此圖形名稱，圖形名稱請勿使用符號"), vbExclamation,
         QStringLiteral("錯誤提示"));
}

}  // namespace

void 出售設定::商品儲存_Click() {
  if (儲存中_) return;
  清理({&條碼編號, &物品類別, &商品名稱, &規格名稱, &備註});
  if (!圖檔名稱可用(圖檔名稱.text())) return 圖檔名稱錯誤();
  // The check that offers the button decides right before the write.
  建檔流程();
  if (!商品儲存.visible()) return;

  ds::出售商品 g;
  g.條碼編號 = 條碼編號.text();
  g.物品類別 = 物品類別.text();
  g.商品名稱 = 商品名稱.text();
  g.規格名稱 = 規格名稱.text();
  g.出售成本 = numberText(Val(出售成本.tag()));
  g.定價 = 定價.text();
  g.會員價 = 會員價.text();
  g.優惠價 = 優惠價.text();
  g.稅金 = 稅金.text();
  g.多件數 = 多件數.text();
  g.多件價 = 多件價.text();
  g.賣出數量 = 賣出數量.text();
  g.出售期限 = 出售期限.text();
  g.備註 = 備註.text();
  g.圖檔名稱 = 圖檔名稱.text();
  for (int k = 0; k < 15; ++k) g.材料鍵.設(static_cast<size_t>(k), 庫存量(k).tag());

  儲存中_ = true;
  const bool ok = ds::新增出售商品(g);
  儲存中_ = false;
  if (!ok) return;
  // No second store of the same good before the form is blanked.
  商品儲存.Visible = false;
  MsgBox(QStringLiteral("完成資料紀錄"), vbInformation, QStringLiteral("完成提示"));
  恢復模式 = "1";
  恢復預設.Enabled = true;
  查詢清單.Clear();
  功能選項(0).Enabled = true;
  讀取檔案.Enabled = true;
}

void 出售設定::商品修改_Click() {
  if (儲存中_) return;
  清理({&條碼編號, &物品類別, &商品名稱, &規格名稱, &備註});
  if (!圖檔名稱可用(圖檔名稱.text())) return 圖檔名稱錯誤();
  建檔流程();
  if (!商品修改.visible()) return;
  const int s = 選定商品;
  if (s < 0 || s >= ds::出售商品筆數) return;
  const QStringList 所打 = 修改表單();

  ds::出售商品& g = ds::出售商品表[s];
  g.條碼編號 = 條碼編號.text();
  g.物品類別 = 物品類別.text();
  g.商品名稱 = 商品名稱.text();
  g.規格名稱 = 規格名稱.text();
  g.定價 = 定價.text();
  g.會員價 = 會員價.text();
  g.優惠價 = 優惠價.text();
  // A "0" shown as nothing stays "0".
  g.稅金 = 框存值(稅金.text(), g.稅金);
  g.多件數 = 框存值(多件數.text(), g.多件數);
  g.多件價 = 框存值(多件價.text(), g.多件價);
  g.賣出數量 = 賣出數量.text();
  g.備註 = 備註.text();
  g.圖檔名稱 = 圖檔名稱.text();
  for (int k = 0; k < 15; ++k) g.材料鍵.設(static_cast<size_t>(k), 庫存量(k).tag());

  儲存中_ = true;
  const ds::存檔結果 r = ds::存入共用表({.出售槽序 = ds::出售存檔槽序()});
  儲存中_ = false;
  if (r != ds::存檔結果::已儲存) {
    // Not stored: the table is the file as last read (or, refused because
    // the file changed, as it reads now): listed again, without a read of
    // the file (the refusal has told what it found).
    const bool 可改 = 功能選項(2).enabled(), 可刪 = 刪除.enabled();
    列出商品表();
    if (r == ds::存檔結果::衝突) {
      修改被拒(所打);
      return;
    }
    // Refused before anything changed (the file cannot be read, the write
    // failed): the good chosen is the one in the table still, and its tab
    // and buttons stay as they were, for the same press once mended.
    功能選項(2).Enabled = 可改;
    刪除.Enabled = 可刪;
    return;
  }
  商品修改.Visible = false;
  MsgBox(QStringLiteral("完成資料修改"), vbInformation, QStringLiteral("完成提示"));
  查詢清單.Clear();
  功能選項(0).Value = true;
}

void 出售設定::刪除_Click() {
  const int s = 選定商品;
  if (s < 0 || s >= ds::出售商品筆數) return;
  const QString 名稱 = std::as_const(ds::出售商品表)[s].商品名稱;
  if (MsgBox(QStringLiteral("確定刪除 ") + 名稱 + QStringLiteral(" 的資料嗎?"), vbQuestion | vbYesNo,
             QStringLiteral("刪除資料")) != vbYes)
    return;
  std::vector<int> 槽序;
  槽序.reserve(static_cast<size_t>(ds::出售商品筆數));
  for (int i = 0; i < ds::出售商品筆數; ++i)
    if (i != s) 槽序.push_back(i);
  const ds::存檔結果 r = ds::存入共用表({.出售槽序 = std::move(槽序)});
  // Not stored: the list and its choice stay, unless the file changed the
  // good meanwhile (the table is the file's now: the list is made again).
  if (r != ds::存檔結果::已儲存 && r != ds::存檔結果::衝突) return;
  查詢清單.Clear();
  讀取檔案.Enabled = true;
  刪除.Enabled = false;
  功能選項(2).Enabled = false;
}

void 出售設定::商品取消_Click() {
  物品類別.Text = QString();
  商品名稱.Text = QString();
  規格名稱.Text = QString();
  for (int i = 0; i < 7; ++i) 清單陰影(i).Visible = false;
  日期.隱藏全部();
  鍵盤.隱藏();
  增加.Visible = false;
  功能選項(1).Value = false;
  功能選項(2).Value = false;
}
