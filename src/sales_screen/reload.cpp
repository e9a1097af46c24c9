// The reload 資料重載 of the goods and stock tables, and the points
// discount rows of the checkout.
#include <QCoreApplication>
#include <QScopeGuard>
#include <QSet>
#include <QTimer>

#include <iterator>
#include <optional>
#include <utility>

#include "data_store/data_store.h"
#include "data_store/members.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/core/values.h"
#include "sales_screen/main_window.h"
#include "sales_screen/till_notices.h"
#include "ui_common/picture_store.h"

using namespace platform;
using namespace sales_screen;
namespace ds = data_store;

namespace {
// One run of the writes ahead at a time: a reload starts it over.
int g_預備代 = 0;
void 預備下一段(int 代) {
  if (代 != g_預備代 || !ds::預備寫入(500)) return;
  QTimer::singleShot(0, qApp, [代] { 預備下一段(代); });
}
void 開始預備() {
  ds::開始預備寫入();
  const int 代 = ++g_預備代;
  QTimer::singleShot(0, qApp, [代] { 預備下一段(代); });
}
}  // namespace

void 主視窗::讀取檔案_Timer() {
  // Locked: the reload waits for the unlock, whose start step starts it again
  // (a window closed meanwhile must not lay out or focus anything behind the
  // password box).
  if (登入密碼窗.Visible) {
    讀取檔案.Enabled = false;
    return;
  }
  // The goods and stock tables read again whole.
  BusyPointer 忙碌;
  // 1. The input mode's hint.
  if (商品輸入方式(0).Value)
    操縱說明1.Caption = QStringLiteral("請輸入出售商品條碼編號 增加出售商品");
  else if (商品輸入方式(1).Value)
    操縱說明1.Caption = QStringLiteral("請選擇清單中要出售的 商品分類");
  // 2. Stock, then the goods. A file that is there but cannot be read keeps
  // the table the last read gave: told once, read again at the next reload
  // (and nothing is stored over it meanwhile). At the start, when there is
  // no such table, the program ends with one message.
  const bool 有庫存檔 = fileExists(ds::庫存商品檔);
  const bool 有商品檔 = fileExists(ds::出售設定檔);
  // A file that fails otherwise than at the last read is told here, once:
  // the reload comes when the user did not ask (a window closed), so at the
  // till it is told on the hint line, where a scan cannot close it.
  const auto 失敗原因 = [](const ds::檔案狀態& 狀態) {
    return 狀態.上次讀取.unreadable() ? std::optional<QString>(狀態.上次讀取.reason) : std::nullopt;
  };
  const std::optional<QString> 前[] = {失敗原因(ds::出售設定狀態), 失敗原因(ds::庫存資料狀態)};
  {
    // (Put back also when a read throws.)
    const bool 原 = std::exchange(ds::暫不提示無法讀取, true);
    // With rows rung up a damaged file is told and kept for the checkout,
    // which repairs it (the load's repair ends the program).
    const bool 原修 = std::exchange(ds::暫不修復損壞, 帳目筆數 > 0);
    const auto 還原 = qScopeGuard([原, 原修] {
      ds::暫不提示無法讀取 = 原;
      ds::暫不修復損壞 = 原修;
    });
    const auto 讀 = [&] {
      if (有庫存檔) ds::讀取庫存資料();
      if (有商品檔) ds::讀取出售設定();
    };
    // A file past its capacity is told on the hint line, as below.
    if (已載入_) {
      if (const QStringList 超過 = 容量另告(讀); !超過.isEmpty() && !收銀台通知(容量提示(超過)))
        MsgBox(容量提示(超過), vbExclamation, QStringLiteral("提示"));
    } else {
      讀();
    }
  }
  {
    std::vector<platform::ReadStatus> 未讀, 新未讀;
    const ds::檔案狀態* 狀態們[] = {&ds::出售設定狀態, &ds::庫存資料狀態};
    for (size_t i = 0; i < std::size(狀態們); ++i) {
      if (!狀態們[i]->上次讀取.unreadable()) continue;
      未讀.push_back(狀態們[i]->上次讀取);
      if (前[i] != 失敗原因(*狀態們[i])) 新未讀.push_back(狀態們[i]->上次讀取);
    }
    if (!已載入_) 無法讀取就結束(未讀);
    else if (!新未讀.empty() && !收銀台通知(未讀提示(新未讀)))
      ds::報告無法讀取(新未讀);
  }
  已載入_ = true;
  // 3. Goods and their categories, each once, in goods-table order.
  if (有商品檔) {
    分類清單.Clear();
    分類清單.Visible = false;
    QSet<QString> 已列;
    const int n = std::min(ds::出售商品筆數, ds::商品容量);
    for (int i = 0; i < n; ++i) {
      const QString& 類別 = ds::出售品名表[i].物品類別;
      if (類別.isEmpty() || 已列.contains(類別)) continue;
      已列.insert(類別);
      分類清單.AddItem(類別);
    }
    分類清單.ListIndex = -1;
    if (商品輸入方式(1).Value) {
      重排種類框();
      分類清單.Visible = true;
    }
  } else {
    操縱說明1.Caption = QStringLiteral("找不到 出售商品記錄，請至 [出售功能] 建立出售商品資料");
  }
  // 4. The goods button works once there is stock (it stays grey while a
  // sale is open); stock of the older layout goes to the data upgrade.
  if (有庫存檔) {
    if (帳目筆數 == 0) {
      功能鈕[1]->灰化(false);
    }
    if (ds::舊版庫存旗標) {
      // Hidden first: the upgrade window's load brings up its backup notice.
      Hide();
      if (Form* 升級 = openWindow(QStringLiteral("版本升級"))) {
        版本升級中_ = true;
        升級->Show();
      } else {
        Show();
      }
      讀取檔案.Enabled = false;
      return;
    }
  } else {
    操縱說明1.Caption = QStringLiteral("找不到 庫存商品記錄，請至 [庫存功能] 建立庫存商品資料");
  }
  // The bytes the first sale's save writes are made now, in idle time, a
  // slice at a time (the window answers in between).
  if (有庫存檔 || 有商品檔) 開始預備();
  // 5. Low-stock hint.
  if (ds::出售商品筆數 > 0) 庫存不足提示.Enabled = true;
  // 6.
  讀取檔案.Enabled = false;
  // 7. The saved input mode. Its click step runs also when the mode is
  // already chosen: it closes open pick boxes and rebuilds the picture grid
  // from the goods just read. A missing data file keeps its hint, so a new
  // shop is still told what to create first.
  const double 模式 = Val(ds::設定值[ds::設定項::輸入模式]);
  if (模式 == 0 || 模式 == 1 || 模式 == 2) {
    const int 索引 = static_cast<int>(模式);
    if (商品輸入方式(索引).Value)
      商品輸入方式_Click(索引);
    else
      商品輸入方式(索引).Value = true;
    if (!有庫存檔)
      操縱說明1.Caption = QStringLiteral("找不到 庫存商品記錄，請至 [庫存功能] 建立庫存商品資料");
    else if (!有商品檔)
      操縱說明1.Caption = QStringLiteral("找不到 出售商品記錄，請至 [出售功能] 建立出售商品資料");
    else if (重新列印窗.visible())
      重印提示();  // the reload after a printed sale: the reprint box's hint holds
  }
  // 8.
  if (商品輸入方式(0).Value) 條碼編號.SetFocus();
  // A notice not yet seen below a row stays on the hint line.
  if (!待顯通知_.isEmpty() && 收銀台在前()) 操縱說明1.Caption = 待顯通知_;
}

