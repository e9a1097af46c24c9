#pragma once
// The member window 會員視窗: the members with their points, the points
// programme, redemptions and each member's purchases. One class; its
// sources are arranged by part of the window: design.cpp (controls and
// their design values), list.cpp (start, member list, quick search, export,
// print, exit), entry.cpp (add, modify, delete), picker.cpp (the date
// pop-up), points.cpp (the offers and the number pad), redemption.cpp,
// history.cpp (purchases, deleting and returning a past sale),
// pictures.cpp.
#include <optional>
#include <vector>

#include "data_store/members.h"
#include "data_store/returns.h"
#include "platform/core/shared_text.h"
#include "platform/windows/windows.h"
#include "ui_common/aligned_list.h"
#include "ui_common/date_picker.h"
#include "ui_common/number_pad.h"
#include "ui_common/picture_button.h"
#include "ui_common/window_frame.h"

namespace members {

// One line of a member's purchases: where it was read from, where its
// record's bytes lie in the window's 購買史位元組 (the member's lines copied
// one after another, each with a line end), and the running total up to it.
// Its texts are made from the bytes when they are asked for.
struct 購買史列 {
  int 年 = 0, 月 = 0, 記錄序號 = -1;
  qsizetype 起 = 0;
  double 累積 = 0;
};
enum 購買史欄 { 購買史_出售日期 = 9, 購買史_商品名稱 = 15, 購買史_購買數量, 購買史_收入金額, 購買史_累積金額 };

class 會員視窗 : public platform::Form {
 public:
  會員視窗();
  ~會員視窗() override;

  // ---- Frame and member list (list.cpp) ------------------------------------------------
  platform::ListBox 現有客戶清單{this, "現有客戶清單"};
  platform::Shape 選擇範圍{this, "選擇範圍"};
  platform::PictureBox 快速查詢窗{this, "快速查詢窗"};
  platform::ControlArray<platform::TextBox> 查詢資料{&快速查詢窗, "查詢資料"};
  platform::ControlArray<platform::Label> 查詢標籤{&快速查詢窗, "查詢標籤"};
  platform::PictureBox 說明框{this, "說明框"};
  platform::Label 操縱說明2{&說明框, "操縱說明2"};
  platform::Label 操縱說明1{&說明框, "操縱說明1"};
  platform::Label 總項數2{&說明框, "總項數2"};
  platform::Label 總項數{&說明框, "總項數"};
  platform::CommandButton 列印{this, "列印"};
  platform::Image 轉至Excel{this, "轉至Excel"};
  platform::Image 離開{this, "離開"};
  platform::ControlArray<platform::OptionButton> 功能選項{this, "功能選項"};
  platform::Timer 讀取會員資料{this, "讀取會員資料"};
  platform::Timer 自動排列{this, "自動排列"};
  platform::Image 新增會員{this, "新增會員"};
  platform::Image 修改會員{this, "修改會員"};
  platform::Image 刪除{this, "刪除"};
  platform::Image 積分{this, "積分"};
  // The frame's window buttons: this window has none of its own to show
  // (it leaves by 離開), so their area stays hidden.
  platform::PictureBox 關閉區域{this, "關閉區域"};
  platform::Image 放大視窗{&關閉區域, "放大視窗"};
  platform::Image 縮小視窗{&關閉區域, "縮小視窗"};

  // ---- Entry panel (entry.cpp) ----------------------------------------------------------
  platform::PictureBox 新增客戶窗{this, "新增客戶窗"};
  platform::ControlArray<platform::Label> 新增標籤{&新增客戶窗, "新增標籤"};
  platform::TextBox 會員卡號{&新增客戶窗, "會員卡號"};
  platform::TextBox 登記日期{&新增客戶窗, "登記日期"};
  platform::TextBox 消費金額{&新增客戶窗, "消費金額"};
  platform::TextBox 已兌點數{&新增客戶窗, "已兌點數"};
  platform::TextBox 會員姓名{&新增客戶窗, "會員姓名"};
  platform::TextBox 電話{&新增客戶窗, "電話"};
  platform::TextBox 生日{&新增客戶窗, "生日"};
  platform::TextBox 地址{&新增客戶窗, "地址"};
  platform::TextBox 備註{&新增客戶窗, "備註"};
  platform::CommandButton 客戶儲存{&新增客戶窗, "客戶儲存"};
  platform::CommandButton 客戶修改{&新增客戶窗, "客戶修改"};
  platform::Image 關閉新增{&新增客戶窗, "關閉新增"};

