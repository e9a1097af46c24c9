#pragma once
// The bytes of a whole-file rewrite of a shared table (goods, stock), kept
// from the last rewrite with the field texts each record was made from. A
// rewrite encodes again only the records whose texts changed: a sale
// changes a few goods and lots of 10,000 each, and every save of those
// files goes through here. What callers read from the tables does not
// change; the cache only looks at the texts.
//
// Kept once, at capacity about the file's size and a hundred bytes a slot:
//   - the file's records as one buffer, in slot order, and where each
//     slot's record lies in it. A rewrite puts the records it made afresh
//     in place there (moving the others by what they grew or shrank) and
//     that buffer is the content written: no second copy of the file;
//   - the texts a record was made from, not copied: where a record's
//     fields lie one after another in one text buffer, as a read leaves
//     them (each text followed by one character, an empty one taking no
//     room), a share of that buffer is held. Its characters cannot change
//     while the share is held (a text whose buffer is shared gets one of
//     its own before any change), so fields still at the same place are
//     the same texts, known without reading them. A record whose texts lie
//     elsewhere (a field a window set) keeps a copy of its own, and is
//     compared by its characters.
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "data_store/internal.h"
#include "data_store/splice.h"
#include "platform/core/records.h"

namespace data_store::detail {

// The room beyond a file's `n` bytes that the kept buffer keeps for the
// records that grow later (a sale's sold counts). A read whose bytes are
// kept for the next save is made into a buffer with this room (see
// platform::readFile), so that putting the records in place finds it there:
// no copy of the file is made and freed while the till waits.
inline qsizetype 成長空間(qsizetype n) { return n / 64 + 4096; }

template <size_t N>
class 編碼快取 {
 public:
  using 欄位 = std::array<文段, N>;

  // Makes sure slot i has its record made for these texts (ahead of a
  // rewrite, where nobody waits). `編碼(QByteArray&)` writes the record
  // into the (emptied) buffer given.
  template <class Encode>
  void 備妥(int i, const 欄位& 欄, Encode&& 編碼) {
    if (i >= static_cast<int>(rows_.size())) rows_.resize(static_cast<size_t>(i) + 1);
    Entry& e = rows_[static_cast<size_t>(i)];
    if ((e.在內 || e.有待) && 相同(e, 欄)) return;
    const quint64 注記 = platform::unstorableNotes();
    編碼(單筆_);
    // A record written with "?" for a character the code page cannot hold
    // is made again at every rewrite: each write of it is refused, told.
    const bool 可記 = platform::unstorableNotes() == 注記;
    if (e.在內 && !e.有待 && e.量 == 單筆_.size() &&
        std::memcmp(位元組_.constData() + e.起, 單筆_.constData(), size_t(e.量)) == 0) {
      // The bytes kept are already these (the file as it was read).
      e.有效 = 可記 && 記住(e, 欄);
      return;
    }
    e.待起 = 待寫_.size();
    e.待量 = 單筆_.size();
    待寫_.append(單筆_);
    e.有待 = true;
    e.有效 = 可記 && 記住(e, 欄);
  }

  // The file's content: the records of the slots `槽序`, in that order,
  // then `尾段`. `欄位Of(i)` gives slot i's texts, `編碼(i, QByteArray&)`
  // writes its record. In slot order and without a tail (every save of a
  // sale), the content is the kept buffer itself, shared with the caller
  // until the write is done.
  // With 留前: the bytes kept as they were before this rewrite can be made
  // again afterwards (前位元組), until the next rewrite; only the records
  // it replaces or drops are kept aside for it.
  template <class Fields, class Encode>
  QByteArray 寫出(const std::vector<int>& 槽序, Fields&& 欄位Of, Encode&& 編碼, const QByteArray& 尾段,
                bool 留前 = false) {
    if (!槽序.empty()) 預留(*std::max_element(槽序.begin(), 槽序.end()) + 1);
    for (int i : 槽序)
      備妥(i, 欄位Of(i), [&](QByteArray& bytes) { 編碼(i, bytes); });
    const bool 依序 = std::adjacent_find(槽序.begin(), 槽序.end(), std::greater_equal<int>()) == 槽序.end();
    if (依序) {
      就位(槽序, 留前);
      if (尾段.isEmpty()) return 位元組_;
      QByteArray out;
      out.reserve(位元組_.size() + 尾段.size());
      out.append(位元組_).append(尾段);
      return out;
    }
    // Another order (the goods in a new category order): the kept buffer
    // stays in slot order and the content is put together from it.
    std::vector<int> 排序 = 槽序;
    std::sort(排序.begin(), 排序.end());
    排序.erase(std::unique(排序.begin(), 排序.end()), 排序.end());
    就位(排序, 留前);
    QByteArray out;
    out.reserve(位元組_.size() + 尾段.size());
    for (int i : 槽序) {
      const Entry& e = rows_[static_cast<size_t>(i)];
      out.append(位元組_.constData() + e.起, e.量);
    }
    out.append(尾段);
    return out;
  }

