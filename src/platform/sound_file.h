#pragma once
// Sound files: read as the game reads every file (a regular file, with a limit) and
// decoded by SDL_mixer from memory, so a pipe or a device named like a sound is never
// handed to the decoder.
#include <SDL_mixer.h>

#include <string>

namespace ironfield {

// A WAV file's bytes as a chunk; null with the reason when they are not a whole WAV
// sound (only then does the mixer's decoder see them). The mixer must be open. The
// caller frees the chunk.
Mix_Chunk* DecodeSound(const std::string& bytes, std::string& problem);

// The same for a file.
Mix_Chunk* LoadSound(const std::string& path, std::string& problem);

}  // namespace ironfield
