// Start-up: the load step, the second start step, the beginner hint, a
// click on the free surface, and the window's states.
#include <QScopeGuard>
#include <cmath>
#include <utility>

#include "data_store/data_store.h"
#include "platform/core/files.h"
#include "platform/core/values.h"
#include "sales_screen/main_window.h"
#include "ui_common/picture_store.h"

using namespace platform;
using namespace sales_screen;
namespace ds = data_store;

namespace {

const QString 舊月結收款檔 = QStringLiteral("\\月結資料\\未結款記錄.bat");
const QString 舊出售商品檔 = QStringLiteral("\\出售商品.bat");
const QString 積分優惠檔 = QStringLiteral("\\會員資料\\積分優惠.bat");

}  // namespace

void 主視窗::Form_Load() {
  // 1. One copy of the program at a time.
  if (!acquireSingleInstance()) {
    MsgBox(QStringLiteral("程式已經執行中，無法同時開啟二個"), vbCritical, QStringLiteral("錯誤提示"));
    endProgram();
  }
  // An action the last run was stopped in the middle of is completed (or,
  // when it had not reached its commit point, dropped) before any data file
  // is read; no temporary file of ours stays in the data folders. One whose
  // record cannot be read, or that cannot be completed, ends the start: its
  // files are part old, part new, and no table is read from them.
  std::vector<platform::ReadStatus> 未讀;
  QString 無法完成;
  ds::完成未竟存檔(&未讀, &無法完成);
  無法讀取就結束(未讀);
  if (!無法完成.isEmpty()) {
    MsgBox(QStringLiteral("上次的存檔沒有完成，下列檔案無法更新，沒有這些資料無法進行出售，程式將會結束；"
                          "請檢查檔案的權限或磁碟後重新執行程式：\r\n") +
               無法完成,
           vbCritical, QStringLiteral("錯誤提示"));
    endProgram();
  }
  // 2. No system border or title bar; the task bar keeps the caption.
  BorderStyle = 0;
  Caption = QStringLiteral("Norvik Tavelo");
  // 3. The returns box and its frame.
  退換貨窗.Left = 240;
  退換貨窗.Top = 720;
  ui_common::繪製彈出框線(退換貨窗);
  // 4. Room for the goods list's long lines.
  出售清單.setHorizontalExtent(900);
  // 5. Nothing loaded, no sale.
  ds::出售商品筆數 = 0;
  帳目筆數 = 0;
  // 6. An older settings file is converted; the conversion ends the program
  // unless it fails, and then the start goes on.
  if (fileExists(ds::舊設定檔)) {
    MsgBox(QStringLiteral("程式發現 舊版設定記錄，請點選確定進行自動升級"), vbInformation,
           QStringLiteral("升級提示"));
    ds::升級設定資料();
  }
  // 7. Options and their two flags. (One that cannot be read is told with
  // the settings below, or alone.)
  {
    const bool 原 = std::exchange(ds::暫不提示無法讀取, true);
    const auto 還原 = qScopeGuard([原] { ds::暫不提示無法讀取 = 原; });
    ds::讀取選項設定();
  }
  ds::依選項設定旗標();
  // The goods and stock files are read on threads of their own while the
  // start waits on its two timers; the first reload takes what they read.
  ds::預讀出售與庫存();
  // 8. Settings, print arrangements, password.
  const bool 有設定檔 = fileExists(ds::設定資料檔);
  if (有設定檔) {
    const bool 原 = std::exchange(ds::暫不提示無法讀取, true);
    const auto 還原 = qScopeGuard([原] { ds::暫不提示無法讀取 = 原; });
    ds::讀取設定資料();
  }
  // A settings file that cannot be read (or anything at its name that is
  // not a regular file) ends the start (no sale without it), the options
  // told with it; the options alone are told and the start goes on.
  if (ds::設定資料狀態.上次讀取.unreadable()) 未讀.push_back(ds::設定資料狀態.上次讀取);
  if (!未讀.empty()) {
    if (ds::選項狀態.上次讀取.unreadable()) 未讀.push_back(ds::選項狀態.上次讀取);
    無法讀取就結束(未讀);
  }
  if (ds::選項狀態.上次讀取.unreadable()) ds::報告無法讀取({ds::選項狀態.上次讀取});
  // The delivery note's columns, with a settings file or without.
  ds::出貨單欄位取預設();
  if (有設定檔) ds::還原列印記憶();
  // The saved print arrangements are read whenever their file is there, also
  // without a settings file: a later save of the designer rewrites the file
  // from the table, which must hold what the file held.
  if (fileExists(ds::列印記錄檔)) ds::讀取列印記錄();
  const QString& 使用者密碼 = ds::設定值[ds::設定項::使用者密碼];
  if (有設定檔 && !使用者密碼.isEmpty()) 啟動密碼 = ds::密碼解碼(使用者密碼);
  if (!啟動密碼.isEmpty()) {
    // At the start the box is all the window shows: in the screen's middle.
    Left = (Screen.Width - 登入密碼窗.Width) / 2;
    Top = (Screen.Height - 登入密碼窗.Height) / 2;
    顯示密碼窗();
    安全保護.Enabled = true;
  } else {
    調整視窗大小.Enabled = true;
  }
  if (有設定檔) {
    const double 幣別 = Val(ds::設定值[ds::設定項::收款幣別]);
    if (幣別 == 1) 金額切換(0).Value = true;
    else if (幣別 == 2) 金額切換(1).Value = true;
  }
  // 9. The number pad's face.
  數字框.Picture = ui_common::圖庫::圖("數字圖");
  // 10. The reprint box's frame.
  ui_common::繪製彈出框線(重新列印窗);
}

