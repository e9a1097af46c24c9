// Design values of the purchases window's controls and the wiring of their
// events: the frame, the panels of the tables, the entry panel with its
// pop-ups, the stock-supplier panel, the supplier picker and the pad.
#include "purchases/artwork.h"
#include "purchases/purchases_window.h"
#include "ui_common/window_frame.h"
#include "ui_common/font_setting.h"
#include "ui_common/picture_store.h"

namespace purchases {

using namespace platform;
using ui_common::字型規格;

namespace {

constexpr Color k視窗底色 = RGB(212, 255, 212);
constexpr Color k彈出底色 = RGB(212, 227, 255);

using ui_common::面板;

// A picture button's face in one look.
Picture 鈕面(const QString& 文字, int w, int h, unsigned 基色, ui_common::外觀 a) {
  return 文字鈕外觀(文字, w, h, 基色).圖(a);
}

// A save button: its pressed look beneath it (shown by the button while
// pressed), the button with its raised face, and the grey cover laid over
// it while there is nothing to save; all at one place.
struct 儲存鈕 {
  Image& 凹圖;
  Image& 鈕;
  Picture& 面;
  Image& 遮;
};
void 儲存鈕組(儲存鈕 b, const QString& 文字, int left, int top, int w, int h) {
  const int 圖寬 = w / 15, 圖高 = h / 15;
  for (Image* i : {&b.凹圖, &b.鈕, &b.遮}) i->Move(left, top, w, h);
  b.凹圖.Picture = 鈕面(文字, 圖寬, 圖高, 0x0080D080, ui_common::外觀::凹);
  b.凹圖.Visible = false;
  b.面 = 鈕面(文字, 圖寬, 圖高, 0x0080D080, ui_common::外觀::凸);
  b.鈕.Picture = b.面;
  b.遮.Picture = 鈕面(文字, 圖寬, 圖高, 0x0080D080, ui_common::外觀::灰);
}

}  // namespace

ui_common::按鈕外觀 進貨商窗::清除外觀() {
  return {ui_common::圖庫::圖(QStringLiteral("取消圖"), 0), ui_common::圖庫::圖(QStringLiteral("取消圖"), 1),
          ui_common::圖庫::圖(QStringLiteral("取消圖"), 2), ui_common::圖庫::圖(QStringLiteral("取消圖"), 3)};
}

進貨商窗::進貨商窗() {
  Caption = QStringLiteral("進貨管理");
  BorderStyle = 0;
  Width = 12000;
  Height = 9000;
  BackColor = k視窗底色;
  建立框架();
  建立表格區();
  建立進貨窗();
  建立彈出框();
  建立排列窗();
  建立修改窗();
  建立廠商框();
  連接();
}

void 進貨商窗::建立框架() {
  面板(關閉區域, 10680, 0, 1155, 495, k視窗底色, true);
  縮小視窗.Move(60, 60, 315, 315);
  放大視窗.Move(420, 60, 315, 315);
  Image& 離開 = 關閉視窗.add(0, &關閉區域);
  離開.Move(780, 60, 315, 315);
  文字大小.Move(10800, 480, 855, 315);
  文字大小.Style = 2;  // picks only: a drawn table always has a row height
  for (const char* s : {"10", "11", "12"}) 文字大小.AddItem(QString::fromUtf8(s));
  文字大小.ListIndex = 0;
  文字大小.Font = 字型規格(9.75);
  文字大小.BackColor = RGB(255, 192, 128);
  新增進貨鈕.Move(4080, 150, 2160, 615);
  新增進貨鈕.Picture = 鈕面(QStringLiteral("新增進貨"), 144, 41, 0x00E0B070, ui_common::外觀::凸);
  新增進貨鈕.ToolTipText = QStringLiteral("新增進貨");
  查詢庫存.Move(6360, 150, 3870, 615);
  查詢庫存.Picture = 鈕面(QStringLiteral("設定庫存商品的進貨廠商"), 258, 41, 0x0070C0E0, ui_common::外觀::凸);
  最大化設定.Interval = 100;
  最大化設定.Enabled = false;
}

void 進貨商窗::建立表格區() {
  面板(年進貨表上, 240, 360, 3675, 495, RGB(255, 255, 255), true);
  查詢年份.Move(120, 90, 1095, 315);
  查詢年份.Style = 2;
  合作廠商.Move(1320, 90, 1815, 315);
  合作廠商.Style = 2;
  面板(年進貨表下, 240, 840, 11415, 2355, RGB(255, 255, 255), true);  // 2355: k年表高 (year_table.cpp)
  面板(每月貨窗, 240, 3360, 5415, 5055, RGB(255, 255, 255), true);
  // The month labels end before the export button at 4920; each is a pixel
  // or two wider than its caption in this face (the two-digit months are
  // wider), so that no caption is cut.
  const int 月左[] = {240, 600, 960, 1320, 1680, 2040, 2400, 2775, 3120, 3480, 3960, 4440};
  for (int m = 1; m <= 12; ++m) {
    Label& l = 查詢月份.add(m);
    l.Move(月左[m - 1], 150, m < 10 ? 330 : 420, 195);
    l.Caption = QString::number(m) + QStringLiteral("月");
    l.Font = 字型規格(9.75);
    l.Alignment = 2;
  }
  面板(月限制區, 120, 480, 5175, 4455, RGB(255, 255, 255), true);
  面板(月進貨表, -15, -15, 5175, 4455, RGB(255, 255, 255), true);
  月上下捲軸.Visible = false;
  月左右捲軸.Visible = false;
  面板(查檔案區, 5880, 3360, 5775, 5055, RGB(255, 255, 255), true);
  建立清單區();
  高調整A.Move(360, 8400, 5175, 240);
  高調整B.Move(6000, 8400, 5535, 240);
  寬調整A.Move(5640, 3360, 255, 4935);
  寬調整B.Move(11640, 3360, 255, 4935);
  寬調整A.Visible = false;
  寬調整B.Visible = false;
}

void 進貨商窗::建立進貨窗() {
  面板(新進貨窗, 240, 840, 11520, 7680, RGB(154, 184, 222), false);
  進貨廠商2標題.Move(240, 240, 1200, 240);
  進貨廠商2標題.Caption = QStringLiteral("進貨廠商");
  進貨廠商2標題.Font = 字型規格(12, true);
  進貨廠商2標題.BackStyle = 0;
  進貨廠商2.Move(1440, 195, 2040, 240);
  進貨廠商2.setHolds(Holds::Words);
  進貨廠商2.Locked = true;
  進貨廠商2.MaxLength = 25;
  進貨廠商2.Alignment = 2;
  進貨廠商2.Font = 字型規格(12);
  供貨清單.Move(3600, 120, 5055, 420);
  供貨清單.Font = 字型規格(9.75);
  供貨清單.BackColor = RGB(255, 255, 192);
  供貨清單.Tag = "0";
  清單寬度.Move(120, 120, 0, 0);
  清單寬度.AutoSize = true;
  清單寬度.Visible = false;
  清單寬度.Font = 字型規格(10);
  清單寬度.Tag = "0";
  面板(限制範圍, 240, 600, 10935, 6735, RGB(0, 0, 128), true);
  面板(出售表格, -15, -15, 10935, 6240, vbWindowBackground, false);
  出售表格.ForeColor = vbWindowText;
  出售表格.Font = 字型規格(12, false, "細明體");
  長度記錄.AutoSize = true;
  長度記錄.Visible = false;
  長度記錄.Font = 字型規格(10, false, "細明體");
  面板(修改框, 360, 120, 855, 495, RGB(255, 192, 128), false);
  修改區.Move(105, 30, 2295, 285);
  修改區.setHolds(Holds::Words);  // then the kind of the column it edits
  修改區.Text = "0";
  修改區.Font = 字型規格(9.75, false, "細明體");
  修改區.BackColor = RGB(255, 192, 128);
  修改區.BorderStyle = 0;
  捲軸上下.Move(10920, 600, 255, 6735);
  捲軸上下.Visible = false;
  捲軸左右.Move(240, 7080, 10695, 255);
  捲軸左右.Visible = false;
  清除表格.Move(10680, 150, 315, 315);
  清除表格.ToolTipText = QStringLiteral("清除記錄表");
  // The save button over its pressed look; the grey cover in front while
  // the grid holds no row, so that an empty grid cannot be saved.
  儲存鈕組({Image4, 進貨儲存, 進貨儲存面, 進貨儲存_遮}, QStringLiteral("進貨儲存"), 9120, 90, 1500, 435);
  Image& 關4 = 關閉視窗.add(4, &新進貨窗);
  關4.Move(11040, 150, 315, 315);
}

void 進貨商窗::建立彈出框() {
  面板(結算窗, 5880, 5520, 1635, 315, k彈出底色, false);
  const char* 結算[] = {"月結", "現金"};
  for (int i = 0; i < 2; ++i) {
    OptionButton& o = 結算方式.add(i);
    o.Move(i == 0 ? 120 : 840, 75, 735, 180);
    o.Caption = QString::fromUtf8(結算[i]);
    o.ForeColor = k未選字色;
    o.BackColor = k彈出底色;
  }
  面板(提醒窗, 3840, 5520, 1935, 315, k彈出底色, false);
  const char* 提醒[] = {"不提醒", "提醒"};
  for (int i = 0; i < 2; ++i) {
    OptionButton& o = 提醒方式.add(i);
    o.Move(i == 0 ? 120 : 1080, 75, i == 0 ? 855 : 735, 180);
    o.Caption = QString::fromUtf8(提醒[i]);
    o.ForeColor = k未選字色;
    o.BackColor = k彈出底色;
  }
  面板(保質期限框, 360, 5040, 3375, 1155, k彈出底色, false);
  Label& 標12 = 標籤.add(12, &保質期限框);
  標12.Move(60, 60, 1200, 255);
  標12.Caption = QStringLiteral("保質期限");
  標12.Font = 字型規格(12);
  標12.BackStyle = 0;
  struct 保期 {
    const char* 文字;
    int left, top;
  };
  const 保期 保期們[] = {{"7天", 120, 360},   {"30天", 840, 360},  {"60天", 1560, 360}, {"180天", 2280, 360},
                         {"6個月", 120, 600}, {"10個月", 960, 600}, {"12個月", 1920, 600}, {"1年", 120, 840},
                         {"2年", 720, 840},   {"3年", 1320, 840},  {"4年", 1920, 840},  {"無限", 2520, 840}};
  for (int i = 0; i < 12; ++i) {
    OptionButton& o = 保期選擇.add(i);
    const 保期& p = 保期們[i];
    const int 下一左 = i == 3 || i == 6 || i == 11 ? 3300 : 保期們[i + 1].left;
    o.Move(p.left, p.top, 下一左 - p.left - 30, 255);
    o.Caption = QString::fromUtf8(p.文字);
    o.BackColor = k彈出底色;
    if (i == 11) o.ForeColor = RGB(192, 0, 0);
  }
  Image& 關1 = 關閉視窗.add(1, &保質期限框);
  關1.Move(3000, 45, 315, 315);

  // The date picker: year (fixed to this year for purchase dates), month,
  // day and 今天.
  ui_common::日期選項位置 位置;
  位置.left = 7800;
  位置.top = 5040;
  位置.width = 2655;
  位置.height = 855;
  位置.年x = 120;
  位置.年y = 420;
  位置.月x = 1080;
  位置.月y = 420;
  位置.日x = 1800;
  位置.日y = 420;
  位置.今天x = 1680;
  位置.今天y = 90;
  位置.今天寬 = 555;
  位置.今天高 = 265;
  日期.加入(0, 位置, nullptr);
  日期選項(0).BackColor = k彈出底色;
  for (auto* a : {&年選項, &月選項, &日選項}) a->operator()(0).BackColor = RGB(255, 255, 255);
  功能標籤框 = std::make_unique<Label>(&日期選項(0), "功能標籤");
  功能標籤 = 功能標籤框.get();
  功能標籤->Move(120, 90, 1350, 225);
  功能標籤->Caption = QStringLiteral("生產日期選項");
  功能標籤->Font = 字型規格(11.25);
  功能標籤->BackStyle = 0;
  Image& 關5 = 關閉視窗.add(5, &日期選項(0));
  關5.Move(2280, 60, 315, 315);
}

void 進貨商窗::建立排列窗() {
  面板(修改排列窗, 240, 840, 11520, 7620, RGB(200, 164, 109), false);
  未確認庫存.Move(240, 600, 5295, 6690);
  未確認庫存.BackColor = RGB(255, 240, 212);
  確認庫存.Move(5760, 960, 5295, 6330);
  確認庫存.BackColor = RGB(212, 212, 255);
  排列寬度.Move(120, 120, 0, 0);
  排列寬度.AutoSize = true;
  排列寬度.Visible = false;
  排列寬度.Tag = "0";
  排列寬度.Font = 字型規格(9);
  面板(廠商選框, 5760, 180, 3975, 705, RGB(200, 164, 109), true);
  進貨廠商.Move(750, 30, 2040, 240);
  進貨廠商.setHolds(Holds::Words);
  進貨廠商.Locked = true;
  進貨廠商.MaxLength = 25;
  進貨廠商.Alignment = 2;
  進貨廠商.Font = 字型規格(12);
  Label& 標0 = 標籤.add(0, &廠商選框);
  標0.Move(15, 60, 720, 255);
  標0.ForeColor = RGB(192, 192, 192);
  Label& 標1 = 標籤.add(1, &廠商選框);
  標1.Move(0, 45, 720, 255);
  標1.ForeColor = RGB(0, 0, 255);
  for (Label* l : {&標0, &標1}) {
    l->Caption = QStringLiteral("進貨商");
    l->Font = 字型規格(12, true);
    l->BackStyle = 0;
  }
  Label& 標2 = 標籤.add(2, &廠商選框);
  標2.Move(0, 420, 2500, 255);
  標2.Caption = QStringLiteral("下列庫存品 為上面廠商");
  標2.ForeColor = RGB(255, 255, 255);
  標2.Font = 字型規格(9.75, true);
  標2.BackStyle = 0;
  重新排列.Move(2520, 360, 315, 315);
  重新排列.ToolTipText = QStringLiteral("重新排列");
  儲存鈕組({Image6, 儲存庫存廠商, 儲存庫存廠商面, 儲存灰}, QStringLiteral("儲存"), 3000, 0, 915, 615);
  Image& 關2 = 關閉視窗.add(2, &修改排列窗);
  關2.Move(10950, 120, 315, 315);
}

void 進貨商窗::建立廠商框() {
  面板(廠商框, 0, 2760, 2745, 4620, k彈出底色, false);
  廠商選擇.建立選項(廠商框, 9.75);
  廠商清單.Move(120, 360, 2520, 4140);
  廠商清單.Font = 字型規格(12);
  廠商清單.BackColor = RGB(255, 198, 107);
  歷史寬度.Move(0, 0, 0, 0);
  歷史寬度.AutoSize = true;
  歷史寬度.Visible = false;
  歷史寬度.Font = 字型規格(12);
  Image& 關3 = 關閉視窗.add(3, &廠商框);
  關3.Move(2370, 45, 315, 315);
  數字框.Move(0, 6840);
  關閉組.全部復原();
}

}  // namespace purchases
