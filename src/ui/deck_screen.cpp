/*
 * Runs the deck screen, where cards move from the inventory into the battle slots. Cells and slots
 * report through static events; UIKnapsackManager answers them, keeping the cell being dragged in
 * _DragUIGrid and the picture shown for it in _dragObject, and puts a card into a slot through
 * Equip. After a change to the slots ComputeUseGrid decides whether the start button can be
 * pressed. Starting a battle hands the cards to GameController and saves the weapon, archaeologist
 * and monster slots, which Start reads back. DeckGuide just watches the manager and points at the
 * first gap.
 */
#include "ui/deck_screen.h"

#include "battle/game_controller.h"
#include "core/card_data.h"
#include "core/file_manager.h"
#include "engine/describe.h"
#include "engine/widgets/controls.h"
#include "engine/world.h"
#include "ui/battle_slots.h"
#include "ui/card_details.h"
#include "ui/card_progress.h"
#include "ui/inventory_cells.h"
#include "ui/panel_manager.h"

namespace tt {
namespace {

constexpr int kMostGoldShown = 99'999'999;
constexpr float kGuideTime = 2;  // seconds for one trip of the hand

// The saved keys count from 1, so the slot at index 0 is asked for as number 1.
std::string SlotKey(const char* stem, std::size_t index) { return MyConst::SaveKey(stem, static_cast<int>(index) + 1); }

std::vector<int> CardsIn(const std::vector<UIUseCardGrid*>& slots) {
  std::vector<int> cards;
  for (const UIUseCardGrid* slot : slots) cards.push_back(slot->CardId());
  return cards;
}

void SaveCards(const char* stem, const std::vector<int>& cards) {
  for (std::size_t i = 0; i < cards.size(); ++i) FileManager::WriteInXML_Normal(SlotKey(stem, i), cards[i]);
}

void Equip(UIUseCardGrid& slot, int id) {
  // The cell of the replaced card must hear that it is free again, or it would stay faded. An id
  // of 0 is an empty slot, with no cell to tell.
  if (slot.CardId() != 0) MyConst::CardEquipment.Raise(slot.CardId(), false);
  MyConst::CardEquipment.Raise(id, true);
  slot.UpdateCard(id);
}

}  // namespace

TT_DESCRIBE(UIItem) { TT_REQUIRED(_image); }

void UIItem::drafting(int id) const { _image->SetPicture(SquarePicture(id)); }

TT_DESCRIBE(UIKnapsackManager) {
  TT_REQUIRED(_dragItem);
  TT_REQUIRED(_dragUseItem);
  TT_REQUIRED(_frame);
  TT_REQUIRED(_DetailsPanel);
  TT_REQUIRED(UseGrids);
  TT_REQUIRED(ArcUseGrids);
  TT_REQUIRED(SkillUseGrids);
  TT_REQUIRED(MonsterGrid);
  TT_REQUIRED(_startGameButton);
  TT_REQUIRED(_rewardbutton);
  TT_REQUIRED(GemNumberText);
  TT_REQUIRED(_weaponShelf);
  TT_REQUIRED(_monsterShelf);
  TT_HANDLER(StartGameButton);
  TT_HANDLER(BackButton);
  TT_HANDLER(LuckDrawButton);
  TT_HANDLER(ShowMonsters);
}

void UIKnapsackManager::OnCreate() {
  UIGrid::OnLeftBeginDrag.Subscribe(this, &Self::UIGrid_OnLeftBeginDrag);
  UIGrid::OnleftEndDrag.Subscribe(this, &Self::UIGrid_OnleftEndDrag);
  UIGrid::OnRightUpClick.Subscribe(this, &Self::UIGridOnRightUpClick);
  UIUseCardGrid::OnEnter.Subscribe(this, &Self::UseGridEnter);
  UIUseCardGrid::OnExit.Subscribe(this, &Self::UseGridExit);
  UIUseCardGrid::DestroyItem.Subscribe(this, &Self::UseGridDestroyItem);
  MyConst::UI_EnterCardPanel.Subscribe(this, &Self::EnterCardPanel);
}

// Both shelves have been active until now, so that every cell hears of the saved deck.
void UIKnapsackManager::Start() {
  for (std::size_t i = 0; i < UseGrids.size(); ++i) LoadSlot(*UseGrids[i], SlotKey(MyConst::UseCardIDs, i));
  for (std::size_t i = 0; i < ArcUseGrids.size(); ++i) LoadSlot(*ArcUseGrids[i], SlotKey(MyConst::UseArcCardIDs, i));
  LoadSlot(*MonsterGrid, MyConst::UseMonsterCardID);
  ComputeUseGrid();
  _monsterShelf->SetActive(false);
}

void UIKnapsackManager::LoadSlot(UIUseCardGrid& slot, const std::string& key) {
  const int id = FileManager::LoadInt_Normal(key);
  // A saved id is checked like a dropped card, and must also exist and be unlocked. Slots are
  // filled in turn, so a weapon saved twice stays in the first slot and leaves the second empty.
  if (CardData::Exists(id) && CardData::IsUnlocked(id) && Fits(slot, id)) Equip(slot, id);
}

void UIKnapsackManager::EnterCardPanel() {
  GemNumberText->SetNumber(std::min(FileManager::Gold(), kMostGoldShown));
  _rewardbutton->SetClickable(FileManager::LoadInt_Normal(MyConst::AlreadyLevel, kLevelCount) > 0);
  EndDrag();
}

void UIKnapsackManager::ShowMonsters(bool monsters) {
  Sounds().Sound_Into2();
  EndDrag();  // A hidden cell would never end its own.
  _weaponShelf->SetActive(!monsters);
  _monsterShelf->SetActive(monsters);
}

void UIKnapsackManager::Update() {
  if (_dragObject != nullptr) _dragObject->node().Get<Widget>()->SetScreenPosition(TheWorld().input().Pointer());
}

void UIKnapsackManager::UIGrid_OnLeftBeginDrag(int CardId, UIGrid* uiGrid) {
  if (Dragging()) return;
  _DetailsPanel->BackButton();
  _DragUIGrid = uiGrid;
  uiGrid->Draging(true);
  _dragItem->drafting(CardId);
  _dragUseItem->drafting(CardId);
  ShowDragged(_dragItem);
}

void UIKnapsackManager::UseGridEnter(UIUseCardGrid* UseCardGrid) {
  // _dragObject equals _dragItem only during a drag that is not over an accepting slot, so
  // _DragUIGrid is set here whenever its card is asked for.
  if (_dragObject != _dragItem || !UseCardGrid->Accepts(_DragUIGrid->CardId())) return;
  Sounds().Sound_Into();
  ShowDragged(_dragUseItem);
  _frame->PinTo(UseCardGrid->node());
  UseCardGrid->DragEnter();
}

void UIKnapsackManager::UseGridExit() {
  if (Dragging()) ShowDragged(_dragItem);
}

void UIKnapsackManager::UIGrid_OnleftEndDrag(Node* target) {
  if (!Dragging()) return;
  // The id is read before EndDrag, which forgets the cell it comes from.
  const int id = _DragUIGrid->CardId();
  EndDrag();
  auto* slot = target != nullptr ? target->Get<UIUseCardGrid>() : nullptr;
  if (slot == nullptr || !Fits(*slot, id)) return Sounds().Sound_Back();
  Sounds().Sound_Select();
  Equip(*slot, id);
  ComputeUseGrid();
}

void UIKnapsackManager::EndDrag() {
  if (UIGrid* cell = std::exchange(_DragUIGrid, nullptr)) cell->Draging(false);
  ShowDragged(nullptr);
}

void UIKnapsackManager::ShowDragged(UIItem* picture) {
  _dragObject = picture;
  _dragItem->node().SetActive(picture == _dragItem);
  _dragUseItem->node().SetActive(picture == _dragUseItem);
  _frame->node().SetActive(picture == _dragUseItem);
}

void UIKnapsackManager::UseGridDestroyItem() {
  Sounds().Sound_Back();
  ComputeUseGrid();
}

void UIKnapsackManager::UIGridOnRightUpClick(int id) {
  if (Dragging()) return;
  Sounds().Sound_Enter();
  _DetailsPanel->GridPinter(id);
}

// The skill and monster slots are not in the list, so they neither hold back the start button nor
// get pointed at by the guide.
std::vector<UIUseCardGrid*> UIKnapsackManager::NeededSlots() const {
  std::vector<UIUseCardGrid*> slots = UseGrids;
  slots.insert(slots.end(), ArcUseGrids.begin(), ArcUseGrids.end());
  return slots;
}

// A card may fill just one needed slot: if card 7 is in the second slot, the fourth turns it away,
// and so does the second itself.
bool UIKnapsackManager::Fits(const UIUseCardGrid& slot, int id) const {
  return slot.Accepts(id) && std::ranges::count(NeededSlots(), id, &UIUseCardGrid::CardId) == 0;
}

UIUseCardGrid* UIKnapsackManager::FirstGap() const {
  const std::vector<UIUseCardGrid*> slots = NeededSlots();
  const auto gap = std::ranges::find(slots, 0, &UIUseCardGrid::CardId);
  return gap != slots.end() ? *gap : nullptr;
}

void UIKnapsackManager::ComputeUseGrid() const { _startGameButton->SetClickable(FirstGap() == nullptr); }

bool UIKnapsackManager::Leave() {
  if (Dragging()) {
    Sounds().Sound_Back();
    return false;
  }
  _DetailsPanel->BackButton();
  Panels().SetCardPanel(false);
  return true;
}

void UIKnapsackManager::StartGameButton() {
  if (!Leave()) return;
  Sounds().Sound_Select();
  GameController& battle = *GameController::_Instance;
  battle.UseWeaponCards = CardsIn(UseGrids);
  battle.UseArcCards = CardsIn(ArcUseGrids);
  battle.SkillCardIds = CardsIn(SkillUseGrids);
  battle.MonsterCardId = MonsterGrid->CardId();
  SaveCards(MyConst::UseCardIDs, battle.UseWeaponCards);
  SaveCards(MyConst::UseArcCardIDs, battle.UseArcCards);
  FileManager::WriteInXML_Normal(MyConst::UseMonsterCardID, battle.MonsterCardId);
  StartBattle();
  FileManager::XmlSave();
}

void UIKnapsackManager::BackButton() {
  if (!Leave()) return;
  Sounds().Sound_Enter();
  Panels().SetSelectLevelPanel(true);
}

void UIKnapsackManager::LuckDrawButton() {
  if (!Leave()) return;
  Sounds().Sound_Enter();
  Panels().SetLuckDrawPanel(true);
}

TT_DESCRIBE(DeckGuide) {
  TT_REQUIRED(_deck);
  TT_REQUIRED(_hand);
  TT_REQUIRED(_advice);
  TT_REQUIRED(_startGlow);
}

void DeckGuide::Animate() {
  const UIUseCardGrid* gap = _deck->FirstGap();
  const UIGrid* card = gap != nullptr && !_deck->Dragging() ? FreeCardFor(*gap) : nullptr;
  _advice->SetActive(gap != nullptr);
  _startGlow->SetActive(gap == nullptr);
  _hand->node().SetActive(card != nullptr);
  // The part of a trip that is done, from 0 up to 1: a frame of 0.1 s adds 0.05, and 0.98 wraps to
  // 0.03. Without a card it goes back to 0, so the next trip starts at the card.
  _time = card != nullptr ? std::fmod(_time + TheWorld().RealDelta() / kGuideTime, 1.f) : 0;
  if (card == nullptr) return;

  // The hand rests on the card for the first quarter and on the slot for the last: of 2 s it
  // travels from 0.5 s to 1.5 s, and is halfway at 1 s.
  const float way = glm::smoothstep(0.25f, 0.75f, _time);
  _hand->SetScreenPosition(Lerp(ScreenPositionOf(card->node()), ScreenPositionOf(gap->node()), way));
  _hand->SetAlpha(glm::smoothstep(0.f, 0.15f, _time) - glm::smoothstep(0.85f, 1.f, _time));
}

const UIGrid* DeckGuide::FreeCardFor(const UIUseCardGrid& slot) const {
  for (const UIGrid* card : node().GetAllInTree<UIGrid>()) {
    if (!card->Live() || !card->IsFree() || !slot.Accepts(card->CardId())) continue;
    // A cell whose centre lies outside its own placement is out of view, and the hand should not
    // set off from there.
    if (const Placement place = PlacementOf(card->node()); place.Contains(place.centre)) return card;
  }
  return nullptr;
}

}  // namespace tt
