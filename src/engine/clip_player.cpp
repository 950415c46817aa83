/*
 * Fits a clip to the nodes of a template and plays it on each copy. Compile resolves names to
 * places once, and the function it returns only looks those places up in a copy. Animate advances
 * the time, and Show lays offsets on the rest poses from OnCreate, so that errors do not build up
 * between frames.
 */
#include "engine/clip_player.h"

#include "engine/describe.h"
#include "engine/world.h"

namespace tt {

template <>
struct FieldReader<ClipPlayer::Fitted> {
  static auto Compile(const Value& value, const ReferenceScope& scope) {
    Clip clip = value.As<Clip>();
    std::vector<int> places;
    for (Track& track : clip.tracks) {
      const int place = scope.NodeIndex(value.WithText(track.node.Text()));
      // Tracks of one node share a bone: places 7, 7, 4 become bones 0, 0, 1.
      track.bone = static_cast<int>(std::ranges::find(places, place) - places.begin());
      if (track.bone == static_cast<int>(places.size())) places.push_back(place);
    }
    return [clip, places](const TemplateCopy& copy) {
      ClipPlayer::Fitted fitted{clip};
      for (const int place : places) fitted.nodes.push_back(copy.nodes[place]);
      return fitted;
    };
  }
};

TT_DESCRIBE(ClipPlayer) {
  TT_REQUIRED(clip);
  TT_FIELD(loop);
  TT_FIELD(shown);
  TT_HANDLER(Play);
}

void ClipPlayer::OnCreate() {
  for (const Node* moved : clip.nodes) _rest.push_back(moved->LocalPose());
}

void ClipPlayer::OnEnable() {
  _time = 0;
  SetPlaying(loop);
  Show(loop ? 1 : 0);
}

void ClipPlayer::Play() {
  _time = 0;
  SetPlaying(true);
}

void ClipPlayer::SetPlaying(bool playing) {
  _playing = playing;
  if (shown != nullptr) shown->SetActive(playing);
}

void ClipPlayer::Animate() {
  if (!_playing) return;
  _time += DeltaTime();
  // Keeps a looping clip below its length, so that it never reaches the ending below.
  if (loop) _time = std::fmod(_time, clip.clip.length);
  if (_time < clip.clip.length) return Show(1);
  _time = clip.clip.length;
  // Weight 0 puts the nodes back at rest.
  Show(clip.clip.hold ? 1 : 0);
  SetPlaying(false);
}

void ClipPlayer::Show(float weight) {
  std::vector<Offset> offsets(_rest.size());
  clip.clip.Apply(_time, weight, offsets);
  for (std::size_t i = 0; i < _rest.size(); ++i) clip.nodes[i]->SetLocalPose(offsets[i].From(_rest[i]));
}

}  // namespace tt
