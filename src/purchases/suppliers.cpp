// The supplier picker, the supplier's goods list that starts a purchase
// row, and the stock-supplier panel that gives lots without a supplier one.
#include <QSet>

#include "data_store/files.h"
#include "data_store/goods_stock.h"
#include "data_store/store.h"
#include "platform/core/dates.h"
#include "platform/core/services.h"
#include "platform/core/values.h"
#include "platform/windows/font.h"
#include "purchases/purchases_window.h"
#include "ui_common/frames.h"

namespace purchases {

using namespace platform;
namespace ds = data_store;

namespace {
const QString k新增 = QStringLiteral("【新增】進貨商品");
}  // namespace

// ---- Supplier picker ----------------------------------------------------------------------

void 進貨商窗::讀取通訊簿() {
  // Filled where it stands: an open picker chosen again (another kind, the
  // book changed) is refilled without being hidden and shown anew.
  const ds::通訊簿名單& 書 = 廠商選擇.填入(false);
  廠商選擇.加寬(廠商框);
  ui_common::繪製彈出框線(廠商框);
  if (修改排列窗.visible()) {
    廠商框.Move(修改排列窗.left() + 確認庫存.left(), 修改排列窗.top() + 廠商選框.top() + 360);
  } else if (新進貨窗.visible()) {
    廠商框.Move(新進貨窗.left() + 進貨廠商2.left(), 新進貨窗.top() + 進貨廠商2.top() + 360);
  }
  廠商框.Visible = true;
  廠商框.ZOrder(0);
  // A damaged address book lists what was read before the damage.
  ui_common::廠商選單::報告損壞(書);
}

void 進貨商窗::廠商清單_Click() {
  if (廠商清單.listIndex() < 0) return;
  const QString t = 廠商清單.text();
  if (ui_common::廠商選單::是提示行(t)) return;
  if (修改排列窗.visible()) {
    進貨廠商.Text = t;
    if (!t.isEmpty()) 儲存灰.Visible = false;
  } else if (新進貨窗.visible()) {
    進貨廠商2.Text = t;
  }
  廠商框.Visible = false;
}

// ---- The supplier's goods ---------------------------------------------------------------------

void 進貨商窗::進貨廠商2_Change() {
  const QString 廠商 = 進貨廠商2.text();
  if (廠商.isEmpty()) return;
  供貨清單.Clear();
  清單寬度.FontSize = 10;
  // Each goods text once, at its first lot: the supplier's lots found
  // first, so that the set of the texts already listed and the lines have
  // their room from the start (a set grown lot by lot is rebuilt each time
  // it doubles, every text hashed again).
  std::vector<int> 供貨批;
  for (int i = 0; i < ds::庫存商品筆數; ++i)
    if (std::as_const(ds::庫存商品表)[i].進貨廠商 == 廠商) 供貨批.push_back(i);
  QStringList 行們{k新增};
  std::vector<int> 槽們{0};
  QSet<QString> 已列;
  已列.reserve(static_cast<qsizetype>(供貨批.size()) + 1);
  已列.insert(k新增);
  行們.reserve(static_cast<qsizetype>(供貨批.size()) + 1);
  槽們.reserve(供貨批.size() + 1);
  for (const int i : 供貨批) {
    const ds::庫存批& r = std::as_const(ds::庫存商品表)[i];
    const QString 鍵 = ds::庫存鍵(r);
    // One look-up: a text already listed leaves the set as it was.
    const qsizetype 已有 = 已列.size();
    已列.insert(鍵);
    if (已列.size() == 已有) continue;
    行們 << 鍵;
    槽們.push_back(i);
  }
  const int 寬 = std::max(1400, widestTextTwips(清單寬度.font(), 行們));
  清單寬度.Tag = QString::number(寬);
  供貨清單.AddItems(行們);
  for (int k = 1; k < static_cast<int>(槽們.size()); ++k) 供貨清單.setItemData(k, 槽們[static_cast<size_t>(k)]);
  供貨清單.Width = 寬 + 360;
  供貨清單.Visible = true;
  供貨清單.ZOrder(0);
}

void 進貨商窗::供貨清單_MouseMove() {
  if (Val(供貨清單.tag()) == 0 && 供貨清單.listCount() > 0) {
    供貨清單.Height = 新進貨窗.height() - 720;
    供貨清單.Tag = "1";
  }
}

void 進貨商窗::收起供貨清單() {
  供貨清單.Height = 420;
  供貨清單.Tag = "0";
}

void 進貨商窗::供貨清單_MouseUp() {
  隱藏彈出框();
  廠商框.Visible = false;
  if (供貨清單.listCount() == 0 || 供貨清單.listIndex() < 0) return;
  // The grid holds 998 purchase rows: a row beyond them is refused before
  // anything is written.
  if (表格列數 >= 表格最多列) {
    MsgBox(QStringLiteral("抱歉進貨表格只能記錄 999 進貨資料，請先儲存，再繼續其他商品進貨"), vbCritical,
           QStringLiteral("錯誤提示"));
    return;
  }
  const int r = 表格列數;
  表格列& 列 = 表格內容[static_cast<size_t>(r)];
  const QString 今天 = dateText(today());
  if (供貨清單.text() == k新增) {
    列 = {QStringLiteral(" ╳"), 進貨廠商2.text(), {}, {}, {}, {}, "0", "0", "0", QStringLiteral("月結"), 今天,
          {}, {}, QStringLiteral("不提醒"), {}, {}};
  } else {
    const int s = static_cast<int>(供貨清單.ItemData(供貨清單.listIndex()));
    const ds::庫存批& b = std::as_const(ds::庫存商品表)[s];
    列 = {QStringLiteral(" ╳"), b.進貨廠商, b.條碼編號, b.物品類別, b.商品名稱, b.規格名稱, b.進貨價, "0", "0",
          QStringLiteral("月結"), 今天, {}, b.保質期,
          Val(b.過期提醒) == 1 ? QStringLiteral("提醒") : QStringLiteral("不提醒"), {}, b.不足提示量};
  }
  表格列數 = r + 1;
  進貨儲存_遮.Visible = false;
  出售表格.Visible = false;
  今天出售記錄();
}

// ---- Stock-supplier panel -----------------------------------------------------------------------

void 進貨商窗::查詢庫存_Click() {
  新進貨窗.Visible = false;
  進貨廠商.Text = QString();
  未確認庫存.Clear();
  確認庫存.Clear();
  排列寬度.FontSize = 9;
  QStringList 行們;
  for (int i = 0; i < ds::庫存商品筆數; ++i) {
    const ds::庫存批& r = std::as_const(ds::庫存商品表)[i];
    if (r.進貨廠商.isEmpty()) 行們 << ds::庫存鍵(r);
  }
  if (行們.isEmpty()) {
    MsgBox(QStringLiteral("庫存商品資料 都已經 設定好廠商，尚未發現，無設定的庫存資料"), vbExclamation,
           QStringLiteral("無需設定 提示"));
    return;
  }
  排列寬度.Tag = QString::number(widestTextTwips(排列寬度.font(), 行們));
  未確認庫存.AddItems(行們);
  const int W = std::max(3000, static_cast<int>(Val(排列寬度.tag())) + 240);
  未確認庫存.Width = W;
  確認庫存.Left = 未確認庫存.left() + W + 240;
  廠商選框.Left = 確認庫存.left();
  if (2 * W + 720 <= 修改排列窗.width())
    確認庫存.Width = W;
  else
    確認庫存.Width = 修改排列窗.width() - 確認庫存.left() - 240;
  // The save stays covered while no supplier is chosen (also after a
  // rebuild, which drops the chosen supplier).
  儲存灰.Visible = true;
  年進貨表上.Visible = false;
  修改排列窗.ZOrder(0);
  修改排列窗.Visible = true;
}

void 進貨商窗::未確認庫存_Click() {
  const int i = 未確認庫存.listIndex();
  if (i < 0) return;
  確認庫存.AddItem(未確認庫存.List(i));
  未確認庫存.RemoveItem(i);
  if (!進貨廠商.text().isEmpty() && 確認庫存.listCount() > 0) 儲存灰.Visible = false;
}

void 進貨商窗::確認庫存_Click() {
  const int i = 確認庫存.listIndex();
  if (i < 0) return;
  未確認庫存.AddItem(確認庫存.List(i));
  確認庫存.RemoveItem(i);
  if (確認庫存.listCount() == 0) 儲存灰.Visible = true;
}

void 進貨商窗::儲存庫存廠商_MouseUp() {
  儲存庫存廠商.Picture = 儲存庫存廠商面;
  const QString 廠商 = 進貨廠商.text();
  if (廠商.isEmpty()) {
    儲存灰.Visible = true;
    return;
  }
  QSet<QString> 鍵們;
  for (int k = 0; k < 確認庫存.listCount(); ++k) 鍵們.insert(確認庫存.List(k));
  // Only lots of those goods that name no supplier yet: another supplier's
  // lot keeps its supplier. The table changes only once the file is stored
  // (not stored: told, and the table stays a file's).
  ds::表格變更 變更;
  for (int i = 0; i < ds::庫存商品筆數; ++i) {
    const ds::庫存批& r = std::as_const(ds::庫存商品表)[i];
    if (r.進貨廠商.isEmpty() && 鍵們.contains(ds::庫存鍵(r))) 變更.改批(i).進貨廠商 = 廠商;
  }
  if (ds::存入共用表({.庫存槽序 = ds::庫存存檔槽序(-1, ds::售完設定旗標, &變更), .變更 = &變更}) !=
      ds::存檔結果::已儲存)
    return;
  MsgBox(QStringLiteral("完成清單中，庫存商品記錄"), vbInformation, QStringLiteral("完成提示"));
  儲存灰.Visible = true;
  進貨廠商.Text = QString();
  確認庫存.Clear();
}

void 進貨商窗::連接廠商() {
  挑選廠商.onClick = [this](int) { 讀取通訊簿(); };
  廠商清單.onClick = [this] { 廠商清單_Click(); };
  for (TextBox* t : {&進貨廠商, &進貨廠商2}) {
    t->onClick = [this] { 讀取通訊簿(); };
    t->onKeyDown = [](int& k, int) { k = 0; };
    t->onKeyPress = [](int& k) { k = 0; };
  }
  進貨廠商2.onChange = [this] { 進貨廠商2_Change(); };
  供貨清單.onMouseUp = [this](int, int, int, int) { 供貨清單_MouseUp(); };
  供貨清單.onMouseMove = [this](int, int, int, int) { 供貨清單_MouseMove(); };
  未確認庫存.onClick = [this] { 未確認庫存_Click(); };
  確認庫存.onClick = [this] { 確認庫存_Click(); };
  重新排列鈕.放開 = [this] { 查詢庫存_Click(); };
  廠商選框.onMouseMove = [this](int, int, int, int) { 重新排列鈕.復原(); };
  儲存庫存廠商.onMouseDown = [this](int, int, int, int) { 儲存庫存廠商.Picture = Image6.picture(); };
  儲存庫存廠商.onMouseUp = [this](int, int, int, int) { 儲存庫存廠商_MouseUp(); };
  廠商框.onMouseMove = [this](int, int, int, int) { 關閉組.復原(3); };
}

}  // namespace purchases
