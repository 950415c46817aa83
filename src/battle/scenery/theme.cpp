/*
 * Turns the values of a theme's file into the structs that describe its surfaces, trim and land.
 * Control runs from the outside in: the theme hands each section to the overload for that
 * section's type, and a paving takes its patterns and colours as lists through ReadSome. The
 * readers share no state and write into the object that they are given.
 */
#include "battle/scenery/theme.h"

#include <cctype>
#include <glm/common.hpp>
#include <map>
#include <sstream>

namespace tt {
namespace {

// The parameter is unsigned because isdigit and isupper are undefined for a negative char. What is
// neither a digit nor a capital, punctuation included, is Plain.
PatternStone::Kind KindOf(unsigned char letter) {
  if (std::isdigit(letter) != 0) return PatternStone::Kind::Lamp;
  return std::isupper(letter) != 0 ? PatternStone::Kind::Accent : PatternStone::Kind::Plain;
}

template <class T>
std::vector<T> ReadSome(const Value& list) {
  if (list.Items().empty()) list.Fail("needs at least one entry");
  return list.As<std::vector<T>>();
}

}  // namespace

void Read(const Value& value, StonePattern& pattern) {
  std::vector<std::string> courses;
  std::istringstream words(value.Text());
  // Words are written from the top down but rows count from the bottom up, so each goes in at the
  // front and row 0 is the last one written.
  for (std::string word; words >> word;) courses.insert(courses.begin(), word);

  std::map<char, PatternStone> stones;
  for (std::size_t row = 0; row < courses.size(); ++row) {
    // The width is that of this course alone, so courses of different lengths still span the whole
    // panel.
    const Vec2 places(courses[row].size(), courses.size());
    for (std::size_t i = 0; i < courses[row].size(); ++i) {
      // A new stone starts inside out, from 1 to 0, so its first place sets both corners and later
      // ones widen them. In "aab aab CCC" the stone a runs from (0, 1/3) to (2/3, 1). The result
      // is a bounding box: places that form no rectangle also cover what lies between them.
      PatternStone& stone = stones[courses[row][i]];
      stone.from = glm::min(stone.from, Vec2(i, row) / places);
      stone.to = glm::max(stone.to, Vec2(i + 1, row + 1) / places);
      stone.kind = KindOf(courses[row][i]);
    }
  }
  pattern.stones.clear();
  for (const auto& [letter, stone] : stones) pattern.stones.push_back(stone);
}

void Read(const Value& value, Paving& paving) {
  value.AllowKeys({"patterns", "colors", "accents", "lamp", "joint", "seam", "stain", "gap", "bevel", "relief", "round",
                   "rough", "checker", "shine"});
  paving.patterns = ReadSome<StonePattern>(value.Require("patterns"));
  paving.colors = ReadSome<Color>(value.Require("colors"));
  // Falls back on the colours, which must therefore be read first.
  paving.accents = value["accents"] ? ReadSome<Color>(value["accents"]) : paving.colors;
  value.Take("lamp", paving.lamp);
  value.Take("joint", paving.joint);
  value.Take("seam", paving.seam);
  value.Take("stain", paving.stain);
  value.Take("gap", paving.gap, 0.f, 1.f);
  value.Take("bevel", paving.bevel, 0.f, 1.f);
  value.Take("relief", paving.relief, 0.f, 1.f);
  value.Take("round", paving.round, 0.f, 1.f);
  value.Take("rough", paving.rough, 0.f, 1.f);
  value.Take("checker", paving.checker);
  value.Take("shine", paving.shine);
}

void Read(const Value& value, Trim& trim) {
  value.AllowKeys({"coping", "kerb", "stair", "slide", "timber", "rope", "rubble"});
  const auto color = [&](std::string_view key) { return value.Require(key).As<Color>(); };
  // Filled by position, so the order must match the fields of Trim. They are all colours, so the
  // compiler would not notice a swap.
  trim = {color("coping"), color("kerb"), color("stair"), color("slide"),
          color("timber"), color("rope"), color("rubble")};
}

void Read(const Value& value, Soil& soil) {
  value.AllowKeys({"color", "patch", "cliff", "trail", "shore", "water", "waterGlow", "bumps", "rise", "ledge"});
  const auto color = [&](std::string_view key) { return value.Require(key).As<Color>(); };
  // Gives the six colours by position and puts the four numbers back to their defaults, so those
  // have to be taken afterwards.
  soil = {color("color"), color("patch"), color("cliff"), color("trail"), color("shore"), color("water")};
  value.Take("waterGlow", soil.waterGlow);
  value.Take("bumps", soil.bumps);
  value.Take("rise", soil.rise);
  value.Take("ledge", soil.ledge);
}

void Read(const Value& value, Theme& theme) {
  value.AllowKeys({"floor", "lane", "wallFace", "wallTop", "deck", "trim", "soil"});
  Read(value.Require("floor"), theme.floor);
  Read(value.Require("lane"), theme.lane);
  Read(value.Require("wallFace"), theme.wallFace);
  Read(value.Require("wallTop"), theme.wallTop);
  Read(value.Require("deck"), theme.deck);
  Read(value.Require("trim"), theme.trim);
  Read(value.Require("soil"), theme.soil);
}

}  // namespace tt
