#pragma once

#include <map>
#include <string>

#include "core/card_data.h"
#include "support/battle_test.h"
#include "units/harm.h"

namespace tt {

/// A battle in which chosen cards are bare templates, so that nothing fights and only the rules are at work.
class PlainCardsTest : public BattleTest {
 protected:
  /// Makes card `id` the base of that name, with these values for its `CardObject`.
  void Define(int id, const std::string& base, const std::string& fields = "", const std::string& more = "") {
    _templates.erase(id);
    _templates.try_emplace(id, CardData::TemplatePath(id) + ".yaml",
                           "extends: bases/" + base + "\nbehaviours: {CardObject: {" + fields + "}}\n" + more);
  }

  static void KnockOut(Node& archaeologist) { Hurt(archaeologist, 100000, MyConst::AttackType::Normal); }

  static bool Shown(std::string_view control) { return BattleControl(control).Active(); }

  std::map<int, ProvidedAsset> _templates;
};

}  // namespace tt
