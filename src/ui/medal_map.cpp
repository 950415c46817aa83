/*
 * Runs the medal map, where a map and one of its medals are chosen for a battle, and builds the
 * models that medals show. Changing the map clears the chosen medal and raises _StatisticsMedal,
 * on which each MedalScript looks up its own state for that map. A press on a medal comes back
 * through OnLeftDown and enables the next button, which hands map and medal to EnvController.
 * Medal ids are plain numbers whose range tells the kind of opponent.
 */
#include "ui/medal_map.h"

#include <charconv>

#include "battle/env_controller.h"
#include "core/card_data.h"
#include "core/file_manager.h"
#include "core/word_manager.h"
#include "engine/describe.h"
#include "engine/mesh.h"
#include "engine/model.h"
#include "engine/resources.h"
#include "engine/subject.h"
#include "engine/widgets/controls.h"
#include "ui/panel_manager.h"
#include "ui/series.h"

namespace tt {
namespace {

// Medals count through the single monsters, then the families, then all monsters and the elite.
constexpr int kLastMonsterMedal = CardData::kLastMonsterId - CardData::kFirstMonsterId + 1;
// With 12 monsters and 3 themes, for example, medals 1 to 12 are single monsters, 13 to 15
// families, 16 all monsters, and 17 the elite.
constexpr int kLastFamilyMedal = kLastMonsterMedal + kThemeCount;
constexpr int kAllMonstersMedal = kLastFamilyMedal + 1;

const Phrase kAgainstMonster{"screens.medal_monster"};
const Phrase kAgainstFamily{"screens.medal_family"};
const Phrase kAgainstAll{"screens.medal_all"};
const Phrase kAgainstElite{"screens.medal_elite"};

int MonsterOf(int medal) { return CardData::kFirstMonsterId + medal - 1; }

// The tests go upwards, and each relies on the ones before it having failed. Subtracting
// kLastMonsterMedal turns a family's medal into its theme, counted from 1.
std::string MedalText(int medal) {
  if (medal <= kLastMonsterMedal) return kAgainstMonster.With(CardData::DisplayName(MonsterOf(medal)));
  if (medal <= kLastFamilyMedal) return kAgainstFamily.With(CardData::FamilyName(medal - kLastMonsterMedal));
  return (medal == kAllMonstersMedal ? kAgainstAll : kAgainstElite).Text();
}

/// A monster's medal shows that monster, and a family's its strongest between two others.
std::optional<Subject> MedalSubject(const std::string& path) {
  // To one side and set back in depth; negating x gives the matching place on the other side.
  constexpr Vec3 kFlank{1, 0, -0.8f};
  int medal = 0;
  // Reads the digits after the last underscore, so a path ending in "_7" gives 7. If there is no
  // number, or one too large for an int, medal stays 0 and is turned away below.
  std::from_chars(path.data() + path.rfind('_') + 1, path.data() + path.size(), medal);
  // The medals for all monsters and for the elite get no model here.
  if (medal < 1 || medal > kLastFamilyMedal) return std::nullopt;

  MeshBuilder group;
  const auto stand = [&](int id, Vec3 place) {
    const Model& model = Assets().Get<Model>("models/monsters/" + CardData::EnglishName(id));
    group.Add(model.Still(), glm::translate(Mat4(1), place));
  };
  if (medal <= kLastMonsterMedal) {
    stand(MonsterOf(medal), Vec3(0));
  } else {
    // The last entry of the mix stands in front and the first two beside it, so the mix needs
    // three entries for three different monsters.
    const std::vector<MixEntry> mix = CardData::MonsterMix(medal - kLastMonsterMedal);
    stand(mix.back().id, Vec3(0));
    stand(mix[0].id, kFlank);
    stand(mix[1].id, kFlank * Vec3(-1, 1, 1));
  }
  return Subject{{std::make_shared<const Mesh>(group.Take())}};
}

const SubjectKind kMedal("medal", MedalSubject);

}  // namespace

TT_DESCRIBE(MedalScript) {
  TT_REQUIRED(_BG);
  TT_REQUIRED(_sprite);
  TT_REQUIRED(_NewImage);
  TT_REQUIRED(_goldRim);
  TT_REQUIRED(_blank);
}

void MedalScript::OnCreate() {
  // The id comes first, since the picture's path and the later lookups are built from it.
  MadelID = NumberInName(node());
  _sprite->SetPicture(MyConst::UI_Medal + std::to_string(MadelID));
  _NewImage->SetActive(false);
  MapMedalPanel::_StatisticsMedal.Subscribe(this, &Self::StatisticsMadel);
}

void MedalScript::StatisticsMadel(int MapID) {
  using enum FileManager::_MedalAttribute;
  const bool won = FileManager::LoadFlag_Medal(MapID, MadelID, _MedalIsHas);
  // The _MedalIsNew flag works in reverse: once set, the medal has been seen. The first showing of
  // a won medal finds it unset, writes "1" and lights the mark; the next showing finds it set and
  // leaves the mark off.
  const bool unseen = won && !FileManager::LoadFlag_Medal(MapID, MadelID, _MedalIsNew);
  if (unseen) FileManager::WriteInXML_Medal(MapID, MadelID, _MedalIsNew, "1");
  _BG->SetPicture(MyConst::UI_MedalsBackGound + std::to_string(MapID));
  _NewImage->SetActive(unseen);
  MedalIsLock(!won);
}

// True means locked: a black background and a darkened grey picture, with the blank face in place
// of the rim.
void MedalScript::MedalIsLock(bool IsLook) const {
  _BG->SetColor(IsLook ? Color{0, 0, 0} : Color{});
  _sprite->SetColor(IsLook ? Color{0.5f, 0.5f, 0.5f} : Color{});
  _sprite->SetGrey(IsLook);
  _goldRim->SetActive(!IsLook);
  _blank->SetActive(IsLook);
}

TT_DESCRIBE(MapMedalPanel) {
  TT_REQUIRED(_MedalText);
  TT_REQUIRED(_prompt);
  TT_REQUIRED(_selectObj);
  TT_REQUIRED(_nextButton);
  TT_REQUIRED(_AllMapMedals);
  TT_HANDLER(BackButton);
  TT_HANDLER(NextButton);
}

void MapMedalPanel::OnCreate() {
  MyConst::UI_EnterMapMedalPanel.Subscribe(this, &Self::EnterMapMedals);
  MedalScript::OnLeftDown.Subscribe(this, &Self::OnPointerDown);
}

void MapMedalPanel::EnterMapMedals() {
  _AllMapMedals->SetNumber(FileManager::LoadInt_Normal(MyConst::AllMapMedals, kMapCount * kMedalCount));
  // A stored 0 becomes map 1, as maps count from 1.
  UpdatePresentLevel(std::max(FileManager::LoadInt_Normal(MyConst::LastMapLevel, kMapCount), 1));
}

void MapMedalPanel::UpdatePresentLevel(int levelCount) {
  Base::UpdatePresentLevel(levelCount);
  // The choice belonged to the map shown before, so it is dropped before the medals refresh for
  // the new one.
  Choose(0);
  _StatisticsMedal.Raise(levelCount);
}

// Maps are open from the start. HighestWon keeps its default of 0, so the strip marks none of them
// as won.
int MapMedalPanel::HighestOpen() const { return kMapCount; }

void MapMedalPanel::OnPointerDown(Node* pos, int medalId) {
  Choose(medalId);
  _selectObj->PinTo(*pos);
  Sounds().Sound_Into();
}

void MapMedalPanel::Choose(int medalId) {
  const bool chosen = medalId != 0;
  SelectMedalId = medalId;
  _selectObj->node().SetActive(chosen);
  // Keeps NextButton out of reach without a medal, so it does not pass on an id of 0.
  _nextButton->SetClickable(chosen);
  _prompt->SetActive(!chosen);
  _MedalText->SetText(chosen ? MedalText(medalId) : "");
}

void MapMedalPanel::BackButton() {
  Sounds().Sound_Enter();
  // Also stored by NextButton, so either way out brings the player back to this map.
  FileManager::WriteInXML_Normal(MyConst::LastMapLevel, PresentLevel());
  Panels().SetMapMedalPanel(false);
  Panels().SetSelectLevelPanel(true);
}

void MapMedalPanel::NextButton() {
  Sounds().Sound_Select();
  EnvController::_Instance->SetPresentLevel(PresentLevel());
  EnvController::_Instance->SetMedalLevel(true, PresentLevel(), SelectMedalId);
  FileManager::WriteInXML_Normal(MyConst::LastMapLevel, PresentLevel());
  // The level selection may still be on beneath this panel, so both are closed before the cards
  // open.
  Panels().SetSelectLevelPanel(false);
  Panels().SetMapMedalPanel(false);
  Panels().SetCardPanel(true);
}

TT_DESCRIBE(MiniMapMedal) { TT_REQUIRED(_mMP); }

}  // namespace tt
