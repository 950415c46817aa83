#include "app/preloader.h"

#include <chrono>

#include "core/card_data.h"
#include "core/my_const.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "engine/widgets/widget.h"
#include "platform/pictures.h"

namespace tt {
namespace {

constexpr float kShareOfFrame = 0.25f;
constexpr float kLongestWork = 0.01f;  // seconds
/// The side of a card's picture in the deck and in the battle, in widget units.
constexpr float kCardSide = 100;

}  // namespace

Preloader::Preloader(Pictures& pictures) {
  AddTemplates();
  AddPictures(pictures);
}

void Preloader::AddTemplates() {
  // A scene is too much for one frame, unless the files that it is made of have been read already.
  for (const char* folder : {"models/title", "bases", "Panels", "themes", "maps"}) {
    for (const std::string& path : Assets().List(folder)) _jobs.emplace_back([path] { Assets().Document(path); });
  }
  for (const char* folder : {"Archaeologists", "CardObject", MyConst::PoolPath, "scenes", "Env"}) {
    for (const std::string& path : Assets().List(folder)) _jobs.emplace_back([path] { Assets().Get<Template>(path); });
  }
}

void Preloader::AddPictures(Pictures& pictures) {
  const auto add = [&](const std::string& path) {
    _jobs.emplace_back([&pictures, path] { pictures.Find(path, Vec2(kCardSide * WidgetScale())); });
  };
  for (const int id : CardData::Ids()) {
    add(CardData::PicturePath(id));
    if (!CardData::IsArcId(id)) continue;
    for (const char* folder : {MyConst::SquareArc, MyConst::UseArc}) add(folder + CardData::EnglishName(id));
  }
  for (int medal = 1; medal <= kMedalCount; ++medal) add(MyConst::UI_Medal + std::to_string(medal));
}

void Preloader::Work(float frameSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::duration<double>(std::min(frameSeconds * kShareOfFrame, kLongestWork));
  for (; !_jobs.empty() && Clock::now() < end; _jobs.pop_front()) {
    try {
      _jobs.front()();
    } catch (const ContentError&) {
      continue;  // Whoever needs that file hears of it.
    }
  }
}

}  // namespace tt
