// The password box and the Shift+Esc lock.
#include <QApplication>
#include <algorithm>

#include "sales_screen/main_window.h"

using namespace platform;
using namespace sales_screen;

void 主視窗::顯示密碼窗() {
  // A maximised or minimised window could not shrink to the box.
  if (WindowState != 0) WindowState = 0;
  登入密碼窗.Top = 0;
  登入密碼窗.Left = 0;
  Width = 登入密碼窗.Width;
  Height = 登入密碼窗.Height;
  // Each lock asks for the password masked, whatever the last one showed.
  輸入密碼.PasswordChar = QStringLiteral("*");
  顯示.Caption = QStringLiteral("顯示密碼");
  登入密碼窗.Visible = true;
  登入密碼窗.ZOrder(0);
  Show();
  輸入密碼.SetFocus();
}

void 主視窗::安全保護_Timer() {
  if (!(keyHeld(vbKeyShift) && keyHeld(vbKeyEscape))) return;
  // Nothing acts while a modal box waits for an answer.
  if (messageBoxOpen() || QApplication::activeModalWidget()) return;
  // The settings, records and stock windows close (their changes were saved
  // when they were made); none of them is opened.
  for (const char* 名 : {"SETUP", "查詢記錄", "庫存管理"})
    if (Form* f = findWindow(QString::fromUtf8(名))) Unload(*f);
  // Every other window on screen hides until the right password.
  for (const QString& 名 : windowNames()) {
    Form* f = findWindow(名);
    if (!f || f == this || !f->Visible) continue;
    f->Hide();
    if (std::find(鎖定時隱藏_.begin(), 鎖定時隱藏_.end(), f) == 鎖定時隱藏_.end())
      鎖定時隱藏_.push_back(f);
  }
  種類清單框.Visible = false;
  // A start step or reload still due would lay the window out (and take the
  // focus) behind the password box; the start step after the unlock runs
  // both again.
  調整視窗大小.Enabled = false;
  讀取檔案.Enabled = false;
  顯示密碼窗();
}

void 主視窗::恢復鎖定隱藏視窗() {
  if (鎖定時隱藏_.empty()) return;
  std::vector<Form*> 隱藏 = std::move(鎖定時隱藏_);
  鎖定時隱藏_.clear();
  // Only windows that still exist (one may have been unloaded meanwhile).
  for (const QString& 名 : windowNames()) {
    Form* f = findWindow(名);
    if (f && std::find(隱藏.begin(), 隱藏.end(), f) != 隱藏.end()) f->Show();
  }
}

void 主視窗::輸入密碼_Change() {
  if (啟動密碼.isEmpty() || 輸入密碼.Text != 啟動密碼) return;
  輸入密碼.Text = QString();
  登入密碼窗.Visible = false;
  Hide();
  啟動步驟中_ = true;
  調整視窗大小.Enabled = true;
}

void 主視窗::顯示_Click() {
  if (輸入密碼.PasswordChar == QStringLiteral("*")) {
    輸入密碼.PasswordChar = QString();
    顯示.Caption = QStringLiteral("隱藏密碼");
  } else {
    輸入密碼.PasswordChar = QStringLiteral("*");
    顯示.Caption = QStringLiteral("顯示密碼");
  }
  輸入密碼.SetFocus();
}

void 主視窗::ComEND_Click() { endProgram(); }

void 主視窗::登入密碼窗_MouseDown(int, int, int X, int Y) {
  按下位置X = X;
  按下位置Y = Y;
}

void 主視窗::登入密碼窗_MouseMove(int Button, int, int X, int Y) {
  if (Button != vbLeftButton) return;
  Left = Left + static_cast<int>(X - 按下位置X);
  Top = Top + static_cast<int>(Y - 按下位置Y);
}
