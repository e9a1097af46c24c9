#pragma once
// P_列印: the list-printing page. A window that wants one of its list boxes
// printed puts the subject number (列印主題) into the page's Tag, shows the
// page and brings it to the front; 確定列印 prints the optional title and
// every row of that list box as the list shows it, one row per line.
#include "platform/windows/windows.h"
#include "ui_common/picture_button.h"

namespace system_windows {

class P_列印 : public platform::Form {
 public:
  P_列印();

  platform::Label Label1{this, "Label1"};  // 文件標題
  platform::Label Label2{this, "Label2"};  // 標題 :
  platform::Label Label3{this, "Label3"};  // 標題字型大小
  platform::Label Label4{this, "Label4"};  // 列印方向
  platform::Label Label5{this, "Label5"};  // 列印份數
  platform::Label Label6{this, "Label6"};  // 文件字型大
  platform::TextBox 標題{this, "標題"};
  platform::ComboBox 標題大小{this, "標題大小"};
  platform::ControlArray<platform::OptionButton> 列印方向{this, "列印方向"};
  platform::ControlArray<platform::Image> 顯示圖{this, "顯示圖"};
  platform::TextBox 列印份數{this, "列印份數"};
  platform::CommandButton 按鈕上{this, "按鈕上"};
  platform::CommandButton 按鈕下{this, "按鈕下"};
  platform::ComboBox 文字大小{this, "文字大小"};
  platform::Label 列印字型{this, "列印字型"};
  platform::CommandButton 確定列印{this, "確定列印"};
  platform::CommandButton 離開列印{this, "離開列印"};
  // The two buttons light under the pointer (and stay lit after a press);
  // the page's surface puts them back.
  ui_common::圖片按鈕 確定鈕{確定列印, 鈕外觀("列印圖", "列印圖2")};
  ui_common::圖片按鈕 離開鈕{離開列印, 鈕外觀("小離圖", "小離圖2")};

  void Form_Load();
  void Form_MouseMove(int button, int shift, int x, int y);
  void 列印方向_Click(int index);
  void 列印份數_KeyPress(int& keyAscii);
  void 按鈕上_Click();
  void 按鈕下_Click();
  void 確定列印_Click();
  void 離開列印_Click();

 private:
  void 重設選項();
  static ui_common::按鈕外觀 鈕外觀(const char* 平時, const char* 亮起);
  platform::Result 印出清單(platform::ListBox& 清單, const QString& 文件名稱, double 份數值);
};

// A subject of the page: the window and list box it prints and the message
// shown when that list has no rows (or its window is not open).
struct 列印主題資料 {
  int 主題;
  QString 視窗;
  QString 清單;
  QString 空白訊息;
  QString 文件名稱;  // the job's title in a print queue when none is typed
};
// The subject's entry, or null for 0 and every number without a list.
const 列印主題資料* 找列印主題(int 主題);

}  // namespace system_windows
