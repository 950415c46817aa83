// Every screen in every state, in both editions and three sizes. It fails when a text does not fit.

#include <fmt/core.h>

#include <set>

#include "battle/env_controller.h"
#include "bot/screen_gestures.h"
#include "bot/stand_in_device.h"
#include "core/card_data.h"
#include "core/file_manager.h"
#include "core/files.h"
#include "core/game.h"
#include "dev/gallery.h"
#include "engine/widgets/layer.h"
#include "engine/widgets/visuals.h"
#include "ui/ads/house_advertiser.h"

namespace tt {
namespace {

// Shoot goes through these in order and leaves the world at the last one. Keep kReferenceScreen at
// the end: the next gestures, and each Proofread outside Shoot, run at that size.
constexpr Vec2 kSizes[] = {{1024, 768}, {2400, 1080}, kReferenceScreen};
constexpr int kHelpPages = 12;
/// A weapon, an archaeologist and a monster; and a family's medal.
constexpr int kUpgradesShown[] = {2, 55, 120};
// Veteran marks medals 1, 4, 7 and so on as won. 46 is in that series and 47 is not, so the chosen
// medal is one that Veteran leaves unwon.
constexpr int kMedalShown = 47;
constexpr int kCapturesShown[] = {101, 103, 115};

// Allows one unit beyond each edge. On a 1024 wide screen a box may reach from -1 to 1025, so a
// text that rounding pushes half a unit over the edge is not blamed. The limits follow the current
// screen size, so the answer holds for that size alone.
bool InWindow(const Rect& box) {
  const Rect window{Vec2(-1), TheWorld().ScreenSize() + 1.f};
  return window.Contains(box.min) && window.Contains(box.max);
}

/// Plays through one edition's screens from a new save.
class ScreenTour {
 public:
  // The boot waits for the constructor's body because by then the members exist, among them the
  // folder it saves to. Each tour has a folder of its own, so the second edition does not find the
  // progress of the first.
  ScreenTour(const GalleryJob& job, WordManager::GameEdition edition, std::set<std::string>& faults)
      : _job(job), _faults(faults) {
    Game::Boot({.dataFolder = _save.Path(), .edition = edition});
  }

  // The order matters: each stage starts on the screen where the one before it stopped. Battles
  // leaves through the shop to the draw screen, Rewards opens from there and comes back to it, and
  // Veteran then leaves it for the deck.
  void Run() {
    Intro();
    NewPlayer();
    Battles();
    Draw();
    Rewards();
    Veteran();
  }

 private:
  void Intro() {
    _player.Pause(4);
    Shoot("logo");
    _player.finger().Tap(Vec2(0));
    _player.Pause(5);
    Shoot("title");
    Visit("Invitation/Help", "title_manual", "HelpBook/Close");
    _player.finger().Tap(Vec2(0));
    _player.Pause(3);
  }

  void NewPlayer() {
    Shoot("levels_new");
    Visit("LevelSelection/Quit", "quit", "QuitQuestion/Decline");
    Visit("LevelSelection/Sound", "sound", "SoundSettings/Done");
    _player.Tap("LevelSelection/Help");
    for (int page = 1; page <= kHelpPages; ++page) {
      Shoot(fmt::format("help_{:02}", page));
      _player.Tap("HelpBook/Later");
    }
    _player.Tap("HelpBook/Close");

    _player.ChooseLevel(1);
    Shoot("deck_empty");
    // The finger stays down over the slot while the picture is taken in every size. The release
    // comes after Shoot, because it would end the drag that the picture is meant to show.
    _player.finger().Press(_player.FindCard(2));
    _player.finger().MoveTo(RequireShowing("Deck/Weapon_3"));
    Shoot("deck_dragging");
    _player.finger().Release();
    Visit("Deck/Card_1", "details_weapon", "Details/Anywhere");
    Visit("Deck/Card_51", "details_character", "Details/Anywhere");
    _player.BuildDeck({});
    _player.Pause(1);
    Shoot("deck_full");
  }

