/*
 * Expands a "series" key into numbered child nodes, and reads such a number back from a node's
 * name. The member's plan is loaded once, then renamed, placed if a wall is wanted, and copied
 * into the parent's plan for each number.
 */
#include "ui/series.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/node.h"
#include "engine/resources.h"
#include "engine/template.h"

namespace tt {
namespace {

/// Every other row is shifted by half a step, as bricks are.
Vec3 PlaceInWall(int index, int count, int columns, Vec2 step) {
  // With 5 members in 3 columns, index 4 is column 1 of row 1. The shift makes it (1.25, 1), and
  // taking off half the extent, (1, 0.5), leaves (0.25, 0.5) steps from the origin.
  const int row = index / columns;
  const Vec2 cell = Vec2(index % columns, row) + Vec2(row % 2 == 0 ? -0.25f : 0.25f, 0);
  return {(cell - Vec2(columns - 1, (count - 1) / columns) * 0.5f) * step, 0};
}

/// Loaded as a resource, so that a series which holds itself is reported.
struct MemberPlan {
  static MemberPlan Load(Resources& resources, const std::string& path) {
    ErrorList errors;
    MemberPlan member{NodePlan::FromFile(resources, path, errors)};
    errors.ThrowIfAny();
    return member;
  }

  NodePlan plan;
};

void AddSeries(const Value& value, NodePlan& plan) {
  constexpr int kHighestNumber = 999;
  value.AllowKeys({"of", "name", "from", "to", "columns", "step"});
  NodePlan member = Assets().Get<MemberPlan>(value.Require("of").As<TemplateRef>().path).plan;

  const int from = value["from"].Between(0, kHighestNumber);
  // The end may not be below the start, so there is at least one member. From 1 to 5 gives 5.
  const int count = value["to"].Between(from, kHighestNumber) - from + 1;
  const Value columns = value["columns"];
  for (int i = 0; i < count; ++i) {
    member.name = Name(fmt::format("{}_{}", value["name"].Text(), from + i));
    // Held to at least 1, because PlaceInWall divides by it. Without columns each member keeps the
    // position of its own plan.
    if (columns) member.pose.position = PlaceInWall(i, count, std::max(columns.As<int>(), 1), value["step"].As<Vec2>());
    plan.Child(member.name) = member;
  }
}

const TemplateKey kSeries("series", AddSeries);

}  // namespace

int NumberInName(const Node& node) {
  const std::string& name = node.GetName().Text();
  int number = 0;
  // Reads from the first "_" only: Medal_12 gives 12, but A_B_3 gives 0, since no digit follows
  // the first mark. The number also stays 0 when it is too large for an int.
  if (const std::size_t mark = name.find('_'); mark != std::string::npos) {
    std::from_chars(name.data() + mark + 1, name.data() + name.size(), number);
  }
  return number;
}

}  // namespace tt
