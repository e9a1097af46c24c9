// The returns box 退換貨窗: the goods rung up as row 0 of the sale table (and,
// for an exchange, the goods taken instead as row 1) are looked up in the
// month sales files of a chosen period; the cashier picks the line that
// comes back, sets how much of it and how much money goes back and, for an
// exchange, how much of the new goods goes out; the box shows the money to
// pay out or to collect. It changes no file (storing: returns_finish.cpp).
#include <QPainter>

#include "data_store/data_store.h"
#include "platform/core/cp950.h"
#include "platform/core/dates.h"
#include "platform/core/values.h"
#include "sales_screen/main_window.h"
#include "ui_common/picture_store.h"
#include "sales_screen/design.h"
#include "ui_common/aligned_list.h"
#include "ui_common/picture_drawing.h"

using namespace platform;
using namespace sales_screen;
using namespace sales_screen::設計;
namespace ds = data_store;

namespace {

constexpr Color 深紅 = 0x000000C0;
constexpr Color 區底色 = 0x00F4EDE6;

// A picture button face (w x h pixels) with its words, raised or pressed;
// drawn when first shown.
Picture 按鈕圖(const QString& 文字, QColor 色, bool 凹, int w, int h) {
  return Picture(QSize(w, h), [=] {
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.fillRect(img.rect(), 凹 ? 色.darker(125) : 色);
    ui_common::畫斜邊(p, img.rect(), 凹, QColor(255, 255, 255), QColor(70, 70, 70));
    p.setFont(ui_common::字型(h * 2 / 3, true, QStringLiteral("新細明體")));
    p.setPen(Qt::white);
    p.drawText(img.rect().translated(凹 ? 1 : 0, 凹 ? 1 : 0), Qt::AlignCenter, 文字);
    p.end();
    return img;
  }, 文字 + (凹 ? QStringLiteral("(1)") : QStringLiteral("(0)")));
}

// The sign beside the difference (196 x 53 pixels): an arrow into the till
// for money collected, out of it for money given back; drawn when first
// shown.
Picture 差價圖(bool 補收) {
  const int w = 196, h = 53;
  return Picture(QSize(w, h), [=] {
    QImage img = ui_common::新圖(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor 色 = 補收 ? QColor(200, 30, 30) : QColor(20, 130, 40);
    p.setPen(QPen(色.darker(130), 2));
    p.setBrush(色);
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 8, 8);
    p.setPen(Qt::white);
    p.setFont(ui_common::字型(26, true, QStringLiteral("新細明體")));
    p.drawText(QRect(0, 0, w, h), Qt::AlignCenter,
               補收 ? QStringLiteral("補收金額 ➜") : QStringLiteral("➜ 退還金額"));
    p.end();
    return img;
  }, 補收 ? QStringLiteral("補收圖") : QStringLiteral("歸還圖"));
}

// The price options of a goods row: captions with their prices, each price
// in its Tag; 優惠售價 chosen when the goods has one, else 單件售價; an option
// without a price is disabled. Gives the chosen option's index.
int 設定價格選項(ControlArray<OptionButton>& 選項, const sales_screen::價格組& P) {
  const char* 名[] = {"單件售價：", "會員定價：", "優惠售價："};
  for (int k = 0; k < 3; ++k) {
    選項(k).Caption = QString::fromUtf8(名[k]) + P[k].text();
    選項(k).Tag = P[k].text();
  }
  const int 選 = P[sales_screen::優惠價] > Currency{} ? 2 : 0;
  選項(選).Value = true;
  for (int k = 0; k < 3; ++k) 選項(k).Enabled = P[k] != Currency{};
  return 選;
}

// The option of a group that is chosen, -1 none.
int 選定項(const ControlArray<OptionButton>& 選項) {
  for (int k = 0; k < 3; ++k)
    if (選項(k).value()) return k;
  return -1;
}

Currency 金額(const QString& 文字) { return Currency::fromText(文字); }

constexpr int 差價寬 = 5400;  // from Left 3480 to just before 確定換貨 (Left 9000)

// The difference in its big bold face, made smaller step by step when it
// would not fit on one line (a wrapped label would show only the sign).
void 顯示差價(Label& l, const QString& 文字) {
  FontSetting f{QStringLiteral("新細明體"), 48, true};
  while (f.size > 12 && textWidthTwips(f, 文字) > 差價寬 - 60) f.size -= 6;
  l.Font = f;
  l.Caption = 文字;
}

}  // namespace

