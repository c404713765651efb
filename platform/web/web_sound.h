// WebSound: the sound service on Web Audio. Each sound is synthesised in the page from its
// description the first time it is needed (far smaller to ship than the audio it makes); the
// page's side plays it with exact loop counts once the player's first gesture lets audio start.
#pragma once

#include <map>
#include <string>

#include "platform/services.h"

namespace cg {

class WebSound : public SoundService {
  public:
    int play(const std::string& name, const std::string& file, int loops) override;
    void stop(int playback) override;
    void stopAll() override;
    void setVolume(double volume, double pan) override;
    bool playing(int playback) const override;

    // Synthesises the sound that `file` names (its description is the file's own name with
    // ".json"), once; false when its description is missing or broken.
    bool prepare(const std::string& file);

  private:
    std::map<std::string, bool> prepared_;
    int next_ = 1;
};

}  // namespace cg
