// The sale options panel: whether the till offers a delivery note after a
// sale and whether sold-out stock and goods are removed, the way into the
// delivery-note designer, and the data check that drops goods whose first
// stock link names no lot.
#include <utility>

#include "data_store/goods_file.h"
#include "data_store/goods_stock.h"
#include "data_store/options.h"
#include "data_store/settings.h"
#include "data_store/store.h"
#include "goods_catalogue/catalogue_window.h"
#include "goods_catalogue/logic.h"
#include "ui_common/frames.h"

using namespace platform;
using namespace goods_catalogue;
namespace ds = data_store;

void 出售設定::建立出貨設定窗() {
  出貨設定窗.Move(4920, 1440, 5010, 2835);
  出貨設定窗.BorderStyle = 0;
  出貨設定窗.BackColor = RGB(192, 192, 255);
  出貨設定窗.AutoRedraw = true;
  出貨設定窗.Visible = false;
  const FontSetting 框字{.name = QStringLiteral("新細明體"), .size = 11.25, .bold = true};
  const FontSetting 字{.name = QStringLiteral("新細明體"), .size = 11.25};
  Frame1.Move(120, 120, 4695, 975);
  Frame1.Caption = QStringLiteral("出售 設定");
  Frame2.Move(120, 1200, 4695, 975);
  Frame2.Caption = QStringLiteral("售完 設定");
  for (Frame* f : {&Frame1, &Frame2}) {
    f->Font = 框字;
    f->ForeColor = RGB(0, 0, 192);
    f->BackColor = RGB(192, 192, 255);
  }
  售完選說.Move(240, 360, 1575, 255);
  售完選說.Caption = QStringLiteral("完成出售交易後");
  售檔選說.Move(240, 360, 4230, 255);
  售檔選說.Caption = QStringLiteral("庫存數量售完後                庫存 與 出售資料");
  for (Label* l : {&售完選說, &售檔選說}) {
    l->Font = 字;
    l->BackStyle = 0;
  }
  const char* 列印名[] = {"不列印", "列印出貨單"};
  const char* 資料名[] = {"保留", "刪除"};
  for (int i = 0; i < 2; ++i) {
    OptionButton& a = 售完列印選擇.add(i);
    // The second ends short of the 設定出貨單 button beside it, which would
    // otherwise cover the end of its (greyed) caption.
    a.Move(1860, i == 0 ? 360 : 600, i == 0 ? 1095 : 1470, 225);
    a.Caption = QString::fromUtf8(列印名[i]);
    OptionButton& b = 售完資料選擇.add(i);
    // Narrow enough to leave the sentence's last words readable beside it.
    b.Move(1920, i == 0 ? 360 : 600, 705, 255);
    b.Caption = QString::fromUtf8(資料名[i]);
    for (OptionButton* o : {&a, &b}) {
      o->ForeColor = RGB(192, 0, 0);
      o->BackColor = RGB(192, 192, 255);
      o->Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9.75};
    }
  }
  售完列印選擇(0).Value = true;
  售完資料選擇(0).Value = true;
  設定出貨單.Move(3360, 480, 1215, 375);
  設定出貨單.Caption = QStringLiteral("設定出貨單");
  設定出貨單.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9.75};
  出售自動檢測.Move(1440, 2280, 3375, 375);
  出售自動檢測.Caption = QStringLiteral("檢測 有無 錯誤的 出售資料 並 刪除");
  出售自動檢測.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9.75};
  出售自動檢測.Enabled = false;

  // The click that follows a release whose save was not stored chooses
  // what the table holds again.
  售完列印選擇.onClick = [this](int i) {
    售完選說.Top = 售完列印選擇(i).top();
    if (std::exchange(選項重顯_, false)) 顯示選項值();
  };
  售完資料選擇.onClick = [this](int i) {
    售檔選說.Top = 售完資料選擇(i).top();
    if (std::exchange(選項重顯_, false)) 顯示選項值();
  };
  售完列印選擇.onMouseUp = [this](int i, int, int, int, int) { 售完列印選擇_MouseUp(i); };
  售完資料選擇.onMouseUp = [this](int i, int, int, int, int) { 售完資料選擇_MouseUp(i); };
  出售自動檢測.onClick = [this] { 出售自動檢測_Click(); };
  設定出貨單.onClick = [this] { 設定出貨單_Click(); };
}

