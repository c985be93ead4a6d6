#include "selection/number_reader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace selection {
namespace {

// Characters the leading-number reading passes over wherever they stand.
enum class Skipping { None, BlanksTabsLineFeeds };

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number taken apart by hand and put back together in the one form that
// std::from_chars reads, so neither the C nor the C++ locale plays a part.
struct Scanned {
  bool found = false;      // at least one mantissa digit
  std::string buffer;      // "[-]digits[.digits][e[-]digits]"
  long long magnitude = 0; // decimal position of the first significant digit
  std::size_t end = 0;     // index just past the last character used
};

class Scanner {
 public:
  Scanner(std::string_view text, std::size_t pos, Skipping skipping)
      : text_(text), pos_(pos), skipping_(skipping) {}

  Scanned scan() {
    Scanned out;
    if (peek() == '+' || peek() == '-') {
      if (take() == '-') out.buffer.push_back('-');
    }

    long long integerDigits = 0;  // significant ones: leading zeros dropped
    while (isDigit(peek())) {
      const char c = take();
      out.found = true;
      if (c != '0' || integerDigits > 0) {
        out.buffer.push_back(c);
        ++integerDigits;
      }
    }
    if (integerDigits == 0) out.buffer.push_back('0');

    long long fractionZeros = 0;
    bool fractionSignificant = false;
    if (peek() == '.') {
      take();
      out.buffer.push_back('.');
      while (isDigit(peek())) {
        const char c = take();
        out.found = true;
        out.buffer.push_back(c);
        if (c != '0') fractionSignificant = true;
        if (!fractionSignificant) ++fractionZeros;
      }
    }
    if (!out.found) return out;
    out.end = pos_;

    long long exponent = 0;
    if (peek() == 'e' || peek() == 'E') {
      const std::size_t beforeExponent = pos_;
      take();
      bool negative = false;
      if (peek() == '+' || peek() == '-') negative = take() == '-';
      if (isDigit(peek())) {
        while (isDigit(peek())) {
          // Saturate: anything this far out is an overflow or a zero anyway.
          if (exponent < kExponentCap) exponent = exponent * 10 + (take() - '0');
          else take();
        }
        if (negative) exponent = -exponent;
        out.end = pos_;
        out.buffer.push_back('e');
        out.buffer += std::to_string(exponent);
      } else {
        pos_ = beforeExponent;  // "5e" reads as 5
      }
    }

    if (integerDigits > 0) {
      out.magnitude = integerDigits + exponent;
    } else if (fractionSignificant) {
      out.magnitude = exponent - fractionZeros;
    } else {
      out.magnitude = std::numeric_limits<long long>::min();  // zero
    }
    return out;
  }

  std::size_t position() const { return pos_; }

 private:
  static constexpr long long kExponentCap = 1'000'000'000;

  void skip() {
    if (skipping_ == Skipping::None) return;
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n')) {
      ++pos_;
    }
  }
  char peek() {
    skip();
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  char take() {
    skip();
    return text_[pos_++];
  }

  std::string_view text_;
  std::size_t pos_;
  Skipping skipping_;
};

// The value of a scanned number: an infinity when too large for a double, a
// signed zero when too small.
double valueOf(const Scanned& s) {
  const bool negative = !s.buffer.empty() && s.buffer[0] == '-';
  double value = 0.0;
  const auto [ptr, ec] =
      std::from_chars(s.buffer.data(), s.buffer.data() + s.buffer.size(), value);
  if (ec == std::errc::result_out_of_range) {
    value = s.magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
  }
  return value;
}

std::size_t skipBlanks(std::string_view text, std::size_t pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  return pos;
}

}  // namespace

std::optional<double> wholeNumber(std::string_view text) {
  const Scanned s = Scanner(text, skipBlanks(text, 0), Skipping::None).scan();
  if (!s.found || skipBlanks(text, s.end) != text.size()) return std::nullopt;
  const double value = valueOf(s);
  if (std::isinf(value)) return std::nullopt;  // an overflow, not a number
  return value;
}

double leadingNumber(std::string_view text) {
  const Scanned s = Scanner(text, 0, Skipping::BlanksTabsLineFeeds).scan();
  return s.found ? valueOf(s) : 0.0;
}

std::optional<std::int16_t> toInteger16(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  double rounded = std::floor(value);
  const double fraction = value - rounded;  // exact for every double
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) {
    rounded += 1.0;
  }
  if (rounded < std::numeric_limits<std::int16_t>::min() ||
      rounded > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(rounded);
}

NumberSearch readCatalogueNumber(std::string_view text, int itemCount) {
  using Outcome = NumberSearch::Outcome;
  const std::optional<double> v = wholeNumber(text);
  if (!v) return {Outcome::NotANumber, 0};
  // The limit is checked on the whole-text value, the position taken from the
  // leading reading; for any text that passed above the two agree.
  if (!(*v - 1.0 <= static_cast<double>(itemCount) - 1.0)) {
    return {Outcome::NotFound, 0};
  }
  const std::optional<std::int16_t> p = toInteger16(leadingNumber(text) - 1.0);
  if (!p) return {Outcome::NotANumber, 0};
  if (*p < 0 || *p >= itemCount) return {Outcome::NotFound, 0};
  return {Outcome::Position, *p};
}

}  // namespace selection
