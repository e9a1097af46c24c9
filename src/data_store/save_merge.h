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
#include <array>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "data_store/files.h"
#include "data_store/refusal.h"
#include "data_store/splice.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/core/text_hash.h"
#include "platform/core/values.h"

namespace data_store {

// The fields a key is made of, as views of the record's texts: 接合鍵 of
// them is the key (one of at most eight fields). A merge groups the records of a large table by these
// (their hash, then the fields) without making a key for each record.
struct 鍵欄 {
  std::array<QStringView, 8> 欄{};
  int 數 = 0;
  bool 分隔 = true;
  鍵欄(std::initializer_list<QStringView> v, bool 分 = true) : 分隔(分) {
    if (v.size() > 欄.size()) throw std::length_error("a key of more fields than a key holds");
    for (QStringView f : v) 欄[static_cast<size_t>(數++)] = f;
  }
  QString 接合() const {
    qsizetype n = 分隔 && 數 > 0 ? 數 - 1 : 0;
    for (int i = 0; i < 數; ++i) n += 欄[static_cast<size_t>(i)].size();
    QString k;
    k.reserve(n);
    for (int i = 0; i < 數; ++i) {
      if (i > 0 && 分隔) k.append(QChar(0x1f));
      k.append(欄[static_cast<size_t>(i)]);
    }
    return k;
  }
  // The hash of the key (the joined text's).
  size_t 雜湊() const {
    size_t h = platform::kTextHashStart;
    static const char16_t 界 = 0x1f;
    for (int i = 0; i < 數; ++i) {
      if (i > 0 && 分隔) h = platform::textHash(QStringView(&界, 1), h);
      h = platform::textHash(欄[static_cast<size_t>(i)], h);
    }
    return h;
  }
  // The same key (the joined texts equal).
  bool operator==(const 鍵欄& o) const {
    if (數 == o.數 && 分隔 == o.分隔) {
      bool 同長 = true;
      for (int i = 0; i < 數 && 同長; ++i) 同長 = 欄[static_cast<size_t>(i)].size() == o.欄[static_cast<size_t>(i)].size();
      if (同長) {
        for (int i = 0; i < 數; ++i)
          if (欄[static_cast<size_t>(i)] != o.欄[static_cast<size_t>(i)]) return false;
        return true;
      }
    }
    return 接合() == o.接合();
  }
};

// A record's key made of several fields, each followed by U+001F but the
// last (none between when 分隔 is false). The key is a text of its own:
// fields read from a file are shares of the file's one decoded text, and a
// key concatenated from them with + would keep a block the size of that
// whole text for every record.

inline QString 接合鍵(std::initializer_list<QStringView> 欄, bool 分隔 = true) { return 鍵欄(欄, 分隔).接合(); }

// How records of one file are told apart and compared.
//
// What a record's key (鍵) must be, and why: the merge finds the record the
// user changed in the file as it reads now only by its key, never by its
// place (another program may have removed, added or moved records since the
// read). So the key is made of the record's own fields only, and names that
// one record wherever the file has a number or a key of its own for it (a
// customer's name, an entry's number). Where records can share a key (the
// lots of one good, purchases of one good from one supplier in a month,
// members of one name registered on one day), the key takes in every field
// that tells them apart where they do differ (a lot's purchase date,
// supplier and cost), and 鍵可重複 says so: a change among the records of one
// key is then applied only while the file still holds that key's records
// exactly as they were read (others added after them aside); otherwise the
// save is a conflict. A key is built as a fresh text (the fields read are
// shares of the file's one decoded text: a text put together from them by
// + takes a block of that size).
template <class R>
struct 記錄規則 {
  std::function<QString(const R&)> 鍵;
  // Optional: the fields 鍵 is made of (以鍵欄 sets both), for a merge
  // that makes no key per record.
  std::function<鍵欄(const R&)> 鍵欄法 = nullptr;
  // The record's fields as texts, as compared and merged one by one.
  std::function<QStringList(const R&)> 欄;
  // A record made again from merged fields (when the file's version and the
  // user's are put together field by field).
  std::function<R(const QStringList&)> 組;
  // Optional: whether two records hold the same fields (欄 compared when
  // not given); a compare of the fields themselves spares a list a record.
  std::function<bool(const R&, const R&)> 相同 = nullptr;
  bool 同筆(const R& a, const R& b) const { return 相同 ? 相同(a, b) : 欄(a) == 欄(b); }
  // Records of the file may share a key (see above); otherwise a record the
  // user adds by a key another program gave one of its own records since is
  // a conflict (unless it is that very record).
  bool 鍵可重複 = false;
  // Optional: a field that counts up (a transaction number) merges as the
  // larger number of the two, never as a conflict.
  std::function<bool(const QString& 鍵, int 欄)> 取大 = nullptr;
  // Records told apart by fields the user may edit (they have no number of
  // their own): one the user removed that the file no longer holds may have
  // been changed elsewhere rather than removed, so that is a conflict too.
  bool 移除須仍在 = false;
  // Optional: the order such a field is counted in (a < b), when it is not
  // a plain number.
  std::function<bool(const QString& a, const QString& b)> 小於 = nullptr;
};

// A rule's key as the fields 欄們 gives: 鍵 is their 接合鍵, and a merge
// groups records by the fields themselves.
template <class R>
void 以鍵欄(記錄規則<R>& 規則, 鍵欄 (*欄們)(const R&)) {
  規則.鍵欄法 = 欄們;
  規則.鍵 = [欄們](const R& r) { return 欄們(r).接合(); };
}

template <class R>
struct 合併結果 {
  bool 衝突 = false;
  QString 衝突鍵;          // the record in conflict, when 衝突
  bool 有變更 = false;     // the user changed anything at all
  std::vector<R> 記錄;     // 現讀 with the user's changes on it
};

// The larger of two counts (a transaction number), as its text: by 小於
// when given, else as numbers. The one rule wherever a counter of a file
// meets another program's.
inline QString 取大值(const QString& a, const QString& b,
                   const std::function<bool(const QString&, const QString&)>& 小於 = nullptr) {
  if (小於) return 小於(a, b) ? b : a;
  return platform::Val(b) > platform::Val(a) ? b : a;
}

// 畫面's records each shown from the record of 基準 at the same place, the
// one at `略過` (if any) removed by the user, and `新增` more records added
// after them: the window's identity of its rows for the common saves (a
// table with one record edited, removed or added).
std::vector<int> 依序來源(std::size_t 筆數, int 略過 = -1, std::size_t 新增 = 0);

namespace detail {

// Appends the records to the file only while it is the one its read found
// (`所據`), without telling the user (the caller reports). A file that read
// was of UTF-8 text is not appended to: it is rewritten whole, its text in
// code page 950 with the records after it, over that file only.
platform::Result 附加記錄(const QString& 檔名, const QByteArray& 記錄, const platform::FileStamp& 所據);

// Records of one table grouped by key: each key's places in order (a
// chain from each place to the next of its key), and a key found by the
// record that has it. With the rule's 鍵欄法, the records are grouped by
// the hash of their key fields and the fields themselves, no key made;
// otherwise by their keys (鍵).
template <class R>
class 鍵表 {
 public:
  鍵表(const std::vector<R>& 記錄, const 記錄規則<R>& 規則) : 記錄_(記錄), 規則_(規則) {
    const int n = static_cast<int>(記錄.size());
    次_.assign(記錄.size(), -1);
    末_.assign(記錄.size(), -1);
    if (規則.鍵欄法) {
      雜湊_.reserve(記錄.size());
      同雜湊次_.assign(記錄.size(), -1);
      雜湊首_.reserve(n);
      for (int i = 0; i < n; ++i) {
        雜湊_.push_back(規則.鍵欄法(記(i)).雜湊());
        放入(i, 找(i, *this));
      }
    } else {
      鍵_.reserve(記錄.size());
      文字首_.reserve(n);
      for (int i = 0; i < n; ++i) {
        鍵_.push_back(規則.鍵(記(i)));
        放入(i, 文字首_.value(鍵_.back(), -1));
      }
    }
  }

