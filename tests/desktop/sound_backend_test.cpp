// The desktop sound service, mixing into SDL's disk audio driver as fast as it can: the mixed
// stream is watched as it goes to the device, so lengths are counted in frames, not time.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/sound.h"
#include "tests/desktop/wav.h"

namespace {

namespace fs = std::filesystem;

// What the audio thread saw; written only from the mixer's callbacks.
struct Stream {
    // Counts since the program began; reset() leaves it running, so frame positions taken at
    // different times stay comparable.
    std::atomic<long> frames{0};
    // Positions in the same count as `frames`; -1 means nothing has sounded since the last reset.
    std::atomic<long> firstSound{-1}, lastSound{-1};
    std::atomic<int> peakLeft{0}, peakRight{0};
    std::atomic<int> finished{0};
    // The samples heard from the first that sounded on, up to `keepUpTo`; only the first `kept`
    // are written, and each only once after a reset.
    std::vector<Sint16> keep = std::vector<Sint16>(size_t(4) << 20);
    // Both count samples, not frames, so one stereo frame takes two.
    std::atomic<size_t> kept{0}, keepUpTo{0};

    // Tests call this just before play(), so that what follows belongs to that playback alone.
    // Without an argument no samples are kept, only positions, peaks and endings.
    void reset(size_t samplesToKeep = 0) {
        firstSound = -1;
        lastSound = -1;
        peakLeft = 0;
        peakRight = 0;
        finished = 0;
        // Clamped to the buffer of 4 << 20 = 4194304 samples, so the audio thread can never write
        // past its end. A larger request is cut short silently; the callers check `kept` against
        // the number they asked for.
        keepUpTo = std::min(samplesToKeep, keep.size());
        kept = 0;
    }
};

// A global, because the ending callback receives only an int and has no other way to reach the
// counters.
Stream stream;

// Runs on each mixed block. It reads the bytes as interleaved 16-bit stereo, which holds only
// because SetUp asserts that the device was opened in that form.
void postMix(void*, const Uint8* bytes, int len) {
    const auto* s = reinterpret_cast<const Sint16*>(bytes);
    // A frame is 4 bytes, two samples of 2 bytes each. The block's first frame has position
    // `base`, and `frames` itself moves on only after the loop.
    long n = len / 4, base = stream.frames;
    for (long f = 0; f < n; ++f) {
        // Widened to int, since the magnitude of -32768 does not fit in 16 bits.
        int l = std::abs(static_cast<int>(s[2 * f])), r = std::abs(static_cast<int>(s[2 * f + 1]));
        if (l || r) {
            if (stream.firstSound < 0) stream.firstSound = base + f;
            stream.lastSound = base + f;
        }
        // Keeping starts at the first frame that sounded and then takes silent frames too, so a
        // gap in the sound shows up in the kept samples. Only whole frames go in: the left side is
        // always at even indexes, the right at odd ones.
        if (stream.firstSound >= 0 && stream.kept + 2 <= stream.keepUpTo) {
            stream.keep[stream.kept] = s[2 * f];
            stream.keep[stream.kept + 1] = s[2 * f + 1];
            stream.kept += 2;
        }
        if (l > stream.peakLeft) stream.peakLeft = l;
        if (r > stream.peakRight) stream.peakRight = r;
    }
    // Stored last, so a test that sees the new count also sees the positions and peaks found in
    // that block.
    stream.frames = base + n;
}

// The id is ignored: the tests compare only the number of endings.
void ended(int) {
    ++stream.finished;
}

// Polls on the test's thread every 2 ms and gives up with false after `seconds`. The condition may
// come true between two polls, so it has to be one that stays true, such as a count that has
// reached its final value.
template <typename Cond>
bool waitFor(Cond cond, double seconds = 60) {
    // The steady clock keeps the limit right even if the system time is changed during the wait.
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!cond()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Has to run before an SdlSound is made, since SDL looks at the driver variable when its audio
// starts. The last argument replaces values already set, including the driver name that the test
// without a device leaves behind.
void useDiskAudio() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    // Far faster than real time, yet paced: a device drained as fast as the mixer can mix
    // outruns a stream's reader on a loaded machine, and its music then has gaps.
    setenv("SDL_DISKAUDIODELAY", "2", 1);
}

// A stereo tone that is never silent, alike on both sides: a square wave of `level`.
void writeSquareTone(const std::string& path, int frames, int16_t level) {
    std::vector<int16_t> tone;
    for (int f = 0; f < frames; ++f) {
        // The sign flips every 50 frames: 0 to 49 hold -level, 50 to 99 hold +level. A period is
        // 100 frames, or 441 Hz at 44.1 kHz, and no sample is zero as long as `level` is not.
        const auto v = static_cast<int16_t>((f / 50) % 2 ? level : -level);
        tone.insert(tone.end(), {v, v});
    }
    cgtest::writeWav(path, tone);
}

// Gives each test its own service on the disk driver, with the global `stream` watching it, and
// two square tones to play.
class SdlSoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        useDiskAudio();
        // The process id keeps test processes that run side by side out of each other's files.
        dir_ = fs::temp_directory_path() / ("cookgame-sound-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        // Tones that are never silent, so every frame they play shows in the stream: a short
        // one as an effect, a long one as music.
        tone_ = writeTone("tone.wav", kToneFrames);
        longTone_ = writeTone("long.wav", kLongToneFrames);

        sound_ = std::make_unique<cg::SdlSound>();
        // These are fatal because postMix's reading of the bytes and all frame counts below depend
        // on them. With another rate the service would have to resample, and a file's frames would
        // no longer equal the frames heard.
        ASSERT_TRUE(sound_->ready()) << sound_->error();
        ASSERT_EQ(sound_->obtained().freq, 44100);
        ASSERT_EQ(sound_->obtained().format, AUDIO_S16SYS);
        ASSERT_EQ(sound_->obtained().channels, 2);
        stream.reset();
        sound_->watch(postMix, nullptr);
        sound_->onEnded(ended);
    }
    // The service goes first, so that nothing is still reading the files when their directory is
    // deleted.
    void TearDown() override {
        sound_.reset();
        fs::remove_all(dir_);
    }

