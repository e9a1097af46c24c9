// Goods input: the pick lists of the list mode (category, name,
// variant), the goods list 出售清單 with its aligned columns, and the
// one step that adds a goods row, used by the lists, the barcode and the
// picture grid alike.
#include <QSet>
#include <array>
#include <utility>

#include "data_store/data_store.h"
#include "platform/core/cp950.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/shared_text.h"
#include "platform/core/values.h"
#include "ui_common/goods_picture.h"
#include "sales_screen/main_window.h"
#include "sales_screen/till_notices.h"
#include "ui_common/aligned_list.h"
#include "ui_common/picture_store.h"

using namespace platform;
using namespace sales_screen;
namespace ds = data_store;

// ---- Adding a goods row ------------------------------------------------------------

void 主視窗::帳目表格型::清除列(int r) {
  if (r < 0 || r > 列數) return;
  商品序號[r] = 0;
  if (r >= 列數) return;
  條碼編號[r].clear();
  物品類別[r].clear();
  商品名稱[r].clear();
  規格名稱[r].clear();
  圖檔名稱[r].clear();
  出售日期[r].clear();
  出售成本[r] = Currency{};
  成交價[r] = Currency{};
  價格[r] = sales_screen::價格組{};
  購買量[r] = 0;
}

void 主視窗::帳目表格型::移列(int 從, int 到) {
  商品序號[到] = 商品序號[從];
  條碼編號[到] = 條碼編號[從];
  物品類別[到] = 物品類別[從];
  商品名稱[到] = 商品名稱[從];
  規格名稱[到] = 規格名稱[從];
  圖檔名稱[到] = 圖檔名稱[從];
  出售日期[到] = 出售日期[從];
  出售成本[到] = 出售成本[從];
  成交價[到] = 成交價[從];
  價格[到] = 價格[從];
  購買量[到] = 購買量[從];
}

bool 主視窗::增加商品列(int 商品, bool 顯示圖形) {
  // The table holds 99 rows; a 100th is refused before anything of it is
  // written, so it leaves no trace.
  // Told on the hint line: a box would take the scanner's next keys.
  if (帳目筆數 >= 99) {
    操縱說明1.Caption = 滿列提示;
    return false;
  }
  // Priced from the goods file as it is now: the pick lists and the picture
  // grid were made from the table read before, so the item is found again
  // by what names it in a table read since.
  {
    const ds::出售商品& 選 = std::as_const(ds::出售商品表)[商品];
    const QString 條碼 = 選.條碼編號, 類別 = 選.物品類別, 名稱 = 選.商品名稱, 規格 = 選.規格名稱;
    if (商品表隨檔()) {
      商品 = ds::找出售商品(條碼, 類別, 名稱, 規格);
      if (商品 < 0) {
        操縱說明1.Caption = QStringLiteral("★☆★ 查無此條碼商品 ! ★☆★");
        return false;
      }
    }
  }
  const ds::出售商品& g = ds::出售商品表[商品];
  const int r = 帳目筆數;
  const sales_screen::價格組 P = sales_screen::商品價格(g);
  預設單價 = sales_screen::單價(P);
  帳目表格.價格[r] = P;
  if (P[sales_screen::稅金] > Currency{}) 含稅選擇.Visible = true;
  // Texts of their own: the goods table's are shares of the whole decoded
  // goods file, and a row's texts live on (in the stored sale's delivery
  // note, the boxes) past the reload after the sale, which would keep the
  // whole text of the read before it.
  帳目表格.條碼編號[r] = joinedOwn({g.條碼編號});
  帳目表格.物品類別[r] = joinedOwn({g.物品類別});
  帳目表格.商品名稱[r] = joinedOwn({g.商品名稱});
  帳目表格.規格名稱[r] = joinedOwn({g.規格名稱});
  帳目表格.出售成本[r] = P[sales_screen::出售成本];
  帳目表格.成交價[r] = 預設單價;
  帳目表格.購買量[r] += 1;  // the slot is empty, so the row starts with 1
  帳目表格.圖檔名稱[r] = joinedOwn({g.圖檔名稱});
  帳目表格.出售日期[r] = dateText(today());
  帳目表格.商品序號[r] = 商品;
  if (顯示圖形) {
    const platform::Picture 圖 = ui_common::商品圖片(g.圖檔名稱);
    if (!圖.isNull()) 產品圖形.Picture = 圖;
    產品圖形.Visible = !圖.isNull();
  }
  帳目筆數 += 1;
  今天出售記錄();
  // A notice the scan's own hint replaced is shown again below the row; a
  // goods file that still cannot be read, below every row.
  if (!待顯通知_.isEmpty()) 操縱說明1.Caption = std::exchange(待顯通知_, QString());
  else if (!未讀通知_.isEmpty()) 操縱說明1.Caption = 未讀通知_;
  return true;
}