  // The first place of each key, in order.
  const std::vector<int>& 首們() const { return 首們_; }
  // The places of the key first at 首 (none for -1), in order.
  std::vector<int> 組(int 首) const {
    std::vector<int> out;
    for (int i = 首; i >= 0; i = 次_[static_cast<size_t>(i)]) out.push_back(i);
    return out;
  }
  bool 單一(int 首) const { return 次_[static_cast<size_t>(首)] < 0; }
  // The first place here of the key of 他's record i (-1: none).
  int 找(int i, const 鍵表& 他) const {
    if (規則_.鍵欄法) {
      const auto it = 雜湊首_.constFind(他.雜湊_[static_cast<size_t>(i)]);
      if (it == 雜湊首_.cend()) return -1;
      const 鍵欄 k = 規則_.鍵欄法(他.記(i));
      for (int c = *it; c >= 0; c = 同雜湊次_[static_cast<size_t>(c)])
        if (規則_.鍵欄法(記(c)) == k) return c;
      return -1;
    }
    return 文字首_.value(他.鍵_[static_cast<size_t>(i)], -1);
  }
  // The first place here of the key of a record of no table.
  int 找(const R& r) const {
    if (!規則_.鍵欄法) return 文字首_.value(規則_.鍵(r), -1);
    const 鍵欄 k = 規則_.鍵欄法(r);
    const auto it = 雜湊首_.constFind(k.雜湊());
    if (it == 雜湊首_.cend()) return -1;
    for (int c = *it; c >= 0; c = 同雜湊次_[static_cast<size_t>(c)])
      if (規則_.鍵欄法(記(c)) == k) return c;
    return -1;
  }
  // Record i's key.
  QString 鍵(int i) const { return 規則_.鍵欄法 ? 規則_.鍵(記(i)) : 鍵_[static_cast<size_t>(i)]; }

 private:
  const R& 記(int i) const { return 記錄_[static_cast<size_t>(i)]; }
  // Place i into the key first at 首, or as the first of a key of its own.
  void 放入(int i, int 首) {
    if (首 >= 0) {
      次_[static_cast<size_t>(末_[static_cast<size_t>(首)])] = i;
      末_[static_cast<size_t>(首)] = i;
      return;
    }
    末_[static_cast<size_t>(i)] = i;
    首們_.push_back(i);
    if (規則_.鍵欄法) {
      auto it = 雜湊首_.find(雜湊_[static_cast<size_t>(i)]);
      if (it == 雜湊首_.end()) {
        雜湊首_.insert(雜湊_[static_cast<size_t>(i)], i);
      } else {
        同雜湊次_[static_cast<size_t>(i)] = *it;
        *it = i;
      }
    } else {
      文字首_.insert(鍵_[static_cast<size_t>(i)], i);
    }
  }

  const std::vector<R>& 記錄_;
  const 記錄規則<R>& 規則_;
  std::vector<int> 次_, 末_, 首們_;
  // Grouped by the key fields: each record's hash, the first places by
  // hash, and the next first place of the same hash (another key).
  std::vector<size_t> 雜湊_;
  QHash<size_t, int> 雜湊首_;
  std::vector<int> 同雜湊次_;
  // Grouped by the keys.
  std::vector<QString> 鍵_;
  QHash<QString, int> 文字首_;
};

// The three-way merge in its parts (三方合併 runs them in order):
//   配對畫面  which record of 基準 each record of 畫面 was shown from
//             (the window's identity of its rows; without it, by key);
//   配對現讀  which record of 現讀 is each record of 基準 (by key, see
//             記錄規則::鍵);
//   使用者變更 what the user changed: records edited, removed, added;
//   套用      each record of 現讀 with the user's change on it;
//   排列      the records put in order, the user's additions among them.
template <class R>
class 三方合併器 {
 public:
  三方合併器(const std::vector<R>& 基準, const std::vector<R>& 畫面, const std::vector<R>& 現讀,
            const 記錄規則<R>& 規則, bool 基準未讀, const std::vector<int>* 來源, const QSet<QString>* 佔位鍵)
      : 基_(&基準), 畫_(畫面), 現_(現讀), 規則_(規則), 未讀_(基準未讀), 基鍵_(基準, 規則), 現鍵_(現讀, 規則) {
    配對畫面(來源);
    配對現讀();
    if (佔位鍵 && !佔位鍵->isEmpty()) 套入佔位(*佔位鍵);
  }

  合併結果<R> 進行() {
    使用者變更();
    if (!套用() || !排列()) {
      out_.衝突 = true;
      out_.記錄.clear();
    }
    return std::move(out_);
  }

 private:
  static constexpr int 不明 = -2;  // 基往現_: the file's records of its key are not as read

  bool 同(const R& a, const R& b) const { return 規則_.同筆(a, b); }
  const R& 基(int i) const { return (*基_)[static_cast<size_t>(i)]; }
  const R& 畫(int j) const { return 畫_[static_cast<size_t>(j)]; }
  const R& 現(int k) const { return 現_[static_cast<size_t>(k)]; }
  static int n(const std::vector<R>& v) { return static_cast<int>(v.size()); }
  bool 衝突(const QString& 鍵) {
    out_.衝突鍵 = 鍵;
    return false;
  }

  void 配對(int i, int j) {
    基往畫_[static_cast<size_t>(i)] = j;
    畫往基_[static_cast<size_t>(j)] = i;
  }

  // 畫面 -> 基準: as the window says (a place out of range, or given twice,
  // is a record added); else each key's records of 畫面 take those of 基準
  // that they equal, the rest of them in order.
  void 配對畫面(const std::vector<int>* 來源) {
    基往畫_.assign(基_->size(), -1);
    畫往基_.assign(畫_.size(), -1);
    if (來源 && 來源->size() == 畫_.size()) {
      for (int j = 0; j < n(畫_); ++j) {
        const int i = (*來源)[static_cast<size_t>(j)];
        if (i >= 0 && i < n(*基_) && 基往畫_[static_cast<size_t>(i)] < 0) 配對(i, j);
      }
      return;
    }
    const 鍵表<R> 畫鍵(畫_, 規則_);
    for (int 畫首 : 畫鍵.首們()) {
      const int 基首 = 基鍵_.找(畫首, 畫鍵);
      if (基首 < 0) continue;
      if (基鍵_.單一(基首) && 畫鍵.單一(畫首)) {
        配對(基首, 畫首);
        continue;
      }
      const std::vector<int> 基組 = 基鍵_.組(基首), 畫組 = 畫鍵.組(畫首);
      std::vector<int> 餘畫;
      for (int j : 畫組) {
        bool 配 = false;
        for (int i : 基組)
          if (基往畫_[static_cast<size_t>(i)] < 0 && 同(基(i), 畫(j))) {
            配對(i, j);
            配 = true;
            break;
          }
        if (!配) 餘畫.push_back(j);
      }
      size_t 下 = 0;
      for (int i : 基組) {
        if (基往畫_[static_cast<size_t>(i)] >= 0) continue;
        if (下 == 餘畫.size()) break;
        配對(i, 餘畫[下++]);
      }
    }
  }

