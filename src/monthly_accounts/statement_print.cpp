// The statement print page, its designer and the delete-or-return box of a
// listed transaction. Until the printed statement is built these steps do
// nothing: the page's panels stay hidden, and a click on a listed line or
// on the unreceived list opens nothing.
#include "monthly_accounts/monthly_window.h"

namespace monthly_accounts {

using namespace platform;

void 月結視窗::建立列印頁() {
  for (PictureBox* p : {&列印範圍, &列印功能窗, &紙張設定窗, &顯示設定窗}) {
    p->BorderStyle = 0;
    p->Visible = false;
  }
  顯示設定窗.Move(120, 4560, 5655, 1215);
  列印紙張.Visible = false;
  捲軸上下.Visible = false;
  捲軸左右.Visible = false;
  刪除或退貨.Visible = false;
}

void 月結視窗::連接列印頁() {
  列印鈕.onMouseUp = [this](int i, int, int, int, int) { 列印鈕_MouseUp(i); };
  未結客戶清單.onClick = [this] { 未結客戶清單_Click(); };
  取貨清單.onClick = [this] { 取貨清單_Click(); };
}

void 月結視窗::捲軸狀態() {}
void 月結視窗::列印預覽() {}
void 月結視窗::列印鈕_MouseUp(int Index) {
  if (Index == 0) 列印客戶清單();
}
void 月結視窗::未結客戶清單_Click() {}
void 月結視窗::取貨清單_Click() {}

}  // namespace monthly_accounts
