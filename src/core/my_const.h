#pragma once

#include <string>

#include "engine/event.h"
#include "engine/layers.h"
#include "engine/math.h"
#include "engine/name.h"

namespace tt {

class Node;

inline constexpr int kLevelCount = 81;
inline constexpr int kMapCount = 27;
inline constexpr int kThemeCount = 9;
/// On each map.
inline constexpr int kMedalCount = 56;
/// The highest monster rating, and the highest card grade.
inline constexpr int kTopRating = 9;

/// The game's shared vocabulary, its event bus and its grid functions. The layers and the board's measures are the
/// engine's `Layer` and `Board`.
struct MyConst {
  /// `Capture` may leave a monster's card in place of its gold; `Flame` sets the target burning.
  enum class AttackType { Normal, Capture, Flame };
  /// A card's placement rule.
  enum class CardPlaceType {
    Ordinary,
    Arbitrarily,
    AgainstWall,
    Superposition,
    Overhead,
    Eliminate,
    EightDir,
    FloorTile
  };

  // Tags.
  static inline const Name TagPlane = TerrainTag::Plane;
  static inline const Name TagWall = TerrainTag::Wall;
  static inline const Name TagStair = TerrainTag::Stair;
  static inline const Name TagForbid = TerrainTag::Forbid;
  static inline const Name TagSlide = TerrainTag::Slide;
  static inline const Name TagAerialLadder = TerrainTag::AerialLadder;
  static inline const Name TagAirPlane = TerrainTag::AirPlane;
  static inline const Name TagReward{"Reward"};
  /// A knocked-out archaeologist, whom no attack seeks.
  static inline const Name TagFinish{"Finish"};
  static inline const Name TagFriendlyForces{"FriendlyForces"};
  static inline const Name TagEnemy{"Enemy"};
  static inline const Name TagCardObj{"CardObj"};

  // Node names.
  /// A protective body, which blasts and medicine skip.
  static inline const Name Defense{"Defense"};
  static inline const Name Bridge{"Bridge"};

  // Messages. The first three activate a unit and carry its card id.
  /// With the card's own values.
  static inline const Name ActionBegin{"ActionBegin"};
  /// With values scaled by the level's rating.
  static inline const Name ActActionBegin_Random{"ActActionBegin_Random"};
  /// For a boss and for the player's monster card.
  static inline const Name ActionBegin_Boss{"ActionBegin_Boss"};
  /// From a monster's attack to its brain.
  static inline const Name HitEnemyBody{"HitEnemyBody"};

  // Animator parameters.
  static inline const Name Act{"Act"};
  static inline const Name Shot{"Shot"};
  static inline const Name Shot2{"Shot2"};
  static inline const Name Idle{"Idle"};
  static inline const Name Run{"Run"};
  static inline const Name JumpUp{"JumpUp"};
  static inline const Name JumpDown{"JumpDown"};

  // Columns of the card tables: of every card,
  static constexpr int CardData_IsEnable = 1;
  static constexpr int CardData_EnlishName = 2;
  static constexpr int CardData_Name = 3;
  static constexpr int CardData_HP = 11;
  static constexpr int CardData_DetailedDescription = 13;
  // of weapons, archaeologists and skills,
  static constexpr int CardData_Damage = 4;
  static constexpr int CardData_SpecialValue = 5;
  static constexpr int CardData_BulletSpeed = 6;
  static constexpr int CardData_RotateSpeed = 7;
  static constexpr int CardData_FiringRate = 8;
  static constexpr int CardData_Range = 9;
  static constexpr int CardData_Consume = 10;
  // and of monsters.
  static constexpr int CardData_Damage_1 = 4;
  static constexpr int CardData_FiringRate_1 = 5;
  static constexpr int CardDtat_BulletSpeed_1 = 6;
  static constexpr int CardData_Damage_2 = 7;
  static constexpr int CardData_FiringRate_2 = 8;
  static constexpr int CardDtat_BulletSpeed_2 = 9;
  static constexpr int CardData_MoveSpeed = 10;
  static constexpr int CardDtat_InductionScope = 12;

