// SdlSound: the desktop sound service; SDL2_mixer mixes effects over the music on many channels.
// A long sound (a recipe's music) streams from its file rather than lying decoded in memory.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/services.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace cg {

class SdlSound : public SoundService {
  public:
    // Opens the audio device; without one every request does nothing and `error()` says why.
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    bool ready() const { return open_; }
    const std::string& error() const { return error_; }

    int play(const std::string& name, const std::string& file, int loops) override;
    void stop(int playback) override;
    void stopAll() override;
    void setVolume(double volume, double pan) override;
    // True while the playback is still sounding on its channel.
    bool playing(int playback) const override;

  private:
    // Streams the file on the mixer's one music stream if it is long and the stream is free;
    // 0 when it is played as a chunk instead.
    int stream(const std::string& file, int loops);
    Mix_Chunk* chunk(const std::string& file);
    // Lets go of the sounds used longest ago that are not playing, beyond what is kept loaded.
    void trim(const Mix_Chunk* keep);
    int channelOf(int playback) const;
    void allocate(int channels);

    bool open_ = false;
    std::string error_;
    struct Loaded {
        Mix_Chunk* chunk = nullptr;  // null for a file that failed to load
        long used = 0;
    };
    std::map<std::string, Loaded> chunks_;
    long uses_ = 0;
    std::vector<int> playbackOn_;  // per channel: the playback it was last given
    Mix_Music* music_ = nullptr;   // the file last streamed, kept open to play again
    std::string musicFile_;
    int musicPlayback_ = 0;
    int next_ = 1;
    int volume_;
};

}  // namespace cg
