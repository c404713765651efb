/*
 * Plays sounds by mixing them in SDL's audio callback. play() gives a large file to the single
 * stream, which a feeder thread reads piece by piece into a ring, and decodes other files whole
 * into a small cache whose entries the voices share. fill() passes each buffer to mix(), which
 * adds up the ring and the voices and applies the gains. readMutex_ covers reader_, ringMutex_
 * covers the ring, and the device lock covers voices, playback ids and gains. Where several are
 * held, they are taken in the order read, device, ring.
 */
#include "platform/sdl/sound.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace cg {
namespace {

constexpr int kRate = 44100;
// play() refuses a sound beyond this many, which keeps voices_ within the storage reserved for it.
constexpr int kMaxVoices = 256;
// Files from this size up (six seconds of CD-quality stereo) are read as they play: decoded,
// a recipe's music would take as much memory as all of its art.
constexpr std::uintmax_t kStreamedBytes = std::uintmax_t(1) << 20;
// The effects used last stay decoded, a screen's worth (the clicks and pours replayed most);
// one used longer ago is read again when it comes back.
constexpr size_t kKeptBytes = size_t(2) << 20;
// A second of the stream is read ahead, so a slow disk is heard only after that long.
constexpr size_t kRingFrames = kRate;
constexpr size_t kReadBytes = 16 << 10;

// Holds off the audio callback for as long as it lives, so what mix() reads can be changed. Keep
// its scope short and free of disk work, or the sound breaks up.
struct Guard {
    SDL_AudioDeviceID device;
    explicit Guard(SDL_AudioDeviceID d) : device(d) { SDL_LockAudioDevice(device); }
    ~Guard() { SDL_UnlockAudioDevice(device); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
};

// Put together byte by byte, so the result does not depend on the machine's byte order: 0x44, 0xAC
// gives 0xAC44, or 44100.
unsigned le16(const Uint8* b) {
    return static_cast<unsigned>(b[0] | b[1] << 8);
}
Uint32 le32(const Uint8* b) {
    return le16(b) | static_cast<Uint32>(le16(b + 2)) << 16;
}

}  // namespace

// Turns samples of any form SDL reads into the mixer's: 16-bit stereo at 44100 Hz. SDL's
// resampler keeps back its last frames until more input follows, so the end is pushed through
// with silence and what comes out is cut at the length the input makes.
class ToMixer {
  public:
    ToMixer(SDL_AudioFormat format, int channels, int rate)
        : stream_(SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, 2,
                                     kRate)),
          silence_(format == AUDIO_U8 ? 0x80 : 0),
          frameBytes_(SDL_AUDIO_BITSIZE(format) / 8 * channels),
          rate_(static_cast<Uint64>(rate)) {}
    ~ToMixer() {
        if (stream_) SDL_FreeAudioStream(stream_);
    }
    ToMixer(const ToMixer&) = delete;
    ToMixer& operator=(const ToMixer&) = delete;

    bool ok() const { return stream_ != nullptr && frameBytes_ > 0; }
    // ok() must hold first, since the division needs a nonzero frame size. The frames counted here
    // decide where available() cuts the end.
    bool put(const void* data, int bytes) {
        in_ += static_cast<Uint64>(bytes / frameBytes_);
        return SDL_AudioStreamPut(stream_, data, bytes) == 0;
    }
    bool finish() {
        finished_ = true;
        // These 4096 frames are left out of in_, so they push the real end through without
        // lengthening the sound.
        std::vector<Uint8> silence(static_cast<size_t>(frameBytes_) * 4096, silence_);
        return SDL_AudioStreamPut(stream_, silence.data(), static_cast<int>(silence.size())) == 0 &&
               SDL_AudioStreamFlush(stream_) == 0;
    }
    // The frames that can be taken now; once finished, all that are left.
    size_t available() const {
        auto ready = static_cast<Uint64>(std::max(SDL_AudioStreamAvailable(stream_), 0) / 4);
        // The length is rounded up: 1001 frames at 48000 Hz make 919.7 at 44100 Hz, so 920 may be
        // taken in all, less those already given out.
        if (finished_) ready = std::min(ready, (in_ * kRate + rate_ - 1) / rate_ - out_);
        return static_cast<size_t>(ready);
    }
    // Needs room for two samples per frame. It may return fewer frames than asked for, and 0 when
    // SDL reports an error.
    size_t get(Sint16* into, size_t frames) {
        frames = std::min(frames, available());
        const int got =
            frames ? SDL_AudioStreamGet(stream_, into, static_cast<int>(frames * 4)) : 0;
        out_ += static_cast<Uint64>(std::max(got, 0) / 4);
        return static_cast<size_t>(std::max(got, 0) / 4);
    }
    bool finished() const { return finished_; }