  // ---- Date picker (picker.cpp) -----------------------------------------------------------
  platform::ControlArray<platform::PictureBox> 日期設窗{this, "日期設窗"};
  platform::ControlArray<platform::ComboBox> 年生{this, "年生"};
  platform::ControlArray<platform::ComboBox> 月生{this, "月生"};
  platform::ControlArray<platform::ComboBox> 日生{this, "日生"};
  platform::ControlArray<platform::CommandButton> 今天{this, "今天"};  // none: the pop-up has no today button
  ui_common::日期選項組 日期{日期設窗, 年生, 月生, 日生, 今天};
  platform::ControlArray<platform::OptionButton> 年份選項{this, "年份選項"};
  platform::ControlArray<platform::Label> 日期標籤{this, "日期標籤"};
  platform::ControlArray<platform::Image> 關閉日窗{this, "關閉日窗"};

  // ---- Points settings (points.cpp) ----------------------------------------------------------
  platform::PictureBox 兌換窗A{this, "兌換窗A"};
  platform::ControlArray<platform::Label> 兌換A標籤{&兌換窗A, "兌換A標籤"};
  platform::TextBox 兌點金額{&兌換窗A, "兌點金額"};
  platform::Image 儲存累點{&兌換窗A, "儲存累點"};
  platform::Image 關閉兌換{&兌換窗A, "關閉兌換"};
  platform::PictureBox 兌換窗B{this, "兌換窗B"};
  platform::ControlArray<platform::Label> 兌換B標籤{&兌換窗B, "兌換B標籤"};
  platform::ControlArray<platform::TextBox> 兌點數{&兌換窗B, "兌點數"};
  platform::ControlArray<platform::ComboBox> 優惠方式{&兌換窗B, "優惠方式"};
  platform::ControlArray<platform::TextBox> 兌商品{&兌換窗B, "兌商品"};
  platform::ControlArray<platform::TextBox> 兌存量{&兌換窗B, "兌存量"};
  platform::ControlArray<platform::TextBox> 兌備註{&兌換窗B, "兌備註"};
  platform::Shape 位置框{&兌換窗B, "位置框"};
  platform::ControlArray<platform::Image> 柱子{this, "柱子"};

  // ---- Redemption (redemption.cpp) -------------------------------------------------------------
  platform::PictureBox 兌換商品窗{this, "兌換商品窗"};
  platform::ControlArray<platform::Label> 兌換標籤{&兌換商品窗, "兌換標籤"};
  platform::ControlArray<platform::Line> 上下線{&兌換商品窗, "上下線"};
  platform::ControlArray<platform::Line> 直線{&兌換商品窗, "直線"};
  platform::Shape 亮起框{&兌換商品窗, "亮起框"};
  platform::ControlArray<platform::Label> 兌換字A{&兌換商品窗, "兌換字A"};
  platform::ControlArray<platform::Label> 兌換字B{&兌換商品窗, "兌換字B"};
  platform::ControlArray<platform::Label> 兌換字C{&兌換商品窗, "兌換字C"};
  platform::ControlArray<platform::Label> 兌換字D{&兌換商品窗, "兌換字D"};
  platform::ControlArray<platform::CommandButton> 確定兌換{&兌換商品窗, "確定兌換"};
  platform::Image 關閉兌換B{&兌換商品窗, "關閉兌換B"};

  // ---- Purchases (history.cpp) --------------------------------------------------------------
  platform::ListBox 消費清單{this, "消費清單"};
  platform::Image 消費歷史資料{this, "消費歷史資料"};
  platform::PictureBox 刪除或退貨{this, "刪除或退貨"};
  platform::Image 確定刪除{&刪除或退貨, "確定刪除"};
  platform::Image 確定退貨{&刪除或退貨, "確定退貨"};
  platform::Label 按鈕說明{&刪除或退貨, "按鈕說明"};
  platform::Label 關閉窗{&刪除或退貨, "關閉窗"};

  // ---- Number pad (points.cpp) ----------------------------------------------------------------
  platform::PictureBox 數字框{this, "數字框"};
  ui_common::數字鍵盤 鍵盤{數字框};

