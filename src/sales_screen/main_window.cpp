// Design values of the main window's controls and the wiring of their events.
#include "sales_screen/main_window.h"

#include "sales_screen/main_window_art.h"
#include "ui_common/frames.h"
#include "ui_common/picture_store.h"

using namespace platform;
using namespace sales_screen;

namespace {

constexpr Color 視窗底色 = 0x00FFAB8E;  // RGB(142, 171, 255)
constexpr Color 面板底色 = 0x00FFE3D4;
constexpr Color 清單底色 = 0x006BC6FF;
constexpr Color 提示紅 = 0x000000C0;

FontSpec 字(const char* 名, double 大小, bool 粗 = false) {
  FontSpec f;
  f.name = QString::fromUtf8(名);
  f.size = 大小;
  f.bold = 粗;
  return f;
}

}  // namespace

主視窗::主視窗() {
  建立控制項();
  建立出售控制項();
  建立結帳控制項();
  連接事件();
  連接出售事件();
  連接結帳事件();
  建立退換貨控制項();
  連接退換貨事件();
}

主視窗::~主視窗() = default;

void 主視窗::建立控制項() {
  // The window: a fixed single border in the design; the load step takes it
  // away and draws its own frame.
  Caption = QStringLiteral("Norvik Tavelo");
  BorderStyle = 1;
  BackColor = 視窗底色;
  AutoRedraw = true;
  Width = 12000;
  Height = 9000;
  Left = (Screen.Width - 12000) / 2;
  Top = (Screen.Height - 9000) / 2;

  調整視窗大小.Interval = 250;
  讀取檔案.Interval = 150;
  新手提示.Interval = 300;
  安全保護.Interval = 350;
  庫存不足提示.Interval = 250;
  切換文字.Interval = 2500;
  提示閃爍.Interval = 200;

  // ---- Top row
  招牌.Move(0, 0, 3555, 525);
  招牌.Stretch = true;
  招牌.Picture = 主視窗圖::招牌圖();
  const char* 正常圖[] = {"庫存圖1", "出售圖1", "會員圖1", "維修圖1", "月結圖1",
                          "進貨圖1", "通訊圖1", "查詢圖1", "系統圖1"};
  for (int k = 1; k <= 9; ++k) {
    Image& b = 功能按鈕(k);
    b.Move(3615 + (k - 1) * 1215, 120, 1155, 435);
    b.Picture = ui_common::圖庫::圖(QString::fromUtf8(正常圖[k - 1]));
    b.MousePointer = vbHandPointer;
  }
  // Hidden in the design until the second start step shows them.
  會員功能.Visible = false;
  維修功能.Visible = false;
  月結功能.Visible = false;
  進商功能.Visible = false;
  記錄查詢.Visible = false;
  // Enabled once the reload finds a stock file; grey until then.
  出售功能.Enabled = false;
  出售功能.Picture = ui_common::圖庫::圖("出售灰");

  新手閃爍.Move(3600, 120, 1155, 435);
  新手閃爍.ShapeType = 4;
  新手閃爍.BorderColor = vbRed;
  新手閃爍.BorderWidth = 3;
  新手閃爍.Visible = false;

  關閉區域.Move(14400, 170, 450, 1155);
  關閉區域.BorderStyle = 0;
  關閉區域.BackColor = 視窗底色;
  Image& 關閉0 = 關閉視窗.add(0);
  關閉0.Move(60, 0, 315, 315);
  關閉0.Picture = ui_common::圖庫::圖("關閉暗");
  關閉0.ToolTipText = QStringLiteral("關閉程式");
  放大視窗.Move(60, 360, 315, 315);
  放大視窗.Picture = ui_common::圖庫::圖("放大_凸");
  縮小視窗.Move(60, 720, 315, 315);
  縮小視窗.Picture = ui_common::圖庫::圖("縮小_凸");

  產品圖形.Move(12840, 720, 1485, 1470);
  產品圖形.Stretch = true;
  產品圖形.Picture = ui_common::圖庫::圖("空圖形");
  產品圖形.Visible = false;

  // ---- Goods input box
  種類清單框.Move(240, 720, 2535, 1455);
  種類清單框.BorderStyle = 0;
  種類清單框.BackColor = 面板底色;
  種類清單框.Visible = false;
  Image& 題 = 種類倒角.add(0);
  題.Move(0, 0, 2385, 390);
  題.Stretch = true;
  題.Picture = 主視窗圖::標題圖(QStringLiteral("出售商品選擇方式"), 159, 26);
  for (int i = 1; i <= 3; ++i) {
    Image& c = 種類倒角.add(i);
    c.Move(0, 0, 90, 90);
    c.Stretch = true;
    c.Picture = 主視窗圖::倒角圖(i);
  }
  const char* 方式[] = {"條碼", "清單", "圖"};
  for (int i = 0; i < 3; ++i) {
    OptionButton& o = 商品輸入方式.add(i);
    // The last one ends inside the box's frame (the box is 2535 wide).
    o.Move(120 + i * 840, 480, i == 2 ? 660 : 780, 330);
    o.Caption = QString::fromUtf8(方式[i]);
    o.Font = 字("新細明體", 12);
    o.BackColor = 面板底色;
  }
  // The barcode mode is the one chosen in the design.
  商品輸入方式(0).Value = true;
  商品輸入方式(0).FontBold = true;
  Label& 條碼標籤 = 標籤.add(4);
  條碼標籤.Move(150, 840, 2230, 225);
  條碼標籤.Caption = QStringLiteral("條碼編號");
  條碼標籤.BackStyle = 0;
  條碼標籤.ForeColor = 0x00800000;
  文字框.Move(120, 1050, 2295, 300);
  文字框.ShapeType = 4;
  文字框.BorderColor = 0x00FF7348;
  文字框.BackStyle = 1;
  文字框.BackColor = vbWhite;
  條碼編號.Move(150, 1080, 2230, 240);
  條碼編號.Font = 字("新細明體", 12);
  條碼編號.Alignment = 2;
  條碼編號.BorderStyle = 0;
  條碼編號.BackColor = vbWhite;
  條碼編號.MaxLength = 50;
  條碼編號.IMEMode = 3;
  分類清單.Move(120, 1440, 2295, 540);
  分類清單.Font = 字("新細明體", 12);
  分類清單.BackColor = 清單底色;
  分類清單.Visible = false;
  圖形範圍.Move(2580, 30, 10395, 2295);
  圖形範圍.BorderStyle = 0;
  圖形範圍.BackColor = 面板底色;
  上下捲軸.Move(12840, 1320, 255, 1335);
  上下捲軸.Visible = false;

  // ---- Goods name and variant panels, goods list
  auto 清單框 = [](PictureBox& 框, ControlArray<Image>& 角, ListBox& 清單, const QString& 題字, int top) {
    框.Move(240, top, 2655, 975);
    框.BorderStyle = 0;
    框.BackColor = 面板底色;
    框.Visible = false;
    Image& t = 角.add(0);
    t.Move(0, 0, 720, 330);
    t.Stretch = true;
    t.Picture = 主視窗圖::標題圖(題字, 48, 22);
    for (int i = 1; i <= 3; ++i) {
      Image& c = 角.add(i);
      c.Move(0, 0, 90, 90);
      c.Stretch = true;
      c.Picture = 主視窗圖::倒角圖(i);
    }
    清單.Move(120, 360, 2415, 540);
    清單.Font = 字("新細明體", 12);
    清單.BackColor = 清單底色;
  };
  清單框(商品清單框, 名稱倒角, 商品清單, QStringLiteral("名稱"), 2400);
  清單框(規格清單框, 規格倒角, 規格清單, QStringLiteral("規格"), 3480);
  清單長度.Font = 字("新細明體", 12);
  清單長度.AutoSize = true;
  清單長度.Visible = false;
  清單長度.Tag = QStringLiteral("0");

  出售清單框.Move(3000, 720, 5775, 2175);
  出售清單框.BorderStyle = 0;
  出售清單框.BackColor = 面板底色;
  出售清單框.Visible = false;
  Image& 出售題 = 規格倒角.add(4, &出售清單框);
  出售題.Move(0, 0, 1440, 330);
  出售題.Stretch = true;
  出售題.Picture = 主視窗圖::標題圖(QStringLiteral("出售商品"), 96, 22);
  for (int i = 5; i <= 7; ++i) {
    Image& c = 規格倒角.add(i, &出售清單框);
    c.Move(出售清單框.Width - 90, 0, 90, 90);
    c.Stretch = true;
    c.Picture = 主視窗圖::倒角圖(i - 4);
  }
  出售清單.Move(120, 360, 5535, 1635);
  出售清單.Font = 字("細明體", 11.25);
  出售清單.ForeColor = vbBlack;
  出售清單.BackColor = 清單底色;
  出售清單.Tag = QStringLiteral("0");

  // ---- Sale area
  含稅選擇.Move(9360, 2520, 2190, 540);
  含稅選擇.Visible = false;
  限制範圍.Move(3120, 3240, 8415, 5295);
  限制範圍.BorderStyle = 0;
  限制範圍.BackColor = vbWhite;
  出售表格.Move(-15, -15, 8415, 5295);
  出售表格.BorderStyle = 0;
  出售表格.BackColor = vbWhite;
  出售表格.Font = 字("細明體", 12);
  長度記錄.Font = 字("細明體", 12);
  長度記錄.AutoSize = true;
  長度記錄.Visible = false;
  長度記錄.Tag = QStringLiteral("0");
  清除表格.Move(7740, 60, 315, 315);
  清除表格.Picture = ui_common::圖庫::圖("取消圖", 0);
  清除表格.ToolTipText = QStringLiteral("清除交易表");
  清除表格.Tag = QStringLiteral("0");
  清除表格.Visible = false;
  for (int i = 0; i <= 1; ++i) {
    Image& b = 退換貨鈕.add(i);
    b.Move(6600, 60, 1020, 315);
    b.Visible = false;
  }
  捲軸上下.Move(11535, 3240, 255, 5295);
  捲軸上下.Visible = false;
  // Edges around the sale area; (0) is the handle that sizes it.
  const int 邊寬[7] = {8415, 8415, 60, 90, 90, 150, 90};
  const int 邊高[7] = {105, 90, 5295, 5295, 90, 90, 105};
  for (int i = 0; i < 7; ++i) {
    Image& e = 清單陰影.add(i);
    e.Move(0, 0, 邊寬[i], 邊高[i]);
    e.Stretch = true;
    e.Picture = 主視窗圖::邊緣圖(i);
  }
  清單陰影(0).MousePointer = vbSizeNS;
  清單陰影(0).ToolTipText = QStringLiteral("拖曳可調整購買表格的高度");

  // ---- Hint strip
  說明框.Move(40, 8640, 11790, 345);
  說明框.BorderStyle = 0;
  說明框.BackColor = 0x00FFC0C0;
  說明框.Picture = 主視窗圖::說明框底圖();
  解說底圖.Move(1440, 0, 10335, 345);
  解說底圖.Stretch = true;
  解說底圖.Picture = 主視窗圖::解說底圖();
  for (Label* l : {&操縱說明2, &操縱說明1}) {
    l->Font = 字("新細明體", 11.25, true);
    l->BackStyle = 0;
    l->AutoSize = true;
  }
  操縱說明1.Move(1560, 75, 9000, 240);
  操縱說明1.ForeColor = 提示紅;
  操縱說明2.Move(1575, 90, 9000, 240);
  操縱說明2.ForeColor = 0x00C0C0C0;
  操縱說明1.Caption = QStringLiteral(" 問題解說 ");
  操縱說明2.Caption = QStringLiteral(" 問題解說 ");
  進貨價.Move(10500, 75, 1200, 240);
  進貨價.BackStyle = 0;
  進貨價.Alignment = 1;
  進貨價.ForeColor = 0x00800000;

  // ---- Pop-up boxes
  結算框.Move(120, 720, 9675, 6705);
  結算框.BorderStyle = 0;
  結算框.Picture = ui_common::圖庫::圖("現金圖示");
  結算框.Visible = false;
  Image& 關閉1 = 關閉視窗.add(1, &結算框);
  關閉1.Move(9105, 120, 315, 315);
  關閉1.Picture = ui_common::圖庫::圖("關閉暗");
  金額選窗.Move(9150, 3700, 375, 495);
  金額選窗.BorderStyle = 0;
  for (int i = 0; i <= 1; ++i) {
    OptionButton& o = 金額切換.add(i);
    o.Move(0, i * 240, 375, 240);
  }
  兌點金額.Visible = false;
  查詢窗.Move(240, 1920, 1935, 6465);
  查詢窗.BorderStyle = 0;
  查詢窗.BackColor = 面板底色;
  查詢窗.Visible = false;
  退換貨窗.Move(240, 720, 11610, 7815);
  退換貨窗.BorderStyle = 0;
  退換貨窗.BackColor = 面板底色;
  退換貨窗.Visible = false;
  Image& 關閉4 = 關閉視窗.add(4, &退換貨窗);
  關閉4.Move(11040, 120, 315, 315);
  關閉4.Picture = ui_common::圖庫::圖("關閉暗");
  出貨測試單.Move(120, 6480, 11000, 2000);
  出貨測試單.BorderStyle = 0;
  出貨測試單.BackColor = vbWhite;
  出貨測試單.Visible = false;
  重新列印窗.Move(4440, 3360, 3600, 3495);
  重新列印窗.BorderStyle = 0;
  重新列印窗.BackColor = 面板底色;
  重新列印窗.Visible = false;
  Image1.Move(240, 120, 2130, 495);
  Image1.Stretch = true;
  Image1.Picture = 主視窗圖::標題圖(QStringLiteral("重新列印出貨單"), 142, 33);
  Image& 關閉3 = 關閉視窗.add(3, &重新列印窗);
  關閉3.Move(3120, 120, 315, 315);
  關閉3.Picture = ui_common::圖庫::圖("關閉暗");
  const char* 頁名[] = {"第一頁", "第二頁", "第三頁", "第四頁", "第五頁", "第六頁"};
  for (int i = 1; i <= 6; ++i) {
    CommandButton& b = 重新列印.add(i);
    b.Move(240 + ((i - 1) % 3) * 1080, i <= 3 ? 720 : 2040, 975, 1215);
    b.Caption = QString::fromUtf8(頁名[i - 1]);
    b.Style = 1;
    b.Font = 字("新細明體", 12);
    b.MouseOnly = true;  // no key reprints the note (print_note.cpp)
    b.Visible = i == 1;
    if (i == 1) b.Tag = QStringLiteral("1");
  }
  數字框.Move(12120, 2520, 1860, 1725);
  數字框.BorderStyle = 0;
  數字框.BackColor = 0x00FF8080;
  數字框.Visible = false;

  // ---- Password box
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
  顯示.Move(3420, 720, 975, 375);
  顯示.Caption = QStringLiteral("顯示密碼");
  ComEND.Move(3420, 240, 975, 375);
  ComEND.Caption = QStringLiteral("關閉程式");
}

