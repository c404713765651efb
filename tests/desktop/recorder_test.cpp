// While a walkthrough plays in the window, the desktop services log what they are asked exactly as
// the headless ones do, so the script's checks hold; otherwise they log nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/cookgame/recorder.h"

namespace {

// The same requests, made of any set of services.
void requests(cg::SoundService& sound, cg::LinkService& links, cg::LifecycleService& lifecycle,
              cg::AdvertService& adverts, const std::string& wav) {
    // The calls include awkward ones on purpose, because both sets of services must log these
    // alike too: a file that does not exist, a sound stopped twice, a stop of handle 0 and a
    // negative volume.
    adverts.init("unit-1");
    lifecycle.keepAwake();
    int music = sound.play("bg", wav, 3);
    int click = sound.play("btn", wav, 1);
    sound.play("missing", "/no/such/file.wav", 1);
    sound.stop(click);
    sound.stop(click);
    sound.stop(0);
    sound.setVolume(0.25, -0.5);
    links.open("https://example.com/more?game=cookgame");
    adverts.requestInterstitial("unit-1");
    sound.stop(music);
    sound.stopAll();
    lifecycle.exit();
}

class Recorder : public ::testing::Test {
  protected:
    // Lets the tests run without a sound card. It has to be set before a DesktopServices opens the
    // audio, so each test builds its own after this.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    const std::string wav = std::string(COOKGAME_ASSETS_DIR) + "/sounds/btn.wav";
};

TEST_F(Recorder, LogsAsTheHeadlessServicesDoWhileRecording) {
    cg::EventLog headless;
    cg::RecordingSound sound(headless);
    cg::RecordingLinks links(headless);
    cg::RecordingLifecycle lifecycle(headless, "x86");
    cg::RecordingAdverts adverts(headless);
    requests(sound, links, lifecycle, adverts, wav);

    cg::DesktopServices desktop;
    ASSERT_TRUE(desktop.sound.ready()) << desktop.sound.error();
    desktop.record(true);
    cg::Services s = desktop.services();
    requests(*s.sound, *s.links, *s.lifecycle, *s.adverts, wav);

    // Must stop the test on a mismatch, since the loop below indexes both logs by the length of
    // one.
    ASSERT_EQ(desktop.log.events.size(), headless.events.size());
    for (size_t i = 0; i < headless.events.size(); ++i) {
        EXPECT_EQ(desktop.log.events[i], headless.events[i]) << "event " << i;
    }
    EXPECT_EQ(desktop.links.running(), 0u) << "a demonstration opens no browser";
    EXPECT_TRUE(desktop.lifecycle.exited());
    EXPECT_EQ(desktop.adverts.requests(), std::vector<std::string>{"unit-1"});
}

TEST_F(Recorder, ActsWithoutLoggingOtherwise) {
    cg::DesktopServices desktop;
    desktop.record(true);
    // Gives the log an entry, so that finding it empty below shows that ending the recording
    // clears it.
    desktop.log.add({{"type", "load"}});
    desktop.record(false);
    EXPECT_TRUE(desktop.log.events.empty());
    cg::Services s = desktop.services();
    // The high count keeps the sound from ending by itself before it is counted.
    int music = s.sound->play("bg", wav, 100);
    EXPECT_GT(music, 0);
    EXPECT_EQ(desktop.sound.keptPlaying(), 1);
    s.sound->stop(music);
    EXPECT_EQ(desktop.sound.keptPlaying(), 0);
    s.adverts->init("unit-2");
    EXPECT_EQ(desktop.adverts.inits(), std::vector<std::string>{"unit-2"});
    EXPECT_TRUE(desktop.log.events.empty());
}

TEST_F(Recorder, AStopAfterTheWalkthroughStillReachesItsSound) {
    cg::DesktopServices desktop;
    desktop.record(true);
    cg::Services s = desktop.services();
    // This handle is given out while recording and used after recording has ended, so it must keep
    // its meaning across the switch.
    int music = s.sound->play("bg", wav, 100);
    desktop.record(false);
    // A hundred later sounds make 101 with the music. Stopping the old handle must end exactly one
    // of them and leave 100.
    for (int i = 0; i < 100; ++i) s.sound->play("btn", wav, 100000);
    ASSERT_EQ(desktop.sound.keptPlaying(), 101);
    s.sound->stop(music);
    EXPECT_EQ(desktop.sound.keptPlaying(), 100);
    EXPECT_TRUE(desktop.log.events.empty());
}

}  // namespace