  // ---- Kit parts -------------------------------------------------------------------------------
  ui_common::視窗框架 框架{{*this, 關閉區域, nullptr, 放大視窗, 縮小視窗, nullptr}, 0};
  ui_common::說明條 說明{說明框, nullptr, 操縱說明1, 操縱說明2};
  ui_common::表面拖曳 拖曳{*this, *this};
  ui_common::圖片按鈕 離開鈕;
  ui_common::圖片按鈕 Excel鈕{轉至Excel, ui_common::按鈕外觀::圖庫(QStringLiteral("Excel"))};

  // ---- Form-level state ---------------------------------------------------------------------------
  // The window's one read of the member file: the members as read and
  // listed, in file order (slot k = line k). A save puts the user's change
  // on the file as it reads now and this becomes the file as it then is;
  // a read that fails keeps the members read before (none at the opening),
  // marked not read; a damaged file that was not mended is marked so, and
  // nothing writes it until it reads clean.
  data_store::所讀<data_store::會員記錄> 會員所讀;
  std::vector<data_store::會員記錄>& 會員表 = 會員所讀.記錄;
  // Each member's earned points; what lies beyond the capacity, kept to be
  // written back.
  std::vector<QString> 積分點;
  QByteArray 會員餘下;
  bool 會員已滿 = false;
  // Files of the opening that could not be read, told together once the
  // members are loaded.
  std::vector<platform::ReadStatus> 待報未讀檔;
  int 會員筆數() const { return static_cast<int>(會員表.size()); }
  int 選定會員 = -1;
  // The member as the entry panel was last filled from it.
  data_store::會員記錄 修改原貌;
  bool 清除選取中 = false;  // the mode switch is clearing the list's selection
  QString 鍵盤目標;
  int 日期目標 = 0;
  // The points programme as last read or saved, the window's one read of
  // the offers file: what is in effect (the money per point the points are
  // counted with, the offers a member redeems). Edits on the screen count
  // only once saved. A read that fails keeps the offers shown, marked not
  // read.
  data_store::積分優惠內容 已存優惠;
  // The list as last built (its export uses it).
  std::optional<ui_common::自動排列> 會員排列;
  // The chosen member's purchases in scan order, the list built from them,
  // and the chosen line (-1: none).
  std::vector<購買史列> 購買史表;
  QByteArray 購買史位元組;
  // Listed line k as read (what its delete or return acts on), and one of
  // its texts (購買史欄, or a field 0 to 14).
  data_store::列出出售記錄 購買史行(int k) const;
  QString 購買史文(int k, int 欄) const;
  std::optional<ui_common::自動排列> 購買史排列;
  int 購買史選定 = -1;

  // ---- list.cpp ----------------------------------------------------------------------------------
  void Form_Load();
  void 排列功能位置();
  void 讀取會員資料_Timer();
  void 自動排列_Timer();
  void 查詢資料_Change(int Index);
  void 現有客戶清單_Click();
  void 現有客戶清單_DblClick();
  void 現有客戶清單_MouseDown();
  void 現有客戶清單_MouseMove();
  void 功能選項_Click(int Index);
  void 列印_Click();
  void 轉至Excel_MouseUp();
  // The export of the list as last built: headings, then the members
  // newest first, TAB-separated.
  QString 匯出文字() const;
  void 離開_Click();
  void Form_MouseMove();
  void 提示(const QString& t) { 操縱說明1.Caption = t; }
  // The money per point as the list and the redemption count with it.
  double 兌點金額值() const;
  // Remaining points of member k: earned less redeemed.
  double 剩餘點數(int k) const;
  // Tells the files of 待報未讀檔 in one message, and forgets them.
  void 報告待報未讀檔();
  // The members read (not a failed read) taken as the window's table and
  // listed.
  void 採用會員檔(data_store::會員檔 檔);
  // Lists the members of 會員所讀 afresh: their points counted, the choice
  // voided.
  void 顯示會員();
  // The member file's save as this window writes it.
  data_store::存檔方式<data_store::會員記錄> 會員存檔(data_store::會員寫法 寫法) {
    return data_store::會員存檔方式(寫法, 會員餘下);
  }
  // After a save of the members: a refusal because the file changed lists
  // the file as the save found it; a member being changed in the entry
  // panel is found again there (修改被拒), else the panel closes.
  void 會員存檔後(data_store::存檔結果 r);
  // Whether any member row (not the heading, not none) is chosen in the list.
  bool 選了會員列() const { return 現有客戶清單.listIndex() > 0; }
  // Lets go of the points' texts together (they share one buffer).
  void 放開積分點();

