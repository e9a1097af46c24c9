#include "data_store/purchase_changes.h"

#include <cstring>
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
      報告寫入失敗(backup, copied.error);
      return false;
    }
  }
  return 寫入檔案(改寫);
}
}  // namespace

QString 進貨修改暫存名(int 年, int 月) {
  return QString::number(年) + u'年' + QString::number(月) + QStringLiteral("月進貨記錄_修改後");
}

bool 同一進貨記錄(const 進貨記錄& a, const 進貨記錄& b) {
  return a.進貨廠商 == b.進貨廠商 && a.進貨日期 == b.進貨日期 && a.種類 == b.種類 && a.名稱 == b.名稱 &&
         a.規格 == b.規格 && a.進貨價 == b.進貨價 && a.進貨量 == b.進貨量 && a.金額 == b.金額 &&
         a.結算方式 == b.結算方式;
}

namespace {

// Whether a record's bytes (without line end) are those a rewrite writes
// for it: nine quoted fields whose bytes read back as they are, then "",
// "", 35. Such a record is kept as it stands.
bool 已是寫入格式(const char* p, qsizetype n) {
  static constexpr char 尾[] = "\"\",\"\",35";
  constexpr qsizetype 尾長 = sizeof 尾 - 1;
  qsizetype i = 0;
  for (int f = 0; f < 9; ++f) {
    if (i >= n || p[i] != '"') return false;
    const qsizetype 起 = ++i;
    const void* 閉 = std::memchr(p + i, '"', static_cast<size_t>(n - i));
    if (!閉) return false;
    i = static_cast<const char*>(閉) - p;
    if (!platform::cp950::roundTrips(p + 起, i - 起)) return false;
    if (++i >= n || p[i] != ',') return false;
    ++i;
  }
  return n - i == 尾長 && std::memcmp(p + i, 尾, 尾長) == 0;
}

// The month file's bytes without line 行 (or with 新記錄 there), when every
// other line already stands as a rewrite writes it: those lines are copied,
// not read and written again. Nothing (std::nullopt) when a line is not in
// that form, so that the whole file is read and written again.
std::optional<改寫結果> 接合改寫(const QByteArray& bytes, int 行, const 進貨記錄& 原記錄, const 進貨記錄* 新記錄,
                             QByteArray& 內容) {
  platform::RecordReader reader(bytes);
  const char* const p = bytes.constData();
  // Only the lines of the purchase's supplier are decoded; the others are
  // checked by their separators and their bytes.
  QStringList f;
  QByteArray out;
  out.reserve(bytes.size() + 256);
  bool 有 = false, 相符 = false;
  for (int k = 0;; ++k) {
    bool 同廠商 = false;
    const platform::RecordReader::Status st = reader.nextWhere(f, 12, 0, 原記錄.進貨廠商, &同廠商);
    if (st == platform::RecordReader::Status::End) break;
    if (st != platform::RecordReader::Status::Ok) return 改寫結果::檔案損壞;
    // The record's bytes: from its start to the next record's, less its line end.
    const qsizetype 起 = reader.recordStart();
    qsizetype 止 = reader.position();
    if (止 > 起 && p[止 - 1] == '\n') --止;
    if (止 > 起 && p[止 - 1] == '\r') --止;
    const qsizetype 長 = 止 - 起;
    if (k == 行) {
      有 = true;
      if (同廠商) {
        進貨記錄 r;
        QString* cells[9] = {&r.進貨廠商, &r.進貨日期, &r.種類, &r.名稱, &r.規格, &r.進貨價, &r.進貨量, &r.金額, &r.結算方式};
        for (int c = 0; c < 9; ++c) *cells[c] = f[c];
        相符 = 同一進貨記錄(r, 原記錄);
      }
      if (新記錄) out += 進貨記錄位元組({*新記錄});
      continue;
    }
    if (!已是寫入格式(p + 起, 長)) return std::nullopt;
    out.append(p + 起, 長);
    out.append("\r\n", 2);
  }
  if (!有) return 改寫結果::找不到記錄;
  if (!相符) return 改寫結果::記錄不符;
  內容 = std::move(out);
  return 改寫結果::完成;
}

}  // namespace

改寫結果 準備改寫進貨記錄(int 年, int 月, int 行, const 進貨記錄& 原記錄, const 進貨記錄* 新記錄,
                       檔案改寫& 改寫, platform::ReadStatus* 讀取) {
  {
    const platform::FileRead 讀 = platform::readFile(進貨記錄檔名(年, 月));
    if (讀取) *讀取 = 讀;
    if (讀.unreadable()) return 改寫結果::檔案無法讀取;
    if (!讀.read()) return 改寫結果::找不到記錄;
    QByteArray 內容;
    if (const std::optional<改寫結果> r = 接合改寫(讀.bytes, 行, 原記錄, 新記錄, 內容)) {
      if (*r == 改寫結果::完成) 改寫 = {進貨記錄檔名(年, 月), std::move(內容), 進貨修改暫存名(年, 月), 讀.stamp};
      return *r;
    }
  }
  進貨記錄檔 檔 = 讀取進貨記錄檔(年, 月);
  if (讀取) *讀取 = 檔.讀取;
  if (檔.讀取.unreadable()) return 改寫結果::檔案無法讀取;
  if (檔.讀取.absent()) return 改寫結果::找不到記錄;
  if (檔.損壞) return 改寫結果::檔案損壞;
  if (行 < 0 || 行 >= static_cast<int>(檔.記錄.size())) return 改寫結果::找不到記錄;
  if (!同一進貨記錄(檔.記錄[static_cast<size_t>(行)], 原記錄)) return 改寫結果::記錄不符;
  if (新記錄)
    檔.記錄[static_cast<size_t>(行)] = *新記錄;
  else
    檔.記錄.erase(檔.記錄.begin() + 行);
  改寫 = {進貨記錄檔名(年, 月), 進貨記錄位元組(檔.記錄), 進貨修改暫存名(年, 月), 檔.讀取.stamp};
  return 改寫結果::完成;
}

