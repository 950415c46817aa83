// The gallery's maps: each one as the battle shows it, and for each theme a sheet of its maps on the narrowest and the
// widest screen, with their two pictures.

#include <fmt/core.h>

#include "battle/map_layout.h"
#include "core/card_data.h"
#include "core/object_pool.h"
#include "dev/gallery.h"
#include "engine/camera.h"
#include "engine/world.h"
#include "platform/studio.h"

namespace tt {
namespace {

constexpr Vec2 kBattleScreen{1280, 720};
constexpr int kSheetWidth = 1900;  // pixels
constexpr int kPictureHeight = 270;
constexpr int kRowHeight = kPictureHeight + Sheet::kLabelHeight;
// Sets the height of a sheet, so kMapCount has to be a multiple of kThemeCount; otherwise some
// themes would have more maps than rows.
constexpr int kMapsOfTheme = kMapCount / kThemeCount;

/// The battle camera, with the room that the controls leave it.
void AddCamera(Node& node) {
  node.SetLocalPose({kBoardEye, FromEuler({56, 0, 0})});
  auto& camera = node.Add<Camera>();
  camera._fieldOfView = 26;
  camera._minAspect = 1.51f;
  // Left, bottom, width and height as shares of the screen. The sides are even: 0.144 + 0.712
  // leaves 0.144 on the right.
  camera._viewport = {0.144f, 0.155f, 0.712f, 0.839f};
}

Bitmap Shoot(const GalleryJob& job, Vec2 screen) {
  TheWorld().SetScreenSize(screen);
  // Steps once between setting the size and capturing, so the world has run with the new size when
  // it is drawn.
  TheWorld().Step();
  return job.renderer.Capture(TheWorld());
}

void DrawMap(const GalleryJob& job, int map, ScenePainter& studio, Sheet& sheet, int y) {
  // A new world for each map, so that nothing of the previous one is left in the picture.
  World world;
  world.Root().AddChild(Name("Pool")).Add<ObjectPool>();
  AddCamera(world.Root().AddChild(Name("Camera")));
  ObjectPool::Spawn(fmt::format("Env{}", map), "Env/");
  job.Save(Shoot(job, kBattleScreen), fmt::format("map_{:02}", map));
  // Copied before the shots below, so the label gives the cost of the map at battle size.
  const DrawCounts counts = job.renderer.Counts();
  sheet.Write(6, y, fmt::format("Map {}    {} draws, {} triangles", map, counts.calls, counts.triangles));

  int x = 0;
  const auto paste = [&](const Bitmap& picture) {
    sheet.Paste(x, y + Sheet::kLabelHeight, picture);
    x += picture.width + 4;
  };
  // At 270 pixels high these are 360 and 630 wide. With the gaps of 4, the pictures after them
  // start at x = 998.
  for (const float aspect : {4.f / 3, 21.f / 9}) paste(Shoot(job, Vec2(aspect, 1) * float{kPictureHeight}));
  for (const char* stem : {MyConst::UI_MapImage, MyConst::UI_MedalsBackGound}) {
    // A picture that can't be had is skipped without leaving a gap.
    if (const auto picture = DrawPicture(studio, stem + std::to_string(map), kPictureHeight * 1.6f)) paste(*picture);
  }
}

void DrawMaps(const GalleryJob& job) {
  ScenePainter studio;
  for (int theme = 1; theme <= kThemeCount; ++theme) {
    Sheet sheet(kSheetWidth, kMapsOfTheme * kRowHeight);
    int rows = 0;
    // Maps are numbered from 1 and the themes take turns, so the maps of one theme are kThemeCount
    // apart.
    for (int map = theme; map <= kMapCount; map += kThemeCount) {
      // The row advances only for a map that is drawn, so a filtered sheet has its rows together
      // at the top.
      if (job.Wants(fmt::format("map_{:02}", map))) DrawMap(job, map, studio, sheet, rows++ * kRowHeight);
    }
    if (rows > 0) job.Save(sheet.Picture(), fmt::format("theme_{}", theme));
  }
}

const GalleryKind kMaps("maps", DrawMaps);

}  // namespace
}  // namespace tt
