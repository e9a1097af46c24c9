// The category order: the categories as they stand on the left, the new
// order built on the right; saving writes the goods grouped by category in
// that order, keeping the file as it stood as the backup.
#include "data_store/goods_file.h"
#include "data_store/goods_stock.h"
#include "data_store/store.h"
#include "goods_catalogue/catalogue_window.h"
#include "goods_catalogue/logic.h"
#include "platform/windows/font.h"
#include "ui_common/frames.h"
#include "ui_common/picture_store.h"


using namespace platform;
using namespace goods_catalogue;
namespace ds = data_store;

void 出售設定::建立排列窗() {
  修改排列窗.Move(240, 1560, 6495, 6975);
  修改排列窗.BorderStyle = 0;
  修改排列窗.BackColor = RGB(255, 212, 212);
  修改排列窗.AutoRedraw = true;
  修改排列窗.Visible = false;
  排列前標題.Move(360, 180, 2310, 225);
  排列前標題.Caption = QStringLiteral("修改前 出售 排列位置");
  排列後標題.Move(3480, 180, 2310, 225);
  排列後標題.Caption = QStringLiteral("修改後 出售 排列位置");
  for (Label* l : {&排列前標題, &排列後標題}) {
    l->Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 11.25, .bold = true};
    l->BackStyle = 0;
  }
  重新排列.Move(2760, 120, 315, 315);
  重新排列.Picture = ui_common::圖庫::圖("取消圖", 0);
  重新排列.MousePointer = vbHandPointer;
  預設排列.Move(240, 480, 2895, 6270);
  修改排列.Move(3360, 480, 2895, 5790);
  for (ListBox* l : {&預設排列, &修改排列}) l->Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 12};
  儲存新排列.Move(5400, 6360, 855, 375);
  儲存新排列.Caption = QStringLiteral("儲存");
  // Saving stays off until the left list has been emptied into the right one.
  儲存新排列.Enabled = false;

  // Pictures 0, 1 and 2 are the resting, hovered and pressed looks; the release starts the whole
  // order over through 調整排列_Click.
  重新排列.onMouseDown = [this](int, int, int, int) { 重新排列.Picture = ui_common::圖庫::圖("取消圖", 2); };
  重新排列.onMouseMove = [this](int, int, int, int) {
    重新排列.Picture = ui_common::圖庫::圖("取消圖", 1);
    設提示(QStringLiteral("點擊 此按鈕 清除 修改後清單內容，重新輸入"));
  };
  重新排列.onMouseUp = [this](int, int, int, int) { 調整排列_Click(); };
  預設排列.onMouseUp = [this](int, int, int, int) { 預設排列_MouseUp(); };
  預設排列.onMouseMove = [this](int, int, int, int) {
    設提示(QStringLiteral("滑鼠點擊左鍵、將清單中的種類、插入到右邊清單中、請依照順序進行加入"));
  };
  修改排列.onClick = [this] { 修改排列_Click(); };
  修改排列.onMouseMove = [this](int, int, int, int) {
    設提示(QStringLiteral("若插入的種類順序錯誤可用滑鼠點擊，將種類返回左邊清單中"));
  };
  儲存新排列.onClick = [this] { 儲存新排列_Click(); };
}

// Fills the left list with the categories in the order their goods first appear and empties the
// right one. It serves the opening, the clear button and a save that met a conflict.
void 出售設定::調整排列_Click() {
  關閉所有視窗();
  int 最寬 = 2895;
  預設排列.Clear();
  修改排列.Clear();
  儲存新排列.Enabled = false;
  const FontSetting 字 = 預設排列.font();
  const QStringList 類別 = goods_catalogue::依序不重複(
      ds::出售商品筆數, [](int i) -> const QString& { return std::as_const(ds::出售品名表)[i].物品類別; });
  for (const QString& c : 類別) {
    預設排列.AddItem(c, 預設排列.listCount());
    最寬 = std::max(最寬, textWidthTwips(字, c));
  }
  預設排列.ListIndex = -1;
  // Without goods the panel is not shown.
  if (預設排列.listCount() == 0) return;
  修改排列窗.ZOrder(0);
  修改排列窗.Visible = true;
  // The panel widens for long names and never narrows. A widest name of 3000 gives lists of 3720,
  // the right one at 4200 and a panel of 8160; opening again with the same names changes nothing,
  // as 3720 is not above 3720.
  if (最寬 > 2895 && 最寬 + 720 > 預設排列.width()) {
    預設排列.Width = 最寬 + 720;
    修改排列.Left = 預設排列.left() + 預設排列.width() + 240;
    排列後標題.Left = 修改排列.left() + 120;
    修改排列.Width = 預設排列.width();
    修改排列窗.Width = 修改排列.left() + 修改排列.width() + 240;
    儲存新排列.Left = 修改排列窗.width() - 儲存新排列.width() - 240;
    關閉視窗(2).Left = 修改排列窗.width() - 關閉視窗(2).width() - 240;
  }
  // The frame is drawn for the panel's final width, so this comes after the widening.
  修改排列窗.Cls();
  ui_common::彈出框線(修改排列窗, 修改排列窗.width(), 修改排列窗.height());
}

void 出售設定::預設排列_MouseUp() {
  const int i = 預設排列.listIndex();
  if (i < 0) return;  // nothing chosen, nothing moved
  修改排列.AddItem(預設排列.List(i), 修改排列.listCount());
  預設排列.RemoveItem(i);
  // Saving needs each category placed, so that the order handed to 類別排列槽序 leaves none out.
  儲存新排列.Enabled = 預設排列.listCount() == 0;
}

void 出售設定::修改排列_Click() {
  const int i = 修改排列.listIndex();
  if (i < 0) return;
  // A returned category goes to the end of the left list, not to its former place.
  預設排列.AddItem(修改排列.List(i), 預設排列.listCount());
  修改排列.RemoveItem(i);
  儲存新排列.Enabled = false;
}

void 出售設定::儲存新排列_Click() {
  儲存新排列.Enabled = false;
  QStringList 新排列;
  for (int i = 0; i < 修改排列.listCount(); ++i) 新排列 << 修改排列.List(i);
  // The top of the right list ends up last in the table: with A, B, C from the top, C's goods are
  // written first, then B's, then A's.
  const ds::存檔結果 r = ds::存入共用表({.出售槽序 = goods_catalogue::類別排列槽序(新排列), .保留出售備份 = true});
  if (r == ds::存檔結果::衝突) {
    // The goods are the file's as it is now: the categories shown afresh,
    // for the order to be made again.
    調整排列_Click();
    return;
  }
  if (r != ds::存檔結果::已儲存) {
    // The lists still hold the chosen order, so the same save can be tried again.
    儲存新排列.Enabled = 預設排列.listCount() == 0;
    return;
  }
  MsgBox(QStringLiteral("完成出售資料排列修改 並備份修改前的記錄檔案\r\n\r\n"
                        "若修改後出現出售資料故障或遺失、可在程式 出售資料\\ 目錄下\r\n"
                        "1 : 將 [出售設定] 檔案刪除\r\n"
                        "2 : 將 [出售設定_修改前備份] 檔案名稱改成 [出售設定] 就可恢復修改前資料"),
         vbExclamation, QStringLiteral("完成提示"));
  修改排列窗.Visible = false;
  讀取檔案.Enabled = true;
}