    // Plays the file with the loop count and returns how many frames it sounded for.
    long playedFrames(const std::string& file, int loops) {
        // The length is the distance between the first and last sounding frames. With sound from
        // 1000 to 3204 it is 3204 - 1000 + 1 = 2205, one play of the short tone. A gap inside
        // would lengthen it, a cut would shorten it.
        stream.reset();
        int id = sound_->play("s", file, loops);
        EXPECT_GT(id, 0);
        EXPECT_TRUE(waitFor([] { return stream.finished == 1; }));
        EXPECT_FALSE(sound_->playing(id));
        // Endings and mixed blocks arrive through separate callbacks, so the ending alone does not
        // prove that the last block was watched. 2048 frames of silence after the last sound do.
        EXPECT_TRUE(waitFor([] { return stream.frames > stream.lastSound + 2048; }));
        return stream.lastSound - stream.firstSound + 1;
    }

    std::string writeTone(const std::string& name, int frames) {
        std::string path = (dir_ / name).string();
        writeSquareTone(path, frames, kTone);
        return path;
    }

    // A twentieth of a second at 44.1 kHz.
    static constexpr int kToneFrames = 2205;
    static constexpr int kLongToneFrames = 7 * 44100;  // long enough to stream
    // Low enough that the tone added to a ramp of at most 16000 gives 28000, still within 16 bits;
    // three tones together make 36000, which is beyond full scale.
    static constexpr int16_t kTone = 12000;
    fs::path dir_;
    std::string tone_, longTone_;
    // Held by pointer so that SetUp can make it after the environment is set and TearDown can
    // destroy it before the files go.
    std::unique_ptr<cg::SdlSound> sound_;
};

TEST_F(SdlSoundTest, LoopCountPlaysTheAssetThatManyTimesInARow) {
    // Each pair is the loop count asked for and the plays expected. The count is the total number
    // of plays, not of repeats, and zero or less still plays once.
    for (auto [loops, times] :
         std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 2}, {3, 3}, {-4, 1}, {7, 7}}) {
        SCOPED_TRACE(loops);
        EXPECT_EQ(playedFrames(tone_, loops), static_cast<long>(times) * kToneFrames);
        // One ending for the whole playback, not one for each time round.
        EXPECT_EQ(stream.finished, 1);
    }
}

