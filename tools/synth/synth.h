// Renders the game's sounds from JSON descriptions: either layers of oscillators and noise
// shaped by envelopes and filters (effects), or a score of tracks played by instruments (music).
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {

constexpr int kRate = 44100;

// A description that cannot be rendered; the message names the offending field.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Audio {
    int channels = 1;
    std::vector<float> samples;  // interleaved, full scale at 1
    size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
};

Audio render(const nlohmann::json& description);

// 16-bit PCM at kRate; throws Error when the file cannot be written.
void writeWav(const std::string& path, const Audio& audio);

}  // namespace synth
