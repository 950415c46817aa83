/*
 * Turns the text of a map into tiles. Read() splits the text into rows, checks that they fit the
 * board and are equally long, and looks each sign up in the legend; what does not fit is reported
 * through the value it came from.
 */
#include "battle/map_layout.h"

#include <fmt/core.h>

#include <string>
#include <vector>

namespace tt {
namespace {

using enum MapPiece;
using namespace Compass;

// A strip's uphill side is south, toward the wall that it leans on.
constexpr std::pair<char, MapTile> kLegend[] = {
    {'.', {Floor}},          {'#', {Wall}},          {'~', {Strip, kSouth}},  {'o', {Platform}},
    {'|', {Ladder, kNorth}}, {'-', {Ladder, kEast}}, {'I', {Bridge, kNorth}}, {'=', {Bridge, kEast}},
    {'^', {Stair, kNorth}},  {'>', {Stair, kEast}},  {'v', {Stair, kSouth}},  {'<', {Stair, kWest}},
    {'n', {Slide, kNorth}},  {'e', {Slide, kEast}},  {'s', {Slide, kSouth}},  {'w', {Slide, kWest}},
};

MapTile TileOf(char sign, const Value& where) {
  for (const auto& [known, tile] : kLegend) {
    if (known == sign) return tile;
  }
  where.Fail(fmt::format("'{}' is not in the legend of a map", sign));
}

/// The lines of `text` without their spaces; blank ones are left out.
std::vector<std::string> RowsOf(const std::string& text) {
  std::vector<std::string> rows(1);
  for (const char sign : text) {
    // A line break ends only a row that holds something, so ".#", a blank line and "~." make two
    // rows.
    if (sign == '\n' && !rows.back().empty()) rows.emplace_back();
    if (sign != '\n' && sign != ' ') rows.back() += sign;
  }
  if (rows.back().empty()) rows.pop_back();
  return rows;
}

}  // namespace

void Read(const Value& value, MapLayout& layout) {
  const std::vector<std::string> rows = RowsOf(value.Text());
  const int height = static_cast<int>(rows.size());
  const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
  if (width > Board::kColumns || height > Board::kRows) {
    value.Fail(fmt::format("a map of {} x {} cells does not fit the board", width, height));
  }

  layout = {};
  // An odd spare cell goes east or south: of 3 spare columns 1 lies west and 2 east, of 3 spare
  // rows 1 lies north and 2 south.
  const MapCell topLeft{(Board::kColumns - width) / 2, Board::kRows - 1 - (Board::kRows - height) / 2};
  for (int line = 0; line < height; ++line) {
    if (std::ssize(rows[line]) != width) value.Fail(fmt::format("row {} of the map is not as long as row 1", line + 1));
    for (int i = 0; i < width; ++i) {
      layout._tiles[(topLeft + MapCell{i, -line}).Index()] = TileOf(rows[line][i], value);
    }
  }
}

}  // namespace tt
