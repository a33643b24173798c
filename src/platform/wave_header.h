#pragma once
// The chunks of a WAV file, walked before any decoder sees it: a chunk that claims more
// bytes than the file holds must not make the decoder allocate for them.
#include <string>
#include <string_view>

namespace ironfield {

// True when the bytes are a RIFF WAVE file with a format and a data chunk and every
// chunk lies inside the file; otherwise false with the reason.
bool CheckWaveFile(std::string_view bytes, std::string& problem);

}  // namespace ironfield
