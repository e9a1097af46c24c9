#pragma once
// The encoded bytes of each record of a shared table, kept from the last
// whole-file write with the field texts they were made from. A save encodes
// again only the records whose texts changed since: a sale changes a few
// goods and lots of 10,000 each, and every save of those files goes through
// here. What callers read from the tables does not change; the cache only
// looks at the texts.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstring>
#include <vector>

namespace data_store::detail {

template <size_t N>
class 編碼快取 {
 public:
  using 欄位 = std::array<const QString*, N>;

  // The record of slot `i` with these field texts: the bytes kept when the
  // texts are those they were made from, else `編碼(QByteArray&)` writes
  // them afresh over the old bytes (reusing their room) and they are kept.
  template <class Encode>
  const QByteArray& 記錄(int i, const 欄位& 欄, Encode&& 編碼) {
    if (i >= static_cast<int>(rows_.size())) rows_.resize(static_cast<size_t>(i) + 1);
    Entry& e = rows_[static_cast<size_t>(i)];
    if (!e.有效 || !相同(e, 欄)) {
      編碼(e.位元組);
      記住(e, 欄);
      e.有效 = true;
    }
    return e.位元組;
  }

 private:
  // The texts are kept as a copy of their own, one buffer per record: the
  // table's buffers stay unshared, so that a reload decodes into them again,
  // and whatever a window does to a text (a new one, a change in place, a
  // view of another buffer) shows as a difference.
  struct Entry {
    QString 文字;                // the field texts one after another
    std::array<qsizetype, N> 長{};  // their lengths
    QByteArray 位元組;
    bool 有效 = false;
  };

  static void 記住(Entry& e, const 欄位& 欄) {
    qsizetype total = 0;
    for (size_t k = 0; k < N; ++k) total += 欄[k]->size();
    e.文字.resize(total);
    QChar* p = e.文字.data();
    for (size_t k = 0; k < N; ++k) {
      const qsizetype n = 欄[k]->size();
      e.長[k] = n;
      if (n) std::memcpy(static_cast<void*>(p), 欄[k]->constData(), size_t(n) * sizeof(QChar));
      p += n;
    }
  }

  static bool 相同(const Entry& e, const 欄位& 欄) {
    for (size_t k = 0; k < N; ++k)
      if (欄[k]->size() != e.長[k]) return false;
    const char16_t* p = reinterpret_cast<const char16_t*>(e.文字.constData());
    for (size_t k = 0; k < N; ++k) {
      const qsizetype n = e.長[k];
      const char16_t* q = reinterpret_cast<const char16_t*>(欄[k]->constData());
      // Most fields are a few characters: compared here, not through a call
      // per field (10,000 records of 30 fields every sale).
      if (n <= 16) {
        for (qsizetype i = 0; i < n; ++i)
          if (p[i] != q[i]) return false;
      } else if (std::memcmp(p, q, size_t(n) * sizeof(char16_t)) != 0) {
        return false;
      }
      p += n;
    }
    return true;
  }

  std::vector<Entry> rows_;
};

// The buffer a whole-file rewrite is built in, emptied but kept from save to
// save with its room: a new one every sale (9 MB at capacity) would map and
// fault in every page again. The rewrite shares it with the caller until
// the write is done.
inline QByteArray& 輸出緩衝(QByteArray& buffer, qsizetype room) {
  buffer.resize(0);
  buffer.reserve(room);
  return buffer;
}

}  // namespace data_store::detail