  void Battles() {
    _player.StartBattle();
    Shoot("battle");
    _player.Tap("BattlePanel/Pause");
    Shoot("pause");
    Visit("BattlePanel/Restart", "pause_question", "BattlePanel/Decline");
    _player.Tap("BattlePanel/Resume");
    EndBattle(false, "defeat");
    _player.LeaveSettlement("Again");
    EndBattle(true, "victory_no_cards");
    _player.LeaveSettlement("Again");
    // The captured cards are handed over before EndBattle, so that they are there when the level
    // ends. The victories cover three cases: no card, three kinds with one card each, and every
    // second monster with three each.
    for (const int id : kCapturesShown) EnvController::_Instance->SetRewardCard({id, 1});
    EndBattle(true, "victory_few_cards");
    _player.LeaveSettlement("Again");
    for (int id = CardData::kFirstMonsterId; id <= CardData::kLastMonsterId; id += 2) {
      EnvController::_Instance->SetRewardCard({id, 3});
    }
    EnvController::_Instance->PickUpGold(1234);
    EndBattle(true, "victory");
    _player.LeaveSettlement("Shop");
  }

  void Draw() {
    Shoot("draw");
    _player.finger().Tap(RequireShowing("CardDraw/Draw"));
    // The two waits catch two moments of one draw: 0.3 seconds after the tap for the opening, and
    // two seconds later for the cards.
    _player.Pause(0.3f);
    Shoot("draw_opening");
    _player.Pause(2);
    Shoot("draw_cards");
    _player.Tap("CardDraw/Award");
    while (!_player.Draw().empty()) continue;
    // The loop above ends at the first draw that brings no card. That leads to this state whatever
    // gold the battles and earlier draws left, so no sum has to be kept in step with the price.
    Shoot("draw_short_of_gold");
  }

  void Rewards() {
    // The world's network is this device, so the flag decides whether the game finds itself
    // online. The rewards screen is left and opened again after the switch, which gives a picture
    // of each state.
    _device.online = false;
    _player.OpenRewards();
    Shoot("rewards_offline");
    _player.Tap("Rewards/Back");
    _device.online = true;
    _player.OpenRewards();
    Shoot("rewards_due");
    for (int offer = 1; offer <= 3; ++offer) {
      _player.Tap(fmt::format("Rewards/Offer_{}", offer));
      if (offer != 2) Shoot(fmt::format("advertisement_{}", offer));
      _player.Pause(HouseAdvertiser::kVideoTime);
      _player.Tap("Advertisement/Close");
      _player.Pause(0.4f);
      Shoot(fmt::format("reward_{}", offer));
      _player.Tap("Rewards/Collect");
    }
    Shoot("rewards_claimed");
    _player.Tap("Rewards/Back");
  }

  /// With every card upgraded and some medals won, it also reads every card, level and medal.
  void Veteran() {
    // Progress is written straight into the save instead of being played for. All of it is written
    // before LeaveDraw, so the deck, level and medal screens are visited only afterwards.
    FileManager::WriteInXML_Normal(MyConst::AlreadyLevel, kLevelCount - 1);
    for (int medal = 1; medal <= kMedalCount; medal += 3) {
      FileManager::WriteInXML_Medal(1, medal, FileManager::_MedalAttribute::_MedalIsHas, "1");
      // The total is kept apart from the medals' own marks, so it has to go up by one with each
      // medal or the two would disagree.
      FileManager::WriteInXML_Normal(MyConst::AllMapMedals, FileManager::LoadInt_Normal(MyConst::AllMapMedals) + 1);
    }
    for (const int id : CardData::Ids()) Upgrade(id);
    _player.LeaveDraw();
    Shoot("deck_veteran");
    for (const int id : CardData::Ids()) {
      if (CardData::IsSkillId(id)) continue;
      // NewPlayer uses the position that this returns. Here the result is dropped, and the call
      // stands for what it does to the deck before the card is tapped.
      _player.FindCard(id);
      if (id == CardData::kLastMonsterId) Shoot("deck_monsters");
      _player.Tap(fmt::format("Deck/Card_{}", id));
      // Shoot proofreads in all three sizes. The other cards are read once, at the size that the
      // last Shoot left, which keeps a walk through every card short.
      std::ranges::count(kUpgradesShown, id) > 0 ? Shoot(fmt::format("details_upgraded_{}", id)) : Proofread();
      _player.Tap("Details/Anywhere");
    }
    _player.Tap("Deck/Back");

    for (int level = kLevelCount; level > kLevelCount - kMapCount; --level) {
      _player.ShowLevel(level);
      Proofread();
    }
    Shoot("levels_veteran");
    _player.Tap("LevelSelection/Medals");
    Shoot("medals");
    for (int medal = 1; medal <= kMedalCount; ++medal) {
      // The first kMapCount steps turn one page each, so the loop that reads the medals reads the
      // pages on its way. Later medals are tapped on the page where the turning stopped.
      if (medal <= kMapCount) _player.Tap("MedalMap/Later");
      _player.Tap(fmt::format("MedalMap/Medal_{}", medal));
      medal == kMedalShown ? Shoot("medal_chosen") : Proofread();
    }
  }

