/*
 * Parses YAML into a tree of values that remember their file and line, and reads those into plain
 * types. The parser's events drive Builder, which keeps a stack of open lists and maps and hands
 * each finished value to its parent. Values share their data, so copies and aliases are cheap, and
 * the data must not change once it is shared. The Read functions build on one another, and
 * failures go through Value::Fail, which puts the place in front of the message.
 */
#include "engine/content.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <map>
#include <sstream>

namespace tt {

// `kind` tells which of `text`, `items` and `entries` is in use. Absent stands for a null as well
// as for a missing key.
struct Value::Data {
  enum Kind { Absent, Scalar, List, Map } kind = Absent;
  Name file;
  int line = 0;
  std::string text;
  std::vector<Value> items;
  std::vector<Entry> entries;
};

/// Builds a tree of values from the parser's events.
class Value::Builder final : public YAML::EventHandler {
 public:
  // Starts out absent, which remains the result of a text that has no document.
  explicit Builder(Name file) : _file(file), _result(Make(Data::Absent, {})) {}

  [[nodiscard]] Value Result() const { return _result; }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Value(Make(Data::Absent, mark)), anchor); }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // An anchor on a list or map is recorded only when that closes, so an alias inside its own
    // container is not found here.
    const auto known = _anchors.find(anchor);
    if (known == _anchors.end()) Value(Make(Data::Absent, mark)).Fail("a value cannot contain itself");
    Add(known->second, YAML::NullAnchor);
  }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
    const auto data = Make(Data::Scalar, mark);
    data->text = text;
    Add(Value(data), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    Open(Data::List, mark, anchor);
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    Open(Data::Map, mark, anchor);
  }
  void OnMapEnd() override { Close(); }

 private:
  // Limits the depth of the tree, and so the recursion of whatever walks or destroys it.
  static constexpr std::size_t kMaxDepth = 100;

  struct Container {
    std::shared_ptr<Data> data;
    YAML::anchor_t anchor;
    std::optional<Value> key;  // Of a map, while its value is being read.
  };

  [[nodiscard]] std::shared_ptr<Data> Make(Data::Kind kind, const YAML::Mark& mark) const {
    // The parser counts lines from 0, people from 1.
    return std::make_shared<Data>(Data{kind, _file, mark.line + 1});
  }

  void Open(Data::Kind kind, const YAML::Mark& mark, YAML::anchor_t anchor) {
    _open.push_back({Make(kind, mark), anchor});
    if (_open.size() > kMaxDepth) Value(_open.back().data).Fail("nested too deeply");
  }

  void Close() {
    // Taken off the stack before it is added, so that Add finds its parent at the back rather than
    // the container itself.
    const Container closed = std::move(_open.back());
    _open.pop_back();
    Add(Value(closed.data), closed.anchor);
  }

  // Takes each finished value. With nothing open it is the document's root. In a map, values
  // arrive in turns: the first waits as the key, and the next completes the entry and clears the
  // key.
  void Add(const Value& value, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) _anchors[anchor] = value;
    if (_open.empty()) {
      _result = value;
    } else if (Container& parent = _open.back(); parent.data->kind == Data::List) {
      parent.data->items.push_back(value);
    } else if (!parent.key) {
      parent.key = value;
    } else {
      AddEntry(*parent.data, *std::exchange(parent.key, std::nullopt), value);
    }
  }

  /// An entry's value is placed at the line of its key, which is where a reader will look for it.
  static void AddEntry(Data& map, const Value& key, const Value& value) {
    // Reading the key as text also turns away a list, a map or a null used as a key.
    if (std::ranges::find(map.entries, key.Text(), &Entry::key) != map.entries.end()) {
      key.Fail("'" + key.Text() + "' is given twice");
    }
    Value placed = value;
    if (value._data->line != key._data->line && !value.IsScalar()) {
      const auto copy = std::make_shared<Data>(*value._data);
      copy->line = key._data->line;
      placed = Value(copy);
    }
    map.entries.push_back({key.Text(), placed});
  }

  Name _file;
  Value _result;
  std::vector<Container> _open;
  std::map<YAML::anchor_t, Value> _anchors;
};

Value::Value() {
  // One shared empty value, so that `_data` is never null and the methods can use it unchecked.
  static const auto nothing = std::make_shared<const Data>();
  _data = nothing;
}

Value::Value(std::shared_ptr<const Data> data) : _data(std::move(data)) {}

