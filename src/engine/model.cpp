/*
 * Turns a model's files into bones, one mesh and animation layers, and answers questions about the
 * resulting tree. Loading lines up a file behind those it extends, then walks their items: a part,
 * a reused piece, or a node that opens a bone and is read in turn. Triangles gather in one builder
 * for each bone and are merged at the end; layers are read after the bones, which they look up by
 * name. Parents stand before their children in the list, and the ancestry test and stance matrices
 * depend on that.
 */
#include "engine/model.h"

#include <cctype>

#include "engine/model_parts.h"
#include "engine/resources.h"

namespace tt {
namespace {

constexpr std::string_view kSharedPalette = "rigs/palette";
constexpr std::string_view kPieces = "models/pieces/";
/// Deeper than any real model: it stops files that build on each other in a circle.
constexpr int kMaxNesting = 12;
constexpr float kEndlessPeriod = 2;

/// Builds a model from its files, and gathers every fault in them.
class ModelReader {
 public:
  explicit ModelReader(Resources& resources) : _resources(resources) {}

  Model Read(const std::string& path) {
    const std::vector<Value> files = Lineage(_resources.Document(path));
    // Parts outside a node go to bone 0. `_parts` must grow with the bones, as one index serves
    // both lists.
    _model.bones.emplace_back();
    _parts.emplace_back();
    ReadFiles(files, {});
    _errors.Try([&] { ReadLayers(files); });
    _errors.ThrowIfAny();

    MeshBuilder whole;
    for (std::size_t bone = 0; bone < _parts.size(); ++bone) {
      whole.SetBone(static_cast<int>(bone));
      whole.Add(_parts[bone].Take(), Mat4{1});
    }
    _model.mesh = whole.Take();
    return std::move(_model);
  }

 private:
  /// Where the lines being read put their parts and nodes.
  struct Context {
    int bone = 0;
    PartPose frame;
    Palette palette;
    int nesting = 0;
  };

  Value Open(const std::string& name, const Value& where, int nesting) {
    const std::string path = name.find('/') == std::string::npos ? std::string(kPieces) + name : name;
    if (!_resources.Has(path)) where.Fail("there is no model '" + path + "'");
    if (nesting > kMaxNesting) where.Fail("'" + path + "' builds on itself");
    return _resources.Document(path);
  }

  /// A file, after those that it extends.
  std::vector<Value> Lineage(const Value& file, int nesting = 0) {
    file.AllowKeys({"extends", "scale", "palette", "parts", "rig", "clips", "play"});
    const Value base = file["extends"];
    // The oldest ancestor comes first: if A extends B and B extends C, the list is C, B, A.
    std::vector<Value> files = base ? Lineage(Open(base.Text(), base, nesting), nesting + 1) : std::vector<Value>{};
    files.push_back(file);
    return files;
  }

  static float ScaleOf(const std::vector<Value>& files) {
    float scale = 1;
    for (const Value& file : files) scale = file["scale"].Or(scale);
    return scale;
  }

  // Palettes go in from the last file back, because the first entry of a name holds and an
  // extending file must win. Parts are read forwards, so that a later file can reopen, strip or
  // move the nodes of an earlier one.
  void ReadFiles(const std::vector<Value>& files, Context context) {
    context.frame.pose.scale *= ScaleOf(files);
    for (auto file = files.rbegin(); file != files.rend(); ++file) context.palette.Add((*file)["palette"]);
    for (const Value& file : files) ReadItems(file["parts"], context);
  }

  void ReadItems(const Value& items, const Context& context) {
    for (const Value& item : items.Items()) _errors.Try([&] { ReadItem(item, context); });
  }

  void ReadItem(const Value& item, const Context& context) {
    if (item.IsMap()) {
      if (item.Entries().size() != 1) item.Fail("each node needs a dash of its own");
      const auto& [heading, contents] = item.Entries().front();
      return ReadNode(Words(heading, item), contents, context);
    }
    Words words(item);
    if (words.Take("use")) return ReadPiece(words, context);
    if (!words.Done() && std::isupper(static_cast<unsigned char>(words.Peek().front())) != 0) {
      return ReadNode(words, {}, context);
    }
    Palette palette = context.palette;
    palette.Add(_resources.Document(kSharedPalette));
    ReadPart(words, palette, context.frame, _parts[context.bone]);
  }

