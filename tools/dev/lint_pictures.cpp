// Every picture that a template, a card or a map names has a file, or a rule and a subject to be drawn from.

#include <algorithm>

#include "core/card_data.h"
#include "dev/lint.h"
#include "engine/resources.h"
#include "platform/pictures.h"
#include "platform/studio.h"

namespace tt {
namespace {

bool PictureExists(const std::string& path) {
  if (PictureFile(path)) return true;
  return std::ranges::any_of(Assets().Get<PictureRules>("Textures/drawn").rules, [&](const PictureRule& rule) {
    return path.starts_with(rule.prefix) && rule.kind(rule.from + path.substr(rule.prefix.size()));
  });
}

void CheckPicture(Lint& lint, const std::string& where, const std::string& path) {
  lint.Try([&] {
    if (!PictureExists(path)) lint.Error(where, "there is no picture {}", path);
  });
}

/// Whatever field holds it, a picture's path is told by its folder.
void CheckWritten(Lint& lint, const Value& value) {
  if (value.IsList()) {
    for (const Value& item : value.Items()) CheckWritten(lint, item);
  } else if (value.IsMap()) {
    for (const Value::Entry& entry : value.Entries()) CheckWritten(lint, entry.value);
  } else if (value && value.Text().starts_with("Textures/") && !value.Text().ends_with('/')) {
    CheckPicture(lint, value.Where(), value.Text());
  }
}

void CheckPictures(Lint& lint) {
  lint.ForEachBehaviour([&](const BehaviourPlan& behaviour) {
    for (const Value::Entry& field : behaviour.fields) CheckWritten(lint, field.value);
  });
  for (const int id : CardData::Ids()) {
    const std::string where = fmt::format("card {}", id);
    CheckPicture(lint, where, CardData::PicturePath(id));
    if (CardData::IsArcId(id)) CheckPicture(lint, where, MyConst::SquareArc + CardData::EnglishName(id));
  }
  for (int map = 1; map <= kMapCount; ++map) {
    for (const char* stem : {MyConst::UI_MapImage, MyConst::UI_MedalsBackGound}) {
      CheckPicture(lint, fmt::format("map {}", map), stem + std::to_string(map));
    }
  }
}

const Lint::Check kPictures("pictures", CheckPictures);

}  // namespace
}  // namespace tt
