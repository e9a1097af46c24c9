#pragma once
// SETUP (系統設定): the start-up password, the function restriction of the
// main window's hub, the row colour of the drawn tables, the size of the
// goods pictures and the three help pages. Every change is saved at once;
// saving the password or the restriction ends the program, since the main
// window applies both only when it starts.
#include <optional>

#include "platform/windows/windows.h"
#include "ui_common/picture_button.h"
#include "ui_common/window_frame.h"

namespace system_windows {

class SETUP : public platform::Form {
 public:
  SETUP();

  // The looks of this window's own buttons (hidden images).
  platform::ControlArray<platform::Image> 儲存圖{this, "儲存圖"};  // 0 normal, 1 greyed
  platform::ControlArray<platform::Image> 小離開{this, "小離開"};  // 0 normal, 1 lit, 2 pressed

  platform::PictureBox 密碼功能{this, "密碼功能"};
  platform::Label Label1{&密碼功能, "Label1"};
  platform::TextBox 密碼{&密碼功能, "密碼"};
  platform::Image 儲存{&密碼功能, "儲存"};

  platform::Image 離開{this, "離開"};

  platform::PictureBox 網頁功能{this, "網頁功能"};
  platform::ControlArray<platform::Image> 網頁選擇{&網頁功能, "網頁選擇"};
  platform::Image 開啟網頁{&網頁功能, "開啟網頁"};

  platform::PictureBox 更新功能{this, "更新功能"};
  platform::ControlArray<platform::Image> 圖形設定{&更新功能, "圖形設定"};

  platform::PictureBox 顏色功能{this, "顏色功能"};
  platform::Label Label2{&顏色功能, "Label2"};
  platform::ControlArray<platform::OptionButton> 交易表格色彩{&顏色功能, "交易表格色彩"};
  platform::Shape 顏色示範{&顏色功能, "顏色示範"};
  platform::ControlArray<platform::Shape> 覆蓋層{&顏色功能, "覆蓋層"};
  platform::ControlArray<platform::Line> 表格線{&顏色功能, "表格線"};

  platform::PictureBox 功能限制窗{this, "功能限制窗"};
  platform::ControlArray<platform::Image> 限定鈕{&功能限制窗, "限定鈕"};
  platform::Label 限制說明{&功能限制窗, "限制說明"};
  platform::TextBox 限制密碼{&功能限制窗, "限制密碼"};
  platform::Image 儲存限制{&功能限制窗, "儲存限制"};

  platform::PictureBox 說明框{this, "說明框"};
  platform::Label 操縱說明2{&說明框, "操縱說明2"};  // the grey shadow, below
  platform::Label 操縱說明1{&說明框, "操縱說明1"};

  // The hint strip, the drag by the window's surface and the exit button
  // (made once its looks are drawn).
  ui_common::說明條 說明{說明框, nullptr, 操縱說明1, 操縱說明2};
  ui_common::表面拖曳 拖曳{*this, *this};
  std::optional<ui_common::圖片按鈕> 離開鈕;

  void Form_Load();
  // The hints of the window's surface, after its drag.
  void Form_MouseMove(int button, int shift, int x, int y);
  void 密碼_Change();
  void 密碼_Click();
  void 密碼_KeyPress(int& keyAscii);
  void 儲存_MouseDown(int button, int shift, int x, int y);
  void 儲存_MouseUp(int button, int shift, int x, int y);
  void 儲存_Click();
  void 限定鈕_Click(int index);
  void 限制密碼_Change();
  void 限制密碼_KeyPress(int& keyAscii);
  void 儲存限制_MouseDown(int button, int shift, int x, int y);
  void 儲存限制_MouseUp(int button, int shift, int x, int y);
  void 交易表格色彩_Click(int index);
  void 圖形設定_Click(int index);
  void 網頁選擇_Click(int index);
  void 開啟網頁_MouseDown(int button, int shift, int x, int y);
  void 開啟網頁_MouseUp(int button, int shift, int x, int y);
  void 密碼功能_MouseMove(int button, int shift, int x, int y);
  void 顏色功能_MouseMove(int button, int shift, int x, int y);
  void 離開_Click();

  // The sample colour of each table colour choice.
  static platform::Color 示範色(int index);

 private:
  void 鎖定限制(const QString& 限制密碼文字);
  // Changes settings entries and saves them all; when the save fails (the
  // writer has said so) the entries are put back, so memory and file agree.
  bool 變更設定(const std::function<void()>& 變更);
  platform::Picture 開啟網頁圖_, 儲存限制圖_;
  bool 還原中_ = false;
};

}  // namespace system_windows