Value Value::Parse(std::string_view text, std::string_view file) {
  std::istringstream stream{std::string(text)};
  Builder builder{Name(file)};
  try {
    YAML::Parser parser(stream);
    parser.HandleNextDocument(builder);
    // A second document is parsed only to find out whether there is one, and its line then serves
    // for the message.
    Builder rest{Name(file)};
    if (parser.HandleNextDocument(rest)) rest.Result().Fail("text after the end of the document");
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
  return builder.Result();
}

Value::operator bool() const { return _data->kind != Data::Absent; }
bool Value::IsScalar() const { return _data->kind == Data::Scalar; }
bool Value::IsList() const { return _data->kind == Data::List; }
bool Value::IsMap() const { return _data->kind == Data::Map; }

const std::string& Value::Text() const {
  if (!IsScalar()) Fail("expected a word or a number");
  return _data->text;
}

const std::vector<Value>& Value::Items() const {
  static const std::vector<Value> kNone;  // A loop over `map["key"].Items()` outlives the value of a missing key.
  // An absent value counts as an empty list, so callers need not test for an optional key first.
  // Entries does the same for maps.
  if (!*this) return kNone;
  if (!IsList()) Fail("expected a list");
  return _data->items;
}

const std::vector<Value::Entry>& Value::Entries() const {
  static const std::vector<Entry> kNone;
  if (!*this) return kNone;
  if (!IsMap()) Fail("expected keys with values");
  return _data->entries;
}

Value Value::operator[](std::string_view key) const {
  const auto found = std::ranges::find(Entries(), key, &Entry::key);
  if (found != Entries().end()) return found->value;
  // The absent value carries the map's own file and line, so that a later failure still points
  // somewhere useful. Lookups can be chained through it, since it has no entries either.
  return Value(std::make_shared<const Data>(Data{Data::Absent, _data->file, _data->line}));
}

Value Value::Require(std::string_view key) const {
  Value value = (*this)[key];
  // A key that is present with a null value counts as missing too.
  if (!value) Fail(fmt::format("'{}' is missing", key));
  return value;
}

void Value::AllowKeys(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Entries()) {
    if (std::ranges::find(keys, key) != keys.end()) continue;
    value.Fail(fmt::format("unknown key '{}' (known: {})", key, fmt::join(keys, ", ")));
  }
}

// Puts other text at this value's place, so that an error about a part of it, such as a node named
// in a track's heading, still reports the right line.
Value Value::WithText(std::string_view text) const {
  return Value(std::make_shared<const Data>(Data{Data::Scalar, _data->file, _data->line, std::string(text)}));
}

std::string Value::Where() const { return fmt::format("{}:{}", _data->file.Text(), _data->line); }

void Value::Fail(std::string_view what) const { throw ContentError(fmt::format("{}: {}", Where(), what)); }

void Value::FailOutside(double least, double most) const {
  Fail(fmt::format("'{}' is not from {:g} to {:g}", Text(), least, most));
}

namespace {

// Succeeds only if the number takes up the whole text: "12px" stops at the p and gives nothing, as
// do an empty text and a number out of range.
template <class Number, class... Format>
std::optional<Number> ParseAll(std::string_view text, Format... format) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, format...);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

template <class T>
T Parsed(const Value& value, std::optional<T> parsed, std::string_view expected) {
  if (!parsed) value.Fail(fmt::format("'{}' is not {}", value.Text(), expected));
  return *parsed;
}

template <int Size>
void ReadVector(const Value& value, glm::vec<Size, float>& out) {
  // One number fills every component, so 2 reads as 2, 2, 2.
  if (value.IsScalar()) {
    out = glm::vec<Size, float>(value.As<float>());
    return;
  }
  if (value.Items().size() != Size) value.Fail(fmt::format("expected {} numbers", Size));
  for (int i = 0; i < Size; ++i) out[i] = value.Items()[i].As<float>();
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseAll<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> number = ParseAll<float>(text);
  // The parser accepts "inf" and "nan", which are turned away here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<Color> ParseHexColor(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  const std::optional<std::uint32_t> digits = ParseAll<std::uint32_t>(text, 16);
  if (!digits || (text.size() != 6 && text.size() != 8)) return std::nullopt;
  // Six digits get a full alpha: ff8000 becomes ff8000ff, which gives red 1, green 128 / 255, blue
  // 0 and alpha 1. The check of the length before this leaves the top 8 bits free for the shift.
  const std::uint32_t rgba = text.size() == 6 ? *digits << 8 | 0xff : *digits;
  const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

void Read(const Value& value, bool& out) { out = value.OneOf<bool>({{"true", true}, {"false", false}}); }
void Read(const Value& value, int& out) { out = Parsed(value, ParseInt(value.Text()), "a whole number"); }
void Read(const Value& value, float& out) { out = Parsed(value, ParseFloat(value.Text()), "a number"); }
void Read(const Value& value, std::string& out) { out = value.Text(); }
void Read(const Value& value, Name& out) { out = Name(value.Text()); }
void Read(const Value& value, Vec2& out) { ReadVector(value, out); }
void Read(const Value& value, Vec3& out) { ReadVector(value, out); }
void Read(const Value& value, Vec4& out) { ReadVector(value, out); }
// Written as angles, which FromEuler turns into a rotation.
void Read(const Value& value, Quat& out) { out = FromEuler(value.As<Vec3>()); }

void Read(const Value& value, Color& out) {
  if (!value.IsList()) {
    out = Parsed(value, ParseHexColor(value.Text()), "a colour");
    return;
  }
  // Three numbers get an alpha of 1. Any other count is read as four, and fails there if it is
  // not.
  const Vec4 channels = value.Items().size() == 3 ? Vec4(value.As<Vec3>(), 1) : value.As<Vec4>();
  out = {channels.r, channels.g, channels.b, channels.a};
}

// Takes a message apart into lines and keeps each only once, in the order of arrival. The joined
// text of another list can therefore be added without repeating what is already here.
void ErrorList::Add(std::string_view message) {
  std::istringstream stream{std::string(message)};
  for (std::string line; std::getline(stream, line);) {
    if (std::ranges::find(_lines, line) == _lines.end()) _lines.push_back(line);
  }
}

void ErrorList::ThrowIfAny() const {
  if (!_lines.empty()) throw ContentError(fmt::format("{}", fmt::join(_lines, "\n")));
}

}  // namespace tt
