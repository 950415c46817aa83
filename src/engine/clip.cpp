/*
 * Reads clips from content and works out the offsets they give at a moment. Reading goes from Read
 * through ReadTrack to ReadKeys and ReadWave, and SetTrack files the result. Playing goes from
 * Clip::Apply to Track::At, which adds the wave to the keys, and Offset::From then lays the
 * blended offset on a rest pose.
 */
#include "engine/clip.h"

#include "engine/words.h"

namespace tt {
namespace {

Channel ReadChannel(Words& words) {
  if (words.Take("move")) return Channel::Move;
  if (words.Take("turn")) return Channel::Turn;
  if (words.Take("scale")) return Channel::Scale;
  words.Expected("move, turn or scale");
}

/// "x y z" is a constant, and "time x y z | time x y z" are keys. One number may stand for x, y and z.
void ReadKeys(Words& words, float length, Track& track) {
  do {
    const std::vector<float> numbers = words.Numbers();
    const std::size_t count = numbers.size();
    // The count tells the forms apart: 1 or 3 numbers are a constant, 2 or 4 begin with a time.
    const bool timed = count % 2 == 0;
    if (count == 0 || count > 4 || (!timed && !track.keys.empty())) words.Fail("a key is a time and 1 or 3 numbers");
    Vec3 value = count > 2 ? Vec3{numbers[count - 3], numbers[count - 2], numbers.back()} : Vec3{numbers.back()};
    // Scales are written as factors but kept as the difference from 1, so 1.6 is stored as 0.6 and
    // rest is 0.
    if (track.channel == Channel::Scale) value -= kOne;
    if (!timed) {
      track.constant = value;
      return;
    }
    const float time = numbers.front();
    // Strictly rising times also keep Track::At from dividing by zero between two keys.
    if (time < 0 || time > length || (!track.keys.empty() && time <= track.keys.back().time)) {
      words.Fail("the times of keys must rise, and lie within the clip");
    }
    track.keys.push_back({time, value});
  } while (words.Take("|"));
}

Wave ReadWave(Words& words, float length) {
  Wave wave{.period = length};
  if (words.Take("hop")) {
    wave.kind = Wave::Kind::Hop;
  } else if (words.Take("spin")) {
    wave.kind = Wave::Kind::Spin;
  } else if (!words.Take("wave")) {
    words.Expected("wave, hop or spin");
  }
  wave.size = words.Vector();
  // Beats count the periods in one clip: a length of 1.2 with 3 beats gives a period of 0.4.
  if (words.Take("beats")) wave.period /= words.Positive();
  if (words.Take("phase")) wave.phase = words.Number();
  if (!words.Done()) words.Expected("beats and then phase");
  return wave;
}

// A later track for the same node and channel replaces the earlier one, so each pair has at most
// one.
void SetTrack(Clip& clip, Track track) {
  std::erase_if(clip.tracks, [&](const Track& old) { return old.node == track.node && old.channel == track.channel; });
  clip.tracks.push_back(std::move(track));
}

void ReadTrack(const Value::Entry& entry, Clip& clip) {
  Words heading(entry.key, entry.value);
  Track track{.node = Name(heading.Word("a node")), .channel = ReadChannel(heading)};
  const bool alternate = heading.Take("alternate");
  const bool paired = alternate || heading.Take("mirror");
  if (!heading.Done()) heading.Expected("mirror or alternate");

  Words words(entry.value);
  if (words.AtNumber()) ReadKeys(words, clip.length, track);
  if (!words.Done()) track.wave = ReadWave(words, clip.length);
  SetTrack(clip, track);
  if (!paired) return;
  // The first track is already stored as a copy, so only the other side's wave runs half a period
  // late. Keys are not shifted.
  if (alternate) track.wave.phase += 0.5f;
  SetTrack(clip, track.Mirrored());
}

}  // namespace

Pose Offset::From(const Pose& rest) const {
  return {rest.position + (*this)[Channel::Move], rest.rotation * FromEuler((*this)[Channel::Turn]),
          rest.scale * (kOne + (*this)[Channel::Scale])};
}

Vec3 Wave::At(double time) const {
  if (size == kZero) return kZero;
  // Kept in double, so that the fraction of a period stays fine after a long time.
  const double periods = time / period + phase;
  if (kind == Kind::Spin) {
    // The size is degrees for each period: 360 at 0.75 periods is 270, which wraps to -90.
    const auto wrapped = [&](float degrees) { return static_cast<float>(std::remainder(degrees * periods, 360.0)); };
    return {wrapped(size.x), wrapped(size.y), wrapped(size.z)};
  }
  const auto within = static_cast<float>(periods - std::floor(periods));
  // A hop uses only the first half of the sine, so it rises from 0 to the full size and back
  // without changing sign.
  return size * std::sin((kind == Kind::Hop ? kPi : 2 * kPi) * within);
}

Vec3 Track::At(float time) const {
  const Vec3 ripple = wave.At(time);
  if (keys.empty()) return constant + ripple;
  // The first key later than `time`. At a key's exact time that key is `last`, and its own value
  // results.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value + ripple;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value + ripple;
  return Lerp(last.value, next->value, SmoothStep(0, 1, (time - last.time) / (next->time - last.time))) + ripple;
}

void Track::Amplify(Vec3 factor) {
  for (Key& key : keys) key.value *= factor;
  constant *= factor;
  wave.size *= factor;
}

// Mirrors across the plane between left and right: moves flip along x, turns flip about y and z,
// and scales stay.
Track Track::Mirrored() const {
  Track other = *this;
  other.node = OtherSide(node);
  if (channel == Channel::Move) other.Amplify({-1, 1, 1});
  if (channel == Channel::Turn) other.Amplify({1, -1, -1});
  return other;
}

void Clip::Apply(float time, float weight, std::vector<Offset>& offsets) const {
  // Draws every channel towards rest before the tracks are blended in: a weight of 0.25 takes 0.8
  // down to 0.6.
  if (whole) {
    for (Offset& offset : offsets) {
      for (Vec3& channel : offset.channels) channel *= 1 - weight;
    }
  }
  for (const Track& track : tracks) {
    float share = weight;
    if (!track.keys.empty()) {
      const float first = track.keys.front().time;
      const float last = track.keys.back().time;
      // With a first key at 0.2, half the weight counts at 0.1. The division is sound, as a time
      // below `first` means that `first` is above 0.
      if (time < first) share *= SmoothStep(0, 1, time / first);
      if (time > last && !hold) share *= SmoothStep(1, 0, Fraction(time - last, length - last));
    }
    Vec3& channel = offsets[track.bone][track.channel];
    channel = Lerp(channel, track.At(time), share);
  }
}

void Read(const Value& value, Clip& clip) {
  // The settings must be read before the tracks, which check their keys against the length and
  // take it as the wave's period.
  value.Take("time", clip.length);
  value.Take("hit", clip.hit);
  value.Take("blend", clip.blend);
  value.Take("hold", clip.hold);
  value.Take("whole", clip.whole);
  if (clip.length <= 0 || clip.blend <= 0) value.Fail("time and blend must be above 0");
  if (clip.hit < 0 || clip.hit > clip.length) value.Fail("hit must lie within the clip");

  // A key that is not listed here is read as a track's heading, so a new setting has to be added
  // here too.
  constexpr std::string_view kSettings[] = {"time", "hit", "blend", "hold", "whole", "like"};
  for (const Value::Entry& entry : value.Entries()) {
    if (std::ranges::count(kSettings, entry.key) == 0) ReadTrack(entry, clip);
  }
}

Name OtherSide(Name node) {
  std::string text = node.Text();
  // An empty name also returns here, before `back()` is used.
  if (!text.ends_with('L') && !text.ends_with('R')) return node;
  text.back() = text.back() == 'L' ? 'R' : 'L';
  return Name(text);
}

}  // namespace tt
