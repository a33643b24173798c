/*
 * Reads a sound file whole, up to a 16 MiB limit, and checks its WAV chunk layout before SDL_mixer
 * decodes it from memory.
 */
#include "platform/sound_file.h"

#include <SDL.h>

#include "base/error.h"
#include "base/files.h"
#include "platform/wave_header.h"

namespace ironfield {

namespace {

// Far beyond the game's own sounds (tens of kilobytes): a minute of CD-quality stereo.
constexpr size_t kMaxSoundFileBytes = 16u << 20;

}  // namespace

Mix_Chunk* DecodeSound(const std::string& bytes, std::string& problem) {
    if (!CheckWaveFile(bytes, problem)) return nullptr;
    // The stream reads the string's buffer in place, and the 1 passed to Mix_LoadWAV_RW makes the
    // mixer close the stream itself.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) problem = Mix_GetError();
    return chunk;
}

Mix_Chunk* LoadSound(const std::string& path, std::string& problem) {
    std::string bytes;
    Error error;
    if (!ReadWholeFile(path, kMaxSoundFileBytes, bytes, error)) {
        problem = error.description;
        return nullptr;
    }
    return DecodeSound(bytes, problem);
}

}  // namespace ironfield
