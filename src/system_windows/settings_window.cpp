#include "system_windows/settings_window.h"

#include "data_store/files.h"
#include "data_store/repair.h"
#include "data_store/settings.h"
#include "data_store/store.h"
#include "data_store/text.h"
#include "system_windows/help_pages.h"
#include "system_windows/pictures.h"
#include "ui_common/window_frame.h"
#include "ui_common/picture_store.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/core/values.h"
#include "ui_common/main_window_link.h"

using namespace platform;
using data_store::設定值;
namespace 設定項 = data_store::設定項;
using ui_common::外觀;

namespace system_windows {

namespace {

const QString 完成提示 = QStringLiteral("完成提示");
constexpr Color 視窗底色 = 0x00D4FFD4;
constexpr Color 面板色 = 0x00C4F0C4;
constexpr Color 限制底色 = 0x00FFAB8E;
constexpr Color 按鈕色 = 0x00F0D8A8;

// The hub buttons' normal looks, in the order of the restriction flags.
const QStringList 功能圖名 = {"庫存圖1", "出售圖1", "會員圖1", "維修圖1",
                              "月結圖1", "進貨圖1", "通訊圖1", "查詢圖1"};

// Places of the eight restriction toggles: three rows of three, two, in
// the panel.
int 限定鈕左(int k) { return 360 + (k % 3) * 1395; }
int 限定鈕上(int k) { return 120 + (k / 3) * 555; }

// A password must come back from the settings file as it was typed: every
// character storable in code page 950, and the scrambled text decoding to it.
bool 可存密碼(const QString& 密碼, const QString& 編碼) {
  return cp950::canEncode(密碼) && data_store::密碼解碼(編碼) == 密碼;
}

void 密碼無法儲存() {
  MsgBox(QStringLiteral("密碼含有無法儲存的字元，請改用其他文字或數字，設定沒有變更"), vbExclamation,
         QStringLiteral("錯誤提示"));
}

// The double quote, the paste key and characters code page 950 cannot
// hold never reach a password box.
void 過濾密碼鍵(int& k) {
  if (k == 34 || k == 22) k = 0;
  else if (k >= 32 && !cp950::canEncode(QChar(k))) k = 0;
}

// The index a settings entry holds as a whole number 0 to 4, or -1.
int 顏色索引(const QString& entry) {
  const double v = Val(entry);
  if (v != static_cast<int>(v) || v < 0 || v > 4) return -1;
  return static_cast<int>(v);
}

}  // namespace

Color SETUP::示範色(int index) {
  static const Color c[] = {RGB(192, 192, 192), RGB(255, 177, 166), RGB(255, 255, 142), RGB(226, 177, 255),
                            RGB(171, 255, 171)};
  return index >= 0 && index < 5 ? c[index] : vbWhite;
}

SETUP::SETUP() {
  Caption = QStringLiteral("系統設定");
  BorderStyle = 0;
  Width = 5055;
  Height = 8610;
  BackColor = 視窗底色;

  // Own looks of the buttons, kept as hidden images.
  儲存圖.add(0).Picture = system_windows::按鈕(60, 41, QStringLiteral("儲存"), 外觀::凸, 按鈕色, 12);
  儲存圖.add(1).Picture = system_windows::按鈕(60, 41, QStringLiteral("儲存"), 外觀::灰, 按鈕色, 12);
  for (int i = 0; i < 3; ++i) {
    小離開.add(i).Picture = system_windows::離開鈕(67, 65, i == 0 ? 外觀::凸 : i == 1 ? 外觀::亮 : 外觀::凹);
  }
  for (Image* im : {&儲存圖(0), &儲存圖(1), &小離開(0), &小離開(1), &小離開(2)}) im->Visible = false;
  開啟網頁圖_ = system_windows::按鈕(64, 41, QStringLiteral("開啟網頁"), 外觀::凸, 按鈕色);
  儲存限制圖_ = system_windows::按鈕(77, 29, QStringLiteral("儲存限制"), 外觀::凸, 按鈕色);

  // Start-up password.
  密碼功能.Move(240, 240, 3330, 1095);
  Label1.Move(120, 90, 2100, 255);
  Label1.Caption = QStringLiteral("使用者密碼設定");
  Label1.BackStyle = 0;
  Label1.FontSize = 10.5;
  Label1.FontBold = true;
  密碼.Move(120, 420, 2100, 480);
  密碼.Font = FontSetting{QStringLiteral("新細明體"), 15.75, true};
  密碼.ForeColor = vbRed;
  密碼.BackColor = vbWhite;
  密碼.Alignment = 2;
  密碼.IMEMode = 3;
  密碼.setHolds(platform::Holds::Password);
  密碼.ToolTipText = QStringLiteral("不需要密碼保護，請清除文字");
  儲存.Move(2310, 330, 900, 615);
  儲存.Picture = 儲存圖(1).Picture;
  儲存.Enabled = false;

  離開.Move(3780, 240, 1005, 975);
  離開鈕.emplace(離開, ui_common::按鈕外觀{小離開(0).Picture, 小離開(1).Picture, 小離開(2).Picture, {}});

  // Help pages: the chosen one is the choice whose "not chosen" picture is
  // hidden, so the panel's own picture shows it chosen.
  網頁功能.Move(240, 1440, 3330, 1095);
  for (int k = 0; k < 3; ++k) {
    Image& c = 網頁選擇.add(k);
    c.Picture = system_windows::選項(130, 20, system_windows::網頁表[k].名稱, false, 面板色);
    c.Move(120, 90 + k * 330);
  }
  網頁選擇(0).Visible = false;
  開啟網頁.Move(2250, 240, 960, 615);
  開啟網頁.Picture = 開啟網頁圖_;
  開啟網頁.Tag = QStringLiteral("0");

  // Picture size.
  更新功能.Move(240, 2640, 4680, 1095);
  for (int k = 0; k < 2; ++k) {
    Image& c = 圖形設定.add(k);
    c.Picture = system_windows::選項(120, 24, k == 0 ? QStringLiteral("大圖形") : QStringLiteral("小圖形"), false,
                                   面板色);
    c.Move(k == 0 ? 360 : 2460, 540);
  }

  // Table colour with its sample: a coloured band under two white stripes
  // and six rules, like a table with alternate coloured rows.
  顏色功能.Move(240, 3840, 4680, 1800);
  Label2.Move(120, 120, 4440, 255);
  Label2.Caption = QStringLiteral("交 易 表 格 顏 色 設 定");
  Label2.Alignment = 2;
  Label2.BackStyle = 0;
  Label2.FontSize = 10.5;
  Label2.FontBold = true;
  const char* 色名[] = {"灰色", "紅色", "黃色", "紫色", "綠色"};
  for (int i = 0; i < 5; ++i) {
    OptionButton& o = 交易表格色彩.add(i);
    o.Caption = QString::fromUtf8(色名[i]);
    o.FontSize = 9.75;
    o.BackColor = 面板色;
    o.Move(360 + i * 780, 420, 780, 300);
  }
  顏色示範.Move(360, 840, 3855, 615);
  顏色示範.FillStyle = 0;
  顏色示範.FillColor = vbWhite;
  for (int i = 0; i < 2; ++i) {
    Shape& s = 覆蓋層.add(i);
    s.Move(360, i == 0 ? 960 : 1200, 3855, 135);
    s.FillStyle = 0;
    s.FillColor = vbWhite;
    s.BorderStyle = 0;
  }
  const int 線位[] = {600, 1080, 1560, 1800, 2040, 2760};
  for (int i = 0; i < 6; ++i) {
    platform::Line& l = 表格線.add(i);
    l.X1 = 線位[i];
    l.X2 = 線位[i];
    l.Y1 = 840;
    l.Y2 = 1455;
    l.BorderColor = RGB(96, 96, 96);
  }

  // Function restriction.
  功能限制窗.Move(240, 5760, 4680, 2385);
  功能限制窗.BackColor = 限制底色;
  for (int k = 0; k < 8; ++k) {
    Image& b = 限定鈕.add(k);
    b.Stretch = true;
    b.Move(限定鈕左(k), 限定鈕上(k), 1155, 435);
  }
  // Up to the password box, so that each of its three captions fits on one line.
  限制說明.Move(360, 1830, 2070, 300);
  限制說明.Caption = QStringLiteral("輸入密碼 限制功能使用");
  限制說明.BackStyle = 0;
  限制說明.WordWrap = true;
  限制說明.FontSize = 9.75;
  限制說明.FontBold = true;
  限制密碼.Move(2430, 1770, 1875, 420);
  限制密碼.Font = FontSetting{QStringLiteral("新細明體"), 11.25, true};
  限制密碼.ForeColor = 0x000000C0;
  限制密碼.BackColor = vbWhite;
  限制密碼.Alignment = 2;
  限制密碼.IMEMode = 3;
  限制密碼.setHolds(platform::Holds::Password);
  限制密碼.ToolTipText = QStringLiteral("不需要 功能限制，請清除密碼");
  儲存限制.Move(3150, 1230, 1155, 435);
  儲存限制.Picture = 儲存限制圖_;
  儲存限制.Visible = false;

  // Hint strip.
  說明框.Move(0, 8220, 5055, 390);
  說明框.BorderStyle = 0;
  for (Label* l : {&操縱說明2, &操縱說明1}) {
    l->BackStyle = 0;
    l->FontSize = 9.75;
  }
  操縱說明1.Move(120, 75, 4800, 255);
  操縱說明2.Move(135, 85, 4800, 255);
  操縱說明1.ForeColor = vbRed;
  操縱說明2.ForeColor = RGB(160, 160, 160);
  操縱說明1.Caption = QStringLiteral(" 問題解說");
  操縱說明2.Caption = 操縱說明1.Caption;

  for (PictureBox* b : {&密碼功能, &網頁功能, &更新功能, &顏色功能, &功能限制窗}) b->BorderStyle = 0;

  onLoad = [this] { Form_Load(); };
  拖曳.移動 = [this](int b, int s, int x, int y) { Form_MouseMove(b, s, x, y); };
  // Closed by the window system, the window leaves by its exit.
  onSystemClose = [this] { 離開_Click(); };
  密碼.onChange = [this] { 密碼_Change(); };
  密碼.onClick = [this] { 密碼_Click(); };
  密碼.onKeyPress = [this](int& k) { 密碼_KeyPress(k); };
  儲存.onMouseDown = [this](int b, int s, int x, int y) { 儲存_MouseDown(b, s, x, y); };
  儲存.onMouseUp = [this](int b, int s, int x, int y) { 儲存_MouseUp(b, s, x, y); };
  儲存.onClick = [this] { 儲存_Click(); };
  限定鈕.onClick = [this](int i) { 限定鈕_Click(i); };
  限制密碼.onChange = [this] { 限制密碼_Change(); };
  限制密碼.onKeyPress = [this](int& k) { 限制密碼_KeyPress(k); };
  儲存限制.onMouseDown = [this](int b, int s, int x, int y) { 儲存限制_MouseDown(b, s, x, y); };
  儲存限制.onMouseUp = [this](int b, int s, int x, int y) { 儲存限制_MouseUp(b, s, x, y); };
  交易表格色彩.onClick = [this](int i) { 交易表格色彩_Click(i); };
  圖形設定.onClick = [this](int i) { 圖形設定_Click(i); };
  網頁選擇.onClick = [this](int i) { 網頁選擇_Click(i); };
  開啟網頁.onMouseDown = [this](int b, int s, int x, int y) { 開啟網頁_MouseDown(b, s, x, y); };
  開啟網頁.onMouseUp = [this](int b, int s, int x, int y) { 開啟網頁_MouseUp(b, s, x, y); };
  密碼功能.onMouseMove = [this](int b, int s, int x, int y) { 密碼功能_MouseMove(b, s, x, y); };
  顏色功能.onMouseMove = [this](int b, int s, int x, int y) { 顏色功能_MouseMove(b, s, x, y); };
  離開.onClick = [this] { 離開_Click(); };
}

void SETUP::Form_Load() {
  ui_common::置中(*this);

  // The hub buttons' pictures, and the panels' own pictures: every choice
  // shown chosen, a pressed look where a button is taken away on a press,
  // the hub buttons faded where a toggle has no picture.
  std::vector<system_windows::疊圖> 淡圖;
  for (int k = 0; k < 8; ++k) {
    限定鈕(k).Picture = ui_common::圖庫::圖(功能圖名[k]);
    淡圖.push_back({限定鈕(k).Picture, 限定鈕左(k), 限定鈕上(k), 0.3});
  }
  // The save button is hidden until a password is typed: only a faint slot.
  淡圖.push_back({system_windows::按鈕(77, 29, QStringLiteral("儲存限制"), 外觀::凹, 按鈕色), 3150, 1230, 0.3});
  功能限制窗.Picture = system_windows::合成(system_windows::面板(312, 159, 限制底色), 淡圖);
  密碼功能.Picture = system_windows::合成(system_windows::面板(222, 73, 面板色),
                                        {{system_windows::按鈕(60, 41, QStringLiteral("儲存"), 外觀::凹, 按鈕色, 12),
                                          2310, 330}});
  std::vector<system_windows::疊圖> 選取;
  for (int k = 0; k < 3; ++k)
    選取.push_back({system_windows::選項(130, 20, system_windows::網頁表[k].名稱, true, 面板色), 120, 90 + k * 330});
  選取.push_back({system_windows::按鈕(64, 41, QStringLiteral("開啟網頁"), 外觀::凹, 按鈕色), 2250, 240});
  網頁功能.Picture = system_windows::合成(system_windows::面板(222, 73, 面板色), 選取);
  更新功能.Picture = system_windows::合成(
      system_windows::面板(312, 73, 面板色, QStringLiteral("收銀畫面 商品圖形大小")),
      {{system_windows::選項(120, 24, QStringLiteral("大圖形"), true, 面板色), 360, 540},
       {system_windows::選項(120, 24, QStringLiteral("小圖形"), true, 面板色), 2460, 540}});
  顏色功能.Picture = system_windows::面板(312, 120, 面板色);
  說明框.Picture = system_windows::背景(337, 26, RGB(250, 250, 250), RGB(215, 215, 215));

  if (fileExists(data_store::設定資料檔)) {
    if (Val(設定值[設定項::圖形大小]) != 1) 圖形設定(0).Visible = false;
    else 圖形設定(1).Visible = false;
    if (!設定值[設定項::使用者密碼].isEmpty()) {
      const QString pw = data_store::密碼解碼(設定值[設定項::使用者密碼]);
      if (!pw.isEmpty()) 密碼.Text = pw;
    }
    if (!設定值[設定項::功能限制密碼].isEmpty()) {
      const QString pw = data_store::密碼解碼(設定值[設定項::功能限制密碼]);
      if (!pw.isEmpty()) 鎖定限制(pw);
    }
  }
  // Selecting the stored colour saves the settings (creating the file when
  // there was none). An entry that names no colour (edited outside, or an
  // older version's value) selects nothing and is left as it is.
  if (const int c = 顏色索引(設定值[設定項::表格顏色]); c >= 0) 交易表格色彩(c).Value = true;
  儲存.Picture = 儲存圖(1).Picture;
  ui_common::視窗邊框(*this, Width, Height);
}

void SETUP::鎖定限制(const QString& 限制密碼文字) {
  限制密碼.Tag = 限制密碼文字;
  限制密碼.PasswordChar = QStringLiteral("*");
  限制說明.Caption = QStringLiteral("輸入密碼 解除功能限制");
  儲存限制.Visible = false;
  // As the main window reads the flags: only a "0" hides a button.
  for (int k = 0; k < 8; ++k) {
    if (設定值[設定項::功能限制旗標].mid(k, 1) == QStringLiteral("0")) 限定鈕(k).Picture = Picture();
    限定鈕(k).Enabled = false;
  }
}

bool SETUP::變更設定(const std::function<void()>& 變更) {
  const auto 原值 = 設定值;
  變更();
  makeFolder(QStringLiteral("\\出售資料"));
  const data_store::存檔結果 r = data_store::存入設定資料();
  if (r == data_store::存檔結果::已儲存) return true;
  // Not stored: the entries are the file's (after a conflict, as it reads
  // now), and the window shows them.
  if (r != data_store::存檔結果::衝突) 設定值 = 原值;
  return false;
}

// ---- Moving the window and the hints ------------------------------------------

void SETUP::Form_MouseMove(int, int, int, int) {
  if (!操縱說明1.Caption().isEmpty()) 操縱說明1.Caption = QString();
  離開鈕->復原();
}

void SETUP::密碼功能_MouseMove(int, int, int, int) {
  操縱說明1.Caption = QStringLiteral("防止其他人使用本軟體，可以設定密碼保護");
}

void SETUP::顏色功能_MouseMove(int, int, int, int) { 操縱說明1.Caption = QStringLiteral("出售交易表格，顏色更換設定"); }

void SETUP::密碼_Click() { 操縱說明1.Caption = QStringLiteral("若暫時離開可按 [Shift]+[Esc] 鍵啟動密碼保護"); }

// ---- Start-up password ----------------------------------------------------------

void SETUP::密碼_Change() {
  儲存.Picture = 儲存圖(0).Picture;
  儲存.Enabled = true;
}

void SETUP::密碼_KeyPress(int& keyAscii) { 過濾密碼鍵(keyAscii); }

void SETUP::儲存_MouseDown(int, int, int, int) { 儲存.Picture = Picture(); }

void SETUP::儲存_MouseUp(int, int, int, int) { 儲存.Picture = 儲存圖(0).Picture; }

void SETUP::儲存_Click() {
  const QString 文字 = 密碼.Text;
  const QString 編碼 = 文字.isEmpty() ? QString() : data_store::密碼編碼(文字);
  if (!文字.isEmpty() && !可存密碼(文字, 編碼)) {
    密碼無法儲存();
    return;
  }
  if (!變更設定([&] {
        設定值[設定項::使用者密碼] = 編碼;
        設定值[設定項::設定版本碼] = QStringLiteral("43");
      }))
    return;
  data_store::自動關閉(QStringLiteral("完成密碼設定、程式須關閉、重新啟動後才能生效"), 完成提示, vbOKOnly);
}

// ---- Function restriction --------------------------------------------------------

void SETUP::限定鈕_Click(int k) {
  if (!限定鈕(k).Picture().isNull()) {
    限定鈕(k).Picture = Picture();
    限制說明.Caption = QStringLiteral("輸入密碼 限制功能使用");
  } else {
    限定鈕(k).Picture = ui_common::圖庫::圖(功能圖名[k]);
  }
}

void SETUP::限制密碼_KeyPress(int& keyAscii) { 過濾密碼鍵(keyAscii); }

void SETUP::限制密碼_Change() {
  const QString 鎖 = 限制密碼.Tag;
  if (鎖.isEmpty()) {
    儲存限制.Visible = true;
    return;
  }
  // Locked: nothing happens until the stored password has been typed.
  if (限制密碼.Text != 鎖) return;
  MsgBox(QStringLiteral("密碼正確、已經解除 (主畫面 功能限制 )、使用完畢後 請關閉程式"), vbOKOnly, 完成提示);
  if (ui_common::hasMainWindow()) ui_common::主視窗().解除功能限制();
  限制密碼.Text = QString();
  限制密碼.PasswordChar = QString();
  for (int k = 0; k < 8; ++k) 限定鈕(k).Enabled = true;
  限制密碼.Tag = QString();
  限制說明.Caption = QStringLiteral("需 修改密碼 請重新輸入");
}

void SETUP::儲存限制_MouseDown(int, int, int, int) { 儲存限制.Picture = Picture(); }

void SETUP::儲存限制_MouseUp(int, int, int, int) {
  儲存限制.Picture = 儲存限制圖_;
  const QString 文字 = 限制密碼.Text;
  if (!文字.isEmpty()) {
    const QString 編碼 = data_store::密碼編碼(文字);
    if (!可存密碼(文字, 編碼)) {
      密碼無法儲存();
      return;
    }
    QString 旗標;
    for (int k = 0; k < 8; ++k) 旗標 += 限定鈕(k).Picture().isNull() ? u'0' : u'1';
    if (!變更設定([&] {
          設定值[設定項::設定版本碼] = QStringLiteral("43");
          設定值[設定項::功能限制旗標] = 旗標;
          設定值[設定項::功能限制密碼] = 編碼;
        }))
      return;
    data_store::自動關閉(QStringLiteral("完成 限制功能 設定、程式將自動關閉、重新執行後 功能將進行限制"), 完成提示,
                         vbOKOnly);
  }
  if (!變更設定([] {
        設定值[設定項::設定版本碼] = QStringLiteral("43");
        設定值[設定項::功能限制密碼] = QString();
        設定值[設定項::功能限制旗標] = QString();
      }))
    return;
  data_store::自動關閉(QStringLiteral("解除 限制功能 設定、程式將自動關閉"), 完成提示, vbOKOnly);
}

// ---- Table colour and picture size -----------------------------------------------

void SETUP::交易表格色彩_Click(int i) {
  if (還原中_) return;
  const int 原色 = 顏色索引(設定值[設定項::表格顏色]);
  if (!變更設定([&] { 設定值[設定項::表格顏色] = QString::number(i); })) {
    // Not saved: the choice goes back to what the file holds.
    const int 檔色 = 顏色索引(設定值[設定項::表格顏色]);
    還原中_ = true;
    if (檔色 >= 0 && 檔色 != i) 交易表格色彩(檔色).Value = true;
    else if (檔色 != i) 交易表格色彩(i).Value = false;
    還原中_ = false;
    if (檔色 >= 0 && 檔色 != 原色) 顏色示範.FillColor = 示範色(檔色);
    return;
  }
  顏色示範.FillColor = 示範色(i);
}

void SETUP::圖形設定_Click(int i) {
  const bool 原0 = 圖形設定(0).Visible, 原1 = 圖形設定(1).Visible;
  圖形設定(0).Visible = true;
  圖形設定(1).Visible = true;
  圖形設定(i).Visible = false;
  if (!變更設定([&] { 設定值[設定項::圖形大小] = QString::number(i); })) {
    // As the file holds it (the window's opening shows it so).
    圖形設定(0).Visible = 原0;
    圖形設定(1).Visible = 原1;
    if (fileExists(data_store::設定資料檔)) {
      圖形設定(0).Visible = Val(設定值[設定項::圖形大小]) == 1;
      圖形設定(1).Visible = Val(設定值[設定項::圖形大小]) != 1;
    }
    return;
  }
  MsgBox(QStringLiteral("完成圖形大小設定、程式須關閉、重新啟動後才能生效"), vbOKOnly,
         QStringLiteral("完成圖形大小設定"));
}

// ---- Help pages ------------------------------------------------------------------

void SETUP::網頁選擇_Click(int i) {
  for (int k = 0; k < 3; ++k) 網頁選擇(k).Visible = true;
  網頁選擇(i).Visible = false;
  開啟網頁.Tag = QString::number(i);
}

void SETUP::開啟網頁_MouseDown(int, int, int, int) { 開啟網頁.Picture = Picture(); }

void SETUP::開啟網頁_MouseUp(int, int, int, int) {
  開啟網頁.Picture = 開啟網頁圖_;
  const int k = static_cast<int>(Val(開啟網頁.Tag));
  if (k < 0 || k > 2) return;
  const QString& 頁 = system_windows::網頁表[k].路徑;
  if (!fileExists(頁)) {
    MsgBox(QStringLiteral("找不到說明網頁：") + path(頁), vbExclamation, QStringLiteral("錯誤提示"));
    return;
  }
  if (!openWebAddress(system_windows::網頁位址(k)))
    MsgBox(QStringLiteral("無法開啟網頁瀏覽器，請自行開啟：") + path(頁), vbExclamation,
           QStringLiteral("錯誤提示"));
}

// ---- Exit ---------------------------------------------------------------------------

// Nothing to save on leaving: every change was saved when it was made.
void SETUP::離開_Click() {
  ui_common::回到主視窗(false, false);
  Unload(*this);
}

}  // namespace system_windows
