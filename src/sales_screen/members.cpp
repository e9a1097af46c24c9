// The member row of the checkout box: the three lookup lists that narrow to
// the typed beginning, loading the members (讀取會員), picking one, and the
// points and discount of the member picked (打折計算).
#include "data_store/data_store.h"
#include "data_store/members.h"
#include "platform/core/cp950.h"
#include "platform/core/values.h"
#include "sales_screen/main_window.h"
#include "ui_common/picture_store.h"
#include "sales_screen/design.h"
#include "sales_screen/points.h"

using namespace platform;
using namespace sales_screen;
using namespace sales_screen::設計;
namespace ds = data_store;

void 主視窗::讀取會員() {
  會員填入.忘記();
  累積點數.Visible = false;
  已兌換點.Visible = false;
  享有折扣.Visible = false;
  打折前金額.Visible = false;
  // A discount shown before is undone in the rows and the total.
  還原折扣();
  累積金額.Text = 結帳總額.text();
  累積點數.Caption = QStringLiteral("累積點數");
  享有折扣.Caption = QStringLiteral("享有折扣");
  for (int 框 = 0; 框 <= 2; ++框) {
    會員清單(框).Clear();
    會員框(框).Text = QString();
  }
  消費金額.Text = QString();
  選定會員 = -1;
  選定卡號.clear();
  選定姓名.clear();
  選定電話.clear();
  會員卡號.Tag = QString();

  const ds::會員檔 檔 = ds::讀取會員客戶檔();
  if (檔.讀取.unreadable()) {
    // No member is offered from a file that did not read; nor is one
    // written to it while its read fails.
    ds::報告無法讀取({檔.讀取});
    return;
  }
  if (檔.讀取.absent()) return;
  for (size_t i = 0; i < 檔.記錄.size(); ++i) {
    const ds::會員記錄& m = 檔.記錄[i];
    會卡清單.AddItem(m.會員卡號);
    會卡清單.setItemData(會卡清單.NewIndex, static_cast<long long>(i));
    姓名清單.AddItem(m.會員姓名);
    姓名清單.setItemData(姓名清單.NewIndex, roundEven(Val(m.已兌點數)));
    電話清單.AddItem(m.電話);
    電話清單.setItemData(電話清單.NewIndex, roundEven(Val(m.消費金額)));
  }
  查詢窗.Visible = true;
  if (檔.損壞)
    MsgBox(檔.讀完 ? ds::會員檔損壞說明(檔)
                   : QStringLiteral("會員資料檔案第 %1 行損壞，只列出前 %2 位會員：").arg(檔.損壞行).arg(檔.記錄.size()) +
                         ds::會員客戶檔,
           vbExclamation, QStringLiteral("錯誤提示"));
}

// ---- Finding a member --------------------------------------------------------------------------

void 主視窗::會員框_Click(int 框) { 會員清單(框).ZOrder(0); }

void 主視窗::會員框_GotFocus(int 框) {
  TextBox& t = 會員框(框);
  t.SelStart = 0;
  t.SelLength = t.text().size();
}

// After every key: an empty box lists every member again; otherwise the
// entries whose text does not begin with the box's text leave all three
// lists, so that they stay parallel. Deleting a character brings none back.
void 主視窗::會員框_KeyUp(int 框) {
  const QString 文字 = 會員框(框).text();
  if (文字.isEmpty()) {
    讀取會員();
    return;
  }
  ListBox& 清單 = 會員清單(框);
  for (int i = 清單.ListCount - 1; i >= 0; --i) {
    if (清單.List(i).startsWith(文字)) continue;
    會卡清單.RemoveItem(i);
    姓名清單.RemoveItem(i);
    電話清單.RemoveItem(i);
  }
}

namespace {

bool 編輯鍵(int k) { return k == 8 || k == 9 || k == 13 || k == 27; }

}  // namespace

void 主視窗::會員卡號_KeyPress(int& KeyAscii) {
  if (編輯鍵(KeyAscii)) return;
  if (!((KeyAscii >= '0' && KeyAscii <= '9') || (KeyAscii >= 'A' && KeyAscii <= 'Z'))) KeyAscii = 0;
}

void 主視窗::會員電話_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13) {
    實收金額.SetFocus();
    return;
  }
  if (編輯鍵(KeyAscii)) return;
  if (!((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '-' || KeyAscii == ' ' || KeyAscii == '(' ||
        KeyAscii == ')'))
    KeyAscii = 0;
}

void 主視窗::會員姓名_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13) {
    實收金額.SetFocus();
    return;
  }
  if (編輯鍵(KeyAscii)) return;
  // The name is stored: nothing the member file cannot carry.
  if (KeyAscii == 34 || KeyAscii == 22 || KeyAscii < 0 || KeyAscii > 0xFFFF ||
      !cp950::canEncode(QChar(static_cast<char16_t>(KeyAscii))))
    KeyAscii = 0;
}

// ---- Picking a member ----------------------------------------------------------------------------