TEST_F(SdlSoundTest, ALongSoundStreamsWithTheSameLoopCountsVolumeAndPan) {
    for (auto [loops, times] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {3, 3}, {-4, 1}}) {
        SCOPED_TRACE(loops);
        EXPECT_EQ(playedFrames(longTone_, loops), static_cast<long>(times) * kLongToneFrames);
        EXPECT_EQ(stream.finished, 1);
    }
    // On the music stream, not decoded into a channel.
    int id = sound_->play("bg", longTone_, 2);
    EXPECT_TRUE(sound_->streaming());
    EXPECT_EQ(sound_->keptPlaying(), 0);
    sound_->stop(id);
    EXPECT_FALSE(sound_->playing(id));

    // Pan 1 is fully right: the left side goes silent and the right peaks at 0.5 * 12000 = 6000,
    // give or take 240.
    sound_->setVolume(0.5, 1);
    EXPECT_GT(playedFrames(longTone_, 1), 0);
    EXPECT_NEAR(stream.peakLeft, 0, 0.02 * kTone);
    EXPECT_NEAR(stream.peakRight, 0.5 * kTone, 0.02 * kTone);
}

TEST_F(SdlSoundTest, ALongSoundOverAnotherPlaysBesideItUntilStopped) {
    // A hundred plays of seven seconds are 700 seconds of sound, so none of these is expected to
    // end by itself during the checks.
    int first = sound_->play("a", longTone_, 100);
    int second = sound_->play("b", longTone_, 100);
    ASSERT_TRUE(first > 0 && second > 0 && first != second);
    EXPECT_TRUE(sound_->playing(first));
    EXPECT_TRUE(sound_->playing(second));
    // The first holds the stream, so the second is the one counted here, on a channel.
    EXPECT_EQ(sound_->keptPlaying(), 1);
    sound_->stop(first);
    EXPECT_FALSE(sound_->playing(first));
    EXPECT_TRUE(sound_->playing(second));
    // The stream is free again: the next long sound takes it.
    int third = sound_->play("c", longTone_, 100);
    EXPECT_TRUE(sound_->streaming());
    // Still the second sound on its channel; the third is on the stream and is not counted.
    EXPECT_EQ(sound_->keptPlaying(), 1);
    sound_->stopAll();
    for (int id : {second, third}) EXPECT_FALSE(sound_->playing(id));
    EXPECT_FALSE(sound_->streaming());
    EXPECT_EQ(sound_->keptPlaying(), 0);
}

// A frame's sample on one channel of the ramp file: never silent, and no two frames alike within
// a play, so a gap or a repeat shows where it happens.
int16_t ramp(long frame, int channel) {
    // Left rises 1, 2, 3 up to 16000 and right falls in steps of 7: frame 0 gives 1 and -1, frame
    // 1 gives 2 and -8. The added 1 keeps zero out of both sides, so a silent frame can never pass
    // for part of the file.
    return static_cast<int16_t>(channel ? -(1 + (frame * 7) % 16000) : 1 + frame % 16000);
}

