#include "data_store/purchase_changes.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "data_store/goods_stock.h"
#include "data_store/internal.h"
#include "data_store/table_changes.h"
#include "platform/core/cp950.h"
#include "platform/core/records.h"
#include "platform/core/services.h"
#include "platform/core/values.h"

namespace data_store {

using platform::RecordWriter;

namespace {
constexpr int 結款欄數 = 6;

// Keeps the damaged file beside it, then writes the new content.
bool 備份後寫入(const 檔案改寫& 改寫) {
  if (platform::fileExists(改寫.檔名)) {
    const QString backup = 備份檔名(改寫.檔名);
    const platform::Result copied = platform::copyFile(改寫.檔名, backup);
    if (!copied) {
      報告寫入失敗(backup, copied);
      return false;
    }
  }
  return 寫入檔案(改寫);
}
}  // namespace

QString 進貨修改暫存名(int 年, int 月) {
  return QString::number(年) + u'年' + QString::number(月) + QStringLiteral("月進貨記錄_修改後");
}

記錄規則<進貨記錄> 進貨記錄規則() {
  記錄規則<進貨記錄> r;
  r.移除須仍在 = true;
  // Purchases of one good from one supplier in a month are told apart by
  // their date where it differs; those of one day share a key.
  以鍵欄<進貨記錄>(r, [](const 進貨記錄& x) { return 鍵欄({x.進貨廠商, x.種類, x.名稱, x.規格, x.進貨日期}); });
  r.鍵可重複 = true;
  r.欄 = [](const 進貨記錄& x) {
    return QStringList{x.進貨廠商, x.進貨日期, x.種類, x.名稱, x.規格, x.進貨價, x.進貨量, x.金額, x.結算方式};
  };
  r.相同 = [](const 進貨記錄& a, const 進貨記錄& b) {
    return a.進貨廠商 == b.進貨廠商 && a.進貨日期 == b.進貨日期 && a.種類 == b.種類 && a.名稱 == b.名稱 &&
           a.規格 == b.規格 && a.進貨價 == b.進貨價 && a.進貨量 == b.進貨量 && a.金額 == b.金額 &&
           a.結算方式 == b.結算方式;
  };
  r.組 = [](const QStringList& f) {
    進貨記錄 x;
    QString* cells[9] = {&x.進貨廠商, &x.進貨日期, &x.種類, &x.名稱, &x.規格, &x.進貨價, &x.進貨量, &x.金額, &x.結算方式};
    for (int i = 0; i < 9; ++i) *cells[i] = f.value(i);
    return x;
  };
  return r;
}

所讀<進貨記錄> 讀取進貨月檔(int 年, int 月) {
  進貨記錄檔 檔 = 讀取進貨記錄檔(年, 月);
  return {檔.讀取, std::move(檔.記錄), 檔.損壞, {}};
}

存檔方式<進貨記錄> 進貨月檔存檔方式(int 年, int 月) {
  存檔方式<進貨記錄> m;
  m.檔名 = 進貨記錄檔名(年, 月);
  m.規則 = 進貨記錄規則();
  m.讀 = [年, 月] { return 讀取進貨月檔(年, 月); };
  m.寫成 = [](const std::vector<進貨記錄>& 記錄) { return 進貨記錄位元組(記錄); };
  m.讀自 = [](platform::FileRead 讀) {
    進貨記錄檔 檔 = 讀.read() ? 解讀進貨記錄(讀.bytes) : 進貨記錄檔();
    return 所讀<進貨記錄>{std::move(讀), std::move(檔.記錄), 檔.損壞, {}};
  };
  m.讀段 = [](const QByteArray& bytes) -> std::optional<記錄段<進貨記錄>> {
    記錄段<進貨記錄> 段;
    進貨記錄檔 檔 = 解讀進貨記錄(bytes, &段.界);
    if (檔.損壞 || !檔.讀完 || 段.界.size() != 檔.記錄.size() + 1 || 段.界.front() != 0 || 段.界.back() != bytes.size())
      return std::nullopt;
    段.記錄 = std::move(檔.記錄);
    return 段;
  };
  m.寫一筆 = 寫入進貨記錄;
  m.暫存名 = 進貨修改暫存名(年, 月);
  return m;
}

存檔結果 刪除進貨記錄(所讀<進貨記錄>& 基準, int 年, int 月, int 行, QByteArray* 寫成) {
  if (行 < 0 || 行 >= static_cast<int>(基準.記錄.size()) || 基準.差) return 存檔結果::失敗;
  進貨記錄已變更();
  // The month becomes the rows to store, the line read kept aside (made
  // whole again where the save needs it, and when nothing is stored).
  auto [畫面, 來源] = 改一處<進貨記錄>(基準, static_cast<size_t>(行), std::nullopt);
  return 儲存變更(進貨月檔存檔方式(年, 月), 基準, std::move(畫面), std::move(來源), 無法讀取後續, 寫成);
}

存檔結果 準備改寫進貨記錄(所讀<進貨記錄>& 基準, int 年, int 月, int 行, const 進貨記錄& 新,
                        待存變更<進貨記錄>& 變更) {
  變更 = 待存變更<進貨記錄>{};
  if (行 < 0 || 行 >= static_cast<int>(基準.記錄.size()) || 基準.差) return 存檔結果::失敗;
  const 存檔方式<進貨記錄> 方式 = 進貨月檔存檔方式(年, 月);
  const size_t 位 = static_cast<size_t>(行);
  進貨記錄 改 = 新;
  if (原檔改一筆(方式, 基準, 位, 改, 變更)) return 存檔結果::已儲存;
  // Over a file that moved on: the month becomes the rows to store, the
  // line read kept aside.
  auto [畫面, 來源] = 改一處(基準, 位, std::optional<進貨記錄>(std::move(改)));
  return 準備變更(方式, 基準, std::move(畫面), 變更, std::move(來源));
}

int 找進貨庫存批(const 進貨記錄& 記錄) {
  const QString 鍵 = 記錄.種類 + 記錄.名稱 + 記錄.規格;
  for (int s = 0; s < 庫存商品筆數; ++s) {
    const 庫存批& 批 = std::as_const(庫存商品表)[s];
    if (批.進貨廠商 == 記錄.進貨廠商 && 批.庫存數量 == 記錄.進貨量 && 庫存鍵(批) == 鍵) return s;
  }
  return -1;
}

存檔結果 儲存進貨修改(所讀<進貨記錄>& 基準, int 年, int 月, int 行, const 進貨記錄& 新, 待存變更<進貨記錄> 變更, int 批,
                    const QString& 進貨日期, const QString& 進貨價, const QString& 庫存數量) {
  進貨記錄已變更();
  return 再準備至有結果([&](int 次) -> std::optional<存檔結果> {
    if (次 > 0) {
      // Made again over the month file as it is now.
      const 存檔結果 r = 準備改寫進貨記錄(基準, 年, 月, 行, 新, 變更);
      if (r != 存檔結果::已儲存) return r;
    }
    交易結果 t = 交易結果::未存;
    // The lot changes in the table once both files are stored.
    表格變更 表變更;
    if (批 < 0) {
      t = 寫入或再準備({變更.改寫}, 次);
    } else {
      庫存批& 新批 = 表變更.改批(批);
      新批.進貨日期 = 進貨日期;
      新批.進貨價 = 進貨價;
      新批.庫存數量 = 庫存數量;
      if (const std::optional<檔案改寫> 庫存 = 庫存資料改寫(表變更, 售完設定旗標))
        t = 寫入或再準備({*庫存, 變更.改寫}, 次);
    }
    if (t != 交易結果::已存) {
      變更未存(基準, 變更);
      if (t == 交易結果::再準備) return std::nullopt;
      return 存檔結果::失敗;
    }
    表變更.套用();
    變更已儲存(進貨月檔存檔方式(年, 月), 基準, std::move(變更));
    return 存檔結果::已儲存;
  });
}

QString 結款狀況檔名(int 年) { return 進貨資料夾 + QStringLiteral("\\%1年結款狀況.bat").arg(年); }

template <>
讀取內容<結款記錄>::~讀取內容() {
  platform::RunReleases 放;
  for (結款記錄& r : 記錄)
    for (QString* t : {&r.結款月, &r.結款廠商, &r.結款}) 放.release(*t);
}

結款狀況檔 解讀結款狀況(const QByteArray& bytes) {
  結款狀況檔 out;
  out.讀取.outcome = platform::ReadOutcome::Read;
  detail::嚴格讀取(bytes, 結款欄數, out, [](結款記錄& r, QStringList& f) {
    detail::取欄(r.結款月, f[0]);
    detail::取欄(r.結款廠商, f[1]);
    detail::取欄(r.結款, f[2]);
  });
  return out;
}

結款狀況檔 讀取結款狀況檔(int 年) {
  const platform::FileRead 讀 = 讀取資料檔(結款狀況檔名(年));
  結款狀況檔 out = 讀.read() ? 解讀結款狀況(讀.bytes) : 結款狀況檔();
  out.讀取 = 讀;
  return out;
}

QByteArray 結款狀況位元組(const std::vector<結款記錄>& 記錄) {
  // Fields #4 to #6 are the same in every record: "", "" and the bare 35.
  static const QByteArray 尾 = QByteArrayLiteral(",\"\",\"\",35\r\n");
  RecordWriter w;
  w.reserve(static_cast<qsizetype>(記錄.size()) * 32);  // a record's usual length
  for (const 結款記錄& r : 記錄) w.text(r.結款月).text(r.結款廠商).text(r.結款).rawBytes(尾);
  return w.take();
}

QByteArray 結款追加位元組(int 月, const QString& 廠商, bool 已結) {
  RecordWriter w;
  w.bare(QString::number(月)).text(廠商).bare(已結 ? QStringLiteral("1") : QStringLiteral("0"));
  w.text(QString()).text(QString()).bare(QStringLiteral("35"));
  w.endRecord();
  return w.take();
}

QString 結款狀況損壞說明(int 年, const 結款狀況檔& 內容) {
  if (內容.讀完) return 讀完損壞說明(QStringLiteral("結款記錄檔案"), 內容.損壞行, 內容.記錄.size(), 結款狀況檔名(年));
  return QStringLiteral("結款記錄檔案 %1 第 %2 行的資料損壞，只讀取了之前的 %3 筆記錄")
      .arg(結款狀況檔名(年))
      .arg(內容.損壞行)
      .arg(內容.記錄.size());
}

namespace {

記錄規則<結款記錄> 結款記錄規則() {
  記錄規則<結款記錄> r;
  r.鍵 = [](const 結款記錄& x) { return 接合鍵({QString::number(platform::Val(x.結款月)), x.結款廠商}); };
  r.欄 = [](const 結款記錄& x) { return QStringList{x.結款月, x.結款廠商, x.結款}; };
  r.組 = [](const QStringList& f) { return 結款記錄{f.value(0), f.value(1), f.value(2)}; };
  return r;
}

存檔方式<結款記錄> 結款存檔方式(int 年) {
  存檔方式<結款記錄> m;
  m.檔名 = 結款狀況檔名(年);
  m.規則 = 結款記錄規則();
  m.讀 = [年] { return 讀取結款所讀(年); };
  m.寫成 = [](const std::vector<結款記錄>& 記錄) { return 結款狀況位元組(記錄); };
  return m;
}

}  // namespace

所讀<結款記錄> 讀取結款所讀(int 年) {
  結款狀況檔 檔 = 讀取結款狀況檔(年);
  return {檔.讀取, std::move(檔.記錄), 檔.損壞, {}};
}

bool 記錄結款狀況(所讀<結款記錄>& 基準, int 年, int 月, const QString& 廠商, bool 已結) {
  const QString 值 = 已結 ? QStringLiteral("1") : QStringLiteral("0");
  const auto 此對 = [&](const 結款記錄& r) { return platform::Val(r.結款月) == 月 && r.結款廠商 == 廠商; };
  const 存檔方式<結款記錄> 方式 = 結款存檔方式(年);
  if (const platform::Result made = platform::makeFolder(進貨資料夾); !made) {
    報告寫入失敗(方式.檔名, made.error);
    return false;
  }
  std::vector<結款記錄> 畫面 = 基準.記錄;
  const auto 有 = std::find_if(畫面.begin(), 畫面.end(), 此對);
  if (有 != 畫面.end()) {
    有->結款 = 值;
    return 儲存變更(方式, 基準, 畫面) == 存檔結果::已儲存;
  }
  畫面.push_back({QString::number(月), 廠商, 值});
  // A pair new to the window is appended to the file as it is now (all of
  // the file kept as it stands), unless the file holds the pair by now:
  // then it is a change of that record, as any other.
  所讀<結款記錄> 現 = 方式.讀();
  if (現.讀取.unreadable()) {
    報告無法讀取({現.讀取});
    return false;
  }
  if (現.損壞) {
    告知損壞不寫入(方式.檔名);
    基準 = std::move(現);
    return false;
  }
  if (std::any_of(現.記錄.begin(), 現.記錄.end(), 此對)) return 儲存變更(方式, 基準, 畫面) == 存檔結果::已儲存;
  if (!附加檔案(方式.檔名, 結款追加位元組(月, 廠商, 已結))) return false;
  // The append went where the file ended at its write, after anything
  // another program wrote in between: the table is the file as it reads
  // now (as read and the new pair, where it cannot be read again).
  所讀<結款記錄> 後 = 方式.讀();
  if (後.讀取.read() && !後.損壞) {
    基準 = std::move(後);
    return true;
  }
  基準 = std::move(現);
  基準.記錄.push_back(畫面.back());
  基準.讀取.file = 方式.檔名;
  基準.讀取.outcome = platform::fileStamp(方式.檔名, &基準.讀取.stamp) ? platform::ReadOutcome::Read
                                                                       : platform::ReadOutcome::Absent;
  return true;
}

bool 重寫損壞進貨記錄檔(int 年, int 月) {
  const 進貨記錄檔 檔 = 讀取進貨記錄檔(年, 月);
  // A mend rewrites what it read: never a file it could not read.
  if (檔.讀取.unreadable()) {
    報告無法讀取({檔.讀取});
    return false;
  }
  進貨記錄已變更();
  return 備份後寫入({進貨記錄檔名(年, 月), 進貨記錄位元組(檔.記錄), 進貨修改暫存名(年, 月), 檔.讀取.stamp});
}

bool 重寫損壞結款狀況檔(int 年) {
  const 結款狀況檔 檔 = 讀取結款狀況檔(年);
  if (檔.讀取.unreadable()) {
    報告無法讀取({檔.讀取});
    return false;
  }
  return 備份後寫入({結款狀況檔名(年), 結款狀況位元組(檔.記錄), QString(), 檔.讀取.stamp});
}

}  // namespace data_store
