// Design values and event wiring of the goods input, the sale table's row
// controls, the tax switch, the price mode and the number pad.
#include <QPainter>

#include "sales_screen/main_window.h"
#include "ui_common/picture_store.h"

using namespace platform;
using namespace sales_screen;

namespace {

// The two looks of the tax switch (146 x 36 pixels, as 含稅選擇): a grey
// raised face "未計稅金" while the tax is off, a lit one "已計稅金" while on.
Picture 稅金面(bool 開) {
  QImage img(146, 36, QImage::Format_RGB32);
  img.fill(開 ? QColor(255, 236, 160) : QColor(214, 214, 214));
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const QColor 亮(255, 255, 255), 暗(110, 110, 110);
  p.setPen(開 ? 暗 : 亮);
  p.drawLine(0, 0, 145, 0);
  p.drawLine(0, 0, 0, 35);
  p.setPen(開 ? 亮 : 暗);
  p.drawLine(145, 0, 145, 35);
  p.drawLine(0, 35, 145, 35);
  // A check mark box on the left, ticked while on.
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::white);
  p.drawRect(10, 10, 15, 15);
  if (開) {
    p.setPen(QPen(QColor(200, 0, 0), 3));
    p.drawLine(13, 17, 17, 22);
    p.drawLine(17, 22, 23, 12);
  }
  p.setPen(開 ? QColor(192, 0, 0) : QColor(64, 64, 64));
  p.setFont(screenFont(FontSpec{QStringLiteral("新細明體"), 12, true}));
  p.drawText(QRect(32, 0, 110, 36), Qt::AlignCenter,
             開 ? QStringLiteral("已計稅金") : QStringLiteral("未計稅金"));
  p.end();
  return Picture(img, 開 ? QStringLiteral("稅金圖(1)") : QStringLiteral("稅金圖(0)"));
}

}  // namespace

void 主視窗::建立出售控制項() {
  // ---- Picture grid: the scrolled surface and the template cell.
  顯示區.Move(0, 0, 10395, 2295);
  顯示區.BorderStyle = 0;
  顯示區.BackColor = 0x00FFE3D4;
  顯示區.Tag = QStringLiteral("0");
  Image& 樣板 = 圖形框.add(0);
  樣板.Move(120, 120, 1135, 1135);
  樣板.Stretch = true;
  樣板.Picture = ui_common::圖庫::圖("空圖形");
  樣板.MousePointer = vbHandPointer;
  樣板.Visible = false;

  // ---- The sale table keeps its drawing; rows are drawn in black.
  出售表格.AutoRedraw = true;
  出售表格.ForeColor = vbBlack;
  for (int r = 0; r <= 帳目表格型::列數; ++r) {
    Label& 移除 = 移除商品.add(r);
    移除.Move(300, 0, 255, 240);
    移除.Caption = QStringLiteral("╳");
    移除.Font = FontSpec{QStringLiteral("細明體"), 12, true};
    移除.ForeColor = 0x000000C0;
    移除.BackStyle = 0;
    移除.MousePointer = vbHandPointer;
    移除.Visible = false;
    // Quantity and amount boxes alike: centred on their red cell, no input
    // method; the amount box's Tag is the row's negotiated mark.
    struct 框設計 {
      TextBox* 框;
      int 寬, 長度;
    };
    for (const 框設計& d : {框設計{&購買量.add(r), 615, 10}, 框設計{&成交價.add(r), 900, 25}}) {
      TextBox* 框 = d.框;
      框->Move(0, 0, d.寬, 300);
      框->Font = FontSpec{QStringLiteral("新細明體"), 12};
      框->Alignment = 2;
      框->BorderStyle = 0;
      框->BackColor = 0x00C0C0FF;
      框->MaxLength = d.長度;
      框->IMEMode = 3;
      框->Tag = QStringLiteral("0");
      框->Visible = false;
    }
  }

  // ---- Tax switch: the hidden check box holds the state, the picture
  // button shows it.
  含稅狀況.Visible = false;
  含稅狀況.Value = 0;
  for (int i = 0; i <= 1; ++i) {
    Image& 圖 = 稅金圖.add(i);
    圖.Picture = 稅金面(i == 1);
    圖.Visible = false;
  }
  含稅選擇.Picture = 稅金圖(0).Picture;
  含稅選擇.MousePointer = vbHandPointer;
  含稅選擇.ToolTipText = QStringLiteral("點選切換 商品稅金 計算");

  // ---- Price mode of the checkout (shown there through its picture buttons).
  for (int i = 0; i <= 1; ++i) {
    OptionButton& o = 計算方式.add(i);
    o.Visible = false;
  }
  計算方式(0).Value = true;
}

