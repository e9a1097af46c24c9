// A month's transactions of the customer on show: the month totals as
// links, the read of the month file, the filter and the column boxes.
#include <charconv>

#include "data_store/repair.h"
#include "data_store/sales_files.h"
#include "monthly_accounts/monthly_window.h"
#include "monthly_accounts/statement_lines.h"
#include "platform/core/cp950.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/shared_text.h"
#include "platform/core/values.h"
#include "ui_common/aligned_list.h"

namespace monthly_accounts {

using namespace platform;
namespace ds = data_store;

namespace {
constexpr Color k一般色 = RGB(255, 128, 128);
constexpr Color k經過色 = RGB(192, 0, 0);
constexpr Color k選定色 = RGB(0, 0, 255);
const char* const k欄頭[] = {"條碼號", "分類", "名稱", "規格", "交易價", "數量", "總計", "交易日期", "結帳狀況", "累積金額"};
}  // namespace

void 月結視窗::月共計_MouseMove(int Index) {
  for (int k = 1; k <= 12; ++k)
    if (月共計(k).foreColor() == k經過色) 月共計(k).ForeColor = k一般色;
  if (Index < 1 || Index > 12) return;
  Label& l = 月共計(Index);
  if (Val(l.caption()) > 0 && l.foreColor() != k選定色) {
    l.ForeColor = k經過色;
    提示(QStringLiteral("點擊 [滑鼠左鍵] 可查詢%1月份 交易資料").arg(Index));
  }
}

void 月結視窗::月共計_MouseDown(int Index) {
  if (Index < 1 || Index > 12 || 月共計(Index).foreColor() != k經過色) return;
  for (int k = 1; k <= 12; ++k) {
    月共計(k).ForeColor = k一般色;
    月共計(k).FontBold = false;
  }
  月共計(Index).ForeColor = k選定色;
  月共計(Index).FontBold = true;
  // A month whose file could not be read is not left chosen: the next press
  // on it reads the file again.
  if (!讀取交易資料(Index)) {
    月共計(Index).ForeColor = k一般色;
    月共計(Index).FontBold = false;
  }
}

bool 月結視窗::讀取交易資料(int month) {
  // The statement on show names the customer and the year; a month without
  // its file lists nothing and says nothing.
  if (!讀入交易表(static_cast<int>(Val(結算年份)), 結算客戶, month)) return false;
  if (交易筆數 > 0) {
    交易月份 = month;
    交易客戶 = 結算客戶;
    交易年份 = 結算年份;
    取貨清單.Clear();
    交易方式(0).Value = true;
    排列交易資料(0);
  } else {
    MsgBox(QStringLiteral("抱歉查無 ") + 結算年份 + QString::number(month) + QStringLiteral(" 月份的 取貨記錄"),
           vbCritical, QStringLiteral("查無資料 提示"));
  }
  return true;
}

void 月結視窗::重列交易() {
  讀入交易表(static_cast<int>(Val(交易年份)), 交易客戶, 交易月份);
  列出交易表();
}

void 月結視窗::列出交易表() {
  取貨清單.Clear();
  if (交易筆數 > 0) {
    交易方式(0).Value = true;
    填入交易清單(0);
  } else {
    交易顯示表.clear();
    交易顯示筆數 = 0;
    清除選中交易();
  }
}

bool 月結視窗::讀入交易表(int 年, const QString& 客戶, int month) {
  {
    // The cells share one buffer: counted off together.
    TextReleases 放;
    for (交易列& t : 交易表)
      for (QString* c : {&t.條碼編號, &t.物品類別, &t.商品名稱, &t.規格名稱, &t.出售金額, &t.數量, &t.交易日期,
                         &t.結帳狀況, &t.記錄序號})
        放.release(*c);
    交易表.clear();
  }
  交易筆數 = 0;
  // Stamped before the read: a change while it reads shows as a change.
  交易檔戳 = 月檔戳記(年, month);
  if (交易檔戳.size < 0) return false;
  // Only the customer's lines are made into texts, copied one after another
  // into one buffer of their own: one allocation for all of them, not one a
  // cell, and none of the month's other lines kept.
  TextCopies 字;
  std::vector<std::array<qsizetype, 9>> 位;
  const ds::出售記錄檔 檔 = ds::切片讀取出售記錄檔(年, month, nullptr, [&](const RecordSlices& 欄, int 序號) {
    if (!欄.equals(10, 客戶)) return;
    const auto 抄 = [&](qsizetype k) { return 欄.withText(k, [&](QStringView t) { return 字.add(t); }); };
    const std::optional<Date> d =
        欄.withText(9, [](QStringView t) { return parseDate(QString::fromRawData(t.data(), t.size())); });
    char 數[16];
    std::array<qsizetype, 9> 列{抄(0), 抄(1), 抄(2), 抄(3), 抄(5), 抄(6)};
    // The day of the month and 日; no text for a date that does not read.
    char16_t 日[8];
    qsizetype 日長 = 0;
    if (d) {
      const char* e = std::to_chars(數, 數 + sizeof 數, d->day).ptr;
      for (const char* c = 數; c < e; ++c) 日[日長++] = static_cast<char16_t>(*c);
      日[日長++] = u'日';
    }
    列[6] = 字.add(QStringView(日, 日長));
    列[7] = 抄(11);
    列[8] = 字.add(數, std::to_chars(數, 數 + sizeof 數, 序號).ptr - 數);
    位.push_back(列);
  });
  字.finish();
  TextShares 份(static_cast<qsizetype>(位.size()) * 9);
  交易表.reserve(位.size());
  for (const std::array<qsizetype, 9>& p : 位)
    交易表.push_back({字.text(p[0], 份), 字.text(p[1], 份), 字.text(p[2], 份), 字.text(p[3], 份), 字.text(p[4], 份),
                      字.text(p[5], 份), 字.text(p[6], 份), 字.text(p[7], 份), 字.text(p[8], 份)});
  交易筆數 = static_cast<int>(交易表.size());
  if (檔.損壞) {
    MsgBox(QStringLiteral("讀取交易資料，發現錯誤，程式將自動修復，交易記錄檔案，點擊 [確定] 進行修復"), vbExclamation,
           QStringLiteral("檔案需修復提示"));
    ds::修復出售記錄(年, month);
  }
  // A month file that did not read is told as such, not as one without lines.
  if (檔.讀取.unreadable()) {
    ds::報告無法讀取({檔.讀取});
    return false;
  }
  return true;
}

void 月結視窗::排列交易資料(int filter) {
  填入交易清單(filter);
  取或資料窗.Visible = true;
  取或資料窗.ZOrder(0);
}

void 月結視窗::填入交易清單(int filter) {
  std::array<bool, 10> 顯示{};
  for (int i = 0; i < 10; ++i) 顯示[static_cast<size_t>(i)] = 顯示選項(i).value() == 1;
  double 累積 = 0;
  交易顯示表.clear();
  交易顯示表.reserve(交易表.size() + 1);
  for (const 交易列& t : 交易表) {
    const bool 月結 = t.結帳狀況 == u"未結帳";
    if ((filter == 1 && !月結) || (filter == 2 && 月結)) continue;
    顯示列 r;
    auto 放 = [&](int c, const QString& s) {
      if (顯示[static_cast<size_t>(c)]) r[static_cast<size_t>(c)] = s;
    };
    放(欄條碼, t.條碼編號);
    放(欄類別, t.物品類別);
    放(欄名稱, t.商品名稱);
    放(欄規格, t.規格名稱);
    // The unit price as money; a quantity of 0 has none.
    const double 量 = Val(t.數量);
    放(欄交易價, 量 != 0 ? Currency::fromDouble(Val(t.出售金額) / 量).text() : QString());
    放(欄數量, t.數量);
    放(欄總計, t.出售金額);
    放(欄交易日期, t.交易日期);
    放(欄結帳狀況, 月結 ? QStringLiteral("月結") : QStringLiteral("現金"));
    if (顯示[欄累積]) {
      累積 += Val(t.出售金額);
      r[欄累積] = numberText(累積);
    }
    r[欄記錄序號] = t.記錄序號;
    交易顯示表.push_back(std::move(r));
  }
  交易顯示筆數 = static_cast<int>(交易顯示表.size());
  顯示列 頭;
  for (int c = 0; c < 10; ++c)
    if (顯示[static_cast<size_t>(c)]) 頭[static_cast<size_t>(c)] = QString::fromUtf8(k欄頭[c]);
  交易顯示表.push_back(頭);
  // A listed line is chosen anew after every listing.
  清除選中交易();
  // Columns 0 to 8 padded to their widest cell + 2 bytes; the running
  // total at the end is not.
  // Each cell's byte length measured once, for its column's width and its
  // own filling.
  std::array<int, 9> 寬{};
  std::vector<std::array<int, 9>> 長(交易顯示表.size());
  for (size_t i = 0; i < 交易顯示表.size(); ++i)
    for (size_t c = 0; c < 9; ++c) {
      長[i][c] = cp950::byteLength(交易顯示表[i][c]);
      寬[c] = std::max(寬[c], 長[i][c]);
    }
  QStringList 行們;
  行們.reserve(static_cast<qsizetype>(交易顯示表.size()));
  for (size_t k = 交易顯示表.size(); k-- > 0;) {
    const 顯示列& r = 交易顯示表[k];
    行們.push_back(ui_common::排成一行(10, [&](qsizetype c) {
      const size_t i = static_cast<size_t>(c);
      const bool 填 = c < 9 && !頭[i].isEmpty();
      return ui_common::排列格{r[i], {}, 填 ? 長[k][i] : 0, 填 ? 寬[i] : 0, 填};
    }));
  }
  取貨清單.Clear();
  取貨清單.AddItems(行們);
  if (Width <= 12000) 取貨清單.setHorizontalExtent(1300);
}

int 月結視窗::目前篩選() const {
  if (交易方式(0).value()) return 0;
  if (交易方式(1).value()) return 1;
  return 2;
}

void 月結視窗::交易方式_Click(int Index) {
  if (取貨清單.listCount() > 0) 排列交易資料(Index);
}

void 月結視窗::顯示選項_Click(int) {
  if (交易筆數 > 0 && 取貨清單.listCount() > 0) 排列交易資料(目前篩選());
}

void 月結視窗::關閉結帳_Click() {
  for (Control* c : std::initializer_list<Control*>{&未結帳窗, &列印範圍, &列印功能窗, &紙張設定窗, &捲軸上下,
                                                    &捲軸左右, &色彩選項, &結帳窗A, &結帳窗B, &對帳附註, &取或資料窗,
                                                    &新增客戶窗})
    c->Visible = false;
  未結帳窗.Visible = true;
}

void 月結視窗::連接交易() {
  月共計.onMouseMove = [this](int i, int, int, int, int) { 月共計_MouseMove(i); };
  月共計.onMouseDown = [this](int i, int, int, int, int) { 月共計_MouseDown(i); };
  交易方式.onClick = [this](int i) { 交易方式_Click(i); };
  顯示選項.onClick = [this](int i) { 顯示選項_Click(i); };
  顯示選項.onMouseMove = [this](int i, int, int, int, int) {
    const QString 名 = 顯示選項(i).caption();
    提示(顯示選項(i).value() == 1 ? QStringLiteral("若不需要 顯示 [") + 名 + QStringLiteral("] 請點選")
                                  : QStringLiteral("若需要 顯示 [") + 名 + QStringLiteral("] 請點選"));
  };
  交易方式.onMouseMove = [this](int i, int, int, int, int) {
    提示(QStringLiteral("排列 ") + 交易方式(i).caption() + QStringLiteral(" 的交易記錄"));
  };
  關閉結帳.onClick = [this] { 關閉結帳_Click(); };
}

}  // namespace monthly_accounts