void 出售設定::出貨設定_Click() {
  關閉所有視窗();
  for (int i = 0; i < ds::選項筆數; ++i) {
    const ds::選項& o = std::as_const(ds::選項表)[i];
    // Only the stored value 1 chooses the second option.
    const int v = static_cast<int>(Val(o.選項值)) == 1 ? 1 : 0;
    if (o.選項名稱 == QStringLiteral("售完列印")) 售完列印選擇(v).Value = true;
    else if (o.選項名稱 == QStringLiteral("售完設定")) 售完資料選擇(v).Value = true;
  }
  顯項載入旗標 = -1;
  const QString 欄 = ds::設定值[ds::設定項::出貨單欄位];
  for (int k = 0; k < 8; ++k) 列印顯項(k).Value = static_cast<int>(Val(欄.mid(k + 2, 1))) == 1 ? 1 : 0;
  // A delivery note can be offered only in a saved arrangement (7 to 12).
  bool 有出貨單 = false;
  for (int i = 0; i < ds::列印記錄筆數 && !有出貨單; ++i)
    有出貨單 = Val(std::as_const(ds::列印記錄表)[i][ds::列印項::排列編號]) > 6;
  if (有出貨單) {
    售完列印選擇(1).Enabled = true;
  } else {
    售完列印選擇(1).Value = false;
    售完列印選擇(1).Enabled = false;
  }
  顯項載入旗標 = 0;
  if (ds::庫存商品筆數 > 0) 出售自動檢測.Enabled = true;
  出貨設定窗.Cls();
  ui_common::彈出框線(出貨設定窗, 出貨設定窗.width(), 出貨設定窗.height());
  出貨設定窗.ZOrder(0);
  出貨設定窗.Visible = true;
}

void 出售設定::顯示選項值() {
  ds::依選項設定旗標();
  售完列印選擇(ds::售完列印旗標 ? 1 : 0).Value = true;
  售完資料選擇(ds::售完設定旗標 ? 1 : 0).Value = true;
  顯示出售勾選();
}

void 出售設定::顯示出售勾選() {
  顯項還原中_ = true;
  for (int i = 0; i < ds::選項筆數; ++i) {
    const ds::選項& o = std::as_const(ds::選項表)[i];
    if (o.選項名稱 != QStringLiteral("出售勾選") || o.選項值.size() != 12) continue;
    for (int k = 0; k < 12; ++k) 顯示選項(k).Value = static_cast<int>(Val(o.選項值.mid(k, 1))) == 1 ? 1 : 0;
  }
  顯項還原中_ = false;
}

void 出售設定::售完列印選擇_MouseUp(int Index) {
  ds::售完列印旗標 = Index == 1;
  選項重顯_ = !ds::儲存選項設定(QStringLiteral("售完列印"), QString::number(Index));
  if (選項重顯_) 顯示選項值();
}

void 出售設定::售完資料選擇_MouseUp(int Index) {
  ds::售完設定旗標 = Index == 1;
  選項重顯_ = !ds::儲存選項設定(QStringLiteral("售完設定"), QString::number(Index));
  if (選項重顯_) return 顯示選項值();
  if (Index == 1)
    MsgBox(QStringLiteral("注意! 此選項會自動刪除，沒有數量的 (庫存資料 & 出售資料)\r\n"
                          "若 合併出售商品 有使用此 售完庫存 將全部刪除\r\n"
                          "若發現選錯 重新執行後 馬上修改回來"),
           vbExclamation, QStringLiteral("設定完成"));
}

void 出售設定::出售自動檢測_Click() {
  if (ds::庫存商品筆數 == 0) return;
  MsgBox(QStringLiteral("出售資料 檢查中 請稍後 "), vbInformation, QStringLiteral("提示"));
  if (ds::存入共用表({.出售槽序 = goods_catalogue::檢測保留槽()}) != ds::存檔結果::已儲存) return;
  MsgBox(QStringLiteral("出售資料 檢查完畢"), vbInformation, QStringLiteral("提示"));
  出貨設定窗.Visible = false;
  查詢清單.Clear();
  讀取檔案.Enabled = true;
}

void 出售設定::設定出貨單_Click() { 設計.設定出貨單_Click(); }