// Ends the start, telling the files that could not be read: a till
// without them cannot sell.
void 主視窗::無法讀取就結束(const std::vector<platform::ReadStatus>& 未讀) {
  if (未讀.empty()) return;
  MsgBox(ds::無法讀取說明(未讀, QStringLiteral("沒有這些資料無法進行出售，程式將會結束；修復之後重新執行程式")),
         vbCritical, QStringLiteral("錯誤提示"));
  endProgram();
}

void 主視窗::調整視窗大小_Timer() {
  調整視窗大小.Enabled = false;
  // 1. Size by the screen's width in pixels.
  const int 螢幕寬 = ui_common::螢幕寬像素();
  if (螢幕寬 == 800) {
    招牌.Visible = false;
    Width = 12000;
    Height = 9000;
    放大視窗.Visible = false;
    縮小視窗.Top = 放大視窗.Top;
  } else if (螢幕寬 > 1023) {
    Width = 15000;
    Height = 10500;
  } else {
    // Other screens keep the design size; after an unlock this brings the
    // window back from the password box's size.
    Width = 12000;
    Height = 9000;
  }
  // 2. Centred.
  ui_common::置中(*this);
  // 3. Layout.
  繪製主視窗();
  重繪種類框();
  // 4. Data folders.
  for (const char* 夾 : {"\\會員資料\\", "\\月結資料\\", "\\出售資料\\", "\\圖形資料"}) {
    const QString 名 = QString::fromUtf8(夾);
    if (folderExists(名)) continue;
    Result r = makeFolder(名);
    if (!r)
      MsgBox(QStringLiteral("無法建立資料夾 %1：%2").arg(名, r.error), vbCritical,
             QStringLiteral("錯誤提示"));
  }
  // 5. The buttons the design leaves hidden.
  for (Image* b : {&會員功能, &維修功能, &月結功能, &進商功能, &記錄查詢}) b->Visible = true;
  // 6. Function restriction: a "0" at place k hides button k. A place that
  // is missing or no digit leaves its button shown.
  if (!ds::設定值[ds::設定項::功能限制密碼].isEmpty()) {
    const QString& 旗標 = ds::設定值[ds::設定項::功能限制旗標];
    for (int k = 1; k <= 8; ++k) {
      const QChar c = k <= 旗標.size() ? 旗標[k - 1] : QChar();
      if (c.isDigit() && Val(QString(c)) == 0) 功能按鈕(k).Visible = false;
    }
  }
  // 7, 8. Hub row placed, window shown (and what the lock hid with it).
  按鈕位置排列();
  Show();
  恢復鎖定隱藏視窗();
  // 9. Notice about the older monthly payment records, then they go.
  if (fileExists(舊月結收款檔)) {
    MsgBox(QStringLiteral("更新提示! 此版後 [月結功能] 將使用新的，收款記錄，舊版收款資料將不續用\r\n"
                          "程式將會自動刪除舊記錄，請至 [月結功能] 重新設定已經收款的月份"),
           vbInformation, QStringLiteral("更新提示"));
    Result r = deleteFile(舊月結收款檔);
    if (!r && r.refusal != Result::Refusal::None)
      ds::告知拒絕(r);
    else if (!r)
      MsgBox(QStringLiteral("無法刪除 %1：%2").arg(舊月結收款檔, r.error), vbCritical,
             QStringLiteral("錯誤提示"));
  }
  // 10. Old goods data: the data upgrade takes over; else the first reload.
  if (fileExists(舊出售商品檔)) {
    // Hidden first: the upgrade window's load brings up its backup notice.
    Hide();
    Form* 升級 = openWindow(QStringLiteral("版本升級"));
    if (升級) {
      版本升級中_ = true;
      升級->Show();
    } else {
      Show();
    }
  } else {
    讀取檔案.Enabled = true;
    if (fileExists(積分優惠檔)) 讀取點數折扣();
    if (!fileExists(ds::庫存商品檔)) 新手提示.Enabled = true;
  }
  // 11.
  調整視窗大小.Enabled = false;
  啟動步驟中_ = false;
}

void 主視窗::新手提示_Timer() {
  // Nothing to point at while the restriction hides the stock button.
  新手閃爍.Visible = 庫存功能.Visible && !新手閃爍.Visible;
}

void 主視窗::Form_Click() {
  商品清單框.Visible = false;
  規格清單框.Visible = false;
  出售清單框.Visible = false;
  結算框.Visible = false;
  查詢窗.Visible = false;
  會員模式 = false;
}

主視窗::狀態 主視窗::目前狀態() const {
  if (版本升級中_) return 狀態::版本升級中;
  if (登入密碼窗.visible()) return 狀態::密碼鎖定;
  if (啟動步驟中_) return 狀態::啟動中;
  if (!visible()) return 狀態::子視窗開啟;
  if (重新列印窗.visible()) return 狀態::出貨單預覽;
  if (結算框.visible()) return 狀態::結帳中;
  return 帳目筆數 > 0 ? 狀態::交易進行中 : 狀態::出售待命;
}