void 主視窗::連接事件() {
  onLoad = [this] { Form_Load(); };
  onClick = [this] { Form_Click(); };
  onResize = [this] { Form_Resize(); };
  onMouseDown = [this](int b, int s, int x, int y) { Form_MouseDown(b, s, x, y); };
  onMouseMove = [this](int b, int s, int x, int y) { Form_MouseMove(b, s, x, y); };
  onMouseUp = [this](int b, int s, int x, int y) { Form_MouseUp(b, s, x, y); };

  調整視窗大小.onTimer = [this] { 調整視窗大小_Timer(); };
  讀取檔案.onTimer = [this] { 讀取檔案_Timer(); };
  新手提示.onTimer = [this] { 新手提示_Timer(); };
  安全保護.onTimer = [this] { 安全保護_Timer(); };
  庫存不足提示.onTimer = [this] { 庫存不足提示_Timer(); };
  切換文字.onTimer = [this] { 切換文字_Timer(); };
  提示閃爍.onTimer = [this] { 提示閃爍_Timer(); };

  for (int k = 1; k <= 9; ++k) {
    功能按鈕(k).onMouseDown = [this, k](int, int, int, int) { 功能按鈕_MouseDown(k); };
    功能按鈕(k).onMouseUp = [this, k](int, int, int, int) { 功能按鈕_MouseUp(k); };
  }
  關閉視窗.onMouseDown = [this](int i, int, int, int, int) { 關閉視窗_MouseDown(i); };
  關閉視窗.onMouseMove = [this](int i, int, int, int, int) { 關閉視窗_MouseMove(i); };
  關閉視窗.onMouseUp = [this](int i, int, int, int, int) { 關閉視窗_MouseUp(i); };
  放大視窗.onMouseDown = [this](int, int, int, int) { 放大視窗_MouseDown(); };
  放大視窗.onMouseMove = [this](int, int, int, int) { 放大視窗_MouseMove(); };
  放大視窗.onMouseUp = [this](int, int, int, int) { 放大視窗_MouseUp(); };
  縮小視窗.onMouseDown = [this](int, int, int, int) { 縮小視窗_MouseDown(); };
  縮小視窗.onMouseMove = [this](int, int, int, int) { 縮小視窗_MouseMove(); };
  縮小視窗.onMouseUp = [this](int, int, int, int) { 縮小視窗_MouseUp(); };
  關閉區域.onMouseMove = [this](int, int, int, int) { 關閉區域_MouseMove(); };

  清單陰影.onMouseDown = [this](int i, int b, int s, int x, int y) { 清單陰影_MouseDown(i, b, s, x, y); };
  清單陰影.onMouseMove = [this](int i, int b, int s, int x, int y) { 清單陰影_MouseMove(i, b, s, x, y); };
  重新列印窗.onMouseDown = [this](int b, int s, int x, int y) { 重新列印窗_MouseDown(b, s, x, y); };
  重新列印窗.onMouseMove = [this](int b, int s, int x, int y) { 重新列印窗_MouseMove(b, s, x, y); };

  種類清單框.onMouseMove = [this](int b, int s, int x, int y) { 種類清單框_MouseMove(b, s, x, y); };
  商品清單框.onMouseMove = [this](int, int, int, int) { 商品清單框_MouseMove(); };
  規格清單框.onMouseMove = [this](int, int, int, int) { 規格清單框_MouseMove(); };
  操縱說明1.onChange = [this] { 操縱說明1_Change(); };
  商品輸入方式.onClick = [this](int i) { 商品輸入方式_Click(i); };
  金額切換.onClick = [this](int i) { 金額切換_Click(i); };

  輸入密碼.onChange = [this] { 輸入密碼_Change(); };
  顯示.onClick = [this] { 顯示_Click(); };
  ComEND.onClick = [this] { ComEND_Click(); };
  登入密碼窗.onMouseDown = [this](int b, int s, int x, int y) { 登入密碼窗_MouseDown(b, s, x, y); };
  登入密碼窗.onMouseMove = [this](int b, int s, int x, int y) { 登入密碼窗_MouseMove(b, s, x, y); };
}

Image& 主視窗::功能按鈕(int k) {
  Image* 鈕[] = {&庫存功能, &出售功能, &會員功能, &維修功能, &月結功能,
                 &進商功能, &通訊功能, &記錄查詢, &系統功能};
  return *鈕[k - 1];
}

void 主視窗::彈出框線(PictureBox& 框) {
  框.AutoRedraw = true;
  框.Cls();
  ui_common::彈出框線(框, 框.Width, 框.Height);
  框.AutoRedraw = false;
}

void 主視窗::擺放倒角(PictureBox& 框, ControlArray<Image>& 角) {
  角(1).Left = 框.Width - 角(1).Width;
  角(2).Top = 框.Height - 角(2).Height;
  角(2).Left = 0;
  角(3).Top = 框.Height - 角(3).Height;
  角(3).Left = 框.Width - 角(3).Width;
}
