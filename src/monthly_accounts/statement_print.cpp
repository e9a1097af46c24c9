// The window's part of the statement print page (the page itself is
// 對帳單頁, statement.h): its place in the window, the print buttons, the
// click on the unreceived list, and the delete-or-return box of a listed
// transaction.
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "data_store/sales_files.h"
#include "monthly_accounts/monthly_window.h"
#include "monthly_accounts/statement_lines.h"
#include "platform/core/files.h"
#include "platform/core/values.h"
#include "ui_common/picture_drawing.h"
#include "ui_common/picture_store.h"

namespace monthly_accounts {

using namespace platform;
namespace ds = data_store;

namespace {

// The delete-or-return box's pictures: its background (396 x 109) and the
// two buttons (100 x 37), drawn once.
Picture 刪退圖() {
  static const Picture 圖 = [] {
    QImage img(396, 109, QImage::Format_ARGB32);
    img.fill(QColor(236, 240, 255));
    QPainter p(&img);
    p.setPen(QColor(128, 128, 255));
    p.drawRect(0, 0, 395, 108);
    p.setPen(QColor(200, 206, 240));
    p.drawLine(268, 10, 268, 98);
    return Picture(img, QStringLiteral("刪退圖"));
  }();
  return 圖;
}

// A button of the box: a raised face of its colour with its caption.
Picture 刪退貨鈕(const QColor& 色, const QString& 字, const QString& 名) {
  QImage img = ui_common::新圖(100, 37);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  ui_common::畫鈕面(p, QRectF(0.5, 0.5, 99, 36), 色, ui_common::外觀::凸, 6);
  p.setPen(ui_common::符號色(ui_common::外觀::凸));
  p.setFont(ui_common::點字型(11, true));
  p.drawText(QRectF(0, 0, 100, 37), Qt::AlignCenter, 字);
  return Picture(img, 名);
}

Picture 刪退貨圖(int i) {
  static const Picture 圖[2] = {
      刪退貨鈕(QColor(220, 80, 80), QStringLiteral("刪除交易"), QStringLiteral("刪退貨圖0")),
      刪退貨鈕(QColor(70, 140, 90), QStringLiteral("商品退貨"), QStringLiteral("刪退貨圖1"))};
  return 圖[i ? 1 : 0];
}

}  // namespace

void 月結視窗::建立列印頁() {
  for (PictureBox* p : {&列印範圍, &列印功能窗, &紙張設定窗, &顯示設定窗}) {
    p->BorderStyle = 0;
    p->Visible = false;
  }
  顯示設定窗.Move(120, 4560, 5655, 1215);
  捲軸上下.Visible = false;
  捲軸左右.Visible = false;

  刪除或退貨.Move(5400, 600, 5940, 1635);
  刪除或退貨.BorderStyle = 0;
  刪除或退貨.Visible = false;
  確定刪除.Move(4200, 240, 1500, 555);
  確定退貨.Move(4200, 840, 1500, 555);
  for (Image* b : {&確定刪除, &確定退貨}) b->Stretch = true;
  關閉窗.Move(5695, 45, 180, 180);
  關閉窗.Caption = QStringLiteral("X");
  關閉窗.ForeColor = RGB(255, 0, 0);
  關閉窗.BackStyle = 0;
  關閉窗.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9, .bold = true};
  按鈕說明.Move(360, 360);
  按鈕說明.AutoSize = true;
  按鈕說明.BackStyle = 0;
  按鈕說明.ForeColor = RGB(128, 128, 255);
  按鈕說明.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9.75};

  // What the page reads of the window: the listed transactions, the column
  // boxes, the statement's customer and the hint line.
  對帳單.交易顯示筆數 = [this] { return 交易顯示筆數; };
  對帳單.交易顯示格 = [this](int r, int k) { return 交易顯示表[static_cast<size_t>(r)][static_cast<size_t>(k)]; };
  對帳單.顯示欄 = [this](int k) { return 顯示選項(k).value() == 1; };
  對帳單.客戶 = [this] { return 結算就緒 && !結算客戶.isEmpty() ? 結算客戶 : QStringLiteral("月結客戶"); };
  對帳單.提示 = [this](const QString& s) { 提示(s); };
}