  // The file's bytes as a load read them, slot i's record (with its line
  // end) at 範圍[i] (start, length), in slot order: kept as they are when
  // nothing is kept yet (the program's first load), so that the bytes a
  // save writes take no memory of their own. Each record counts only once
  // it was made again from its texts and found the same (備妥); the others
  // are made afresh.
  void 採用(const QByteArray& bytes, const std::vector<std::pair<qsizetype, qsizetype>>& 範圍) {
    if (!rows_.empty() || !待寫_.isEmpty()) return;
    忘記前();
    位元組_ = bytes;
    rows_.resize(範圍.size());
    for (size_t i = 0; i < 範圍.size(); ++i) {
      Entry& e = rows_[i];
      e.起 = 範圍[i].first;
      e.量 = 範圍[i].second;
      e.在內 = true;
    }
  }

  // The bytes kept: after a rewrite in slot order without a tail (every
  // save of a sale), the file as written.
  const QByteArray& 位元組() const { return 位元組_; }

  // The bytes kept as they were before the last rewrite asked to keep them
  // (寫出 with 留前), made again from the bytes now and the records kept
  // aside; empty when that rewrite did not keep them (or nothing was kept).
  QByteArray 前位元組() const {
    if (!有前_) return {};
    QByteArray out;
    out.reserve(前長_);
    for (const 前段& s : 前_) out.append((s.現有 ? 位元組_ : 前存_).constData() + s.起, s.量);
    return out;
  }
  // Lets go of what 前位元組 is made from.
  void 忘記前() {
    有前_ = false;
    前_ = {};
    前存_ = QByteArray();
    前長_ = 0;
  }

  // Room for the records of this many slots (a table's slots are made
  // one after another: without it the room would be taken again and again
  // as it grows, the old room left behind).
  void 預留(int 槽數) {
    const size_t n = static_cast<size_t>(std::max(槽數, 0));
    if (n > rows_.capacity()) rows_.reserve(rows_.empty() ? n : n + n / 16);
  }

 private:
  struct Entry {
    // The texts the record was made from, the fields one after another,
    // each nonempty one followed by one character: a share of the table's
    // buffer, or a copy of its own (自有).
    QString 文字;
    std::array<quint16, N> 長{};  // the fields' lengths
    qsizetype 起 = 0, 量 = 0;      // the record in 位元組_ (while 在內)
    qsizetype 待起 = 0, 待量 = 0;  // the record made afresh, in 待寫_ (while 有待)
    bool 有效 = false;  // 文字 and 長 are the texts of the record's bytes
    bool 在內 = false;  // its bytes are in 位元組_
    bool 有待 = false;  // its bytes, made since, wait in 待寫_
    bool 自有 = false;  // 文字 is a copy of its own
  };

  // The texts of 欄 become the entry's: a share of their buffer when they
  // lie there as a read leaves them, else a copy of its own. False when a
  // field is too long to be kept (the record is then made at every
  // rewrite).
  static bool 記住(Entry& e, const 欄位& 欄) {
    for (size_t k = 0; k < N; ++k) {
      if (欄[k].長 > std::numeric_limits<quint16>::max()) {
        e.文字 = QString();
        e.自有 = false;
        return false;
      }
      e.長[k] = static_cast<quint16>(欄[k].長);
    }
    if (連續(欄.data(), N, e.文字)) {
      e.自有 = false;
      return true;
    }
    e.文字 = 連續複製(欄.data(), N);
    e.自有 = true;
    return true;
  }

  // Whether the texts are those of the entry's bytes. Fields at the very
  // place the entry holds are the same texts unread; otherwise they are
  // compared. The same texts in another place are held from there on
  // (the texts of a reload, so that the buffer of the load before is let
  // go once every record has moved on).
  static bool 相同(Entry& e, const 欄位& 欄) {
    if (!e.有效) return false;
    for (size_t k = 0; k < N; ++k)
      if (欄[k].長 != e.長[k]) return false;
    const QArrayData* const d = e.文字.data_ptr().d;
    const char16_t* p = e.文字.data_ptr().ptr;
    bool 原處 = !e.自有;
    for (size_t k = 0; k < N && 原處; ++k) {
      const qsizetype n = e.長[k];
      if (n == 0) continue;
      原處 = 欄[k].塊() == d && 欄[k].字() == p;
      p += n + 1;
    }
    if (原處) return true;
    p = e.文字.data_ptr().ptr;
    for (size_t k = 0; k < N; ++k) {
      const qsizetype n = e.長[k];
      if (n == 0) continue;
      const char16_t* q = 欄[k].字();
      // Most fields are a few characters: compared here, not through a call
      // per field.
      if (n <= 16) {
        for (qsizetype i = 0; i < n; ++i)
          if (p[i] != q[i]) return false;
      } else if (std::memcmp(p, q, size_t(n) * sizeof(char16_t)) != 0) {
        return false;
      }
      p += n + 1;
    }
    QString span;
    if (連續(欄.data(), N, span)) {
      e.文字 = std::move(span);
      e.自有 = false;
    } else if (!e.自有) {
      // Held as a share of a buffer the table no longer uses here.
      e.文字 = 連續複製(欄.data(), N);
      e.自有 = true;
    }
    return true;
  }

