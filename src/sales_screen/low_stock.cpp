// The low-stock hint: after every reload the stock lots at or below their
// warning level are shown one after the other on the hint line, which
// pulses in shades of red, until the cashier starts entering goods.
#include "data_store/store.h"
#include "platform/core/shared_text.h"
#include "platform/core/values.h"
#include "sales_screen/main_window.h"

using namespace platform;
using namespace sales_screen;
namespace ds = data_store;

namespace {

constexpr Color 提示色 = 0x000000C0;
constexpr int 不足提示上限 = 10000;

// The pulse: colour of each step 1..10, darker red then pale pink back to red.
constexpr Color 閃爍色[] = {0x0000FF, 0x0000DC, 0x0000B9, 0x000096, 0xD4D4FF,
                           0xB1B1FF, 0x8E8EFF, 0x6B6BFF, 0x4848FF, 0x2525FF};

}  // namespace

void 主視窗::停止庫存提示() {
  提示閃爍Tag = QStringLiteral("0");
  提示閃爍.Enabled = false;
  切換文字.Enabled = false;
  操縱說明1.ForeColor = 提示色;
}

void 主視窗::庫存不足提示_Timer() {
  不足提示筆數 = 0;
  停止庫存提示();
  for (int i = 0; i < ds::庫存商品筆數; ++i) {
    const ds::庫存批& 批 = ds::庫存商品表[i];
    if (批.庫存數量.isEmpty() || 批.不足提示量.isEmpty()) continue;
    if (Val(批.不足提示量) < Val(批.庫存數量)) continue;
    // The names are shares of the whole decoded stock file (a copy of one
    // appended to would take a megabyte a hint at capacity).
    const QString 項 = platform::joinedOwn({批.商品名稱, u" ", 批.規格名稱, u" 庫存量不足"});
    if (不足提示筆數 < static_cast<int>(不足提示表.size())) 不足提示表[不足提示筆數] = 項;
    else 不足提示表.push_back(項);
    ++不足提示筆數;
    if (不足提示筆數 > 不足提示上限) break;
  }
  if (不足提示筆數 > 0) {
    切換文字.Enabled = true;
    提示閃爍.Enabled = true;
    提示閃爍Tag = QStringLiteral("1");
  }
  庫存不足提示.Enabled = false;
}

void 主視窗::切換文字_Timer() {
  if (不足提示筆數 <= 0) return;
  // While the reprint box is open the hint line says how to reprint and how
  // to go on; the low-stock hints come back when it closes.
  if (重新列印窗.visible()) return;
  int p = static_cast<int>(Val(切換文字Tag));
  if (p >= 不足提示筆數 || p < 0) p = 0;
  操縱說明1.Caption = 不足提示表[p];
  提示閃爍Tag = QStringLiteral("1");
  切換文字Tag = p + 1 > 不足提示筆數 - 1 ? QStringLiteral("0") : QString::number(p + 1);
}

void 主視窗::提示閃爍_Timer() {
  bool 數 = false;
  const int 步 = 提示閃爍Tag.toInt(&數);
  if (!數 || 步 < 1 || 步 > 10 || 提示閃爍Tag != QString::number(步)) return;
  操縱說明1.ForeColor = 閃爍色[步 - 1];
  提示閃爍Tag = 步 == 10 ? QStringLiteral("1") : QString::number(步 + 1);
}

void 主視窗::商品清單框_MouseMove() { 操縱說明1.Caption = QStringLiteral("請點選 要出售的 商品名稱"); }

void 主視窗::規格清單框_MouseMove() { 操縱說明1.Caption = QStringLiteral("請點選 要出售的 商品規格"); }
