/*
 * Passes service requests on to the real services and, while recording, also logs them as events.
 * Links are the exception: a recorded link is logged and not opened. RecordedSound gives out
 * playback ids of its own and maps them to the real ones, and RecordedServices switches all the
 * recorders together over one log.
 */
#include "app/core/recorder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace cg {

int RecordedSound::play(const std::string& name, const std::string& file, int loops) {
    if (recording) log_.add({{"type", "sound"}, {"name", name}, {"loops", loops}});
    int real = real_.play(name, file, loops);
    // A sound that did not start gets an id but no entry, so stopping it later does nothing. While
    // recording it does get an entry, so that its stop is logged.
    if (!real && !recording) return next_++;
    forgetEnded();
    live_.push_back({next_, real, name, recording});
    return next_++;
}

// Keeps the list of playbacks short over a long session; a walkthrough keeps its own, so that
// stopping a sound that has already ended is still logged as the headless service logs it.
void RecordedSound::forgetEnded() {
    // Ended playbacks are looked for only from 64 entries on, which spares short lists the search.
    if (live_.size() < 64) return;
    std::erase_if(live_, [&](const Playback& p) {
        // Entries made while recording are held just as long as recording lasts; afterwards they
        // go once they have ended, like the rest.
        return !(recording && p.recorded) && !real_.playing(p.real);
    });
}

void RecordedSound::stop(int playback) {
    auto it = std::find_if(live_.begin(), live_.end(),
                           [&](const Playback& p) { return p.id == playback; });
    if (it == live_.end()) return;
    if (recording && it->recorded) log_.add({{"type", "stopSound"}, {"name", it->name}});
    real_.stop(it->real);
    live_.erase(it);
}

void RecordedSound::stopAll() {
    if (recording) log_.add({{"type", "stopAllSounds"}});
    real_.stopAll();
    live_.clear();
}

void RecordedSound::setVolume(double volume, double pan) {
    if (recording) log_.add({{"type", "volume"}, {"volume", volume}, {"pan", pan}});
    real_.setVolume(volume, pan);
}

void RecordedLinks::open(const std::string& url) {
    if (recording) {
        log_.add({{"type", "link"}, {"url", url}});
    } else {
        real_.open(url);
    }
}

void RecordedLifecycle::exit() {
    if (recording) log_.add({{"type", "exit"}});
    real_.exit();
}

void RecordedLifecycle::keepAwake() {
    if (recording) log_.add({{"type", "keepAwake"}});
    real_.keepAwake();
}

void RecordedAdverts::init(const std::string& unit) {
    if (recording) log_.add({{"type", "adsInit"}, {"unit", unit}});
    real_.init(unit);
}

void RecordedAdverts::requestInterstitial(const std::string& unit) {
    if (recording) log_.add({{"type", "adsRequest"}, {"unit", unit}});
    real_.requestInterstitial(unit);
}

void RecordedServices::record(bool on) {
    sound.recording = links.recording = on;
    lifecycle.recording = adverts.recording = on;
    // The script's checks are over by now, so the events go; switching on leaves the log as it is.
    if (!on) log.events.clear();
}

}  // namespace cg