void 主視窗::連接出售事件() {
  商品輸入方式.onMouseUp = [this](int i, int, int, int, int) { 商品輸入方式_MouseUp(i); };
  分類清單.onMouseUp = [this](int, int, int, int) { 分類清單_MouseUp(); };
  商品清單.onMouseUp = [this](int, int, int, int) { 商品清單_MouseUp(); };
  規格清單.onMouseUp = [this](int, int, int, int) { 規格清單_MouseUp(); };
  for (ListBox* l : {&分類清單, &商品清單, &規格清單})
    l->onKeyPress = [this](int& k) { 清單_KeyPress(k); };
  出售清單.onClick = [this] { 出售清單_Click(); };

  條碼編號.onKeyPress = [this](int& k) { 條碼編號_KeyPress(k); };
  條碼編號.onKeyUp = [this](int& k, int s) { 條碼編號_KeyUp(k, s); };
  條碼編號.onGotFocus = [this] { 條碼編號_GotFocus(); };
  條碼編號.onChange = [this] { 條碼編號_Change(); };
  條碼編號.onClick = [this] { 條碼編號_Change(); };

  上下捲軸.onChange = [this] { 上下捲軸_Change(); };
  圖形框.onClick = [this](int i) { 圖形框_Click(i); };

  出售表格.onMouseDown = [this](int b, int, int, int) { 出售表格_MouseDown(b); };
  限制範圍.onMouseDown = [this](int b, int, int, int) { 出售表格_MouseDown(b); };
  出售表格.onMouseMove = [this](int, int, int, int) { 出售表格_MouseMove(); };
  限制範圍.onMouseMove = [this](int, int, int, int) { 限制範圍_MouseMove(); };
  捲軸上下.onChange = [this] { 捲軸上下_Change(); };

  購買量.onClick = [this](int r) { 購買量_Click(r); };
  成交價.onClick = [this](int r) { 成交價_Click(r); };
  // Getting the focus selects the whole text, so the next digits replace it.
  for (ControlArray<TextBox>* a : {&購買量, &成交價}) {
    a->onGotFocus = [a](int r) {
      TextBox& b = (*a)(r);
      b.SelStart = 0;
      b.SelLength = b.text().size();
    };
  }
  購買量.onKeyPress = [this](int r, int& k) { 購買量_KeyPress(r, k); };
  成交價.onKeyPress = [this](int r, int& k) { 成交價_KeyPress(r, k); };
  購買量.onKeyUp = [this](int r, int& k, int s) { 購買量_KeyUp(r, k, s); };
  成交價.onKeyUp = [this](int r, int& k, int s) { 成交價_KeyUp(r, k, s); };
  成交價.onMouseMove = [this](int r, int, int, int, int) { 成交價_MouseMove(r); };
  移除商品.onMouseMove = [this](int, int, int, int, int) {
    操縱說明1.Caption = QStringLiteral("刪除此購買資料");
  };
  移除商品.onClick = [this](int r) { 移除商品_Click(r); };

  含稅選擇.onClick = [this] { 含稅選擇_Click(); };
  含稅選擇.onDblClick = [this] { 含稅選擇_Click(); };  // each click of a double click flips it
  含稅狀況.onClick = [this] { 含稅狀況_Click(); };
  清除表格.onClick = [this] { 清除表格_Click(); };
  清除表格.onMouseMove = [this](int, int, int, int) { 清除表格_MouseMove(); };
  清除表格.onMouseDown = [this](int, int, int, int) { 清除表格_MouseDown(); };
  清除表格.onMouseUp = [this](int, int, int, int) { 清除表格_MouseUp(); };

  數字鍵盤.目標框 = [this]() -> TextBox* {
    // Only a row in use: a slot after the last row stays empty. A stored
    // sale waiting for its reset is not edited.
    if (鍵盤列 < 0 || 鍵盤列 >= 帳目筆數 || 交易已儲存_) return nullptr;
    if (鍵盤目標 == 1) return &購買量(鍵盤列);
    if (鍵盤目標 == 2) return &成交價(鍵盤列);
    return nullptr;
  };
  數字鍵盤.收小數點 = [this] { return 鍵盤目標 == 2; };
  數字鍵盤.確定 = [this] { 數字框_確定(); };
}
