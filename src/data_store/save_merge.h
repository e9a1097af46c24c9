#pragma once
// The one way a window's save (and every writer that rewrites a file from a
// table) stores its change over a file that may have moved on since it was
// read: the change is worked out from three states,
//   基準  the file as it was read when the window showed it (for a file that
//         could not be read: what the window showed instead, none or the
//         design's defaults, so that only what the user typed is a change),
//   畫面  what the window holds now,
//   現讀  the file as it reads now,
// and what the user changed (records added or removed, fields edited: what
// differs between 基準 and 畫面) is applied to 現讀. Everything else is the
// file's. Where the file changed a field the user changed too (to something
// else), or a record the user changed is gone, nothing is stored: the
// window takes the fresh read and the user repeats the edit.
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "data_store/files.h"
#include "platform/core/files.h"
#include "platform/core/values.h"

namespace data_store {

// How records of one file are told apart and compared.
template <class R>
struct 記錄規則 {
  // What names a record in its file (a member's number, a customer's name,
  // an entry's place). Records with the same key are matched in file order.
  std::function<QString(const R&)> 鍵;
  // The record's fields as texts, as compared and merged one by one.
  std::function<QStringList(const R&)> 欄;
  // A record made again from merged fields (when the file's version and the
  // user's are put together field by field).
  std::function<R(const QStringList&)> 組;
  // Optional: a field that counts up (a transaction number) merges as the
  // larger number of the two, never as a conflict.
  std::function<bool(const QString& 鍵, int 欄)> 取大 = nullptr;
  // Records told apart by fields the user may edit (they have no number of
  // their own): one the user removed, or gave other key fields, that the
  // file no longer holds may have been changed elsewhere rather than
  // removed, so that is a conflict too.
  bool 移除須仍在 = false;
  // Optional: the order such a field is counted in (a < b), when it is not
  // a plain number.
  std::function<bool(const QString& a, const QString& b)> 小於 = nullptr;
};

// A record's key made of several fields, each followed by U+001F but the
// last (none between when 分隔 is false). The key is a text of its own:
// fields read from a file are shares of the file's one decoded text, and a
// key concatenated from them with + would keep a block the size of that
// whole text for every record.
inline QString 接合鍵(std::initializer_list<QStringView> 欄, bool 分隔 = true) {
  qsizetype n = 分隔 && 欄.size() > 0 ? static_cast<qsizetype>(欄.size()) - 1 : 0;
  for (QStringView v : 欄) n += v.size();
  QString k;
  k.reserve(n);
  bool 首 = true;
  for (QStringView v : 欄) {
    if (!首 && 分隔) k.append(QChar(0x1f));
    k.append(v);
    首 = false;
  }
  return k;
}

template <class R>
struct 合併結果 {
  bool 衝突 = false;
  QString 衝突鍵;          // the record in conflict, when 衝突
  bool 有變更 = false;     // the user changed anything at all
  std::vector<R> 記錄;     // 現讀 with the user's changes on it
};

namespace detail {

// A record's place among records with the same key: key and occurrence.
template <class R>
std::vector<QString> 記錄識別(const std::vector<R>& 記錄, const std::function<QString(const R&)>& 鍵) {
  std::vector<QString> ids;
  ids.reserve(記錄.size());
  QHash<QString, int> seen;
  for (const R& r : 記錄) {
    const QString k = 鍵(r);
    const int n = seen[k]++;
    ids.push_back(n == 0 ? k : 接合鍵({k, QString::number(n)}));
  }
  return ids;
}

// The larger of two counts (a transaction number), as its text: by 小於
// when given, else as numbers.
inline QString 取大值(const QString& a, const QString& b,
                   const std::function<bool(const QString&, const QString&)>& 小於 = nullptr) {
  if (小於) return 小於(a, b) ? b : a;
  return platform::Val(b) > platform::Val(a) ? b : a;
}

}  // namespace detail

// 基準 -> 畫面 applied to 現讀 (see the top of this file). `基準未讀`: 基準
// is no read of the file but what the window showed in its place (the
// design's defaults): a field the user typed is stored whatever the file
// holds there.
template <class R>
合併結果<R> 三方合併(const std::vector<R>& 基準, const std::vector<R>& 畫面, const std::vector<R>& 現讀,
                  const 記錄規則<R>& 規則, bool 基準未讀 = false) {
  合併結果<R> out;
  const std::vector<QString> 基id = detail::記錄識別(基準, 規則.鍵);
  const std::vector<QString> 畫id = detail::記錄識別(畫面, 規則.鍵);
  const std::vector<QString> 現id = detail::記錄識別(現讀, 規則.鍵);
  QHash<QString, size_t> 基位, 畫位, 現位;
  for (size_t i = 0; i < 基id.size(); ++i) 基位.insert(基id[i], i);
  for (size_t i = 0; i < 畫id.size(); ++i) 畫位.insert(畫id[i], i);
  for (size_t i = 0; i < 現id.size(); ++i) 現位.insert(現id[i], i);

  auto 衝突 = [&](const QString& id) {
    out.衝突 = true;
    out.衝突鍵 = id.section(QChar(0x1f), 0, 0);
    out.記錄.clear();
    return out;
  };

  // The user's edits, removals and additions.
  struct 編輯 {
    QStringList 基, 畫;
    std::vector<int> 欄;  // the fields the user changed
  };
  QHash<QString, 編輯> 編輯表;
  QHash<QString, bool> 刪除;
  for (size_t i = 0; i < 基id.size(); ++i) {
    auto p = 畫位.constFind(基id[i]);
    if (p == 畫位.cend()) {
      刪除.insert(基id[i], true);
      continue;
    }
    QStringList b = 規則.欄(基準[i]), m = 規則.欄(畫面[*p]);
    if (b == m) continue;
    編輯 e;
    const int n = static_cast<int>(std::max(b.size(), m.size()));
    for (int k = 0; k < n; ++k)
      if (b.value(k) != m.value(k)) e.欄.push_back(k);
    e.基 = std::move(b);
    e.畫 = std::move(m);
    編輯表.insert(基id[i], std::move(e));
  }
  std::vector<size_t> 新增;  // places in 畫面
  for (size_t i = 0; i < 畫id.size(); ++i)
    if (!基位.contains(畫id[i])) 新增.push_back(i);
  out.有變更 = !編輯表.isEmpty() || !刪除.isEmpty() || !新增.empty();

  // The order of the records both hold: the user's when the user moved
  // records and the file kept the order read, else the file's.
  auto 共同次序 = [&](const std::vector<QString>& ids, const QHash<QString, size_t>& 另一, const QHash<QString, size_t>& 第三) {
    std::vector<QString> o;
    for (const QString& id : ids)
      if (另一.contains(id) && 第三.contains(id)) o.push_back(id);
    return o;
  };
  const std::vector<QString> 基序 = 共同次序(基id, 畫位, 現位);
  const std::vector<QString> 畫序 = 共同次序(畫id, 基位, 現位);
  const std::vector<QString> 現序 = 共同次序(現id, 基位, 畫位);
  const bool 使用者排序 = !基準未讀 && 畫序 != 基序;
  if (使用者排序) out.有變更 = true;
  if (使用者排序 && 現序 != 基序) return 衝突(畫序.empty() ? QString() : 畫序.front());

  // Each record of the file now, with the user's change on it.
  std::vector<std::optional<R>> 結果(現讀.size());
  for (size_t i = 0; i < 現讀.size(); ++i) {
    const QString& id = 現id[i];
    if (刪除.contains(id)) {
      // Removed by the user: only as the user saw it.
      const QStringList now = 規則.欄(現讀[i]);
      if (now == 規則.欄(基準[基位.value(id)])) continue;
      // One the file holds otherwise: another program's change, or (over a
      // file never read) a record the user never saw as the file holds it.
      if (!基準未讀) return 衝突(id);
      結果[i] = 現讀[i];
      continue;
    }
    auto e = 編輯表.constFind(id);
    if (e == 編輯表.cend()) {
      結果[i] = 現讀[i];
      continue;
    }
    QStringList now = 規則.欄(現讀[i]);
    for (int k : e->欄) {
      const QString b = e->基.value(k), m = e->畫.value(k), t = now.value(k);
      QString v = m;
      if (t != b && t != m) {
        if (規則.取大 && 規則.取大(id.section(QChar(0x1f), 0, 0), k))
          v = detail::取大值(m, t, 規則.小於);
        else if (!基準未讀)
          return 衝突(id);
      }
      while (now.size() <= k) now.append(QString());
      now[k] = v;
    }
    結果[i] = now == e->畫 ? 畫面[畫位.value(id)] : 規則.組(now);
  }
  // Records the user changed or removed that the file no longer holds.
  // (Over a file never read, such a record is one the user typed: added.)
  for (auto it = 編輯表.cbegin(); it != 編輯表.cend(); ++it)
    if (!現位.contains(it.key())) {
      if (!基準未讀) return 衝突(it.key());
      新增.push_back(畫位.value(it.key()));
    }
  std::sort(新增.begin(), 新增.end());
  if (規則.移除須仍在 && !基準未讀)
    for (auto it = 刪除.cbegin(); it != 刪除.cend(); ++it)
      if (!現位.contains(it.key())) return 衝突(it.key());

  // Put together: the file's records (in the user's order where the user
  // moved them: each other record of the file after the shared one it
  // followed in the file), then the records the user added: one added at
  // the end of the screen goes at the end, any other after the record it
  // followed on the screen.
  std::vector<R> 合併;
  std::vector<QString> 合併id;
  合併.reserve(現讀.size() + 新增.size());
  合併id.reserve(現讀.size() + 新增.size());
  auto 放入 = [&](size_t i) {
    合併.push_back(std::move(*結果[i]));
    合併id.push_back(現id[i]);
  };
  if (使用者排序) {
    QHash<QString, size_t> 共同位;
    for (size_t i = 0; i < 現序.size(); ++i) 共同位.insert(現序[i], i);
    std::vector<std::vector<size_t>> 其後(現序.size() + 1);  // [0]: before the first shared one
    size_t 前 = 0;
    for (size_t i = 0; i < 現讀.size(); ++i) {
      auto p = 共同位.constFind(現id[i]);
      if (p != 共同位.cend()) 前 = *p + 1;
      else if (結果[i]) 其後[前].push_back(i);
    }
    for (size_t i : 其後[0]) 放入(i);
    // Those after the file's last shared one (added at its end) stay at the end.
    for (const QString& id : 畫序) {
      const size_t i = 現位.value(id);
      if (結果[i]) 放入(i);
      const size_t after = 共同位.value(id) + 1;
      if (after < 現序.size())
        for (size_t j : 其後[after]) 放入(j);
    }
    for (size_t j : 其後[現序.size()]) 放入(j);
  } else {
    for (size_t i = 0; i < 現讀.size(); ++i)
      if (結果[i]) 放入(i);
  }
  if (!新增.empty()) {
    // The last place on the screen of a record the file held when read.
    size_t 末舊 = 0;
    bool 有舊 = false;
    for (size_t i = 0; i < 畫id.size(); ++i)
      if (基位.contains(畫id[i])) {
        末舊 = i;
        有舊 = true;
      }
    QHash<QString, size_t> 位;
    auto 重編 = [&] {
      位.clear();
      for (size_t i = 0; i < 合併id.size(); ++i) 位.insert(合併id[i], i);
    };
    重編();
    for (size_t j : 新增) {
      const QString& id = 畫id[j];
      auto same = 位.constFind(id);
      if (same != 位.cend()) {
        // The file already holds a record by that name: the very record
        // (another program added it too) is not added twice.
        if (規則.欄(合併[*same]) == 規則.欄(畫面[j])) continue;
        return 衝突(id);
      }
      size_t at = 合併.size();
      if (有舊 && j < 末舊) {
        at = 0;
        for (size_t k = j; k-- > 0;) {
          auto p = 位.constFind(畫id[k]);
          if (p != 位.cend()) {
            at = *p + 1;
            break;
          }
        }
      }
      合併.insert(合併.begin() + static_cast<std::ptrdiff_t>(at), 畫面[j]);
      合併id.insert(合併id.begin() + static_cast<std::ptrdiff_t>(at), id);
      重編();
    }
  }
  out.記錄 = std::move(合併);
  return out;
}

// The file as a window showed it: the read's outcome (its stamp when it
// read whole) and the records shown from it. For a file that could not be
// read, the records are what was shown in their place (none, or the
// design's defaults): the user's change is then only what was typed.
template <class R>
struct 所讀 {
  platform::ReadStatus 讀取;
  std::vector<R> 記錄;
  // The file was read but is damaged (a record without its fields): no
  // save goes over it until it is mended.
  bool 損壞 = false;
  // The keys (規則.鍵) of records shown in place of the file's, from the
  // design (its defaults or placeholders), not read from the file: one of
  // them the file holds takes only the fields the user typed; one it does
  // not hold is stored as the window shows it (nothing of the file's is
  // there to keep).
  QSet<QString> 佔位鍵;
};

// One file's save.
template <class R>
struct 存檔方式 {
  QString 檔名;
  記錄規則<R> 規則;
  // Reads the file as it is now.
  std::function<所讀<R>()> 讀;
  // The file's new content from the merged records.
  std::function<QByteArray(const std::vector<R>&)> 寫成;
  QString 暫存名;  // the temporary name to write through, when the file has one
  // Optional: the bytes that add records at the file's end, for a file
  // whose new records are appended (nothing: the file is rewritten after
  // all). A change that only adds records after the last record of the
  // file as it reads now is then appended, and every byte the file holds
  // stays as it is.
  std::function<std::optional<QByteArray>(const std::vector<R>& 新增)> 附加成 = nullptr;
  // Optional: lets go of a table the save is done with (the read replaced
  // by the records stored), for records whose texts are let go together
  // rather than one count each.
  std::function<void(std::vector<R>&)> 放開 = nullptr;
};

enum class 存檔結果 {
  已儲存,    // stored (the merged records are the window's now)
  衝突,      // the file changed what the user changed: nothing stored, told,
             // the window takes the fresh read and the user repeats the edit
  無法讀取,  // the file cannot be read now: nothing stored, told
  損壞,      // the file is damaged: nothing stored, told
  失敗,      // the write failed: nothing stored, told
};

// The message of a save refused because the file changed what the user
// changed (or no longer holds the record the user changed).
void 告知變更衝突(const QString& 檔名);
// The message of a save refused because the file is damaged (mended first).
void 告知損壞不寫入(const QString& 檔名);

namespace detail {

// 基準's records as the merge takes them. A record from the design (see
// 所讀::佔位鍵) that the file now does not hold is left out, so that the
// window's version of it is an addition of the user's. One the file holds
// takes, in the fields the user typed over, the file's values: what was
// typed then goes on the file's record, every other field stays the file's.
template <class R>
std::vector<R> 合併基準(const 所讀<R>& 基準, const std::vector<R>& 畫面, const std::vector<R>& 現讀,
                       const 記錄規則<R>& 規則) {
  if (基準.佔位鍵.isEmpty()) return 基準.記錄;
  const std::vector<QString> 現id = 記錄識別(現讀, 規則.鍵);
  QHash<QString, size_t> 現位, 畫位;
  for (size_t i = 0; i < 現id.size(); ++i) 現位.insert(現id[i], i);
  const std::vector<QString> 畫id = 記錄識別(畫面, 規則.鍵);
  for (size_t i = 0; i < 畫id.size(); ++i) 畫位.insert(畫id[i], i);
  const std::vector<QString> 基id = 記錄識別(基準.記錄, 規則.鍵);
  std::vector<R> out;
  out.reserve(基準.記錄.size());
  for (size_t i = 0; i < 基準.記錄.size(); ++i) {
    const R& r = 基準.記錄[i];
    if (!基準.佔位鍵.contains(規則.鍵(r))) {
      out.push_back(r);
      continue;
    }
    const auto 現 = 現位.constFind(基id[i]);
    if (現 == 現位.cend()) continue;
    const auto 畫 = 畫位.constFind(基id[i]);
    if (畫 == 畫位.cend()) {
      out.push_back(r);
      continue;
    }
    QStringList f = 規則.欄(r);
    const QStringList 打 = 規則.欄(畫面[*畫]), 檔 = 規則.欄(現讀[*現]);
    for (int k = 0; k < f.size(); ++k)
      if (打.value(k) != f[k]) f[k] = 檔.value(k);
    out.push_back(規則.組(f));
  }
  return out;
}

// The file as it is now with the user's change put on it.
template <class R>
struct 現況 {
  所讀<R> 現;            // the file now (only its 讀取 when 未動)
  bool 未動 = false;      // still the file 基準 read: its records are 基準's
  bool 已刪 = false;      // removed since it was read: made again from the screen
  std::vector<R> 合併;    // the records to store
  // The stamp the write goes over (a stamp of size -1: the file is not there).
  platform::FileStamp 所據() const { return 現.讀取.absent() ? platform::FileStamp::absent() : 現.讀取.stamp; }
};

// The first half of a save: the file read again when it is not the file
// 基準 read, and the user's change (基準 -> 畫面) put on it. Nothing when
// the change can be stored (況 holds it); else the outcome, told (on 衝突
// 基準 has become the fresh read). `可移`: 畫面 itself, given up by the
// caller: where the records to store are the screen's as they are, they
// are moved into 況 rather than copied (a table of tens of thousands).
template <class R>
std::optional<存檔結果> 合併現況(const 存檔方式<R>& 方式, 所讀<R>& 基準, const std::vector<R>& 畫面,
                               const QString& 後續, 現況<R>& 況, std::vector<R>* 可移 = nullptr) {
  auto 取畫面 = [&] {
    if (可移) 況.合併 = std::move(*可移);
    else 況.合併 = 畫面;
  };
  platform::FileStamp 戳記;
  const bool 有 = platform::fileStamp(方式.檔名, &戳記);
  況.未動 = 基準.讀取.read() && 有 && 戳記 == 基準.讀取.stamp && !基準.損壞;
  if (況.未動) {
    況.現.讀取 = 基準.讀取;
    取畫面();
    return std::nullopt;
  }
  況.現 = 方式.讀();
  if (況.現.讀取.unreadable()) {
    報告無法讀取({況.現.讀取}, 後續);
    return 存檔結果::無法讀取;
  }
  if (況.現.損壞) {
    告知損壞不寫入(方式.檔名);
    return 存檔結果::損壞;
  }
  if (況.現.讀取.absent() && 基準.讀取.read()) {
    // Removed since it was read: made again from what the window holds.
    況.已刪 = true;
    取畫面();
    return std::nullopt;
  }
  合併結果<R> m = 三方合併(合併基準(基準, 畫面, 況.現.記錄, 方式.規則), 畫面, 況.現.記錄, 方式.規則,
                          !基準.讀取.read());
  if (m.衝突) {
    基準 = std::move(況.現);
    告知變更衝突(方式.檔名);
    return 存檔結果::衝突;
  }
  況.合併 = std::move(m.記錄);
  return std::nullopt;
}

// The records added by the save when 合併 is the file's records as they
// read now (現) followed by new ones only.
template <class R>
std::optional<std::vector<R>> 只加在後(const std::vector<R>& 現, const std::vector<R>& 合併,
                                    const 記錄規則<R>& 規則) {
  if (合併.size() <= 現.size()) return std::nullopt;
  for (size_t i = 0; i < 現.size(); ++i)
    if (規則.欄(現[i]) != 規則.欄(合併[i])) return std::nullopt;
  return std::vector<R>(合併.begin() + static_cast<std::ptrdiff_t>(現.size()), 合併.end());
}

// 基準 once its records are stored: the file as it is after the write.
// `放開`: how the records it held are let go (方式.放開), when not one by one.
template <class R>
void 記下已存(const QString& 檔名, 所讀<R>& 基準, std::vector<R> 記錄,
              const std::function<void(std::vector<R>&)>& 放開 = nullptr) {
  if (放開) 放開(基準.記錄);
  基準.讀取 = platform::ReadStatus{};
  基準.讀取.file = 檔名;
  if (platform::fileStamp(檔名, &基準.讀取.stamp)) 基準.讀取.outcome = platform::ReadOutcome::Read;
  基準.記錄 = std::move(記錄);
  基準.損壞 = false;
  基準.佔位鍵.clear();
}

}  // namespace detail

// The save: 基準 is the window's read (see 所讀), 畫面 what it holds now.
// The file is read again when it is not the file 基準 read (a file that
// still is, is not read again); the user's change is put on it and written
// over that read only (a write that finds the file changed again in between
// is worked out again, a few times at most). On 已儲存 and 衝突, 基準 becomes
// the file as it now is (its records the merged ones, or the fresh read),
// for the window to show. Every outcome but 已儲存 is told to the user,
// starting with 後續 where a read failed.
namespace detail {

// 儲存變更 below; `可移` as 合併現況 takes it.
template <class R>
存檔結果 儲存(const 存檔方式<R>& 方式, 所讀<R>& 基準, const std::vector<R>& 畫面, const QString& 後續,
            std::vector<R>* 可移) {
  for (int 次 = 0;; ++次) {
    detail::現況<R> 況;
    if (const std::optional<存檔結果> 拒絕 = detail::合併現況(方式, 基準, 畫面, 後續, 況, 可移)) return *拒絕;
    // Worked out again: the screen's records go back where they were taken.
    auto 再來 = [&] {
      if (可移 && (況.未動 || 況.已刪)) *可移 = std::move(況.合併);
    };
    const platform::FileStamp 所據 = 況.所據();
    std::optional<QByteArray> 附加;
    if (方式.附加成 && !況.已刪)
      if (const auto 新增 = detail::只加在後(況.未動 ? 基準.記錄 : 況.現.記錄, 況.合併, 方式.規則)) 附加 = 方式.附加成(*新增);
    platform::Result r;
    if (附加) {
      // Appended only to the file the change was worked out over, in one
      // step with the look at it (worked out again when it moved on).
      r = platform::appendRecords(方式.檔名, *附加, 所據);
    } else {
      r = platform::replaceFile(方式.檔名, 方式.寫成(況.合併), 方式.暫存名, &所據);
    }
    if (r) {
      detail::記下已存(方式.檔名, 基準, std::move(況.合併), 方式.放開);
      return 存檔結果::已儲存;
    }
    // Written by another program between the read and the write: worked
    // out again over the newer file (its stamp now differs from 基準's).
    if (r.refusal == platform::Result::Refusal::Changed && 次 < 3) {
      再來();
      continue;
    }
    if (r.refusal == platform::Result::Refusal::Unreadable) {
      報告無法讀取({未讀(r.file.isEmpty() ? 方式.檔名 : r.file, r.reason)}, 後續);
      return 存檔結果::無法讀取;
    }
    if (r.refusal == platform::Result::Refusal::Changed) {
      告知變更衝突(方式.檔名);
      return 存檔結果::衝突;
    }
    報告寫入失敗(方式.檔名, r);
    return 存檔結果::失敗;
  }
}

}  // namespace detail

template <class R>
存檔結果 儲存變更(const 存檔方式<R>& 方式, 所讀<R>& 基準, const std::vector<R>& 畫面,
               const QString& 後續 = 無法讀取後續) {
  return detail::儲存<R>(方式, 基準, 畫面, 後續, nullptr);
}

// The same with the screen's table given up (moved in): over a file that
// is still the one read, it is stored and kept as it is, not copied.
template <class R>
存檔結果 儲存變更(const 存檔方式<R>& 方式, 所讀<R>& 基準, std::vector<R>&& 畫面,
               const QString& 後續 = 無法讀取後續) {
  return detail::儲存(方式, 基準, 畫面, 後續, &畫面);
}

// A save that is one file of an action over several files (檔案交易: all
// of them or none): the change worked out as 儲存變更 does, made ready
// instead of written.
template <class R>
struct 待存變更 {
  檔案改寫 改寫;        // the new content, stored only over the file as read now
  std::vector<R> 記錄;  // the records it holds
};

// 已儲存 here: ready, nothing written yet (the action stores 變更.改寫 and
// then hands 變更 to 變更已儲存). Every other outcome is 儲存變更's, told,
// with 基準 the fresh read on 衝突. An action refused because the file
// changed in between is made ready again.
template <class R>
存檔結果 準備變更(const 存檔方式<R>& 方式, 所讀<R>& 基準, const std::vector<R>& 畫面, 待存變更<R>& 變更,
               const QString& 後續 = 無法讀取後續, std::vector<R>* 可移 = nullptr) {
  detail::現況<R> 況;
  if (const std::optional<存檔結果> 拒絕 = detail::合併現況(方式, 基準, 畫面, 後續, 況, 可移)) return *拒絕;
  變更.改寫 = 檔案改寫{方式.檔名, 方式.寫成(況.合併), 方式.暫存名, 況.所據()};
  變更.記錄 = std::move(況.合併);
  return 存檔結果::已儲存;
}

// The same with the screen's table given up (moved in, see 儲存變更).
template <class R>
存檔結果 準備變更(const 存檔方式<R>& 方式, 所讀<R>& 基準, std::vector<R>&& 畫面, 待存變更<R>& 變更,
               const QString& 後續 = 無法讀取後續) {
  return 準備變更(方式, 基準, 畫面, 變更, 後續, &畫面);
}

// Once the action that held 變更 is stored: 基準 becomes the file written.
template <class R>
void 變更已儲存(const 存檔方式<R>& 方式, 所讀<R>& 基準, 待存變更<R> 變更) {
  detail::記下已存(方式.檔名, 基準, std::move(變更.記錄), 方式.放開);
}

// The same made ready with only the file's new content (改寫: stored only
// over the file as read now) and, when given, the records it holds; 基準
// stays the window's read until the action stands.
template <class R>
存檔結果 準備變更(const 存檔方式<R>& 方式, 所讀<R>& 基準, const std::vector<R>& 畫面, 檔案改寫& 改寫,
               std::vector<R>* 合併 = nullptr, const QString& 後續 = 無法讀取後續) {
  待存變更<R> 變更;
  const 存檔結果 r = 準備變更(方式, 基準, 畫面, 變更, 後續);
  if (r != 存檔結果::已儲存) return r;
  改寫 = std::move(變更.改寫);
  if (合併) *合併 = std::move(變更.記錄);
  return r;
}

// The same with the records it holds handed back in 合併 (always).
template <class R>
存檔結果 準備變更(const 存檔方式<R>& 方式, 所讀<R>& 基準, const std::vector<R>& 畫面, 檔案改寫& 改寫,
               std::vector<R>& 合併, const QString& 後續 = 無法讀取後續) {
  return 準備變更(方式, 基準, 畫面, 改寫, &合併, 後續);
}

// After a change made ready by 準備變更 was stored: the window's read is the
// file as written, holding 合併.
template <class R>
void 記下儲存(const QString& 檔名, 所讀<R>& 基準, std::vector<R> 合併) {
  detail::記下已存(檔名, 基準, std::move(合併));
}

}  // namespace data_store
