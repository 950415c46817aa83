/*
 * Plays sounds and music through the controller and reads from a recording device what came out:
 * the list of effects, the list of tracks and the volumes. Time moves only when a test steps the
 * world, so thinning, delays and fades can be checked to within a few steps. Volumes pass through
 * the stored values of FileManager as well, both at a restart and when a slider is let go.
 */
#include "support/sound_test.h"

#include <gmock/gmock.h>

#include "bot/finger.h"
#include "core/file_manager.h"
#include "core/my_const.h"
#include "core/sound_controller.h"
#include "engine/log.h"
#include "engine/widgets/controls.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Music = SoundController::MusicState;

const SoundClip kShot("shot_pistol");

// Read at each call, because a Restart may put another instance in its place.
SoundController& Controller() { return *SoundController::_Instance; }

// Of 1800 calls on a channel, about one in fifty is heard, on channel 10 about one in thirty.
// Channels 0 and 12 play nothing here, and 11 plays a hit sound whatever clip it is given.
TEST_F(SoundTest, EachChannelThinsOutItsOwnVolley) {
  struct Case {
    int channel;
    std::size_t fewest, most;
  };
  // In three seconds of ten calls a step.
  for (const auto [channel, fewest, most] :
       {Case{0, 0, 0}, {1, 28, 44}, {9, 28, 44}, {10, 45, 60}, {11, 28, 44}, {12, 0, 0}}) {
    SCOPED_TRACE(channel);
    _device.effects.clear();
    for (int step = 0; step < 180; ++step) {
      for (int call = 0; call < 10; ++call) ChannelSound{channel, kShot}.Play();
      _world->Step();
    }
    EXPECT_GE(_device.effects.size(), fewest);
    EXPECT_LE(_device.effects.size(), most);
    EXPECT_THAT(_device.effects, testing::Each(StartsWith(channel == 11 ? "sounds/hit_" : "sounds/shot_pistol")));
  }
}

TEST_F(SoundTest, SoundsLeaveTheRulesRandomStreamAlone) {
  // A copy, which stays where the stream was. If a sound drew even one number from Random(), the
  // next bits would differ, and what is heard would change the outcome of the game.
  RandomStream untouched = Random();
  for (int channel = 1; channel <= 11; ++channel) Controller().PlaySound(channel, kShot);
  EXPECT_EQ(_device.effects.size(), 11u);
  EXPECT_EQ(Random().Bits(), untouched.Bits());
}

TEST_F(SoundTest, ARunOfGoldIsOneSoundAfterTheLastPickup) {
  // The sum picks the clip: 29 is small, 30 and 79 are medium, 80 is large. Each run adds up from
  // nothing, or the 29 after the first run would not be small.
  const std::pair<std::vector<int>, const char*> runs[] = {
      {{10, 10, 10}, "sounds/gold_medium.ogg"},
      {{29}, "sounds/gold_small.ogg"},
      {{20, 20, 20, 20}, "sounds/gold_large.ogg"},
      {{79}, "sounds/gold_medium.ogg"},
  };
  for (const auto& [pickups, clip] : runs) {
    _device.effects.clear();
    for (const int gold : pickups) {
      Controller().MakeSound_Id_12(gold);
      RunFor(0.03f);
    }
    // Still silent 0.03 s after the last pickup: the sound waits for a pause, so that a run is not
    // cut into several.
    EXPECT_THAT(_device.effects, IsEmpty());
    RunFor(1);
    EXPECT_THAT(_device.effects, ElementsAre(clip));
  }
}

// The shot and the monster are dropped between the two events, not put off: after the panel closes
// only the new card sound is added.
TEST_F(SoundTest, OnlyButtonsAreHeardWhileTheLevelOverPanelShows) {
  Make("extends: bases/UISound");
  MyConst::LevelFinish.Raise();
  Controller().PlaySound(1, kShot);
  Controller().MonsterAppear();
  UISound::_Instance->Sound_Enter();
  MyConst::QuitLevelOverPanel.Raise();
  Controller().Delivery();
  EXPECT_THAT(_device.effects, ElementsAre("sounds/ui_enter.ogg", "sounds/card_place.ogg"));
}

