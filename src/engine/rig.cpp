/*
 * Builds a model's animation layers from YAML that defines clips and says which clip each
 * parameter plays. Files are merged from base to model: a later one replaces clips and lines by
 * name, while a parameter keeps the place it first had, because the order of layers decides which
 * one shows. Only after the merge are the lines parsed, so modifiers and moments apply to the
 * final clips. Tracks are then bound to the model's bones.
 */
#include "engine/rig.h"

#include <map>

#include "engine/resources.h"
#include "engine/words.h"

namespace tt {
namespace {

constexpr std::string_view kNoClip = "none";

/// A set of clips, and the lines that say which of them each parameter plays.
struct Rig {
  struct Slot {
    std::string parameter;
    Value line;
    /// The last line that named events, which hold when only the clip is changed.
    Value eventLine;
  };

  static const Rig& Named(Resources& resources, const Value& name) {
    const std::string path = "rigs/" + name.Text();
    // Checked here so that the error points at the line that names the rig.
    if (!resources.Has(path)) name.Fail("there is no rig '" + name.Text() + "'");
    return resources.Get<Rig>(path);
  }

  static Rig Load(Resources& resources, const std::string& path) {
    const Value file = resources.Document(path);
    file.AllowKeys({"extends", "clips", "play"});
    // The base is copied, so amending it leaves the cached rig as it was. A chain that leads back
    // to itself is stopped by the resource cache.
    Rig rig = file["extends"] ? Named(resources, file["extends"]) : Rig{};
    rig.Amend(file);
    return rig;
  }

  [[nodiscard]] const Clip& GetClip(const std::string& name, const Value& where) const {
    const auto found = clips.find(name);
    if (found == clips.end()) where.Fail("there is no clip '" + name + "'");
    return found->second;
  }

  void Amend(const Value& file) {
    for (const auto& [name, value] : file["clips"].Entries()) {
      // `like` copies a clip as it stands at this point, from an earlier file or from higher up in
      // this one. Without it the clip starts empty, even where it replaces one of the same name.
      Clip clip = value["like"] ? GetClip(value["like"].Text(), value["like"]) : Clip{};
      Read(value, clip);
      clips[name] = std::move(clip);
    }
    for (const auto& [parameter, line] : file["play"].Entries()) {
      auto slot = std::ranges::find(slots, parameter, &Slot::parameter);
      if (slot == slots.end()) slot = slots.insert(slot, Slot{parameter});
      slot->line = line;
      // If a base says "Walk send Step at end" and a later file only "Run", the layer plays Run
      // and still sends Step, at the end of Run.
      if (line.Text().find(" send ") != std::string::npos) slot->eventLine = line;
    }
  }

  std::map<std::string, Clip> clips;
  std::vector<Slot> slots;
};

// The words "hit" and "end" are resolved against the clip passed in, so a kept event line follows
// a changed clip. A number must still fit: 2 fails in a clip of length 1.5.
float ReadMoment(Words& words, const Clip& clip) {
  if (words.Take("hit")) return clip.hit;
  if (words.Take("end")) return clip.length;
  const float time = words.Number();
  if (time < 0 || time > clip.length) words.Fail("a moment must lie within its clip");
  return time;
}

/// Reads each "send Message [number] [at moment]" of a line.
std::vector<ClipEvent> ReadEvents(const Value& line, const Clip& clip) {
  Words words(line);
  while (words.Peek() != "send") words.Word("send");
  std::vector<ClipEvent> events;
  while (!words.Done()) {
    if (!words.Take("send")) words.Expected("send");
    // Without "at", the message goes out at the clip's hit moment.
    ClipEvent event{clip.hit, Name(words.Word("a message"))};
    if (words.AtNumber()) event.arg = words.Number();
    if (words.Take("at")) event.time = ReadMoment(words, clip);
    // Inserting after equal times keeps messages of the same moment in written order: A at 2, B at
    // 1, C at 1 become B, C, A.
    events.insert(std::ranges::upper_bound(events, event.time, {}, &ClipEvent::time), event);
  }
  return events;
}

RigLayer ReadLayer(const Rig& rig, const Rig::Slot& slot) {
  Words words(slot.line);
  // The layer holds its own copy of the clip, so mirroring or amplifying it does not affect other
  // parameters that play the same one.
  RigLayer layer{Name(slot.parameter), rig.GetClip(words.Word("a clip"), slot.line)};
  layer.always = slot.parameter == "Idle" || slot.parameter == "Hold";
  while (!words.Done() && words.Peek() != "send") {
    if (words.Take("left")) {
      for (Track& track : layer.clip.tracks) track = track.Mirrored();
    } else if (words.Take("speed")) {
      layer.speed = words.Positive();
    } else if (words.Take("from")) {
      layer.start = ReadMoment(words, layer.clip);
    } else if (words.Take("gain")) {
      const float gain = words.Number();
      for (Track& track : layer.clip.tracks) track.Amplify(Vec3{gain});
    } else {
      words.Expected("left, speed, from, gain or send");
    }
  }
  // The events may come from an older line than the clip does, which is why they are parsed apart
  // from the modifiers.
  if (slot.eventLine) layer.events = ReadEvents(slot.eventLine, layer.clip);
  return layer;
}

/// A model's own clips may name only nodes that it has.
void CheckOwnTracks(const Value& file, const std::function<int(Name)>& findBone) {
  for (const Value::Entry& clip : file["clips"].Entries()) {
    for (const auto& [heading, track] : clip.value.Entries()) {
      const std::size_t space = heading.find(' ');
      const std::string node = heading.substr(0, space);
      // A heading with a space starts with a node's name; one without is not a track. A misspelt
      // node is reported here, before ReadRig drops unmatched tracks without a word.
      if (space != std::string::npos && findBone(Name(node)) < 0) track.Fail("there is no node '" + node + "'");
    }
  }
}

}  // namespace

std::vector<RigLayer> ReadRig(Resources& resources, const std::vector<Value>& files,
                              const std::function<int(Name)>& findBone) {
  Rig rig;
  for (const Value& file : files) {
    // Naming a rig discards everything merged from the files before; this file's own clips and
    // lines then go on top.
    if (file["rig"]) rig = Rig::Named(resources, file["rig"]);
    rig.Amend(file);
    CheckOwnTracks(file, findBone);
  }
  std::vector<RigLayer> layers;
  for (const Rig::Slot& slot : rig.slots) {
    // "none" is applied only after the merge, so a later file can give the parameter a clip again
    // in its old place.
    if (Words(slot.line).Peek() == kNoClip) continue;
    std::vector<Track>& tracks = layers.emplace_back(ReadLayer(rig, slot)).clip.tracks;
    for (Track& track : tracks) track.bone = findBone(track.node);
    std::erase_if(tracks, [](const Track& track) { return track.bone < 0; });
  }
  return layers;
}

}  // namespace tt
