// The two boards: orders in repair (right) and repaired orders waiting to
// be collected (left), 21 rows a page, the hover highlight and info strip,
// and the row clicks that open an order.
#include "platform/core/dates.h"
#include "repairs/repair_texts.h"
#include "repairs/repair_window.h"

using namespace platform;

namespace repairs {

namespace {
constexpr int 列數 = 21;
}

void 維修視窗::清空看板() {
  清空送修列();
  清空修好列();
}

void 維修視窗::清空送修列(int 起) {
  for (int i = 起; i < 列數; ++i) {
    送修字A(i).Tag = QString();
    送修字A(i).Caption = QString();
    送修字B(i).Text = QString();
    送修字C(i).Text = QString();
    送修字D(i).Caption = QString();
  }
}

// From the last row up: a pick-up button holding the focus passes it on
// once, not to the next button to be hidden (each a walk of the window's
// keyboard order).
void 維修視窗::清空修好列(int 起) {
  for (int i = 列數 - 1; i >= 起; --i) {
    兌換字A(i).Tag = QString();
    for (auto* arr : {&兌換字A, &兌換字B, &兌換字C, &兌換字D}) (*arr)(i).Caption = QString();
    確定取走(i).Visible = false;
    確定取走(i).Tag = QString();
  }
}

void 維修視窗::顯示看板() {
  for (Control* c : std::initializer_list<Control*>{&維修窗A, &修選窗A, &維修窗B, &修選窗B}) c->Visible = true;
}

namespace {

struct 看板填寫 {
  維修視窗& w;
  Date 今天 = today();