  // 基準 -> 現讀 by key: a key's only record to its only record; the
  // records of a key several share to the file's in order, while the file
  // holds them as read (its records of that key after them aside); else
  // they are 不明 (and a gone key's are -1).
  void 配對現讀() {
    基往現_.assign(基_->size(), -1);
    現往基_.assign(現_.size(), -1);
    for (int 基首 : 基鍵_.首們()) {
      const int 現首 = 現鍵_.找(基首, 基鍵_);
      if (現首 < 0) continue;
      if (基鍵_.單一(基首) && 現鍵_.單一(現首)) {
        基往現_[static_cast<size_t>(基首)] = 現首;
        現往基_[static_cast<size_t>(現首)] = 基首;
        continue;
      }
      const std::vector<int> 基組 = 基鍵_.組(基首), 現組 = 現鍵_.組(現首);
      bool 如讀 = 基組.size() == 1 && 現組.size() == 1;
      if (!如讀 && 現組.size() >= 基組.size()) {
        如讀 = true;
        for (size_t t = 0; 如讀 && t < 基組.size(); ++t) 如讀 = 同(基(基組[t]), 現(現組[t]));
      }
      for (size_t t = 0; t < 基組.size(); ++t) {
        if (!如讀) {
          基往現_[static_cast<size_t>(基組[t])] = 不明;
          continue;
        }
        基往現_[static_cast<size_t>(基組[t])] = 現組[t];
        現往基_[static_cast<size_t>(現組[t])] = 基組[t];
      }
    }
  }

  // Records of 基準 from the design (所讀::佔位鍵): one the file now does
  // not hold is no record of the file, so the window's version of it is an
  // addition; one it holds takes the file's values in the fields the user
  // typed over (what was typed goes on the file's record, the rest stays the
  // file's).
  void 套入佔位(const QSet<QString>& 佔位鍵) {
    for (int i = 0; i < n(*基_); ++i) {
      if (!佔位鍵.contains(基鍵_.鍵(i))) continue;
      const int k = 基往現_[static_cast<size_t>(i)], j = 基往畫_[static_cast<size_t>(i)];
      if (k < 0) {
        if (j >= 0) 畫往基_[static_cast<size_t>(j)] = -1;
        基往畫_[static_cast<size_t>(i)] = -1;
        略過_.insert(i);
        continue;
      }
      if (j < 0) continue;
      if (基_ != &基改_) {
        基改_ = *基_;
        基_ = &基改_;
      }
      QStringList f = 規則_.欄(基(i));
      const QStringList 打 = 規則_.欄(畫(j)), 檔 = 規則_.欄(現(k));
      for (int c = 0; c < f.size(); ++c)
        if (打.value(c) != f[c]) f[c] = 檔.value(c);
      基改_[static_cast<size_t>(i)] = 規則_.組(f);
    }
  }

  // Each record of 基準 unchanged, edited or removed; 畫面's records added.
  void 使用者變更() {
    狀態_.assign(基_->size(), 狀::未改);
    for (int i = 0; i < n(*基_); ++i) {
      if (略過_.contains(i)) continue;
      const int j = 基往畫_[static_cast<size_t>(i)];
      if (j < 0) 狀態_[static_cast<size_t>(i)] = 狀::移除;
      else if (!同(基(i), 畫(j))) 狀態_[static_cast<size_t>(i)] = 狀::編輯;
    }
    加入_.assign(畫_.size(), false);
    for (int j = 0; j < n(畫_); ++j) 加入_[static_cast<size_t>(j)] = 畫往基_[static_cast<size_t>(j)] < 0;
    out_.有變更 = std::any_of(狀態_.begin(), 狀態_.end(), [](狀 s) { return s != 狀::未改; }) ||
                 std::find(加入_.begin(), 加入_.end(), true) != 加入_.end();
  }

  // The user's edit of 基準[i] (shown as 畫面[j]) put on 現讀[k], field by
  // field: a field the file changed too, to something else, is a conflict
  // (a counter takes the larger; over a file never read the user's stands).
  bool 編輯於(int i, int j, int k) {
    const QStringList b = 規則_.欄(基(i)), m = 規則_.欄(畫(j));
    QStringList now = 規則_.欄(現(k));
    const int 欄數 = static_cast<int>(std::max(b.size(), m.size()));
    for (int c = 0; c < 欄數; ++c) {
      if (b.value(c) == m.value(c)) continue;
      const QString t = now.value(c);
      QString v = m.value(c);
      if (t != b.value(c) && t != v) {
        const QString 鍵 = 基鍵_.鍵(i);
        if (規則_.取大 && 規則_.取大(鍵, c)) v = 取大值(v, t, 規則_.小於);
        else if (!未讀_) return 衝突(鍵);
      }
      while (now.size() <= c) now.append(QString());
      now[c] = v;
    }
    結果_[static_cast<size_t>(k)] = now == m ? 畫(j) : 規則_.組(now);
    return true;
  }

  // Each record of 現讀 with the user's change on it (結果_, empty where
  // the user removed it); false on a conflict.
  bool 套用() {
    結果_.assign(現_.size(), std::nullopt);
    for (int k = 0; k < n(現_); ++k)
      if (現往基_[static_cast<size_t>(k)] < 0) 結果_[static_cast<size_t>(k)] = 現(k);
    for (int i = 0; i < n(*基_); ++i) {
      const 狀 s = 狀態_[static_cast<size_t>(i)];
      int k = 基往現_[static_cast<size_t>(i)];
      const int j = 基往畫_[static_cast<size_t>(i)];
      if (k >= 0 && s == 狀::未改) {
        結果_[static_cast<size_t>(k)] = 現(k);
        continue;
      }
      if (s == 狀::未改 || 略過_.contains(i)) continue;
      const QString 鍵 = 基鍵_.鍵(i);
      if (k == 不明) {
        if (!未讀_) return 衝突(鍵);
        k = -1;
      }
      if (k < 0) {
        // Gone from the file. (Over a file never read, an edited record is
        // one the user typed: added.)
        if (s == 狀::編輯) {
          if (!未讀_) return 衝突(鍵);
          加入_[static_cast<size_t>(j)] = true;
        } else if (規則_.移除須仍在 && !未讀_) {
          return 衝突(鍵);
        }
        continue;
      }
      if (s == 狀::移除) {
        // Removed by the user: only as the user saw it. (One the file holds
        // otherwise: another program's change, or, over a file never read,
        // a record the user never saw as the file holds it.)
        if (同(現(k), 基(i))) continue;
        if (!未讀_) return 衝突(鍵);
        結果_[static_cast<size_t>(k)] = 現(k);
        continue;
      }
      if (!編輯於(i, j, k)) return false;
    }
    // The user's additions: one the file holds already (another program
    // added it too) is not added twice; one by a key the file now holds
    // otherwise, where keys name one record, or among records of a key not
    // as read, is a conflict.
    for (int j = 0; j < n(畫_); ++j) {
      if (!加入_[static_cast<size_t>(j)] || 畫往基_[static_cast<size_t>(j)] >= 0) continue;
      bool 他加 = false;
      for (int k : 現鍵_.組(現鍵_.找(畫(j)))) {
        const int i = 現往基_[static_cast<size_t>(k)];
        if (i >= 0) continue;
        if (同(現(k), 畫(j))) {
          加入_[static_cast<size_t>(j)] = false;
          break;
        }
        他加 = true;
      }
      if (!加入_[static_cast<size_t>(j)]) continue;
      if (他加 && !規則_.鍵可重複) return 衝突(規則_.鍵(畫(j)));
      if (!未讀_) {
        const int 基首 = 基鍵_.找(畫(j));
        if (基首 >= 0 && 基往現_[static_cast<size_t>(基首)] == 不明) return 衝突(規則_.鍵(畫(j)));
      }
    }
    return true;
  }

