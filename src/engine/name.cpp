#include "engine/name.h"

#include <deque>
#include <unordered_map>

namespace tt {
namespace {

struct NameTable {
  std::deque<std::string> texts{""};  // A deque never moves its strings, which the keys below point into.
  std::unordered_map<std::string_view, std::uint32_t> ids{{"", 0}};
};

NameTable& Table() {
  static NameTable table;
  return table;
}

}  // namespace

Name::Name(std::string_view text) {
  NameTable& table = Table();
  if (const auto known = table.ids.find(text); known != table.ids.end()) {
    _id = known->second;
    return;
  }
  _id = static_cast<std::uint32_t>(table.texts.size());
  table.ids.emplace(table.texts.emplace_back(text), _id);
}

const std::string& Name::Text() const { return Table().texts[_id]; }

}  // namespace tt
