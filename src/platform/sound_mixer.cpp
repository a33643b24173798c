/*
 * Opens the SDL audio subsystem and then the mixer, recording the first failure in problem_, and
 * caches decoded chunks by path for Play; the destructor undoes only the steps that succeeded, in
 * reverse order.
 */
#include "platform/sound_mixer.h"

#include <SDL.h>

#include <cstdio>

#include "platform/sound_file.h"

namespace ironfield {

namespace {

// Enough channels for shots, clicks and explosions at once.
constexpr int kChannels = 16;

}  // namespace

SoundMixer::SoundMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem_ = std::string("no audio device: ") + SDL_GetError();
        return;
    }
    audioStarted_ = true;
    // The mixer runs at 44100 Hz, stereo, with 1024-sample buffers; audioStarted_ is already set,
    // so a failure here still quits the audio subsystem in the destructor.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        problem_ = std::string("the sound mixer could not be opened: ") + Mix_GetError();
        return;
    }
    mixerOpen_ = true;
    Mix_AllocateChannels(kChannels);
}

SoundMixer::~SoundMixer() {
    if (mixerOpen_) {
        // Halting every channel first means no channel is still reading a chunk when it is freed.
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks_)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundMixer::Play(const std::string& path) {
    if (!mixerOpen_) return;
    auto found = chunks_.find(path);
    if (found == chunks_.end()) {
        std::string problem;
        Mix_Chunk* chunk = LoadSound(path, problem);
        if (!chunk) std::fprintf(stderr, "Ironfield: cannot load sound %s: %s\n", path.c_str(), problem.c_str());
        found = chunks_.emplace(path, chunk).first;
    }
    // With every channel busy the sound is dropped, as a busy device would.
    if (found->second) Mix_PlayChannel(-1, found->second, 0);
}

}  // namespace ironfield
