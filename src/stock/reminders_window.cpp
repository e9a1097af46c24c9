// The start state's totals and its two reminder tables: the lots with the
// smallest quantities (with quick restock) and the lots nearest to expiry.
#include "stock/stock_window.h"
#include "ui_common/font_setting.h"

namespace stock {

using namespace platform;
using ui_common::字型規格;
namespace ds = data_store;

namespace {

// Colors are written blue, green, red: this one is a dark red and the next a full blue.
const Color k名稱色(0x000000C0);
const Color k選中色(0x00FF0000);
// The widest name that leaves the columns where they are: names start at 180, so they end at 2820
// at most, short of the line at 3000.
constexpr int k寬界 = 2640;

}  // namespace

// Creates the totals and both tables with empty rows; 自動計算_Timer fills them later and moves the
// columns if a name needs more room.
void 庫存管理::建立提醒() {
  for (Label* l : {&總數量, &總數量2, &總進貨, &總進貨2}) {
    l->Font = 字型規格(14.25, true);
    l->AutoSize = true;
    l->BackStyle = 0;
    l->Tag = "0";
  }
  // The labels ending in 2 are gray copies set 10 right and 15 down, which gives the totals a
  // shadow.
  總數量.Move(480, 1950);
  總數量2.Move(490, 1965);
  總進貨.Move(3600, 1950);
  總進貨2.Move(3610, 1965);
  總數量.ForeColor = Color(0x00008000);
  總進貨.ForeColor = Color(0x00800080);
  總數量2.ForeColor = 總進貨2.ForeColor = Color(0x00C0C0C0);
  總數量.Caption = 總數量2.Caption = QStringLiteral("庫存總數量");
  總進貨.Caption = 總進貨2.Caption = QStringLiteral("進貨總價");
  總計框.Move(240, 1860, 7185, 465);
  總計框.ShapeType = 4;
  總計框.BorderColor = Color(0x0000FFFF);
  // Brought to the front so that the gray copies lie behind the colored text.
  for (Label* l : {&總數量, &總進貨}) l->ZOrder(0);

  struct 標 {
    int k;
    PictureBox* 窗;
    const char* 文字;
    int 左;
  };
  // The numbers are control indexes, not an order: 自動計算_Timer moves 0, 1, 6 and 22 by them. 22 and
  // 4 are the table titles, with a larger font and a higher place.
  const 標 標題[] = {{22, &數量表窗, "前 十五 項  庫存數量 提示表", 900}, {0, &數量表窗, "庫 存 名 稱", 1000},
                     {1, &數量表窗, "剩餘量", 3060},                    {6, &數量表窗, "補貨", 3945},
                     {4, &保質表窗, "前 十五 項  保質期限 提示表", 1600}, {5, &保質表窗, "庫 存 種 類", 480},
                     {3, &保質表窗, "庫 存 名 稱", 2900},               {2, &保質表窗, "保質期", 5400}};
  for (const 標& t : 標題) {
    Label& l = 說明文字.add(t.k, t.窗);
    l.Font = 字型規格(t.k == 22 || t.k == 4 ? 12 : 11.25, true);
    l.AutoSize = true;
    l.BackStyle = 0;
    l.Caption = QString::fromUtf8(t.文字);
    l.Move(t.左, t.k == 22 || t.k == 4 ? 120 : 480);
  }
  數量線條.X1 = 數量線條.X2 = 3000;
  數量線條2.X1 = 數量線條2.X2 = 3900;
  for (platform::Line* l : {&數量線條, &數量線條2}) {
    l->Y1 = 420;
    l->Y2 = 5590;
  }
  for (int k = 0; k < 提醒列數; ++k) {
    // Rows are 300 apart: row 2 has its labels at 1440 and its button at 1395.
    const int 上 = 840 + 300 * k;
    Label& n = 排名庫存.add(k);
    n.Font = 字型規格(11.25);
    n.ForeColor = k名稱色;
    n.AutoSize = true;
    n.BackStyle = 0;
    n.Move(180, 上);
    Label& q = 排名數量.add(k);
    q.Move(3420, 上, 480, 255);
    q.Alignment = 2;
    q.BackStyle = 0;
    CommandButton& b = 補貨按鈕.add(k);
    b.Move(3915, 795 + 300 * k, 600, 300);
    b.Caption = QStringLiteral("補貨");
    b.Visible = false;
    // These are column centers, not left edges: the name column, centered on 3300 and 2400 wide,
    // starts at 2100.
    const int 左[] = {840, 3300, 5640};
    const int 寬[] = {1800, 2400, 720};
    int j = 0;
    for (ControlArray<Label>* a : {&排名種類, &排名名稱, &排名期限}) {
      Label& l = a->add(k);
      l.Move(左[j] - 寬[j] / 2 + (j == 2 ? 0 : 0), 上, 寬[j], 255);
      l.Alignment = 2;
      l.BackStyle = 0;
      ++j;
    }
  }
}

void 庫存管理::自動計算_Timer() {
  // Makes each start of the timer run once; whoever wants fresh figures enables it again.
  自動計算.Enabled = false;
  const 提醒資料 r = 計算提醒(today());
  int w = 0;
  for (int k = 0; k < 提醒列數; ++k) {
    // Fewer lots than rows is normal: the rows left over get empty texts, so nothing from an
    // earlier filling remains.
    const bool 有 = k < static_cast<int>(r.數量.size());
    補貨按鈕(k).Visible = false;
    排名庫存(k).Caption = 有 ? r.數量[static_cast<size_t>(k)].名稱 : QString();
    排名數量(k).Caption = 有 ? r.數量[static_cast<size_t>(k)].值 : QString();
    // The lot's slot travels in the tag and is read back by 補貨按鈕_Click.
    補貨按鈕(k).Tag = 有 ? QString::number(r.數量[static_cast<size_t>(k)].序號) : QString();
    if (有 && !排名庫存(k).caption().isEmpty()) 補貨按鈕(k).Visible = true;
    // Measured after the caption is set, because the label sizes itself to its text.
    w = std::max(w, 排名庫存(k).width());
    const bool 期 = k < static_cast<int>(r.保質.size());
    排名種類(k).Caption = 期 ? r.保質[static_cast<size_t>(k)].種類 : QString();
    排名名稱(k).Caption = 期 ? r.保質[static_cast<size_t>(k)].名稱 : QString();
    排名期限(k).Caption = 期 ? r.保質[static_cast<size_t>(k)].值 : QString();
  }
  // A long name widens the low-stock table (it never shrinks back).
  if (w > k寬界) {
    // Each place builds on the one before, so the order matters. With w = 3000 the first line goes
    // to 3360, the second to 4260, the buttons to 4275, and the table becomes 4275 + 600 + 45 =
    // 4920 wide; the expiry table then moves to its right.
    數量線條.X1 = 數量線條.X2 = w + 360;
    說明文字(1).Left = 數量線條.x1() + 60;
    數量線條2.X1 = 數量線條2.X2 = 數量線條.x1() + 900;
    說明文字(6).Left = 數量線條2.x1() + 60;
    for (int k = 0; k < 提醒列數; ++k) {
      排名數量(k).Left = 數量線條2.x1() - 排名數量(k).width() - 240;
      補貨按鈕(k).Left = 數量線條2.x1() + 15;
    }
    數量表窗.Width = 補貨按鈕(0).left() + 補貨按鈕(0).width() + 15 + 30;
    說明文字(22).Left = (數量表窗.width() - 說明文字(22).width()) / 2;
    說明文字(0).Left = (數量線條.x1() - 說明文字(0).width()) / 2;
    保質表窗.Left = 數量表窗.left() + 數量表窗.width() + 120;
  }
  總數量.Tag = r.總數量;
  總進貨.Tag = r.總進貨;
  總數量.Caption = 總數量2.Caption = QStringLiteral("庫存總數量 : ") + r.總數量;
  總進貨.Caption = 總進貨2.Caption = QStringLiteral("全部進價金額 : ") + r.總進貨;
  // The captions must be set first: the second total starts 240 after the first one's new width,
  // and the shadows and the frame follow from there.
  總進貨.Left = 總數量.left() + 總數量.width() + 240;
  總數量2.Left = 總數量.left() + 10;
  總進貨2.Left = 總進貨.left() + 10;
  總計框.Width = 總進貨.left() + 總進貨.width();
}

void 庫存管理::補貨按鈕_Click(int k) {
  const int 序號 = static_cast<int>(Val(補貨按鈕(k).tag()));
  // The tag dates from the last filling, and the lot table may have changed since, so the slot is
  // checked before it is used.
  if (序號 < 0 || 序號 >= ds::庫存商品筆數) return;
  選定批 = 序號;
  開啟補貨窗(序號, 數量表窗.width() + 數量表窗.left() - 60, 補貨按鈕(k).top() + 數量表窗.top() - 300);
  for (int j = 0; j < 提醒列數; ++j) {
    排名庫存(j).Font = 字型規格(11.25);
    排名庫存(j).ForeColor = k名稱色;
  }
}

void 庫存管理::補貨按鈕_MouseMove(int k) {
  // The other rows are reset first, so at most one name is highlighted when the mouse goes
  // straight from one button to the next.
  for (int j = 0; j < 提醒列數; ++j) {
    if (j == k) continue;
    排名庫存(j).Font = 字型規格(11.25);
    排名庫存(j).ForeColor = k名稱色;
  }
  if (排名庫存(k).caption().isEmpty()) return;
  排名庫存(k).Font = 字型規格(11.25, true);
  排名庫存(k).ForeColor = k選中色;
  提示(QStringLiteral("滑鼠點擊 進行快速 補貨記錄 (建議從第一項開始補貨，若不再出售建議刪除)"));
}

void 庫存管理::數量表窗_MouseMove() {
  // The mouse is on the table's bare area, off the buttons, so the highlight and the hint end
  // here.
  for (int j = 0; j < 提醒列數; ++j) {
    排名庫存(j).Font = 字型規格(11.25);
    排名庫存(j).ForeColor = k名稱色;
  }
  提示(QString());
}

void 庫存管理::連接提醒() {
  自動計算.onTimer = [this] { 自動計算_Timer(); };
  補貨按鈕.onClick = [this](int k) { 補貨按鈕_Click(k); };
  補貨按鈕.onMouseMove = [this](int k, int, int, int, int) { 補貨按鈕_MouseMove(k); };
  數量表窗.onMouseMove = [this](int, int, int, int) { 數量表窗_MouseMove(); };
}

}  // namespace stock
