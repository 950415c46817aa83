#pragma once

// The words that one line of a model file is made of: a shape, its paint, and where its copies go.

#include <string>
#include <vector>

#include "engine/mesh.h"
#include "engine/words.h"

namespace tt {

/// Named paints. Of two with one name, the one added first holds, so a model can recolour what it builds on.
class Palette {
 public:
  /// `text` is read only when the name is used, and may lean on other names.
  void Add(std::string name, std::string text, Value where);
  /// Adds a map of names.
  void Add(const Value& entries);
  void Add(const Palette& fallback);

  /// Reads the next word of paint, with its figures, into `paint`. Anything that is no keyword must be a colour.
  /// True when it was one.
  bool ReadWord(Words& words, Paint& paint) const;

 private:
  struct Entry {
    std::string name;
    std::string text;
    Value where;
  };

  [[nodiscard]] Paint ReadColor(Words& words) const;

  std::vector<Entry> _entries;
};

/// A pose that may also mirror what it places, from right to left.
struct PartPose {
  Pose pose;
  bool mirrored = false;

  [[nodiscard]] PartPose operator*(const PartPose& child) const;
  [[nodiscard]] Mat4 Matrix() const;
};
inline const PartPose kMirror{.mirrored = true};

/// Reads "at", "turn" or "scale", with its figures, into `pose`; false when the next word is something else.
bool ReadPoseWord(Words& words, Pose& pose);

/// Where the copies of a part or of a piece go. Each repeat multiplies all the copies so far, and the pose words
/// that follow it move them together.
class PartLayout {
 public:
  /// False when the next word is none of its own.
  bool ReadWord(Words& words);
  [[nodiscard]] std::vector<PartPose> Copies() const;

 private:
  void Repeat(const std::vector<PartPose>& repeats);

  std::vector<PartPose> _copies{PartPose{}};
  Pose _pose;
};

/// Reads a whole line such as "box 1 2 1 red at 0 1 0 mirror", and adds its copies within `frame`.
void ReadPart(Words& words, const Palette& palette, const PartPose& frame, MeshBuilder& builder);

}  // namespace tt