  void 送修列(int row, int p) {
    const data_store::維修記錄& r = w.維修表.記錄[static_cast<size_t>(p)];
    w.送修字A(row).Caption = 月日文字(r.登記日期);
    w.送修字A(row).Tag = QString::number(p);
    w.送修字B(row).Text = r.送修商品;
    w.送修字C(row).Text = r.故障現象;
    w.送修字D(row).Caption = 等待天數(r.登記日期, 今天);
  }
  void 修好列(int row, int p) {
    const data_store::維修記錄& r = w.維修表.記錄[static_cast<size_t>(p)];
    w.兌換字A(row).Tag = QString();
    w.兌換字A(row).Caption = 月日文字(r.修好日期);
    w.兌換字B(row).Caption = r.送修人;
    w.兌換字C(row).Caption = r.電話;
    w.兌換字D(row).Caption = 費用合計(r.維修費, r.手續費);
    w.確定取走(row).Tag = QString::number(p);
    w.確定取走(row).Visible = true;
  }
};

}  // namespace

// A board's rows from its page offset: the orders in its state, after
// the first `跳過` of them, 21 at most; a full page shows the down arrow.
// Each row is written in place and the rows after the last order emptied:
// a row that shows what it showed before is left as it is (a reload after
// one change redraws the rows that changed, not every row twice).
void 維修視窗::填入看板(bool 送修, int 跳過) {
  看板填寫 填{*this};
  const int 狀態 = 送修 ? 0 : 1;
  int 數 = 0, 列 = 0;
  for (int p = 0; p < 維修筆數() && 列 < 列數; ++p) {
    if (狀態值(維修表.記錄[static_cast<size_t>(p)].維修狀態) != 狀態) continue;
    if (++數 <= 跳過) continue;
    if (送修) 填.送修列(列++, p);
    else 填.修好列(列++, p);
  }
  if (送修) 清空送修列(列);
  else 清空修好列(列);
  if (列 == 列數) (送修 ? B窗下選 : A窗下選).Visible = true;
}

void 維修視窗::寫入表格() {
  for (Image* a : {&A窗下選, &A窗上選, &B窗下選, &B窗上選}) a->Visible = false;
  修選窗A.Tag = "0";
  修選窗B.Tag = "0";
  填入看板(true, 0);
  填入看板(false, 0);
  for (const data_store::維修記錄& r : 維修表.記錄)
    if (狀態值(r.維修狀態) == 2) {
      查詢鈕.灰化(false);
      break;
    }
  if (!維修資料清單.visible()) 顯示看板();
}

// A board's page again from the offset its arrow strip holds: the up
// arrow shown past the first page, the down arrow on a full page.
void 維修視窗::續查看板(bool 送修) {
  Image& 上選 = 送修 ? B窗上選 : A窗上選;
  上選.Visible = false;
  (送修 ? B窗下選 : A窗下選).Visible = false;
  const int 跳過 = (送修 ? 修選窗B : 修選窗A).tag().toInt();
  填入看板(送修, 跳過);
  上選.Visible = 跳過 > 0;
}

void 維修視窗::送修區_MouseMove(int Y) {
  亮起框.Visible = false;
  const int r = Y < 0 ? -1 : Y / 300;
  if (QString::number(r) != 送修區.tag()) {
    位置框.Visible = r >= 0 && r < 列數;
    位置框.Top = 300 * r + 510;
    位置框.Tag = QString::number(r);
    送修區.Tag = QString::number(r);
  }
  if (r >= 0 && r < 列數) {
    查詢(0).Caption = 送修字B(r).text();
    查詢(1).Caption = 送修字C(r).text();
  }
  文字說明(1).Caption = QStringLiteral("故障現象");
  操縱說明1.Caption = QStringLiteral("若送修商品修好、可點擊(送修商品)完成修好記錄");
}

void 維修視窗::已修區_MouseMove(int Y) {
  位置框.Visible = false;
  const int r = Y < 0 ? -1 : Y / 300;
  if (QString::number(r) != 已修區.tag()) {
    亮起框.Visible = r >= 0 && r < 列數;
    亮起框.Top = 300 * r + 495;
    已修區.Tag = QString::number(r);
  }
  if (r >= 0 && r < 列數) 顯示修好資訊(r);
  文字說明(1).Caption = QStringLiteral("修理位置");
  操縱說明1.Caption = QStringLiteral("指向送修商敏、顯示維修資料");
}

void 維修視窗::復原箭頭(bool 送修) {
  (送修 ? B下鈕 : A下鈕).復原();
  (送修 ? B上鈕 : A上鈕).復原();
}

// The pointer on a board's frame, off its rows: no row highlighted.
void 維修視窗::離開看板(bool 送修) {
  復原箭頭(送修);
  (送修 ? 送修區 : 已修區).Tag = "99";
  (送修 ? 位置框 : 亮起框).Visible = false;
  文字說明(1).Caption = 送修 ? QStringLiteral("故障現象") : QStringLiteral("修理位置");
}

void 維修視窗::送修字B_Click(int Index) {
  新增維修窗.Visible = false;
  // The order of the box clicked (the highlight may still stand on the row
  // hovered last).
  if (Index < 0 || Index >= 列數 || 送修字A(Index).tag().isEmpty()) return;
  bool ok = false;
  const int k = 送修字A(Index).tag().toInt(&ok);
  if (!ok || k < 0 || k >= 維修筆數()) return;
  選定維修 = k;
  顯示訂單欄(8);
  for (TextBox* t : {&修好日期, &維修費, &手續費, &修理位置}) {
    t->Text = QString();
    t->Enabled = true;
  }
  新增儲存.Visible = false;
  儲存修改.Visible = false;
  修好儲存.Enabled = false;
  修好儲存.Visible = true;
  修好儲存.ZOrder(0);
  顯示訂單窗(1);
}

void 維修視窗::兌換字_Click(int Index) {
  const int k = 取走列(Index);
  if (k < 0) return;
  選定維修 = k;
  修好商品資料();
}

int 維修視窗::取走列(int Index) const {
  bool ok = false;
  const int k = 確定取走(Index).tag().toInt(&ok);
  return 確定取走(Index).visible() && ok && k >= 0 && k < 維修筆數() ? k : -1;
}

// The info strip for a row of the repaired board: its item and repair
// location, or nothing on an empty row.
void 維修視窗::顯示修好資訊(int r) {
  const int k = 取走列(r);
  查詢(0).Caption = k >= 0 ? 維修表.記錄[static_cast<size_t>(k)].送修商品 : QString();
  查詢(1).Caption = k >= 0 ? 維修表.記錄[static_cast<size_t>(k)].修理位置 : QString();
}

void 維修視窗::確定取走_MouseMove(int Index) {
  亮起框.Top = 300 * Index + 495;
  亮起框.Visible = true;
  顯示修好資訊(Index);
  文字說明(1).Caption = QStringLiteral("修理位置");
  操縱說明1.Caption = QStringLiteral("若維修商品已經取走、可點擊此按鈕");
}

void 維修視窗::確定取走_Click(int Index) {
  const int k = 取走列(Index);
  if (k < 0) return;
  const int 答 = MsgBox(QStringLiteral("確定 ") + 維修表.記錄[static_cast<size_t>(k)].送修商品 +
                            QStringLiteral(" 維修商品已經取走了嗎 ?"),
                        vbQuestion | vbYesNo, QStringLiteral("商品取走"));
  if (答 == vbYes) {
    std::vector<data_store::維修記錄> 畫面 = 維修表.記錄;
    畫面[static_cast<size_t>(k)].維修狀態 = QStringLiteral("2");
    儲存訂單(畫面, QStringLiteral("完成維修商品取走記錄"), QStringLiteral("完成提示"), vbExclamation);
  }
  亮起框.Visible = false;
}

}  // namespace repairs
