// The points programme: the money per point and the 17 offer rows, read
// from and saved to the offers file, the editing rules of every cell, and
// the number pad's target boxes.
#include "data_store/files.h"
#include "data_store/refusal.h"
#include "members/member_window.h"
#include "platform/core/files.h"
#include "platform/core/values.h"
#include "ui_common/main_window_link.h"

namespace members {

using namespace platform;
namespace ds = data_store;

namespace {
const QString k優惠方式 = QStringLiteral("優惠方式");
const QString k兌換商品 = QStringLiteral("兌換商品");
const QString k打折優惠 = QStringLiteral("打折優惠");
}  // namespace

void 會員視窗::讀取積分(const ds::積分優惠內容& c) {
  if (c.讀取.unreadable()) {
    // The offers stay as shown, with the read they came from (none at the
    // opening: the programme counts no points, and a save puts only what is
    // typed on the file as it reads then). Told with the members.
    if (!已存優惠.讀取.read()) 已存優惠.讀取 = c.讀取;
    待報未讀檔.push_back(c.讀取);
    return;
  }
  已存優惠 = c;
  顯示積分();
}

void 會員視窗::顯示積分() {
  const ds::積分優惠內容& c = 已存優惠;
  for (int r = 0; r < ds::積分優惠列數; ++r) {
    const ds::積分優惠列& row = c.列[static_cast<size_t>(r)];
    // In this order: the points show the kind box, the kind set last
    // colours it and enables the row without emptying the goods text.
    兌點數(r).Text = row.兌點數;
    兌商品(r).Text = row.兌商品;
    兌存量(r).Text = row.兌存量;
    兌備註(r).Text = row.兌備註;
    優惠方式(r).Text = row.優惠方式;
  }
  兌點金額.Text = c.兌點金額;
  QStringList 說明;
  for (int line : c.損壞行) 說明 << QStringLiteral("第 %1 行資料不完整，以空白列顯示").arg(line);
  for (int line : c.引號行) 說明 << QStringLiteral("第 %1 行的資料中有引號，已去除引號讀取").arg(line);
  if (c.多餘行數 > 0) 說明 << QStringLiteral("第 17 行之後的 %1 行不是優惠資料，沒有讀取").arg(c.多餘行數);
  if (!說明.isEmpty())
    MsgBox(QStringLiteral("積分優惠檔案：") + ds::積分優惠檔 + QStringLiteral("\r\n") + 說明.join(QStringLiteral("\r\n")),
           vbExclamation, QStringLiteral("錯誤提示"));
}

void 會員視窗::積分隨新讀取(const ds::積分優惠內容& 舊, bool 拒絕後) {
  // A box the user has not changed since the old read shows the new one; a
  // box the user changed keeps the change, which a save then puts on the
  // new read. After a refused save, a box the other program changed too
  // shows the file's value, for the user to see before saving again.
  auto 跟隨 = [拒絕後](auto& 框, const QString& 舊文, const QString& 新文) {
    const QString 現 = 框.text();
    const QString& 顯示 = 拒絕後 ? ds::拒絕後欄(舊文, 現, 新文) : (現 == 舊文 ? 新文 : 現);
    if (顯示 != 現) 框.Text = 顯示;
  };
  for (int r = 0; r < ds::積分優惠列數; ++r) {
    const ds::積分優惠列& a = 舊.列[static_cast<size_t>(r)];
    const ds::積分優惠列& b = 已存優惠.列[static_cast<size_t>(r)];
    跟隨(兌點數(r), a.兌點數, b.兌點數);
    跟隨(兌商品(r), a.兌商品, b.兌商品);
    跟隨(兌存量(r), a.兌存量, b.兌存量);
    跟隨(兌備註(r), a.兌備註, b.兌備註);
    跟隨(優惠方式(r), a.優惠方式, b.優惠方式);
  }
  跟隨(兌點金額, 舊.兌點金額, 已存優惠.兌點金額);
}

std::vector<ds::積分優惠列> 會員視窗::優惠表() const {
  std::vector<ds::積分優惠列> out;
  for (int i = 0; i < ds::積分優惠列數; ++i)
    out.push_back({兌點數(i).text(), 優惠方式(i).text(), 兌商品(i).text(), 兌存量(i).text(), 兌備註(i).text()});
  return out;
}

bool 會員視窗::積點檔案存檔() {
  // A damaged file (its broken lines shown as empty rows, told) is written
  // over only when the user agrees: its broken rows are then stored empty,
  // the damaged file kept beside it first. Until then nothing writes it.
  if (已存優惠.讀取.read() && !已存優惠.損壞行.empty()) {
    QStringList 行;
    for (int line : 已存優惠.損壞行) 行 << QString::number(line);
    if (MsgBox(QStringLiteral("積分優惠檔案：") + ds::積分優惠檔 + QStringLiteral("\r\n第 ") + 行.join(u'、') +
                   QStringLiteral(" 行資料不完整，以空白列顯示；要用畫面上的優惠資料重寫積分優惠檔嗎? 原檔將保留為 ") +
                   ds::備份檔名(ds::積分優惠檔),
               vbYesNo + vbExclamation, QStringLiteral("錯誤提示")) != vbYes)
      return false;
  }
  std::vector<ds::積分優惠列> 列 = 優惠表();
  for (int i = 0; i < ds::積分優惠列數; ++i) {
    ds::積分優惠列& r = 列[static_cast<size_t>(i)];
    if (ds::整理積分優惠列(r)) {
      // Emptying the points hides the kind box and empties the row's cells;
      // the kind keeps its text.
      兌點數(i).Text = QString();
      兌商品(i).Text = QString();
      兌存量(i).Text = QString();
      兌備註(i).Text = QString();
    } else if (r.優惠方式 == k打折優惠) {
      兌商品(i).Text = r.兌商品;
    }
  }
  // Put on the offers file as it reads now; the boxes then show the file
  // as the save left it (stored), or as it reads now with the user's
  // changes the other program did not touch (a conflict).
  const ds::積分優惠內容 舊 = 已存優惠;
  const ds::存檔結果 結果 = ds::儲存積分優惠(已存優惠, 列, 兌點金額.text());
  if (結果 == ds::存檔結果::衝突) 積分隨新讀取(舊, true);
  if (結果 != ds::存檔結果::已儲存) return false;
  顯示積分();
  if (ui_common::hasMainWindow()) ui_common::主視窗().讀取點數折扣();
  return true;
}

void 會員視窗::積分_Click() {
  if (Val(兌點金額.text()) == 0) 兌點金額.Text = QString();
  for (Control* c : std::initializer_list<Control*>{&快速查詢窗, &兌換商品窗, &選擇範圍, &刪除或退貨, &數字框, &消費清單,
                                                    &消費歷史資料, &新增客戶窗})
    c->Visible = false;
  日期.隱藏全部();
  if (兌換窗A.visible()) {
    for (Control* c : std::initializer_list<Control*>{&兌換窗A, &兌換窗B, &柱子(0), &柱子(1)}) c->Visible = false;
  } else {
    for (Control* c : std::initializer_list<Control*>{&兌換窗A, &兌換窗B, &柱子(0), &柱子(1)}) c->Visible = true;
    兌換窗B.ZOrder(0);
    if (兌點金額.text().isEmpty()) 兌點金額.SetFocus();
  }
  提示(QStringLiteral("請輸入消費多少金額兌換一點"));
  兌換窗B.AutoRedraw = true;
  兌換窗B.Cls();
  兌換窗B.Box(0, 0, 兌換窗B.width() - 15, 兌換窗B.height() - 15, RGB(0, 48, 166));
  兌換窗B.AutoRedraw = false;
}

void 會員視窗::儲存累點_Click() {
  const bool 取消 = 兌點金額.text().isEmpty();
  if (取消) {
    MsgBox(QStringLiteral("沒有輸入 兌換金額 將會取消此積點功能"), vbExclamation, QStringLiteral("取消 積分功能 提示!"));
  } else if (Val(兌點金額.text()) == 0) {
    MsgBox(QStringLiteral("請輸入 消費多少金額 可兌換一點"), vbCritical, QStringLiteral("金額錯誤 提示!"));
    兌點金額.SetFocus();
    return;
  }
  if (!積點檔案存檔()) return;
  const QString 訊息 = 取消 ? QStringLiteral("完成積分兌點 功能取消") : QStringLiteral("完成兌換點數資料記錄");
  MsgBox(訊息, vbInformation, QStringLiteral("完成提示"));
  提示(訊息);
  if (fileExists(ds::會員客戶檔)) 讀取會員資料.Enabled = true;
}

void 會員視窗::關閉兌換_Click() {
  for (Control* c : std::initializer_list<Control*>{&數字框, &兌換商品窗, &兌換窗A, &兌換窗B, &柱子(0), &柱子(1)})
    c->Visible = false;
  快速查詢窗.Visible = true;
}

void 會員視窗::優惠方式_Change(int i) {
  const QString t = 優惠方式(i).text();
  // The kind the row holds, to tell a pick of another kind from a pick of
  // this one.
  優惠方式(i).Tag = t;
  // The item cell holds a discount rate (digits, typed as keys even with an
  // input method on) in a discount row, and a goods name otherwise.
  兌商品(i).setHolds(t == k打折優惠 ? Holds::Digits : Holds::Words);
  if (t == k兌換商品) {
    優惠方式(i).BackColor = Color(0x00C0FFC0);
    兌存量(i).Enabled = true;
  } else if (t == k打折優惠) {
    優惠方式(i).BackColor = Color(0x00C0C0FF);
    兌存量(i).Text = QString();
    兌存量(i).Enabled = false;
  }
  if (t != k優惠方式) {
    兌商品(i).Enabled = true;
    兌備註(i).Enabled = true;
  }
}

void 會員視窗::優惠方式_Click(int i) {
  // The kind the row already held picked again keeps what was typed for it:
  // only another kind makes the goods text of the old one meaningless.
  const bool 同方式 = 優惠方式(i).tag() == 優惠方式(i).text();
  鍵盤.隱藏();
  位置框.Visible = false;
  位置框.Tag = "N";
  優惠方式_Change(i);
  if (優惠方式(i).text() == k優惠方式) return;
  if (!同方式) 兌商品(i).Text = QString();
  兌商品(i).Enabled = true;
  兌備註(i).Enabled = true;
  兌商品(i).SetFocus();
  位置框.Move(2415, 兌商品(i).top() - 60, 3360, 315);
  位置框.Tag = QString::number(i) + u'B';
  位置框.Visible = true;
}

void 會員視窗::兌點數_Change(int i) {
  if (!兌點數(i).text().isEmpty()) {
    優惠方式(i).Visible = true;
    return;
  }
  優惠方式(i).Visible = false;
  兌商品(i).Text = QString();
  兌存量(i).Text = QString();
  兌備註(i).Text = QString();
}

void 會員視窗::兌商品_Change(int i) {
  const QString N = 兌商品(i).text();
  if (N.isEmpty() || 優惠方式(i).text() != k打折優惠) return;
  const double P = 100 * Val(QStringLiteral("0.") + N);
  提示(QStringLiteral(" 打 ") + N + QStringLiteral(" 折後、計算方式如下: 100元 = ") + numberText(P) + QStringLiteral("元"));
}

void 會員視窗::兌商品_KeyPress(int i, int& k) {
  if (!可存字元(k)) {
    k = 0;
    return;
  }
  if (優惠方式(i).text() == k打折優惠) {
    const bool ok = (k >= '0' && k <= '9') || k == 13 || k == 8 || k == 9 || k == 27;
    if (!ok) k = 0;
  }
}

void 會員視窗::格_Click(int i, char 欄) {
  TextBox* 框 = nullptr;
  if (欄 == 'A') {
    框 = &兌點數(i);
  } else if (欄 == 'B') {
    鍵盤.隱藏();
    if (優惠方式(i).text() == k打折優惠) 框 = &兌商品(i);
  } else if (欄 == 'C') {
    框 = &兌存量(i);
  } else {
    鍵盤.隱藏();
  }
  if (!框) return;
  鍵盤目標 = QString::number(i) + QChar(u'A' + (欄 - 'A'));
  鍵盤.顯示(框->left() + 兌換窗B.left() + 框->width() + 120, 框->top() + 兌換窗B.top() - 600);
}

void 會員視窗::放位置框(int i, char 欄) {
  int left = 270, width = 915, up = 45;
  TextBox* 框 = &兌點數(i);
  if (欄 == 'B') {
    left = 2430;
    width = 3315;
    框 = &兌商品(i);
  } else if (欄 == 'C') {
    left = 5790;
    框 = &兌存量(i);
  } else if (欄 == 'D') {
    left = 6750;
    width = 2715;
    up = 75;
    框 = &兌備註(i);
  }
  位置框.Move(left, 框->top() - up, width, 315);
  if (框->enabled()) 框->SetFocus();
  位置框.Tag = QString::number(i) + QChar(u'A' + (欄 - 'A'));
  位置框.Visible = true;
}

void 會員視窗::格_MouseMove(int i, char 欄) {
  const QString 方式 = 優惠方式(i).text();
  if (欄 == 'A') {
    提示(QStringLiteral("請在此輸入、需多少點數才有、優待"));
  } else if (欄 == 'B') {
    if (方式 == k兌換商品) 提示(QStringLiteral("請在此輸入、兌換商品名稱"));
    else if (方式 == k打折優惠) 提示(QStringLiteral("8折 請輸入8   95折 請輸入95   88折 請輸入88  等格式"));
  } else if (欄 == 'C') {
    if (方式 == k兌換商品) 提示(QStringLiteral("請在此輸入、兌換商品庫存量"));
  }
  if (位置框.tag() != QString::number(i) + QChar(u'A' + (欄 - 'A'))) 放位置框(i, 欄);
}

void 會員視窗::兌換窗B_MouseMove(int X, int Y) {
  if (X < 240 || Y < 500 || (X > 1200 && X < 2400) || (X > 9500 && X < 9700) || (Y > 6645 && Y < 6840)) {
    位置框.Visible = false;
    位置框.Tag = "N";
  }
}

TextBox* 會員視窗::鍵盤目標框() const {
  auto* self = const_cast<會員視窗*>(this);
  if (鍵盤目標 == u"1") return &self->兌點金額;
  if (鍵盤目標 == u"2") return &self->消費金額;
  if (鍵盤目標 == u"3") return &self->已兌點數;
  if (鍵盤目標.size() < 2) return nullptr;
  const QChar 欄 = 鍵盤目標.back();
  bool ok = false;
  const int r = 鍵盤目標.chopped(1).toInt(&ok);
  if (!ok || r < 0 || r >= ds::積分優惠列數) return nullptr;
  if (欄 == u'A') return &self->兌點數(r);
  if (欄 == u'B') return &self->兌商品(r);
  if (欄 == u'C') return &self->兌存量(r);
  return nullptr;
}

}  // namespace members
