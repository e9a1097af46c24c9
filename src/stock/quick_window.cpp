// The quick-select lists of the list mode.
#include "stock/stock_window.h"

namespace stock {

using namespace platform;
namespace ds = data_store;

// Builds the two list frames and their option buttons. The button indexes carry meaning: 種類排法(0)
// stands for barcode mode, and the index in 名稱排法 is the sort order handed to 快選名稱行.
void 庫存管理::建立快選() {
  const Color 底(0x00FFAB8E);
  FontSetting 選字;
  選字.size = 9.75;
  for (PictureBox* p : {&種類清單窗, &名稱清單窗}) {
    p->BorderStyle = 0;
    p->BackColor = 底;
  }
  const char* 種[] = {"條碼順序", "分類名稱"};
  for (int i = 0; i < 2; ++i) {
    OptionButton& b = 種類排法.add(i);
    b.Move(1200 * (i + 1), 45, 1095, 255);
    b.Caption = QString::fromUtf8(種[i]);
    b.Font = 選字;
    b.BackColor = 底;
  }
  種類排法(1).Value = true;
  const char* 名[] = {"名稱", "日期", "金額", "庫存量"};
  const int 名左[] = {1200, 2040, 2880, 3720};
  for (int i = 0; i < 4; ++i) {
    OptionButton& b = 名稱排法.add(i);
    b.Move(名左[i], 45, i == 3 ? 975 : 735, 255);
    b.Caption = QString::fromUtf8(名[i]);
    b.Font = 選字;
    b.BackColor = 底;
  }
  名稱排法(0).Value = true;
  for (int i = 0; i < 2; ++i) {
    Label& l = 排法標籤.add(i, i == 0 ? &種類清單窗 : &名稱清單窗);
    l.Move(120, 60, 1000, 240);
    l.Caption = QStringLiteral("排列方式");
    l.BackStyle = 0;
  }
  FontSetting 清字;
  清字.name = QStringLiteral("細明體");
  清字.size = 11.25;
  快選種類.Move(0, 360, 3615, 2085);
  快選種類.Font = 清字;
  清字.size = 9.75;
  快選名稱.Move(0, 360, 8055, 2010);
  快選名稱.Font = 清字;
  for (ListBox* l : {&快選種類, &快選名稱}) {
    l->ForeColor = Color(0x00B97A00);
    l->BackColor = Color(0x006BC6FF);
  }
}

void 庫存管理::寫入現有種類(int 模式) {
  // While this is set, 寫入現有規格 returns at once, so a click event raised by the refilling cannot
  // build the lot lines halfway through.
  清單填寫中 = true;
  快選種類.Clear();
  快選名稱.Clear();
  快選種類.AddItems(快選種類項目(模式 == 0));  // one insertion of every entry
  快選種類.ListIndex = -1;
  清單填寫中 = false;
  // After a restock its category is chosen again.
  const QString 原 = 確定補數.tag();
  if (!原.isEmpty())
    for (int i = 0; i < 快選種類.listCount(); ++i)
      if (快選種類.List(i) == 原) {
        // Selected only after the flag is cleared, so a click event from it can fill 快選名稱.
        快選種類.ListIndex = i;
        break;
      }
}

void 庫存管理::寫入現有規格() {
  if (清單填寫中) return;
  int 排法 = 0;
  for (int i = 0; i < 4; ++i)
    if (名稱排法(i).value()) 排法 = i;
  const QString 選項 = 快選種類.listIndex() >= 0 ? 快選種類.List(快選種類.listIndex()) : QString();
  const 名稱清單 n = 快選名稱行(選項, 種類排法(0).value(), 排法);
  快選名稱.Clear();
  快選名稱.AddItems(n.行);  // one insertion of every line
  for (int i = 0; i < n.行.size(); ++i) 快選名稱.setItemData(i, n.序號[static_cast<size_t>(i)]);
}

void 庫存管理::快選名稱_Click() {
  補貨窗.Visible = false;
  const int i = 快選名稱.listIndex();
  // Covers both no selection (-1) and the heading line (0), neither of which names a lot.
  if (i < 1) {
    功能選項(2).Enabled = false;
    刪除.Enabled = false;
    提示(QStringLiteral("說明狀況無法修改"));
    return;
  }
  const int 序號 = static_cast<int>(快選名稱.ItemData(i));
  選定批 = 序號;
  // Stays -1 when the lot is not among the rows now shown in 顯示表; the lot itself is still chosen
  // through 選定批.
  選定列 = -1;
  for (int r = 0; r < 顯示筆數; ++r)
    if (static_cast<int>(Val(顯示表.列[static_cast<size_t>(r)][欄庫存序號])) == 序號) 選定列 = r;
  補貨窗.Tag = QString::number(序號);
  功能選項(2).Enabled = true;
  刪除.Enabled = true;
}

void 庫存管理::連接快選() {
  種類排法.onClick = [this](int i) { 寫入現有種類(i); };
  名稱排法.onClick = [this](int) { 寫入現有規格(); };
  快選種類.onClick = [this] { 寫入現有規格(); };
  快選名稱.onClick = [this] { 快選名稱_Click(); };
  快選名稱.onMouseMove = [this](int, int, int, int) {
    if (快選名稱.listIndex() < 0) 提示(QStringLiteral("點擊清單資料進行修改或刪除"));
  };
  快選名稱.onMouseUp = [this](int, int, int x, int y) {
    // Opens only for a lot line, using the slot that 快選名稱_Click stored. The frames' offsets turn
    // the list's own coordinates into a place for the restock panel.
    if (快選名稱.listIndex() < 1 || 選定批 < 0) return;
    開啟補貨窗(選定批, 名稱清單窗.left() + 選項框.left() + x, 名稱清單窗.top() + 選項框.top() + y + 420);
  };
}

}  // namespace stock