  private:
    SDL_AudioStream* stream_;
    Uint8 silence_;
    int frameBytes_;
    Uint64 rate_, in_ = 0, out_ = 0;
    bool finished_ = false;
};

struct SdlSound::Kept {
    // Interleaved stereo; a sound whose two sides are alike (every mono file) keeps one, which
    // the mixer sounds on both, and takes half the memory.
    std::vector<Sint16> samples;
    size_t channels = 2;
    size_t frames() const { return samples.size() / channels; }
    size_t bytes() const { return samples.size() * sizeof(Sint16); }

    // Expects two channels on entry and leaves the sound alone at the first frame whose sides
    // differ.
    void keepOneSideIfAlike() {
        const size_t n = frames();
        for (size_t f = 0; f < n; ++f)
            if (samples[2 * f] != samples[2 * f + 1]) return;
        // Works in place because the read position is never behind the write: 5 5 7 7 9 9 becomes
        // 5 7 9, and with channels set to 1 frames() still gives 3.
        for (size_t f = 0; f < n; ++f) samples[f] = samples[2 * f];
        samples.resize(n);
        samples.shrink_to_fit();
        channels = 1;
    }
};

// A long sound's file, read block by block and converted as the stream needs it.
struct SdlSound::Reader {
    SDL_RWops* file = nullptr;
    std::unique_ptr<ToMixer> convert;
    Sint64 dataStart = 0;
    Uint32 dataBytes = 0, pos = 0, block = 1;
    int plays = 1;
    std::vector<Uint8> raw;

    ~Reader() {
        if (file) SDL_RWclose(file);
    }

