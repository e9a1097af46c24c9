// The purchase entry grid: drawing it from the cell table, finding the cell
// under the pointer, the action of each column, the cell editor, the
// settlement, reminder and shelf-life pop-ups, deleting rows, clearing and
// scrolling.
#include <algorithm>

#include "data_store/store.h"
#include "data_store/text.h"
#include "platform/core/cp950.h"
#include "platform/core/dates.h"
#include "platform/core/services.h"
#include "platform/core/values.h"
#include "purchases/purchases_window.h"
#include "ui_common/drawn_table.h"

namespace purchases {

using namespace platform;
namespace ds = data_store;

namespace {

// A character a stored text may hold: no double quote, no comma (the file
// format cannot carry them), no Ctrl+V as a character, and only what code
// page 950 can store (pasted text arrives here character by character too).
bool 可存字(int k) {
  if (k == 34 || k == 44 || k == 22) return false;
  if (k < 128) return true;
  return k <= 0xFFFF && cp950::canEncode(QChar(k));
}

}  // namespace

int 捲動範圍(int 超出, double 每格) { return 超出 < 1 ? 0 : static_cast<int>(roundEven((超出 + 20) / 每格)); }

void 進貨商窗::隱藏彈出框() {
  修改框.Visible = false;
  日期選項(0).Visible = false;
  保質期限框.Visible = false;
  結算窗.Visible = false;
  提醒窗.Visible = false;
  數字框.Visible = false;
}

// ---- Drawing ------------------------------------------------------------------------------

ui_common::表格樣式 進貨商窗::進貨表格樣式(int h, int 全寬) {
  ui_common::表格樣式 樣式;
  樣式.行高 = h;
  樣式.帶高 = h;
  樣式.文字上 = 45;
  樣式.首欄左 = 60;
  樣式.欄前距 = 120;
  樣式.欄後距 = 120;
  樣式.橫線位移 = 0;
  樣式.格線色 = RGB(192, 192, 192);
  樣式.帶色 = ui_common::表格顏色(ds::設定值[ds::設定項::表格顏色]);
  樣式.全寬 = 全寬;
  return 樣式;
}

void 進貨商窗::今天出售記錄() {
  修改框.Visible = false;
  // 文字大小 takes its three sizes only, so the row height is always known.
  const double 大小 = Val(文字大小.text());
  const int h = std::max(ds::字體行高(大小), ds::字體行高(10));
  出售表格.FontName = QStringLiteral("細明體");
  出售表格.FontSize = 大小;
  長度記錄.FontName = QStringLiteral("細明體");
  長度記錄.FontSize = 大小;
  長度記錄.Tag = "0";
  修改區.FontSize = 大小;
  修改框.Height = h + 15;
  限制範圍.Width = 新進貨窗.width() - 600;
  出售表格.Width = 30000;
  出售表格.Height = h * 表格列數 + 30;

  std::vector<QStringList> 格;
  格.reserve(static_cast<size_t>(表格列數));
  for (int i = 0; i < 表格列數; ++i) {
    const 表格列& r = 表格內容[static_cast<size_t>(i)];
    QStringList 行;
    行.reserve(15);
    for (int k = 0; k < 15; ++k) 行 << r[static_cast<size_t>(k)];
    格.push_back(std::move(行));
  }
  const ui_common::表格樣式 樣式 = 進貨表格樣式(h, 30000);
  出售表格.AutoRedraw = true;
  const std::vector<ui_common::表格欄> 欄 = ui_common::表格繪製(出售表格, 長度記錄, 格, 樣式);
  for (int k = 0; k < 14; ++k) 欄界位置[static_cast<size_t>(k)] = 欄[static_cast<size_t>(k)].線;
  欄界位置[14] = 欄[14].起 + 欄[14].寬 + 120;
  for (int i = 0; i < 表格列數; ++i) 列界位置[static_cast<size_t>(i)] = 45 + (i + 1) * h;
  出售表格.Width = 欄界位置[14];
  出售表格.Visible = true;

  // The scroll bars for the part of the grid beyond the viewport.
  if (出售表格.height() > 限制範圍.height()) {
    捲軸上下.Move(限制範圍.left() + 限制範圍.width() - 捲軸上下.width(), 限制範圍.top(), 捲軸上下.width(),
                  限制範圍.height());
    限制範圍.Width = 限制範圍.width() - 捲軸上下.width();
    捲軸上下.Visible = true;
    捲軸上下.ZOrder(0);
    捲軸上下.Max = 捲動範圍(出售表格.height() - 限制範圍.height(), 360);
  } else {
    捲軸上下.Visible = false;
  }
  if (出售表格.width() > 限制範圍.width()) {
    if (!捲軸左右.visible()) {
      捲軸左右.Move(限制範圍.left(), 限制範圍.top() + 限制範圍.height() - 捲軸左右.height(), 限制範圍.width(),
                    捲軸左右.height());
      限制範圍.Height = 限制範圍.height() - 捲軸左右.height();
      捲軸左右.Visible = true;
      if (捲軸上下.visible()) 捲軸上下.Max = 捲動範圍(出售表格.height() - 限制範圍.height(), 360);
    }
    捲軸左右.ZOrder(0);
    捲軸左右.Max = 捲動範圍(出售表格.width() - 限制範圍.width(), 360);
  } else {
    捲軸左右.Visible = false;
  }
}

// ---- Pointer and cell actions ----------------------------------------------------------------

void 進貨商窗::出售表格_MouseMove(int X, int Y) {
  收起供貨清單();
  if (X < 欄界位置[0]) {
    指向格[0] = 0;
  } else {
    for (int k = 1; k <= 14; ++k)
      if (欄界位置[static_cast<size_t>(k - 1)] < X && X < 欄界位置[static_cast<size_t>(k)]) {
        指向格[0] = k;
        break;
      }
  }
  if (Y < 列界位置[0]) return;
  // Rows 1 to 表格列數 - 1, each between its two boundaries (both strict).
  for (int i = 0; i + 1 < 表格列數; ++i)
    if (列界位置[static_cast<size_t>(i)] < Y && Y < 列界位置[static_cast<size_t>(i + 1)]) {
      指向格[1] = i + 1;
      break;
    }
}

void 進貨商窗::出售表格_MouseUp() {
  const int r = 指向格[1], k = 指向格[0];
  // No purchase row pointed at yet, or the row pointed at was deleted since:
  // nothing to act on.
  if (r < 1 || r >= 表格列數) return;
  修改框.Top = 列界位置[static_cast<size_t>(r - 1)] - 45;
  if (k >= 1) {
    修改框.Left = 欄界位置[static_cast<size_t>(k - 1)];
    修改框.Width = 欄界位置[static_cast<size_t>(k)] - 欄界位置[static_cast<size_t>(k - 1)] + 15;
  } else {
    修改框.Left = -15;
    修改框.Width = 欄界位置[1];
  }
  修改區.Width = 修改框.width();
  選定格 = 指向格;
  const QString 格 = 表格內容[static_cast<size_t>(r)][static_cast<size_t>(k)];
  switch (k) {
    case 0: 刪除列(r); return;
    case 1:
    case 8: return;
    case 6:
    case 7: 開啟數字框(); break;
    case 9: 開啟選擇窗(結算窗, 結算方式, 格 == u"月結" ? 0 : 1); break;
    case 10:
    case 11: 開啟日期選項(k); break;
    case 12: {
      if (格.isEmpty()) {
        for (int i = 0; i < 12; ++i) 保期選擇(i).Value = false;
      } else {
        for (int i = 0; i < 12; ++i)
          if (格 == 保期選擇(i).caption()) {
            // Marking an option not marked before is a choice of it.
            if (!保期選擇(i).value()) {
              保期開啟中 = true;
              保期選擇(i).Value = true;
              保期開啟中 = false;
              保期選擇_Click(i);
            }
            break;
          }
      }
      int top = 修改框.top() + 出售表格.top();
      if (top + 保質期限框.height() > 限制範圍.height()) top = 限制範圍.height() - 保質期限框.height() - 60;
      保質期限框.Move(限制範圍.width() - 保質期限框.width() - 60, top);
      保質期限框.Visible = true;
      break;
    }
    case 13: {
      if (表格內容[static_cast<size_t>(r)][12] == u"無限") {
        MsgBox(QStringLiteral("保質日期設定成 [無限] 將無法設定 [過期提醒]"), vbExclamation, QStringLiteral("問題提示"));
        return;
      }
      開啟選擇窗(提醒窗, 提醒方式, 格 == u"提醒" ? 1 : 0);
      break;
    }
    default: break;
  }
  // The cell editor over the cell, its whole text selected; the input
  // method composes only in the columns of names and words.
  修改區.setHolds(欄內容(k));
  修改區.Text = 表格內容[static_cast<size_t>(r)][static_cast<size_t>(k)];
  修改框.Visible = true;
  修改區.SetFocus();
  修改區.SelStart = 0;
  修改區.SelLength = 修改區.text().size();
}

void 進貨商窗::開啟選擇窗(PictureBox& 窗, ControlArray<OptionButton>& 選項, int 選) {
  // The cell's choice marked in red, the other grey; the pop-up beside the
  // cell. (Marking runs no choice: that acts only while the pop-up shows.)
  選項(選).Value = true;
  選項(選).ForeColor = k選中字色;
  選項(1 - 選).ForeColor = k未選字色;
  窗.Move(修改框.left() + 出售表格.left() - 350, 修改框.top() + 出售表格.top());
  窗.ZOrder(0);
  窗.Visible = true;
}

// ---- Cell editor --------------------------------------------------------------------------------

// What a column's cells hold: the barcode, the price and the quantity, the
// dates take plain keys; the names, the choices and the remark are words.
platform::Holds 進貨商窗::欄內容(int k) {
  switch (k) {
    case 2: return Holds::Barcode;
    case 6:
    case 8: return Holds::Amount;
    case 7: return Holds::Quantity;
    case 10:
    case 11: return Holds::Date;
    default: return Holds::Words;
  }
}

void 進貨商窗::修改區_KeyPress(int& KeyAscii) {
  if (!可存字(KeyAscii)) {
    KeyAscii = 0;
    return;
  }
  // Price and quantity change through the pad only.
  if (選定格[0] == 6 || 選定格[0] == 7) {
    KeyAscii = 0;
    return;
  }
  if (KeyAscii == 13) {
    KeyAscii = 0;
    存入修改區();
    今天出售記錄();
  } else if (KeyAscii == 27) {
    // Esc leaves the cell as it was.
    KeyAscii = 0;
    修改框.Visible = false;
  }
}

bool 進貨商窗::存入修改區() {
  if (!修改框.visible()) return false;
  const int r = 選定格[1], k = 選定格[0];
  if (r < 1 || r >= 表格列數 || k == 0 || k == 1 || k == 6 || k == 7 || k == 8) return false;
  QString t = 修改區.text();
  if (!t.isEmpty()) t = ds::清除特殊字元(t);
  表格內容[static_cast<size_t>(r)][static_cast<size_t>(k)] = t;
  修改框.Visible = false;
  return true;
}

// ---- Pop-up choices --------------------------------------------------------------------------------

void 進貨商窗::保期選擇_Click(int Index) {
  const int r = 選定格[1];
  if (r < 1 || r >= 表格列數) return;
  表格內容[static_cast<size_t>(r)][static_cast<size_t>(選定格[0])] = 保期選擇(Index).caption();
  if (保期選擇(11).value()) 表格內容[static_cast<size_t>(r)][13] = QStringLiteral("不提醒");
  保質期限框.Visible = false;
  今天出售記錄();
}

void 進貨商窗::提醒方式_Click(int Index) {
  if (!提醒窗.visible()) return;
  const int r = 選定格[1];
  if (r < 1 || r >= 表格列數) return;
  const QString 選 = 提醒方式(Index).caption();
  表格列& 列 = 表格內容[static_cast<size_t>(r)];
  if (選 == u"提醒" && (列[11].isEmpty() || 列[12].isEmpty())) {
    MsgBox(QStringLiteral("請先設定 ( 生產日期 與 保質日期 ) 再設定本功能"), vbCritical, QStringLiteral("提示"));
    提醒窗.Visible = false;
    修改框.Visible = false;
    return;
  }
  列[13] = 選;
  提醒窗.Visible = false;
  今天出售記錄();
}

void 進貨商窗::結算方式_Click(int) {
  if (!結算窗.visible()) return;
  const int r = 選定格[1];
  if (r < 1 || r >= 表格列數) return;
  表格內容[static_cast<size_t>(r)][9] = 結算方式(0).value() ? QStringLiteral("月結") : QStringLiteral("現金");
  結算窗.Visible = false;
  今天出售記錄();
}

// ---- Rows, clearing, scrolling ------------------------------------------------------------------------

void 進貨商窗::刪除列(int r) {
  for (int i = r; i < 表格列數; ++i) 表格內容[static_cast<size_t>(i)] = 表格內容[static_cast<size_t>(i + 1)];
  表格列數 -= 1;
  今天出售記錄();
}

void 進貨商窗::清除表格_Click() {
  隱藏彈出框();
  for (表格列& r : 表格內容) r.fill(QString());
  欄界位置.fill(0);
  std::fill(列界位置.begin(), 列界位置.end(), 0);
  出售表格.Cls();
  捲軸上下.Value = 0;
  捲軸左右.Value = 0;
  出售表格.Move(-15, -15);
  捲軸上下.Visible = false;
  捲軸左右.Visible = false;
  出售表格.Visible = false;
  進貨儲存_遮.Visible = true;
  進貨儲存_遮.ZOrder(0);
  限制範圍.Width = 新進貨窗.width() - 600;
  限制範圍.Height = 新進貨窗.height() - 960;
  寫入標題();
  表格列數 = 1;
}

void 進貨商窗::捲軸上下_Change() {
  出售表格.Top = -(捲軸上下.value() * 360) - 15;
  隱藏彈出框();
}

void 進貨商窗::捲軸左右_Change() {
  出售表格.Left = -(捲軸左右.value() * 360) - 30;
  隱藏彈出框();
}

void 進貨商窗::連接進貨窗() {
  出售表格.onMouseMove = [this](int, int, int X, int Y) { 出售表格_MouseMove(X, Y); };
  出售表格.onMouseDown = [this](int, int, int, int) {
    // A press on another cell keeps what the editor shows, as Enter would
    // (a composition still showing is committed first).
    修改區.commitComposition();
    if (存入修改區()) 今天出售記錄();
    隱藏彈出框();
  };
  出售表格.onMouseUp = [this](int, int, int, int) { 出售表格_MouseUp(); };
  限制範圍.onMouseUp = [this](int, int, int, int) { 隱藏彈出框(); };
  限制範圍.onMouseMove = [this](int, int, int, int) { 收起供貨清單(); };
  新進貨窗.onMouseMove = [this](int, int, int, int) {
    關閉組.復原(4);
    清除鈕.復原();
    if (Val(供貨清單.tag()) == 1) 收起供貨清單();
  };
  修改區.onGotFocus = [this] {
    修改區.SelStart = 0;
    修改區.SelLength = 修改區.text().size();
  };
  修改區.onKeyPress = [this](int& k) { 修改區_KeyPress(k); };
  保期選擇.onClick = [this](int i) {
    if (!保期開啟中) 保期選擇_Click(i);
  };
  提醒方式.onClick = [this](int i) { 提醒方式_Click(i); };
  結算方式.onClick = [this](int i) { 結算方式_Click(i); };
  清除鈕.放開 = [this] { 清除表格_Click(); };
  捲軸上下.onChange = [this] { 捲軸上下_Change(); };
  捲軸左右.onChange = [this] { 捲軸左右_Change(); };
  // Pressed, the button shows the pressed look beneath it (it stays the
  // control that gets the release).
  進貨儲存.onMouseDown = [this](int, int, int, int) { 進貨儲存.Picture = Image4.picture(); };
  進貨儲存.onMouseUp = [this](int, int, int, int) {
    進貨儲存.Picture = 進貨儲存面;
    進貨儲存_MouseUp();
  };
  連接鍵盤日期();
}

}  // namespace purchases
