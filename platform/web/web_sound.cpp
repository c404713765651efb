/*
 * Renders a sound's JSON description to samples, hands them to the page under the sound's file
 * name, and starts playbacks by that name. play() runs prepare() first, so the page is given the
 * buffer before cga_play() names it. stop() and playing() then refer to a playback by the number
 * play() returned.
 */
#include "platform/web/web_sound.h"

#include <cstdio>
#include <fstream>

#include "tools/synth/synth.h"

namespace cg {

extern "C" {
// The page's side, in sound.js.
void cga_buffer(const char* file, const float* samples, int frames, int channels, int rate);
void cga_play(int playback, const char* file, int loops);
void cga_stop(int playback);
void cga_stop_all();
void cga_volume(double volume, double pan);
int cga_playing(int playback);
}

namespace {

// A dot counts as an extension only after the last slash: "a/c.mp3" gives "a/c.json", while
// "a.b/c" gives "a.b/c.json".
std::string descriptionOf(const std::string& file) {
    const size_t slash = file.rfind('/');
    const size_t dot = file.rfind('.');
    const bool ext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (ext ? file.substr(0, dot) : file) + ".json";
}

}  // namespace

bool WebSound::prepare(const std::string& file) {
    auto it = prepared_.find(file);
    if (it != prepared_.end()) return it->second;
    const std::string path = descriptionOf(file);
    bool ok = false;
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cookgame: no sound description %s\n", path.c_str());
    } else {
        try {
            const synth::Audio audio = synth::render(nlohmann::json::parse(in));
            cga_buffer(file.c_str(), audio.samples.data(), int(audio.frames()), audio.channels,
                       synth::kRate);
            ok = audio.frames() > 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "cookgame: %s: %s\n", path.c_str(), e.what());
        }
    }
    // Failures are remembered too, so a missing or broken description is reported once and not
    // tried again.
    prepared_[file] = ok;
    return ok;
}

int WebSound::play(const std::string&, const std::string& file, int loops) {
    if (!prepare(file)) return 0;
    // Numbers start at 1, which leaves 0 to tell the caller that nothing was started.
    const int id = next_++;
    cga_play(id, file.c_str(), loops);
    return id;
}

void WebSound::stop(int playback) {
    cga_stop(playback);
}

void WebSound::stopAll() {
    cga_stop_all();
}

void WebSound::setVolume(double volume, double pan) {
    cga_volume(volume, pan);
}

bool WebSound::playing(int playback) const {
    return cga_playing(playback) != 0;
}

}  // namespace cg
