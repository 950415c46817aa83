#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content.h"

namespace tt {

/// Reads a line of content such as "box 1 2 1 red at 0 1 0", word by word. Its errors point at that line.
class Words {
 public:
  explicit Words(const Value& line) : Words(line.Text(), line) {}
  Words(std::string_view text, Value where);

  [[nodiscard]] bool Done() const { return _next == _words.size(); }
  /// Empty at the end of the line.
  [[nodiscard]] std::string_view Peek() const { return Done() ? std::string_view() : _words[_next]; }
  /// Six hexadecimal digits are a colour, never a number.
  [[nodiscard]] bool AtNumber() const;

  /// Moves past the next word if it is `keyword`.
  bool Take(std::string_view keyword);
  /// `wanted` tells the error what is missing: "a colour".
  std::string Word(std::string_view wanted);
  float Number();
  float NumberOr(float fallback) { return AtNumber() ? Number() : fallback; }
  float Positive();
  /// A whole number within limits.
  int Count(int least, int most);
  /// Three numbers, or one for all three axes.
  Vec3 Vector();
  /// All the numbers up to the next word.
  std::vector<float> Numbers();

  [[nodiscard]] const Value& Where() const { return _where; }
  [[noreturn]] void Fail(std::string_view what) const { _where.Fail(what); }
  /// Fails, saying what should have stood in place of the next word.
  [[noreturn]] void Expected(std::string_view wanted) const;

 private:
  std::vector<std::string> _words;
  std::size_t _next = 0;
  Value _where;
};

}  // namespace tt