// ---- Design values and wiring -----------------------------------------------------------

void 主視窗::建立退換貨控制項() {
  for (int i = 0; i <= 1; ++i) {
    Image& 退 = 退貨圖.add(i);
    退.Picture = 按鈕圖(QStringLiteral("退貨"), QColor(214, 96, 40), i == 1, 68, 21);
    退.Visible = false;
    Image& 換 = 換貨圖.add(i);
    換.Picture = 按鈕圖(QStringLiteral("換貨"), QColor(40, 110, 200), i == 1, 68, 21);
    換.Visible = false;
  }
  退換鈕.設外觀表(0, {退貨圖(0).Picture, {}, 退貨圖(1).Picture, {}});
  退換鈕.設外觀表(1, {換貨圖(0).Picture, {}, 換貨圖(1).Picture, {}});
  for (int i = 0; i <= 1; ++i) 退換貨鈕(i).MousePointer = vbHandPointer;

  退換貨窗.BackColor = vbWhite;

  // ---- Top strip: the period.
  Label& 讀取 = 標籤.add(9, &退換貨窗);
  讀取.Move(240, 165, 480, 255);
  讀取.Caption = QStringLiteral("讀取");
  讀取.BackStyle = 0;
  讀取.Font = FontSetting{QStringLiteral("新細明體"), 12, true};
  const char* 期間[] = {"七天", "本月", "三個月", "今年", "去年"};
  for (int i = 0, left = 780; i < 5; ++i) {
    OptionButton& o = 近期選項.add(i);
    const int 寬 = i == 2 ? 1140 : 840;
    o.Move(left, 120, 寬, 330);
    left += 寬 + 60;
    o.Caption = QString::fromUtf8(期間[i]);
    o.Font = FontSetting{QStringLiteral("新細明體"), 12};
    o.BackColor = vbWhite;
  }
  近期選項(0).Value = true;
  Label& 相同 = 標籤.add(11, &退換貨窗);
  相同.Move(5580, 165, 1800, 255);
  相同.Caption = QStringLiteral("內相同的資料");
  相同.BackStyle = 0;
  相同.Font = FontSetting{QStringLiteral("新細明體"), 12, true};
  點選提示.Move(8280, 165, 2520, 255);
  點選提示.Caption = QStringLiteral("請點選 要退貨的資料");
  點選提示.ForeColor = 深紅;
  點選提示.BackStyle = 0;
  點選提示.Font = FontSetting{QStringLiteral("新細明體"), 12, true};
  點選提示.Visible = false;

  歷史清單.Move(240, 480, 11175, 2985);
  歷史清單.Font = FontSetting{QStringLiteral("細明體"), 11.25};

  // ---- The picked line and the return fields.
  auto 區 = [](PictureBox& 框, int top, int height) {
    框.Move(240, top, 11175, height);
    框.BorderStyle = 1;
    框.BackColor = 區底色;
  };
  auto 標 = [](Label& l, int left, int top, int width, const QString& 文字) {
    l.Move(left, top, width, 285);
    l.Caption = 文字;
    l.BackStyle = 0;
    l.Font = FontSetting{QStringLiteral("新細明體"), 12};
  };
  auto 數字框 = [](TextBox& t, int left, int top) {
    t.Move(left, top, 1320, 330);
    t.Font = FontSetting{QStringLiteral("新細明體"), 12, true};
    t.Alignment = 1;
    t.IMEMode = 3;
    t.MaxLength = 15;
  };
  區(退貨資料區, 3600, 1575);
  const char* 退題[] = {"條碼：", "退換品：", "交易數量：", "收款金額："};
  標(退標籤.add(0), 120, 105, 7800, QString::fromUtf8(退題[0]));
  標(退標籤.add(1), 120, 435, 7800, QString::fromUtf8(退題[1]));
  標(退標籤.add(2), 120, 795, 2400, QString::fromUtf8(退題[2]));
  標(退標籤.add(3), 120, 1155, 2400, QString::fromUtf8(退題[3]));
  標(退換標籤.add(10), 2640, 795, 1200, QStringLiteral("退貨數量："));
  數字框(退貨數量, 3840, 765);
  標(退換標籤.add(11), 2640, 1155, 1200, QStringLiteral("退款金額："));
  數字框(退款金額, 3840, 1125);
  標(退換標籤.add(1), 5400, 795, 2640, QStringLiteral("保留數量："));
  標(退換標籤.add(0), 5400, 1155, 2640, QStringLiteral("剩餘金額："));
  for (int k = 0; k < 3; ++k) {
    OptionButton& o = 退選價格.add(k);
    o.Move(8280, 105 + k * 450, 2760, 330);
    o.Font = FontSetting{QStringLiteral("新細明體"), 12};
    o.BackColor = 區底色;
  }

  // ---- The exchange goods.
  區(換貨資料區, 5280, 1215);
  標(換標籤.add(0), 120, 105, 7800, QStringLiteral("條碼："));
  標(換標籤.add(1), 120, 435, 7800, QStringLiteral("交換品："));
  標(退換標籤.add(12, &換貨資料區), 120, 795, 1200, QStringLiteral("交換數量："));
  數字框(換貨數量, 1320, 765);
  標(退換標籤.add(13, &換貨資料區), 2880, 795, 720, QStringLiteral("金額："));
  數字框(換款金額, 3600, 765);
  換貨數量.Text = QStringLiteral("0");
  換款金額.Text = QStringLiteral("0");
  退貨數量.setHolds(Holds::Quantity);
  換貨數量.setHolds(Holds::Quantity);
  退款金額.setHolds(Holds::Amount);
  換款金額.setHolds(Holds::Amount);
  for (int k = 0; k < 3; ++k) {
    OptionButton& o = 換選價格.add(k);
    o.Move(8280, 60 + k * 375, 2760, 330);
    o.Font = FontSetting{QStringLiteral("新細明體"), 12};
    o.BackColor = 區底色;
  }

  // ---- The difference and the two confirm buttons.
  for (Image* 圖 : {&補收圖, &歸還圖}) {
    圖->Move(360, 6810, 2940, 795);
    圖->Stretch = true;
    圖->Picture = 差價圖(圖 == &補收圖);
    圖->Visible = false;
  }
  // The difference runs from beside its sign to the confirm buttons, so that
  // amounts of thousands show whole (it is made smaller only beyond that).
  for (Label* l : {&收補金額, &退還金額}) {
    l->Move(3480, 6720, 差價寬, 960);
    l->Font = FontSetting{QStringLiteral("新細明體"), 48, true};
    l->BackStyle = 0;
    l->Caption = QStringLiteral("0");
    l->Visible = false;
  }
  收補金額.ForeColor = 0x000000FF;
  退還金額.ForeColor = 0x00008000;
  struct 鈕 {
    CommandButton* b;
    int left;
    const char* 文字;
  };
  for (const 鈕& d : {鈕{&確定換貨, 9000, "確定換貨"}, 鈕{&確定退貨, 9840, "確定退貨"}}) {
    d.b->Move(d.left, 6720, 1575, 855);
    d.b->Caption = QString::fromUtf8(d.文字);
    d.b->Font = FontSetting{QStringLiteral("新細明體"), 14.25, true};
    d.b->Visible = false;
    d.b->Enabled = false;
  }
}