  // Keys of the save's "Normal" page. `SaveKey` appends a slot number (from 1) or a card id to the first four.
  static constexpr const char* UseCardIDs = "UseCardIDs";
  static constexpr const char* UseArcCardIDs = "UseArcCardIDs";
  static constexpr const char* CardHaveUp = "CardHaveUp_";
  static constexpr const char* IsGoldCard = "IsGoldCard_";
  static constexpr const char* UseMonsterCardID = "UseMonsterCardID";
  static constexpr const char* AllGold = "AllGold";
  static constexpr const char* EffectVolume = "EffectVolume";
  static constexpr const char* MusicVolume = "MusicVolume";
  static constexpr const char* AlreadyLevel = "AlreadyLevel";
  static constexpr const char* LastLevel = "LastLevel";
  static constexpr const char* LastMapLevel = "LastMapLevel";
  static constexpr const char* AllMapMedals = "AllMapMedals";
  // Keys of its "ADDate" page.
  static constexpr const char* ADDateMissionIsPass = "MissionIsPass";
  static constexpr const char* ADDateHourLastTime = "ADDateHourLast";
  static constexpr const char* ADDateDayLastTime = "ADDateDayLast";
  static constexpr const char* ADDayRewardID = "ADDayRewardID";
  static std::string SaveKey(const char* stem, int number) { return stem + std::to_string(number); }

  // Resource paths.
  static constexpr const char* PoolPath = "Prefabs/Pool";
  static constexpr const char* PoolMonsterPath = "CardObject/Monster/";
  static constexpr const char* PoolArchaeologistPath = "Archaeologists/";
  static constexpr const char* UI_MapImage = "Textures/UI_Map/Map_";
  static constexpr const char* UI_Medal = "Textures/Medals/Medal_";
  static constexpr const char* UI_MedalsBackGound = "Textures/Medals/BG/";
  static constexpr const char* CardBG = "Textures/Card_BG";
  static constexpr const char* SquareArc = "Textures/UIArcCard/SquareArc/";
  static constexpr const char* UseArc = "Textures/UIArcCard/UseArc/";

  // The event bus. These outlive every scene.
  /// The preparation or a break has begun: its length in seconds.
  static inline Event<float> FightCountdownStart;
  static inline Event<> FightCountdownEnd;
  /// An archaeologist's card id, the value of its bar, and the seconds for which it stays invulnerable.
  static inline Event<int, float, float> ArcHPChangeHP;
  /// A knock-out: the archaeologist's card id and node.
  static inline Event<int, Node*> ArcStupor;
  /// The preparation is over.
  static inline Event<> MissonSter;
  static inline Event<> MissonComplete;
  static inline Event<> MissonFail;
  /// A boss wave has been cleared.
  static inline Event<> BreakTime;
  static inline Event<> LevelFinish;
  static inline Event<> QuitLevelOverPanel;
  /// A card id, and whether that card is now in a battle slot.
  static inline Event<int, bool> CardEquipment;
  /// The answers to a move order took too long.
  static inline Event<> PathOvertime;
  static inline Event<> UI_EnterSelectLevelPanel;
  static inline Event<> UI_EnterMapMedalPanel;
  static inline Event<> UI_EnterCardPanel;
  static inline Event<> UI_EnterLuckDraw;
  static inline Event<> UI_EnterADPanel;
  /// The id of the battle card that was taken up.
  static inline Event<int> SelectionCard;
  /// The card id of the archaeologist that a drag added to the selection.
  static inline Event<int> AddArcGrid;

  /// A wave monster has this many times less damage and health than its card.
  static constexpr int AttMagnification = 5;
  static constexpr int DamageRatio(int Damage) { return Damage / AttMagnification; }

  /// The nearest cell centre, at the height of the floor that `Pos` belongs to.
  static Vec3 StipulateObjectPos(Vec3 Pos);
  /// The nearest cell centre, at the same height.
  static Vec3 StipulateObjectPos2D(Vec3 Pos);
  /// Whether both lie on the same floor. A point at exactly y = 0 lies on neither.
  static constexpr bool JudgmentHeight(Vec3 MyPos, Vec3 TargetPos) {
    return (MyPos.y < 0 && TargetPos.y < 0) || (MyPos.y > 0 && TargetPos.y > 0);
  }
  /// Where to drop a pickup: `StartPos`, or a neighbouring cell when it lies over ground that nobody can walk.
  static Vec3 FallCheck(Vec3 StartPos);
};

void Read(const Value& value, MyConst::AttackType& out);
void Read(const Value& value, MyConst::CardPlaceType& out);

}  // namespace tt
