/*
 * Builds a sample sales form and the three faces of its picture button. The constructor lays out
 * the controls, draws the faces once and ties the events to lambdas that work on this form.
 * Loading draws a table of fixed rows, and a click on the picture button wipes it. Enter in the
 * text box enables the timer, whose tick adds one to 讀取次數.
 */
#include "support/demo_form.h"

#include <QPainter>

using namespace platform;

// Look 2 swaps the light and dark edges and moves the caption one pixel right and down, so the
// face seems pressed; look 1 differs from the raised face only in its fill.
Picture drawButtonPicture(int w, int h, const QString& caption, int look) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(look == 1 ? QColor(255, 236, 160) : QColor(212, 208, 200));
  QPainter p(&img);
  const QColor light(255, 255, 255), dark(64, 64, 64);
  p.setPen(look == 2 ? dark : light);
  p.drawLine(0, 0, w - 1, 0);
  p.drawLine(0, 0, 0, h - 1);
  p.setPen(look == 2 ? light : dark);
  p.drawLine(w - 1, 0, w - 1, h - 1);
  p.drawLine(0, h - 1, w - 1, h - 1);
  p.setPen(QColor(0, 0, 128));
  p.setFont(screenFont(FontSetting{QStringLiteral("新細明體"), 9, true}));
  p.drawText(QRect(look == 2 ? 1 : 0, look == 2 ? 1 : 0, w, h), Qt::AlignCenter, caption);
  p.end();
  return Picture(img, caption);
}

示範視窗::示範視窗() {
  Caption = "示範視窗";
  BorderStyle = 0;
  Width = 9000;
  Height = 6000;
  BackColor = RGB(236, 240, 248);

  凸 = drawButtonPicture(21, 21, "╳", 0);
  亮 = drawButtonPicture(21, 21, "╳", 1);
  凹 = drawButtonPicture(21, 21, "╳", 2);

  外框.Move(60, 60, 8880, 5880);
  外框.BorderColor = RGB(0, 48, 166);
  外框.BorderWidth = 2;
  外框.ShapeType = 4;

  標題.Move(240, 180, 4000, 400);
  標題.Caption = "出售商品  示範";
  標題.FontName = "標楷體";
  標題.FontSize = 18;
  標題.BackStyle = 0;
  標題.AutoSize = true;
  標題.ForeColor = RGB(0, 0, 128);

  條碼編號.Move(240, 840, 2700, 375);
  條碼編號.FontName = "新細明體";
  條碼編號.FontSize = 12;
  條碼編號.MaxLength = 13;
  條碼編號.Text = "4710001";
  條碼編號.onKeyPress = [this](int& k) { 條碼編號_KeyPress(k); };

  分類清單.Move(240, 1380, 2700, 3000);
  分類清單.FontName = "細明體";
  分類清單.FontSize = 12;
  for (const char* s : {"飲料    可樂", "零食    洋芋片", "文具    原子筆", "日用品  牙刷"}) 分類清單.AddItem(s);
  分類清單.ListIndex = 1;

  出售表格.Move(3180, 840, 5520, 3540);
  出售表格.BackColor = vbWhite;
  出售表格.FontName = "細明體";
  出售表格.FontSize = 12;
  出售表格.AutoRedraw = true;

  // Placed in the picture box's own coordinates: its right edge falls at 5100 + 315 = 5415 of
  // 5520.
  清除表格.Move(5100, 30, 315, 315);
  清除表格.Picture = 凸;
  清除表格.ToolTipText = "清除交易表";
  清除表格.onMouseDown = [this](int, int, int, int) { 清除表格.Picture = 凹; };
  清除表格.onMouseMove = [this](int, int, int, int) { 清除表格.Picture = 亮; };
  清除表格.onMouseUp = [this](int, int, int, int) { 清除表格.Picture = 亮; };
  清除表格.onClick = [this] { 出售表格.Cls(); };

  提示.Move(240, 4560, 8400, 255);
  提示.Caption = "點擊 ╳ 可刪除購買商品，若交易有議價 可修改金額";
  提示.FontSize = 10;
  提示.BackStyle = 0;

  確定.Move(7200, 5040, 1500, 555);
  確定.Caption = "確定";
  確定.FontSize = 12;

  const char* ways[] = {"現金", "月結"};
  for (int i = 0; i < 2; ++i) {
    auto& o = 收費方式.add(i);
    o.Move(240 + 1260 * i, 4980, 1200, 600);
    o.Style = 1;
    o.Caption = ways[i];
    o.FontSize = 11.25;
  }
  收費方式(0).Value = true;
  售完列印.Move(3000, 5100, 2400, 360);
  售完列印.Caption = "售完列印出貨單";
  售完列印.BackColor = RGB(236, 240, 248);
  售完列印.Value = 1;

  讀取檔案.Interval = 150;
  // One shot: the tick turns the timer off, so it counts once until Enter enables it again.
  讀取檔案.onTimer = [this] {
    讀取檔案.Enabled = false;
    ++讀取次數;
  };

  onLoad = [this] { 今天出售記錄(); };
}

void 示範視窗::條碼編號_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13) {
    讀取檔案.Enabled = true;
    return;
  }
  if (KeyAscii == 8 || KeyAscii == 22) return;
  // The key comes by reference, and 0 drops it; backspace (8) and Ctrl+V (22) have already
  // returned unchanged.
  if (KeyAscii < '0' || KeyAscii > '9') KeyAscii = 0;  // digits only
}

void 示範視窗::今天出售記錄() {
  const QStringList header{"序號", "品名", "數量", "金額"};
  const QList<QStringList> rows{{"1", "可樂", "2", "50"}, {"2", "洋芋片", "1", "35"}, {"3", "原子筆", "3", "45"}};
  auto& t = 出售表格;
  t.Cls();
  const int lines = rows.size() + 1;
  // Rows are 370 apart. With four lines the bands fill 0 to 355 and 740 to 1095, drawn first so
  // that text and rules lie on top.
  for (int L = 1; L <= lines; L += 2) t.FilledBox(0, 370 * (L - 1), t.ScaleWidth, 370 * (L - 1) + 355, RGB(218, 218, 218));
  int x = 60;
  for (int col = 0; col < header.size(); ++col) {
    int widest = t.TextWidth(header[col]);
    for (const auto& r : rows) widest = std::max(widest, t.TextWidth(r[col]));
    for (int L = 1; L <= lines; ++L) {
      t.CurrentX = x;
      t.CurrentY = 45 + 370 * (L - 1);
      t.Print(L == 1 ? header[col] : rows[L - 2][col]);
    }
    // With x at 60 and a widest text of 240, the text ends at 300, the rule stands at 355 and the
    // next column starts at 460.
    x += widest + 115;
    if (col + 1 < header.size()) t.Line(x - 60, 0, x - 60, 370 * lines - 15, vbBlack);
    x += 45;
  }
  for (int L = 1; L <= lines; ++L) t.Line(0, 370 * L - 15, t.ScaleWidth, 370 * L - 15, vbBlack);
}

void addDemoWindows() {
  addWindow(QStringLiteral("示範視窗"), [] { return &instance<示範視窗>(); });
}
