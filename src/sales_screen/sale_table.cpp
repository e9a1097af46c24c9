// The sale table 今天出售記錄: drawn as text and lines on 出售表格, one line
// per row under a header, with a remove mark, a quantity box and an amount
// box on every row, a scroll bar when it is taller than its frame, and the
// mouse on the sale area.
#include <array>

#include "data_store/data_store.h"
#include "platform/core/values.h"
#include "platform/windows/windows.h"
#include "sales_screen/main_window.h"
#include "ui_common/picture_store.h"

using namespace platform;
using namespace sales_screen;
namespace ds = data_store;

namespace {

constexpr int 行高 = 370;
constexpr int 捲動高 = 360;

// Row bands by settings entry 3 (an empty entry counts as 0); another value
// draws none.
bool 表格顏色(Color& 色) {
  static const Color 色表[] = {RGB(218, 218, 218), RGB(255, 177, 177), RGB(255, 255, 142),
                               RGB(226, 177, 255), RGB(177, 255, 177)};
  const double v = Val(ds::設定值[ds::設定項::表格顏色]);
  if (v != Int(v) || v < 0 || v > 4) return false;
  色 = 色表[static_cast<int>(v)];
  return true;
}

}  // namespace

void 主視窗::今天出售記錄() {
  // 1. A sale in progress: six hub buttons grey, the clear button, and the
  // return (one row) or exchange (two rows) button.
  if (帳目筆數 > 0) {
    功能按鈕灰化(true);
    清除表格.Visible = true;
    退換貨鈕(0).Visible = 帳目筆數 == 1;
    退換貨鈕(1).Visible = 帳目筆數 == 2;
  }
  // 2. At most 99 rows: a 100th is taken out again.
  if (帳目筆數 > 99) {
    const QString 訊息 = QStringLiteral("帳目表格只能記錄 99 項商品資料，請先結帳，再繼續其他商品輸入");
    操縱說明1.Caption = 訊息;
    MsgBox(訊息, vbCritical, QStringLiteral("錯誤提示"));
    帳目表格.清除列(99);
    帳目筆數 = 99;
    return;
  }
  const int n = 帳目筆數;
  // 3.
  長度記錄.FontSize = 12;
  出售表格.Cls();
  限制範圍.Width = Width - 限制範圍.Left - 240;
  出售表格.Height = 行高 * n + 捲動高;
  // 4.
  if (n > 0) 操縱說明1.Caption = 表格提示();
  // 5. The cells, header first.
  std::vector<std::array<QString, 6>> 格(static_cast<size_t>(n) + 1);
  格[0] = {QStringLiteral("序號"), QStringLiteral("條碼"), QStringLiteral("品名"), QStringLiteral("規格"),
           QStringLiteral("數量"), QStringLiteral("金額")};
  for (int r = 0; r < n; ++r)
    格[r + 1] = {QString::number(r + 1), 帳目表格.條碼編號[r], 帳目表格.商品名稱[r], 帳目表格.規格名稱[r],
                numberText(帳目表格.購買量[r]), 帳目表格.成交價[r].text()};
  // 6. Bands on the header and every second row.
  const int 全寬 = 出售表格.ScaleWidth;
  Color 色;
  if (表格顏色(色))
    for (int L = 1; L <= n + 1; L += 2)
      出售表格.FilledBox(0, 行高 * (L - 1), 全寬, 行高 * (L - 1) + 355, 色);
  // 7. Column by column: the texts, each column as wide as its widest text
  // (measured with the self-sizing label), a grid line after it.
  const int 表底 = 行高 * (n + 1) - 15;
  // The remove mark stands right of its row number, clear of a two-digit
  // one; the number column is made wide enough to hold both.
  std::vector<int> 叉左(static_cast<size_t>(n));
  int 叉右 = 0;
  for (int r = 0; r < n; ++r) {
    長度記錄.Caption = QString::number(r + 1);
    叉左[r] = std::max(300, 60 + 長度記錄.width() + 105);
    叉右 = std::max(叉右, 叉左[r] + 移除商品(r).width());
  }
  int 線 = 0;          // the grid line before the column
  int 金額起 = 0, 金額寬 = 0;
  for (int c = 0; c < 6; ++c) {
    int 寬 = 0;
    for (const auto& 行 : 格) {
      長度記錄.Caption = 行[c];
      寬 = std::max(寬, 長度記錄.width());
    }
    const int 起 = c == 0 ? 60 : 線 + 105;
    for (int L = 1; L <= n + 1; ++L) {
      出售表格.CurrentX = 起;
      出售表格.CurrentY = 45 + 行高 * (L - 1);
      出售表格.Print(格[L - 1][c]);
    }
    if (c < 5) {
      線 = c == 0 ? std::max(寬 + 115, 叉右 + 30) : 起 + 寬 + 115;
      出售表格.Line(線, 0, 線, 表底, vbBlack);
    } else {
      金額起 = 起;
      金額寬 = 寬;
    }
  }
  for (int L = 1; L <= n + 1; ++L) 出售表格.Line(0, 行高 * L - 15, 全寬, 行高 * L - 15, vbBlack);
  // 8. Row controls over their lines.
  const int X = 金額起 + 115;
  for (int r = 0; r < n; ++r) {
    const int 上 = 415 + 行高 * r;
    移除商品(r).Move(叉左[r], 上);
    成交價(r).Move(X - 200, 上, 金額寬 + 180, 成交價(r).height());
    成交價(r).Text = 帳目表格.成交價[r].text();
    購買量(r).Move(X - 870, 上, 615, 購買量(r).height());
    購買量(r).Text = numberText(帳目表格.購買量[r]);
    移除商品(r).Visible = true;
    成交價(r).Visible = true;
    購買量(r).Visible = true;
  }
  // 9. A table taller than its frame scrolls; one that fits again is shown
  // from its top without the bar.
  if (出售表格.Height > 限制範圍.Height) {
    捲軸上下.Top = 限制範圍.Top;
    捲軸上下.Height = 限制範圍.Height;
    捲軸上下.Left = 限制範圍.Left + 限制範圍.Width - 捲軸上下.Width;
    限制範圍.Width = 限制範圍.Width - 捲軸上下.Width;
    捲軸上下.Visible = true;
    捲軸上下.ZOrder(0);
    const int 超出 = 出售表格.Height - 限制範圍.Height;
    捲軸上下.Max = 超出 < 1 ? 0 : static_cast<int>(roundEven((超出 + 20) / 360.0));
  } else {
    捲軸復位();
  }
  // 10.
  if (商品輸入方式(0).Value) 條碼編號.SetFocus();
  Beep();
}