TEST_F(SdlSoundTest, AStreamLoopsAcrossItsEndWithoutAGapOrARepeatUnderEffects) {
    // 264723 frames, long enough to stream. The number is odd, so the end of a play cannot line up
    // with the end of a block whose size is a power of two.
    constexpr long kFrames = 6 * 44100 + 123;
    std::vector<int16_t> samples;
    for (long f = 0; f < kFrames; ++f)
        for (int ch : {0, 1}) samples.push_back(ramp(f, ch));
    std::string file = (dir_ / "ramp.wav").string();
    cgtest::writeWav(file, samples);

    // First the music alone, then with an effect of 30 * 2205 = 66150 frames over it, which ends
    // well within the 794169 frames of the music.
    for (int effectPlays : {0, 30}) {
        SCOPED_TRACE(effectPlays);
        // Room for three plays of two samples a frame, 1588338 in all, which is below the buffer's
        // limit.
        stream.reset(3 * kFrames * 2);
        int id = sound_->play("bg", file, 3);
        ASSERT_GT(id, 0);
        EXPECT_TRUE(sound_->streaming());
        if (effectPlays) {
            EXPECT_GT(sound_->play("fx", tone_, effectPlays), 0);
        }
        // With the effect there are two playbacks, and each reports its own end.
        const int endings = effectPlays ? 2 : 1;
        ASSERT_TRUE(waitFor([&] { return stream.finished == endings; }));
        ASSERT_TRUE(waitFor([] { return stream.frames > stream.lastSound + 2048; }));
        EXPECT_EQ(stream.lastSound - stream.firstSound + 1, 3 * kFrames);
        // Has to hold before the comparison below, which reads this many samples from `keep`.
        ASSERT_EQ(stream.kept, static_cast<size_t>(3 * kFrames * 2));
        // What is heard is the ramp three times over, with the whole effect added on it.
        long wrong = 0, firstWrong = -1, effectFrames = 0;
        for (long f = 0; f < 3 * kFrames; ++f) {
            // Taking away the ramp leaves what was added to it. That is 0 on both sides for music
            // alone, or the same +12000 or -12000 on both sides where the effect sounds; anything
            // else is an error in the stream.
            int left = stream.keep[2 * f] - ramp(f % kFrames, 0);
            int right = stream.keep[2 * f + 1] - ramp(f % kFrames, 1);
            bool effect = left != 0 && left == right && std::abs(left) == kTone;
            effectFrames += effect;
            // Counts every wrong frame but notes only the first, which tells where the stream
            // broke.
            if (!effect && (left || right) && wrong++ == 0) firstWrong = f;
        }
        EXPECT_EQ(wrong, 0) << "first at frame " << firstWrong;
        EXPECT_EQ(effectFrames, effectPlays * kToneFrames);
    }
}

// Writes a WAV file of `frames` frames holding `level` (a share of full scale) on every channel.
std::string writeLevel(const fs::path& path, int channels, int rate, int bits, long frames,
                       double level) {
    // One frame is built here and then written over and over, as each frame of the file is the
    // same.
    std::vector<char> frame;
    for (int ch = 0; ch < channels; ++ch) {
        if (bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128, so a level of 0.5 becomes 128 +
            // 64 = 192.
            frame.push_back(static_cast<char>(128 + std::lround(127 * level)));
        } else if (bits == 16) {
            auto v = static_cast<int16_t>(std::lround(32767 * level));
            frame.insert(frame.end(), reinterpret_cast<char*>(&v), reinterpret_cast<char*>(&v) + 2);
        } else {
            auto v = static_cast<float>(level);
            frame.insert(frame.end(), reinterpret_cast<char*>(&v), reinterpret_cast<char*>(&v) + 4);
        }
    }
    std::ofstream f(path, std::ios::binary);
    // The numbers are written as they lie in memory, so this needs a little-endian machine, as WAV
    // is little-endian.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    auto block = static_cast<uint32_t>(frame.size());
    // Should come to an even number, since RIFF pads odd chunks and nothing is padded here.
    auto bytes = static_cast<uint32_t>(frames) * block;
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8, plus the data.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    // Format 3 is floating point, 1 is integer PCM.
    u16(bits == 32 ? 3 : 1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * block);
    u16(static_cast<uint16_t>(block));
    u16(static_cast<uint16_t>(bits));
    f.write("data", 4);
    u32(bytes);
    for (long i = 0; i < frames; ++i) f.write(frame.data(), block);
    return path.string();
}

