#pragma once
// The recording file (replays/last.irr): a header with a magic number, the format's
// version, the body's sizes and a checksum, then the body packed with zlib. The body
// holds the set-up, the ending and the frames. Anything that is not a whole, intact
// recording of this version is refused with a message for the user.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/error.h"
#include "replay/frame_codec.h"
#include "replay/recording.h"

namespace ironfield {

constexpr uint32_t kRecordingVersion = 1;

// The bytes of the file for a battle whose frames `frames` encoded from
// FirstFrameBase(setup.startClock, setup.options).
std::string EncodeRecording(const BattleSetup& setup, const FrameEncoder& frames, const BattleEnding& ending);

// Reads a recording from the bytes of a file; false with the reason, in words for
// the user, when the bytes are not one.
bool DecodeRecording(std::string_view bytes, Recording& recording, std::string& problem);

// The file around a body: magic number, version, sizes, checksum, the packed body.
// Empty when packing fails.
std::string PackRecordingBody(std::string_view body);

// The body of a file, checked and unpacked; false with the reason.
bool UnpackRecordingBody(std::string_view bytes, std::string& body, std::string& problem);

// Writes the file whole or not at all (the old file stays on failure).
bool WriteRecordingFile(const std::filesystem::path& path, const std::string& bytes, Error& error);

// Saves a new recording as `folder`/last.irr and keeps the one it replaces as
// previous.irr. The old one is copied first and the new one renamed over it, so that
// last.irr holds a whole recording at every moment, the old one or the new one. On
// failure the reason names the file; the new recording is written even when keeping
// the old one fails.
bool SaveLastRecording(const std::filesystem::path& folder, const std::string& bytes, Error& error);

// Reads and decodes the file; false with the reason (file name included).
bool ReadRecordingFile(const std::filesystem::path& path, Recording& recording, std::string& problem);

}  // namespace ironfield
