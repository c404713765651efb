// SdlSound: the desktop sound service, a small mixer on SDL's audio device that plays effects over
// the music. A long sound (a recipe's music) streams from its file rather than lying decoded.
#pragma once

#include <SDL_audio.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services.h"

namespace cg {

class SdlSound : public SoundService {
  public:
    // Opens the audio device, asking for 16-bit or float samples (a device may give the other);
    // without one every request does nothing and `error()` says why.
    explicit SdlSound(SDL_AudioFormat format = AUDIO_S16SYS);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    bool ready() const { return device_ != 0; }
    const std::string& error() const { return error_; }

    int play(const std::string& name, const std::string& file, int loops) override;
    void stop(int playback) override;
    void stopAll() override;
    void setVolume(double volume, double pan) override;
    // True while the playback is still sounding.
    bool playing(int playback) const override;

    // What the device was opened with: 44100 Hz stereo, 16-bit or float samples.
    const SDL_AudioSpec& obtained() const { return spec_; }
    // How many decoded sounds are sounding, and whether a long one is streaming.
    int keptPlaying() const;
    bool streaming() const;
    // For meters and tests: `watch` sees every mixed block on the audio thread as it goes to the
    // device; `ended` hears of every playback that ends (there) or is stopped (on the caller's).
    using Watch = void (*)(void* user, const Uint8* mixed, int bytes);
    using Ended = void (*)(int playback);
    void watch(Watch seen, void* user);
    void onEnded(Ended ended);

  private:
    struct Kept;    // a sound decoded whole
    struct Reader;  // the streamed sound's file
    struct Voice {
        int id = 0;
        std::shared_ptr<const Kept> sound;
        size_t frame = 0;
        int plays = 1;  // left, this one included
    };

    static void SDLCALL fill(void* self, Uint8* out, int bytes);
    void mix(Uint8* out, int frames);
    void mixStream(float* into, int frames);
    void feed();
    // Fills the stream's ring from its reader as far as there is room.
    void topUp(std::vector<Sint16>& block);
    // Starts the file on the stream if it is long, plain PCM and the stream is free;
    // 0 when it is to be played decoded instead.
    int stream(const std::string& file, int loops);
    void endStream();
    std::shared_ptr<const Kept> kept(const std::string& file);
    // Lets go of the sounds used longest ago that are not sounding, beyond what is kept loaded.
    void trim(const Kept* keep);

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    std::string error_;
    int next_ = 1;

    // The game thread's own: decoded sounds by file, and when each was last asked for.
    struct Loaded {
        std::shared_ptr<const Kept> sound;  // null for a file that failed to load
        long used = 0;
    };
    std::map<std::string, Loaded> loaded_;
    long uses_ = 0;

    // Shared with the audio thread under the device's lock.
    std::vector<Voice> voices_;
    std::vector<float> mixed_;
    float gainLeft_ = 1, gainRight_ = 1;
    double volume_ = 1, pan_ = 0;
    Watch watch_ = nullptr;
    void* watchUser_ = nullptr;
    Ended ended_ = nullptr;
    int streamId_ = 0;

    // The stream's next frames, read ahead from its file; shared with the reader under
    // `ringMutex_` (taken inside the device's lock, never around it).
    std::mutex ringMutex_;
    std::condition_variable filled_;
    std::vector<Sint16> ring_;
    size_t ringRead_ = 0, ringFilled_ = 0;
    bool streamDrained_ = false;  // the file has given its last frame to the ring

    // The stream's file, read ahead on a thread of its own under `readMutex_`.
    std::unique_ptr<Reader> reader_;
    std::mutex readMutex_;
    std::condition_variable wake_;
    std::atomic<bool> hungry_{false};
    bool quit_ = false;
    std::thread feeder_;
};

}  // namespace cg
