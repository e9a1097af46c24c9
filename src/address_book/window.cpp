// The address book's controls with their design values, its start, its
// frame (drawn edge, dragging by the free surface, the exit button's looks)
// and its exit.
#include "address_book/address_book_window.h"
#include "address_book/artwork.h"
#include "data_store/store.h"
#include "data_store/text.h"
#include "platform/core/files.h"
#include "ui_common/main_window_link.h"
#include "ui_common/picture_store.h"

namespace address_book {

using namespace platform;
namespace ds = data_store;

namespace {

// The numbers pick pictures of the set 名 for the raised, lit and pressed looks. A negative 亮
// leaves the lit look empty, as for the print button (0, -1, 2); the grey look is empty for each
// button made here.
ui_common::按鈕外觀 庫圖(const char* 名, int 凸, int 亮, int 凹) {
  const QString n = QString::fromUtf8(名);
  return {ui_common::圖庫::圖(n, 凸), 亮 < 0 ? Picture() : ui_common::圖庫::圖(n, 亮), ui_common::圖庫::圖(n, 凹), {}};
}

}  // namespace

// The design values are set before the handlers are attached, so switching on a filter option or a
// column box in 設計 starts no filtering and saves nothing. 連接 then builds the picture buttons on
// controls that already have their places.
E_1::E_1() {
  設計();
  連接();
  onLoad = [this] { Form_Load(); };
  // Closed by the window system, the window leaves by its exit.
  onSystemClose = [this] { 離開_Click(); };
}

void E_1::設計() {
  Caption = QStringLiteral("通訊簿");
  BorderStyle = 0;
  Width = 12000;
  Height = 9000;
  BackColor = 0x00D4FFD4;

  // Entry buttons.
  新增話簿.Move(120, 120, 1080, 1065);
  新增話簿.Stretch = true;
  新增話簿.Picture = 按鈕圖(QStringLiteral("新增圖1"));
  新增話簿.ToolTipText = QStringLiteral("新增通訊資料");
  修改話簿.Move(1320, 120, 1080, 1065);
  // This picture only shows the mode: 連接 gives it no click handler, and the modify mode is entered
  // by a double click on a list line.
  修改話簿.Stretch = true;
  修改話簿.Picture = 按鈕圖(QStringLiteral("修改灰"));
  修改話簿.Enabled = false;
  刪除.Move(2520, 120, 1080, 1065);
  刪除.Stretch = true;
  刪除.ToolTipText = QStringLiteral("刪除點選的通訊資料");
  for (int i : {0, 1}) {
    OptionButton& o = 功能選項.add(i);
    // Never seen by the user: the two options only hold the mode, and code sets them to enter or
    // leave it.
    o.Visible = false;
    o.Move(0, 0, 255, 255);
  }

  // Search strip.
  查詢功能窗.Move(3720, 240, 6975, 855);
  查詢功能窗.BorderStyle = 0;
  查詢功能窗.BackColor = 0x006BC6FF;
  // The Tag holds the filter index in use, 3 being 全部分類. 文字尋找_Click compares it with the new index
  // to see whether to save, and 欄位選擇 reads it for the saved text.
  查詢功能窗.Tag = QStringLiteral("3");
  const char* 說明字[] = {"尋找功能", "公司", "姓名", "電話"};
  const int 說明位[][2] = {{120, 75}, {120, 495}, {2340, 495}, {4560, 495}};
  // The labels are numbered from 3, hence i - 3 into the two tables.
  for (int i = 3; i <= 6; ++i) {
    Label& l = 文字說明.add(i);
    l.Caption = QString::fromUtf8(說明字[i - 3]);
    l.BackStyle = 0;
    l.Font = FontSetting{QStringLiteral("新細明體"), 9.75, true};
    l.Move(說明位[i - 3][0], 說明位[i - 3][1], i == 3 ? 1080 : 480, 255);
  }
  // Shown left to right as 全部, 廠商, 客戶, 服務業.
  const int 選項位[] = {4200, 3240, 2280, 1320};
  for (int i = 0; i <= 3; ++i) {
    OptionButton& o = 文字尋找.add(i);
    o.Caption = 分類名稱(i);
    o.BackColor = 0x006BC6FF;
    o.Font = FontSetting{QStringLiteral("新細明體"), 9.75, true};
    o.Move(選項位[i], 60, 900, 285);
  }
  文字尋找(3).Value = true;
  const int 查詢位[] = {600, 2820, 5040};
  for (int i = 0; i <= 2; ++i) {
    TextBox& t = 查詢B.add(i);
    t.Move(查詢位[i], 450, 1620, 345);
    t.Font = FontSetting{QStringLiteral("新細明體"), 12, false};
    t.Alignment = 2;
    // The company and name searches compare Chinese names: they compose;
    // the phone search takes plain keys.
    if (i == 2) t.IMEMode = 3;
    t.setHolds(i == 2 ? Holds::Phone : Holds::Words);
  }
  轉至Excel.Move(6000, 45, 315, 315);
  轉至Excel.Stretch = true;
  轉至Excel.ToolTipText = QStringLiteral("資料轉入Excel");
  清除表格.Move(6450, 45, 315, 315);
  清除表格.Stretch = true;
  清除表格.ToolTipText = QStringLiteral("清除記錄表");
  清除表格.Tag = QStringLiteral("0");

  // Column options and the list.
  顯示選項窗2.Move(360, 1320, 9975, 255);
  顯示選項窗2.BorderStyle = 0;
  顯示選項窗2.BackColor = 0x00D4FFD4;
  顯示選項窗2.Visible = false;
  const int 選項寬[] = {735, 1095, 1095, 735, 735, 735, 735, 735, 1095, 735};
  // Each box starts 60 twips after the end of the one before: the first at 0, the second at 0 +
  // 735 + 60 = 795. Box k switches column k of 欄標題, though some captions differ.
  for (int k = 0, x = 0; k <= 9; ++k) {
    CheckBox& c = 顯示選項B.add(k);
    c.Caption = QStringList{"分類", "公司名稱", "服務項目", "姓名", "電話", "傳真", "地址", "網址", "電子信箱", "備註"}[k];
    c.BackColor = 0x00D4FFD4;
    c.Font = FontSetting{QStringLiteral("新細明體"), 9.75, false};
    c.Move(x, 0, 選項寬[k], 255);
    c.Value = 1;
    x += 選項寬[k] + 60;
  }
  話簿清單2.Move(240, 1680, 11535, 6750);
  // The columns are lined up by character count, which needs a fixed-pitch font.
  話簿清單2.Font = FontSetting{QStringLiteral("細明體"), 12, false};
  話簿清單2.ForeColor = 0x00800000;
  話簿清單2.BackColor = 0x006BC6FF;
  // "1" once a line has been clicked; 刪除_Click does nothing before that.
  話簿清單2.Tag = QStringLiteral("0");
  話簿清單2.Visible = false;
  // A hidden ruler: 排列清單 fills it with as many zeros as a line has columns and reads its width.
  // Its font must equal the list's and AutoSize must stay on, or the sideways scroll range no
  // longer fits the lines.
  清單寬度.Font = FontSetting{QStringLiteral("細明體"), 12, false};
  清單寬度.AutoSize = true;
  清單寬度.Visible = false;
  修改說明.Caption = QStringLiteral("點擊清單 二下進行修改");
  修改說明.Font = FontSetting{QStringLiteral("新細明體"), 12, true};
  修改說明.BackStyle = 0;
  修改說明.AutoSize = true;
  修改說明.Move(240, 8490);
  列印.Move(10560, 1140, 1230, 495);
  列印.Stretch = true;
  列印.Visible = false;
  列印.ToolTipText = QStringLiteral("列印清單");
  離開.Move(10800, 120, 1005, 975);
  離開.Stretch = true;
  離開.Tag = QStringLiteral("0");

  // Entry panel.
  新增話簿窗2.Move(240, 1680, 7830, 3585);
  新增話簿窗2.BorderStyle = 0;
  // Twips to pixels at 15 a pixel: 7830 x 3585 becomes 522 x 239.
  新增話簿窗2.Picture = 面板底圖(7830 / 15, 3585 / 15);
  新增話簿窗2.Visible = false;
  分類說明.Caption = QStringLiteral("記錄分類");
  分類說明.BackStyle = 0;
  分類說明.Font = FontSetting{QStringLiteral("新細明體"), 12, true};
  分類說明.Move(240, 270, 1080, 285);
  for (int i = 0; i <= 2; ++i) {
    OptionButton& o = 類別.add(i);
    o.Caption = 分類名稱(i);
    o.BackColor = RGB(229, 244, 254);  // the panel's ground at their height
    o.Font = FontSetting{QStringLiteral("新細明體"), 12, true};
    o.Move(1440 + i * 1200, 240, 1080, 330);
  }
  struct 框設計 {
    TextBox* 框;
    const char* 說明;
    int x, y, w, h;
    double 字級;
    Holds 內容;
  };
  const 框設計 框表[] = {
      {&公司名稱, "公司名稱", 1320, 720, 2640, 345, 11.25, Holds::Words},
      {&服務項目, "服務項目", 1320, 1170, 2640, 345, 11.25, Holds::Words},
      {&姓名, "姓名", 1320, 1620, 2640, 345, 12, Holds::Words},
      {&電話, "電話", 1320, 2070, 2640, 345, 12, Holds::Phone},
      {&傳真, "傳真", 1320, 2520, 2640, 345, 12, Holds::Phone},
      {&地址2, "地址", 4920, 720, 2640, 345, 9.75, Holds::Words},
      {&網址, "網址", 4920, 1170, 2640, 345, 11.25, Holds::Code},
      {&信箱2, "E-mail", 4920, 1620, 2640, 345, 11.25, Holds::Code},
      {&備註2, "備註", 4920, 2070, 1680, 1110, 9.75, Holds::Words},
  };
  int n = 0;
  for (const 框設計& d : 框表) {
    Label& l = 欄位說明.add(n++);
    l.Caption = QString::fromUtf8(d.說明);
    l.BackStyle = 0;
    l.Alignment = 1;
    l.Font = FontSetting{QStringLiteral("新細明體"), 11.25, true};
    // The label ends 120 twips before its box: for 公司名稱 it runs from 120 to 1200 and the box
    // starts at 1320.
    l.Move(d.x - 1200, d.y + 45, 1080, 285);
    d.框->Move(d.x, d.y, d.w, d.h);
    d.框->Font = FontSetting{QStringLiteral("新細明體"), d.字級, false};
    if (d.框 != &備註2) d.框->Alignment = 2;
    if (d.內容 != Holds::Words) d.框->IMEMode = 3;
    d.框->setHolds(d.內容);
  }
  備註2.MultiLine = true;
  備註2.ScrollBars = 2;
  // Both buttons take the same place; 功能選項_Click shows the one of the current mode and hides the
  // other.
  for (CommandButton* b : {&話簿儲存2, &話簿修改2}) {
    b->Move(6720, 2280, 735, 855);
    b->Style = 1;
    b->Visible = false;
    b->Font = FontSetting{QStringLiteral("新細明體"), 12, true};
  }
  話簿儲存2.Caption = QStringLiteral("儲存");
  話簿儲存2.ToolTipText = QStringLiteral("儲存新建立的客戶資料");
  話簿儲存2.Enabled = false;
  話簿修改2.Caption = QStringLiteral("修改");
  話簿修改2.ToolTipText = QStringLiteral("儲存修改後的客戶資料");
  Label& 關 = 關閉新增窗.add(1);
  // A clear label over the painted close mark: 7320 / 15 = 488 = 522 - 34, 120 / 15 = 8, and 300 /
  // 15 = 20 pixels a side. A change to the mark in 面板底圖 or to the panel's width must be made here
  // too.
  關.Move(7320, 120, 300, 300);
  關.BackStyle = 0;
  關.ToolTipText = QStringLiteral("關閉");

  // Both timers are used as one-shots: their handlers switch them off first. Code asks for a load
  // or a rebuild by enabling one, so several column boxes ticked before 自動排列 fires cost one
  // rebuild.
  讀電話簿資料.Interval = 250;
  讀電話簿資料.Enabled = false;
  自動排列.Interval = 150;
  自動排列.Enabled = false;
}

void E_1::連接() {
  讀電話簿資料.onTimer = [this] { 讀電話簿資料_Timer(); };
  自動排列.onTimer = [this] { 自動排列_Timer(); };

  // The frame: the window is dragged by its free surface; a move there puts
  // the exit button's rest look back.
  離開鈕 = std::make_unique<ui_common::圖片按鈕>(離開, 庫圖("小離開", 2, 3, 4));
  離開.onClick = [this] { 離開_Click(); };
  拖曳.移動 = [this](int, int, int, int) { 離開鈕->復原(); };

  // Search strip.
  文字尋找.onClick = [this](int i) {
    // An option that is off starts no filtering, so only the newly chosen one acts.
    if (文字尋找(i).value()) 文字尋找_Click(i);
  };
  查詢B.onChange = [this](int i) { 查詢B_Change(i); };
  查詢B.onClick = [this](int i) { 查詢B_Click(i); };
  // The old text is selected on entry, so typing replaces it.
  查詢B.onGotFocus = [this](int i) {
    查詢B(i).SelStart = 0;
    查詢B(i).SelLength = 查詢B(i).text().size();
  };
  清除鈕 = std::make_unique<ui_common::圖片按鈕>(清除表格, 庫圖("取消圖", 0, 1, 2));
  清除鈕->放開後 = ui_common::外觀::亮;
  清除鈕->按下 = [this] { 清除表格_MouseDown(); };
  Excel鈕 = std::make_unique<ui_common::圖片按鈕>(轉至Excel, ui_common::按鈕外觀::圖庫(QStringLiteral("Excel")));
  Excel鈕->放開 = [this] { 轉至Excel_MouseUp(); };
  // A move over the strip itself means the pointer has left the two small buttons, so their rest
  // looks come back.
  查詢功能窗.onMouseMove = [this](int, int, int, int) {
    清除鈕->復原();
    Excel鈕->復原();
  };

  // List.
  顯示選項B.onClick = [this](int i) { 顯示選項B_Click(i); };
  話簿清單2.onClick = [this] { 話簿清單2_Click(); };
  話簿清單2.onDblClick = [this] { 話簿清單2_DblClick(); };
  話簿清單2.onMouseDown = [this](int, int, int, int) { 話簿清單2_MouseDown(); };
  列印鈕 = std::make_unique<ui_common::圖片按鈕>(列印, 庫圖("列印圖a", 0, -1, 2));
  列印.onClick = [this] { 列印_Click(); };

  // Entry panel.
  功能選項.onClick = [this](int i) {
    // Leaving a mode sets both options to false; the test keeps that from running 功能選項_Click.
    if (功能選項(i).value()) 功能選項_Click(i);
  };
  新增話簿.onClick = [this] { 新增話簿_Click(); };
  刪除鈕 = std::make_unique<ui_common::圖片按鈕>(
      刪除, ui_common::按鈕外觀{按鈕圖(QStringLiteral("刪除圖1")), {}, 按鈕圖(QStringLiteral("刪除圖2")),
                                按鈕圖(QStringLiteral("刪除灰"))});
  // Grey until a line is chosen: 話簿清單2_Click lifts it, 清除選定 puts it back.
  刪除鈕->灰化(true);
  刪除.onClick = [this] { 刪除_Click(); };
  類別.onClick = [this](int i) {
    if (類別(i).value()) 類別_Click(i);
  };
  // Together with 類別_Click this keeps the save button in step with the two required entries, the
  // category and the name.
  姓名.onChange = [this] { 可否存檔(); };
  話簿儲存2.onClick = [this] { 話簿儲存2_Click(); };
  話簿修改2.onClick = [this] { 話簿修改2_Click(); };
  關閉新增窗.onClick = [this](int i) { 關閉新增窗_Click(i); };
  for (TextBox* t : 輸入框()) {
    t->onGotFocus = [t] {
      t->SelStart = 0;
      t->SelLength = t->text().size();
    };
    // A stored text: no double quote, no Ctrl+V, nothing the file's code
    // page cannot hold (typed or pasted).
    t->onKeyPress = [](int& k) {
      // 22 is the character code of Ctrl+V; a key set to 0 is dropped.
      if (k == 22 || !ds::可存字元(k)) k = 0;
    };
  }
}

// The size comes first, because the hint, the exit button, the centring and the drawn edge are
// worked out from it. The saved choices follow, and the book is asked for last, so its first
// listing uses them.
void E_1::Form_Load() {
  // A screen from 1024 pixels wide gets the larger window; the list fills it.
  if (ui_common::螢幕寬像素() >= 1024) {
    Width = 15000;
    Height = 10500;
    // In the larger window the list gets 10500 - 1680 - 360 = 8460 high and 15000 - 240 - 240 =
    // 14520 wide; the hint below then starts at 1680 + 8460 + 60 = 10200.
    話簿清單2.Height = Height - 話簿清單2.top() - 360;
    話簿清單2.Width = Width - 話簿清單2.left() - 240;
  }
  修改說明.Top = 話簿清單2.top() + 話簿清單2.height() + 60;
  離開.Left = Width - 離開.width() - 120;
  ui_common::置中(*this);
  ui_common::繪製視窗邊框(*this);

  // The saved filter and columns; the clicks they raise save nothing.
  載入中 = true;
  const 顯示設定 設定 = 讀取顯示設定(ds::設定值[ds::設定項::通訊簿顯示選項]);
  // Set before the option: 文字尋找_Click then finds the index unchanged and does not save. 載入中 holds
  // back only the saves of the column boxes.
  查詢功能窗.Tag = QString::number(設定.分類);
  文字尋找(設定.分類).Value = true;
  for (int k = 0; k <= 9; ++k) 顯示選項B(k).Value = 設定.欄[static_cast<size_t>(k)] ? 1 : 0;
  載入中 = false;

  // Both options off means the list is shown; 排列清單 keeps the list hidden while either is on.
  功能選項(0).Value = false;
  功能選項(1).Value = false;
  // Without a book file there is nothing to list, so the window opens in the add mode; otherwise
  // the timer reads the book shortly after the start.
  if (fileExists(ds::通訊簿檔))
    讀電話簿資料.Enabled = true;
  else
    功能選項(0).Value = true;
}

// Reached from the exit button and from a close by the window system alike. The call after Unload
// uses no member of this window.
void E_1::離開_Click() {
  // Nothing to save: every change was written when it was made.
  Unload(*this);
  ui_common::回到主視窗(false, false);
}

}  // namespace address_book
