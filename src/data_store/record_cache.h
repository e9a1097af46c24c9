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
      編碼(e.位元組);  // written over, in its own room
      for (size_t k = 0; k < N; ++k)
        if (e.欄[k].constData() != 欄[k]->constData() || e.欄[k].size() != 欄[k]->size()) 記住(e.欄[k], *欄[k]);
      e.有效 = true;
    }
    return e.位元組;
  }

 private:
  struct Entry {
    std::array<QString, N> 欄;
    QByteArray 位元組;
    bool 有效 = false;
  };

  // A text is kept by sharing its buffer (the table's next change of it
  // then makes a buffer of its own) or, when it owns none (a view of
  // another buffer, or a literal), as a copy.
  static void 記住(QString& kept, const QString& text) {
    if (text.isEmpty()) kept = QString();
    else if (const_cast<QString&>(text).data_ptr().d_ptr()) kept = text;
    else kept = QString(text.constData(), text.size());
  }

  static bool 相同(Entry& e, const 欄位& 欄) {
    for (size_t k = 0; k < N; ++k) {
      QString& kept = e.欄[k];
      const QString& now = *欄[k];
      if (kept.size() != now.size()) return false;
      // The kept text holds its buffer: nothing else can stand at its address.
      if (kept.isEmpty() || kept.constData() == now.constData()) continue;
      if (QStringView(kept) != QStringView(now)) return false;
      // The same text in a new buffer (a reload): shared, it is compared by
      // address next time.
      if (const_cast<QString&>(now).data_ptr().d_ptr()) kept = now;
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
