#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tt {

/// An interned string: making one costs a lookup, comparing two costs nothing. Keep them in constants.
class Name {
 public:
  constexpr Name() = default;
  explicit Name(std::string_view text);

  [[nodiscard]] const std::string& Text() const;
  [[nodiscard]] bool Empty() const { return _id == 0; }
  /// Small and dense, but it depends on what was interned before: never order anything by it.
  [[nodiscard]] std::uint32_t Id() const { return _id; }
  bool operator==(const Name&) const = default;

 private:
  std::uint32_t _id = 0;
};

}  // namespace tt

template <>
struct std::hash<tt::Name> {
  std::size_t operator()(tt::Name name) const noexcept { return name.Id(); }
};
