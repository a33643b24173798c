// Sound files as the game loads them: read, then decoded by the mixer it plays them with.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "fuzz_support.h"
#include "platform/sound_file.h"

using namespace ironfield;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No sound card is needed: the dummy driver mixes into nothing.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "no mixer: %s\n", SDL_GetError());
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = FuzzFolder() / "sound.wav";
    WriteFuzzFile(file, data, size);
    std::string problem;
    if (Mix_Chunk* chunk = LoadSound(file.string(), problem)) {
        FUZZ_CHECK(chunk->abuf != nullptr || chunk->alen == 0);
        Mix_FreeChunk(chunk);
    } else {
        FUZZ_CHECK(!problem.empty());
    }
    return 0;
}