bool 主視窗::商品表隨檔() {
  // A file that cannot be read, or that is damaged (its repair waits for
  // the checkout, or the next load between sales), keeps the table it had:
  // told on the hint line at the first scan that finds it so (a box would
  // take the scanner's next keys); the checkout reads it again, repairs
  // damage there, and refuses the sale, told, while it still cannot be read.
  std::vector<platform::ReadStatus> 失敗;
  bool 已重讀 = false;
  const QStringList 超過 = 容量另告([&] { ds::讀取最新共用檔({ds::出售設定檔}, 失敗, &已重讀); });
  if (!超過.isEmpty()) 收銀台提示(容量提示(超過));
  if (失敗.empty()) {
    if (已重讀) {
      已告知未讀_.clear();
      // The file reads again: a notice of it not yet seen is no longer true.
      if (待顯通知_ == 未讀通知_) 待顯通知_.clear();
      未讀通知_.clear();
    }
    return 已重讀;
  }
  bool 有新 = false;
  for (const platform::ReadStatus& f : 失敗) {
    const QString 鍵 = f.file + u'\n' + f.reason;
    if (已告知未讀_.contains(鍵)) continue;
    已告知未讀_ << 鍵;
    有新 = true;
  }
  if (有新) {
    未讀通知_ = 未讀提示(失敗);
    收銀台提示(未讀通知_);
  }
  return false;
}

void 主視窗::收銀台提示(const QString& 通知) {
  // Another window in front: the hint line holds it until the till comes
  // back (shown below the next row), never a box over the sale.
  if (!收銀台通知(通知)) 待顯通知_ = 通知;
}

// ---- Mode options ---------------------------------------------------------------------

void 主視窗::商品輸入方式_MouseUp(int Index) {
  if (Index == 0) 條碼編號.SetFocus();
}

// ---- The three pick lists -----------------------------------------------------------------

namespace {

// Adds each text once, in order, and keeps the widest width (measured with
// the self-sizing label) in the label's Tag.
void 加入並量寬(ListBox& 清單, Label& 量尺, QSet<QString>& 已列, const QString& 文字) {
  if (文字.isEmpty() || 已列.contains(文字)) return;
  已列.insert(文字);
  清單.AddItem(文字);
  量尺.Caption = 文字;
  if (量尺.width() > Val(量尺.tag())) 量尺.Tag = QString::number(量尺.width());
}

}  // namespace

// The goods list of a kind ("1" category, "2" and name), shown right of the
// pick boxes.
void 主視窗::列出商品(const char* 種類) {
  出售清單.Tag = QString::fromLatin1(種類);
  出售排列();
  顯示出售清單();
}

void 主視窗::分類清單_MouseUp() {
  停止庫存提示();
  結算框.Visible = false;
  查詢窗.Visible = false;
  商品清單框.Visible = false;
  規格清單框.Visible = false;
  清單長度.Tag = QStringLiteral("0");
  商品清單.Clear();
  商品清單.Visible = false;
  const QString 類別 = 分類清單.Text;
  QSet<QString> 已列;
  for (int i = 0; i < ds::出售商品筆數; ++i) {
    const ds::品名& 品 = ds::出售品名表[i];
    if (品.物品類別 == 類別) 加入並量寬(商品清單, 清單長度, 已列, 品.商品名稱);
  }
  商品清單.ListIndex = -1;
  商品清單.Visible = true;
  if (商品清單.ListCount > 0) 重排商品框();
  列出商品("1");
}

void 主視窗::商品清單_MouseUp() {
  停止庫存提示();
  清單長度.Tag = QStringLiteral("0");
  規格清單框.Visible = false;
  規格清單.Clear();
  const QString 類別 = 分類清單.Text, 名稱 = 商品清單.Text;
  QSet<QString> 已列;
  for (int i = 0; i < ds::出售商品筆數; ++i) {
    const ds::品名& 品 = ds::出售品名表[i];
    if (品.物品類別 == 類別 && 品.商品名稱 == 名稱) 加入並量寬(規格清單, 清單長度, 已列, 品.規格名稱);
  }
  if (規格清單.ListCount > 0) 重排規格框();
  列出商品("2");
}

void 主視窗::規格清單_MouseUp() {
  停止庫存提示();
  出售清單.Tag = QStringLiteral("3");
  出售排列();
}

void 主視窗::清單_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13 && 帳目筆數 != 0) 結算方式();
}