  // ---- entry.cpp ---------------------------------------------------------------------------------
  void 新增會員_Click();
  void 修改會員_Click();
  bool 客戶儲存_Click();
  bool 客戶修改_Click();
  void 刪除_Click();
  void 關閉新增_MouseDown();
  void 新增預設值();
  void 會員姓名_Change();
  void 會員姓名_KeyPress(int& KeyAscii);
  void 填入會員(int k);
  // The entry panel's fields as 填入會員 fills them from a member (表單欄)
  // and as they stand (會員表單).
  static QStringList 表單欄(const data_store::會員記錄& r);
  QStringList 會員表單() const;
  // The member changed in the entry panel found again in the members as
  // the file now reads, the panel open over it (the user's typing kept
  // where the file kept the field); closed when the file no longer holds it.
  void 修改被拒(const QStringList& 所打);
  void 清除並檢查(bool 新增模式);
  void 開啟鍵盤於(platform::TextBox& 框, const QString& 目標);
  bool 新增模式() const { return 功能選項(0).value(); }
  bool 修改模式() const { return 功能選項(1).value(); }
  void 灰化(platform::Image& 鈕, const char* 圖名, bool 可用);

  // ---- picker.cpp --------------------------------------------------------------------------------
  void 登記日期_Click();
  void 生日_Click();
  void 開啟日期(platform::TextBox& 框, int 目標);
  void 載入年份();
  void 日生_Click();

  // ---- points.cpp --------------------------------------------------------------------------------
  // The offers read taken (a failed read: kept to be told with the
  // members, the rows shown stay).
  void 讀取積分(const data_store::積分優惠內容& c);
  // The offers of 已存優惠 shown in the settings' boxes.
  void 顯示積分();
  // The boxes after 已存優惠 was read or stored anew (it was `舊`): those
  // the user has not changed follow it, the user's unsaved changes stay
  // (`拒絕後`, after a save refused as a conflict: but where the file
  // changed the same box, which shows the file's value).
  void 積分隨新讀取(const data_store::積分優惠內容& 舊, bool 拒絕後 = false);
  bool 積點檔案存檔();
  std::vector<data_store::積分優惠列> 優惠表() const;
  void 積分_Click();
  void 儲存累點_Click();
  void 關閉兌換_Click();
  void 優惠方式_Change(int i);
  void 優惠方式_Click(int i);
  void 兌點數_Change(int i);
  void 兌商品_Change(int i);
  void 兌商品_KeyPress(int i, int& KeyAscii);
  void 格_Click(int i, char 欄);
  void 格_MouseMove(int i, char 欄);
  void 兌換窗B_MouseMove(int X, int Y);
  void 放位置框(int i, char 欄);
  platform::TextBox* 鍵盤目標框() const;

  // ---- redemption.cpp ----------------------------------------------------------------------------
  void 可兌換商品();
  void 確定兌換_Click(int k);
  void 兌換商品窗_MouseMove(int Y, int X);
  void 亮起列(int k);

  // ---- history.cpp -------------------------------------------------------------------------------
  void 讀取購買史();
  void 消費清單_Click();
  void 消費清單_MouseDown();
  void 確定刪除_Click();
  void 確定退貨_Click();
  void 按鈕說明文字(bool 退貨);
  // The member table with member k's spending lowered by `金額`.
  data_store::會員記錄 減少消費(int k, const QString& 金額) const;
  bool 選定列有效() const { return 購買史選定 >= 0 && 購買史選定 < static_cast<int>(購買史表.size()); }

 private:
  void 建立清單();
  void 建立新增窗();
  void 建立日期窗();
  void 建立積分窗();
  void 建立兌換窗();
  void 建立消費窗();
  void 連接();
};

// The member list's cells of one member: registration date, card, name,
// spending, earned, redeemed and remaining points, phone, birthday,
// address, remark.
// 剩餘 holds the remaining points' text the cells show (copied by the
// list; the others are kept as shares of their texts).
std::array<ui_common::自動排列::來源格, 11> 會員清單格(const data_store::會員記錄& r, const QString& 積分點, QString& 剩餘);
// Whether a key may go into a box whose text is stored: no double quote, no
// Ctrl+V, nothing code page 950 cannot hold.
bool 可存字元(int KeyAscii);

}  // namespace members