bool 主視窗::收銀台在前() const {
  if (!visible() || 登入密碼窗.visible()) return false;
  // Another of the program's windows shown has the user's eyes and keys.
  for (const QString& 名 : windowNames())
    if (const Form* f = findWindow(名); f && f != this && f->visible()) return false;
  return true;
}

bool 主視窗::收銀台通知(const QString& 通知) {
  if (!收銀台在前()) return false;
  待顯通知_ = 通知;
  操縱說明1.Caption = 通知;
  return true;
}

void 主視窗::讀取點數折扣() {
  // Rows beyond the new count keep what an earlier read put there; only
  // rows 0 to 打折筆數 - 1 are used.
  const ds::點數折扣 p = ds::讀取點數折扣檔();
  // A file that is there but cannot be read is told; the rows read before
  // stay, as the discount the checkout gave until now.
  if (p.讀取.unreadable()) {
    ds::報告無法讀取({p.讀取});
    return;
  }
  打折筆數 = 0;
  if (p.讀取.absent()) return;
  if (!p.兌點金額.isEmpty()) 兌點金額.Text = p.兌點金額;
  for (const auto& [點數, 折數] : p.打折列) {
    打折優惠表[0][打折筆數] = 點數;
    打折優惠表[1][打折筆數] = 折數;
    ++打折筆數;
  }
}
