#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/name.h"

namespace tt {

/// A fault in a content file. Each line of the message reads "file:line: what is wrong".
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A piece of a YAML content file that knows where it was written. Cheap to copy.
///
/// Whatever does not have the shape asked of it throws `ContentError`. A type becomes readable, and usable as a
/// template field, by a free function `void Read(const Value&, T&)`.
class Value {
 public:
  struct Entry;

  /// An absent value.
  Value();
  static Value Parse(std::string_view text, std::string_view file);

  /// False for a key that is missing or has nothing after it.
  explicit operator bool() const;
  [[nodiscard]] bool IsScalar() const;
  [[nodiscard]] bool IsList() const;
  [[nodiscard]] bool IsMap() const;

  [[nodiscard]] const std::string& Text() const;
  /// A list's items or a map's entries, in file order. An absent value has none.
  [[nodiscard]] const std::vector<Value>& Items() const;
  [[nodiscard]] const std::vector<Entry>& Entries() const;
  /// A map's value for `key`, or an absent one.
  Value operator[](std::string_view key) const;
  [[nodiscard]] Value Require(std::string_view key) const;
  /// Fails on any key of this map that is not listed.
  void AllowKeys(std::initializer_list<std::string_view> keys) const;

  template <class T>
  [[nodiscard]] T As() const {
    T result{};
    Read(*this, result);
    return result;
  }
  template <class T>
  [[nodiscard]] T Or(T fallback) const {
    if (*this) Read(*this, fallback);
    return fallback;
  }
  /// A number from `least` to `most`.
  template <class T>
  [[nodiscard]] T Between(T least, T most) const {
    const T number = As<T>();
    if (number < least || number > most) FailOutside(least, most);
    return number;
  }
  /// Reads this map's value for `key` into `field`, which stays as it is when there is none.
  template <class T>
  void Take(std::string_view key, T& field) const {
    field = (*this)[key].Or(field);
  }
  template <class T>
  void Take(std::string_view key, T& field, T least, T most) const {
    if (const Value value = (*this)[key]) field = value.Between(least, most);
  }
  /// The choice that this word names; how an enum's `Read` is written.
  template <class T>
  [[nodiscard]] T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    std::string known;
    for (const auto& [word, choice] : choices) {
      if (word == Text()) return choice;
      known.append(known.empty() ? "" : ", ").append(word);
    }
    Fail("'" + Text() + "' is not one of: " + known);
  }

  /// Another scalar that counts as written in the same place: a part of this one, or a value that it implies.
  [[nodiscard]] Value WithText(std::string_view text) const;
  /// "file:line".
  [[nodiscard]] std::string Where() const;
  [[noreturn]] void Fail(std::string_view what) const;

 private:
  struct Data;
  class Builder;
  explicit Value(std::shared_ptr<const Data> data);
  [[noreturn]] void FailOutside(double least, double most) const;

  std::shared_ptr<const Data> _data;
};

struct Value::Entry {
  std::string key;
  Value value;
};

void Read(const Value& value, bool& out);
void Read(const Value& value, int& out);
void Read(const Value& value, float& out);
void Read(const Value& value, std::string& out);
void Read(const Value& value, Name& out);
/// A vector is a list, or one number for every axis.
void Read(const Value& value, Vec2& out);
void Read(const Value& value, Vec3& out);
void Read(const Value& value, Vec4& out);
/// [pitch, yaw, roll] in degrees.
void Read(const Value& value, Quat& out);
/// "#rrggbb" or "#rrggbbaa" (the # may be left out), or a list of three or four channels from 0 to 1.
void Read(const Value& value, Color& out);

template <class T>
void Read(const Value& value, std::vector<T>& out) {
  out.clear();
  for (const Value& item : value.Items()) out.push_back(item.As<T>());
}
template <class T>
void Read(const Value& value, std::optional<T>& out) {
  out = value ? std::optional<T>(value.As<T>()) : std::nullopt;
}

/// The number that all of `text` spells, whatever the locale. Infinities and NaN are no numbers.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<Color> ParseHexColor(std::string_view text);

/// Gathers content errors, so that one run reports them all.
class ErrorList {
 public:
  /// Runs `check`, and keeps the `ContentError` that it throws. True when it threw none.
  template <class Check>
  bool Try(Check&& check) {
    try {
      check();
      return true;
    } catch (const ContentError& error) {
      Add(error.what());
      return false;
    }
  }
  /// Adds each line of `message` that is not yet listed.
  void Add(std::string_view message);
  [[nodiscard]] const std::vector<std::string>& Lines() const { return _lines; }
  void ThrowIfAny() const;

 private:
  std::vector<std::string> _lines;
};

}  // namespace tt
