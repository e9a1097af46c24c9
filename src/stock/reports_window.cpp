// The list's sort options and its export to the clipboard.
#include "stock/stock_window.h"
#include "ui_common/aligned_list.h"

namespace stock {

using namespace platform;
namespace ds = data_store;

void 庫存管理::建立報表() {
  排列標籤.Move(150, 60, 1000, 240);
  排列標籤.Caption = QStringLiteral("排列方式");
  FontSetting 粗;
  粗.size = 11.25;
  粗.bold = true;
  排列標籤.Font = 粗;
  排列標籤.BackStyle = 0;
  struct 選 {
    int i;
    const char* 文字;
    int 左, 寬;
  };
  const 選 選項[] = {{4, "條碼", 1200, 735}, {0, "分類", 2040, 735}, {1, "進貨日", 2880, 975},
                     {2, "進價", 3840, 735}, {3, "庫存量", 4680, 975}};
  FontSetting 字;
  字.size = 9.75;
  for (const 選& o : 選項) {
    OptionButton& b = 排列方式.add(o.i);
    b.Move(o.左, 60, o.寬, 195);
    b.Caption = QString::fromUtf8(o.文字);
    b.Font = 字;
    b.BackColor = 庫存清單窗.BackColor;
  }
  轉至Excel.ToolTipText = QStringLiteral("資料轉入Excel");
}

void 庫存管理::排列方式_Click(int Index) {
  if (ds::庫存商品筆數 == 0 || !排列方式(Index).value()) return;
  QStringList 順序;
  for (int i = 0; i < 盤點種類.listCount(); ++i) 順序 << 盤點種類.List(i);
  // The list lets go of the rows it shows (it is filled again below), so
  // the sort moves the table's own rows into their places instead of
  // copying every row into a second table.
  查詢清單.Clear();
  排序(顯示表, Index, 順序);
  花費共計.Tag = 顯示表.花費共計;
  武裝返回();
  自動排列();
}

void 庫存管理::轉至Excel_MouseUp() {
  if (顯示筆數 == 0) {
    MsgBox(QStringLiteral("清單中查無顯示資料無法將記憶載入 Excel 中"), vbExclamation, QStringLiteral("載入完成 提示"));
    return;
  }
  ui_common::轉至Excel(匯出文字(顯示表.列, 勾選狀態()));
}

void 庫存管理::連接報表() {
  排列方式.onClick = [this](int i) { 排列方式_Click(i); };
  Excel鈕.放開 = [this] { 轉至Excel_MouseUp(); };
  // The list prints through the shared list-printing page (subject 8).
  列印.onClick = [this] {
    if (!列印.enabled()) return;
    數字框.Visible = false;
    if (Form* p = openWindow(QStringLiteral("P_列印"))) {
      p->Show();
      p->ZOrder(0);
      p->Tag = QStringLiteral("8");
    }
  };
}

}  // namespace stock
