// The synthesised sounds as the game ships them, and the synthesiser's handling of bad input.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/desktop/wav.h"

namespace {

namespace fs = std::filesystem;
using cgtest::Wav;

// Each key names one music file, "bg-" followed by the key.
const std::vector<std::string> kRecipes = {
    "bakedgarlicparmesanchicken", "barbecuemeatballs",
    "chickencordonbleu",          "chickenpadthai",
    "classicmacaronisalad",       "couscoussaladwithturkeyandarugula",
    "creamycajunchickenpasta",    "steakaupoivre"};

struct Expect {
    std::string name;
    double minSeconds, maxSeconds;
};

// The bounds are in seconds and both ends are allowed.
const std::vector<Expect> kEffects = {
    {"btn", 0.02, 0.15},      {"clicksnd", 0.02, 0.15}, {"btns", 0.02, 0.15}, {"btn2", 0.02, 0.15},
    {"rollover", 0.02, 0.15}, {"panel", 0.3, 1.2},      {"finish", 1.0, 5.0}, {"oil", 1.0, 5.0},
    {"waterdrop", 0.1, 0.6},  {"cut", 0.1, 0.6},        {"mix", 0.5, 4.0},    {"mixer", 1.0, 5.0},
    {"content1", 0.5, 4.0},   {"apply", 0.2, 1.5},
};

// A failed read is reported here but does not end the test, because a function that returns a
// value cannot use the fatal checks. The caller then gets a Wav without samples, which is why
// tests check frames() before using at().
Wav load(const std::string& name) {
    Wav w;
    std::string path = std::string(COOKGAME_ASSETS_DIR) + "/sounds/" + name + ".wav";
    EXPECT_TRUE(cgtest::readWav(path, w)) << path;
    return w;
}

int peak(const Wav& w) {
    int p = 0;
    // Widened first, so that -32768 counts as 32768; an empty sound has a peak of 0.
    for (int16_t s : w.samples) p = std::max(p, std::abs(static_cast<int>(s)));
    return p;
}

double decibels(int level) {
    // Relative to 32768, so full scale is 0 and half of it, 16384, is about -6. Level 0 gives
    // minus infinity, which fails any lower bound.
    return 20 * std::log10(level / 32768.0);
}

// Sign changes per second over the first channel: a rough measure of how bright a sound is.
double crossingsPerSecond(const Wav& w) {
    // Zero counts as positive. A pure tone crosses twice a period, so 1000 Hz gives about 2000.
    // The sound must not be empty, as the count is divided by its length.
    int crossings = 0;
    for (size_t f = 1; f < w.frames(); ++f) {
        if ((w.at(f - 1, 0) < 0) != (w.at(f, 0) < 0)) ++crossings;
    }
    return crossings / w.seconds();
}

TEST(Sounds, EffectsAreShortMonoAndStartAndEndOnSilence) {
    for (const Expect& e : kEffects) {
        SCOPED_TRACE(e.name);
        Wav w = load(e.name);
        ASSERT_GT(w.frames(), 0u);
        EXPECT_EQ(w.rate, 44100);
        EXPECT_EQ(w.bits, 16);
        EXPECT_GE(w.seconds(), e.minSeconds);
        EXPECT_LE(w.seconds(), e.maxSeconds);
        // At least -12 dB means a peak of 8231 or more, about a quarter of full scale.
        EXPECT_GE(decibels(peak(w)), -12.0);
        // A peak at the very limit of 16 bits is taken as a sign that the sound was cut off there.
        EXPECT_LT(peak(w), 32767) << "clipped";
        for (int c = 0; c < w.channels; ++c) {
            // 330 is about one percent of full scale. A sound that begins or ends further from
            // zero would jump there and be heard as a click.
            EXPECT_LE(std::abs(w.at(0, c)), 330);
            EXPECT_LE(std::abs(w.at(w.frames() - 1, c)), 330);
        }
    }
}

TEST(Sounds, BrightClicksAreBrighterThanSoftOnes) {
    // `brightest` is the highest rate among the soft clicks and `softest` the lowest among the
    // bright ones, each starting at a value that the first sound replaces. If the lowest bright
    // one beats the highest soft one, every pair is in order.
    double softest = 1e9, brightest = 0;
    for (const char* soft : {"btn", "clicksnd"}) {
        brightest = std::max(brightest, crossingsPerSecond(load(soft)));
    }
    for (const char* bright : {"btns", "btn2", "rollover"}) {
        softest = std::min(softest, crossingsPerSecond(load(bright)));
    }
    EXPECT_GT(softest, brightest);
}

TEST(Sounds, RecipeMusicLoopsWithoutAClick) {
    for (const std::string& key : kRecipes) {
        SCOPED_TRACE(key);
        Wav w = load("bg-" + key);
        ASSERT_GT(w.frames(), 0u);
        EXPECT_EQ(w.channels, 2);
        EXPECT_EQ(w.rate, 44100);
        EXPECT_GE(w.seconds(), 10.0);
        EXPECT_LE(w.seconds(), 30.0);
        EXPECT_GE(decibels(peak(w)), -12.0);
        EXPECT_LT(peak(w), 32767) << "clipped";
        for (int c = 0; c < 2; ++c) {
            // When the music loops, the last frame is followed by the first, so the step between
            // them matters as well as their own levels. A first sample of 400 and a last of -400
            // would pass alone, yet the jump of 800 fails.
            int first = w.at(0, c), last = w.at(w.frames() - 1, c);
            EXPECT_LE(std::abs(first), 500) << "channel " << c;
            EXPECT_LE(std::abs(last), 500) << "channel " << c;
            EXPECT_LE(std::abs(first - last), 500) << "channel " << c;
        }
    }
}

TEST(Sounds, EachRecipeHasItsOwnMelody) {
    std::vector<Wav> all;
    for (const std::string& key : kRecipes) all.push_back(load("bg-" + key));
    // Five seconds are compared, 220500 frames of the left channel.
    size_t span = 5 * 44100;
    for (size_t a = 0; a < all.size(); ++a) {
        for (size_t b = a + 1; b < all.size(); ++b) {
            // Fatal, as at() does not check its index and a shorter file would be read past its
            // end.
            ASSERT_GE(std::min(all[a].frames(), all[b].frames()), span);
            // Gathers the product of the two sounds and the energy of each. They are doubles
            // because the sums of squares go far beyond what an int holds.
            double ab = 0, aa = 0, bb = 0;
            for (size_t f = 0; f < span; ++f) {
                double x = all[a].at(f, 0), y = all[b].at(f, 0);
                ab += x * y, aa += x * x, bb += y * y;
            }
            // The products are divided by the energies, so loudness does not matter: equal tunes
            // give 1, unrelated ones come near 0. Taking the absolute value also catches a copy
            // with its sign turned round.
            EXPECT_LT(std::abs(ab) / std::sqrt(aa * bb), 0.5)
                << kRecipes[a] << " ~ " << kRecipes[b];
        }
    }
}

// Runs the synthesiser on a description; returns its exit status and what it printed.
struct SynthRun {
    // The exit status, or -1 when the program did not exit normally, for example when a signal
    // ended it.
    int status;
    std::string err;
};

// Runs the built synthesiser as a separate program, so that its exit status and error output are
// tested as a user would meet them.
class Synth : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep tests apart even when they run at the same time.
        dir_ = fs::temp_directory_path() /
               ("cookgame-synth-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    SynthRun run(const std::string& description, const std::string& out = "out.wav") {
        // The temporary stream closes at the end of the statement, so the whole description is on
        // disk before the program starts.
        std::ofstream(dir_ / "in.json") << description;
        // The single quotes let the paths contain spaces, but a path with a single quote in it
        // would break the command. Error output goes to a file that is read back below.
        std::string cmd = "'" COOKGAME_BIN_DIR "/cookgame-synth' '" + (dir_ / "in.json").string() +
                          "' '" + (dir_ / out).string() + "' 2>'" + (dir_ / "err").string() + "'";
        // Returns only when the program has finished, so its files can be read straight away.
        int status = std::system(cmd.c_str());
        std::stringstream err;
        err << std::ifstream(dir_ / "err").rdbuf();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, err.str()};
    }

    fs::path dir_;
};

