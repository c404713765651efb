// The desktop's link opener, lifecycle and processor name.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/sdl/desktop.h"
#include "platform/sdl/links.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a directory of its own with a small shell script standing in for the browser
// opener. The script appends what it was called with to a file there, which calls() reads back.
class XdgLinksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time apart.
        dir_ = fs::temp_directory_path() /
               ("cookgame-links-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        opener_ = (dir_ / "opener").string();
        // Records how many arguments it got and each one on its own line.
        std::ofstream(opener_) << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; "
                                  "done; } >> '"
                               << (dir_ / "calls").string() << "'\n";
        // A newly written file is not executable, and the opener could not be started without
        // this.
        fs::permissions(opener_, fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Empty when no opener has run, since the file does not exist then.
    std::string calls() const {
        std::stringstream s;
        s << std::ifstream(dir_ / "calls").rdbuf();
        return s.str();
    }
    // Gives up after 2500 waits of 4 ms, about ten seconds, so an opener that hangs fails the test
    // instead of blocking it.
    static bool waitUntilNoneRunning(cg::XdgLinks& links) {
        for (int i = 0; i < 2500 && links.running() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        return links.running() == 0;
    }

    fs::path dir_;
    std::string opener_;
};

TEST_F(XdgLinksTest, HandsTheOpenerTheUrlAsOneArgumentWithoutAShell) {
    cg::XdgLinks links(opener_);
    // A shell would split this at the ampersand, semicolon and bar, and would expand $HOME and
    // $(id).
    std::string url = "https://example.com/menu?a=1&b=$HOME;c=$(id)|d*";
    links.open(url);
    ASSERT_TRUE(waitUntilNoneRunning(links));
    EXPECT_EQ(calls(), "1\n" + url + "\n");
}

TEST_F(XdgLinksTest, RefusesAnythingButAWebUrl) {
    cg::XdgLinks links(opener_);
    // Besides other schemes, the list has an address that would look like an option, one with a
    // space and one with no host.
    for (const char* url : {"", "javascript:alert(1)", "file:///etc/passwd", "-https://x.org",
                            "https://exa mple.com", "ftp://example.com/", "https://"}) {
        links.open(url);
    }
    EXPECT_EQ(links.running(), 0u);
    EXPECT_FALSE(fs::exists(dir_ / "calls"));
}

TEST_F(XdgLinksTest, ReapsFinishedOpenersWithoutWaitingForThem) {
    std::ofstream(opener_) << "#!/bin/sh\nsleep 0.3\n";
    cg::XdgLinks links(opener_);
    auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) links.open("http://example.com/" + std::to_string(i));
    // The limit is shorter than a single opener's 0.3 s sleep, so waiting for even one would
    // exceed it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(250));
    EXPECT_EQ(links.running(), 3u);
    EXPECT_TRUE(waitUntilNoneRunning(links));
}

TEST_F(XdgLinksTest, AMissingOpenerDoesNothing) {
    cg::XdgLinks links((dir_ / "no-such-opener").string());
    links.open("https://example.com/");
    // The second try shows that a failed start leaves the object usable.
    links.open("https://example.com/again");
    EXPECT_EQ(links.running(), 0u);
}

TEST(DesktopLifecycle, NamesTheProcessorAsTheGameExpects) {
    utsname u{};
    ASSERT_EQ(uname(&u), 0);
    std::string machine = u.machine;
    // Both "armv7l" and "aarch64" are reported as "ARM", while a name such as "x86_64" is passed
    // on unchanged.
    bool arm = machine.rfind("arm", 0) == 0 || machine.rfind("aarch64", 0) == 0;
    cg::DesktopLifecycle lifecycle;
    EXPECT_EQ(lifecycle.arch(), arm ? "ARM" : machine);
}

TEST(DesktopLifecycle, KeepAwakeTurnsTheScreenSaverOff) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // SDL may start with the screen saver already off, so it is turned on first to make the change
    // visible.
    SDL_EnableScreenSaver();
    ASSERT_TRUE(SDL_IsScreenSaverEnabled());
    cg::DesktopLifecycle lifecycle;
    lifecycle.keepAwake();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
