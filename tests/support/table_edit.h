#pragma once

#include "core/card_data.h"
#include "engine/resources.h"
#include "support/game_test.h"

namespace tt {

struct CellEdit {
  int sheet, row, column;
  std::string text;
};

/// The game's own tables with some cells changed, from the next `CardData::loadCard` on.
inline ProvidedAsset EditedTables(const std::vector<CellEdit>& edits) {
  CardBookData book = CardBookData::Parse(*Assets().ReadFile(CardData::kAssetFile), CardData::kAssetFile);
  for (const CellEdit& edit : edits) book._Tables[edit.sheet].SetValue(edit.row, edit.column, edit.text);
  return {CardData::kAssetFile, book.Format()};
}

}  // namespace tt