void 主視窗::會員清單_Click(int 框) {
  const int i = 會員清單(框).ListIndex;
  if (i < 0) return;
  // A box that already shows the member's text is left as it is (the box
  // typed in keeps its caret).
  會員填入.填入(姓名清單.List(i),
                {{&會員卡號, 會卡清單.List(i)},
                 {&會員姓名, 姓名清單.List(i)},
                 {&會員電話, 電話清單.List(i)},
                 {&消費金額, QString::number(電話清單.ItemData(i))}});
  已兌換點.Caption = QStringLiteral("已兌換點 : ") + QString::number(姓名清單.ItemData(i));
  會員卡號.Tag = QString::number(會卡清單.ItemData(i));
  選定會員 = static_cast<int>(會卡清單.ItemData(i));
  選定卡號 = 會卡清單.List(i);
  選定姓名 = 姓名清單.List(i);
  選定電話 = 電話清單.List(i);
  查詢窗.Visible = false;
  實收金額.SetFocus();
  if (Val(兌點金額.text()) != 0) 打折計算();
}

// The name typed on past the member picked: that member is let go, the
// boxes the pick filled get back what they held (a box typed in keeps it),
// and the sale is a new member's; a discount of the member's points goes
// with it.
void 主視窗::會員姓名_Change() {
  if (!會員填入.名稱為(會員姓名.text())) return;
  選定會員 = -1;
  選定卡號.clear();
  選定姓名.clear();
  選定電話.clear();
  會員卡號.Tag = QString();
  已兌換點.Caption = QStringLiteral("已兌換點 : 0");
  if (Val(兌點金額.text()) != 0) 打折計算();
}

// ---- Points and discount ---------------------------------------------------------------------------

void 主視窗::打折計算() {
  累積點數.Tag = QStringLiteral("0");
  累積點數.Caption = QStringLiteral("累積點數 : 0");
  // Always from the undiscounted amounts: a discount is never applied twice.
  還原折扣();
  累積金額.Text = 結帳總額.text();
  const sales_screen::折扣判定 d = sales_screen::打折計算(Val(消費金額.text()), Val(兌點金額.text()), 打折優惠表, 打折筆數);
  累積點數.Tag = QString::number(d.點數);
  累積點數.Caption = QStringLiteral("累積點數 : ") + QString::number(d.點數);
  享有折扣.Tag = d.折數.isEmpty() ? QStringLiteral("0") : d.折數;
  if (d.折數.isEmpty()) {
    享有折扣.Caption = QStringLiteral("享有折扣 : 無");
    累積點數.Visible = true;
    已兌換點.Visible = true;
    享有折扣.Visible = true;
    打折前金額.Visible = false;
    return;
  }
  std::vector<Currency> 原價;
  for (int r = 0; r < 帳目筆數; ++r) 原價.push_back(帳目表格.成交價[r]);
  const std::optional<sales_screen::折後金額> 折後 = sales_screen::套用折扣(原價, d.折扣率);
  if (!折後) {
    MsgBox(QStringLiteral("執行折扣計算時候發生錯誤，請查看出售金額是否正確"), vbCritical,
           QStringLiteral("折扣計算錯誤 提示!"));
    return;
  }
  享有折扣.Caption = QStringLiteral("享有折扣 : ") + d.折數 + QStringLiteral("折");
  打折前金額.Caption = QStringLiteral("打折前金額 : ") + 結帳總額.text();
  for (int r = 0; r < 帳目筆數; ++r) {
    const Currency 新 = 折後->列[static_cast<size_t>(r)];
    折扣前金額_.push_back({帳目表格.商品序號[r], 帳目表格.成交價[r], 新});
    帳目表格.成交價[r] = 新;
    成交價(r).Text = 新.text();
  }
  // What the rows add up to is what is charged.
  累積金額.Text = 折後->總額.text();
  累積點數.Visible = true;
  已兌換點.Visible = true;
  享有折扣.Visible = true;
  打折前金額.Visible = true;
}

// Puts back the rows' amounts from before a points discount, each only while
// the row still holds the same goods at the discounted amount (a row edited
// since keeps what was typed). The amounts were noted in row order; a row
// removed since leaves its note unused, and the rows after it, moved up,
// still find theirs.
void 主視窗::還原折扣() {
  size_t 下一 = 0;
  for (int r = 0; r < 帳目筆數 && 下一 < 折扣前金額_.size(); ++r) {
    for (size_t k = 下一; k < 折扣前金額_.size(); ++k) {
      const 折扣列& c = 折扣前金額_[k];
      if (帳目表格.商品序號[r] != c.商品序號 || 帳目表格.成交價[r] != c.折後) continue;
      帳目表格.成交價[r] = c.原價;
      成交價(r).Text = c.原價.text();
      下一 = k + 1;
      break;
    }
  }
  折扣前金額_.clear();
}

// ---- Design -----------------------------------------------------------------------------

// The member lookup panel (its lists: 設計會員列).
void 主視窗::設計查詢窗外框() {
  查詢窗.Move(240, 1920, 1935, 6465);
  查詢窗.BorderStyle = 0;
  查詢窗.BackColor = 面板底色;
  查詢窗.Visible = false;
}

