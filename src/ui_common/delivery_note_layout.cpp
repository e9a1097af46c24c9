#include "ui_common/delivery_note_layout.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <tuple>

#include "data_store/data_store.h"
#include "platform/core/dates.h"
#include "platform/windows/font.h"
#include "ui_common/print_fit.h"

namespace ui_common {

namespace ds = data_store;
namespace 列印項 = data_store::列印項;
using platform::FontSetting;
using platform::PrintOp;

namespace {

const QString 表格字型 = QStringLiteral("細明體");
const QString 總計標題 = QStringLiteral("總計");
const QString 備註標題 = QStringLiteral("      備     註       ");

int 整數(const QString& text) { return static_cast<int>(platform::roundEven(platform::Val(text))); }
int 整數(double v) { return static_cast<int>(platform::roundEven(v)); }

// Page length by paper and orientation; for the dot-matrix paper the
// orientation field holds the page height itself.
int 頁長(const QString& 紙張, double 方向, int 預設) {
  if (方向 == 0) {
    if (紙張 == QStringLiteral("A4")) return 16700;
    if (紙張 == QStringLiteral("A5")) return 12000;
    if (紙張 == QStringLiteral("B5")) return 14650;
  } else if (方向 == 1) {
    if (紙張 == QStringLiteral("A4")) return 12000;
    if (紙張 == QStringLiteral("A5")) return 8350;
    if (紙張 == QStringLiteral("B5")) return 10300;
  } else if (方向 > 1) {
    return 整數(方向);
  }
  return 預設;
}

// The arrangement's paper in its orientation, where known (0 otherwise):
// the paper the designer showed it on.
std::pair<int, int> 格式紙張(const QString& 紙張, double 方向) {
  if (方向 > 1) return {紙張 == QStringLiteral("點針") ? 13700 : 0, 整數(方向)};
  if (方向 != 0 && 方向 != 1) return {0, 0};
  const char* 紙名[] = {"A4", "A5", "B5"};
  for (int k = 0; k < 3; ++k)
    if (紙張 == QString::fromUtf8(紙名[k])) return 紙張尺寸(k, 方向 == 1);
  return {0, 0};
}

// A label's text: the placeholders of the designer filled in.
QString 標籤文字(const QString& 文字, const 出貨資料& d) {
  if (文字 == QStringLiteral("客戶標籤")) return d.客戶;
  if (文字 == QStringLiteral("日期標籤")) return platform::dateText(platform::today());
  if (文字 == QStringLiteral("(會員卡號)")) return d.會員銷售 ? d.會員卡號 : QString();
  if (文字 == QStringLiteral("(會員姓名)")) return d.會員銷售 ? d.會員姓名 : QString();
  return 文字;
}

// A label's font as the arrangement stores it.
FontSetting 標籤字型(const std::array<QString, 17>& f) {
  FontSetting 字;
  字.name = f[列印項::字型];
  字.size = 整數(f[列印項::字體大小]);
  字.bold = f[列印項::字體樣式].mid(0, 1) == u'1';
  字.italic = f[列印項::字體樣式].mid(1, 1) == u'1';
  字.underline = f[列印項::字體樣式].mid(2, 1) == u'1';
  return 字;
}

// The table of a sale: its rows in the columns chosen in settings entry 16.
std::vector<QStringList> 出貨表(const 出貨資料& d, bool 備註欄) {
  std::vector<Currency> 累積(d.列.size());
  Currency sum;
  for (size_t r = 0; r < d.列.size(); ++r) 累積[r] = sum += d.列[r].金額;
  return 出貨表欄(出貨單欄位選擇(), static_cast<int>(d.列.size()), 備註欄, [&](int k, int r) -> QString {
    const 出貨列& x = d.列[static_cast<size_t>(r)];
    switch (k) {
      case 0: return QString::number(r + 1);
      case 1: return x.條碼編號;
      case 2: return x.商品名稱;
      case 3: return x.規格名稱;
      case 4: return platform::numberText(x.數量);
      case 5: return x.數量 > 0 ? (x.金額 / x.數量).text() : QString();
      case 6: return x.金額.text();
      default: return 累積[static_cast<size_t>(r)].text();
    }
  });
}

}  // namespace

namespace {

// The labels of the delivery-note arrangement last saved or loaded.
std::vector<const std::array<QString, 17>*> 出貨單標籤() {
  const double 編號 = platform::Val(ds::列印記憶[0]);
  std::vector<const std::array<QString, 17>*> 標籤;
  if (編號 != 0)
    for (int k = 0; k < ds::列印記錄筆數; ++k) {
      const std::array<QString, 17>& rec = std::as_const(ds::列印記錄表)[k];
      if (platform::Val(rec[列印項::排列編號]) == 編號) 標籤.push_back(&rec);
    }
  return 標籤;
}

}  // namespace

int 出貨單方向() {
  const auto 標籤 = 出貨單標籤();
  return !標籤.empty() && platform::Val((*標籤.front())[列印項::列印方向]) == 1 ? 2 : 1;
}

std::array<bool, 8> 出貨單欄位選擇() {
  const QString& 欄位 = ds::設定值[ds::設定項::出貨單欄位];
  std::array<bool, 8> 選{};
  for (int k = 0; k < 8; ++k) 選[static_cast<size_t>(k)] = platform::Val(欄位.mid(2 + k, 1)) == 1;
  return 選;
}

std::vector<QStringList> 出貨表欄(const std::array<bool, 8>& 選, int 列數, bool 備註欄,
                                  const std::function<QString(int 欄, int 列)>& 格) {
  const char* 標題[] = {"序號", "條碼編號", "品名", "規格", "數量", "單價", "總計", "累積金額"};
  std::vector<QStringList> 欄;
  for (int k = 0; k < 8; ++k) {
    if (!選[static_cast<size_t>(k)]) continue;
    QStringList c{QString::fromUtf8(標題[k])};
    for (int r = 0; r < 列數; ++r) c << 格(k, r);
    欄.push_back(std::move(c));
  }
  // The remark column's cells are empty; with no column at all the rows
  // still take their height.
  auto 空欄 = [列數](const QString& 標題) {
    QStringList c{標題};
    for (int r = 0; r < 列數; ++r) c << QString();
    return c;
  };
  if (備註欄) 欄.push_back(空欄(備註標題));
  if (欄.empty()) 欄.push_back(空欄(QString()));
  return 欄;
}

int 表格行高(int 文字大小) {
  // The listed sizes' heights; another size takes the nearest listed one
  // (the lower on a tie), so rows never fall on one another.
  static const int 大小[] = {9, 10, 11, 12, 14, 16, 18};
  int 最近 = 大小[0];
  for (int s : 大小)
    if (std::abs(s - 文字大小) < std::abs(最近 - 文字大小)) 最近 = s;
  return ds::字體行高(最近);
}

出貨表格式 出貨表格式自(const std::array<QString, 17>& 首) {
  出貨表格式 v;
  v.表格上 = 整數(platform::Val(首[列印項::表格上]));
  v.表格左 = 整數(platform::Val(首[列印項::表格左]));
  v.標題距離 = 整數(首[列印項::標題距離]);
  v.上下距離 = 整數(首[列印項::上下距離]);
  v.左右距離 = 整數(首[列印項::左右距離]);
  v.格線 = 首[列印項::表格選項].mid(0, 1) == u'1';
  v.備註 = 首[列印項::表格選項].mid(1, 1) == u'1';
  v.總計 = 首[列印項::表格選項].mid(2, 1) == u'1';
  v.文字大小 = 整數(首[列印項::文字大小]);
  return v;
}

int 排列出貨表(列印頁& p, const 出貨表格式& v, const std::vector<QStringList>& 欄, int 首列,
              const std::function<bool(int 下一列頂)>& 頁尾) {
  const int T = 整數(v.表格上 + 45.0), L = 整數(v.表格左 + 90.0);
  const int 行高 = 表格行高(v.文字大小);
  int 列數 = 0;
  for (const QStringList& c : 欄) 列數 = std::max(列數, static_cast<int>(c.size()) - 1);
  const int 總計欄 = [&] {
    for (size_t c = 0; c < 欄.size(); ++c)
      if (欄[c].front() == 總計標題) return static_cast<int>(c);
    return -1;
  }();
  FontSetting 表格;
  表格.name = 表格字型;
  表格.size = v.文字大小;
  FontSetting 粗 = 表格;
  粗.bold = true;
  // Lines run half a row gap plus 45 twips above the rows they separate.
  const double 線距 = v.上下距離 / 2.0 + 45;
  auto 線高 = [&](int y) { return 整數(y - 線距); };
  auto 下一行 = [&](int y, bool 標題列) { return y + (標題列 ? v.標題距離 : 0) + v.上下距離 + 行高; };
  // A cell of a column: index 0 the header, then the rows.
  auto 格 = [&](int c, int i) -> QString {
    const QStringList& col = 欄[static_cast<size_t>(c)];
    return i < col.size() ? col[i] : QString();
  };

  // Column 0 decides where the page ends: after the first row whose next
  // row's top the caller's page end refuses. A page always takes at least
  // one row, so a run of pages advances.
  std::vector<int> 行;  // cell indexes on this page: the header, then rows
  行.push_back(0);
  int Y = T, X = L, 最寬 = 0;
  // Widths are measured in the table font as shown (長度記錄).
  const FontSetting& 量字 = 表格;
  int 尾列 = 首列 - 1;
  p.文字(X, Y, 格(0, 0), 粗, platform::vbBlack);
  最寬 = platform::textWidthTwips(量字, 格(0, 0));
  Y = 下一行(Y, true);
  for (int r = 首列; r < 列數; ++r) {
    行.push_back(r + 1);
    p.文字(X, Y, 格(0, r + 1), 表格, platform::vbBlack);
    最寬 = std::max(最寬, platform::textWidthTwips(量字, 格(0, r + 1)));
    Y = 下一行(Y, false);
    尾列 = r;
    if (頁尾 && 頁尾(Y)) break;
  }
  X = X + 最寬 + 60 + v.左右距離;
  const int 頂線 = 線高(T);
  const int 總計底 = 線高(Y + v.上下距離 + 行高);
  if (v.格線) {
    p.線(L - 90, 頂線, L - 90, 線高(Y));
    p.線(X, 頂線, X, 線高(Y));
    if (v.總計) p.線(L - 90, 頂線, L - 90, 總計底);
  }
  Currency 本頁總計;
  if (總計欄 == 0)
    for (size_t k = 1; k < 行.size(); ++k) 本頁總計 += Currency::fromText(格(0, 行[k]));

  // The further columns.
  const int 末欄 = static_cast<int>(欄.size()) - 1;
  for (int c = 1; c <= 末欄; ++c) {
    Y = T;
    X += 120;
    最寬 = 0;
    for (size_t k = 0; k < 行.size(); ++k) {
      const bool 標題列 = k == 0;
      const QString cell = 格(c, 行[k]);
      if (c == 總計欄 && !標題列) 本頁總計 += Currency::fromText(cell);
      p.文字(X, Y, cell, 標題列 ? 粗 : 表格, platform::vbBlack);
      最寬 = std::max(最寬, platform::textWidthTwips(量字, cell));
      Y = 下一行(Y, 標題列);
    }
    X = X + 最寬 + 120 + v.左右距離;
    if (v.格線) {
      p.線(X, 頂線, X, 線高(Y));
      if (c == 末欄 && v.總計) p.線(X, 頂線, X, 線高(Y + v.上下距離 + 行高));
    }
  }

  // The row lines and the page's total line below its last row.
  const int 行數 = static_cast<int>(行.size());
  Y = T;
  for (int k = 0; k <= 行數 + (v.總計 ? 1 : 0); ++k) {
    if (v.格線) p.線(L - 90, 線高(Y), X, 線高(Y));
    Y = 下一行(Y, k == 0);
    if (v.總計 && k == 行數 - 1)
      p.文字(L, Y, QStringLiteral("總計金額 : ") + 本頁總計.text() + QStringLiteral(" 元"), 粗, platform::vbBlack);
  }
  return 尾列;
}

出貨單 排列出貨單(const 出貨資料& d, int 預設頁長, int 紙張高度, int 紙張寬度) {
  出貨單 out;
  const std::vector<const std::array<QString, 17>*> 標籤 = 出貨單標籤();
  if (標籤.empty()) return out;
  out.有格式 = true;

  // The table's settings come with the first label of the arrangement.
  const std::array<QString, 17>& 首 = *標籤.front();
  const 出貨表格式 v = 出貨表格式自(首);
  const double 方向 = platform::Val(首[列印項::列印方向]);
  const int 格式頁長 = 頁長(首[列印項::紙張大小], 方向, 預設頁長);
  // On paper the page ends where the sheet's printable part does.
  out.頁長 = 紙張高度 > 0 ? std::min(格式頁長, 紙張高度) : 格式頁長;
  const int 行高 = 表格行高(v.文字大小);
  const std::vector<QStringList> 欄 = 出貨表(d, v.備註);
  const int 列數 = static_cast<int>(d.列.size());
  // The table where the arrangement put it on its paper. A page ends when
  // the next row would come within 420 twips of the page's length, the
  // design's line; it leaves the table two rows while the third row's top
  // (the cells 45 below the anchor, the header's gap, two rows) lies 420
  // above it.
  表格版位 版位;
  版位.左 = v.表格左;
  版位.頂 = v.表格上;
  std::tie(版位.紙寬, 版位.紙高) = 格式紙張(首[列印項::紙張大小], 方向);
  版位.線 = 格式頁長;
  版位.兩列 = 45 + v.標題距離 + 2 * (v.上下距離 + 行高) + 420;
  // On a sheet the next row (and the total line) must fit under them too.
  版位.兩列紙 = 版位.兩列 - 420 + std::max(420, (v.總計 ? 2 : 1) * (v.上下距離 + 行高));
  // A table past the paper comes back under the labels above it, and one
  // brought left comes no further than beside them, as they print
  // (measured only for a sheet: a layout alone measures nothing).
  if (紙張寬度 > 0 || 紙張高度 > 0)
    for (const std::array<QString, 17>* rec : 標籤)
      if (const QString t = 標籤文字((*rec)[列印項::標籤文字], d); !t.isEmpty()) {
        const int 上 = 整數((*rec)[列印項::標籤上]), 左 = 整數((*rec)[列印項::標籤左]);
        const FontSetting 字 = 標籤字型(*rec);
        版位.標籤.push_back(
            {上, 上 + platform::printerTextHeight(字, t), 左, 左 + platform::printerTextWidth(字, t)});
      }
  // On paper a page also ends early enough that its last row, its total
  // line and its bottom rule stay on the sheet: 法.紙 is the sheet's
  // printable height as the page, drawn at its scale with its table where
  // it stands, may fill it.
  auto 頁尾 = [&v, 行高](const 表格排法& 法) {
    const int 線 = 法.線 > 0 ? 法.線 : std::numeric_limits<int>::max() - 420;
    const int 頁長度 = 法.紙 > 0 ? std::min(線, 法.紙) : 線;
    const int 紙高 = 法.紙;
    return [&v, 行高, 頁長度, 紙高](int Y) {
      if (Y + 420 > 頁長度) return true;
      const int 下 = Y + v.上下距離 + 行高;
      return 紙高 > 0 && (v.總計 ? 下 + v.上下距離 + 行高 : 下) > 紙高;
    };
  };

  // Every page with the table's rows paged as 位 says (the rule counts the
  // sheets with the table at its first place).
  const auto 排各頁 = [&](const 表格版位& 位) {
    std::vector<列印頁> 各頁;
    int 首列 = 0;
    do {
      列印頁 頁;
      int 尾列 = 首列 - 1;
      表格版位 本頁位 = 位;
      本頁位.續頁 = 首列 > 0;
      // The page as a whole, labels and table, drawn smaller where it is
      // wider (or taller) than the sheet prints; its rows end on the sheet
      // at that scale, paged as the rule of a moved table says.
      排入可印範圍(
          [&](const 表格排法& 法) -> std::vector<PrintOp>& {
            頁 = 列印頁{};
            頁.首列 = 首列;
            // Labels, on every page.
            for (const std::array<QString, 17>* rec : 標籤) {
              const std::array<QString, 17>& f = *rec;
              const auto 顏色 =
                  static_cast<platform::Color>(static_cast<long long>(platform::Val(f[列印項::文字顏色])));
              頁.文字(整數(f[列印項::標籤左]), 整數(f[列印項::標籤上]), 標籤文字(f[列印項::標籤文字], d),
                     標籤字型(f), 顏色);
            }
            出貨表格式 在 = v;
            在.表格左 = 法.左;
            在.表格上 = 法.頂;
            尾列 = 排列出貨表(頁, 在, 欄, 首列, 頁尾(法));
            return 頁.內容;
          },
          本頁位, 紙張寬度, 紙張高度);
      各頁.push_back(std::move(頁));
      if (尾列 < 首列) break;  // no row placed: nothing further would be
      首列 = 尾列 + 1;
    } while (首列 < 列數);
    return 各頁;
  };
  if (紙張寬度 > 0 || 紙張高度 > 0) {
    版位.頁數 = [&](列法 法) {
      表格版位 位 = 版位;
      位.分頁 = 法;
      return static_cast<int>(排各頁(位).size());
    };
    版位.分頁 = 選列法(版位);
  }
  out.頁 = 排各頁(版位);
  return out;
}

platform::Result 列印出貨單頁(const 出貨單& 單, int 頁碼) {
  platform::PrinterObject& P = platform::Printer;
  // Nothing a list printed before (twenty copies, landscape) carries over.
  P.Copies = 1;
  P.Orientation = 出貨單方向();
  P.DocName = QStringLiteral("出貨單");
  return 列印頁面(單.頁, 頁碼);
}

}  // namespace ui_common