  // The kept buffer becomes the records of the slots `槽序` (ascending),
  // each the bytes made afresh when it has them, else the bytes kept,
  // moved in place (原處拼接).
  void 就位(const std::vector<int>& 槽序, bool 留前) {
    記前(槽序, 留前);
    std::vector<拼段> 移, 放;
    qsizetype total = 0;
    bool 只有新 = !待寫_.isEmpty();  // every record written new, in 待寫_ as it is
    size_t j = 0;
    const size_t n = std::max(rows_.size(), 槽序.empty() ? size_t(0) : size_t(槽序.back()) + 1);
    for (size_t i = 0; i < n; ++i) {
      const bool 寫 = j < 槽序.size() && size_t(槽序[j]) == i;
      if (寫) ++j;
      if (i >= rows_.size()) continue;
      Entry& e = rows_[i];
      if (!寫) continue;
      if (e.有待) {
        if (e.待起 != total) 只有新 = false;
        放.push_back({e.待起, total, e.待量});
        total += e.待量;
      } else {
        只有新 = false;
        加段(移, e.起, total, e.量);
        total += e.量;
      }
    }
    if (只有新 && total == 待寫_.size()) {
      // The first rewrite after a load: the records made ahead are the file.
      位元組_.swap(待寫_);
    } else if (!移.empty() || !放.empty() || total != 位元組_.size()) {
      原處拼接(位元組_, 移, 放, 待寫_.constData(), total, 成長空間(total));
    }
    // Room beyond the records for those that grow later (a sale's sold
    // counts), taken here (ahead of the first sale, in the writes made
    // ahead), not when a sale finds the buffer full. A read kept here has
    // it already (成長空間).
    if (位元組_.capacity() < total + total / 128) 位元組_.reserve(total + 成長空間(total));
    // The slots' places now.
    qsizetype at = 0;
    j = 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
      Entry& e = rows_[i];
      const bool 寫 = j < 槽序.size() && size_t(槽序[j]) == i;
      if (寫) ++j;
      if (寫) {
        if (e.有待) e.量 = e.待量;
        e.起 = at;
        at += e.量;
      }
      e.在內 = 寫;
      e.有待 = false;
    }
    // Records made afresh are few after the first rewrite: a large buffer
    // of them is not kept.
    if (待寫_.capacity() > (qsizetype(1) << 18)) 待寫_ = QByteArray();
    else 待寫_.resize(0);
  }

  // Before 就位 puts the slots `槽序` in place: the kept bytes as they are
  // now, as runs of the bytes 就位 leaves (records it keeps, at their new
  // place) and of the records it replaces or drops (copied aside).
  void 記前(const std::vector<int>& 槽序, bool 留前) {
    忘記前();
    if (!留前 || 位元組_.isEmpty()) return;
    const auto 加 = [this](bool 現有, qsizetype 起, qsizetype 量) {
      前長_ += 量;
      if (!前_.empty() && 前_.back().現有 == 現有 && 前_.back().起 + 前_.back().量 == 起) {
        前_.back().量 += 量;
        return;
      }
      前_.push_back({現有, 起, 量});
    };
    qsizetype at = 0;  // where the slot's record lies after 就位
    size_t j = 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
      const bool 寫 = j < 槽序.size() && size_t(槽序[j]) == i;
      if (寫) ++j;
      const Entry& e = rows_[i];
      if (e.在內) {
        if (寫 && !e.有待) {
          加(true, at, e.量);
        } else {
          加(false, 前存_.size(), e.量);
          前存_.append(位元組_.constData() + e.起, e.量);
        }
      }
      if (寫) at += e.有待 ? e.待量 : e.量;
    }
    有前_ = true;
  }

  struct 前段 {
    bool 現有;  // in 位元組_ (else in 前存_)
    qsizetype 起, 量;
  };

  std::vector<Entry> rows_;
  std::vector<前段> 前_;  // the bytes before the last rewrite that kept them
  QByteArray 前存_;       // the records it replaced or dropped
  qsizetype 前長_ = 0;
  bool 有前_ = false;
  QByteArray 位元組_;  // the records of the slots 在內, in slot order
  QByteArray 待寫_;    // records made since, not yet in place
  QByteArray 單筆_;    // one record being made
};

}  // namespace data_store::detail