void 報告進貨記錄變更(改寫結果 結果, int 年, int 月, const platform::ReadStatus& 讀取) {
  switch (結果) {
    case 改寫結果::找不到記錄:
      platform::MsgBox(QStringLiteral("找不到這筆進貨記錄，進貨檔案已經變更，請重新查詢"), platform::vbExclamation,
                       QStringLiteral("錯誤提示"));
      break;
    case 改寫結果::記錄不符:
      platform::MsgBox(QStringLiteral("這筆進貨記錄與檔案中的記錄不符，進貨檔案已經變更，請重新查詢"),
                       platform::vbExclamation, QStringLiteral("錯誤提示"));
      break;
    case 改寫結果::檔案損壞:
      detail::拒絕損壞檔(進貨記錄檔名(年, 月));
      break;
    case 改寫結果::檔案無法讀取:
      報告無法讀取({讀取});
      break;
    default:
      break;
  }
}

改寫結果 刪除進貨記錄(int 年, int 月, int 行, const 進貨記錄& 原記錄) {
  檔案改寫 w;
  platform::ReadStatus 讀取;
  const 改寫結果 r = 準備改寫進貨記錄(年, 月, 行, 原記錄, nullptr, w, &讀取);
  if (r != 改寫結果::完成) {
    報告進貨記錄變更(r, 年, 月, 讀取);
    return r;
  }
  進貨記錄已變更();
  return 寫入檔案(w) ? 改寫結果::完成 : 改寫結果::寫入失敗;
}

int 找進貨庫存批(const 進貨記錄& 記錄) {
  const QString 鍵 = 記錄.種類 + 記錄.名稱 + 記錄.規格;
  for (int s = 0; s < 庫存商品筆數; ++s) {
    const 庫存批& 批 = std::as_const(庫存商品表)[s];
    if (批.進貨廠商 == 記錄.進貨廠商 && 批.庫存數量 == 記錄.進貨量 && 庫存鍵(批) == 鍵) return s;
  }
  return -1;
}

bool 儲存進貨修改(const 檔案改寫& 月檔, int 批, const QString& 進貨日期, const QString& 進貨價,
                const QString& 庫存數量) {
  進貨記錄已變更();
  if (批 < 0) return 寫入檔案(月檔);
  // The lot changes in the table once both files are stored.
  表格變更 變更;
  庫存批& 新批 = 變更.改批(批);
  新批.進貨日期 = 進貨日期;
  新批.進貨價 = 進貨價;
  新批.庫存數量 = 庫存數量;
  const std::optional<檔案改寫> 庫存 = 庫存資料改寫(變更, 售完設定旗標);
  if (!庫存 || !依序寫入並還原({*庫存, 月檔})) return false;
  變更.套用();
  return true;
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
  const platform::FileRead 讀 = platform::readFile(結款狀況檔名(年));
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

bool 記錄結款狀況(int 年, int 月, const QString& 廠商, bool 已結, std::vector<結款記錄>& 表) {
  結款狀況檔 檔 = 讀取結款狀況檔(年);
  // A file that cannot be read: nothing is known of what it holds, 表 stays
  // as given.
  if (檔.讀取.unreadable()) {
    報告無法讀取({檔.讀取});
    return false;
  }
  // 表 gets the records as the file holds them when this returns.
  auto 交回 = [&](bool 結果) {
    表 = std::move(檔.記錄);
    return 結果;
  };
  if (檔.損壞) {
    detail::拒絕損壞檔(結款狀況檔名(年));
    return 交回(false);
  }
  for (結款記錄& r : 檔.記錄) {
    if (platform::Val(r.結款月) == 月 && r.結款廠商 == 廠商) {
      QString 舊 = std::exchange(r.結款, 已結 ? QStringLiteral("1") : QStringLiteral("0"));
      if (!寫入檔案({結款狀況檔名(年), 結款狀況位元組(檔.記錄), QString(), 檔.讀取.stamp})) {
        // Changed since this read: 表 gets the file as it stands now.
        r.結款 = std::move(舊);
        if (const 結款狀況檔 再讀 = 讀取結款狀況檔(年); 再讀.讀取.read()) 檔 = 再讀;
        return 交回(false);
      }
      return 交回(true);
    }
  }
  if (const platform::Result made = platform::makeFolder(進貨資料夾); !made) {
    報告寫入失敗(結款狀況檔名(年), made.error);
    return 交回(false);
  }
  if (!附加檔案(結款狀況檔名(年), 結款追加位元組(月, 廠商, 已結))) return 交回(false);
  檔.記錄.push_back({QString::number(月), 廠商, 已結 ? QStringLiteral("1") : QStringLiteral("0")});
  return 交回(true);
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