// The member row of the checkout box with its close pictures, and the
// lookup panel's three lists on one place.
void 主視窗::設計會員列() {
  // ---- The member row.
  會員提示.Move(120, 5640, 2760, 240);
  會員提示.Caption = QStringLiteral("新增會員 或 快速查詢資料");
  會員提示.ForeColor = 0x0000FFFF;
  會員提示.BackColor = 0x00800000;
  const struct {
    Label* l;
    int x, y;
    const char* 字;
  } 標題[] = {{&卡號, 240, 6000, "卡號"}, {&姓名, 2640, 6000, "姓名"}, {&電話, 4560, 6000, "電話"},
              {&累積消費, 7080, 6060, "累積消費"}};
  for (const auto& t : 標題) {
    t.l->Move(t.x, t.y, 600, 300);
    t.l->AutoSize = true;
    t.l->BackStyle = 0;
    // A size below the boxes' 12 pt, so that 累積消費 ends before its box.
    t.l->Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 11, .bold = true};
    t.l->Caption = QString::fromUtf8(t.字);
  }
  會員卡號.Move(840, 6000, 1740, 330);
  會員姓名.Move(3240, 6000, 1260, 330);
  會員電話.Move(5160, 6000, 1860, 330);
  for (TextBox* t : {&會員卡號, &會員姓名, &會員電話}) {
    t->Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 12, .bold = true};
    t->Alignment = 2;
  }
  會員卡號.MaxLength = 50;
  會員姓名.MaxLength = 10;
  會員電話.MaxLength = 25;
  會員卡號.IMEMode = 3;
  會員電話.IMEMode = 3;
  會員卡號.setHolds(Holds::Code);
  會員姓名.setHolds(Holds::Words);
  會員電話.setHolds(Holds::Phone);
  消費金額.setHolds(Holds::Amount);
  消費金額.Move(8040, 6060, 840, 270);
  消費金額.Locked = true;
  消費金額.ForeColor = vbWhite;
  消費金額.BackColor = 0x00800000;
  消費金額.Alignment = 2;
  消費金額.Text = QStringLiteral("0");
  for (Label* l : {&累積點數, &已兌換點, &享有折扣, &打折前金額}) {
    l->AutoSize = true;
    l->BackStyle = 0;
    l->Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9, .bold = true};
  }
  累積點數.Move(7080, 5580, 1800, 240);
  累積點數.Caption = QStringLiteral("累積點數");
  累積點數.Visible = false;
  已兌換點.Move(7080, 5820, 1800, 240);
  享有折扣.Move(3000, 5640, 2400, 240);
  享有折扣.Caption = QStringLiteral("享有折扣");
  享有折扣.ForeColor = vbRed;
  享有折扣.Visible = false;
  打折前金額.Move(5640, 5640, 2400, 240);
  打折前金額.ForeColor = vbRed;
  打折前金額.Visible = false;
  Picture1.Move(8940, 5520, 525, 435);
  Picture1.BorderStyle = 0;
  Picture1.BackColor = 結算框.BackColor;
  const char* 關閉圖[] = {"關閉暗", "關閉亮", "關閉凹"};
  Image* 關閉會員[] = {&關閉會員1, &關閉會員2, &關閉會員3};
  for (int i = 0; i < 3; ++i) {
    關閉會員[i]->Move(120, 60, 315, 315);
    關閉會員[i]->Picture = ui_common::圖庫::圖(QString::fromUtf8(關閉圖[i]));
    關閉會員[i]->Visible = i == 0;
  }

  // ---- The member lookup panel: three lists on one place.
  for (ListBox* l : {&電話清單, &姓名清單, &會卡清單}) {
    l->Move(120, 180, 1695, 6105);
    l->Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 11.25};
  }
}

void 主視窗::連接會員列() {
  關閉會員1.onMouseMove = [this](int, int, int, int) { 關閉會員1_MouseMove(); };
  關閉會員2.onMouseDown = [this](int, int, int, int) { 關閉會員2_MouseDown(); };
  關閉會員3.onMouseMove = [this](int, int, int, int) { 關閉會員3_MouseMove(); };

  for (int 框 = 0; 框 <= 2; ++框) {
    TextBox& t = 會員框(框);
    t.onClick = [this, 框] { 會員框_Click(框); };
    t.onGotFocus = [this, 框] { 會員框_GotFocus(框); };
    t.onKeyUp = [this, 框](int&, int) { 會員框_KeyUp(框); };
    會員清單(框).onClick = [this, 框] { 會員清單_Click(框); };
  }
  會員卡號.onKeyPress = [this](int& k) { 會員卡號_KeyPress(k); };
  會員姓名.onKeyPress = [this](int& k) { 會員姓名_KeyPress(k); };
  會員姓名.onChange = [this] { 會員姓名_Change(); };
  會員電話.onKeyPress = [this](int& k) { 會員電話_KeyPress(k); };
}


ListBox& 主視窗::會員清單(int 框) { return 框 == 0 ? 會卡清單 : 框 == 1 ? 姓名清單 : 電話清單; }
TextBox& 主視窗::會員框(int 框) { return 框 == 0 ? 會員卡號 : 框 == 1 ? 會員姓名 : 會員電話; }
