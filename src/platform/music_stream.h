#pragma once

#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace tt {

/// The one format that the game's sound is mixed in: floats, left and right interleaved.
inline constexpr int kSampleRate = 44100;
inline constexpr int kSpeakers = 2;

/// An Ogg file that is decoded as it plays.
///
/// SDL_mixer's own streams cannot pass from one file to the next without a gap, and decoding a whole piece ahead
/// would silence the device for as long as that takes.
class MusicStream {
 public:
  /// Null when the file is missing, damaged or not in the mixing format.
  static std::unique_ptr<MusicStream> Open(const std::string& path);
  ~MusicStream();

  /// Fills the front of `samples`, and gives back what is left of it because the file has ended.
  std::span<float> Read(std::span<float> samples);

 private:
  explicit MusicStream(std::unique_ptr<OggVorbis_File> file);

  std::unique_ptr<OggVorbis_File> _file;
};

}  // namespace tt
