#include "frequency/NumberScanner.h"

#include <algorithm>

namespace vexa {

namespace {

// Exponents are only ever compared against ranges of a few hundred decades; capping the
// written exponent keeps the arithmetic on it far from overflow.
constexpr std::int64_t kExponentCap = 1'000'000'000;

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

struct Scan {
  ScannedNumber number;
  bool hasDigits = false;
  std::size_t end = 0;  // just past the last character that belongs to the number
};

class Scanner {
 public:
  Scanner(std::string_view text, bool skipBlanks) : text_(text), skipBlanks_(skipBlanks) {}

  Scan run() {
    Scan scan;
    ScannedNumber& number = scan.number;
    if (const char c = peek(); c == '+' || c == '-') {
      number.negative = c == '-';
      ++pos_;
    }
    std::int64_t fractionDigits = 0;
    bool seenPoint = false;
    for (char c = peek(); isDigit(c) || (c == '.' && !seenPoint); c = peek()) {
      if (c == '.') {
        seenPoint = true;
      } else {
        scan.hasDigits = true;
        if (seenPoint) ++fractionDigits;
        if (c != '0' || !number.digits.empty()) number.digits.push_back(c);
      }
      scan.end = ++pos_;
    }
    if (!scan.hasDigits) return Scan{};

    number.exponent = readExponent(scan.end) - fractionDigits;
    const auto lastNonZero = number.digits.find_last_not_of('0');
    const std::size_t significant = lastNonZero == std::string::npos ? 0 : lastNonZero + 1;
    number.exponent += static_cast<std::int64_t>(number.digits.size() - significant);
    number.digits.resize(significant);
    return scan;
  }

 private:
  // The next character that counts, or '\0' at the end of the text.
  char peek() {
    if (skipBlanks_) {
      while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    }
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }

  // The exponent part, if one follows; otherwise 0 with the position left where it was.
  std::int64_t readExponent(std::size_t& end) {
    const std::size_t start = pos_;
    if (const char c = peek(); c != 'e' && c != 'E') return 0;
    ++pos_;
    bool negative = false;
    if (const char c = peek(); c == '+' || c == '-') {
      negative = c == '-';
      ++pos_;
    }
    if (!isDigit(peek())) {
      pos_ = start;
      return 0;
    }
    std::int64_t value = 0;
    for (char c = peek(); isDigit(c); c = peek()) {
      value = std::min(value * 10 + (c - '0'), kExponentCap);
      end = ++pos_;
    }
    return negative ? -value : value;
  }

  std::string_view text_;
  bool skipBlanks_;
  std::size_t pos_ = 0;
};

}  // namespace

ScannedNumber scanLeadingNumber(std::string_view text) {
  return Scanner(text, true).run().number;
}

std::optional<ScannedNumber> scanWholeNumber(std::string_view text) {
  const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
  const std::string_view trimmed(first, first < last ? last : first);
  Scan scan = Scanner(trimmed, false).run();
  if (!scan.hasDigits || scan.end != trimmed.size()) return std::nullopt;
  return std::move(scan.number);
}

}  // namespace vexa