TEST_F(Synth, RendersAnEffectAndAMusicLoopToTheirExactLength) {
    ASSERT_EQ(run(R"({"seconds": 0.5, "layers": [{"source": "sine", "freq": 440}]})").status, 0);
    Wav w;
    ASSERT_TRUE(cgtest::readWav((dir_ / "out.wav").string(), w));
    EXPECT_EQ(w.channels, 1);
    // 0.5 s at 44100 Hz.
    EXPECT_EQ(w.frames(), 22050u);
    // -3 dB is a peak of about 23198. The description gives no gain, so the level comes from the
    // synthesiser itself.
    EXPECT_NEAR(decibels(peak(w)), -3.0, 0.1);

    ASSERT_EQ(run(R"({"tempo": 120, "beats": 4, "loop": true, "instruments": {"i": {}},
                      "tracks": [{"instrument": "i", "notes": "C4:1 E4 G4 r"}]})")
                  .status,
              0);
    ASSERT_TRUE(cgtest::readWav((dir_ / "out.wav").string(), w));
    EXPECT_EQ(w.channels, 2);
    // Four beats at 120 a minute last 2 seconds: 2 * 44100 frames.
    EXPECT_EQ(w.frames(), 88200u);
}

TEST_F(Synth, RejectsBadDescriptionsNamingTheFault) {
    // The message is only a part of what is printed. Many of them include the path to the faulty
    // entry, such as layers[0].fraq, so the wording around it may change but the place has to
    // stay.
    struct Case {
        const char* description;
        const char* message;
    } cases[] = {
        {R"({"seconds": 1, "layers": [)", "parse"},
        {R"([1, 2])", "expected an object"},
        {R"({"seconds": 1, "layers": [{"source": "sine", "fraq": 3}]})", "layers[0].fraq: unknown"},
        {R"({"seconds": 1, "layers": [{"source": "violin"}]})", "layers[0].source"},
        {R"({"seconds": -1, "layers": [{"source": "sine"}]})", "seconds"},
        {R"({"seconds": 1, "layers": [{"source": "sine", "env": [[0.5, 1], [0.1, 0]]}]})",
         "must not decrease"},
        {R"({"seconds": 1, "layers": [{"source": "sine", "freq": "high"}]})", "layers[0].freq"},
        {R"({"seconds": 1, "layers": [{"source": "sine", "gain": 0}]})", "silence"},
        {R"({"tempo": 120, "beats": 4, "instruments": {"i": {}},
             "tracks": [{"instrument": "i", "notes": "C4:1 H9 G4 r"}]})",
         "bad note 'H9'"},
        {R"({"tempo": 120, "beats": 4, "instruments": {"i": {}},
             "tracks": [{"instrument": "i", "notes": "C4:3"}]})",
         "does not divide"},
        {R"({"tempo": 120, "beats": 4, "instruments": {"i": {}},
             "tracks": [{"instrument": "j", "notes": "C4:4"}]})",
         "tracks[0].instrument"},
        {R"({"tempo": 120, "beats": 4, "instruments": {"i": {"attack": "slow"}},
             "tracks": [{"instrument": "i", "notes": "C4:4"}]})",
         "instruments.i.attack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        SynthRun r = run(c.description);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // All cases share one directory, so a file written by any earlier case would show here
        // too.
        EXPECT_FALSE(fs::exists(dir_ / "out.wav"));
    }
}

TEST_F(Synth, ReportsAnOutputItCannotWrite) {
    // Nothing creates the directory "missing", so the description is good and only the writing can
    // fail.
    SynthRun r = run(R"({"seconds": 0.1, "layers": [{"source": "sine"}]})", "missing/out.wav");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

}  // namespace