  // The records in order: the file's (in the user's order where the user
  // moved records and the file kept the order read: each other record of
  // the file after the shared one it followed in the file), then the
  // user's additions: one added after the last record the screen showed
  // from the file goes at the end, any other after the record it followed
  // on the screen.
  bool 排列() {
    auto 共同 = [&](int i) {
      return i >= 0 && 基往畫_[static_cast<size_t>(i)] >= 0 && 基往現_[static_cast<size_t>(i)] >= 0;
    };
    std::vector<int> 基序, 畫序, 現序;
    for (int i = 0; i < n(*基_); ++i)
      if (共同(i)) 基序.push_back(i);
    for (int j = 0; j < n(畫_); ++j)
      if (共同(畫往基_[static_cast<size_t>(j)])) 畫序.push_back(畫往基_[static_cast<size_t>(j)]);
    for (int k = 0; k < n(現_); ++k)
      if (共同(現往基_[static_cast<size_t>(k)])) 現序.push_back(現往基_[static_cast<size_t>(k)]);
    const bool 使用者排序 = !未讀_ && 畫序 != 基序;
    if (使用者排序) {
      out_.有變更 = true;
      if (現序 != 基序) return 衝突(畫序.empty() ? QString() : 基鍵_.鍵(畫序.front()));
    }
    // The places of 現讀 in the order written.
    std::vector<int> 次序;
    次序.reserve(現_.size());
    if (使用者排序) {
      std::vector<int> 共同位(基_->size(), -1);
      for (size_t t = 0; t < 現序.size(); ++t) 共同位[static_cast<size_t>(現序[t])] = static_cast<int>(t);
      std::vector<std::vector<int>> 其後(現序.size() + 1);  // [0]: before the first shared one
      size_t 前 = 0;
      for (int k = 0; k < n(現_); ++k) {
        const int i = 現往基_[static_cast<size_t>(k)];
        if (共同(i)) 前 = static_cast<size_t>(共同位[static_cast<size_t>(i)]) + 1;
        else 其後[前].push_back(k);
      }
      for (int k : 其後[0]) 次序.push_back(k);
      // Those after the file's last shared one (added at its end) stay at the end.
      for (int i : 畫序) {
        次序.push_back(基往現_[static_cast<size_t>(i)]);
        const size_t after = static_cast<size_t>(共同位[static_cast<size_t>(i)]) + 1;
        if (after < 現序.size())
          for (int k : 其後[after]) 次序.push_back(k);
      }
      for (int k : 其後[現序.size()]) 次序.push_back(k);
    } else {
      for (int k = 0; k < n(現_); ++k) 次序.push_back(k);
    }
    // Where each addition goes: after the record of the file it followed
    // on the screen ([現讀 place + 1]; [0]: first), or at the end.
    int 末舊 = -1;
    for (int j = 0; j < n(畫_); ++j)
      if (畫往基_[static_cast<size_t>(j)] >= 0) 末舊 = j;
    std::vector<std::vector<int>> 加於(現_.size() + 1);
    std::vector<int> 加在末;
    int 錨 = 0;
    for (int j = 0; j < n(畫_); ++j) {
      if (加入_[static_cast<size_t>(j)]) {
        (j > 末舊 ? 加在末 : 加於[static_cast<size_t>(錨)]).push_back(j);
        continue;
      }
      const int i = 畫往基_[static_cast<size_t>(j)];
      const int k = i >= 0 ? 基往現_[static_cast<size_t>(i)] : -1;
      if (k >= 0 && 結果_[static_cast<size_t>(k)]) 錨 = k + 1;
    }
    std::vector<R>& 合併 = out_.記錄;
    合併.reserve(現_.size() + 加在末.size());
    for (int j : 加於[0]) 合併.push_back(畫(j));
    for (int k : 次序) {
      std::optional<R>& r = 結果_[static_cast<size_t>(k)];
      if (r) 合併.push_back(std::move(*r));
      for (int j : 加於[static_cast<size_t>(k) + 1]) 合併.push_back(畫(j));
    }
    for (int j : 加在末) 合併.push_back(畫(j));
    return true;
  }

  enum class 狀 : char { 未改, 編輯, 移除 };