void 主視窗::連接退換貨事件() {
  退換貨鈕.onClick = [this](int i) { 退換貨鈕_Click(i); };
  近期選項.onMouseUp = [this](int i, int, int, int, int) { 近期選項_MouseUp(i); };
  歷史清單.onMouseUp = [this](int, int, int, int) { 歷史清單_MouseUp(); };
  歷史清單.onMouseMove = [this](int, int, int, int) { 歷史清單_MouseMove(); };
  退換貨窗.onMouseMove = [this](int, int, int, int) { 退換貨窗_MouseMove(); };
  退選價格.onMouseUp = [this](int i, int, int, int, int) { 退選價格_MouseUp(i); };
  換選價格.onMouseUp = [this](int i, int, int, int, int) { 換選價格_MouseUp(i); };
  退貨數量.onKeyUp = [this](int&, int) { 退貨數量_KeyUp(); };
  退款金額.onKeyUp = [this](int&, int) { 退款金額_KeyUp(); };
  換貨數量.onKeyUp = [this](int&, int) { 換貨數量_KeyUp(); };
  退款金額.onChange = [this] { 計算差價(); };
  換款金額.onChange = [this] { 計算差價(); };
  退貨數量.onKeyPress = [this](int& k) { 退換數字_KeyPress(k, false); };
  換貨數量.onKeyPress = [this](int& k) { 退換數字_KeyPress(k, false); };
  退款金額.onKeyPress = [this](int& k) { 退換數字_KeyPress(k, true); };
  換款金額.onKeyPress = [this](int& k) { 退換數字_KeyPress(k, true); };
  確定退貨.onClick = [this] { 確定退貨_Click(); };
  確定換貨.onClick = [this] { 確定換貨_Click(); };
}

