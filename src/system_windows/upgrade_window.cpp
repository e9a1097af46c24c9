#include "system_windows/upgrade_window.h"

#include <QDir>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>

#include "data_store/files.h"
#include "data_store/goods_stock.h"
#include "data_store/settings.h"
#include "data_store/store.h"
#include "data_store/text.h"
#include "system_windows/pictures.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "ui_common/window_frame.h"

using namespace platform;
using namespace data_store;

namespace system_windows {

namespace {

const QString 錯誤提示 = QStringLiteral("錯誤提示");
constexpr int 舊欄數 = 23;

// The background: deep blue under the first notice, light under the second.
Picture 背景畫(int w, int h) {
  QImage img(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0.0, QColor(25, 50, 140));
  g.setColorAt(0.30, QColor(70, 110, 200));
  g.setColorAt(0.42, QColor(215, 228, 255));
  g.setColorAt(1.0, QColor(240, 245, 255));
  p.fillRect(img.rect(), g);
  return Picture(img);
}

// The number the leading digits of a text form (0 when none).
long long 前導數字(const QString& s) {
  long long n = 0;
  for (QChar c : s) {
    if (c < u'0' || c > u'9') break;
    n = n * 10 + (c.unicode() - u'0');
  }
  return n;
}

// The records of a file (any number of fields), for the capacity check; -1,
// told, when the file is there but cannot be read.
int 記錄數(const QString& 檔名) {
  FileRead r = 讀取資料檔(檔名);
  if (r.unreadable()) {
    報告無法讀取({r});
    return -1;
  }
  RecordReader reader(std::move(r.bytes));
  QStringList f;
  int n = 0;
  while (reader.next(f) != RecordReader::Status::End) ++n;
  return n;
}

void 重新讀取共用表() {
  if (fileExists(庫存商品檔)) 讀取庫存資料();
  if (fileExists(出售設定檔)) 讀取出售設定();
}

}  // namespace

版本升級::版本升級() {
  Caption = QStringLiteral("版本升級");
  BorderStyle = 0;
  Width = 5580;
  Height = 3180;
  BackColor = 0x00FFAB8E;

  背景圖.Stretch = true;
  背景圖.Move(60, 60, Width - 120, Height - 120);

  提示一.Move(240, 240, 5100, 720);
  提示一.ForeColor = vbYellow;
  提示一.Caption = QStringLiteral(
      "感謝您升級使用 新版 Tavelo!\r\n此版與舊版的出售方式不同，若使用此版需將\r\n舊版 出售資料 進行自動升級才能使用");
  提示二.Move(240, 1200, 4665, 720);
  提示二.ForeColor = 0x000000C0;
  提示二.Caption = QStringLiteral(
      "注意事項!\r\n升級後 (商品資料) 將會升級成 (庫存資料)\r\n出售方式 需要重新輸入出售金額");
  for (Label* l : {&提示一, &提示二}) {
    l->BackStyle = 0;
    l->Font = FontSetting{QStringLiteral("新細明體"), 12, true};
  }

  const FontSetting 按鈕字型{QStringLiteral("新細明體"), 15.75, true};
  確定升級.Move(720, 2280, 1935, 615);
  確定升級.Caption = QStringLiteral("確定升級");
  二段升級.Move(720, 2280, 1935, 615);
  二段升級.Caption = QStringLiteral("確定升級");
  完成更新.add(1).Move(3120, 2280, 1935, 615);
  完成更新(1).Caption = QStringLiteral("離  開");
  完成更新.add(0).Move(720, 2280, 4335, 615);
  完成更新(0).Caption = QStringLiteral("升級成功，請重新啟動程式");
  完成更新(0).Visible = false;
  for (CommandButton* b : {&確定升級, &二段升級, &完成更新(0), &完成更新(1)}) b->Font = 按鈕字型;

  onLoad = [this] { Form_Load(); };
  確定升級.onClick = [this] { 確定升級_Click(); };
  二段升級.onClick = [this] { 二段升級_Click(); };
  完成更新.onClick = [this](int i) { 完成更新_Click(i); };
}

void 版本升級::Form_Load() {
  ui_common::置中(*this);
  背景圖.Move(60, 60, Width - 120, Height - 120);
  背景圖.Picture = 背景畫(背景圖.Width / kTwipsPerPixel, 背景圖.Height / kTwipsPerPixel);
  ui_common::視窗邊框(*this, Width, Height);
  MsgBox(QStringLiteral("注意! 確保您的記錄資料安全，請先將全部檔案備份後，再進行升級"), vbExclamation,
         QStringLiteral("備份提示"));
  // The two stage buttons lie on each other; the one behind is also hidden,
  // so that neither the keyboard nor a click can reach it.
  確定升級.ZOrder(0);
  確定升級.Visible = true;
  二段升級.Visible = false;
  if (舊版庫存旗標) {
    提示二.Caption = QStringLiteral(
        "注意事項!\r\n升級後，完成後請先執行【出售功能】\r\n若無出現錯誤提示，表示順利升級成功");
    二段升級.ZOrder(0);
    二段升級.Visible = true;
    確定升級.Visible = false;
  }
}

// First stage: the old goods file becomes stock lots. Every old record must
// have its 23 fields and the lots must fit the stock's capacity; the lots
// are appended in one go and the old files are removed only afterwards.
void 版本升級::確定升級_Click() {
  FileRead 舊檔 = 讀取資料檔(舊出售商品檔);
  if (!舊檔.read()) {
    MsgBox(QStringLiteral("無法讀取舊版商品資料 \\出售商品.bat，沒有進行升級") +
               (舊檔.unreadable() ? QStringLiteral("：") + 舊檔.reason : QString()),
           vbCritical, 錯誤提示);
    return;
  }
  std::vector<QStringList> 舊記錄;
  {
    RecordReader reader(std::move(舊檔.bytes));
    QStringList f;
    for (;;) {
      const int line = reader.lineNumber();
      const RecordReader::Status st = reader.next(f, 舊欄數);
      if (st == RecordReader::Status::End) break;
      if (st != RecordReader::Status::Ok) {
        MsgBox(QStringLiteral("舊版商品資料 \\出售商品.bat 第 %1 行不是完整的 23 個欄位，檔案可能已經損壞，"
                              "沒有進行升級，所有檔案都沒有變更")
                   .arg(line),
               vbCritical, 錯誤提示);
        return;
      }
      舊記錄.push_back(f);
    }
  }
  const int 現有 = 記錄數(庫存商品檔);
  if (現有 < 0) return;
  if (現有 + static_cast<long long>(舊記錄.size()) > 商品容量) {
    MsgBox(QStringLiteral("舊版商品資料有 %1 筆，加上現有的 %2 筆庫存資料，超過庫存資料 %3 筆的上限，"
                          "無法升級，所有檔案都沒有變更")
               .arg(舊記錄.size())
               .arg(現有)
               .arg(商品容量),
           vbCritical, 錯誤提示);
    return;
  }

  // Item codes: a running number, then the year and month letters; the
  // last one issued is kept in settings entry 7, so that a later run in
  // the same month goes on from it.
  const Date d = today();
  const QString 字尾 = 年份代碼(d.year) + 月份代碼(d.month);
  QString 代號 = 設定值[設定項::庫存顯示選項];
  RecordWriter w;
  for (const QStringList& f : 舊記錄) {
    if (代號.right(2) == 字尾) 代號 = QString::number(前導數字(代號) + 1) + 字尾;
    else 代號 = QStringLiteral("1") + 字尾;
    w.text(f[0]).text(f[1]).text(f[2]).text(f[3]).text(f[4]);
    w.text(f[8]).text(f[5]).text(f[6]).text(f[12]).text(f[13]);
    w.bare(QStringLiteral("0")).text(QString()).text(QString()).text(代號).text(f[14]);
    w.bare(QStringLiteral("34")).endRecord();
  }

  makeFolder(QStringLiteral("\\出售資料"));
  if (!舊記錄.empty()) {
    // The counter first: should the lots then fail, a later run only skips
    // some numbers, and never appends the same lots twice.
    if (!變更設定項(設定項::庫存顯示選項, 代號)) return;
    if (!附加檔案(庫存商品檔, w.take())) return;
  }

  if (Result r = deleteFile(舊出售商品檔); !r) {
    MsgBox(QStringLiteral("舊版商品資料已經轉入庫存資料，但無法刪除 \\出售商品.bat：%1\r\n"
                          "請先刪除這個檔案再重新執行程式，以免再次升級而重複加入庫存資料")
               .arg(r.error),
           vbCritical, 錯誤提示);
    return;
  }
  for (const char* 清單 : {"商品分類.txt", "商品規格.txt", "商品項目.txt"}) {
    const QString 檔 = 舊清單資料夾 + QStringLiteral("\\") + QString::fromUtf8(清單);
    if (fileExists(檔)) deleteFile(檔);
  }
  // The folder goes only when nothing else is left in it.
  if (folderExists(舊清單資料夾)) QDir().rmdir(path(舊清單資料夾));
  升級完成();
}

// Second stage: goods that link their stock by the older item codes link it
// by 庫存鍵 afterwards, and both files are written in the current layout.
void 版本升級::二段升級_Click() {
  if (!fileExists(庫存商品檔)) {
    MsgBox(QStringLiteral("找不到庫存資料 \\出售資料\\庫存商品.bat，沒有進行升級"), vbCritical, 錯誤提示);
    return;
  }
  // Every lot, sold out or not: a sold-out lot's code may still be linked.
  bool 庫存完整 = false;
  {
    struct 還原旗標 {
      bool 原值 = 售完設定旗標;
      ~還原旗標() { 售完設定旗標 = 原值; }
    } 還原;
    售完設定旗標 = false;
    庫存完整 = 讀取庫存資料();
  }
  const bool 有出售檔 = fileExists(出售設定檔);
  const bool 出售完整 = !有出售檔 || 讀取出售設定();
  if (!庫存完整 || !出售完整) {
    MsgBox(QStringLiteral("庫存資料或出售商品資料讀取時發現錯誤，沒有進行升級，所有檔案都沒有變更"),
           vbCritical, 錯誤提示);
    重新讀取共用表();
    return;
  }
  if (!庫存資料狀態.尾段.isEmpty() || !出售設定狀態.尾段.isEmpty()) {
    MsgBox(QStringLiteral("庫存資料或出售商品資料超過 %1 筆的上限，無法升級，所有檔案都沒有變更")
               .arg(商品容量),
           vbCritical, 錯誤提示);
    重新讀取共用表();
    return;
  }

  // The first lot (in file order) of every item code.
  QHash<QString, int> 代號槽;
  for (int s = 0; s < 庫存商品筆數; ++s) {
    const QString& c = std::as_const(庫存商品表)[s].商品代號;
    if (!c.isEmpty() && !代號槽.contains(c)) 代號槽.insert(c, s);
  }
  for (int i = 0; i < 出售商品筆數; ++i) {
    for (size_t k = 0; k < 材料鍵組::個數; ++k) {
      const QString key = std::as_const(出售商品表)[i].材料鍵[k];
      if (key.isEmpty()) continue;
      const auto it = 代號槽.constFind(key);
      if (it != 代號槽.constEnd()) 出售商品表[i].材料鍵.設(k, 庫存鍵(std::as_const(庫存商品表)[*it]));
    }
  }

  std::vector<檔案改寫> 改寫;
  if (有出售檔) {
    std::optional<檔案改寫> g = 出售設定改寫();
    if (!g) {
      重新讀取共用表();
      return;
    }
    改寫.push_back(std::move(*g));
  }
  std::optional<檔案改寫> s = 庫存資料改寫(-1, 售完設定旗標);
  if (!s) {
    重新讀取共用表();
    return;
  }
  改寫.push_back(std::move(*s));
  // Both files or neither: a goods file linked by 庫存鍵 beside a stock
  // file still in the old layout would be half an upgrade.
  if (!依序寫入並還原(改寫)) {
    重新讀取共用表();
    return;
  }
  升級完成();
}

void 版本升級::升級完成() {
  確定升級.Enabled = false;
  二段升級.Enabled = false;
  完成更新(0).ZOrder(0);
  完成更新(0).Visible = true;
  MsgBox(QStringLiteral("已經升級完畢，注意! 升級後的出售與庫存格式不同，請勿將舊版資料檔案，複製回此版中使用"),
         vbExclamation, QStringLiteral("完成提示"));
}

// Either button ends the program; before a stage it changes no file, so
// the next start shows this window again.
void 版本升級::完成更新_Click(int) { endProgram(); }

}  // namespace system_windows