    // Finds the samples of a plain PCM or float WAV; false for any other file, which is then
    // decoded whole instead.
    bool open(const std::string& path) {
        file = SDL_RWFromFile(path.c_str(), "rb");
        Uint8 head[40];
        if (!file || SDL_RWread(file, head, 1, 12) != 12 || std::memcmp(head, "RIFF", 4) != 0 ||
            std::memcmp(head + 8, "WAVE", 4) != 0)
            return false;
        const Sint64 size = SDL_RWsize(file);
        SDL_AudioFormat format = 0;
        int channels = 0;
        Uint32 rate = 0;
        // Walks the file's chunks, each with a 4-byte name and a 4-byte length ahead of its body,
        // until the data chunk is found.
        while (SDL_RWread(file, head, 1, 8) == 8) {
            const Uint32 length = le32(head + 4);
            const Sint64 body = SDL_RWtell(file);
            if (std::memcmp(head, "data", 4) == 0) {
                // The format must come first, as the data cannot be converted without it; a sample
                // form not listed below also leaves format at 0 and ends here.
                if (!format || body < 0 || body >= size) return false;
                dataStart = body;
                // A length that runs past the end of the file is cut to what is there, then to
                // whole blocks: 1,000,002 bytes in blocks of 4 become 1,000,000.
                dataBytes = static_cast<Uint32>(std::min<Sint64>(length, size - body));
                dataBytes -= dataBytes % block;
                convert = std::make_unique<ToMixer>(format, channels, static_cast<int>(rate));
                return convert->ok() && dataBytes > 0;
            }
            if (std::memcmp(head, "fmt ", 4) == 0 && length >= 16) {
                const size_t got = SDL_RWread(file, head, 1, std::min<size_t>(length, 40));
                if (got < 16) return false;
                unsigned tag = le16(head);
                // The extensible form keeps the real tag in the first two bytes of its subformat
                // field, at byte 24, so 26 bytes must have been read.
                if (tag == 0xFFFE && got >= 26) tag = le16(head + 24);
                channels = static_cast<int>(le16(head + 2));
                rate = le32(head + 4);
                block = le16(head + 12);
                const unsigned bits = le16(head + 14);
                format = tag == 1 && bits == 8    ? AUDIO_U8
                         : tag == 1 && bits == 16 ? AUDIO_S16LSB
                         : tag == 1 && bits == 32 ? AUDIO_S32LSB
                         : tag == 3 && bits == 32 ? AUDIO_F32LSB
                                                  : 0;
                // The block size must match the samples, such as 2 channels of 16 bits making 4
                // bytes. A format accepted above has at least 8 bits, so the remainder by block is
                // not taken with zero.
                if (channels < 1 || channels > 2 || rate == 0 || rate > 384000 ||
                    block != static_cast<Uint32>(channels) * bits / 8)
                    return false;
            }
            // Chunk bodies are padded to an even length, so one of 19 bytes is followed by the
            // next after 20. Seeking from the body's start also skips what was not read of a long
            // format chunk.
            if (SDL_RWseek(file, body + length + (length & 1), RW_SEEK_SET) < 0) return false;
        }
        return false;
    }

    // Gives up to `frames` more frames in the mixer's form; fewer only once every play is read.
    size_t read(Sint16* into, size_t frames) {
        // Reads on until the converter can cover the request, since its output lags behind its
        // input.
        while (!convert->finished() && convert->available() < frames) {
            if (pos < dataBytes) {
                raw.resize(kReadBytes - kReadBytes % block);
                const size_t n =
                    SDL_RWread(file, raw.data(), 1, std::min<size_t>(raw.size(), dataBytes - pos));
                const size_t whole = n - n % block;
                if (whole == 0 || !convert->put(raw.data(), static_cast<int>(whole))) {
                    // A file cut short or unreadable ends here, once: no later play would fare
                    // better.
                    plays = 1;
                    pos = dataBytes;
                } else {
                    pos += static_cast<Uint32>(whole);
                }
            }
            if (pos >= dataBytes) {
                // The next play follows straight on through the converter, without a gap.
                if (--plays > 0 && SDL_RWseek(file, dataStart, RW_SEEK_SET) == dataStart) {
                    pos = 0;
                } else {
                    convert->finish();
                }
            }
        }
        return convert->get(into, frames);
    }

    bool done() const { return convert->finished() && convert->available() == 0; }
};

SdlSound::SdlSound(SDL_AudioFormat format) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = format == AUDIO_F32SYS ? AUDIO_F32SYS : AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlSound::fill;
    want.userdata = this;
    // Letting the format change spares a conversion when the device takes 16-bit or float samples
    // itself.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, SDL_AUDIO_ALLOW_FORMAT_CHANGE);
    if (device_ && spec_.format != AUDIO_S16SYS && spec_.format != AUDIO_F32SYS) {
        // The device's own form is neither the mixer writes; SDL converts to it.
        SDL_CloseAudioDevice(device_);
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, 0);
    }
    // device_ is 0 here, which play(), stop() and the other calls from outside test before they do
    // anything.
    if (!device_) {
        error_ = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Reserved in full, so adding a voice does not allocate while the callback is held off.
    voices_.reserve(kMaxVoices);
    mixed_.resize(static_cast<size_t>(std::max<int>(spec_.samples, 256)) * 2);
    ring_.resize(kRingFrames * 2);
    feeder_ = std::thread([this] { feed(); });
    // SDL opens a device paused; it starts only now that the buffers and the feeder exist.
    SDL_PauseAudioDevice(device_, 0);
}