void 月結視窗::連接列印頁() {
  列印鈕.onMouseUp = [this](int i, int, int, int, int) { 列印鈕_MouseUp(i); };
  未結客戶清單.onClick = [this] { 未結客戶清單_Click(); };
  取貨清單.onClick = [this] { 取貨清單_Click(); };
  取貨清單.onMouseMove = [this](int, int, int, int) { 取貨清單_MouseMove(); };
  刪除或退貨.onMouseMove = [this](int, int, int, int) { 刪除或退貨_MouseMove(); };
  確定刪除.onMouseDown = [this](int, int, int, int) { 確定刪除.Picture = Picture(); };
  確定退貨.onMouseDown = [this](int, int, int, int) { 確定退貨.Picture = Picture(); };
  確定刪除.onMouseUp = [this](int, int, int, int) { 確定刪除.Picture = 刪退貨圖(0); };
  確定退貨.onMouseUp = [this](int, int, int, int) { 確定退貨.Picture = 刪退貨圖(1); };
  確定刪除.onMouseMove = [this](int, int, int, int) { 按鈕說明文字(false); };
  確定退貨.onMouseMove = [this](int, int, int, int) { 按鈕說明文字(true); };
  確定刪除.onClick = [this] { 確定刪除_Click(); };
  確定退貨.onClick = [this] { 確定退貨_Click(); };
  關閉窗.onMouseMove = [this](int, int, int, int) { 刪除或退貨.Visible = false; };
}

void 月結視窗::捲軸狀態() {
  if (列印紙張.visible()) 對帳單.頁.捲軸狀態();
}

void 月結視窗::列印預覽() { 對帳單.列印預覽(); }

void 月結視窗::列印鈕_MouseUp(int Index) {
  if (Index == 0) {
    列印客戶清單();
    return;
  }
  if (取貨清單.listCount() < 2) return;
  對帳單.開啟(取貨清單.listCount());
  列印鈕(1).Picture = ui_common::圖庫::圖(QStringLiteral("列印_凸"));
}

void 月結視窗::未結客戶清單_Click() {
  // The row keeps the customer and the year it was built for: a name with
  // a blank opens its own statement, in the row's year.
  const int i = 未結客戶清單.listIndex();
  if (i < 1 || i >= static_cast<int>(未收清單列.size())) return;
  const auto [年, 客戶] = 未收清單列[static_cast<size_t>(i)];
  結帳設定_Click();
  查詢選項(1).Text = 年;
  查詢選項(0).Text = 客戶;
  查詢選項_Click(0);
}

// ---- A listed transaction deleted or taken back ----------------------------------------

void 月結視窗::清除選中交易() {
  選中交易 = -1;
  選中行.reset();
  刪除或退貨.Visible = false;
}

void 月結視窗::取貨清單_Click() {
  清除選中交易();
  const int L = 取貨清單.listIndex();
  const int n = 取貨清單.listCount();
  if (L < 1 || L >= n) return;
  const int 列 = n - L - 1;
  if (列 < 0 || 列 >= 交易顯示筆數) return;
  // The line is captured from its month file as it is now: the file's year
  // and month, its record number and its fields.
  const QString& 序號 = 交易顯示表[static_cast<size_t>(列)][欄記錄序號];
  const 交易列* t = nullptr;
  for (const 交易列& r : 交易表)
    if (r.記錄序號 == 序號) {
      t = &r;
      break;
    }
  if (!t) return;
  // The file the lines were read from, whatever statement is on show now.
  const int 年 = static_cast<int>(Val(交易年份));
  選中行 = 捕捉交易(年, 交易月份, static_cast<int>(Val(序號)),
                    {t->條碼編號, t->物品類別, t->商品名稱, t->規格名稱, t->出售金額, t->數量});
  if (!選中行) {
    // The file changed since it was listed: told, and the month read again
    // from that file; the statement's sums are not held on.
    合計可用 = false;
    ds::報告記錄變更(ds::改寫結果::記錄不符);
    重列交易();
    return;
  }
  選中交易 = 列;
  確定刪除.Picture = 刪退貨圖(0);
  確定退貨.Picture = 刪退貨圖(1);
  刪除或退貨.Picture = 刪退圖();
  按鈕說明.Caption = QString();
  刪除或退貨.ZOrder(0);
  刪除或退貨.Visible = true;
}

void 月結視窗::取貨清單_MouseMove() {
  提示(取貨清單.listCount() > 1 ? QStringLiteral("點擊 [交易資料] 可對此交易進行 [刪除] 或 [退貨]") : QString());
}

