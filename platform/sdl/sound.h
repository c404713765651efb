// SdlSound: the desktop sound service; SDL2_mixer mixes effects over the music on many channels.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/services.h"

struct Mix_Chunk;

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
    Mix_Chunk* chunk(const std::string& file);
    int channelOf(int playback) const;
    void allocate(int channels);

    bool open_ = false;
    std::string error_;
    std::map<std::string, Mix_Chunk*> chunks_;  // null for a file that failed to load
    std::vector<int> playbackOn_;               // per channel: the playback it was last given
    int next_ = 1;
    int volume_;
};

}  // namespace cg
