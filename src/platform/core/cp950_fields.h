#pragma once
// The decoding loop of the record readers, inline where fields are read:
// a file's fields are many and short, and a call per field with its set-up
// cost about as much as the decoding.
#include "platform/core/cp950.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform::cp950 {

// What a byte from 0x80 up reads as: pairs[(byte - 0x80) * 256 + next byte]
// is the character of the pair, keptPair where the two bytes make a pair
// that is assigned no character (both are then kept, one character each),
// or notPair where they make no pair; the byte then reads alone, as
// high[byte - 0x80] (a kept byte where it is no character alone).
struct ReadTable {
  const char16_t* pairs;
  const char16_t* high;
};
inline constexpr char16_t notPair = 0xFFFF;   // no character: no pair reads as it
inline constexpr char16_t keptPair = 0xFFFE;  // nor as this
const ReadTable& readTable();

// The characters from a byte of 0x80 and up at p[i], written at out[n] on
// (n counts them): a pair with the byte after it, the two bytes of a pair
// that reads as no character kept, or the byte alone. Returns the bytes it
// took; never more characters than bytes.
inline qsizetype decodeHigh(const ReadTable& t, const unsigned char* p, qsizetype i, qsizetype size,
                            char16_t* out, qsizetype& n) {
  const unsigned b = p[i] - 0x80u;
  if (i + 1 < size) {
    const char16_t c = t.pairs[b * 256 + p[i + 1]];
    if (c != notPair) {
      if (c == keptPair) {
        out[n++] = t.high[b];
        out[n++] = t.high[p[i + 1] - 0x80u];
      } else {
        out[n++] = c;
      }
      return 2;
    }
  }
  out[n++] = t.high[b];
  return 1;
}

// decodeUntil for the stop bytes A, B, C (all below 0x40, so never the
// second byte of a pair). Byte by byte where the text changes kind, an
// ASCII run to its end sixteen bytes at a time.
template <char A, char B, char C>
inline __attribute__((always_inline)) qsizetype decodeUntilAny(const ReadTable& t, char16_t* o,
                                                               const char* data, qsizetype size,
                                                               qsizetype* used) {
  static_assert(A < 0x40 && B < 0x40 && C < 0x40);
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  qsizetype i = 0, n = 0;
  while (i < size) {
    const unsigned char x = p[i];
    if (x >= 0x80) {
      // A run of pairs (a Chinese text) read on to its end, with no test
      // for the stop bytes (a byte of 0x80 and up is none).
      do i += decodeHigh(t, p, i, size, o, n);
      while (i < size && p[i] >= 0x80);
      continue;
    }
    if (x == A || x == B || x == C) break;
#ifdef __SSE2__
    // n <= i always (no byte gives two characters): the sixteen characters
    // stored at o + n stay within the room of `size`.
    if (i + 16 <= size && p[i + 1] < 0x80) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      const __m128i zero = _mm_setzero_si128();
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o + n), _mm_unpacklo_epi8(v, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o + n + 8), _mm_unpackhi_epi8(v, zero));
      const __m128i stop = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(A)),
                                                     _mm_cmpeq_epi8(v, _mm_set1_epi8(B))),
                                        _mm_cmpeq_epi8(v, _mm_set1_epi8(C)));
      // A stop or a byte of 0x80 and up ends the run; the first byte is
      // neither, so the run is at least one byte long.
      const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(stop, v)));
      const qsizetype k = mask ? __builtin_ctz(mask) : 16;
      i += k;
      n += k;
      continue;
    }
#endif
    o[n++] = x;
    ++i;
  }
  *used = i;
  return n;
}

}  // namespace platform::cp950