// A decoded effect sounds sample for sample as its file has it, looped across the device's
// blocks, whether its two sides are alike (kept as one) or not.
TEST_F(SdlSoundTest, AnEffectSoundsEachSideExactlyAsItsFileHasIt) {
    constexpr int kFrames = 3001, kLoops = 2;
    // Values run from 100 to 100 + 299 * 20 = 6080 and are never zero, so the kept samples begin
    // with the file's first frame.
    const auto alike = [](int f) {
        return std::pair<int, int>(100 + f % 300 * 20, 100 + f % 300 * 20);
    };
    // The right side has the other sign and repeats after 170 frames instead of 300, so swapped or
    // merged sides would show.
    const auto apart = [](int f) {
        return std::pair<int, int>(100 + f % 300 * 20, -100 - f % 170 * 30);
    };
    // The lambdas capture nothing, so they convert to plain function pointers and fit in one
    // array.
    const std::pair<const char*, std::pair<int, int> (*)(int)> cases[] = {{"alike", alike},
                                                                          {"apart", apart}};
    for (const auto& [name, side] : cases) {
        SCOPED_TRACE(name);
        std::vector<int16_t> samples;
        for (int f = 0; f < kFrames; ++f) {
            samples.push_back(static_cast<int16_t>(side(f).first));
            samples.push_back(static_cast<int16_t>(side(f).second));
        }
        const std::string file = (dir_ / (std::string(name) + ".wav")).string();
        cgtest::writeWav(file, samples);
        stream.reset(size_t(2) * kFrames * kLoops);
        ASSERT_GT(sound_->play("s", file, kLoops), 0);
        ASSERT_TRUE(waitFor([] { return stream.finished == 1; }));
        ASSERT_TRUE(waitFor([] { return stream.frames > stream.lastSound + 2048; }));
        ASSERT_EQ(stream.kept, size_t(2) * kFrames * kLoops);
        int wrong = 0;
        // The index wraps at the end of the file: sample 6002 of the stream, the first of the
        // second play, is compared with sample 0.
        for (size_t i = 0; i < stream.kept; ++i)
            wrong += stream.keep[i] != samples[i % samples.size()];
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(SdlSoundTest, OtherWavFormsPlayAtTheirLengthAndLevelDecodedOrStreamed) {
    // The streamed cases hold 1.1 or 1.2 million bytes of data each, the decoded ones 72000 at
    // most. In playing time the streamed ones differ widely, from under 5 to over 27 seconds.
    struct Case {
        int channels, rate, bits;
        long frames;
        bool streamed;
    } cases[] = {
        {1, 22050, 8, 10000, false},  {2, 48000, 32, 9000, false},  {1, 11025, 16, 3000, false},
        {1, 22050, 16, 600000, true}, {2, 32000, 32, 150000, true}, {1, 44100, 8, 1100000, true},
        {2, 44100, 16, 300000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.channels << "ch " << c.rate << "Hz " << c.bits << "bit");
        // The case's index in the array gives each file its own name, so no path is used twice
        // with different contents.
        std::string file = writeLevel(dir_ / ("level" + std::to_string(&c - cases) + ".wav"),
                                      c.channels, c.rate, c.bits, c.frames, 0.5);
        stream.reset(2 * 4096);
        int id = sound_->play("s", file, 1);
        ASSERT_GT(id, 0);
        EXPECT_EQ(sound_->streaming(), c.streamed);
        ASSERT_TRUE(waitFor([] { return stream.finished == 1; }));
        ASSERT_TRUE(waitFor([] { return stream.frames > stream.lastSound + 2048; }));
        // Frames at the device's rate: 9000 frames at 48000 Hz become 8268.75. The check allows 64
        // frames either way for what resampling does at the ends.
        const double length = static_cast<double>(c.frames) * 44100 / c.rate;
        EXPECT_NEAR(stream.lastSound - stream.firstSound + 1, length, 64);
        ASSERT_EQ(stream.kept, 2u * 4096);
        // Past the first frames, where a resampler settles, the level is the file's.
        EXPECT_NEAR(stream.keep[2 * 2048], 16384, 0.02 * 16384);
        EXPECT_NEAR(stream.keep[2 * 2048 + 1], 16384, 0.02 * 16384);
        fs::remove(file);
    }
}

TEST_F(SdlSoundTest, RecipeMusicWithLoopCountThreeSoundsForThreeLengths) {
    std::string bg = std::string(COOKGAME_ASSETS_DIR) + "/sounds/bg-classicmacaronisalad.wav";
    cgtest::Wav w;
    ASSERT_TRUE(cgtest::readWav(bg, w));
    // Compared with frames heard, which is right only for a file at the device's 44100 Hz.
    auto length = static_cast<long>(w.frames());

    stream.reset();
    int id = sound_->play("bg", bg, 3);
    ASSERT_GT(id, 0);
    long start = stream.frames;
    // More than two lengths have gone by since `start`, so only a third play can still be
    // sounding.
    ASSERT_TRUE(waitFor([&] { return stream.frames > start + 2 * length + 4096; }));
    EXPECT_TRUE(sound_->playing(id)) << "stopped before its third play";
    EXPECT_EQ(stream.finished, 0);
    ASSERT_TRUE(waitFor([] { return stream.finished == 1; }));
    EXPECT_FALSE(sound_->playing(id));
    // The music's own first and last samples may be exact zeros; allow for a few.
    long sounded = stream.lastSound - stream.firstSound + 1;
    EXPECT_NEAR(sounded, 3 * length, 16);
}

TEST_F(SdlSoundTest, StopEndsOnePlaybackAndStopAllEndsEvery) {
    // 100000 plays of a twentieth of a second make 5000 seconds, so only stop() or stopAll() is
    // expected to end these.
    int a = sound_->play("a", tone_, 100000);
    int b = sound_->play("b", tone_, 100000);
    int c = sound_->play("c", tone_, 100000);
    ASSERT_TRUE(a > 0 && b > 0 && c > 0);
    EXPECT_TRUE(a != b && b != c && a != c);
    sound_->stop(a);
    EXPECT_FALSE(sound_->playing(a));
    EXPECT_TRUE(sound_->playing(b));
    EXPECT_EQ(sound_->keptPlaying(), 2);
    // Zero, a negative id, one already stopped and one never handed out: each has to leave the two
    // others playing.
    for (int bogus : {0, -1, a, 9999}) sound_->stop(bogus);
    EXPECT_EQ(sound_->keptPlaying(), 2);

    sound_->stopAll();
    EXPECT_FALSE(sound_->playing(b));
    EXPECT_FALSE(sound_->playing(c));
    EXPECT_EQ(sound_->keptPlaying(), 0);
    // Stopping reports an end just as running out does, once for each playback, and by the time
    // the call returns, so no wait is needed.
    EXPECT_EQ(stream.finished, 3);
}

TEST_F(SdlSoundTest, AnEndedPlaybackCannotStopTheOneThatTookItsChannel) {
    int early = sound_->play("early", tone_, 1);
    ASSERT_TRUE(waitFor([] { return stream.finished == 1; }));
    std::vector<int> later;
    // The early sound has ended and its channel is free, so one of these forty may take it. Its
    // old id must not reach the new owner.
    for (int i = 0; i < 40; ++i) later.push_back(sound_->play("later", tone_, 100000));
    for (int id : later) EXPECT_GT(id, 0) << "effects overlapping the music need many channels";
    sound_->stop(early);
    EXPECT_EQ(sound_->keptPlaying(), 40);
    for (int id : later) EXPECT_TRUE(sound_->playing(id));
}

TEST_F(SdlSoundTest, VolumeAndPanScaleTheMix) {
    // Panning lowers the side it moves away from and leaves the other at the volume: volume 0.5
    // with pan 0.5 gives 0.5 * (1 - 0.5) = 0.25 left and 0.5 right. Out of range values are
    // clamped, 4 to 1 and -9 to -1. NAN keeps the former setting, so the last row expects the
    // result of the row before it and has to stay after it.
    struct Case {
        double volume, pan;
        double left, right;  // expected peaks as a share of the tone's
    } cases[] = {
        {1, 0, 1, 1},  {0.5, 0, 0.5, 0.5},    {0, 0, 0, 0},
        {1, -1, 1, 0}, {1, 1, 0, 1},          {1, 0.5, 0.5, 1},
        {4, -9, 1, 0}, {0.5, 0.5, 0.25, 0.5}, {NAN, NAN, 0.25, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << " " << c.pan);
        sound_->setVolume(c.volume, c.pan);
        stream.reset();
        ASSERT_GT(sound_->play("t", tone_, 1), 0);
        ASSERT_TRUE(waitFor([] { return stream.finished == 1; }));
        // At volume 0 nothing sounds and lastSound stays -1, so this only waits until 2048 frames
        // have been counted.
        ASSERT_TRUE(waitFor([] { return stream.frames > stream.lastSound + 2048; }));
        EXPECT_NEAR(stream.peakLeft, c.left * kTone, 0.02 * kTone);
        EXPECT_NEAR(stream.peakRight, c.right * kTone, 0.02 * kTone);
    }
}

TEST_F(SdlSoundTest, AFileThatCannotBeLoadedPlaysNothing) {
    // Twice, so that a failed load is seen to fail again when the same name is asked for later.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(sound_->play("x", (dir_ / "missing.wav").string(), 1), 0);
        EXPECT_EQ(sound_->play("x", "", 1), 0);
    }
    // The temporary stream closes at the end of this statement, so the file is complete before
    // play() opens it.
    std::ofstream(dir_ / "bad.wav") << "RIFF not really";
    EXPECT_EQ(sound_->play("x", (dir_ / "bad.wav").string(), 1), 0);
    EXPECT_EQ(sound_->keptPlaying(), 0);
}

// Peaks of a float device's mix, and whether any sample left the range it holds.
struct FloatPeaks {
    std::atomic<float> left{0}, right{0};
    // Not cleared between cases, so the check after the loop covers them all.
    std::atomic<bool> beyond{false};
    std::atomic<int> finished{0};
};
FloatPeaks floatPeaks;

// Stands outside the fixture, whose SetUp insists on a 16-bit device.
TEST(SdlSoundOnAFloatDevice, MixesAsOnA16BitOneAndClampsWhatIsTooLoud) {
    useDiskAudio();
    const fs::path dir = fs::temp_directory_path() / ("cookgame-float-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const int16_t kLevel = 12000;
    const std::string file = (dir / "tone.wav").string();
    writeSquareTone(file, 2205, kLevel);

    cg::SdlSound sound(AUDIO_F32SYS);
    ASSERT_TRUE(sound.ready()) << sound.error();
    ASSERT_EQ(sound.obtained().format, AUDIO_F32SYS);
    sound.watch(
        [](void*, const Uint8* bytes, int len) {
            const auto* f = reinterpret_cast<const float*>(bytes);
            // `len / 4` counts floats, and each step takes the two of one frame.
            for (int i = 0; i + 1 < len / 4; i += 2) {
                const float l = std::abs(f[i]), r = std::abs(f[i + 1]);
                if (l > floatPeaks.left) floatPeaks.left = l;
                if (r > floatPeaks.right) floatPeaks.right = r;
                if (l > 1 || r > 1) floatPeaks.beyond = true;
            }
        },
        nullptr);
    sound.onEnded([](int) { ++floatPeaks.finished; });
    // A 16-bit level is divided by 32768 to get its float value: 12000 becomes about 0.366, and
    // three copies would add up to about 1.099 if they were not held at 1.
    struct Case {
        double volume, pan;
        int copies;          // of the tone, at once
        double left, right;  // expected peaks, full scale 1
    } cases[] = {
        {0.5, 0.5, 1, 0.25 * kLevel / 32768.0, 0.5 * kLevel / 32768.0},
        {1, -1, 1, kLevel / 32768.0, 0},
        {1, 0, 3, 1, 1},  // three at once are beyond full scale: they stop there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << " " << c.pan << " " << c.copies);
        sound.setVolume(c.volume, c.pan);
        floatPeaks.left = floatPeaks.right = 0;
        floatPeaks.finished = 0;
        for (int i = 0; i < c.copies; ++i) ASSERT_GT(sound.play("t", file, 1), 0);
        ASSERT_TRUE(waitFor([&] { return floatPeaks.finished == c.copies; }));
        EXPECT_NEAR(floatPeaks.left, c.left, 0.001);
        EXPECT_NEAR(floatPeaks.right, c.right, 0.001);
    }
    EXPECT_FALSE(floatPeaks.beyond);
    fs::remove_all(dir);
}

TEST(SdlSoundWithoutDevice, DoesNothingAndSaysWhy) {
    // No driver has this name, so the audio cannot start. Each call below still has to return,
    // with 0 or false where it gives an answer.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    cg::SdlSound sound;
    EXPECT_FALSE(sound.ready());
    EXPECT_FALSE(sound.error().empty());
    EXPECT_EQ(sound.play("x", "whatever.wav", 3), 0);
    sound.stop(1);
    sound.stopAll();
    sound.setVolume(0.5, 0);
    EXPECT_FALSE(sound.playing(1));
}

}  // namespace
