#pragma once

#include <variant>

#include "engine/content.h"

namespace tt {

/// The one optional argument of a message, an animation event or a button binding.
class MessageArg {
 public:
  MessageArg() = default;
  // NOLINTBEGIN(google-explicit-constructor)
  MessageArg(int value) : _value(value) {}
  MessageArg(float value) : _value(value) {}
  MessageArg(bool value) : _value(value) {}
  // NOLINTEND(google-explicit-constructor)

  /// The argument as the number or flag that a handler takes; zero when there is none.
  template <class T>
  [[nodiscard]] T As() const {
    return std::visit([](auto value) { return static_cast<T>(value); }, _value);
  }

 private:
  std::variant<int, float, bool> _value;
};
void Read(const Value& value, MessageArg& out);

}  // namespace tt
