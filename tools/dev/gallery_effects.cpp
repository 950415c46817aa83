// The gallery's effects: each pooled template as a strip of frames at battle size, on a light floor and a dark one by
// turns. A shot is the player's in the first frames and the enemy's in the last; what a unit wears is shown on one.

#include <fmt/core.h>

#include "core/pooled_effects.h"
#include "dev/gallery.h"
#include "dev/turntable.h"
#include "engine/model.h"
#include "engine/particles.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "projectiles/mines.h"
#include "projectiles/shot_look.h"

namespace tt {
namespace {

constexpr float kFrameTimes[] = {0.04f, 0.1f, 0.18f, 0.3f, 0.5f};
constexpr int kFrames = std::size(kFrameTimes);
constexpr int kFirstHostileFrame = 3;
constexpr int kFrame = 124;  // pixels
constexpr int kStripWidth = kFrames * kFrame + 8;
constexpr int kStripHeight = kFrame + Sheet::kLabelHeight;
constexpr int kColumns = 3;
constexpr int kStripsOnSheet = 8 * kColumns;
constexpr Color kDarkFloor{0.35f, 0.42f, 0.65f};
constexpr float kStep = 0.02f;
constexpr float kShotSpeed = 14;
constexpr float kBeamLength = 6;

/// Of the effects that are worn, these sit at the chest and the rest at the feet.
bool WornAtChest(const Node& effect) {
  return effect.GetName() == Name("SnowBall") || effect.GetName() == Name("DefenseBall");
}

/// Puts it where the battle would, and gives its velocity.
Vec3 Stage(Turntable& table, Node& effect) {
  effect.Face(kRight);
  for (Particles* particles : effect.GetAllInTree<Particles>()) particles->SetLength(kBeamLength);
  if (auto* tracer = effect.Get<ShotLine>()) tracer->node().Get<Line>()->SetPoints({kUp + kLeft * kBeamLength, kUp});
  if (effect.Get<Landmine>() != nullptr || effect.GetLayer() == Layer::Reward) return kZero;
  if (effect.Get<FollowEffect>() != nullptr || effect.Get<ReusableObject>() == nullptr) {
    table.Stand(Assets().Get<Model>("models/monsters/Legionary"), kZero, 150);
    effect.SetPosition(WornAtChest(effect) ? kUp : kZero);
    return kZero;
  }
  effect.SetPosition(kUp);
  return effect.Get<ShotLook>() != nullptr ? kRight * kShotSpeed : kZero;
}

void DrawStrip(const GalleryJob& job, const Template& source, Sheet& sheet, int x, int y) {
  Turntable table(job.renderer);
  Node& effect = source.Instantiate();
  const Vec3 velocity = Stage(table, effect);
  auto* look = effect.Get<ShotLook>();
  if (Node* flames = effect.Find("Flames")) flames->SetActive(true);
  if (auto* line = effect.Get<Line>()) line->SetEnabled(true);
  sheet.Write(x + 4, y, source.GetName().Text());
  float time = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    if (look != nullptr && (frame == 0 || frame == kFirstHostileFrame)) {
      look->OnUnspawn();
      look->Show(frame == 0 ? MyConst::TagEnemy : MyConst::TagFriendlyForces);
    }
    for (; time < kFrameTimes[frame]; time += kStep) {
      effect.Move(velocity * kStep);
      table.Run(kStep);
    }
    table.TintFloor(frame % 2 == 0 ? Color{} : kDarkFloor);
    const Vec3 middle = WithY(effect.Position(), 1) - Normalized(velocity);
    sheet.Paste(x + frame * kFrame, y + Sheet::kLabelHeight,
                table.Shoot(middle, kBattlePitch, kFrame / kBattlePixelsPerUnit, Vec2(kFrame)));
  }
}

/// Whether there is anything to see of it in the world; some only spawn other effects, and some are widgets.
bool IsSeen(const NodePlan& plan) {
  const auto isView = [](const BehaviourPlan& behaviour) {
    return behaviour.key == "Particles" || behaviour.key == "ModelView" || behaviour.key == "Line" ||
           behaviour.key == "Sprite";
  };
  return std::ranges::any_of(plan.behaviours, isView) || std::ranges::any_of(plan.children, IsSeen);
}

void DrawEffects(const GalleryJob& job) {
  std::vector<const Template*> effects;
  for (const std::string& path : Assets().List(MyConst::PoolPath)) {
    if (!job.Wants(path)) continue;
    if (const auto& effect = Assets().Get<Template>(path); IsSeen(effect.Plan())) effects.push_back(&effect);
  }
  const int total = static_cast<int>(effects.size());
  for (int first = 0; first < total; first += kStripsOnSheet) {
    const int count = std::min(kStripsOnSheet, total - first);
    Sheet sheet(kColumns * kStripWidth, (count + kColumns - 1) / kColumns * kStripHeight);
    for (int i = 0; i < count; ++i)
      DrawStrip(job, *effects[first + i], sheet, i % kColumns * kStripWidth, i / kColumns * kStripHeight);
    job.Save(sheet.Picture(), fmt::format("sheet_{:02}", first / kStripsOnSheet + 1));
  }
}

const GalleryKind kEffects("effects", DrawEffects);

}  // namespace
}  // namespace tt