  const std::vector<R>* 基_;
  std::vector<R> 基改_;  // 基準 with the design's records taken in (套入佔位)
  const std::vector<R>& 畫_;
  const std::vector<R>& 現_;
  const 記錄規則<R>& 規則_;
  const bool 未讀_;
  const 鍵表<R> 基鍵_, 現鍵_;
  std::vector<int> 基往畫_, 畫往基_, 基往現_, 現往基_;
  QSet<int> 略過_;  // records of 基準 from the design the file does not hold
  std::vector<狀> 狀態_;
  std::vector<bool> 加入_;  // records of 畫面 that the merge adds
  std::vector<std::optional<R>> 結果_;
  合併結果<R> out_;
};

}  // namespace detail

// 基準 -> 畫面 applied to 現讀 (see the top of this file). `基準未讀`: 基準
// is no read of the file but what the window showed in its place (the
// design's defaults): a field the user typed is stored whatever the file
// holds there. `來源`: for each record of 畫面, the place in 基準 of the
// record it was shown from (-1: one the user added); a record whose key
// fields the user changed is then an edit of that record. Without it the
// records are paired by key. `佔位鍵`: see 所讀::佔位鍵.
template <class R>
合併結果<R> 三方合併(const std::vector<R>& 基準, const std::vector<R>& 畫面, const std::vector<R>& 現讀,
                  const 記錄規則<R>& 規則, bool 基準未讀 = false, const std::vector<int>* 來源 = nullptr,
                  const QSet<QString>* 佔位鍵 = nullptr) {
  return detail::三方合併器<R>(基準, 畫面, 現讀, 規則, 基準未讀, 來源, 佔位鍵).進行();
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
  // Or the records as bytes, read only where a save needs them (a table of
  // tens of thousands whose bytes are kept): 位元組 holds them, 記錄 is
  // empty while 未解 (存檔方式::解基準 reads them).
  QByteArray 位元組 = QByteArray();
  bool 未解 = false;
  bool 位元組如寫 = false;  // 位元組 is the records as this program writes them
  // Or, for a save of one record of a large table (no copy of the table
  // made for it): 記錄 is empty and the records read are the save's rows
  // (畫面) with this one difference undone: the row at 位 edited (原 the
  // record read there), added (the last row), or removed (原 the record
  // read there). Made whole again where a save needs them (補基準).
  struct 一處 {
    enum class 種 { 改, 加, 刪 };
    std::size_t 位 = 0;
    種 何 = 種::改;
    std::optional<R> 原 = std::nullopt;
  };
  std::optional<一處> 差 = std::nullopt;
};

// Whole records of a file as bytes hold them: the records, and where each
// starts in the bytes and where the last ends.
template <class R>
struct 記錄段 {
  std::vector<R> 記錄;
  std::vector<qsizetype> 界;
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
  // Optional, all three or none: a save over a file another program
  // changed then reads again only the records where the file differs from
  // the records the window read, as this program writes them, and writes
  // only the records that change (逐段合併). 寫一筆: one record as 寫成
  // writes it. 讀段: the records of a run of whole records of the file and
  // where each starts; nothing when the run is not that, or one of its
  // records would not be read into the table (damaged, left out). 讀自:
  // what 讀 gives, from the file read.
  std::function<void(platform::RecordWriter&, const R&)> 寫一筆 = nullptr;
  std::function<std::optional<記錄段<R>>(const QByteArray&)> 讀段 = nullptr;
  std::function<所讀<R>(platform::FileRead)> 讀自 = nullptr;
  // With them: the most records the file's reader takes into the table (0:
  // no bound); a file of more is merged as a whole.
  int 容量 = 0;
  // For a 基準 given as bytes (所讀::未解), both: 解基準 reads its records
  // and gives, for each record of 畫面, the place of the one it was shown
  // from (the 來源 a save of records read is given); 讀來同: whether a
  // record as it lies in the bytes (its fields found with 欄數) loads as
  // just this record, and is kept. A save over a file another program
  // changed then reads the records of 基準 only where they differ from
  // the window's rows (its rows are the records read, in their order, then
  // those added: with at most one renamed, or any number where the rows'
  // sources given say each row is the record at its place).
  std::function<std::vector<int>(所讀<R>&, const std::vector<R>&)> 解基準 = nullptr;
  std::function<bool(const platform::RecordSlices&, const R&)> 讀來同 = nullptr;
  platform::FieldCount 欄數{};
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

namespace detail {

// The file as it is now with the user's change put on it.
template <class R>
struct 現況 {
  所讀<R> 現;            // the file now (only its 讀取 when 未動 or 逐段)
  bool 未動 = false;      // still the file 基準 read: the records to store are 畫面
  bool 已刪 = false;      // removed since it was read: made again from the screen
  std::vector<R> 合併;    // the records to store, unless 未動 or 已刪
  // Merged by 逐段合併: 內容 is the content to write; with 只加, the user
  // only added records, 新增.
  bool 逐段 = false;
  QByteArray 內容;
  bool 只加 = false;
  std::vector<R> 新增;
  // 合併 is 畫面 itself, its rows [畫中起, 畫中起 + 新中數) the file's
  // records read again in place of the rows 畫中 (還原畫面 puts them back).
  std::size_t 畫中起 = 0, 新中數 = 0;
  std::vector<R> 畫中;
  // The stamp the write goes over (a stamp of size -1: the file is not there).
  platform::FileStamp 所據() const { return 現.讀取.absent() ? platform::FileStamp::absent() : 現.讀取.stamp; }
};

// The length of the run of bytes a and b begin with alike (of at most n).
inline qsizetype 相同前段(const char* a, const char* b, qsizetype n) {
  qsizetype i = 0;
  for (; i + 8 <= n; i += 8) {
    quint64 x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) break;
  }
  while (i < n && a[i] == b[i]) ++i;
  return i;
}
// The length of the run of bytes a (of na) and b (of nb) end with alike
// (of at most n).
inline qsizetype 相同後段(const char* a, qsizetype na, const char* b, qsizetype nb, qsizetype n) {
  qsizetype i = 0;
  for (; i + 8 <= n; i += 8) {
    quint64 x, y;
    std::memcpy(&x, a + na - i - 8, 8);
    std::memcpy(&y, b + nb - i - 8, 8);
    if (x != y) break;
  }
  while (i < n && a[na - i - 1] == b[nb - i - 1]) ++i;
  return i;
}

// 基準's records made whole from 畫面 (所讀::差).
template <class R>
void 補基準(所讀<R>& 基準, std::vector<R>&& 畫面) {
  if (!基準.差) return;
  auto& d = *基準.差;
  基準.記錄 = std::move(畫面);
  using 種 = typename 所讀<R>::一處::種;
  const auto at = 基準.記錄.begin() + static_cast<std::ptrdiff_t>(d.位);
  if (d.何 == 種::改) *at = std::move(*d.原);
  else if (d.何 == 種::加) 基準.記錄.pop_back();
  else 基準.記錄.insert(at, std::move(*d.原));
  基準.差.reset();
}
// The same, the rows kept.
template <class R>
void 補基準(所讀<R>& 基準, const std::vector<R>& 畫面) {
  if (基準.差) 補基準(基準, std::vector<R>(畫面));
}

// 三方合併 for the common case, at about the cost of the bytes that
// changed: the user's change lies apart from another program's. The file
// now (現) is compared with the records read as they lie in the bytes they
// were read from (基準.位元組), or, given as records, as this program writes
// them: the records before the first byte that differs and after the last
// are those records, in the same places, so only those between are read.
// When no record the user changed, removed or added lies among them or
// shares a key with one of them (the file's or the user's version), the
// merge is what 三方合併 makes of it: the file's records in its order, the
// user's versions of those the user changed, those the user removed left
// out, the user's additions at the end; and the content is what 寫成 makes
// of that: the file's bytes where they are already what this program
// writes, the records between and the user's written again. Otherwise (a
// file another program wrote in a form of its own, the window's rows not
// in the order of the read, one added among them) nothing is done: the
// file is merged as a whole.
template <class R>
bool 逐段合併(const 存檔方式<R>& 方式, const 所讀<R>& 基準, std::vector<R>& 畫面, const std::vector<int>& 來源,
              QByteArray& 現, 現況<R>& 況) {
  const 記錄規則<R>& 規則 = 方式.規則;
  const bool 位元組 = 基準.未解;
  const int ns = static_cast<int>(畫面.size());
  // The record read i (given as 畫面 with one difference: 所讀::差).
  using 種 = typename 所讀<R>::一處::種;
  const auto* const 差 = 基準.差 ? &*基準.差 : nullptr;
  const auto 基 = [&](int i) -> const R& {
    const size_t u = static_cast<size_t>(i);
    if (!差) return 基準.記錄[u];
    if (差->何 == 種::刪 ? u >= 差->位 : false) return u == 差->位 ? *差->原 : 畫面[u - 1];
    return 差->何 == 種::改 && u == 差->位 ? *差->原 : 畫面[u];
  };
  const int 基數 = !差 ? static_cast<int>(基準.記錄.size())
                       : 差->何 == 種::加 ? ns - 1 : 差->何 == 種::刪 ? ns + 1 : ns;
  const char* const nd = 現.constData();
  const qsizetype nN = 現.size();
  platform::RecordWriter 單;  // one record written, into one small buffer
  const auto 寫 = [&](const R& r) -> const QByteArray& {
    單.reuse(單.take());
    方式.寫一筆(單, r);
    return 單.bytes();
  };

  int nb = 0;                 // the records read
  std::vector<int> 基往畫, 加;  // the row shown from each; the rows added
  std::vector<int> 動;        // records read that the user changed or removed
  std::vector<std::pair<int, R>> 動基;  // those records, when given as bytes
  std::vector<qsizetype> 起, 長;  // where each record lies in 現 (those not between)
  std::vector<char> 如寫;         // given as bytes: each as this program writes it
  int p = 0, q = 0;               // the records between
  qsizetype 中起 = 0, 中止 = 0;   // and where the file now has its records there
  std::optional<記錄段<R>> 中基;   // given as bytes: the records between, read

  if (位元組) {
    // The rows are the records read, in order, then those added: each row
    // against the record at its place, as it lies in the bytes (read only
    // where it does not load as the row). With the rows' sources given,
    // only while they say so (a row's source its place, the rest added):
    // a row named otherwise is then an edit of the record at its place,
    // however many are; without them, of at most one.
    const QByteArray& B = 基準.位元組;
    platform::RecordReader rd(B);
    platform::RecordSlices f;
    std::vector<qsizetype> 界;
    int 改名 = 0;
    const bool 依來源 = 來源.size() == static_cast<size_t>(ns);
    int 讀列 = ns;  // the rows that may be shown from records read
    if (依來源) {
      讀列 = 0;
      while (讀列 < ns && 來源[static_cast<size_t>(讀列)] == 讀列) ++讀列;
      for (int j = 讀列; j < ns; ++j)
        if (來源[static_cast<size_t>(j)] >= 0) return false;
    }
    for (;;) {
      const platform::RecordReader::Status st = rd.nextSlices(f, 方式.欄數);
      if (st == platform::RecordReader::Status::End) break;
      // Damaged, more records read than rows (one removed), or bytes
      // between records: merged as a whole.
      const qsizetype 始 = rd.recordStart(), 止 = rd.position();
      if (st != platform::RecordReader::Status::Ok || nb >= 讀列 || 始 != (nb == 0 ? 0 : 界.back() + 長.back()))
        return false;
      界.push_back(始);
      長.push_back(止 - 始);
      const R& row = 畫面[static_cast<size_t>(nb)];
      if (方式.讀來同(f, row)) {
        if (基準.位元組如寫) {
          如寫.push_back(true);
        } else {
          const QByteArray& e = 寫(row);
          如寫.push_back(e.size() == 止 - 始 && std::memcmp(e.constData(), B.constData() + 始, size_t(e.size())) == 0);
        }
      } else {
        std::optional<記錄段<R>> 一 = 方式.讀段(B.mid(始, 止 - 始));
        if (!一 || 一->記錄.size() != 1) return false;
        如寫.push_back(false);
        if (!規則.同筆(一->記錄.front(), row)) {
          if (規則.鍵欄法 ? !(規則.鍵欄法(一->記錄.front()) == 規則.鍵欄法(row))
                        : 規則.鍵(一->記錄.front()) != 規則.鍵(row))
            if (!依來源 && ++改名 > 1) return false;
          動.push_back(nb);
          動基.emplace_back(nb, std::move(一->記錄.front()));
        }
      }
      ++nb;
    }
    if (nb == 0 || 界.back() + 長.back() != B.size() || !單.lossless()) return false;
    for (int j = nb; j < ns; ++j) 加.push_back(j);
    基往畫.resize(static_cast<size_t>(nb));
    for (int i = 0; i < nb; ++i) 基往畫[static_cast<size_t>(i)] = i;
    // The bytes the two begin and end with alike: the records before the
    // first that differs, and after the last, whole, with the byte past
    // and before each the same too (so that each starts and ends where it
    // did).
    const qsizetype nB = B.size(), 差 = nN - nB;
    const qsizetype 前段 = 相同前段(B.constData(), nd, std::min(nB, nN));
    const qsizetype 後段 = 相同後段(B.constData(), nB, nd, nN, std::min(nB, nN) - 前段);
    界.push_back(nB);
    p = static_cast<int>(std::lower_bound(界.begin() + 1, 界.end(), 前段) - (界.begin() + 1));
    q = std::max(p, static_cast<int>(std::upper_bound(界.begin(), 界.begin() + nb, nB - 後段) - 界.begin()));
    中起 = 界[static_cast<size_t>(p)];
    中止 = 界[static_cast<size_t>(q)] + 差;
    起.assign(界.begin(), 界.end() - 1);
    for (int i = q; i < nb; ++i) 起[static_cast<size_t>(i)] += 差;
    if (中止 >= 中起 && q > p) {
      中基 = 方式.讀段(B.mid(中起, 界[static_cast<size_t>(q)] - 中起));
      if (!中基 || static_cast<int>(中基->記錄.size()) != q - p) return false;
    }
  } else {
    // The user's change: the rows each shown from a record read after the
    // one the row before was shown from, the rows added after them all.
    nb = 基數;
    if (nb == 0) return false;
    基往畫.assign(static_cast<size_t>(nb), -1);
    int 前 = -1;
    for (int j = 0; j < ns; ++j) {
      const int i = 來源[static_cast<size_t>(j)];
      if (i < 0 || i >= nb) {
        加.push_back(j);
        continue;
      }
      if (!加.empty() || i <= 前) return false;
      前 = i;
      基往畫[static_cast<size_t>(i)] = j;
    }
    for (int i = 0; i < nb; ++i) {
      const int j = 基往畫[static_cast<size_t>(i)];
      if (j < 0 || !規則.同筆(基(i), 畫面[static_cast<size_t>(j)])) 動.push_back(i);
    }
    // Another program's change: each record read is written as this
    // program writes it and compared with the file where it would lie,
    // from the start on and from the end back (no second copy of the file
    // is made; the records between are written only for their length).
    長.assign(static_cast<size_t>(nb), -1);
    std::vector<qsizetype> 前起{0};  // where records 0, 1, ... start (in both)
    前起.reserve(static_cast<size_t>(nb) + 1);
    qsizetype 前段 = 0;  // the bytes the two begin with alike
    int k = 0;
    for (; k < nb; ++k) {
      const QByteArray& e = 寫(基(k));
      const qsizetype at = 前起.back();
      長[static_cast<size_t>(k)] = e.size();
      const qsizetype 同長 = 相同前段(e.constData(), nd + at, std::min(e.size(), nN - at));
      if (同長 < e.size()) {
        前段 = at + 同長;
        break;
      }
      前起.push_back(at + e.size());
    }
    if (k == nb) 前段 = 前起.back();
    // The first record not the same: the one the first byte that differs
    // lies in, or the one before when it differs at its first byte.
    p = k > 0 && 前起[static_cast<size_t>(k)] == 前段 ? k - 1 : k;
    // From the end back: 尾[i], the bytes from where record i starts to
    // the end of the file, for the records found whole there (down to 底).
    std::vector<qsizetype> 尾(static_cast<size_t>(nb) + 1, 0);
    qsizetype 尾同 = 0;  // the bytes the two end with alike
    int 底 = nb;
    for (int i = nb - 1; i >= 0; --i) {
      const QByteArray& e = 寫(基(i));
      長[static_cast<size_t>(i)] = e.size();
      const qsizetype t = 尾[static_cast<size_t>(i) + 1];
      const qsizetype 同長 = 相同後段(e.constData(), e.size(), nd, nN - t, std::min(e.size(), nN - t));
      尾同 = t + 同長;
      if (同長 < e.size() || i < p) break;
      尾[static_cast<size_t>(i)] = t + e.size();
      底 = i;
    }
    qsizetype nB = 0;
    for (int i = 0; i < nb; ++i) {
      if (長[static_cast<size_t>(i)] < 0) 長[static_cast<size_t>(i)] = 寫(基(i)).size();
      nB += 長[static_cast<size_t>(i)];
    }
    if (!單.lossless()) return false;
    // The bytes they end with alike, short of those they begin with alike;
    // the records after it whole, and the byte before each, are the same.
    const qsizetype 後段 = std::min(尾同, std::min(nB, nN) - 前段);
    q = nb;
    while (q > 底 && 尾[static_cast<size_t>(q) - 1] < 後段) --q;
    q = std::max(p, q);
    中起 = 前起[static_cast<size_t>(p)];
    中止 = nN - 尾[static_cast<size_t>(q)];
    起.assign(static_cast<size_t>(nb), 0);
    for (int i = 0; i < p; ++i) 起[static_cast<size_t>(i)] = 前起[static_cast<size_t>(i)];
    for (int i = q; i < nb; ++i) 起[static_cast<size_t>(i)] = nN - 尾[static_cast<size_t>(i)];
  }
  // Most of the file changed: merged as a whole.
  if (中止 < 中起 || q - p > nb / 2 + 16) return false;
  // The record read i (for a key).
  const auto 讀的 = [&](int i) -> const R& {
    if (!位元組) return 基(i);
    if (i >= p && i < q) return 中基->記錄[static_cast<size_t>(i - p)];
    return std::lower_bound(動基.begin(), 動基.end(), i, [](const auto& a, int b) { return a.first < b; })->second;
  };
  const QByteArray 中 = 現.mid(中起, 中止 - 中起);
  // Records between that end in the middle of one of the rest are not whole.
  if (q < nb && !中.isEmpty() && !中.endsWith('\n')) return false;
  std::optional<記錄段<R>> 新段 = 中.isEmpty() ? std::optional<記錄段<R>>(記錄段<R>{{}, {0}}) : 方式.讀段(中);
  if (!新段) return false;
  const int nm = static_cast<int>(新段->記錄.size());
  if (方式.容量 > 0 && p + nm + (nb - q) > 方式.容量) return false;
  QSet<QString> 他鍵;
  for (int i = p; i < q; ++i) 他鍵.insert(規則.鍵(讀的(i)));
  for (const R& r : 新段->記錄) 他鍵.insert(規則.鍵(r));
  for (int i : 動) {
    const int j = 基往畫[static_cast<size_t>(i)];
    if (他鍵.contains(規則.鍵(讀的(i))) || (j >= 0 && 他鍵.contains(規則.鍵(畫面[static_cast<size_t>(j)])))) return false;
  }
  for (int j : 加)
    if (他鍵.contains(規則.鍵(畫面[static_cast<size_t>(j)]))) return false;

  // The content: the file's bytes of the records the user did not change
  // (where they are as this program writes them), those between and the
  // user's written again; made in the buffer of the file read (原處拼接).
  platform::RecordWriter 重寫;  // the records written again
  std::vector<拼段> 移, 放;
  qsizetype 到 = 0;
  const auto 寫入 = [&](const R& r) {
    const qsizetype o = 重寫.bytes().size();
    方式.寫一筆(重寫, r);
    const qsizetype n = 重寫.bytes().size() - o;
    加段(放, o, 到, n);
    到 += n;
  };
  size_t 下動 = 0;
  const auto 留 = [&](int i) {
    const int j = 基往畫[static_cast<size_t>(i)];
    const bool 改 = 下動 < 動.size() && 動[下動] == i;
    if (改) ++下動;
    if (j < 0) return;
    if (改 || (位元組 && !如寫[static_cast<size_t>(i)])) {
      寫入(畫面[static_cast<size_t>(j)]);
    } else {
      加段(移, 起[static_cast<size_t>(i)], 到, 長[static_cast<size_t>(i)]);
      到 += 長[static_cast<size_t>(i)];
    }
  };
  for (int i = 0; i < p; ++i) 留(i);
  下動 = static_cast<size_t>(std::lower_bound(動.begin(), 動.end(), q) - 動.begin());
  for (const R& r : 新段->記錄) 寫入(r);
  for (int i = q; i < nb; ++i) 留(i);
  for (int j : 加) {
    寫入(畫面[static_cast<size_t>(j)]);
    況.新增.push_back(畫面[static_cast<size_t>(j)]);
  }
  if (!重寫.lossless()) {
    況.新增.clear();
    return false;
  }
  原處拼接(現, 移, 放, 重寫.bytes().constData(), 到, 到 / 64 + 4096);
  況.內容 = std::move(現);
  // The records: 畫面's rows, those shown from the records between put
  // aside for the file's records there.
  std::size_t 畫中起 = 0, 畫中止 = 0;
  for (int j = 0; j < ns; ++j) {
    const int i = 位元組 ? (j < nb ? j : -1) : 來源[static_cast<size_t>(j)];
    if (i >= 0 && i < nb && i < p) 畫中起 = 畫中止 = static_cast<size_t>(j) + 1;
    else if (i >= p && i < q) 畫中止 = static_cast<size_t>(j) + 1;
  }
  const auto 始 = 畫面.begin() + static_cast<std::ptrdiff_t>(畫中起);
  況.畫中.assign(std::make_move_iterator(始), std::make_move_iterator(畫面.begin() + static_cast<std::ptrdiff_t>(畫中止)));
  畫面.erase(始, 畫面.begin() + static_cast<std::ptrdiff_t>(畫中止));
  畫面.insert(畫面.begin() + static_cast<std::ptrdiff_t>(畫中起), std::make_move_iterator(新段->記錄.begin()),
              std::make_move_iterator(新段->記錄.end()));
  況.畫中起 = 畫中起;
  況.新中數 = static_cast<std::size_t>(nm);
  況.只加 = 動.empty() && !加.empty();
  況.逐段 = true;
  況.合併 = std::move(畫面);
  return true;
}

// 畫面 as it was before 逐段合併 made the records to store of it.
template <class R>
void 還原畫面(現況<R>& 況, std::vector<R>& 畫面) {
  if (!況.逐段) return;
  畫面 = std::move(況.合併);
  const auto 起 = 畫面.begin() + static_cast<std::ptrdiff_t>(況.畫中起);
  畫面.erase(起, 起 + static_cast<std::ptrdiff_t>(況.新中數));
  畫面.insert(畫面.begin() + static_cast<std::ptrdiff_t>(況.畫中起), std::make_move_iterator(況.畫中.begin()),
              std::make_move_iterator(況.畫中.end()));
  況.逐段 = false;
}

// The first half of a save: the file read again when it is not the file
// 基準 read, and the user's change (基準 -> 畫面) put on it. Nothing when
// the change can be stored (況 holds it); else the outcome, told (on 衝突
// 基準 has become the fresh read). Where the records to store are the
// screen's as they are (未動, 已刪), 況.合併 is left empty: the caller
// stores 畫面 itself, not a copy of it (a table of tens of thousands).
// Merged by 逐段合併, 況.合併 is 畫面 itself, moved there (還原畫面 gives
// it back for a save that is worked out again).
// A 基準 given as bytes is read here where the save needs its records
// (來源 then becomes the one 解基準 gives).
template <class R>
std::optional<存檔結果> 合併現況(const 存檔方式<R>& 方式, 所讀<R>& 基準, std::vector<R>& 畫面,
                               std::vector<int>& 來源, const QString& 後續, 現況<R>& 況) {
  const auto 解 = [&] {
    if (基準.未解) 來源 = 方式.解基準(基準, 畫面);
    補基準(基準, 畫面);
  };
  platform::FileStamp 戳記;
  const bool 有 = platform::fileStamp(方式.檔名, &戳記);
  況.未動 = 基準.讀取.read() && 有 && 戳記 == 基準.讀取.stamp && !基準.損壞;
  if (況.未動) {
    // Rows given with one difference stay so where nothing here needs the
    // records read (the caller makes them whole if nothing is stored).
    if (!基準.差 || 基準.未解 || 方式.附加成) 解();
    況.現.讀取 = 基準.讀取;
    return std::nullopt;
  }
  if (方式.寫一筆 && 方式.讀段 && 方式.讀自 && !基準.損壞 && 基準.佔位鍵.isEmpty() &&
      (基準.未解 ? 方式.讀來同 != nullptr : 來源.size() == 畫面.size())) {
    // Read with room for the content made in its buffer.
    platform::FileRead f = 讀取資料檔(方式.檔名, [](qsizetype n) { return n / 64 + 4096; });
    if (f.read() && 逐段合併(方式, 基準, 畫面, 來源, f.bytes, 況)) {
      況.現.讀取 = std::move(static_cast<platform::ReadStatus&>(f));
      return std::nullopt;
    }
    況.合併.clear();
    況.新增.clear();
    解();
    況.現 = 方式.讀自(std::move(f));
  } else {
    解();
    況.現 = 方式.讀();
  }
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
    return std::nullopt;
  }
  合併結果<R> m = 三方合併(基準.記錄, 畫面, 況.現.記錄, 方式.規則, !基準.讀取.read(),
                          來源.size() == 畫面.size() ? &來源 : nullptr, &基準.佔位鍵);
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
    if (!規則.同筆(現[i], 合併[i])) return std::nullopt;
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
  基準.位元組 = QByteArray();
  基準.未解 = false;
  基準.位元組如寫 = false;
  基準.差.reset();
}

}  // namespace detail

