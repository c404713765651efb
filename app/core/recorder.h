// A front end's services behind a recorder that can be switched on: while a walkthrough plays,
// every request is also logged as the headless services log it, so the script's checks of what
// was asked hold; links are then only logged, so a demonstration opens no browser.
#pragma once

#include <string>
#include <vector>

#include "platform/services.h"
#include "platform/stage.h"

namespace cg {

class RecordedSound : public SoundService {
  public:
    RecordedSound(SoundService& real, EventLog& log) : real_(real), log_(log) {}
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

    SoundService& real_;
    EventLog& log_;
    std::vector<Playback> live_;
    int next_ = 1;
};

class RecordedLinks : public LinkService {
  public:
    RecordedLinks(LinkService& real, EventLog& log) : real_(real), log_(log) {}
    void open(const std::string& url) override;
    bool recording = false;

  private:
    LinkService& real_;
    EventLog& log_;
};

class RecordedLifecycle : public LifecycleService {
  public:
    RecordedLifecycle(LifecycleService& real, EventLog& log) : real_(real), log_(log) {}
    void exit() override;
    void keepAwake() override;
    std::string arch() const override { return real_.arch(); }
    bool recording = false;

  private:
    LifecycleService& real_;
    EventLog& log_;
};

class RecordedAdverts : public AdvertService {
  public:
    RecordedAdverts(AdvertService& real, EventLog& log) : real_(real), log_(log) {}
    void init(const std::string& unit) override;
    void requestInterstitial(const std::string& unit) override;
    bool recording = false;

  private:
    AdvertService& real_;
    EventLog& log_;
};

// The recorders over a front end's own services, switched together.
struct RecordedServices {
    RecordedServices(SoundService& s, LinkService& l, LifecycleService& c, AdvertService& a)
        : sound(s, log), links(l, log), lifecycle(c, log), adverts(a, log) {}
    EventLog log;
    RecordedSound sound;
    RecordedLinks links;
    RecordedLifecycle lifecycle;
    RecordedAdverts adverts;

    Services services() { return {&sound, &links, &lifecycle, &adverts, {}}; }
    void record(bool on);
};

}  // namespace cg