  /// "use Eyes iris=blue at 0 0.4 0.4".
  void ReadPiece(Words& words, const Context& context) {
    const Value file = Open(words.Word("a model"), words.Where(), context.nesting);
    Palette palette;
    PartLayout layout;
    while (!words.Done()) {
      if (layout.ReadWord(words)) continue;
      const std::size_t sign = words.Peek().find('=');
      if (sign == std::string_view::npos) words.Expected("a place or name=colour");
      const std::string swap = words.Word("name=colour");
      palette.Add(swap.substr(0, sign), swap.substr(sign + 1), words.Where());
    }
    // The order of adding is the order of precedence: the swaps on this line, then the palette
    // around it, and last, in ReadFiles, the piece's own. So iris=blue beats the iris that the
    // piece defines.
    palette.Add(context.palette);
    for (const PartPose& copy : layout.Copies()) {
      ReadFiles(Lineage(file), {context.bone, context.frame * copy, palette, context.nesting + 1});
    }
  }

  /// Reads a node's heading and contents, and for a mirrored one does so again from the other side.
  void ReadNode(const Words& heading, const Value& contents, Context context) {
    if (!ReadSide(heading, contents, context)) return;
    const Name name(heading.Peek());
    if (OtherSide(name) == name) heading.Fail("the name of a mirrored node must end in R or L");
    // Multiplying flips the side instead of setting it, so a mirrored node inside a mirrored one
    // gets its unmirrored side here.
    context.frame = context.frame * kMirror;
    ReadSide(heading, contents, context);
  }

  /// True when the heading asks for a mirror image.
  bool ReadSide(Words heading, const Value& contents, Context context) {
    const Name written(heading.Word("a node"));
    const bool mirrored = context.frame.mirrored;
    const int bone = OpenBone(mirrored ? OtherSide(written) : written, heading, context);
    bool paired = false;
    while (!heading.Done()) {
      if (heading.Take("mirror")) {
        paired = true;
      } else if (heading.Take("hidden")) {
        _model.bones[bone].hidden = true;
      } else if (heading.Take("bare")) {
        // Drops the parts that earlier files or lines put on this bone; the contents are read
        // afterwards and stay.
        _parts[bone] = {};
      } else if (!ReadRest(heading, context.frame, _model.bones[bone].rest)) {
        Track track = ReadEndless(heading);
        track.bone = bone;
        _model.endless.push_back(mirrored ? track.Mirrored() : track);
      }
    }
    context.bone = bone;
    // The bone already holds the frame's position and rotation, so passing them on would apply
    // them twice. OpenBone leaves the scale out, so that must travel down, along with the side.
    context.frame = {{.scale = context.frame.pose.scale}, mirrored};
    ReadItems(contents, context);
    return paired;
  }

  /// The bone of that name, which is made under the context's bone unless it is there already.
  int OpenBone(Name name, const Words& heading, const Context& context) {
    const int known = _model.FindBone(name);
    if (known >= 0) {
      // A bone may be opened again from itself or from above it, and then gathers more parts.
      // Elsewhere the name is an error, since names identify bones across the whole model.
      if (!_model.IsWithin(known, context.bone)) heading.Fail("there is a node '" + name.Text() + "' elsewhere");
      return known;
    }
    if (_model.bones.size() == Model::kMaxBones) heading.Fail("the model has too many nodes");
    _model.bones.push_back({name, context.bone, {context.frame.pose.position, context.frame.pose.rotation}});
    _parts.emplace_back();
    return static_cast<int>(_model.bones.size()) - 1;
  }

