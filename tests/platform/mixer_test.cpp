/*
 * Checks sound by its samples. MusicPlayer and Limiter work directly on float buffers, while the
 * device runs on SDL's disk driver, whose output file is read back once the device has closed.
 * Speakers are interleaved, so successive samples of one speaker lie kSpeakers apart. The music
 * tests compare what was rendered with the same clips decoded whole.
 */
#include "platform/mixer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "platform/limiter.h"
#include "platform/music_player.h"

namespace tt {
namespace {

using Samples = std::vector<float>;
constexpr std::size_t kSecond = kSampleRate * kSpeakers;

// Read returns the part it left unfilled, and that much is cut from the end. A clip of over 120
// seconds would be cut short.
Samples Decode(SoundClip clip) {
  Samples samples(120 * kSecond);
  samples.resize(samples.size() - MusicStream::Open(Assets().DiskPath(clip.File()))->Read(samples).size());
  return samples;
}

// Samples from -0.8 to 0.5 peak at 0.8. The span must not be empty.
float Peak(std::span<const float> samples) {
  const auto [low, high] = std::ranges::minmax(samples);
  return std::max(-low, high);
}

/// The sharpest corner in the waveform, which is what a click is.
float SharpestBend(std::span<const float> samples) {
  float sharpest = 0;
  for (std::size_t i = 2 * kSpeakers; i < samples.size(); ++i) {
    // The second difference on one speaker: a steady 0, 0.1, 0.2 gives 0, while 0, 0.5, 0 gives 1.
    sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - kSpeakers] + samples[i - 2 * kSpeakers]));
  }
  return sharpest;
}

void Record(MusicPlayer& player, Samples& recording, std::size_t count) {
  recording.resize(recording.size() + count);
  player.Render(std::span(recording).last(count));
}

TEST(MusicPlayer, JoinsIntroAndLoopsWithoutGapOrClickThoughAskedLate) {
  for (const std::string piece : {"idle", "fight", "win", "lose"}) {
    SCOPED_TRACE(piece);
    const SoundClip intro("music/" + piece + "_intro"), loop("music/" + piece + "_loop");
    Samples expected = Decode(intro);
    const Samples round = Decode(loop);
    const std::size_t seams[] = {expected.size(), expected.size() + round.size()};
    expected.insert(expected.end(), round.begin(), round.end());
    expected.insert(expected.end(), round.begin(), round.begin() + kSecond);

    MusicPlayer player;
    player.Play(intro, loop);
    Samples heard;
    int ends = 0;
    while (heard.size() < expected.size()) {
      Record(player, heard, kSecond / 4);
      // Playing() turns false once the first clip is over, though its sequel already sounds within
      // this quarter second. Asking for the loop now must not restart it.
      if (player.Playing()) continue;
      ++ends;
      player.Play(loop, loop);
    }

    EXPECT_EQ(ends, 2);
    // One frame lost or gained would put all that follows out of step.
    const auto close = [](float a, float b) { return std::abs(a - b) < 0.015f; };
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), heard.begin(), close));
    for (const std::size_t seam : seams) {
      const std::span all(heard);
      // The music just after the seam sets the limit, so no fixed threshold is needed.
      EXPECT_LT(SharpestBend(all.subspan(seam - 4, 8)), SharpestBend(all.subspan(seam, kSecond / 10)));
    }
  }
}

TEST(MusicPlayer, StopFadesOutAndForgetsTheSequel) {
  const SoundClip clip("music/win_intro");
  MusicPlayer player;
  player.Play(clip, clip);
  Samples heard;
  Record(player, heard, kSecond);
  player.Stop();
  Record(player, heard, kSecond);

  EXPECT_FALSE(player.Playing());
  // The first sample after Stop() is still at full volume, so the fade itself starts without a
  // jump.
  EXPECT_NEAR(heard[kSecond], Decode(clip)[kSecond], 1e-4);
  // The fade has a quarter of a second to finish. Sound after that could also be the sequel.
  EXPECT_EQ(Peak(std::span(heard).last(kSecond * 3 / 4)), 0);
}

TEST(Limiter, HoldsAnyBurstUnderTheCeilingAndThenLetsGo) {
  RandomStream random(7);
  Samples samples;
  for (int burst = 0; burst < 2000; ++burst) {
    // Bursts range from about 0.03 to 10 in size, so some need no limiting and others a great
    // deal.
    const float size = std::pow(10.f, random.Float(-1.5f, 1));
    for (int left = random.Int(1, 900); left > 0; --left) samples.push_back(random.Float(-size, size));
  }
  samples.resize(samples.size() + kSecond, 0.25f);

  Limiter().Process(samples, 2);

  EXPECT_NEAR(Peak(samples), Limiter::kCeiling, 1e-3);
  // 0.25 at a gain of 2 is exactly 0.5, so no reduction may linger after the quiet second.
  EXPECT_EQ(samples.back(), 0.5f);
}

/// Chooses SDL's sound driver for the length of a test.
class MixerTest : public testing::Test {
 protected:
  // The override priority outranks an SDL_AUDIODRIVER set in the environment.
  static void UseDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }
  void TearDown() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

  LogCapture _log{LogLevel::Warning};
};

TEST_F(MixerTest, NoDeviceIsOneLogLine) {
  UseDriver("no-such-driver");
  EXPECT_EQ(OpenSoundDevice(), nullptr);
  EXPECT_EQ(_log.Lines().size(), 1u);
}

TEST_F(MixerTest, EverySoundAtOnceDoesNotClipAndAMissingOneIsLoggedOnce) {
  const auto path = std::filesystem::temp_directory_path() / fmt::format("mix-{}.f32", SDL_GetPerformanceCounter());
  UseDriver("disk");
  // The driver reads this name as the device opens, so it must be set first.
  SDL_setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  {
    const auto device = OpenSoundDevice();
    ASSERT_NE(device, nullptr);
    for (const std::string& name : Assets().List("sounds", ".ogg")) device->PlayOnce(SoundClip(name), 1);
    device->PlayOnce(SoundClip("no_such_clip"), 1);
    device->PlayOnce(SoundClip("no_such_clip"), 1);
    // Playback runs on its own thread and needs time to write the mix.
    SDL_Delay(300);
  }
  Samples mix(std::filesystem::file_size(path) / sizeof(float));
  std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(mix.data()), mix.size() * sizeof(float));
  std::filesystem::remove(path);

  ASSERT_FALSE(mix.empty());
  EXPECT_NEAR(Peak(mix), Limiter::kCeiling, 1e-3);
  EXPECT_EQ(_log.Lines().size(), 1u);
  EXPECT_TRUE(_log.Contains("no_such_clip"));
}

}  // namespace
}  // namespace tt
