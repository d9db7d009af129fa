#include "appointments/LineBreaks.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define OSTREL_SSE2 1
#endif

namespace ostrel {
namespace {

constexpr bool kWordAtATime = std::endian::native == std::endian::little;
constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
constexpr std::uint64_t kCr = kEveryByte * '\r';
constexpr std::uint64_t kLf = kEveryByte * '\n';

std::uint64_t Load(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// The high bit of each byte that is zero, exactly (no carries between bytes).
std::uint64_t ZeroBytes(std::uint64_t word) {
  constexpr std::uint64_t kLow7 = kEveryByte * 0x7F;
  return ~(((word & kLow7) + kLow7) | word | kLow7);
}

#ifdef OSTREL_SSE2
// Bit i set where byte i of the 32 bytes at `at` is CR (first) or LF (second).
void BreakMasks(const char* at, std::uint32_t* cr, std::uint32_t* lf) {
  const __m128i crs = _mm_set1_epi8('\r');
  const __m128i lfs = _mm_set1_epi8('\n');
  const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16));
  const auto mask = [](__m128i bytes) { return static_cast<std::uint32_t>(_mm_movemask_epi8(bytes)); };
  *cr = mask(_mm_cmpeq_epi8(low, crs)) | mask(_mm_cmpeq_epi8(high, crs)) << 16;
  *lf = mask(_mm_cmpeq_epi8(low, lfs)) | mask(_mm_cmpeq_epi8(high, lfs)) << 16;
}
#endif

}  // namespace

const char* FindLineBreak(const char* from, const char* end) {
#ifdef OSTREL_SSE2
  for (; end - from >= 32; from += 32) {
    std::uint32_t cr;
    std::uint32_t lf;
    BreakMasks(from, &cr, &lf);
    if ((cr | lf) != 0) return from + std::countr_zero(cr | lf);
  }
#endif
  if constexpr (kWordAtATime) {
    for (; end - from >= 8; from += 8) {
      const std::uint64_t word = Load(from);
      const std::uint64_t breaks = ZeroBytes(word ^ kCr) | ZeroBytes(word ^ kLf);
      if (breaks != 0) return from + std::countr_zero(breaks) / 8;
    }
  }
  while (from != end && *from != '\r' && *from != '\n') ++from;
  return from;
}

std::size_t FirstLoneBreak(std::string_view text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* pos = begin;
  // Each LF must sit right after a CR; a CR in a block's last byte carries into the next block.
#ifdef OSTREL_SSE2
  std::uint32_t carried = 0;
  for (; end - pos >= 32; pos += 32) {
    std::uint32_t cr;
    std::uint32_t lf;
    BreakMasks(pos, &cr, &lf);
    if (((cr << 1) | carried) != lf) break;
    carried = cr >> 31;
  }
  if (carried != 0) --pos;  // back to that CR, so the next loop sees the pair whole
#endif
  if constexpr (kWordAtATime) {
    std::uint64_t carriedCr = 0;
    for (; end - pos >= 8; pos += 8) {
      const std::uint64_t word = Load(pos);
      const std::uint64_t cr = ZeroBytes(word ^ kCr);
      const std::uint64_t lf = ZeroBytes(word ^ kLf);
      if (((cr << 8) | carriedCr) != lf) break;
      carriedCr = cr >> 56;
    }
    if (carriedCr != 0) --pos;  // back to that CR, so the byte loop sees the pair whole
  }
  for (; pos != end; ++pos) {
    if (*pos == '\n') return static_cast<std::size_t>(pos - begin);
    if (*pos == '\r') {
      if (pos + 1 == end || pos[1] != '\n') return static_cast<std::size_t>(pos - begin);
      ++pos;
    }
  }
  return std::string_view::npos;
}

}  // namespace ostrel
