/*
 * Splits a line into words once, when constructed, and hands them out through a cursor that only
 * moves forward. The readers look at the next word before stepping past it, so an error can name
 * the word that stood in the way.
 */
#include "engine/words.h"

namespace tt {

Words::Words(std::string_view text, Value where) : _where(std::move(where)) {
  constexpr std::string_view kSeparators = " ,\n";
  for (std::size_t at = text.find_first_not_of(kSeparators); at != std::string_view::npos;) {
    const std::size_t end = text.find_first_of(kSeparators, at);
    // For the last word `end` is npos; substr stops at the end of the text, and the next search
    // finds nothing and ends the loop.
    _words.emplace_back(text.substr(at, end - at));
    at = text.find_first_not_of(kSeparators, end);
  }
}

bool Words::AtNumber() const { return ParseFloat(Peek()) && !ParseHexColor(Peek()); }

bool Words::Take(std::string_view keyword) {
  if (Peek() != keyword) return false;
  ++_next;
  return true;
}

std::string Words::Word(std::string_view wanted) {
  if (Done()) Expected(wanted);
  return _words[_next++];
}

float Words::Number() {
  if (!AtNumber()) Expected("a number");
  return *ParseFloat(_words[_next++]);
}

float Words::Positive() {
  if (!AtNumber() || *ParseFloat(Peek()) <= 0) Expected("a number above 0");
  return Number();
}

int Words::Count(int least, int most) {
  const std::optional<int> count = ParseInt(Peek());
  if (!count || *count < least || *count > most) {
    Expected("a whole number from " + std::to_string(least) + " to " + std::to_string(most));
  }
  ++_next;
  return *count;
}

Vec3 Words::Vector() {
  const float x = Number();
  // One number fills all three axes, but two are an error: "1 2" fails at the third.
  if (!AtNumber()) return Vec3{x};
  const float y = Number();
  return {x, y, Number()};
}

std::vector<float> Words::Numbers() {
  std::vector<float> numbers;
  while (AtNumber()) numbers.push_back(Number());
  return numbers;
}

void Words::Expected(std::string_view wanted) const {
  // Reads the word at the cursor, so a caller must not have moved past the offending one.
  Fail("expected " + std::string(wanted) + (Done() ? " at the end of the line" : ", not '" + _words[_next] + "'"));
}

}  // namespace tt
