// Opening, the deferred load of the repair file, the hint strip and leaving.
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "repairs/repair_window.h"
#include "ui_common/main_window_link.h"
#include "ui_common/picture_store.h"

using namespace platform;

namespace repairs {

namespace {
const QString 已滿提示 = QStringLiteral("非常抱歉! 維修記錄只能讀取 999 項維修資料，現在讀取資料已滿");
const QString 已滿訊息 = QStringLiteral("非常抱歉! 非常抱歉! 維修記錄只能讀取 999 項維修資料，現在讀取資料已滿");
}  // namespace

void 維修視窗::連接事件() {
  onLoad = [this] { Form_Load(); };
  onSystemClose = [this] { 離開_Click(); };
  onMouseMove = [this](int, int, int, int) { Form_MouseMove(); };
  讀取會員資料.onTimer = [this] { 讀取會員資料_Timer(); };
  自動排列.onTimer = [this] { 自動排列_Timer(); };

  新增鈕.經過 = [this] { 操縱說明1.Caption = QStringLiteral("新增維修客戶"); };
  新增鈕.放開 = [this] { 新增維修_MouseUp(); };
  刪除鈕.放開後 = ui_common::外觀::凸;
  刪除.onClick = [this] { 刪除_Click(); };
  查詢鈕.經過 = [this] { 操縱說明1.Caption = QStringLiteral("查詢已經取走的維修資料"); };
  查詢鈕.放開 = [this] {
    設刪除(false);
    自動排列.Enabled = true;
  };
  離開鈕.經過 = [this] {
    操縱說明1.Caption = QStringLiteral("離開 : 維修記錄功能");
    離開.Tag = "1";
  };
  離開.onClick = [this] { 離開_Click(); };

  // Boards: the rows' labels and boxes pass the pointer on to their hot
  // area, in its coordinates.
  送修區.onMouseMove = [this](int, int, int, int Y) { 送修區_MouseMove(Y); };
  已修區.onMouseMove = [this](int, int, int, int Y) { 已修區_MouseMove(Y); };
  for (auto* arr : {&送修字A, &送修字D})
    arr->onMouseMove = [this, arr](int i, int, int, int, int Y) { 送修區_MouseMove(Y + (*arr)(i).top() - 送修區.top()); };
  for (auto* arr : {&送修字B, &送修字C})
    arr->onMouseMove = [this, arr](int i, int, int, int, int Y) { 送修區_MouseMove(Y + (*arr)(i).top() - 送修區.top()); };
  for (auto* arr : {&兌換字A, &兌換字B, &兌換字C, &兌換字D}) {
    arr->onMouseMove = [this, arr](int i, int, int, int, int Y) { 已修區_MouseMove(Y + (*arr)(i).top() - 已修區.top()); };
    arr->onClick = [this](int i) { 兌換字_Click(i); };
  }
  已修區.onClick = [this] {
    const int r = 已修區.tag().toInt();
    if (r >= 0 && r <= 20) 兌換字_Click(r);
  };
  送修字B.onClick = [this](int i) { 送修字B_Click(i); };
  確定取走.onClick = [this](int i) { 確定取走_Click(i); };
  確定取走.onMouseMove = [this](int i, int, int, int, int) { 確定取走_MouseMove(i); };
  維修窗A.onMouseMove = [this](int, int, int, int) { 離開看板(false); };
  維修窗B.onMouseMove = [this](int, int, int, int) { 離開看板(true); };
  修選窗A.onMouseMove = [this](int, int, int, int) { 復原箭頭(false); };
  修選窗B.onMouseMove = [this](int, int, int, int) { 復原箭頭(true); };
  auto 翻頁 = [this](PictureBox& 窗, int 步, bool 送修) {
    窗.Tag = QString::number(窗.tag().toInt() + 步);
    續查看板(送修);
  };
  A下鈕.放開 = [this, 翻頁] { 翻頁(修選窗A, 20, false); };
  A上鈕.放開 = [this, 翻頁] { 翻頁(修選窗A, -20, false); };
  B下鈕.放開 = [this, 翻頁] { 翻頁(修選窗B, 20, true); };
  B上鈕.放開 = [this, 翻頁] { 翻頁(修選窗B, -20, true); };

  // Entry window.
  新增儲存.onClick = [this] { 新增儲存_Click(); };
  修好儲存.onClick = [this] { 修好儲存_Click(); };
  儲存修改.onClick = [this] { 儲存修改_Click(); };
  修改鈕.放開後 = ui_common::外觀::凹;
  修改鈕.放開 = [this] { 修改_MouseUp(); };
  關閉新增鈕.按下 = [this] { 設刪除(false); };
  關閉新增鈕.放開 = [this] { 關閉新增_MouseUp(); };
  列印鈕鈕.放開 = [this] { 列印鈕_MouseUp(); };
  新增維修窗.onMouseMove = [this](int, int, int, int) {
    修改鈕.復原();
    列印鈕鈕.復原();
    關閉新增鈕.復原();
  };
  新增維修窗.onClick = [this] { 操縱說明1.Caption = QString(); };
  設定鍵規則();

  // Pop-ups.
  鍵盤.目標框 = [this]() -> TextBox* {
    if (鍵盤目標 == "2") return &商品金額;
    if (鍵盤目標 == "3") return &維修費;
    if (鍵盤目標 == "4") return &手續費;
    return nullptr;
  };
  鍵盤.收小數點 = [this] { return 鍵盤目標 == "2" || 鍵盤目標 == "4"; };
  鍵盤.確定 = [this] {
    位置框.Tag = "N";
    位置框.Visible = false;
  };
  日曆.寫入目標 = [this](int 目標, const QString& 日期) {
    TextBox* 欄[] = {&購買日期, &登記日期, &修好日期};
    欄[目標 - 1]->Text = 日期;
  };
  歷史.筆數 = [] { return data_store::庫存商品筆數; };
  歷史.品名 = [](int i) -> const data_store::品名& { return std::as_const(data_store::庫存品名表)[i]; };
  歷史.上層值 = [this] { return 歷史清單框.tag(); };
  歷史.選取 = [this](const QString& 選) { 寫入歷史選取(選); };
  歷史.首列順序 = true;
  歷史.提示 = {QStringLiteral("請選擇、維修商品種類"), QStringLiteral("請選擇、維修商品名稱"),
               QStringLiteral("請選擇、維修商品規格")};
  歷史.寫提示 = [this](const QString& t) { 操縱說明1.Caption = t; };

  // History list.
  維修資料清單.onClick = [this] { 維修資料清單_Click(); };
  維修資料清單.onDblClick = [this] { 維修資料清單_DblClick(); };
  關閉清單.onMouseMove = [this](int, int, int, int) { 關閉清單_MouseMove(); };
  Excel鈕.放開 = [this] { 轉至Excel_MouseUp(); };
  列印清單鈕.放開 = [this] { 列印清單_MouseUp(); };

  // Receipt page.
  格式標籤.onClick = [this](int i) { 格式標籤_Click(i); };
  格式標籤.onChange = [this](int i) {
    if (i <= 4) 儲存標籤.Enabled = true;
  };
  修改區.onChange = [this] { 修改區_Change(); };
  儲存標籤.onClick = [this] { 儲存標籤_Click(); };
  列印簽收單.onClick = [this] { 列印簽收單_Click(); };
  關閉功能.onClick = [this] { 列印紙張.Visible = false; };
}

void 維修視窗::Form_Load() {
  日曆.載入();
  數字框.Picture = ui_common::圖庫::圖(QStringLiteral("數字圖"));
  新增維修窗.Move(240, 1680);
  const int 寬像素 = ui_common::螢幕寬像素();
  Tag = QString::number(寬像素);
  if (寬像素 >= 1024) {
    Height = 10500;
    Width = 15000;
    說明框.Top = height() - 390;
    離開.Left = width() - 離開.width() - 120;
    維修資料清單.Width = width() - 維修資料清單.left() - 240;
    關閉清單.Left = 維修資料清單.width() - 60;
    說明框.Width = width() - 90;
    維修資料清單.Height = height() - 2020;
  }
  // The design is 6 pixels wider than an 800-pixel screen.
  ui_common::限於螢幕(*this);
  ui_common::置中(*this);
  列印紙張.Move(60, 120);
  ui_common::繪製視窗邊框(*this);
  for (PictureBox* b : {&維修窗A, &維修窗B}) {
    b->AutoRedraw = true;
    b->Box(0, 0, b->width() - 15, b->height() - 15, RGB(0, 48, 166));
    b->AutoRedraw = false;
  }
  修選窗A.ZOrder(0);
  修選窗B.ZOrder(0);
  if (fileExists(data_store::維修記錄檔)) 讀取會員資料.Enabled = true;
}

void 維修視窗::載入損壞處理() {
  const QString 備份 = data_store::備份檔名(data_store::維修記錄檔);
  const int 答 = MsgBox(data_store::維修檔損壞說明(維修表) +
                            QStringLiteral("\r\n\r\n要以讀取到的資料重新寫入維修記錄檔案嗎 ?\r\n損壞的檔案會保留為 ") + 備份 +
                            QStringLiteral("\r\n在修復之前，維修記錄不會寫入任何變更"),
                        vbYesNo | vbCritical, QStringLiteral("錯誤提示"));
  if (答 == vbYes && data_store::修復維修記錄檔(維修表)) 維修表.損壞 = false;
}

void 維修視窗::讀取會員資料_Timer() {
  讀取會員資料.Enabled = false;
  數字框.Visible = false;
  日期框.Visible = false;
  歷史清單框.Visible = false;
  新增維修窗.Visible = false;
  清單寬度.Tag = "0";
  // The choice of an order ends with the table it was made in.
  設刪除(false);
  // The table read before is let go first, so that its memory holds the
  // one read now (read beside it, a reload at capacity grew the heap by a
  // fresh page of zeros the first time). A file that cannot be read keeps
  // the orders shown and is told once: until it reads again nothing writes
  // it (each refusal says so), and every reload tries it again.
  const bool 已告知 = 維修表.讀取.unreadable();
  data_store::重讀維修記錄檔(維修表);
  if (維修表.讀取.unreadable() && !已告知) data_store::報告無法讀取({維修表.讀取});
  // The boards are written in place when there are orders; they are blank
  // while a message about the file is shown, and with no orders.
  if (維修表.損壞 || 維修表.已滿 || 維修筆數() == 0) 清空看板();
  // No mend is offered for a file that cannot be read now.
  if (維修表.損壞 && !維修表.讀取.unreadable()) 載入損壞處理();
  if (維修表.已滿) {
    操縱說明1.Caption = 已滿提示;
    MsgBox(已滿訊息, vbCritical, QStringLiteral("錯誤提示"));
  }
  if (維修筆數() > 0) 寫入表格();
  if (維修資料清單.visible()) 自動排列.Enabled = true;
}

data_store::存檔結果 維修視窗::儲存訂單(const std::vector<data_store::維修記錄>& 畫面, const QString& 訊息,
                                         const QString& 標題, int 圖示) {
  const data_store::存檔結果 r = data_store::儲存維修記錄(維修表, 畫面);
  // Told by the store: a file that cannot be read, or a write that failed
  // (the file and the boards as they were), keeps what is on screen, the
  // order chosen and the form: the same press stores once it is mended.
  if (照舊(r)) return r;
  if (r == data_store::存檔結果::已儲存) MsgBox(訊息, 圖示, 標題);
  // Refused because the file changed the order too: the choice was made in
  // the table as it was, so it ends now (the form closed, nothing left to
  // press that would write into the place of another order).
  if (r == data_store::存檔結果::衝突) {
    新增維修窗.Visible = false;
    設刪除(false);
  }
  // The boards show the file as it now is (after a change made elsewhere
  // to the same order, the user repeats the change on what it shows).
  讀取會員資料.Enabled = true;
  return r;
}

void 維修視窗::Form_MouseMove() {
  Excel鈕.復原();
  列印清單鈕.復原();
  操縱說明1.Caption = QString();
  查詢(0).Caption = QString();
  查詢(1).Caption = QString();
  if (離開.tag() == "1") {
    離開鈕.復原();
    離開.Tag = "0";
  }
}

void 維修視窗::離開_Click() {
  ui_common::回到主視窗(false, true);
  Unload(*this);
}

void 維修視窗::設刪除(bool 可用) { 刪除鈕.灰化(!可用); }

}  // namespace repairs