// ---- The buttons on the sale table ----------------------------------------------------------

// ---- Opening: the past lines of the goods ------------------------------------------------------

void 主視窗::重設退貨欄位() {
  const char* 題[] = {"條碼：", "退換品：", "交易數量：", "收款金額："};
  for (int k = 0; k < 4; ++k) 退標籤(k).Caption = QString::fromUtf8(題[k]);
  退貨數量.Text = QString();
  退款金額.Text = QString();
  確定退貨.Enabled = false;
  確定換貨.Enabled = false;
  // A return or exchange acts only on a line picked from the list as it is.
  近期選定 = -1;
  選定記錄序號 = -1;
}

void 主視窗::退換貨鈕_Click(int Index) {
  if (帳目筆數 < Index + 1) return;
  近期交易表.clear();
  近期交易筆數 = 0;
  歷史清單.Clear();
  重設退貨欄位();
  退換標籤(0).Caption = QStringLiteral("剩餘金額：");
  退換標籤(1).Caption = QStringLiteral("保留數量：");
  if (Index == 0) 換款金額.Text = QStringLiteral("0");
  設定價格選項(退選價格, 帳目表格.價格[0]);
  換出品.reset();
  if (Index == 1)
    換出品 = 換出品項{帳目表格.條碼編號[1], 帳目表格.物品類別[1], 帳目表格.商品名稱[1],
                      帳目表格.規格名稱[1], 帳目表格.出售成本[1]};

  // The month files of the period, oldest first.
  const Date 今天 = today();
  std::vector<std::pair<int, int>> 月份;
  auto 加月 = [&](int 年, int 月) {
    while (月 < 1) {
      月 += 12;
      年 -= 1;
    }
    月份.emplace_back(年, 月);
  };
  if (近期選項(0).value()) {
    const Date 起 = addDays(今天, -7);
    加月(起.year, 起.month);
    if (起.year != 今天.year || 起.month != 今天.month) 加月(今天.year, 今天.month);
  } else if (近期選項(1).value()) {
    加月(今天.year, 今天.month);
  } else if (近期選項(2).value()) {
    for (int k = 2; k >= 0; --k) 加月(今天.year, 今天.month - k);
  } else if (近期選項(3).value() || 近期選項(4).value()) {
    const int 年 = 近期選項(3).value() ? 今天.year : 今天.year - 1;
    for (int m = 1; m <= 12; ++m) 加月(年, m);
  }
  std::vector<platform::ReadStatus> 未讀月份;
  for (const auto& [年, 月] : 月份)
    if (platform::ReadStatus 讀 = 載入出售資料(年, 月); 讀.unreadable()) 未讀月份.push_back(std::move(讀));
  ds::報告無法讀取(未讀月份);

  if (近期交易筆數 == 0) {
    歷史清單.AddItem(QStringLiteral("查無近期 相同消費資料"));
    退換貨窗.Visible = true;
    退換貨窗.ZOrder(0);
    return;
  }

  確定退貨.Visible = true;
  退貨資料區.Visible = true;
  確定換貨.Visible = false;
  換貨資料區.Visible = false;
  if (Index == 1) {
    確定退貨.Visible = false;
    確定換貨.Visible = true;
    換貨資料區.Visible = true;
    換標籤(0).Caption = QStringLiteral("條碼：") + 換出品->條碼編號;
    換標籤(1).Caption = QStringLiteral("交換品：") + 換出品->物品類別 + u' ' + 換出品->商品名稱 + u' ' +
                       換出品->規格名稱;
    換貨數量.Text = QStringLiteral("1");
    const int 選 = 設定價格選項(換選價格, 帳目表格.價格[1]);
    換款金額.Text = 帳目表格.價格[1][選].text();
  }

  // Column-aligned lines in the fixed-pitch font: the header, then the
  // lines from the last read (the newest) to the first.
  auto 格 = [](const 近期交易& t) {
    return std::array<QString, 7>{t.出售日期, t.條碼編號, t.物品類別, t.商品名稱, t.規格名稱, t.數量, t.出售金額};
  };
  const std::array<QString, 7> 表頭{QStringLiteral("出售日期"), QStringLiteral("條碼號"), QStringLiteral("分類"),
                                   QStringLiteral("品名"), QStringLiteral("規格"), QStringLiteral("數量"),
                                   QStringLiteral("成交價")};
  ui_common::自動排列 表(QStringList(表頭.begin(), 表頭.end()));
  for (int i = 0; i < 近期交易筆數; ++i) {
    const auto 列 = 格(近期交易表[static_cast<size_t>(i)]);
    表.加入(QStringList(列.begin(), 列.end()));
  }
  表.填入(歷史清單);
  退換貨窗.Visible = true;
  退換貨窗.ZOrder(0);
}