  /// Changes only what the word names, so that a node can be opened again just to move it.
  static bool ReadRest(Words& heading, const PartPose& frame, Pose& rest) {
    const std::string word(heading.Peek());
    PartPose written;
    if (!ReadPoseWord(heading, written.pose)) return false;
    if (word == "at") rest.position = (frame * written).pose.position;
    if (word == "turn") rest.rotation = (frame * written).pose.rotation;
    if (word == "scale") rest.scale = written.pose.scale;
    return true;
  }

  static Track ReadEndless(Words& heading) {
    Track track{.wave = {.period = kEndlessPeriod}};
    if (heading.Take("spin")) {
      // Replaces the whole wave, so a spin without "every" runs at the wave's own default period,
      // not at kEndlessPeriod.
      track.wave = {.kind = Wave::Kind::Spin};
    } else if (heading.Take("bob")) {
      track.channel = Channel::Move;
    } else if (heading.Take("pulse")) {
      track.channel = Channel::Scale;
    } else if (!heading.Take("sway")) {
      heading.Expected("at, turn, scale, mirror, hidden, bare, spin, sway, bob or pulse");
    }
    track.wave.size = heading.Vector();
    if (heading.Take("every")) track.wave.period = heading.Positive();
    if (heading.Take("phase")) track.wave.phase = heading.Number();
    return track;
  }

  void ReadLayers(const std::vector<Value>& files) {
    _model.layers = ReadRig(_resources, files, [&](Name name) { return _model.FindBone(name); });
    std::vector<Offset> stance(_model.bones.size());
    for (RigLayer& layer : _model.layers) {
      for (Track& track : layer.clip.tracks) {
        // Moves are lengths, so they must grow with the model's scale. This comes before Apply, so
        // that the stance takes the scaled moves.
        if (track.channel == Channel::Move) track.Amplify(Vec3{ScaleOf(files)});
        _model.bones[track.bone].animated = true;
      }
      // Only layers that always play shape the stance; endless motion marks its bones as animated
      // but is left out.
      if (layer.always) layer.clip.Apply(0, 1, stance);
    }
    for (const Track& track : _model.endless) _model.bones[track.bone].animated = true;
    for (std::size_t i = 0; i < stance.size(); ++i) _model.bones[i].stance = stance[i].From(_model.bones[i].rest);
  }

  Resources& _resources;
  Model _model;
  std::vector<MeshBuilder> _parts;  // By bone.
  ErrorList _errors;
};

}  // namespace

Model Model::Load(Resources& resources, const std::string& path) { return ModelReader(resources).Read(path); }

int Model::FindBone(Name name) const {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

// Climbs from parent to parent, which ends because a parent's index is the lower one. If bone 3
// hangs from bone 0, asking whether 3 is within 1 steps from 3 to 0, stops there and gives false.
// A bone counts as within itself.
bool Model::IsWithin(int bone, int ancestor) const {
  while (bone > ancestor) bone = bones[bone].parent;
  return bone == ancestor;
}

std::vector<Mat4> Model::StanceMatrices() const {
  std::vector<Pose> poses;
  std::vector<Mat4> matrices;
  for (const Bone& bone : bones) {
    // Parents come first, so one pass is enough. Bone 0 gets no pose here, since the node that
    // wears the model places it.
    poses.push_back(bone.parent < 0 ? Pose{} : poses[bone.parent] * bone.stance);
    // A zero matrix marks a hidden bone and is handed on to its children, so a whole branch
    // vanishes while the indices still match the bones.
    const bool hidden = bone.hidden || (bone.parent >= 0 && matrices[bone.parent] == Mat4{0});
    matrices.push_back(hidden ? Mat4{0} : poses.back().Matrix());
  }
  return matrices;
}

Mesh Model::Still() const {
  MeshBuilder builder;
  builder.Add(mesh, StanceMatrices());
  return builder.Take();
}

// An empty value gives null, which callers must expect; a name without a model is a fault of the
// value.
void Read(const Value& value, const Model*& model) {
  if (value && !Assets().Has(value.Text())) value.Fail("there is no model '" + value.Text() + "'");
  model = value ? &Assets().Get<Model>(value.Text()) : nullptr;
}

}  // namespace tt
