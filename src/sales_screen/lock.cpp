// The password box and the Shift+Esc lock.
#include <QApplication>
#include <algorithm>

#include "sales_screen/main_window.h"
#include "sales_screen/main_window_art.h"
#include "sales_screen/design.h"

using namespace platform;
using namespace sales_screen;
using namespace sales_screen::設計;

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
  // Shift and Esc down together since the last tick, even when a quick
  // press came and went between two ticks.
  if (!keysPressedTogether(vbKeyShift, vbKeyEscape)) return;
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

// ---- Design and wiring ----------------------------------------------------------------

void 主視窗::設計密碼窗() {
  登入密碼窗.Move(0, 4560, 4605, 1260);
  登入密碼窗.BorderStyle = 0;
  登入密碼窗.BackColor = 視窗底色;
  登入密碼窗.Picture = 主視窗圖::密碼窗底圖();
  登入密碼窗.Visible = false;
  Label& 密碼標題 = Label2.add(9);
  密碼標題.Move(360, 120, 1560, 180);
  密碼標題.Caption = QStringLiteral(" ( 使用者密碼輸入 ) ");
  密碼標題.ForeColor = 0x00C00000;
  密碼標題.BackStyle = 0;
  輸入密碼.Move(1050, 560, 1925, 240);
  輸入密碼.Font = 字("新細明體", 12, true);
  輸入密碼.ForeColor = 0x008080FF;
  輸入密碼.BackColor = vbBlack;
  輸入密碼.BorderStyle = 0;
  輸入密碼.Alignment = 2;
  輸入密碼.PasswordChar = QStringLiteral("*");
  輸入密碼.IMEMode = 3;
  輸入密碼.setHolds(Holds::Password);
  顯示.Move(3420, 720, 975, 375);
  顯示.Caption = QStringLiteral("顯示密碼");
  ComEND.Move(3420, 240, 975, 375);
  ComEND.Caption = QStringLiteral("關閉程式");
}

void 主視窗::連接密碼窗() {
  輸入密碼.onChange = [this] { 輸入密碼_Change(); };
  顯示.onClick = [this] { 顯示_Click(); };
  ComEND.onClick = [this] { ComEND_Click(); };
}
