// Reads the 16-bit PCM WAV files that the game ships, for the tests that check them.
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace cgtest {

// Holds a whole file in memory. frames() and seconds() give 0 while the channels or the rate are
// unset, instead of dividing by zero.
struct Wav {
    int channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;  // interleaved
    size_t frames() const { return channels ? samples.size() / static_cast<size_t>(channels) : 0; }
    double seconds() const { return rate ? static_cast<double>(frames()) / rate : 0; }
    int16_t at(size_t frame, int channel) const {
        // The index is not checked: frame 3 of channel 1 in a stereo file is samples[7].
        return samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(channel)];
    }
};

// False when the file is missing or not a plain PCM WAV.
inline bool readWav(const std::string& path, Wav& out) {
    std::ifstream f(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, which the size check below turns down.
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), {});
    // Low byte first. Neither helper checks its offset, so the caller has to.
    auto u16 = [&](size_t o) { return static_cast<unsigned>(b[o] | b[o + 1] << 8); };
    auto u32 = [&](size_t o) { return u16(o) | u16(o + 2) << 16; };
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        return false;
    }
    bool format = false;
    // Walks the chunks from just after the 12-byte header; those it does not know are passed over.
    for (size_t o = 12; o + 8 <= b.size();) {
        size_t size = u32(o + 4), body = o + 8;
        // A chunk that claims more than the file holds ends the reading before anything is copied.
        if (body + size > b.size()) return false;
        if (std::memcmp(b.data() + o, "fmt ", 4) == 0 && size >= 16) {
            // Only integer PCM has the code 1.
            if (u16(body) != 1) return false;
            out.channels = static_cast<int>(u16(body + 2));
            out.rate = static_cast<int>(u32(body + 4));
            out.bits = static_cast<int>(u16(body + 14));
            format = true;
        } else if (std::memcmp(b.data() + o, "data", 4) == 0 && format && out.bits == 16) {
            out.samples.resize(size / 2);
            std::memcpy(out.samples.data(), b.data() + body, out.samples.size() * 2);
            return out.channels > 0;
        }
        // Chunks begin at even offsets, so a body of 5 bytes is followed by one byte of padding.
        o = body + size + (size & 1);
    }
    return false;
}

// Writes a 16-bit stereo file at 44.1 kHz.
inline void writeWav(const std::string& path, const std::vector<int16_t>& interleaved) {
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    // Expects left and right in turn, so the size should be even.
    auto bytes = static_cast<uint32_t>(interleaved.size() * 2);
    f.write("RIFF", 4);
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(2);
    u32(44100);
    // Bytes per second, at 4 bytes a frame.
    u32(44100 * 4);
    u16(4);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    f.write(reinterpret_cast<const char*>(interleaved.data()), bytes);
}

}  // namespace cgtest
