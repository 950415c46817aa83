/*
 * Keeps a texture for each picture asked for, loaded from a file or else drawn by the artist. Open
 * settles once where a picture comes from, even when it is missing, and Find then picks or makes a
 * copy for the wanted size. Raster files have one texture, while SVGs and artwork gain more at
 * steps of a logarithmic scale. Find stamps entries with `_frame`; Trim compares the stamps, drops
 * idle large pictures and moves the count on. Camera pictures sit in a table of their own, as
 * pointers that are not owned.
 */
#include "platform/pictures.h"

#include "engine/log.h"
#include "engine/resources.h"
#include "platform/bitmaps.h"

namespace tt {
namespace {

constexpr float kLongestSide = 4096;  // pixels
// A picture is made anew only in steps of size, so that one that grows on the screen is not redrawn every frame.
constexpr float kSvgStepsPerDoubling = 4;
constexpr float kArtworkStepsPerDoubling = 2;
constexpr float kSmallestArtwork = 160;   // pixels
constexpr int kLargePicture = 400 * 400;  // pixels
constexpr std::size_t kIdleLargePictures = 8;

// Rounds up, so that a copy is not smaller than wanted; the 0.01 stops rounding errors from
// tipping an exact step into the next. At 4 steps per doubling, a scale of 3 gives 6.33, hence
// step 7, which ScaleOf turns into about 3.36.
int StepFor(float scale, float stepsPerDoubling) {
  return static_cast<int>(std::ceil(std::log2(scale) * stepsPerDoubling - 0.01f));
}

float ScaleOf(int step, float stepsPerDoubling) { return std::exp2(static_cast<float>(step) / stepsPerDoubling); }

}  // namespace

std::optional<std::string> PictureFile(std::string_view path) {
  for (const char* ending : {".png", ".svg", ".jpg"}) {
    if (std::string file = std::string(path) + ending; Assets().HasFile(file)) return file;
  }
  return std::nullopt;
}

const Texture* Pictures::Find(std::string_view path, Vec2 size) {
  Entry& entry = Open(path, size);
  entry.lastFrame = _frame;
  if (entry.source == Entry::Source::Missing) return nullptr;
  if (entry.source == Entry::Source::Pixels) return &entry.bySizeStep.at(0);

  const Vec2 natural = entry.naturalSize;
  // The larger ratio makes both sides cover the size: 100 x 50 asked to fill 200 x 200 gives 4. A
  // zero size falls back to a scale of 1 below.
  const float wanted = std::max(size.x / natural.x, size.y / natural.y);
  const float scale = std::min(wanted > 0 ? wanted : 1, kLongestSide / std::max(natural.x, natural.y));
  const bool svg = entry.source == Entry::Source::Svg;
  const float steps = svg ? kSvgStepsPerDoubling : kArtworkStepsPerDoubling;
  const int step = StepFor(svg ? scale : std::max(scale, 1.f), steps);
  // Artwork is dear to make and has mipmaps, so a larger copy will do.
  const auto made = svg ? entry.bySizeStep.find(step) : entry.bySizeStep.lower_bound(step);
  if (made != entry.bySizeStep.end()) return &made->second;

  const Vec2 pixels = natural * ScaleOf(step, steps);
  const std::optional<Bitmap> bitmap =
      svg ? LoadSvg(entry.file, std::max(RoundToInt(pixels.x), 1), std::max(RoundToInt(pixels.y), 1))
          : _artist(path, std::max(pixels.x, pixels.y));
  // When a new copy cannot be made, the smallest one at hand serves. There is one, because Open
  // stores a texture for any picture that is not missing.
  if (!bitmap) return &entry.bySizeStep.begin()->second;
  // Map entries stay where they are when others are added, so pointers given out earlier remain
  // good.
  return &entry.bySizeStep.emplace(step, Texture(*bitmap, !svg)).first->second;
}

const Texture* Pictures::Find(const RenderTexture& target) const {
  const auto found = _published.find(&target);
  return found == _published.end() ? nullptr : found->second;
}

Vec2 Pictures::NaturalSize(std::string_view path) { return Open(path, {}).naturalSize; }

void Pictures::Publish(const RenderTexture* target, const Texture* texture) {
  if (texture != nullptr) {
    _published[target] = texture;
  } else {
    _published.erase(target);
  }
}

void Pictures::Trim() {
  std::vector<decltype(_entries)::iterator> idle;
  for (auto each = _entries.begin(); each != _entries.end(); ++each) {
    const Entry& entry = each->second;
    if (entry.lastFrame == _frame || entry.bySizeStep.empty()) continue;
    const Texture& largest = entry.bySizeStep.rbegin()->second;
    if (largest.Width() * largest.Height() > kLargePicture) idle.push_back(each);
  }
  // Latest first, so the erasures below hit those that have gone unasked for longest. Erasing from
  // a map leaves the other iterators valid.
  std::ranges::sort(idle, std::greater(), [](auto each) { return each->second.lastFrame; });
  for (std::size_t i = kIdleLargePictures; i < idle.size(); ++i) _entries.erase(idle[i]);
  // Must come last, as the loop above compares stamps with the count that Find used until now.
  ++_frame;
}

Pictures::Entry& Pictures::Open(std::string_view path, Vec2 size) {
  // `size` matters only the first time. A missing picture is found here too, so it is neither
  // searched for nor logged again.
  if (const auto known = _entries.find(path); known != _entries.end()) return known->second;

  Entry entry;
  std::optional<Bitmap> bitmap;
  if (const std::optional<std::string> file = PictureFile(path)) {
    entry = {file->ends_with(".svg") ? Entry::Source::Svg : Entry::Source::Pixels, Assets().DiskPath(*file)};
    bitmap = LoadBitmap(entry.file);
  }
  int step = 0;
  if (!bitmap && _artist) {
    // A side of 500 is 3.125 times the smallest artwork, which gives step 4 and a drawing of 640
    // pixels.
    step = StepFor(std::clamp(std::max(size.x, size.y), kSmallestArtwork, kLongestSide) / kSmallestArtwork,
                   kArtworkStepsPerDoubling);
    entry.source = Entry::Source::Artist;
    bitmap = _artist(path, kSmallestArtwork * ScaleOf(step, kArtworkStepsPerDoubling));
  }
  if (bitmap) {
    // Scales back to what step 0 would measure, so 640 pixels at step 4 count as 160. Files are at
    // step 0 and keep their own size.
    entry.naturalSize = Vec2(bitmap->width, bitmap->height) / ScaleOf(step, kArtworkStepsPerDoubling);
    entry.bySizeStep.emplace(step, Texture(*bitmap, entry.source != Entry::Source::Svg));
  } else {
    LogWarning("missing picture: {}", path);
    entry.source = Entry::Source::Missing;
  }
  return _entries.emplace(path, std::move(entry)).first->second;
}

}  // namespace tt
