// The desktop services behind a recorder that can be switched on: while a walkthrough plays,
// every request is also logged as the headless services log it, so the script's checks of what
// was asked hold; links are then only logged, so a demonstration opens no browser.
#pragma once

#include <string>
#include <vector>

#include "platform/sdl/desktop.h"
#include "platform/sdl/links.h"
#include "platform/sdl/sound.h"
#include "platform/services.h"
#include "platform/stage.h"

namespace cg {

class RecordedSound : public SoundService {
  public:
    RecordedSound(SdlSound& real, EventLog& log) : real_(real), log_(log) {}
    int play(const std::string& name, const std::string& file, int loops) override;
    void stop(int playback) override;
    void stopAll() override;
    void setVolume(double volume, double pan) override;
    bool recording = false;

  private:
    struct Playback {
        int id, real;
        std::string name;
        bool recorded;
    };
    void forgetEnded();

    SdlSound& real_;
    EventLog& log_;
    std::vector<Playback> live_;
    int next_ = 1;
};

class RecordedLinks : public LinkService {
  public:
    RecordedLinks(XdgLinks& real, EventLog& log) : real_(real), log_(log) {}
    void open(const std::string& url) override;
    bool recording = false;

  private:
    XdgLinks& real_;
    EventLog& log_;
};

class RecordedLifecycle : public LifecycleService {
  public:
    RecordedLifecycle(DesktopLifecycle& real, EventLog& log) : real_(real), log_(log) {}
    void exit() override;
    void keepAwake() override;
    std::string arch() const override { return real_.arch(); }
    bool recording = false;

  private:
    DesktopLifecycle& real_;
    EventLog& log_;
};

class RecordedAdverts : public AdvertService {
  public:
    RecordedAdverts(LocalAdverts& real, EventLog& log) : real_(real), log_(log) {}
    void init(const std::string& unit) override;
    void requestInterstitial(const std::string& unit) override;
    bool recording = false;

  private:
    LocalAdverts& real_;
    EventLog& log_;
};

// The desktop's services and their recorders, switched together.
struct DesktopServices {
    SdlSound sound;
    XdgLinks links;
    DesktopLifecycle lifecycle;
    LocalAdverts adverts;
    EventLog log;
    RecordedSound recordedSound{sound, log};
    RecordedLinks recordedLinks{links, log};
    RecordedLifecycle recordedLifecycle{lifecycle, log};
    RecordedAdverts recordedAdverts{adverts, log};

    Services services() {
        return {&recordedSound, &recordedLinks, &recordedLifecycle, &recordedAdverts, {}};
    }
    void record(bool on);
};

}  // namespace cg
