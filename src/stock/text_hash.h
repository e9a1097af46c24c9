#pragma once
// A cheap hash of a text's code units for sets and maps of the short texts
// the lots repeat (categories, barcodes): FNV-1a costs far less than the
// general string hash. Keys may be views of texts that outlive the set.
#include <QStringView>
#include <cstddef>

namespace stock {

struct 碼雜湊 {
  size_t operator()(QStringView s) const noexcept {
    size_t h = 14695981039346656037ull;
    for (const QChar c : s) h = (h ^ c.unicode()) * 1099511628211ull;
    return h;
  }
};

}  // namespace stock
