#pragma once
// A demonstration form (not part of the program): a label, a text box, a
// list, a drawn table on a picture box and a picture button, written the way
// the program's windows are written. Used by the platform tests and by
// tools/render_window.
#include "platform/windows/windows.h"

class 示範視窗 : public platform::Form {
 public:
  示範視窗();

  platform::Label 標題{this, "標題"};
  platform::Label 提示{this, "提示"};
  platform::TextBox 條碼編號{this, "條碼編號"};
  platform::ListBox 分類清單{this, "分類清單"};
  platform::PictureBox 出售表格{this, "出售表格"};
  platform::Image 清除表格{&出售表格, "清除表格"};
  platform::Shape 外框{this, "外框"};
  platform::CommandButton 確定{this, "確定"};
  platform::ControlArray<platform::OptionButton> 收費方式{this, "收費方式"};
  platform::CheckBox 售完列印{this, "售完列印"};
  platform::Timer 讀取檔案{this, "讀取檔案"};

  // The three looks of the picture button.
  platform::Picture 凸, 亮, 凹;
  int 讀取次數 = 0;

  void 今天出售記錄();

 private:
  void 條碼編號_KeyPress(int& KeyAscii);
};

// Adds the demonstration form to the window catalog.
void addDemoWindows();

// A raised, lit or sunken button face of w x h pixels with a caption.
platform::Picture drawButtonPicture(int w, int h, const QString& caption, int look);
