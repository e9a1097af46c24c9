// The goods list: the window's own load of the goods table, the multi-buy
// texts, the category filter, the ranking and totals on the window's
// surface, the column-aligned list with its twelve column boxes (saved as
// the option "出售勾選"), the choice of a line, printing through the
// list-printing page, and the name filter of the stock pick list.
#include "data_store/goods_stock.h"
#include "data_store/options.h"
#include "data_store/settings.h"
#include "data_store/store.h"
#include "goods_catalogue/catalogue_window.h"
#include "goods_catalogue/logic.h"
#include "ui_common/aligned_list.h"

using namespace platform;
using namespace goods_catalogue;
namespace ds = data_store;
using goods_catalogue::排名項;

namespace {

const QString k全部種類 = QStringLiteral("● 全部種類 ●");

struct 欄 {
  const char* 勾選;
  int 左;
  const char* 標題;
};
const 欄 k欄表[12] = {
    {"條碼", 0, "條碼號"},      {"類別", 720, "分類"},      {"名稱", 1440, "名稱"},
    {"規格", 2160, "規格"},     {"成本", 2880, "出售成本"}, {"定價", 3600, "定價"},
    {"會員價", 4320, "會員價"}, {"優惠價", 5280, "優惠價"}, {"稅金", 6240, "稅金"},
    {"多件價", 6960, "多件優惠價"}, {"賣出量", 7920, "賣出數量"}, {"備註", 8880, "備註"},
};

// The quantity as numberText writes its value: a plain whole number (digits
// without a leading zero, below 15 of them) is that text already.
QString 數量文字(const QString& v) {
  const qsizetype n = v.size();
  bool 整數 = n > 0 && n < 15 && (v[0] != u'0' || n == 1);
  for (qsizetype i = 0; 整數 && i < n; ++i) 整數 = v[i] >= u'0' && v[i] <= u'9';
  return 整數 ? v : numberText(Val(v));
}

}  // namespace

void 出售設定::建立清單() {
  查詢清單.Visible = false;
  查詢清單.Font = FontSetting{.name = QStringLiteral("細明體"), .size = 11.25};
  查詢清單.ForeColor = RGB(0, 122, 185);
  查詢清單.BackColor = RGB(255, 212, 212);
  查詢清單.Move(240, 1800, 11625, 7170);
  查詢清單.onClick = [this] { 查詢清單_Click(); };

  選項框.Move(240, 1365, 11655, 375);
  選項框.BorderStyle = 0;
  選項框.BackColor = RGB(142, 171, 255);
  選項框.Visible = false;
  for (int k = 0; k < 12; ++k) {
    CheckBox& c = 顯示選項.add(k);
    c.Move(k欄表[k].左, 90, k == 6 || k == 7 || k == 9 || k == 10 ? 960 : 720, 255);
    c.Caption = QString::fromUtf8(k欄表[k].勾選);
    c.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9.75};
    c.ForeColor = RGB(0, 0, 128);
    c.BackColor = RGB(142, 171, 255);
    c.Value = 1;
  }
  // Stored once the box has changed (its click follows the mouse release),
  // so that the option holds what the boxes show.
  顯示選項.onClick = [this](int i) {
    if (!顯項還原中_) 顯示選項_MouseUp(i);
  };
  顯示種類.Move(9600, 0, 1575, 315);
  顯示種類.setHolds(Holds::Words);
  顯示種類.onClick = [this] { 自動排列.Enabled = true; };

  讀取檔案.Interval = 150;
  讀取檔案.onTimer = [this] { 讀取檔案_Timer(); };
  自動排列.Interval = 200;
  自動排列.onTimer = [this] { 自動排列_Timer(); };

  // The ranking on the window's surface.
  線框.Move(360, 1800, 5385, 435);
  線框.BorderColor = RGB(0, 0, 128);
  const FontSetting 粗 = FontSetting{.name = QStringLiteral("新細明體"), .size = 11.25, .bold = true};
  struct 總 {
    Label* l;
    int x, y;
    Color c;
    const char* cap;
  };
  const 總 總表[] = {{&總項數2, 615, 1935, RGB(192, 192, 192), "販賣商品"},
                     {&總項數, 600, 1920, RGB(0, 0, 192), "販賣商品"},
                     {&總出量2, 3375, 1935, RGB(192, 192, 192), "出售商品數量"},
                     {&總出量, 3360, 1920, RGB(192, 0, 0), "出售商品數量"}};
  for (const 總& t : 總表) {
    t.l->Move(t.x, t.y);
    t.l->Font = 粗;
    t.l->ForeColor = t.c;
    t.l->BackStyle = 0;
    t.l->AutoSize = true;
    t.l->Caption = QString::fromUtf8(t.cap);
  }
  總項數.onChange = [this] { 總項數2.Caption = 總項數.caption(); };
  總出量.onChange = [this] { 總出量2.Caption = 總出量.caption(); };

  for (int k = 0; k <= 18; ++k) {
    Shape& s = 排名表.add(k);
    s.FillStyle = 0;
    s.BackStyle = 1;
    if (k == 0 || k == 18) {
      s.ShapeType = 4;  // rounded rectangle
      s.Move(360, k == 0 ? 2400 : 7200, 3705, k == 0 ? 1155 : 1035);
      s.FillColor = RGB(64, 64, 64);
      s.BorderColor = RGB(64, 64, 64);
    } else {
      s.Move(360, k == 1 ? 2820 : 3180 + 300 * (k - 2), 3705, k == 1 ? 375 : 315);
      s.FillColor = k % 2 ? RGB(212, 255, 227) : RGB(212, 212, 255);
      s.BorderColor = RGB(160, 160, 160);
    }
  }
  排名表(18).ZOrder(1);
  排名表(0).ZOrder(1);
  Label& 題 = 說明文字.add(22);
  題.Move(600, 2520, 3150, 300);
  題.Alignment = 2;
  題.ForeColor = vbWhite;
  題.BackStyle = 0;
  題.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 12, .bold = true};
  題.Caption = QStringLiteral("前 十六 項 商 品 出 售 排 行");
  for (int i = 0; i < 2; ++i) {
    Label& l = 說明文字.add(i);
    l.Move(i == 0 ? 600 : 2880, 2880);
    l.AutoSize = true;
    l.BackStyle = 0;
    l.ForeColor = RGB(0, 0, 255);
    l.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 12, .bold = true};
    l.Caption = i == 0 ? QStringLiteral("出 售 商 品 名 稱") : QStringLiteral("已出售量");
  }
  for (int k = 0; k < 16; ++k) {
    Label& n = 排名商品.add(k);
    Label& q = 排名售量.add(k);
    n.Move(k < 10 ? 495 : 480, 3240 + 300 * k);
    q.Move(k < 10 ? 3360 : 3345, 3240 + 300 * k);
    for (Label* l : {&n, &q}) {
      l->Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 11.25};
      l->ForeColor = RGB(192, 0, 0);
      l->BackStyle = 0;
      l->AutoSize = true;
      l->Caption = QStringLiteral("0");
    }
    q.Alignment = 2;
  }
  分割線.X1 = 2760;
  分割線.Y1 = 2835;
  分割線.X2 = 2760;
  分割線.Y2 = 7995;
  分割線.BorderColor = RGB(128, 128, 128);
}

