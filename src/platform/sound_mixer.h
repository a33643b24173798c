#pragma once
// WAV sounds through SDL_mixer: each file is loaded once and kept, and every
// play takes a free channel, so sounds overlap as the game fires them.
#include <SDL_mixer.h>

#include <string>
#include <unordered_map>

namespace ironfield {

class SoundMixer {
public:
    // Opens the audio device; on failure Problem() says why and Play does nothing.
    SoundMixer();
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    void Play(const std::string& path);
    const std::string& Problem() const { return problem_; }

private:
    bool audioStarted_ = false;
    bool mixerOpen_ = false;
    std::string problem_;
    // Null marks a file that failed to load, so it is not read again on every play.
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace ironfield