void 月結視窗::刪除或退貨_MouseMove() {
  const QString s = QStringLiteral("請選擇 對此交易進行 [刪除] 或 [退貨]");
  按鈕說明.Caption = s;
  提示(s);
}

void 月結視窗::按鈕說明文字(bool 退貨) {
  if (!選中行) return;
  const ds::出售記錄& r = 選中行->記錄;
  if (!退貨)
    按鈕說明.Caption = QStringLiteral("刪除交易記錄\r\n\r\n直接刪除 : ") + r.商品名稱;
  else
    按鈕說明.Caption = QStringLiteral("進行交易退貨\r\n\r\n退貨商品 : ") + r.商品名稱 +
                       QStringLiteral("\r\n退回庫存數量 : ") + r.數量;
}

void 月結視窗::確定刪除_Click() { 確定刪退(false); }

void 月結視窗::確定退貨_Click() { 確定刪退(true); }

void 月結視窗::確定刪退(bool 退貨) {
  if (!選中行) return;
  const ds::列出出售記錄 行 = *選中行;
  const QString 問 = 退貨 ? QStringLiteral("] 的交易資料進行退貨動作嗎 ?\r\n退貨後，此交易記錄將會刪除，庫存量將會增加回數量")
                          : QStringLiteral("] 的交易資料進行刪除動作嗎 ?\r\n刪除後，此交易記錄將會取消，庫存量不會增加回數量");
  if (MsgBox(QStringLiteral("確定要將 [") + 行.記錄.商品名稱 + 問, vbYesNo | vbQuestion, QStringLiteral("刪除資料")) != vbYes)
    return;
  // The line's file (the list's) as it was listed, right before the action
  // rewrites it: then the list less the line is what the file holds after.
  const bool 清單如檔 = 月檔戳記(行.年, 行.月) == 交易檔戳;
  FileStamp 改後戳;
  if (退貨 ? 退回交易(行, &改後戳) : 刪除交易(行, &改後戳)) {
    刪退後重算(行, 清單如檔, 改後戳);
  } else {
    // Refused (the line moved or changed) or not written: the month is
    // read again from the list's file, and the statement's sums are not
    // held on.
    合計可用 = false;
    重列交易();
  }
  清除選中交易();
}

void 月結視窗::刪退後重算(const ds::列出出售記錄& 行, bool 清單如檔, const FileStamp& 改後戳) {
  if (清單如檔) {
    // The listed lines as a read of the rewritten file lists them (交易表
    // is the listing of that file, the line captured from it): the line
    // gone, those after it one place up, their amounts and quantities as
    // the rewrite writes numbers (1e3 as 1000, 0.50 as 0.5).
    const auto 位 = std::find_if(交易表.begin(), 交易表.end(),
                                 [&](const 交易列& t) { return Val(t.記錄序號) == 行.記錄序號; });
    if (位 != 交易表.end()) 交易表.erase(位);
    for (交易列& t : 交易表) {
      if (const int n = static_cast<int>(Val(t.記錄序號)); n > 行.記錄序號) t.記錄序號 = QString::number(n - 1);
      for (QString* c : {&t.出售金額, &t.數量})
        if (!isNumberText(*c)) *c = numberText(Val(*c));
    }
    交易筆數 = static_cast<int>(交易表.size());
    交易檔戳 = 改後戳;
    列出交易表();
  } else {
    // Another program wrote the file since it was listed: listed anew.
    重列交易();
  }
  // The statement computed again as 查詢選項_Click computes it, from the
  // month sums held where their files are as they were read: of the line's
  // month, the list's sums when the list is the statement customer's lines
  // of it; every other file whose stamp changed is read again.
  bool 用合計 = 合計可用 && 查詢選項(0).text() == 結算客戶 && 查詢選項(1).text() == 結算年份;
  const int 年 = static_cast<int>(Val(結算年份));
  for (int m = 1; 用合計 && m <= 12; ++m) {
    const size_t k = static_cast<size_t>(m);
    platform::ReadStatus 讀;
    if (行.年 == 年 && 行.月 == m && 交易客戶 == 結算客戶) {
      結算合計[k] = 交易表合計();
      月檔戳[k] = 交易檔戳;
    } else if (!(月檔戳記(年, m) == 月檔戳[k]) && (!讀取月合計(m, &讀) || 讀.unreadable())) {
      // Damaged, or not read at all: the statement is read whole again,
      // which tells every file it could not read.
      用合計 = false;
    }
  }
  計算對帳單(!用合計);
}

}  // namespace monthly_accounts
