#pragma once
// A cheap hash of a text's code units (FNV-1a), for sets and maps of the
// short texts tables repeat (categories, barcodes, keys): far cheaper than
// the general string hash on texts of a few characters. Keys may be views
// of texts that outlive the set. Texts hashed one after another hash as
// their joined text does, so a key in parts needs no joined copy.
#include <QStringView>
#include <cstddef>

namespace platform {

constexpr size_t kTextHashStart = 14695981039346656037ull;

inline size_t textHash(QStringView s, size_t h = kTextHashStart) noexcept {
  for (const QChar c : s) h = (h ^ c.unicode()) * 1099511628211ull;
  return h;
}

struct TextHash {
  size_t operator()(QStringView s) const noexcept { return textHash(s); }
};

}  // namespace platform