// ---- Goods load ----------------------------------------------------------------

void 出售設定::讀取檔案_Timer() {
  BusyPointer 忙碌;  // ten thousand goods read and listed
  讀取檔案.Enabled = false;
  ds::讀取出售設定();
  列出商品表();
}

// The lists, the ranking and the multi-buy notes made from the goods table
// as it is (read by the caller; a refused save has put it back to the file).
void 出售設定::列出商品表() {
  const int n = ds::出售商品筆數;
  多件說明表.assign(static_cast<size_t>(n), QString());
  // A "0" of the multi-buy fields shows as nothing (the table keeps it).
  for (int i = 0; i < n; ++i) {
    const ds::出售商品& g = std::as_const(ds::出售商品表)[i];
    多件說明表[static_cast<size_t>(i)] = goods_catalogue::多件說明(零為空(g.多件數), 零為空(g.多件價));
  }
  const QStringList 類別 = goods_catalogue::排序類別(
      n, [](int i) -> const QString& { return std::as_const(ds::出售商品表)[i].物品類別; });
  if (!類別.isEmpty()) {
    顯示種類.Clear();
    for (const QString& c : 類別) 顯示種類.AddItem(c);
    顯示種類.AddItem(k全部種類, 0);
    顯示種類.Text = k全部種類;
  }
  // The chosen line belonged to the list as it was.
  功能選項(2).Enabled = false;
  刪除.Enabled = false;
  if (功能選項(0).value()) {
    繪製清單窗();
    自動排列.Enabled = true;
  }
  if (n > 0) 自動計算();
}

void 出售設定::自動計算() {
  std::vector<排名項> 工作;
  工作.reserve(static_cast<size_t>(ds::出售商品筆數));
  for (int i = 0; i < ds::出售商品筆數; ++i) {
    const ds::出售商品& g = std::as_const(ds::出售商品表)[i];
    工作.push_back(排名項{g.商品名稱, 數量文字(g.賣出數量)});
  }
  總出量.Tag = goods_catalogue::總出量(工作);
  const auto 排行 = goods_catalogue::出售排行(std::move(工作));
  for (int k = 0; k < 16; ++k) {
    排名商品(k).Caption = 排行[static_cast<size_t>(k)].名稱;
    排名售量(k).Caption = 排行[static_cast<size_t>(k)].數量;
  }
  總項數.Caption = QStringLiteral("出售商品數量 ") + QString::number(ds::出售商品筆數) + QStringLiteral(" 項");
  總出量.Caption = QStringLiteral("出售商品數量 : ") + 總出量.tag();
  總項數2.Left = 總項數.left() + 10;
  總出量2.Left = 總出量.left() + 10;

  int 最寬 = 2100;
  for (int k = 0; k < 16; ++k) 最寬 = std::max(最寬, 排名商品(k).width());
  if (最寬 > 2100) {
    分割線.X1 = 最寬 + 600;
    分割線.X2 = 分割線.x1();
    說明文字(1).Left = 分割線.x1() + 120;
    for (int k = 0; k <= 18; ++k) 排名表(k).Width = 分割線.x1() + 920;
    for (int k = 0; k < 16; ++k) 排名售量(k).Left = 分割線.x1() + 240;
  }
  說明文字(22).Left = (排名表(0).width() - 說明文字(22).width()) / 2 + 360;
}