// Adds the lines of one month file that are the goods of row 0: the same
// category and a valid date (within the last seven days for 七天), and by the
// input mode the same code (barcode), the same name and variant
// (list), or the same code, name and variant (pictures).
platform::ReadStatus 主視窗::載入出售資料(int 年, int 月) {
  if (!fileExists(ds::出售記錄檔名(年, 月))) return {};
  const QString 條碼 = 帳目表格.條碼編號[0], 類別 = 帳目表格.物品類別[0], 名稱 = 帳目表格.商品名稱[0],
                規格 = 帳目表格.規格名稱[0];
  const bool 七天 = 近期選項(0).value();
  const Date 今天 = today();
  const int 方式 = 商品輸入方式(1).value() ? 1 : 商品輸入方式(2).value() ? 2 : 0;
  const ds::出售記錄檔 檔 = ds::逐筆讀取出售記錄檔(年, 月, [&](const ds::出售記錄& r, int n) {
    if (r.物品類別 != 類別) return;
    const std::optional<Date> 日 = parseDate(r.出售日期);
    if (!日) return;
    if (七天) {
      const long long 天 = daysBetween(*日, 今天);
      if (天 < 0 || 天 > 7) return;
    }
    const bool 同條碼 = r.條碼編號 == 條碼, 同品名 = r.商品名稱 == 名稱 && r.規格名稱 == 規格;
    if ((方式 == 0 && !同條碼) || (方式 == 1 && !同品名) || (方式 == 2 && !(同條碼 && 同品名))) return;
    近期交易 t{r.出售日期, r.條碼編號, r.物品類別, r.商品名稱, r.規格名稱, r.數量, r.出售金額,
               QString::number(n), ds::列出出售記錄{年, 月, n, r}};
    近期交易表.push_back(std::move(t));
  });
  近期交易筆數 = static_cast<int>(近期交易表.size());
  // A damaged file is not repaired here: the lines before the damage are
  // listed and the cashier is told.
  if (檔.損壞)
    MsgBox(QStringLiteral("讀取交易資料時發現錯誤，只列出錯誤之前的資料：") + ds::出售記錄檔名(年, 月),
           vbExclamation, QStringLiteral("錯誤提示"));
  return 檔.讀取;
}

void 主視窗::近期選項_MouseUp(int Index) {
  // The option released on is the period, also when its click comes after.
  近期選項(Index).Value = true;
  if (退換貨鈕(0).Visible) 退換貨鈕_Click(0);
  else if (退換貨鈕(1).Visible) 退換貨鈕_Click(1);
}

// ---- Picking a line --------------------------------------------------------------------------------

void 主視窗::歷史清單_MouseUp() {
  重設退貨欄位();
  退換標籤(0).Caption = QStringLiteral("剩餘金額：0");
  退換標籤(1).Caption = QStringLiteral("保留數量：0");
  const int p = 歷史清單.ListIndex;
  if (p >= 1 && 近期交易筆數 > 0) {
    近期選定 = 歷史清單.ListCount - p - 1;
    const 近期交易& t = 近期交易表[static_cast<size_t>(近期選定)];
    退標籤(0).Caption = QStringLiteral("條碼：") + t.條碼編號;
    退標籤(1).Caption = QStringLiteral("退換品：") + t.物品類別 + u' ' + t.商品名稱 + u' ' + t.規格名稱;
    退標籤(2).Caption = QStringLiteral("交易數量：") + t.數量;
    退標籤(3).Caption = QStringLiteral("收款金額：") + t.出售金額;
    // By default the whole line comes back for the whole amount.
    退貨數量.Text = numberText(Val(t.數量));
    退款金額.Text = numberText(Val(t.出售金額));
    選定記錄序號 = static_cast<int>(Val(t.記錄序號));
    if (確定退貨.visible()) 確定退貨.Enabled = true;
    if (確定換貨.visible()) 確定換貨.Enabled = true;
  }
  計算差價();
}

