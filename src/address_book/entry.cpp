// The entry panel: the add and modify modes, the category and the nine
// boxes, saving a new or a changed entry, choosing and deleting an entry,
// and closing the panel. Every save puts the user's change on the book as
// it reads now: an added entry is appended in one step, a deletion or a
// change replaces the book in one step; a refused or failed save leaves
// the book and the panel as they were, and one refused because another
// program changed the entry lists the book as it is.
#include "address_book/address_book_window.h"
#include "address_book/artwork.h"
#include "data_store/files.h"
#include "data_store/text.h"
#include "platform/core/files.h"

namespace address_book {

using namespace platform;
namespace ds = data_store;

void E_1::功能選項_Click(int) {
  顯示選項窗2.Visible = false;
  話簿清單2.Visible = false;
  話簿儲存2.Enabled = false;
  話簿修改2.Enabled = false;
  新增話簿窗2.Visible = false;
  if (功能選項(0).value()) {
    新增話簿.Picture = 按鈕圖(QStringLiteral("新增圖2"));
    修改話簿.Picture = 按鈕圖(QStringLiteral("修改灰"));
    新增預設值();
    修改項.reset();
    清除選定();
    話簿修改2.Visible = false;
    話簿儲存2.Visible = true;
    新增話簿窗2.Visible = true;
    話簿儲存2.ZOrder(0);
  } else if (功能選項(1).value()) {
    新增話簿.Picture = 按鈕圖(QStringLiteral("新增圖1"));
    修改話簿.Picture = 按鈕圖(QStringLiteral("修改圖2"));
    話簿儲存2.Visible = false;
    話簿修改2.Visible = true;
    新增話簿窗2.Visible = true;
    話簿修改2.ZOrder(0);
  }
}

void E_1::新增話簿_Click() { 功能選項(0).Value = true; }

void E_1::新增預設值() {
  for (TextBox* t : 輸入框()) t->Text = QString();
  for (int i = 0; i <= 2; ++i) 類別(i).Value = false;
  新增類別.clear();
}

void E_1::類別_Click(int Index) {
  新增類別 = 類別(Index).caption();
  可否存檔();
}

void E_1::可否存檔() {
  // Each button is set once: a category and a name make the mode's button
  // usable.
  const bool 可 = !新增類別.isEmpty() && !姓名.text().isEmpty();
  話簿儲存2.Enabled = 可 && 功能選項(0).value();
  話簿修改2.Enabled = 可 && 功能選項(1).value();
}

ds::通訊記錄 E_1::面板記錄() const {
  ds::通訊記錄 r;
  r.欄[0] = 新增類別;
  r.欄[2] = 姓名.text();
  r.欄[4] = 電話.text();
  r.欄[5] = 傳真.text();
  r.欄[7] = 地址2.text();
  r.欄[8] = 網址.text();
  r.欄[9] = 公司名稱.text();
  r.欄[11] = 服務項目.text();
  r.欄[12] = 信箱2.text();
  r.欄[19] = 備註2.text();
  return r;
}

bool E_1::仍是所選(const 選定記錄& 項) {
  const size_t n = static_cast<size_t>(項.記錄序號);
  if (項.記錄序號 >= 0 && n < 通訊簿表.記錄.size() && 通訊簿表.記錄[n] == 項.記錄) return true;
  // The list was read again since the entry was chosen.
  ds::告知變更衝突(ds::通訊簿檔);
  已重讀();
  return false;
}

void E_1::已重讀() {
  // Back to the list, which shows the book as the save found it.
  回到清單();
  顯示通訊簿();
}

bool E_1::新增電話簿(const std::optional<選定記錄>& 取代) {
  // What the save button asks is checked again right before the write.
  可否存檔();
  if (新增類別.isEmpty() || 姓名.text().isEmpty()) return false;
  for (TextBox* t : 輸入框())
    if (!t->text().isEmpty()) t->Text = ds::清除特殊字元(t->text());
  if (姓名.text().isEmpty()) {
    可否存檔();
    return false;
  }
  if (取代 && !仍是所選(*取代)) return false;
  const ds::通訊記錄 記錄 = 面板記錄();
  makeFolder(QStringLiteral("\\會員資料"));
  // A change is the entry left out and the edited one added at the end.
  const ds::存檔結果 r = 取代 ? ds::儲存通訊簿變更(通訊簿表, ds::通訊簿變更::修改, 取代->記錄序號, &記錄)
                             : ds::儲存通訊簿變更(通訊簿表, ds::通訊簿變更::新增, -1, &記錄);
  if (r == ds::存檔結果::衝突) 已重讀();
  if (r != ds::存檔結果::已儲存) return false;
  回到清單();
  讀電話簿資料.Enabled = true;
  return true;
}

void E_1::回到清單() {
  功能選項(0).Value = false;
  功能選項(1).Value = false;
  新增話簿窗2.Visible = false;
  新增話簿.Picture = 按鈕圖(QStringLiteral("新增圖1"));
  修改話簿.Picture = 按鈕圖(QStringLiteral("修改灰"));
  新增預設值();
  修改項.reset();
}

void E_1::話簿儲存2_Click() {
  if (!新增電話簿(std::nullopt)) return;
  MsgBox(QStringLiteral("電話簿資料新增完成"), vbInformation, QStringLiteral("完成提示"));
}

void E_1::話簿修改2_Click() {
  if (!修改項) return;
  const 選定記錄 項 = *修改項;
  if (!新增電話簿(項)) return;
  MsgBox(QStringLiteral("電話簿資料修改完成"), vbInformation, QStringLiteral("完成修改提示"));
}

void E_1::話簿清單2_Click() {
  話簿清單2.Tag = QStringLiteral("1");
  // The print button follows the line chosen (the press may come before
  // the choice moves).
  話簿清單2_MouseDown();
  清除選定();
  const int r = 清單列號(話簿清單2.listIndex());
  if (r < 0) return;
  選定 = 選定記錄{r, 通訊簿表.記錄[static_cast<size_t>(r)]};
  刪除鈕->灰化(false);
}

void E_1::話簿清單2_DblClick() {
  if (話簿清單2.listIndex() <= 0 || !選定) return;
  顯示選項窗2.Visible = false;
  話簿清單2.Visible = false;
  // The panel is emptied first: a text the entry does not have is not left
  // from an earlier entry.
  新增預設值();
  const ds::通訊記錄& r = 選定->記錄;
  for (int i = 0; i <= 2; ++i)
    if (r.記錄分類() == 類別(i).caption()) 類別(i).Value = true;
  公司名稱.Text = r.公司名稱();
  服務項目.Text = r.服務項目();
  姓名.Text = r.姓名();
  電話.Text = r.電話();
  傳真.Text = r.傳真();
  地址2.Text = r.地址();
  網址.Text = r.網址();
  信箱2.Text = r.電子信箱();
  備註2.Text = r.備註();
  修改項 = 選定;
  功能選項(1).Value = true;
  可否存檔();
  列印.Enabled = false;
}

void E_1::刪除_Click() {
  if (話簿清單2.tag() != u"1" || !選定) return;
  const 選定記錄 項 = *選定;
  if (MsgBox(QStringLiteral("確定刪除 ") + 項.記錄.姓名() + QStringLiteral(" 的通訊記錄資料嗎 ?"), vbYesNo + vbQuestion,
             QStringLiteral("刪除資料")) != vbYes)
    return;
  if (!仍是所選(項)) return;
  const ds::存檔結果 r = ds::儲存通訊簿變更(通訊簿表, ds::通訊簿變更::刪除, 項.記錄序號);
  if (r == ds::存檔結果::衝突) 已重讀();
  if (r != ds::存檔結果::已儲存) return;
  修改話簿.Picture = 按鈕圖(QStringLiteral("修改灰"));
  修改話簿.Enabled = false;
  清除選定();
  功能選項(0).Value = false;
  功能選項(1).Value = false;
  新增話簿窗2.Visible = false;
  新增話簿.Picture = 按鈕圖(QStringLiteral("新增圖1"));
  修改項.reset();
  讀電話簿資料.Enabled = true;
}

void E_1::關閉新增窗_Click(int) {
  功能選項(0).Value = false;
  功能選項(1).Value = false;
  新增話簿窗2.Visible = false;
  新增話簿.Picture = 按鈕圖(QStringLiteral("新增圖1"));
  修改話簿.Picture = 按鈕圖(QStringLiteral("修改灰"));
  修改話簿.Enabled = false;
  修改項.reset();
  if (fileExists(ds::通訊簿檔))
    讀電話簿資料.Enabled = true;
  else
    功能選項(0).Value = true;
}

}  // namespace address_book
