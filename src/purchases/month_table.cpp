// The month table of the purchases window: one row per supplier of a month
// with the month's quantity, on-account and cash totals, drawn as the shop's
// tables are, and per row the pair of boxes that records whether that
// supplier is paid for the month in the year's payment file.
#include <QHash>
#include <QRegularExpression>
#include <algorithm>

#include "data_store/settings.h"
#include "data_store/text.h"
#include "platform/core/values.h"
#include "purchases/purchases_window.h"
#include "ui_common/drawn_table.h"

namespace purchases {

using namespace platform;
namespace ds = data_store;

namespace {

const Color 未結色 = RGB(192, 0, 0);
const Color 已結色 = RGB(0, 0, 192);
const Color 未選色 = RGB(192, 192, 192);

}  // namespace

int 進貨商窗::年份數字(const QString& 文字) {
  static const QRegularExpression 年式(QStringLiteral("^[0-9]{4}年$"));
  return 年式.match(文字).hasMatch() ? 文字.left(4).toInt() : 0;
}

std::vector<QStringList> 進貨商窗::建立月表(const std::vector<ds::進貨記錄>& 記錄) {
  return 建立月表(ds::進貨摘要之(記錄));
}

std::vector<QStringList> 進貨商窗::建立月表(const ds::進貨摘要& 月) {
  struct 合計 {
    double 量 = 0, 月結 = 0, 現金 = 0;
    bool 有月結 = false, 有現金 = false;
  };
  std::vector<QStringList> 表;
  表.reserve(月.廠商們.size() + 1);
  表.push_back({QStringLiteral("廠商"), QStringLiteral("進貨量"), QStringLiteral("月結"), QStringLiteral("現金"),
               QStringLiteral(" 結 帳 狀 況")});
  std::vector<合計> 和;
  和.reserve(月.廠商們.size());
  // The table's row of each supplier of the month (-1: none yet).
  std::vector<int> 列號(月.廠商們.size(), -1);
  for (const ds::進貨摘要::筆& r : 月.記錄) {
    int& i = 列號[static_cast<size_t>(r.廠商)];
    if (i < 0) {
      const QString& 名 = 月.廠商們[static_cast<size_t>(r.廠商)];
      if (名.isEmpty()) continue;
      i = static_cast<int>(和.size());
      和.push_back({});
      表.push_back({名, {}, {}, {}, {}});
    }
    合計& s = 和[static_cast<size_t>(i)];
    s.量 += r.進貨量;
    if (r.方式 == ds::進貨摘要::月結) {
      s.月結 += r.金額;
      s.有月結 = true;
    } else if (r.方式 == ds::進貨摘要::現金) {
      s.現金 += r.金額;
      s.有現金 = true;
    }
  }
  for (size_t i = 0; i < 和.size(); ++i) {
    QStringList& 行 = 表[i + 1];
    行[1] = numberText(和[i].量);
    行[2] = !和[i].有月結 ? QString() : numberText(和[i].月結);
    行[3] = !和[i].有現金 ? QString() : numberText(和[i].現金);
  }
  return 表;
}

void 進貨商窗::讀取結款記錄() {
  const int 年 = 年份數字(查詢年份.text());
  // Still the file read (its number, size and times): what was read stands.
  platform::FileStamp 現在;
  if (年 != 0 && 年 == 結款年 && 結款讀取.read() && platform::fileStamp(ds::結款狀況檔名(年), &現在) &&
      現在 == 結款讀取.stamp)
    return;
  ds::結款狀況檔 檔 = 年 != 0 ? ds::讀取結款狀況檔(年) : ds::結款狀況檔{};
  記下讀取(檔.讀取);
  結款讀取 = 檔.讀取;
  // The year's records read again that cannot be read now: those read
  // before stay, and the next read tries the file again.
  if (檔.讀取.unreadable() && 年 == 結款年) return;
  結款損壞 = 檔.損壞;
  {
    // The records read before let go as a file's are: a count per buffer
    // of texts, not one per text.
    ds::結款狀況檔 舊;
    舊.記錄 = std::move(結款表);
  }
  結款表 = std::move(檔.記錄);
  結款年 = 年;
}

void 進貨商窗::查詢月份_Click(int Index) {
  if (Index < 1 || Index > 12) return;
  const int 年 = 年份數字(查詢年份.text());
  const ds::進貨摘要 摘要 = 年 != 0 ? ds::讀取進貨摘要(年, Index) : ds::進貨摘要{};
  記下讀取(摘要.讀取);
  // The month shown read again that cannot be read now keeps its rows; the
  // next read tries the file again.
  const bool 保留 = 摘要.讀取.unreadable() && 年 == 月表年 && Index == 月表月份 && 月表列數 > 0;
  月表月份 = Index;
  月表年 = 年;
  if (!保留) 月表內容 = 建立月表(摘要);
  月表列數 = static_cast<int>(月表內容.size());
  // Every row of a new query starts as not paid; the drawing marks the paid ones.
  已結勾.assign(static_cast<size_t>(月表列數), 0);
  未結勾.assign(static_cast<size_t>(月表列數), 1);
  月進貨表.Tag = QString::number(Index);
  // A new table starts at its top-left corner.
  月進貨表.Top = -15;
  月進貨表.Left = -15;
  月上下捲軸.Value = 0;
  月左右捲軸.Value = 0;
  月進貨表.Visible = true;
  本月出售記錄();
}

void 進貨商窗::本月出售記錄() {
  if (月表列數 < 1) return;
  // The table is drawn as a whole before anything is painted: it is not
  // hidden meanwhile (showing it again costs as much as a tenth of the
  // drawing, and a box of it with the focus would lose the focus).
  const double 大小 = Val(文字大小.text());
  const int h = std::max(ds::字體行高(大小), ds::字體行高(10));
  月進貨表.FontName = QStringLiteral("細明體");
  月進貨表.FontSize = 大小;
  長度記錄.FontName = QStringLiteral("細明體");
  長度記錄.FontSize = 大小;
  修改區.FontSize = 大小;
  修改框.Height = h + 15;
  月進貨表.Width = 8000;
  月進貨表.Height = h * 月表列數 + 30;

  const ui_common::表格樣式 樣式 = 進貨表格樣式(h, 8000);
  月進貨表.AutoRedraw = true;
  const std::vector<ui_common::表格欄> 欄 = ui_common::表格繪製(月進貨表, 長度記錄, 月表內容, 樣式);
  月進貨表.Width = 欄[4].起 + 欄[4].寬 + 120;
  月表行高 = h;
  // The paid rows, as the year's payment records say.
  QHash<QString, bool> 已結廠商;
  for (const ds::結款記錄& k : 結款表)
    if (static_cast<int>(結款數值(k.結款月)) == 月表月份 && !已結廠商.contains(k.結款廠商))
      已結廠商.insert(k.結款廠商, 結款數值(k.結款) == 1);
  for (int r = 1; r < 月表列數; ++r)
    if (已結廠商.value(月表內容[static_cast<size_t>(r)][0], false)) {
      已結勾[static_cast<size_t>(r)] = 1;
      未結勾[static_cast<size_t>(r)] = 0;
    }
  // Boxes made before this drawing (of this table or the one before) show
  // their row's ticks at this row height and table width.
  for (const int r : 已結選.indices()) {
    if (r >= 月表列數) continue;  // unloaded by the arrangement below
    放置結款框(r);
    套用結款框(r);
  }
  月進貨表.Visible = true;
  排列月捲軸();
}

void 進貨商窗::排列結款框() {
  int 首 = 1, 末 = 0;  // the rows in view, 首 to 末
  if (月表行高 > 0 && 月表列數 > 1) {
    const int 頂 = -月進貨表.top();
    const int 底 = 頂 + 月限制區.height();
    // Row r's boxes stand from 45 + r * h, 180 high.
    首 = std::max(1, (頂 - 225) / 月表行高);
    末 = std::min(月表列數 - 1, (底 - 45) / 月表行高 + 1);
  }
  for (const int r : 已結選.indices())
    if (r < 首 || r > 末) {
      已結選.Unload(r);
      未結選.Unload(r);
    }
  for (int r = 首; r <= 末; ++r) {
    if (已結選.exists(r)) continue;
    CheckBox& a = 已結選.add(r);
    a.Caption = QStringLiteral("已結");
    CheckBox& b = 未結選.add(r);
    b.Caption = QStringLiteral("未結");
    for (CheckBox* c : {&a, &b}) {
      c->Width = 675;
      c->Height = 180;
      c->BackColor = RGB(255, 255, 255);
    }
    放置結款框(r);
    套用結款框(r);
  }
}

// Row r's boxes at the right end of its line, 已結 last.
void 進貨商窗::放置結款框(int 列) {
  CheckBox& a = 已結選(列);
  CheckBox& b = 未結選(列);
  const int y = 45 + 列 * 月表行高;
  a.Move(月進貨表.width() - a.width() - 60, y, a.width(), a.height());
  b.Move(a.left() - b.width() - 30, y, b.width(), b.height());
}

void 進貨商窗::套用結款框(int 列) {
  if (!已結選.exists(列)) return;
  const bool 先前 = 結款設定中;
  結款設定中 = true;
  const int 已 = 已結勾[static_cast<size_t>(列)], 未 = 未結勾[static_cast<size_t>(列)];
  已結選(列).Value = 已;
  已結選(列).ForeColor = 已 == 1 ? 已結色 : 未選色;
  未結選(列).Value = 未;
  未結選(列).ForeColor = 未 == 1 ? 未結色 : 未選色;
  結款設定中 = 先前;
}

// The month table's viewport fills its panel (whose size the splitters
// change); a scroll bar stands at each side the table overhangs, its room
// taken from the viewport.
void 進貨商窗::排列月捲軸() {
  月限制區.Width = 每月貨窗.width() - 月限制區.left() - 120;
  月限制區.Height = 每月貨窗.height() - 月限制區.top() - 120;
  if (月表列數 < 1) {
    月上下捲軸.Visible = false;
    月左右捲軸.Visible = false;
    return;
  }
  const int 寬 = 月限制區.width(), 高 = 月限制區.height();
  bool 上下 = 月進貨表.height() > 高;
  const bool 左右 = 月進貨表.width() > 寬 - (上下 ? 月上下捲軸.width() : 0);
  if (左右 && !上下) 上下 = 月進貨表.height() > 高 - 月左右捲軸.height();
  if (上下) 月限制區.Width = 寬 - 月上下捲軸.width();
  if (左右) 月限制區.Height = 高 - 月左右捲軸.height();
  if (上下) {
    月上下捲軸.Move(月限制區.left() + 月限制區.width(), 月限制區.top(), 月上下捲軸.width(), 月限制區.height());
    月上下捲軸.Max = 捲動範圍(月進貨表.height() - 月限制區.height(), 210);
    月上下捲軸.ZOrder(0);
  }
  月上下捲軸.Visible = 上下;
  if (左右) {
    月左右捲軸.Move(月限制區.left(), 月限制區.top() + 月限制區.height(), 月限制區.width(), 月左右捲軸.height());
    月左右捲軸.Max = 捲動範圍(月進貨表.width() - 月限制區.width(), 120);
    月左右捲軸.ZOrder(0);
  }
  月左右捲軸.Visible = 左右;
  排列結款框();
}

// One row's boxes showing a stored state: the ticked box in its colour.
void 進貨商窗::顯示結款狀態(int 列, bool 已結) {
  已結勾[static_cast<size_t>(列)] = 已結 ? 1 : 0;
  未結勾[static_cast<size_t>(列)] = 已結 ? 0 : 1;
  套用結款框(列);
}

// A box of row 列 was clicked (已結: the "已結" box): the pair's ticks, then
// the row's state recorded at once in the payment file of the year the table
// was built for.
void 進貨商窗::結款選_Click(int 列, bool 已結) {
  if (結款設定中 || 列 < 1 || 列 >= 月表列數 || 月表年 == 0 || !已結選.exists(列)) return;
  const char 值 = (已結 ? 已結選(列) : 未結選(列)).value() == 1 ? 1 : 0;
  (已結 ? 已結勾 : 未結勾)[static_cast<size_t>(列)] = 值;
  if (值 == 1) (已結 ? 未結勾 : 已結勾)[static_cast<size_t>(列)] = 0;
  套用結款框(列);
  const bool 已付 = 已結勾[static_cast<size_t>(列)] == 1;
  const QString 廠商 = 月表內容[static_cast<size_t>(列)][0];
  const 讀取告知 告知(*this);
  const bool 同年 = 月表年 == 年份數字(查詢年份.text()) && 月表年 == 結款年;
  // The change is worked out from the records shown (another year's as its
  // file reads now); a file that cannot be read leaves them as they are.
  ds::所讀<ds::結款記錄> 基準 =
      同年 ? ds::所讀<ds::結款記錄>{結款讀取, 結款表, 結款損壞, {}} : ds::讀取結款所讀(月表年);
  const bool 寫入 = ds::記錄結款狀況(基準, 月表年, 月表月份, 廠商, 已付);
  // The store hands back the file as it now stands: the year table of the
  // same year needs no second reading of it.
  if (同年) {
    結款表 = 基準.記錄;
    結款讀取 = 基準.讀取;
    結款損壞 = 基準.損壞;
  }
  if (!寫入) {
    // Nothing was written: the boxes show what the file holds.
    bool 檔中已結 = false;
    for (const ds::結款記錄& k : 基準.記錄)
      if (static_cast<int>(Val(k.結款月)) == 月表月份 && k.結款廠商 == 廠商) {
        檔中已結 = Val(k.結款) == 1;
        break;
      }
    顯示結款狀態(列, 檔中已結);
  }
  // A payment changes no month file: the year table takes the months it
  // was summed from again, those files unchanged, with the new paid split.
  if (同年)
    顯示全部廠商年表(true);
  else
    讀取年資料();
  讀取合作廠商();
}

void 進貨商窗::查詢月份_MouseMove(int Index) {
  Label& l = 查詢月份(Index);
  l.ForeColor = RGB(255, 255, 0);
  l.FontBold = true;
}

void 進貨商窗::每月貨窗_MouseMove() {
  Excel組.復原(1);
  for (int m = 1; m <= 12; ++m) {
    Label& l = 查詢月份(m);
    if (l.foreColor() == RGB(255, 255, 0)) {
      l.ForeColor = vbButtonText;
      l.FontBold = false;
    }
  }
}

void 進貨商窗::連接月表() {
  for (int m = 1; m <= 12; ++m) {
    查詢月份(m).onClick = [this, m] { 查詢月份_Click(m); };
    查詢月份(m).onMouseMove = [this, m](int, int, int, int) { 查詢月份_MouseMove(m); };
  }
  每月貨窗.onMouseMove = [this](int, int, int, int) { 每月貨窗_MouseMove(); };
  月上下捲軸.onChange = [this] {
    月進貨表.Top = -(月上下捲軸.value() * 210) - 15;
    排列結款框();
  };
  月左右捲軸.onChange = [this] { 月進貨表.Left = -(月左右捲軸.value() * 120) - 15; };
  已結選.onClick = [this](int i) { 結款選_Click(i, true); };
  建立年表標籤();
  未結選.onClick = [this](int i) { 結款選_Click(i, false); };
}

}  // namespace purchases