// ---- List build --------------------------------------------------------------------

void 出售設定::自動排列_Timer() {
  自動排列.Enabled = false;
  if (增加.visible()) return;
  查詢清單.Clear();
  顯示槽.clear();
  // A rebuilt list has no chosen line.
  功能選項(2).Enabled = false;
  刪除.Enabled = false;

  const bool 全部 = 顯示種類.text() == k全部種類;
  const QString 種類 = 顯示種類.text();
  std::array<bool, 12> 勾{};
  for (int k = 0; k < 12; ++k) 勾[k] = 顯示選項(k).value() == 1;
  // Headings of the columns switched off stay empty: they add nothing.
  QStringList 標題;
  for (int k = 0; k < 12; ++k) 標題 << (勾[k] ? QString::fromUtf8(k欄表[k].標題) : QString());
  ui_common::自動排列 表(標題);
  const QString 無;
  // The cells of a row; those of the columns switched off stay empty.
  std::array<QStringView, 12> 列;
  for (int i = 0; i < ds::出售商品筆數; ++i) {
    const ds::出售商品& g = std::as_const(ds::出售商品表)[i];
    if (!全部 && g.物品類別 != 種類) continue;
    const QString& 多件 = static_cast<size_t>(i) < 多件說明表.size() ? 多件說明表[static_cast<size_t>(i)] : 無;
    // A tax of "0" shows as nothing.
    const QString* 稅 = 零為空(g.稅金).isEmpty() ? &無 : &g.稅金;
    const QString* 值[12] = {&g.條碼編號, &g.物品類別, &g.商品名稱, &g.規格名稱, &g.出售成本, &g.定價,
                            &g.會員價,   &g.優惠價,   稅,          &多件,       &g.賣出數量, &g.備註};
    for (size_t k = 0; k < 12; ++k)
      if (勾[k]) 列[k] = *值[k];
    表.加入(列);
    顯示槽.push_back(i);
  }
  // The heading first, then the rows from the last (the newest good) up.
  表.填入(查詢清單);
  查詢清單.setHorizontalExtent(1300);
  if (查詢清單.listCount() > 1) 列印.Enabled = true;
  選項框.Visible = true;
}

void 出售設定::查詢清單_Click() {
  const int j = 查詢清單.listIndex();
  if (j < 0) return;
  if (j == 0) {
    功能選項(2).Enabled = false;
    刪除.Enabled = false;
    return;
  }
  const int 列 = 查詢清單.listCount() - j - 1;
  if (列 < 0 || 列 >= static_cast<int>(顯示槽.size())) return;
  選定商品 = 顯示槽[static_cast<size_t>(列)];
  功能選項(2).Enabled = true;
  刪除.Enabled = true;
}

void 出售設定::顯示選項_MouseUp(int) {
  自動排列.Enabled = true;
  QString v;
  for (int k = 0; k < 12; ++k) v += 顯示選項(k).value() == 1 ? u'1' : u'0';
  if (!ds::儲存選項設定(QStringLiteral("出售勾選"), v)) 顯示選項值();
}

void 出售設定::列印_Click() {
  鍵盤.隱藏();
  if (Form* p = openWindow(QStringLiteral("P_列印"))) {
    p->Show();
    p->ZOrder(0);
    p->Tag = QStringLiteral("1");
  }
}

// ---- Stock name filter -----------------------------------------------------------

void 出售設定::查詢種類_Click() {
  查詢名稱.Clear();
  const QString 種類 = 查詢種類.text();
  QStringList 名稱們;
  QSet<QString> 已有;
  for (int i = ds::庫存商品筆數 - 1; i >= 0; --i) {
    const ds::品名& p = std::as_const(ds::庫存品名表)[i];
    if (p.物品類別 != 種類 || p.商品名稱.isEmpty() || 已有.contains(p.商品名稱)) continue;
    已有.insert(p.商品名稱);
    名稱們 << p.商品名稱;
  }
  for (const QString& n : 名稱們) 查詢名稱.AddItem(n);
  if (查詢名稱.listCount() == 0) {
    查詢名稱.Visible = false;
  } else {
    查詢名稱.Visible = true;
    查詢名稱.Text = QStringLiteral("選擇庫存 名稱");
  }
  庫存排列();
}
