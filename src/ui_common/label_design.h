#pragma once
// The designer of saved print arrangements (標籤排列設計): free text labels
// placed on a paper picture, chosen, dragged with snapping to the other
// labels' remembered edges, edited in a label panel (text with hot keys,
// font, size, bold, italic, underline, colour from a palette), and saved to
// or loaded from 列印記錄表 as one arrangement, whose number is remembered
// in 列印記憶 (settings entry 17).
//
// The delivery-note designer of the goods window and the statement
// designer of the monthly-settlement window are the same family; what
// differs is given as 標籤設計參數. The window keeps its page (paper sizes,
// the table, the toolbar) and hands the core the containers:
//   紙張    the paper picture (the labels and the guide line lie on it)
//   工具列  the toolbar (the label panel 文字選窗 and the hidden choice and
//           style boxes lie in it)
//   頁面    the designer page (the colour palette lies on it)
//
//   platform::PictureBox 列印紙張{&列印範圍, "列印紙張"};
//   ui_common::標籤排列設計 標籤{列印紙張, 紙張設定窗, 列印範圍, ui_common::出貨單標籤參數};
//   標籤.提示 = [this](const QString& s) { 操縱說明1.Caption = s; };
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "data_store/save_merge.h"
#include "platform/windows/controls.h"
#include "ui_common/print_fit.h"

namespace ui_common {

struct 標籤設計參數 {
  int 首號;          // the first of the six arrangement numbers (7 or 1)
  int 標籤上限;      // how many labels can be added since the last load
  int 熱鍵數;        // F1 .. F(熱鍵數) of the text box
  int 記憶槽;        // the slot of 列印記憶 that remembers the arrangement
  QString 上限訊息;  // the message when no more labels can be added
};

inline const 標籤設計參數 出貨單標籤參數{7, 36, 4, 0, QStringLiteral("抱歉_列印標籤最多只能使用36個")};
// The statement's 37 labels keep the message the shop knows ("36").
inline const 標籤設計參數 對帳單標籤參數{1, 37, 2, 1, QStringLiteral("抱歉_列印標籤最多只能使用36個")};

// The page settings every record of one arrangement carries (fields 5, 6
// and 11 to 17 of 列印標籤記錄), as the texts to store.
struct 排列頁面 {
  QString 紙張大小, 列印方向, 表格上, 表格左, 標題距離, 上下距離, 左右距離, 表格選項, 文字大小;
};

// A drag's snap: the place after snapping and the guide line, if any.
struct 吸附結果 {
  int left = 0, top = 0;
  bool 有虛線 = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The colour picker's picture: 165 x 146 pixels of swatches, headings and
// frame (the colour under the pointer is the colour taken).
platform::Picture 色盤圖();

class 標籤排列設計 {
 public:
  static constexpr int 槽數 = 37;      // label slots 0 .. 36
  static constexpr int 對齊點數 = 100;
  static constexpr int 文字選窗左 = 7785;  // the label panel's place on the toolbar
  static constexpr int 文字選窗寬 = 4065;  // and its width
  static constexpr int 窄文字選窗寬 = 3600;  // the narrowest form's

  標籤排列設計(platform::PictureBox& 紙張, platform::PictureBox& 工具列, platform::PictureBox& 頁面,
               const 標籤設計參數& 參數);
  標籤排列設計(const 標籤排列設計&) = delete;
  標籤排列設計& operator=(const 標籤排列設計&) = delete;

  const 標籤設計參數 參數;
  platform::PictureBox& 紙張;

  platform::ControlArray<platform::Label> 標籤文字;
  platform::Line 虛線;
  platform::TextBox 點選;
  platform::CheckBox 粗體, 斜體, 底線;
  platform::PictureBox 文字選窗;
  platform::ComboBox 字型;
  platform::ComboBox 大小;
  platform::TextBox 文字輸入區;
  platform::PictureBox 選色;
  platform::PictureBox 色彩選項;

  int 標籤數 = 0;
  std::array<int, 對齊點數> 對齊點X{}, 對齊點Y{};
  int 拖曳起點X = 0, 拖曳起點Y = 0;

  // What the window does around the labels.
  std::function<void(const QString&)> 提示;              // the hint line
  std::function<void(bool 選中)> 選擇改變;               // the delete area follows the choice
  std::function<void()> 已增加;                          // a fresh label: the save area is enabled
  std::function<void(int 樣式, bool 開)> 樣式顯示;       // 0 bold, 1 italic, 2 underline
  // The customer a label may name (the statement's customer): a label
  // showing it is stored as "客戶標籤" and shows the customer of the day.
  std::function<QString()> 客戶名稱;

  // The screen fonts without the vertical-writing "@" names, once.
  void 載入字型();
  // The label panel 寬 twips wide: its design form at 文字選窗寬, else
  // (down to 窄文字選窗寬, for a page too narrow for it) the size box stands
  // at the end of the text line, which gives it room, instead of beside the
  // font box.
  void 文字選窗排列(int 寬);

  // Where the labels in use reach down the paper (their tops and bottoms).
  std::vector<標籤範圍> 各標籤範圍() const;

  // Toolbar operations.
  void 增加標籤();
  void 刪除標籤();
  void 切換樣式(int 樣式);  // flips 粗體, 斜體 or 底線
  void 切換色盤();

  // Handlers.
  void 標籤文字_MouseDown(int Index, int Button, int X, int Y);
  void 標籤文字_MouseMove(int Index, int Button, int X, int Y);
  void 標籤文字_MouseUp(int Index);
  void 點選_Change();
  void 文字輸入區_Change();
  void 文字輸入區_KeyPress(int& KeyAscii);
  void 文字輸入區_KeyUp(int KeyCode);
  void 文字輸入區_MouseMove();
  void 字型_Click();
  void 大小_Change();
  void 大小_Click();
  void 樣式_Click(int 樣式);
  void 色彩選項_MouseUp(int X, int Y);

  // The chosen slot, or -1.
  int 選定() const;

  // Snapping of a label dragged to (left, top) against the remembered
  // points of slots 0 .. 上限 - 1, in slot order (a drag tests slots 0 to
  // 35: the last slot is never a target).
  static 吸附結果 吸附(int left, int top, const std::array<int, 對齊點數>& X,
                      const std::array<int, 對齊點數>& Y, int 上限);

  // The records of arrangement 編號: one per visible label in slot order.
  std::vector<std::array<QString, 17>> 排列記錄(int 編號, const 排列頁面& 頁面) const;
  // Saves arrangement 編號 with its memory (both files or neither). A save
  // with no visible label is refused with a message. True when stored;
  // 儲存結果 says why not (衝突: the file changed the arrangement since it
  // was read, and the table holds the file's now; told).
  bool 儲存排列(int 編號, const 排列頁面& 頁面);
  data_store::存檔結果 儲存結果 = data_store::存檔結果::已儲存;
  // Replaces the labels by those of arrangement 編號 in 列印記錄表 and
  // returns its first record (the page settings to apply), or nothing when
  // no record has that number (then every label is cleared and the
  // "空白區" message was shown; 列印記憶 stays).
  std::optional<std::array<QString, 17>> 讀取排列(int 編號);

 private:
  void 設預設(int slot);
  bool 色盤已設_ = false;
};

}  // namespace ui_common