// ---- The goods list ----------------------------------------------------------------------

namespace {

// The goods list line of a goods item: columns 0 to 7 as the list shows
// them, column 8 the goods slot.
std::array<QString, 9> 清單行(const ds::出售商品& g, int 商品) {
  const QString 多件 = (g.多件數.isEmpty() || g.多件價.isEmpty())
                           ? QString()
                           : QStringLiteral("購買") + g.多件數 + QStringLiteral("件") + g.多件價 +
                                 QStringLiteral("元");
  return {g.物品類別, g.商品名稱, g.規格名稱, g.定價, g.會員價, g.優惠價, g.稅金, 多件, QString::number(商品)};
}

bool 同一行(const std::array<QString, 9>& a, const std::array<QString, 9>& b) {
  for (int c = 0; c < 8; ++c)
    if (a[c] != b[c]) return false;
  return true;
}

}  // namespace

void 主視窗::出售排列() {
  數字鍵盤.隱藏();
  出售清單筆數 = 0;
  出售清單.Clear();
  出售清單表.clear();
  const QString 種類 = 出售清單.Tag;
  const QString 類別 = 分類清單.Text, 名稱 = 商品清單.Text, 規格 = 規格清單.Text;
  const QString 條碼 = 條碼編號.Text;
  auto 符合 = [&](const ds::出售商品& g) {
    if (種類 == "1") return g.物品類別 == 類別;
    if (種類 == "2") return g.物品類別 == 類別 && g.商品名稱 == 名稱;
    if (種類 == "3") return g.物品類別 == 類別 && g.商品名稱 == 名稱 && g.規格名稱 == 規格;
    if (種類 == "4") return g.條碼編號 == 條碼;
    return false;
  };
  for (int i = 0; i < ds::出售商品筆數; ++i) {
    const ds::出售商品& g = ds::出售商品表[i];
    if (符合(g)) 出售清單表.push_back(清單行(g, i));
  }
  出售清單筆數 = static_cast<int>(出售清單表.size());

  // Column-aligned: the header first, then the goods lines from the last to
  // the first (as when every line is put in at the top).
  ui_common::自動排列 表({QStringLiteral("分類"), QStringLiteral("名稱"), QStringLiteral("規格"),
                         QStringLiteral("定價"), QStringLiteral("會員價"), QStringLiteral("優惠價"),
                         QStringLiteral("稅金"), QStringLiteral("多件價")});
  for (const auto& 行 : 出售清單表) 表.加入(QStringList(行.begin(), 行.begin() + 8));
  表.填入(出售清單);
  出售清單.Visible = true;

  // A single match is picked (and so added to the sale) at once.
  if (出售清單.ListCount == 2) 出售清單.ListIndex = 1;
}

void 主視窗::出售清單_Click() {
  產品圖形.Picture = ui_common::圖庫::圖("空圖形");
  產品圖形.Visible = false;
  const int 項 = 出售清單.ListIndex;
  if (項 <= 0) return;  // the header, or nothing
  const int 行 = 出售清單.ListCount - 項 - 1;
  if (行 < 0 || 行 >= 出售清單筆數) return;
  // The goods item the line shows: its slot when the list was built, or,
  // when the goods table was read again since, where that item is now.
  const std::array<QString, 9>& 選 = 出售清單表[行];
  int 商品 = static_cast<int>(Val(選[8]));
  if (商品 >= ds::出售商品筆數 || !同一行(清單行(ds::出售商品表[商品], 商品), 選)) {
    商品 = -1;
    for (int i = 0; i < ds::出售商品筆數 && 商品 < 0; ++i)
      if (同一行(清單行(ds::出售商品表[i], i), 選)) 商品 = i;
  }
  if (商品 < 0) {  // that goods item is gone: the list is out of date
    出售清單框.Visible = false;
    return;
  }
  點選序號 = 商品;
  增加商品列(點選序號, true);
}

// ---- Wiring -----------------------------------------------------------------------------

void 主視窗::連接商品清單() {
  商品輸入方式.onMouseUp = [this](int i, int, int, int, int) { 商品輸入方式_MouseUp(i); };
  分類清單.onMouseUp = [this](int, int, int, int) { 分類清單_MouseUp(); };
  商品清單.onMouseUp = [this](int, int, int, int) { 商品清單_MouseUp(); };
  規格清單.onMouseUp = [this](int, int, int, int) { 規格清單_MouseUp(); };
  for (ListBox* l : {&分類清單, &商品清單, &規格清單})
    l->onKeyPress = [this](int& k) { 清單_KeyPress(k); };
  出售清單.onClick = [this] { 出售清單_Click(); };
}
