/*
 * Decodes an Ogg Vorbis file bit by bit into interleaved floats through libvorbisfile. Open gives
 * out only streams in the mixing format, so Read copies samples without converting them.
 */
#include "platform/music_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace tt {

std::unique_ptr<MusicStream> MusicStream::Open(const std::string& path) {
  auto file = std::make_unique<OggVorbis_File>();
  if (ov_fopen(path.c_str(), file.get()) != 0) return nullptr;
  const vorbis_info& format = *ov_info(file.get(), -1);
  const bool fits = format.rate == kSampleRate && format.channels == kSpeakers && ov_streams(file.get()) == 1;
  // Takes the file over before `fits` is acted on, so that the destructor closes a file that is
  // turned down.
  std::unique_ptr<MusicStream> stream(new MusicStream(std::move(file)));
  return fits ? std::move(stream) : nullptr;
}

MusicStream::MusicStream(std::unique_ptr<OggVorbis_File> file) : _file(std::move(file)) {}

MusicStream::~MusicStream() { ov_clear(_file.get()); }

std::span<float> MusicStream::Read(std::span<float> samples) {
  while (!samples.empty()) {
    float** speakers = nullptr;
    // One call may give fewer frames than asked for, hence the loop. Samples come as one array per
    // speaker: i = 5 reads speakers[1][2]. Zero means the end, and an error, which is negative, is
    // treated the same.
    const long frames = ov_read_float(_file.get(), &speakers, static_cast<int>(samples.size()) / kSpeakers, nullptr);
    if (frames <= 0) break;
    for (long i = 0; i < frames * kSpeakers; ++i) samples[i] = speakers[i % kSpeakers][i / kSpeakers];
    samples = samples.subspan(frames * kSpeakers);
  }
  return samples;
}

}  // namespace tt