void 主視窗::歷史清單_MouseMove() {
  if (歷史清單.ListCount <= 1) return;
  點選提示.Visible = true;
  操縱說明1.Caption = QStringLiteral("點選近期 交易記錄 選擇退貨商品");
}

void 主視窗::退換貨窗_MouseMove() {
  點選提示.Visible = false;
  操縱說明1.Caption = QString();
}

// ---- Refund, exchange amount, difference -------------------------------------------------------------

// The refund for the pieces coming back at the chosen unit price (the price
// of the goods as rung up now), and what stays on the line.
void 主視窗::退款重算(bool 檢查數量) {
  if (近期選定 < 0) return;
  const 近期交易& t = 近期交易表[static_cast<size_t>(近期選定)];
  const double q = Val(退貨數量.text()), Q = Val(t.數量);
  bool 重算 = true;
  if (檢查數量 && q > Q) {
    const QString 訊息 = QStringLiteral("錯誤提示! 退貨數量 大於 購買數量");
    操縱說明1.Caption = 訊息;
    MsgBox(訊息, vbInformation, QStringLiteral("錯誤提示"));
    重算 = false;
  }
  const int k = 選定項(退選價格);
  if (重算 && k >= 0) 退款金額.Text = (金額(退選價格(k).tag()) * q).text();
  退換標籤(0).Caption = QStringLiteral("剩餘金額：") + (金額(t.出售金額) - 金額(退款金額.text())).text();
  退換標籤(1).Caption = QStringLiteral("保留數量：") + numberText(Q - q);
}

void 主視窗::退選價格_MouseUp(int Index) {
  // The option released on is the price, also when its click comes after.
  退選價格(Index).Value = true;
  退款重算(false);
}

void 主視窗::退貨數量_KeyUp() { 退款重算(true); }

void 主視窗::退款金額_KeyUp() {
  if (近期選定 < 0) return;
  const 近期交易& t = 近期交易表[static_cast<size_t>(近期選定)];
  if (金額(退款金額.text()) > 金額(t.出售金額)) {
    操縱說明1.Caption = QStringLiteral("錯誤提示! 退款金額 大於 收款金");
    MsgBox(QStringLiteral("錯誤提示! 退款金額 大於 收款金額"), vbInformation, QStringLiteral("錯誤提示"));
  }
}

void 主視窗::換款重算() {
  const int k = 選定項(換選價格);
  if (k >= 0) 換款金額.Text = (金額(換選價格(k).tag()) * Val(換貨數量.text())).text();
}

void 主視窗::換選價格_MouseUp(int Index) {
  換選價格(Index).Value = true;
  換款重算();
}

void 主視窗::換貨數量_KeyUp() { 換款重算(); }

void 主視窗::退換數字_KeyPress(int& KeyAscii, bool 小數點) {
  const int k = KeyAscii;
  if ((k >= '0' && k <= '9') || k == 8 || k == 9 || k == 13 || k == 27 || (小數點 && k == '.')) return;
  KeyAscii = 0;
}

// Money back (a minus sign) or money to collect (a plus sign). Equal amounts
// owe nothing either way: both sums are hidden, so that an earlier pick's
// difference does not tell the cashier to collect or pay out money.
void 主視窗::計算差價() {
  const Currency R = 金額(退款金額.text()), X = 金額(換款金額.text());
  const auto 設定 = [](bool 顯示, Label& 金額欄, Image& 圖, const QString& 文字) {
    if (顯示) {
      顯示差價(金額欄, 文字);
    } else {
      金額欄.Caption = QStringLiteral("0");
    }
    圖.Visible = 顯示;
    金額欄.Visible = 顯示;
  };
  設定(X > R, 收補金額, 補收圖, X > R ? QStringLiteral("＋") + (X - R).text() : QString());
  設定(X < R, 退還金額, 歸還圖, X < R ? QStringLiteral("－") + (R - X).text() : QString());
}

// ---- Design of the box's frame --------------------------------------------------------

// The returns box and its close picture (its contents: 建立退換貨控制項).
void 主視窗::設計退換貨窗外框() {
  退換貨窗.Move(240, 720, 11610, 7815);
  退換貨窗.BorderStyle = 0;
  退換貨窗.BackColor = 面板底色;
  退換貨窗.Visible = false;
  Image& 關閉4 = 關閉視窗.add(4, &退換貨窗);
  關閉4.Move(11040, 120, 315, 315);
  關閉4.Picture = ui_common::圖庫::圖("關閉暗");
}