QString 主視窗::表格提示() const {
  const int n = 帳目筆數;
  if (n <= 0) return QString();
  return QStringLiteral("出售商品 :   ") + 帳目表格.商品名稱[n - 1] + QStringLiteral(" ") + 帳目表格.規格名稱[n - 1] +
         QStringLiteral("     進行結帳請按下鍵盤 [Enter]");
}

void 主視窗::捲軸復位() {
  // The frame takes back the bar's width, so that no stripe of the window
  // shows where the bar was.
  限制範圍.Width = Width - 限制範圍.Left - 240;
  捲軸上下.Visible = false;
  捲軸上下.Value = 0;
  出售表格.Top = -15;
}

void 主視窗::捲軸上下_Change() { 出售表格.Top = -(捲軸上下.value() * 捲動高) - 15; }

// ---- The mouse on the sale area ---------------------------------------------------------

void 主視窗::隱藏清單與結帳框() {
  商品清單框.Visible = false;
  規格清單框.Visible = false;
  出售清單框.Visible = false;
  結算框.Visible = false;
  查詢窗.Visible = false;
}

void 主視窗::出售表格_MouseDown(int Button) {
  if (帳目筆數 <= 0) return;
  if (Button == vbLeftButton) {
    隱藏清單與結帳框();
  } else if (Button == vbRightButton) {
    if (!數字鍵盤.顯示中()) 結算方式();
  }
}

void 主視窗::出售表格_MouseMove() {
  if (清除表格.tag() == "1") {
    清除表格.Tag = QStringLiteral("0");
    清除表格.Picture = ui_common::圖庫::圖("取消圖", 0);
  }
  限制範圍_MouseMove();
}

void 主視窗::限制範圍_MouseMove() {
  進貨價.Caption = QString();
  const int n = 帳目筆數;
  const QString 刪改 =
      QStringLiteral("點擊 ╳ 可刪除購買商品，若交易有議價 可修改金額     (點擊滑鼠 右鍵，進行結帳)");
  if (n > 0 && !結算框.Visible && 商品清單框.Visible && 分類清單.Visible)
    操縱說明1.Caption = QStringLiteral("點擊滑鼠 左鍵，關閉清單選項     (點滑鼠擊 右鍵，進行結帳)");
  else if (n > 0 && !結算框.Visible && !商品清單框.Visible && 分類清單.Visible)
    操縱說明1.Caption = 刪改;
  else if (結算框.Visible)
    操縱說明1.Caption = QStringLiteral("在 [購買表格] 中可修改 或 刪除，交易金額，請點擊滑鼠 左鍵");
  else if (n > 0 && !結算框.Visible && !商品清單框.Visible)
    操縱說明1.Caption = 刪改;
}