TEST_F(SoundTest, AStatePlaysItsIntroOnceAndThenItsLoopEvenWhilePaused) {
  _world->SetTimeScale(0);
  RunFor(0.1f);
  EXPECT_THAT(_device.tracks, IsEmpty());

  Controller().SetMusicState(Music::Fight);
  for (int clip = 0; clip < 3; ++clip) {
    // Tells the controller that the track has ended. The first round starts the intro and the next
    // two the loop, while the device is told the loop as sequel from the intro on.
    _device.trackPlaying = false;
    RunFor(0.1f);
    EXPECT_EQ(_device.trackSequel, SoundClip("music/fight_loop"));
  }
  // Setting the same state again is not ignored: it starts over with the intro.
  Controller().SetMusicState(Music::Fight);
  RunFor(0.1f);
  EXPECT_THAT(_device.tracks, ElementsAre("music/fight_intro.ogg", "music/fight_loop.ogg", "music/fight_loop.ogg",
                                          "music/fight_intro.ogg"));
}

TEST_F(SoundTest, TheFadeRunsOnGameTimeAndGivesTheVolumeBack) {
  Controller().SetMusicVolume(0.8f);
  Controller().SetMusicState(Music::Start);
  Controller().TransformationScene();
  RunFor(1.1f);
  _world->SetTimeScale(0);
  RunFor(5);
  // After 1.1 s the fade is halfway down from 0.8, and five seconds of stopped time have not moved
  // it. By 2.3 s of game time it is over and the full volume is back.
  EXPECT_NEAR(_device.trackVolume, 0.4f, 0.02f);
  _world->SetTimeScale(1);
  RunFor(1.2f);
  EXPECT_EQ(_device.trackVolume, 0.8f);
}

// "loud" is no number, so the music falls back to 0.5, and that value is written over the
// nonsense. The save before the restart matters, since the new start reads the file.
TEST_F(SoundTest, StoredVolumesComeBackAndNonsenseReadsAsAbsent) {
  FileManager::WriteInXML_Normal(MyConst::EffectVolume, "0.25");
  FileManager::WriteInXML_Normal(MyConst::MusicVolume, "loud");
  FileManager::XmlSave();
  Restart();
  Controller().SetMusicState(Music::Idle);
  Controller().PickUpCard();
  _world->Step();
  EXPECT_EQ(_device.effectVolume, 0.25f);
  EXPECT_EQ(_device.trackVolume, 0.5f);
  EXPECT_EQ(FileManager::LoadXML_Normal(MyConst::MusicVolume), "0.5");
}

TEST_F(SoundTest, ASliderShowsItsVolumeAndStoresItOnRelease) {
  Controller().SetEffectVolume(0.25f);
  Controller().SetMusicVolume(0.75f);
  const std::tuple<const char*, const char*, float> sliders[] = {
      {"VolumeSlider", MyConst::EffectVolume, 0.25f},
      {"MusicVolumeSlider", MyConst::MusicVolume, 0.75f},
  };
  for (const auto& [behaviour, key, volume] : sliders) {
    SCOPED_TRACE(behaviour);
    // The doubled braces are single ones once fmt has filled in the behaviour.
    Node& screen = Make(fmt::format(R"(
      screen: {{}}
      children:
        Slider: {{extends: bases/ui/Slider, behaviours: {{{}: {{_VSlider: Slider}}}}}})",
                                    behaviour));
    const Slider& slider = *screen.GetInTree<Slider>();
    EXPECT_EQ(slider.GetValue(), volume);

    Finger finger;
    finger.Press(slider);
    finger.MoveTo(Vec2(0));
    // While the finger is down, the stored value is still 0.5, neither the volume set above nor
    // the one being dragged to.
    EXPECT_EQ(FileManager::LoadFloat_Normal(key), 0.5f);
    finger.Release();
    EXPECT_EQ(FileManager::LoadFloat_Normal(key), 0.f);
    screen.SetActive(false);
  }
}

TEST_F(SoundTest, AMissingClipIsLoggedWithItsLineAndStaysSilent) {
  const LogCapture log;
  Make("behaviours:\n  UISound: {_Back: no_such_clip}");
  UISound::_Instance->Sound_Back();
  EXPECT_TRUE(log.Contains("Made.yaml:2: there is no clip sounds/no_such_clip.ogg"));
  EXPECT_THAT(_device.effects, IsEmpty());
}

}  // namespace
}  // namespace tt