SdlSound::~SdlSound() {
    if (!device_) return;
    {
        // Set under the feeder's lock, so it cannot fall unseen between the feeder's test and its
        // sleep. The feeder is joined before the device closes.
        std::lock_guard<std::mutex> lock(readMutex_);
        quit_ = true;
    }
    wake_.notify_one();
    feeder_.join();
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlSound::fill(void* self, Uint8* out, int bytes) {
    auto* sound = static_cast<SdlSound*>(self);
    // Taken from the form really opened: 4 bytes for 16-bit stereo, 8 for float.
    const int frameBytes = SDL_AUDIO_BITSIZE(sound->spec_.format) / 8 * sound->spec_.channels;
    const int step = static_cast<int>(sound->mixed_.size() / 2);
    // A request longer than mixed_ is mixed in pieces, so the callback need not grow the buffer.
    for (int at = 0; at < bytes / frameBytes; at += step) {
        const int frames = std::min(step, bytes / frameBytes - at);
        sound->mix(out + static_cast<size_t>(at) * static_cast<size_t>(frameBytes), frames);
    }
    if (sound->watch_) sound->watch_(sound->watchUser_, out, bytes);
}

// Sums everything as floats at 16-bit scale, so loud sounds can add up past the range and are
// clipped once, at the end.
void SdlSound::mix(Uint8* out, int frames) {
    const auto n = static_cast<size_t>(frames) * 2;
    float* into = mixed_.data();
    std::fill(into, into + n, 0.f);
    mixStream(into, frames);
    for (size_t v = 0; v < voices_.size();) {
        Voice& voice = voices_[v];
        const Kept& sound = *voice.sound;
        const size_t length = sound.frames();
        // An empty sound ends at once instead of counting its plays down one by one.
        if (length == 0) voice.plays = 0;
        for (size_t i = 0; i < n && voice.plays > 0;) {
            if (voice.frame >= length) {
                voice.frame = 0;
                if (--voice.plays == 0) break;
                continue;
            }
            // Takes what fits in both the block and the sound: 300 frames with 3 plays fill 900
            // frames of a 1024-frame block in three turns, and the last 124 get nothing from this
            // voice.
            const size_t take = std::min((n - i) / 2, length - voice.frame);
            const Sint16* from = sound.samples.data() + voice.frame * sound.channels;
            if (sound.channels == 1) {
                for (size_t k = 0; k < take; ++k) {
                    into[i + 2 * k] += from[k];
                    into[i + 2 * k + 1] += from[k];
                }
            } else {
                for (size_t k = 0; k < 2 * take; ++k) into[i + k] += from[k];
            }
            i += 2 * take;
            voice.frame += take;
        }
        // One that has just sounded its last frame ends now, not a block later.
        if (voice.plays == 1 && voice.frame >= length) voice.plays = 0;
        if (voice.plays > 0) {
            ++v;
            continue;
        }
        const int id = voice.id;
        // The last voice fills the gap, as the order of a sum does not matter; v stays put so that
        // the moved voice is mixed too.
        voices_[v] = std::move(voices_.back());
        voices_.pop_back();
        if (ended_) ended_(id);
    }
    // Scales to the range -1 to 1: a sum of 16384 at gain 0.5 gives 0.25, which the 16-bit branch
    // turns back into 8192. Two samples of 30000 at full gain are clipped to 32767.
    const float left = gainLeft_ / 32768.f, right = gainRight_ / 32768.f;
    if (spec_.format == AUDIO_F32SYS) {
        auto* f = reinterpret_cast<float*>(out);
        for (size_t i = 0; i < n; i += 2) {
            f[i] = std::clamp(into[i] * left, -1.f, 1.f);
            f[i + 1] = std::clamp(into[i + 1] * right, -1.f, 1.f);
        }
    } else {
        auto* s = reinterpret_cast<Sint16*>(out);
        for (size_t i = 0; i < n; ++i) {
            const float v = into[i] * (i % 2 ? right : left) * 32768.f;
            s[i] = static_cast<Sint16>(std::lrint(std::clamp(v, -32768.f, 32767.f)));
        }
    }
}

void SdlSound::mixStream(float* into, int frames) {
    // A zero id means no stream, or one that stream() is still filling.
    if (!streamId_) return;
    std::unique_lock<std::mutex> lock(ringMutex_);
    if (ringFilled_ < static_cast<size_t>(frames) && !streamDrained_) {
        // The reader is behind: it gets up to half of this block's time to catch up, which the
        // device does not hear, before the rest of the block goes without the stream.
        hungry_ = true;
        wake_.notify_one();
        // 1024 frames last about 23.2 ms, so the wait is at most 11.6 ms. It gives up ringMutex_
        // meanwhile, which topUp() needs to add frames.
        filled_.wait_for(lock, std::chrono::microseconds(frames * 500000LL / kRate), [&] {
            return ringFilled_ >= static_cast<size_t>(frames) || streamDrained_;
        });
    }
    size_t left = std::min(static_cast<size_t>(frames), ringFilled_);
    for (size_t i = 0; left > 0;) {
        // Copies up to the ring's end at most, then goes round once more for what is left at its
        // start.
        const size_t take = std::min(left, kRingFrames - ringRead_);
        const Sint16* from = ring_.data() + ringRead_ * 2;
        for (size_t k = 0; k < take * 2; ++k) into[i + k] += from[k];
        i += take * 2;
        left -= take;
        ringFilled_ -= take;
        ringRead_ = (ringRead_ + take) % kRingFrames;
    }
    // Asks for more at half full, which leaves about half a second for the disk.
    if (ringFilled_ < kRingFrames / 2 && !streamDrained_) {
        hungry_ = true;
        wake_.notify_one();
    }
    if (ringFilled_ == 0 && streamDrained_) {
        // The id is cleared before the listener hears of it. The listener runs on the audio thread
        // with ringMutex_ held, so it must not call stopAll(), which locks that again.
        const int id = streamId_;
        streamId_ = 0;
        if (ended_) ended_(id);
    }
}

void SdlSound::feed() {
    std::unique_lock<std::mutex> lock(readMutex_);
    std::vector<Sint16> block;
    while (!quit_) {
        // hungry_ is raised without readMutex_, so a wake-up can be missed; the 5 ms limit makes
        // up for it. Waiting also releases readMutex_, which lets stream() and endStream() in.
        wake_.wait_for(lock, std::chrono::milliseconds(5),
                       [this] { return quit_ || hungry_.load(); });
        hungry_ = false;
        if (quit_ || !reader_) continue;
        topUp(block);
    }
}

// The caller holds readMutex_, which makes this the ring's only writer. It must not take the
// device lock, as the callback can be waiting for it inside mixStream().
void SdlSound::topUp(std::vector<Sint16>& block) {
    // Reads without the ring's lock, so the audio thread never waits on the disk.
    for (;;) {
        size_t room;
        {
            std::lock_guard<std::mutex> lock(ringMutex_);
            if (streamDrained_) return;
            // Playback can only make more room while the file is read, so the frames fetched are
            // sure to fit.
            room = kRingFrames - ringFilled_;
        }
        // Gaps under 1024 frames wait for a later turn, except at the end, when the drained mark
        // must still be set.
        if (room < 1024 && !reader_->done()) return;
        block.resize(room * 2);
        const size_t got = reader_->read(block.data(), room);
        const bool done = reader_->done();
        std::lock_guard<std::mutex> lock(ringMutex_);
        // The waiting callback cannot go on until this lock is released, and by then ringFilled_
        // counts the new frames.
        filled_.notify_one();
        for (size_t f = 0; f < got; ++f) {
            // Wraps past the end: reading at 44000 with 200 frames filled, the next goes to frame
            // 100.
            const size_t at = (ringRead_ + ringFilled_ + f) % kRingFrames * 2;
            ring_[at] = block[f * 2];
            ring_[at + 1] = block[f * 2 + 1];
        }
        ringFilled_ += got;
        if (done) {
            streamDrained_ = true;
            return;
        }
        if (got == 0) return;
    }
}

// Returns 0 when the file is not streamed, for whatever reason, and play() then decodes it whole.
int SdlSound::stream(const std::string& file, int loops) {
    std::error_code failed;
    const std::uintmax_t bytes = std::filesystem::file_size(file, failed);
    if (failed || bytes < kStreamedBytes) return 0;
    // Held to the end, so the feeder cannot touch the reader while it is being replaced.
    std::lock_guard<std::mutex> lock(readMutex_);
    {
        // Another long sound already on the stream: this one plays decoded beside it.
        Guard g(device_);
        if (streamId_) return 0;
        std::lock_guard<std::mutex> ring(ringMutex_);
        ringRead_ = ringFilled_ = 0;
        streamDrained_ = false;
    }
    // A stream that ran out on its own leaves its reader and open file behind until here.
    reader_.reset();
    auto reader = std::make_unique<Reader>();
    if (!reader->open(file)) return 0;
    // The stream, like a decoded sound, counts plays; 0 and 1 both play once.
    reader->plays = std::max(loops, 1);
    reader_ = std::move(reader);
    std::vector<Sint16> block;
    // The ring is filled before the id is set, so the callback's first block finds sound waiting
    // and the device is not held off during the read.
    topUp(block);
    Guard g(device_);
    streamId_ = next_++;
    return streamId_;
}

void SdlSound::endStream() {
    std::lock_guard<std::mutex> lock(readMutex_);
    reader_.reset();
    Guard g(device_);
    // Read under the device lock, as the callback may have just ended the stream itself; the id is
    // then 0 and the end is not announced twice.
    const int id = streamId_;
    streamId_ = 0;
    {
        std::lock_guard<std::mutex> ring(ringMutex_);
        ringRead_ = ringFilled_ = 0;
    }
    if (id && ended_) ended_(id);
}

std::shared_ptr<const SdlSound::Kept> SdlSound::kept(const std::string& file) {
    auto it = loaded_.find(file);
    if (it != loaded_.end()) {
        // A growing count serves as the time of last use, by which trim() picks what to drop.
        it->second.used = ++uses_;
        return it->second.sound;
    }
    std::shared_ptr<Kept> sound;
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    if (in && SDL_LoadWAV_RW(in, 1, &spec, &data, &length)) {
        ToMixer convert(spec.format, spec.channels, spec.freq);
        if (convert.ok() && convert.put(data, static_cast<int>(length)) && convert.finish()) {
            sound = std::make_shared<Kept>();
            sound->samples.resize(convert.available() * 2);
            // Cut to the frames really delivered, which may be fewer than the converter promised.
            sound->samples.resize(convert.get(sound->samples.data(), sound->frames()) * 2);
            sound->keepOneSideIfAlike();
        }
        SDL_FreeWAV(data);
    }
    if (!sound)
        std::fprintf(stderr, "cookgame: cannot play %s: %s\n", file.c_str(), SDL_GetError());
    // A failure is remembered as a null sound, so a broken file is read and reported once, not at
    // each play.
    loaded_.emplace(file, Loaded{sound, ++uses_});
    trim(sound.get());
    return sound;
}

// Drops the sound used longest ago, one per pass, until the rest fit in kKeptBytes. The one just
// loaded stays even if it is too big alone.
void SdlSound::trim(const Kept* keep) {
    const auto sounding = [this](const Kept* k) {
        Guard g(device_);
        return std::any_of(voices_.begin(), voices_.end(),
                           [k](const Voice& v) { return v.sound.get() == k; });
    };
    for (;;) {
        size_t bytes = 0;
        auto oldest = loaded_.end();
        for (auto it = loaded_.begin(); it != loaded_.end(); ++it) {
            const Kept* k = it->second.sound.get();
            if (!k) continue;
            bytes += k->bytes();
            // A sound still held by a voice is passed over, since dropping it from the cache would
            // free no memory yet.
            if (k != keep && (oldest == loaded_.end() || it->second.used < oldest->second.used) &&
                !sounding(k))
                oldest = it;
        }
        if (bytes <= kKeptBytes || oldest == loaded_.end()) return;
        loaded_.erase(oldest);
    }
}

int SdlSound::play(const std::string&, const std::string& file, int loops) {
    if (!device_) return 0;
    if (int id = stream(file, loops)) return id;
    // Reading and decoding come before the device lock, so a slow disk does not interrupt what is
    // already sounding.
    std::shared_ptr<const Kept> sound = kept(file);
    if (!sound) return 0;
    Guard g(device_);
    if (voices_.size() >= kMaxVoices) return 0;
    voices_.push_back(Voice{next_++, std::move(sound), 0, std::max(loops, 1)});
    return voices_.back().id;
}

bool SdlSound::playing(int playback) const {
    // An idle stream has id 0, so without this test a failed play's 0 would count as playing.
    if (!device_ || playback <= 0) return false;
    Guard g(device_);
    return playback == streamId_ ||
           std::any_of(voices_.begin(), voices_.end(),
                       [playback](const Voice& v) { return v.id == playback; });
}

void SdlSound::stop(int playback) {
    if (!device_ || playback <= 0) return;
    bool onStream;
    {
        Guard g(device_);
        onStream = playback == streamId_;
        auto it = std::find_if(voices_.begin(), voices_.end(),
                               [playback](const Voice& v) { return v.id == playback; });
        if (it != voices_.end()) {
            voices_.erase(it);
            if (ended_) ended_(playback);
        }
    }
    // Called after the device lock is let go: endStream() takes readMutex_ first, and the reverse
    // order could deadlock with stream().
    if (onStream) endStream();
}

void SdlSound::stopAll() {
    if (!device_) return;
    {
        Guard g(device_);
        std::vector<Voice> ended;
        ended.swap(voices_);
        // The swap gave away the reserved storage, so it is set aside again for later plays.
        voices_.reserve(kMaxVoices);
        if (ended_)
            for (const Voice& v : ended) ended_(v.id);
    }
    endStream();
}

void SdlSound::setVolume(double volume, double pan) {
    if (!device_) return;
    // NaN and infinity leave the last value in place, where a clamp would let NaN through to the
    // mixer.
    if (std::isfinite(volume)) volume_ = std::clamp(volume, 0.0, 1.0);
    if (std::isfinite(pan)) pan_ = std::clamp(pan, -1.0, 1.0);
    Guard g(device_);
    // Panning only lowers the far side: volume 0.8 with pan 0.5 gives 0.4 on the left and 0.8 on
    // the right.
    gainLeft_ = static_cast<float>(volume_ * std::min(1.0, 1 - pan_));
    gainRight_ = static_cast<float>(volume_ * std::min(1.0, 1 + pan_));
}

int SdlSound::keptPlaying() const {
    if (!device_) return 0;
    Guard g(device_);
    // Counts decoded voices only; the stream is reported by streaming().
    return static_cast<int>(voices_.size());
}

bool SdlSound::streaming() const {
    if (!device_) return false;
    Guard g(device_);
    return streamId_ != 0;
}

void SdlSound::watch(Watch seen, void* user) {
    if (!device_) return;
    // Both fields change under one lock, so the callback cannot pair a new function with the old
    // user pointer.
    Guard g(device_);
    watch_ = seen;
    watchUser_ = user;
}

// The listener is called with the device locked, from the audio thread or from within stop() and
// stopAll(), so it should be brief.
void SdlSound::onEnded(Ended ended) {
    if (!device_) return;
    Guard g(device_);
    ended_ = ended;
}

}  // namespace cg
