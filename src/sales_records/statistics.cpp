#include "sales_records/statistics.h"
#include <cmath>

#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <unordered_map>
#include <functional>

#include "data_store/files.h"
#include "data_store/sales_files.h"
#include "data_store/text.h"
#include "platform/core/cp950.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/core/text_hash.h"
#include "platform/core/text_order.h"
#include "platform/core/values.h"
#include "ui_common/print_fit.h"
#include "ui_common/print_page.h"

namespace sales_records {

namespace ds = data_store;
using platform::Currency;
using platform::numberText;
using platform::Val;

namespace {

const QString k未結帳 = QStringLiteral("未結帳");

// A sum cell: empty until something is added to it.
struct 格 {
  double 值 = 0;
  bool 有 = false;
  void 加(double v) {
    值 += v;
    有 = true;
  }
  QString 文字() const { return 有 ? numberText(值) : QString(); }
};


// The day of a line's date field, remembering the last text read: the
// lines of one day stand together in a month file. 0 when it is not a date.
struct 日期讀法 {
  QString 上次;
  int 月 = 0, 日 = 0;
  bool 讀(const platform::RecordSlices& f, qsizetype k) {
    f.withText(k, [&](QStringView t) {
      if (日 != 0 && t == 上次) return;
      // Written over the last text: its room serves every line.
      上次.resize(t.size());
      std::copy(t.begin(), t.end(), 上次.begin());
      if (!快讀(上次)) {
        const auto d = platform::parseDate(上次);
        月 = d ? d->month : 0;
        日 = d ? d->day : 0;
      }
    });
    return 日 != 0;
  }
  // "2024年5月9日" read by hand (the files' own form); false sends any
  // other text to the strict reader.
  bool 快讀(QStringView t) {
    int v[3] = {0, 0, 0};
    const char16_t 記[3] = {u'年', u'月', u'日'};
    int k = 0, 位 = 0;
    for (QChar q : t) {
      const char16_t c = q.unicode();
      if (c >= u'0' && c <= u'9' && 位 < 4) {
        v[k] = v[k] * 10 + (c - u'0');
        ++位;
      } else if (k < 3 && c == 記[k] && 位 > 0) {
        ++k;
        位 = 0;
      } else {
        return false;
      }
    }
    if (k != 3 || !platform::isValidDate(v[0], v[1], v[2])) return false;
    月 = v[1];
    日 = v[2];
    return true;
  }
};

// The categories' hash, asked with a category's text as it lies in a line
// (no text made for it).
struct 文字雜湊 : platform::TextHash {
  using is_transparent = void;
};

// Profit as stored: rounded to four decimals (ties to even), no trailing zeros.
QString 利潤文字(double v) { return Currency::fromDouble(v).text(); }

QStringList 空列(int 欄數) {
  QStringList r;
  r.reserve(欄數);
  for (int i = 0; i < 欄數; ++i) r << QString();
  return r;
}

}  // namespace

// ---- Pick lists ----------------------------------------------------------------------------

QStringList 統計分類清單(const ds::槽表<ds::品名>& 品名表, int 筆數) {
  QStringList out;
  QSet<QString> 已有;
  for (int i = 0; i < 筆數; ++i) {
    const QString& c = 品名表[i].物品類別;
    if (c.isEmpty() || 已有.contains(c)) continue;
    已有.insert(c);
    out << c;
  }
  out << k查詢全部種類;
  return out;
}

QStringList 統計品名清單(const ds::槽表<ds::品名>& 品名表, int 筆數, const QString& 分類) {
  QStringList out;
  QSet<QString> 已有;
  for (int i = 0; i < 筆數; ++i) {
    const ds::品名& p = 品名表[i];
    if (p.商品名稱.isEmpty() || p.物品類別 != 分類 || 已有.contains(p.商品名稱)) continue;
    已有.insert(p.商品名稱);
    out << p.商品名稱;
  }
  return out;
}

// ---- Goods statistics ----------------------------------------------------------------------

商品統計結果 商品統計(const 商品統計條件& 條件) {
  商品統計結果 out;
  const bool 按日 = 條件.月 >= 1 && 條件.月 <= 12;
  const bool 全部 = 條件.分類 == k查詢全部種類;
  const bool 單品 = !條件.品名.isEmpty();
  int 期數 = 0;  // the last period
  // Sums per period 1 to 31: quantity, cost, income.
  std::vector<std::array<格, 3>> 和(32);
  日期讀法 日期;
  for (int m = 1; m <= 12; ++m) {
    bool 有行 = false;
    // The fields a line is counted by (in the order of 出售記錄).
    const ds::出售記錄檔 f = ds::切片讀取出售記錄檔(條件.年, m, nullptr, [&](const platform::RecordSlices& r, int) {
      有行 = true;
      int 期 = m;
      if (按日) {
        // A date that is not a date is on no day; the line is still a line
        // of the year.
        if (!日期.讀(r, 9) || 日期.月 != 條件.月) return;
        期 = 日期.日;
      }
      if (單品) {
        if (!r.equals(2, 條件.品名) || !r.equals(1, 條件.分類)) return;
      } else if (!全部 && !r.equals(1, 條件.分類)) {
        return;
      }
      const double 量 = r.number(6);
      const bool 不計 = 條件.不列入計算 && r.equals(11, k未結帳);
      和[期][0].加(量);
      和[期][1].加(r.number(4) * 量);
      和[期][2].加(不計 ? 0 : r.number(5));
    });
    if (f.讀取.unreadable()) {
      out.未讀月份.push_back(f.讀取);
      out.未讀月.push_back(m);
      // A month not read still has its row, saying so.
      if (!按日) 期數 = std::max(期數, m);
    }
    if (f.損壞) {
      out.狀態 = 統計狀態::損壞;
      out.損壞月 = m;
      return out;
    }
    if (有行) 期數 = 按日 ? platform::daysInMonth(條件.年, 條件.月) : std::max(期數, m);
  }
  out.合計附註 = ds::未讀月份附註(out.未讀月);
  auto 未讀 = [&](int 期) {
    return !按日 && std::find(out.未讀月.begin(), out.未讀月.end(), 期) != out.未讀月.end();
  };
  if (期數 == 0) {
    out.狀態 = 統計狀態::無資料;
    return out;
  }
  out.表.reserve(期數 + 2);
  out.表.push_back({按日 ? QStringLiteral("日期") : QStringLiteral("月份"), QStringLiteral("出售數量"),
                   QStringLiteral("共計成本"), QStringLiteral("收入金額"), QStringLiteral("剩餘利潤")});
  double 總[4] = {0, 0, 0, 0};
  for (int p = 1; p <= 期數; ++p) {
    const auto& s = 和[p];
    const double 利 = Currency::fromDouble(s[2].值 - s[1].值).toDouble();
    if (未讀(p)) {
      out.表.push_back({QString(), ds::未讀格, ds::未讀格, ds::未讀格, ds::未讀格});
      continue;
    }
    out.表.push_back({按日 ? QString::number(p) + u'日' : QString(), s[0].文字(), s[1].文字(), s[2].文字(),
                     利潤文字(利)});
    總[0] += s[0].值;
    總[1] += s[1].值;
    總[2] += s[2].值;
    總[3] += 利;
  }
  out.表.push_back({QStringLiteral("共計"), numberText(總[0]), numberText(總[1]), numberText(總[2]),
                   numberText(總[3])});
  out.列數 = 期數 + 1;
  return out;
}

QString 統計說明(const QString& 年份文字, const 商品統計條件& 條件) {
  QString s = 年份文字;
  if (條件.月 >= 1)
    s += QString::number(條件.月) + QStringLiteral("月份 ");
  else
    s += u' ';
  if (條件.品名.isEmpty()) return s + 條件.分類 + QStringLiteral("，全部出售分析");
  return s + 條件.品名 + QStringLiteral(" 商品，全部出售分析");
}

long long 最佳月利潤(const 商品統計結果& 結果) {
  long long M = 0;
  for (int k = 1; k < 結果.列數 && k <= 12; ++k) {
    const Currency p = Currency::fromText(結果.表[k][4]);
    if (p > Currency::fromRaw(M * 10000)) M = platform::roundEven(p.toDouble());
  }
  return M;
}

long long 走勢上限(long long M) {
  if (M < 10) return 0;
  if (M < 1000) return (M / 100 + 1) * 100;
  long long 冪 = 1, L = M;
  while (L >= 100) {
    L /= 10;
    冪 *= 10;
  }
  return (L + 1) * 冪;
}

// ---- Monthly income ------------------------------------------------------------------------

void 繁體排序(QStringList& 文字) { platform::sortTexts(文字); }

收入統計結果 每月收入統計(int 年, int 月, bool 不列入計算) {
  收入統計結果 out;
  // Per category: the period cells of income, then its cost and quantity;
  // per period: the cost of all categories.
  struct 分類和 {
    std::vector<格> 收入 = std::vector<格>(32);
    double 成本 = 0, 數量 = 0;
  };
  // Categories are short texts: a plain hash of their characters is quicker
  // than the general one, and this map is asked once per line.
  std::unordered_map<QString, int, 文字雜湊, std::equal_to<>> 索引;
  std::vector<分類和> 和;
  std::vector<格> 期成本(32);
  int P = 0;
  日期讀法 日期;
  int 上類 = -1;
  QString 上類名;
  auto 讀 = [&](int m, bool 按日) {
    ds::出售記錄檔 f = ds::切片讀取出售記錄檔(年, m, nullptr, [&](const platform::RecordSlices& r, int) {
      int 期 = m;
      if (按日) {
        if (!日期.讀(r, 9)) return;  // on no day: in no cell
        期 = 日期.日;
      }
      P = std::max(P, 期);
      if (r.isEmpty(1)) return;
      // Lines of one category often follow each other.
      int i = 上類;
      if (i < 0 || !r.equals(1, 上類名)) {
        r.withText(1, [&](QStringView 類) {
          auto it = 索引.find(類);
          if (it == 索引.end()) {
            it = 索引.emplace(類.toString(), static_cast<int>(和.size())).first;
            和.emplace_back();
          }
          i = it->second;
          上類名 = it->first;
        });
        上類 = i;
      }
      const double 量 = r.number(6);
      const double 成本 = r.number(4) * 量;
      和[i].收入[期].加(不列入計算 && r.equals(11, k未結帳) ? 0 : r.number(5));
      和[i].成本 += 成本;
      和[i].數量 += 量;
      期成本[期].加(成本);
    });
    if (f.讀取.unreadable()) {
      out.未讀月份.push_back(f.讀取);
      out.未讀月.push_back(m);
      // A month not read still has its column (the months view), saying so.
      if (!按日) P = std::max(P, m);
    }
    return f;
  };
  if (月 >= 1 && 月 <= 12) {
    if (讀(月, true).損壞) {
      out.狀態 = 統計狀態::損壞;
      out.損壞月 = 月;
      return out;
    }
  } else {
    for (int m = 1; m <= 12; ++m) {
      if (讀(m, false).損壞) {
        out.狀態 = 統計狀態::損壞;
        out.損壞月 = m;
        return out;
      }
    }
  }
  out.合計附註 = ds::未讀月份附註(out.未讀月);
  if (!platform::fileExists(ds::出售設定檔)) {
    out.狀態 = 統計狀態::無商品檔;
    return out;
  }
  for (const auto& [類, i] : 索引) out.分類 << 類;
  繁體排序(out.分類);
  const int K = static_cast<int>(out.分類.size());
  if (K == 0) {
    out.狀態 = 統計狀態::無分類;
    return out;
  }
  const int C = P + 5;
  out.欄數 = C;
  out.末列 = K + 3;
  const QString 期名 = 月 >= 1 ? QStringLiteral("日") : QStringLiteral("月");
  QStringList 頭 = 空列(C + 1);
  頭[0] = 頭[C] = QStringLiteral("出售種類");
  for (int p = 1; p <= P; ++p) 頭[p] = QString::number(p) + 期名;
  頭[P + 1] = QStringLiteral("收入");
  頭[P + 2] = QStringLiteral("成本");
  頭[P + 3] = QStringLiteral("利潤");
  頭[P + 4] = QStringLiteral("數量");
  out.表.push_back(頭);
  std::vector<double> 欄和(C, 0.0);  // the income row's column sums
  for (const QString& 類 : out.分類) {
    const 分類和& s = 和[static_cast<size_t>(索引.at(類))];
    QStringList row = 空列(C + 1);
    row[0] = row[C] = 類;
    double 收入 = 0;
    for (int p = 1; p <= P; ++p) {
      row[p] = s.收入[p].文字();
      收入 += s.收入[p].值;
      欄和[p] += s.收入[p].值;
    }
    row[P + 1] = numberText(收入);
    row[P + 2] = numberText(s.成本);
    row[P + 3] = numberText(收入 - s.成本);
    row[P + 4] = numberText(s.數量);
    欄和[P + 1] += 收入;
    欄和[P + 2] += s.成本;
    欄和[P + 3] += 收入 - s.成本;
    欄和[P + 4] += s.數量;
    out.表.push_back(row);
  }
  QStringList 收入列 = 空列(C + 1), 成本列 = 空列(C + 1), 利潤列 = 空列(C + 1);
  收入列[0] = 收入列[C] = QStringLiteral("收入共計");
  成本列[0] = 成本列[C] = QStringLiteral("成本共計");
  利潤列[0] = 利潤列[C] = QStringLiteral("利潤共計");
  double 總成本 = 0;
  for (int c = 1; c <= P + 4; ++c) 收入列[c] = numberText(欄和[c]);
  for (int p = 1; p <= P; ++p) {
    成本列[p] = 期成本[p].文字();
    總成本 += 期成本[p].值;
    利潤列[p] = numberText(欄和[p] - 期成本[p].值);
  }
  成本列[P + 1] = numberText(總成本);
  利潤列[P + 1] = numberText(欄和[P + 1] - 總成本);
  out.表.push_back(收入列);
  out.表.push_back(成本列);
  out.表.push_back(利潤列);
  // The months view: a month not read shows so down its column.
  if (月 < 1 || 月 > 12)
    for (const int m : out.未讀月)
      for (int r = 1; r <= out.末列; ++r) out.表[static_cast<size_t>(r)][m] = ds::未讀格;
  return out;
}

// ---- Yearly income and expenses ----------------------------------------------------------

年度收入 讀取年度收入(int 年) {
  年度收入 out;
  for (int m = 1; m <= 12 && !out.損壞; ++m) {
    Currency 收入, 成本;
    const ds::出售記錄檔 f = ds::切片讀取出售記錄檔(年, m, nullptr, [&](const platform::RecordSlices& r, int) {
      成本 += Currency::fromDouble(r.number(6) * r.number(4));
      收入 += Currency::fromDouble(r.number(5));
    });
    out.收入[m] = 收入;
    out.成本[m] = 成本;
    out.損壞 = f.損壞;
    if (f.讀取.unreadable()) {
      out.未讀月份.push_back(f.讀取);
      out.未讀月.push_back(m);
    }
  }
  out.合計附註 = ds::未讀月份附註(out.未讀月);
  return out;
}

收支表 預設收支表() {
  收支表 t;
  const char* 名[] = {"進貨金額", "房租水電", "員工薪資", "自訂項目", "自訂項目", "自訂項目", "自訂項目", "自訂項目"};
  for (int k = 0; k < 8; ++k) {
    t[k].名稱 = QString::fromUtf8(名[k]);
    t[k].金額.fill(QStringLiteral("0"));
  }
  return t;
}

namespace {

constexpr int k收支欄數 = 16;

// The analysis file as a save reads it: every record before any damage.
ds::所讀<收支記錄> 讀收支檔() {
  ds::所讀<收支記錄> out;
  platform::FileRead 讀 = ds::讀取資料檔(收支分析檔);
  out.讀取 = 讀;
  if (!讀.read()) return out;
  platform::RecordReader rd(std::move(讀.bytes));
  QStringList f;
  for (;;) {
    const platform::RecordReader::Status st = rd.next(f, k收支欄數);
    if (st == platform::RecordReader::Status::End) break;
    if (st != platform::RecordReader::Status::Ok) {
      out.損壞 = true;
      break;
    }
    收支記錄& r = out.記錄.emplace_back();
    r.年 = f[0];
    r.項 = f[1];
    r.名稱 = f[2];
    for (int i = 0; i < 12; ++i) r.金額[static_cast<size_t>(i)] = f[3 + i];
  }
  return out;
}

// A stored row of the year text, when `r` is one: its place 0 to 7.
std::optional<size_t> 收支列位(const 收支記錄& r, const QString& 年份文字) {
  if (r.年 != 年份文字) return std::nullopt;
  const double k = Val(r.項);
  if (k < 1 || k > 8 || k != static_cast<int>(k)) return std::nullopt;
  return static_cast<size_t>(k) - 1;
}

// The record of the year's row k (0 to 7) that counts: the last one.
std::optional<size_t> 末筆(const std::vector<收支記錄>& 記錄, const QString& 年份文字, size_t k) {
  for (size_t i = 記錄.size(); i-- > 0;)
    if (收支列位(記錄[i], 年份文字) == k) return i;
  return std::nullopt;
}

收支記錄 年度列記錄(const QString& 年份文字, size_t k, const 收支列& 列) {
  return {年份文字, QString::number(k + 1), 列.名稱, 列.金額};
}

// Records told apart by year and row (its number); the amounts compared and
// written as their numbers, as the writer writes every record.
ds::記錄規則<收支記錄> 收支規則() {
  ds::記錄規則<收支記錄> r;
  r.鍵 = [](const 收支記錄& x) { return x.年 + QChar(0x1f) + numberText(Val(x.項)); };
  r.欄 = [](const 收支記錄& x) {
    QStringList f{x.年, numberText(Val(x.項)), x.名稱};
    for (const QString& a : x.金額) f << numberText(Val(a));
    return f;
  };
  r.組 = [](const QStringList& f) {
    收支記錄 x{f.value(0), f.value(1), f.value(2), {}};
    for (int i = 0; i < 12; ++i) x.金額[static_cast<size_t>(i)] = f.value(3 + i);
    return x;
  };
  return r;
}

QByteArray 收支檔內容(const std::vector<收支記錄>& 記錄) {
  platform::RecordWriter w;
  for (const 收支記錄& r : 記錄) {
    w.text(r.年).text(numberText(Val(r.項))).text(r.名稱);
    for (const QString& a : r.金額) w.text(numberText(Val(a)));
    w.bare(QStringLiteral("42")).endRecord();
  }
  return w.take();
}

}  // namespace

收支表 年度收支列(const std::vector<收支記錄>& 記錄, const QString& 年份文字) {
  收支表 t = 預設收支表();
  for (const 收支記錄& r : 記錄)
    if (const auto 位 = 收支列位(r, 年份文字)) {
      t[*位].名稱 = r.名稱;
      t[*位].金額 = r.金額;
    }
  return t;
}

收支讀取 讀取收支分析(const QString& 年份文字) {
  收支讀取 out;
  out.所讀 = 讀收支檔();
  out.讀取 = out.所讀.讀取;
  out.損壞 = out.所讀.損壞;
  out.列 = 年度收支列(out.所讀.記錄, 年份文字);
  // The rows the file did not give are shown from the design: in the
  // save's view they hold nothing of the user's until typed over.
  const 收支表 預設 = 預設收支表();
  const ds::記錄規則<收支記錄> 規則 = 收支規則();
  for (size_t k = 0; k < 8; ++k)
    if (!末筆(out.所讀.記錄, 年份文字, k)) {
      out.所讀.記錄.push_back(年度列記錄(年份文字, k, 預設[k]));
      out.所讀.佔位鍵.insert(規則.鍵(out.所讀.記錄.back()));
    }
  return out;
}

ds::存檔結果 儲存收支分析(const QString& 年份文字, const 收支表& 列, ds::所讀<收支記錄>& 基準) {
  // The rows shown go where the file keeps them (the last record of each
  // row); a row it has none of goes after its records.
  std::vector<收支記錄> 畫面 = 基準.記錄;
  for (size_t k = 0; k < 8; ++k) {
    if (const auto i = 末筆(畫面, 年份文字, k)) {
      畫面[*i].名稱 = 列[k].名稱;
      畫面[*i].金額 = 列[k].金額;
    } else {
      畫面.push_back(年度列記錄(年份文字, k, 列[k]));
    }
  }
  ds::存檔方式<收支記錄> 方式;
  方式.檔名 = 收支分析檔;
  方式.規則 = 收支規則();
  方式.讀 = [] { return 讀收支檔(); };
  方式.寫成 = [](const std::vector<收支記錄>& 記錄) { return 收支檔內容(記錄); };
  if (const platform::Result m = platform::makeFolder(QStringLiteral("\\月結資料")); !m) {
    ds::報告寫入失敗(收支分析檔, m.error);
    return ds::存檔結果::失敗;
  }
  return ds::儲存變更(方式, 基準, 畫面);
}

收支結算 計算收支(const std::array<double, 13>& 月利潤, const 收支表& 列) {
  收支結算 out;
  for (int i = 1; i <= 12; ++i) {
    double 支出 = 0;
    for (int k = 0; k < 8; ++k) {
      const double v = Val(列[static_cast<size_t>(k)].金額[static_cast<size_t>(i - 1)]);
      支出 += v;
      out.列共計[static_cast<size_t>(k) + 1] += v;
    }
    out.支出[i] = 支出;
    out.餘額[i] = 月利潤[i] - 支出;
    out.支出[0] += 支出;
    out.餘額[0] += out.餘額[i];
  }
  return out;
}

int 劑量頂(double 最大, double 值, int 滿高) {
  if (最大 <= 0 || 值 <= 0) return 1755;
  const double 比 = Currency::fromDouble(最大 / 值).toDouble();
  if (比 <= 0) return 1755;
  const double 高 = Currency::fromDouble(滿高 / 比).toDouble();
  return 1755 - static_cast<int>(platform::roundEven(高));
}

QString 標籤可用文字(const QString& 文字) {
  QString out;
  for (QChar c : 文字)
    if (c != u'"' && platform::cp950::canEncode(c)) out += c;
  return out;
}

// ---- The statistics print page ------------------------------------------------------------

std::pair<int, int> 紙張尺寸(int 紙張, bool 橫向) { return ui_common::紙張尺寸(紙張, 橫向); }

std::vector<platform::PrintOp> 統計列印內容(const 統計列印版面& 版, const std::function<int(const QString&)>& 量寬) {
  std::vector<platform::PrintOp> ops;
  if (!版.表 || 版.表->empty()) return ops;
  const auto& t = *版.表;
  const int R = static_cast<int>(t.size()) - 1, C = static_cast<int>(t[0].size()) - 1;
  // A printed column: table column k across, table row k down.
  const int 欄數 = 版.直排 ? R : C, 列數 = 版.直排 ? C : R;
  auto 格 = [&](int 列, int 欄) -> QString {
    const int r = 版.直排 ? 欄 : 列, c = 版.直排 ? 列 : 欄;
    return c < t[static_cast<size_t>(r)].size() ? t[static_cast<size_t>(r)][c] : QString();
  };
  const int h = ds::字體行高(版.字級);
  platform::FontSetting 字;
  字.name = QStringLiteral("細明體");
  字.size = 版.字級;
  auto 線 = [&](int x1, int y1, int x2, int y2) {
    platform::PrintOp op;
    op.kind = platform::PrintOp::Kind::Line;
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    ops.push_back(op);
  };
  // The one page, its table where it stands on the paper picture; past the
  // printable area the whole page is drawn smaller about its origin, the
  // anchor's place with it, so that the table stays on the sheet.
  ui_common::表格版位 位;
  位.左 = 版.錨左;
  位.頂 = 版.錨頂;
  位.紙寬 = 版.紙寬;
  位.紙高 = 版.紙高;
  // The page's rows do not depend on the scale: it is laid out again only
  // where the rule moves its table (to keep its text from 4 pt down).
  bool 已排 = false;
  int 排左 = 0, 排頂 = 0;
  ui_common::排入可印範圍(
      [&](const ui_common::表格排法& 法) -> std::vector<platform::PrintOp>& {
        if (已排 && 法.左 == 排左 && 法.頂 == 排頂) return ops;
        已排 = true;
        排左 = 法.左, 排頂 = 法.頂;
        ops.clear();
        const int x0 = 法.左 + 90, y0 = 法.頂 + 45;
        const int 底 = y0 + (列數 + 1) * h;
        int x = x0;
        for (int k = 0; k <= 欄數; ++k) {
          if (k > 0) x += 120;
          int W = 0;
          for (int i = 0; i <= 列數; ++i) {
            const QString v = 格(i, k);
            if (!v.isEmpty()) {
              platform::PrintOp op;
              op.kind = platform::PrintOp::Kind::Text;
              op.x1 = x;
              op.y1 = y0 + i * h;
              op.text = v;
              op.font = 字;
              op.font.bold = i == 0;
              ops.push_back(op);
            }
            W = std::max(W, 量寬(v));
          }
          x += W + (k == 0 ? 60 : 120);
          if (k == 0) 線(x0 - 90, y0 - 45, x0 - 90, 底 - 45);
          線(x, y0 - 45, x, 底 - 45);
        }
        for (int i = 0; i <= 列數 + 1; ++i) 線(x0 - 90, y0 + i * h - 45, x, y0 + i * h - 45);
        return ops;
      },
      位, 版.可寬, 版.可高);
  return ops;
}

}  // namespace sales_records
