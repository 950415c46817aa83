// The gallery's sheets of models: one row each, with its card picture, two large views, the size at which the battle
// shows it, and strips of its clips. A last sheet lines them all up at battle size.

#include <fmt/core.h>

#include <ranges>

#include "dev/gallery.h"
#include "dev/turntable.h"
#include "engine/animator.h"
#include "engine/model.h"
#include "engine/resources.h"
#include "platform/studio.h"

namespace tt {
namespace {

constexpr int kLarge = 260;  // pixels
constexpr int kSmall = kLarge / 2;
constexpr int kCard = 200;
constexpr int kFrames = 6;
// 200 + 520 + 130 = 850, to the right of the card, the two large views and the narrow one at
// battle size.
constexpr int kStripsLeft = kCard + 2 * kLarge + kSmall;
constexpr std::size_t kRowsOnSheet = 5;
constexpr Color kParchment{0.93f, 0.85f, 0.68f};

/// A model to show, and the path of its card picture.
struct Entry {
  std::string name;
  std::string picture;
  // Not owned: it points at the model that Assets() returned.
  const Model* model;
  // Half-way up the model on its vertical axis, where the views are aimed.
  Vec3 middle;
  // The longest side of its bounds, at least 0.1, so that a view sized by it has some height.
  float span;
};

// Gives the layer that the animator parameter drives, or null. The pointer is into the model's own
// list.
const RigLayer* LayerFor(const Model& model, std::string_view parameter) {
  const auto found = std::ranges::find(model.layers, Name(parameter), &RigLayer::parameter);
  return found == model.layers.end() ? nullptr : &*found;
}

/// Running and attacking, as far as the model does either.
std::vector<std::string> UsualClips(const Model& model) {
  std::vector<std::string> clips;
  // In order of preference: a model with Run, Act and Shot shows Run and Act. One with none of
  // these gets no strips.
  for (const char* parameter : {"Run", "Act", "RAct", "Shot", "Aim", "Act2", "Placed", "Injured"}) {
    if (clips.size() < 2 && LayerFor(model, parameter) != nullptr) clips.emplace_back(parameter);
  }
  return clips;
}

void DrawStrip(const GalleryJob& job, const Entry& entry, const std::string& clip, Sheet& sheet, int y) {
  Turntable table(job.renderer);
  Animator& animator = *table.Stand(*entry.model, kZero, 120).Get<Animator>();
  // Stands when no named parameter has a layer.
  float length = 1;
  for (const auto word : std::views::split(clip, '+')) {
    const std::string_view parameter(word.begin(), word.end());
    animator.SetBool(Name(parameter), true);
    // A clip of 1.2 seconds at speed 2 lasts 0.6. When several parameters are joined by +, the
    // last one with a layer sets the length.
    if (const RigLayer* layer = LayerFor(*entry.model, parameter)) length = layer->clip.length / layer->speed;
  }
  for (int frame = 0; frame < kFrames; ++frame) {
    // The extra half keeps the last frame short of the clip's end, where a loop would look like
    // its start again. For 1.3 seconds the frames are 0.2 apart and the last is at 1.2.
    table.Run(length / (kFrames + 0.5f));
    sheet.Paste(kStripsLeft + frame * kSmall, y, table.Shoot(entry.middle, 15, entry.span * 1.35f, Vec2(kSmall)));
  }
  // Written after the frames, which would otherwise cover it.
  sheet.Write(kStripsLeft + 4, y, clip, {0.2f, 0.1f, 0.05f});
}

void DrawViews(const GalleryJob& job, const Entry& entry, Sheet& sheet, int y) {
  Turntable table(job.renderer);
  Node& figure = table.Stand(*entry.model, kZero, 150);
  table.Run(World::kMaxStep);
  sheet.Paste(kCard, y, table.Shoot(entry.middle, 20, entry.span * 1.25f, Vec2(kLarge)));
  figure.SetEuler({0, 320, 0});
  sheet.Paste(kCard + kLarge, y, table.Shoot(entry.middle, 45, entry.span * 1.35f, Vec2(kLarge)));
  // The same figure moves aside to make room for two more, so that the narrow view shows three
  // directions, 4 units apart.
  figure.SetLocalPose({{0, 0, -4}, FromYaw(180)});
  table.Stand(*entry.model, kZero, 90);
  table.Stand(*entry.model, {0, 0, 4}, 0);
  // The height in units is the height in pixels over the battle's pixels per unit, which gives the
  // models the size they have in battle.
  sheet.Paste(kCard + 2 * kLarge, y, table.Shoot(kUp, kBattlePitch, kLarge / kBattlePixelsPerUnit, {kSmall, kLarge}));
}

int RowHeight(const GalleryJob& job) {
  // Two strips of 130 just fill the 260 of the large views, which is also why UsualClips stops at
  // two. Three clips asked for make the row 390 high, plus the label.
  return Sheet::kLabelHeight + std::max(kLarge, static_cast<int>(job.clips.size()) * kSmall);
}

void DrawRow(const GalleryJob& job, const Entry& entry, ScenePainter& studio, Sheet& sheet, int y) {
  const Bounds box = entry.model->Still().Extent();
  const Vec3 size = box.max - box.min;
  sheet.Write(6, y,
              fmt::format("{}    {} triangles, {} bones, {:.1f} x {:.1f} x {:.1f}", entry.name,
                          entry.model->mesh.TriangleCount(), entry.model->bones.size(), size.x, size.y, size.z));
  y += Sheet::kLabelHeight;
  sheet.Fill(0, y, kCard, kLarge, kParchment);
  if (const auto picture = DrawPicture(studio, entry.picture, kCard - 20)) sheet.Paste(10, y + 4, *picture);
  // Pictures from the arc cards have a square variant, used for the small one; the others show the
  // same picture again.
  const std::string small =
      entry.picture.starts_with("Textures/UIArcCard/") ? "Textures/UIArcCard/SquareArc/" + entry.name : entry.picture;
  // Centred under the card: (200 - 72) / 2 = 64. It ends at 186 + 72 = 258, inside the 260 of the
  // background.
  if (const auto picture = DrawPicture(studio, small, 72)) sheet.Paste(64, y + kCard - 14, *picture);
  DrawViews(job, entry, sheet, y);
  for (const std::string& clip : job.clips.empty() ? UsualClips(*entry.model) : job.clips) {
    // Passes the current y and moves it on by one strip for the next clip.
    DrawStrip(job, entry, clip, sheet, std::exchange(y, y + kSmall));
  }
}

void DrawLineUp(const GalleryJob& job, const std::vector<Entry>& entries) {
  constexpr int kColumns = 10;
  constexpr float kGap = 4;
  // Rounded up, so 23 models take 3 rows.
  const int rows = (static_cast<int>(entries.size()) + kColumns - 1) / kColumns;
  const Vec2 half = Vec2(kColumns - 1, rows - 1) * kGap / 2.f;
  Turntable table(job.renderer, half.x + kGap);
  for (int i = 0; const Entry& entry : entries) {
    // Centred on the origin, with the first row farthest along z. For 3 rows `half` is (18, 4), so
    // the first model stands at x = -18, z = 4.
    const Vec2 place = Vec2(i % kColumns, rows - 1 - i / kColumns) * kGap - half;
    table.Stand(*entry.model, {place.x, 0, place.y}, 160);
    ++i;
  }
  table.Run(World::kMaxStep);
  const float height = static_cast<float>(rows + 1) * kGap;
  // Three rows make a view 16 units high and 52 wide, turned into pixels at the battle's scale.
  job.Save(table.Shoot(kUp, kBattlePitch, height, Vec2((kColumns + 3) * kGap, height) * kBattlePixelsPerUnit),
           "line_up");
}

/// `folders` gives, for each folder of models, the prefix of their pictures.
void DrawModels(const GalleryJob& job, std::initializer_list<std::pair<std::string, std::string>> folders) {
  std::vector<Entry> entries;
  // Collects what goes wrong with single models, so that the rest are still drawn; the errors are
  // thrown at the very end.
  ErrorList errors;
  for (const auto& [folder, prefix] : folders) {
    for (const std::string& path : Assets().List(folder)) {
      if (!job.Wants(path)) continue;
      errors.Try([&] {
        const Model& model = Assets().Get<Model>(path);
        const Bounds box = model.Still().Extent();
        const Vec3 size = box.max - box.min;
        // Cuts off the folder and its slash: "models/monsters/Legionary" becomes "Legionary", and
        // its picture "Textures/UIMonsterCard/Legionary".
        const std::string name = path.substr(folder.size() + 1);
        entries.push_back({name,
                           prefix + name,
                           &model,
                           {0, (box.min.y + box.max.y) / 2, 0},
                           std::max({size.x, size.y, size.z, 0.1f})});
      });
    }
  }
  ScenePainter studio;
  for (std::size_t first = 0; first < entries.size(); first += kRowsOnSheet) {
    // The last sheet is only as high as it needs: 12 models make sheets of 5, 5 and 2 rows.
    const int rows = static_cast<int>(std::min(kRowsOnSheet, entries.size() - first));
    Sheet sheet(kStripsLeft + kFrames * kSmall, rows * RowHeight(job));
    for (int row = 0; row < rows; ++row) DrawRow(job, entries[first + row], studio, sheet, row * RowHeight(job));
    job.Save(sheet.Picture(), fmt::format("sheet_{:02}", first / kRowsOnSheet + 1));
  }
  if (!entries.empty()) DrawLineUp(job, entries);
  errors.ThrowIfAny();
}

// DrawRow recognises the arc cards by the first of these prefixes, so the two must change
// together.
const GalleryKind kCards("cards", [](const GalleryJob& job) {
  DrawModels(job, {{"models/squad", "Textures/UIArcCard/"},
                   {"models/weapons", "Textures/UIWeaponCard/"},
                   {"models/skills", "Textures/UISkillCard/"}});
});
const GalleryKind kMonsters("monsters", [](const GalleryJob& job) {
  DrawModels(job, {{"models/monsters", "Textures/UIMonsterCard/"}});
});
const GalleryKind kProps("props", [](const GalleryJob& job) {
  DrawModels(job, {{"models/projectiles", "Textures/Models/projectiles/"},
                   {"models/pickups", "Textures/Models/pickups/"},
                   {"models/props", "Textures/Models/props/"}});
});

}  // namespace
}  // namespace tt
