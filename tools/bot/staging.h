#pragma once

#include <filesystem>

#include "engine/math.h"

namespace tt {

class Node;
struct LaunchOptions;

/// Boots the current world straight into the game scene, from where a battle can be jumped into.
void BootIntoGameScene(LaunchOptions launch, const std::filesystem::path& dataFolder);

/// Ends the preparation of the battle that has just begun, and lets no wave come.
void HoldWaves();

// These put a unit on the board and activate it, whatever the rules of placing say. Each throws when the card has no
// template. `facing` is a level direction.

/// A weapon, a skill, or a monster as the player's monster card.
Node& PutCard(int id, Vec3 spot, Vec3 facing = kBack);
Node& SpawnEnemy(int id, Vec3 cell, Vec3 facing = kBack);
Node& SpawnBoss(int id, Vec3 cell, Vec3 facing = kBack);
/// A plain monster on the player's side, with the card's own values.
Node& SpawnAlly(int id, Vec3 cell, Vec3 facing = kBack);

}  // namespace tt