// The two ways to store a window's change, one for a save of one file, one
// for a file of an action over several. Both take:
//   方式  the file and its rule (存檔方式);
//   基準  the window's read (所讀): on 已儲存 and 衝突 it becomes the file as
//         it now is (the records written, or the fresh read), for the
//         window to show;
//   畫面  what the window holds now (handed over: a window that keeps no
//         copy of it moves it in);
//   來源  for each record of 畫面, the place in 基準.記錄 of the record it
//         was shown from, -1 for one the user added (依序來源 for a table
//         with one record edited, removed or added). A change of the fields
//         that name a record is then an edit of that record, stored over
//         another program's change of its other fields. Empty: 畫面's
//         records are found in 基準 by key (a record given other key fields
//         is then one removed and one added);
//   後續  what the user is told to do when a file cannot be read.
// 儲存變更 gives the content it wrote the file with in 寫成內容, when given
// (nothing when the records were appended).
// The file is read again when it is not the file 基準 read (a file that
// still is, is not read again) and the user's change put on it (see
// 三方合併). Every outcome but 已儲存 is told to the user.

// The save of one file: written over that read only (a write that finds the
// file changed again in between is worked out again, a few times at most).
template <class R>
存檔結果 儲存變更(const 存檔方式<R>& 方式, 所讀<R>& 基準, std::vector<R> 畫面, std::vector<int> 來源 = {},
               const QString& 後續 = 無法讀取後續, QByteArray* 寫成內容 = nullptr) {
  for (int 次 = 0;; ++次) {
    detail::現況<R> 況;
    if (const std::optional<存檔結果> 拒絕 = detail::合併現況(方式, 基準, 畫面, 來源, 後續, 況)) return *拒絕;
    const bool 如畫面 = 況.未動 || 況.已刪;
    const std::vector<R>& 寫出 = 如畫面 ? 畫面 : 況.合併;
    const platform::FileStamp 所據 = 況.所據();
    std::optional<QByteArray> 附加;
    if (方式.附加成 && !況.已刪) {
      if (況.逐段) {
        if (況.只加) 附加 = 方式.附加成(況.新增);
      } else if (const auto 新增 = detail::只加在後(況.未動 ? 基準.記錄 : 況.現.記錄, 寫出, 方式.規則)) {
        附加 = 方式.附加成(*新增);
      }
    }
    platform::Result r;
    QByteArray 內容;
    if (附加) {
      // Appended only to the file the change was worked out over, in one
      // step with the look at it (worked out again when it moved on).
      r = detail::附加記錄(方式.檔名, *附加, 所據);
    } else {
      內容 = 況.逐段 ? std::move(況.內容) : 方式.寫成(寫出);
      r = platform::replaceFile(方式.檔名, 內容, 方式.暫存名, &所據);
    }
    if (r) {
      detail::記下已存(方式.檔名, 基準, 如畫面 ? std::move(畫面) : std::move(況.合併), 方式.放開);
      if (寫成內容) *寫成內容 = std::move(內容);
      return 存檔結果::已儲存;
    }
    detail::還原畫面(況, 畫面);
    // Written by another program between the read and the write: worked
    // out again over the newer file (its stamp now differs from 基準's).
    if (可再準備(r, 次)) continue;
    // Not stored: 基準 stays the window's read.
    detail::補基準(基準, 畫面);
    if (r.refusal == platform::Result::Refusal::Unreadable) {
      報告無法讀取({未讀(r.file.isEmpty() ? 方式.檔名 : r.file, r.reason, r.readError)}, 後續);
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

// A save that is one file of an action over several files (檔案交易: all
// of them or none): the change worked out as 儲存變更 does, made ready
// instead of written.
template <class R>
struct 待存變更 {
  檔案改寫 改寫;        // the new content, stored only over the file as read now
  std::vector<R> 記錄;  // the records it holds
  // Or, over the very file 基準 read: 基準's records with this one put at
  // its place (no copy of the table is made; 記錄 is then empty).
  std::optional<std::pair<std::size_t, R>> 一筆 = std::nullopt;
  // 基準 given with one difference (所讀::差) and left so: 記錄 is the rows
  // given (over the file read, or with the file's records read again put
  // in for some): 變更未存 gives 基準 back whole of them.
  std::optional<detail::現況<R>> 留差 = std::nullopt;
};

// 已儲存 here: ready, nothing written yet (the action stores 變更.改寫 and
// then hands 變更 to 變更已儲存; 基準 stays the window's read until then).
// Every other outcome is 儲存變更's, told, with 基準 the fresh read on 衝突.
// An action refused because the file changed in between is made ready again.
// A 基準 given with one difference (所讀::差, no copy of a large table) may
// stay so once ready: the caller then hands 變更 to 變更已儲存 once stored,
// or to 變更未存 when the action is not.
template <class R>
存檔結果 準備變更(const 存檔方式<R>& 方式, 所讀<R>& 基準, std::vector<R> 畫面, 待存變更<R>& 變更,
               std::vector<int> 來源 = {}, const QString& 後續 = 無法讀取後續) {
  detail::現況<R> 況;
  if (const std::optional<存檔結果> 拒絕 = detail::合併現況(方式, 基準, 畫面, 來源, 後續, 況)) return *拒絕;
  變更.記錄 = 況.未動 || 況.已刪 ? std::move(畫面) : std::move(況.合併);
  變更.改寫 = 檔案改寫{方式.檔名, 況.逐段 ? std::move(況.內容) : 方式.寫成(變更.記錄), 方式.暫存名, 況.所據()};
  變更.留差.reset();
  // Still the file read, or merged by 逐段合併 (every other way makes 基準
  // whole first).
  if (基準.差) 變更.留差 = std::move(況);
  return 存檔結果::已儲存;
}

// When the action that held 變更 was not stored: 基準 whole again (the
// window's read, as before 準備變更).
template <class R>
void 變更未存(所讀<R>& 基準, 待存變更<R>& 變更) {
  if (!變更.留差 || !基準.差) return;
  detail::現況<R>& 況 = *變更.留差;
  std::vector<R> 畫面;
  if (況.逐段) {
    況.合併 = std::move(變更.記錄);
    detail::還原畫面(況, 畫面);
  } else {
    畫面 = std::move(變更.記錄);
  }
  detail::補基準(基準, std::move(畫面));
  變更.留差.reset();
}

// A save of one record of a large table, with no copy of the table made
// for it: 基準's records become the rows to store, record 位 replaced by
// 新, 新 added after the last (位 their count), or record 位 removed (no
// 新), and the record read there kept aside (所讀::差). Gives the rows
// and, for each, the place of the record it was shown from (來源).
template <class R>
std::pair<std::vector<R>, std::vector<int>> 改一處(所讀<R>& 基準, std::size_t 位, std::optional<R> 新) {
  using 種 = typename 所讀<R>::一處::種;
  const std::size_t 筆數 = 基準.記錄.size();
  std::vector<R> 畫面 = std::move(基準.記錄);
  基準.記錄.clear();
  typename 所讀<R>::一處 差;
  差.位 = 位;
  std::vector<int> 來源;
  if (位 == 筆數) {
    畫面.push_back(std::move(*新));
    差.何 = 種::加;
    來源 = 依序來源(筆數, -1, 1);
  } else if (新) {
    差.原 = std::exchange(畫面[位], std::move(*新));
    來源 = 依序來源(筆數);
  } else {
    差.何 = 種::刪;
    差.原 = std::move(畫面[位]);
    畫面.erase(畫面.begin() + static_cast<std::ptrdiff_t>(位));
    來源 = 依序來源(筆數, static_cast<int>(位));
  }
  基準.差 = std::move(差);
  return {std::move(畫面), std::move(來源)};
}

// 準備變更 of record 位 changed to 新 over the very file 基準 read: the
// content written with 新 in its place and the table put back at once (no
// copy of it), ready in 變更 (待存變更::一筆; 新 is taken). False, with 新
// as it was, when the file is no longer the one read.
template <class R>
bool 原檔改一筆(const 存檔方式<R>& 方式, 所讀<R>& 基準, std::size_t 位, R& 新, 待存變更<R>& 變更) {
  platform::FileStamp 戳記;
  if (!基準.讀取.read() || 基準.損壞 || 基準.差 || !platform::fileStamp(方式.檔名, &戳記) || !(戳記 == 基準.讀取.stamp))
    return false;
  std::swap(基準.記錄[位], 新);
  QByteArray 內容 = 方式.寫成(基準.記錄);
  std::swap(基準.記錄[位], 新);
  變更.改寫 = 檔案改寫{方式.檔名, std::move(內容), 方式.暫存名, 戳記};
  變更.記錄.clear();
  變更.一筆.emplace(位, std::move(新));
  return true;
}

// Once the action that held 變更 is stored: 基準 becomes the file written.
template <class R>
void 變更已儲存(const 存檔方式<R>& 方式, 所讀<R>& 基準, 待存變更<R> 變更) {
  if (變更.一筆) {
    std::vector<R> 記錄 = std::move(基準.記錄);
    記錄[變更.一筆->first] = std::move(變更.一筆->second);
    detail::記下已存(方式.檔名, 基準, std::move(記錄), 方式.放開);
    return;
  }
  detail::記下已存(方式.檔名, 基準, std::move(變更.記錄), 方式.放開);
}

}  // namespace data_store
