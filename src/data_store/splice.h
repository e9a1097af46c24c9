#pragma once
// A file's new content made in the buffer that holds its old one: the
// pieces it keeps moved to where they now go, the pieces made afresh copied
// in. A save that changes a few records of a file of megabytes then takes
// no second buffer of its size (fresh memory is most of what a first save
// costs).
#include <QByteArray>
#include <cstring>
#include <vector>

namespace data_store::detail {

// `量` bytes from `從` (in the buffer, or in the pieces made afresh) to `到`.
struct 拼段 {
  qsizetype 從, 到, 量;
};

// Adds `量` bytes from `從` at `到` to the pieces, as one with the last when
// they follow it on both sides.
inline void 加段(std::vector<拼段>& 段們, qsizetype 從, qsizetype 到, qsizetype 量) {
  if (量 <= 0) return;
  if (!段們.empty() && 段們.back().從 + 段們.back().量 == 從 && 段們.back().到 + 段們.back().量 == 到)
    段們.back().量 += 量;
  else
    段們.push_back({從, 到, 量});
}

// `buf` becomes `total` bytes: each piece of 移 moved within it (the pieces
// in the order of both their old and new places), each piece of 放 copied
// from `新`. Those moving towards the start move first, from the start on,
// then those moving towards the end, from the end back: neither overwrites
// a piece not yet moved. (`多留`: room taken beyond `total` when the buffer
// has to grow.)
inline void 原處拼接(QByteArray& buf, const std::vector<拼段>& 移, const std::vector<拼段>& 放, const char* 新,
                    qsizetype total, qsizetype 多留) {
  if (total > buf.capacity()) buf.reserve(total + 多留);
  if (total > buf.size()) buf.resize(total);
  char* const b = buf.data();
  for (const 拼段& s : 移)
    if (s.到 < s.從) std::memmove(b + s.到, b + s.從, size_t(s.量));
  for (auto it = 移.rbegin(); it != 移.rend(); ++it)
    if (it->到 > it->從) std::memmove(b + it->到, b + it->從, size_t(it->量));
  for (const 拼段& s : 放) std::memcpy(b + s.到, 新 + s.從, size_t(s.量));
  buf.resize(total);
}

}  // namespace data_store::detail