  /// Every third card becomes a gold one.
  static void Upgrade(int id) {
    // Comes first, while the card still holds its old values, which the calls below overwrite.
    CardData::SaveLastCardData(id);
    CardData::SetCardData(id, MyConst::CardData_IsEnable, 1);
    FileManager::WriteInXML_Normal(MyConst::SaveKey(MyConst::CardHaveUp, id), 1);
    for (int column = CardData::kFirstStatColumn; column <= CardData::kLastStatColumn; ++column) {
      const std::optional<StatRange> range = CardData::GetRange(id, column);
      // Columns without a range stay as they are. Card 55 leaves a remainder of 1 when divided by
      // 3, so every stat but the hit points goes to the end of its range; 120 is a multiple of 3,
      // so its hit points go there too. For an energy cost, that end is the lower number.
      if (range && (id % 3 == 0 || column != MyConst::CardData_HP)) CardData::SetCardData(id, column, range->max);
    }
  }

  void EndBattle(bool won, std::string_view name) {
    // Ends the level by a direct call, so the result does not depend on how a fight goes. The
    // twelve seconds let the settlement play out before the picture.
    EnvController::_Instance->LevelOver(won);
    _player.Pause(12);
    Shoot(name);
  }

  void Visit(std::string_view way, std::string_view name, std::string_view wayBack) {
    _player.Tap(way);
    Shoot(name);
    _player.Tap(wayBack);
  }

  // Takes one picture for each size, under a name such as english/1024x768/battle. The texts are
  // read even when the job does not want the file, so a run for a few pictures still checks every
  // screen.
  void Shoot(std::string_view name) {
    for (const Vec2 size : kSizes) {
      _world.SetScreenSize(size);
      _player.finger().Rest();
      Proofread();
      const std::string file = fmt::format("{}/{}x{}/{}", Edition(), RoundToInt(size.x), RoundToInt(size.y), name);
      if (_job.Wants(file)) _job.Save(_job.renderer.Capture(_world), file);
    }
  }

  // Reads the labels of the current screen at the current size. The size is not part of the
  // message and the faults are a set, so a label that overflows in all three sizes gives one line.
  void Proofread() {
    VisitWidgets([this](Node& node, const Placement& place) {
      const auto* label = node.Get<Label>();
      if (label == nullptr || label->Text().empty()) return;
      const auto blame = [&](const char* fault) {
        _faults.insert(fmt::format("{}: {} '{}' {}", Edition(), node.GetName().Text(), label->Text(), fault));
      };
      if (_fonts.Overflows(*label)) blame("overflows");
      if (!_fonts.Missing(label->Text()).empty()) blame("lacks a glyph");
      // A label whose centre lies outside its clip, such as one scrolled out of a list, is not
      // blamed for its place. The two checks above still apply to it.
      if (place.clip.Contains(place.centre) && !InWindow(place.ScreenRect())) blame("leaves the window");
    });
  }

  static const char* Edition() { return WordManager::IsEnglish() ? "english" : "chinese"; }

  const GalleryJob& _job;
  std::set<std::string>& _faults;
  Fonts _fonts;
  TemporaryFolder _save;
  StandInDevice _device;
  // The world keeps the address of the device, so the device must be declared before it: it is
  // then built earlier and destroyed later.
  World _world{1, {.clock = &_device, .network = &_device}};
  // Time passes in the world through this function, which the finger calls for each step. The
  // renderer watches after every step, not just when a picture is captured.
  ScreenGestures _player{Finger(1, [this] {
    _world.Step();
    _job.renderer.Watch(_world);
  })};
};

// Both editions run to the end and all faults are printed before the throw, so one run shows
// everything there is to mend. Each tour is a temporary, gone with its world and save before the
// next one boots.
const GalleryKind kScreens("screens", [](const GalleryJob& job) {
  std::set<std::string> faults;
  for (const auto edition : {WordManager::GameEdition::English, WordManager::GameEdition::Chinese}) {
    ScreenTour(job, edition, faults).Run();
  }
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  if (!faults.empty()) throw std::runtime_error(fmt::format("{} texts do not fit", faults.size()));
});

}  // namespace
}  // namespace tt
