#pragma once
// A file's records read by their slices (RecordReader::nextSlices), as a
// caller that keeps where fields lie reads them, beside the full read
// (next()): what the two disagree on. The records tests and the fuzz
// target of the slices run it (platform core only).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "platform/core/cp950.h"
#include "platform/core/records.h"
#include "platform/core/values.h"

namespace shoptest {

// Reads `bytes` with nextSlices() and, side by side, with next(), records
// of `expected` fields (0: any): the same statuses, places, line numbers
// and raw records; a sound record's fields the same texts (made, compared,
// read as numbers, found again from where the record starts and from a copy
// of its bytes alone), empty alike, their bytes no fewer than the text's
// characters or code-page-950 bytes; any other record no fields. Gives
// where they first disagree, or an empty text.
inline QString 切片讀法之差(const QByteArray& bytes, platform::FieldCount expected) {
  using S = platform::RecordReader::Status;
  platform::RecordReader r(bytes), full(bytes);
  platform::RecordSlices s, again, copied;
  QStringList g;
  for (;;) {
    const qsizetype before = full.position();
    const S got = r.nextSlices(s, expected);
    const S want = full.next(g, expected);
    const QString at = QStringLiteral(" (the record at byte %1)").arg(full.recordStart());
    if (got != want) return QStringLiteral("status %1, the full read's %2").arg(int(got)).arg(int(want)) + at;
    if (s.size() != (got == S::Ok ? g.size() : 0))
      return QStringLiteral("%1 fields, the full read's %2").arg(s.size()).arg(g.size()) + at;
    if (s.recordStart() != full.recordStart() || r.recordStart() != full.recordStart() ||
        r.position() != full.position() || r.lineNumber() != full.lineNumber() || r.lastRaw() != full.lastRaw())
      return QStringLiteral("another place or line than the full read's") + at;
    if (got == S::End) return QString();
    if (full.position() <= before) return QStringLiteral("no progress") + at;
    if (got != S::Ok) continue;
    if (s.record() != full.lastRaw()) return QStringLiteral("other bytes than the full read's record") + at;
    again.find(r.data(), s.recordStart(), expected);
    const QByteArray own = s.record().toByteArray() + "\r\n";
    copied.find(own, 0, expected);
    if (again.size() != g.size() || copied.size() != g.size())
      return QStringLiteral("the fields found again are not as many") + at;
    for (qsizetype k = 0; k < s.size(); ++k) {
      const QString field = QStringLiteral(" (field %1 of the record at byte %2)").arg(k).arg(full.recordStart());
      if (s.text(k) != g[k]) return QStringLiteral("another text") + field;
      if (again.text(k) != g[k]) return QStringLiteral("another text found again") + field;
      if (copied.text(k) != g[k]) return QStringLiteral("another text in the record's bytes alone") + field;
      if (!s.equals(k, g[k])) return QStringLiteral("not equal to its text") + field;
      // No other text: one more character (a blank too, which a bare
      // field's bytes may end with) reads otherwise.
      for (const char16_t more : {u'x', u' ', u'\t'})
        if (s.equals(k, g[k] + QChar(more))) return QStringLiteral("equal to a longer text") + field;
      if (s.isEmpty(k) != g[k].isEmpty()) return QStringLiteral("empty where the text is not, or not where it is") + field;
      if (s.byteSize(k) < std::max<qsizetype>(g[k].size(), platform::cp950::byteLength(g[k])))
        return QStringLiteral("fewer bytes than its text takes") + field;
      const double v = s.number(k), w = platform::Val(g[k]);
      if (!(v == w || (v != v && w != w))) return QStringLiteral("another number") + field;
    }
  }
}

}  // namespace shoptest
