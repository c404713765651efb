/*
 * Starts one opener process for each accepted link and keeps its pid until waitpid reports it
 * gone, so opening a page does not hold up the game.
 */
#include "platform/sdl/links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace cg {

XdgLinks::~XdgLinks() {
    reap();
}

// Collects the openers that have ended, without waiting for the ones still running.
void XdgLinks::reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        // Zero means still running; an exit or an error such as ECHILD both drop the pid.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

size_t XdgLinks::running() {
    reap();
    return children_.size();
}

void XdgLinks::open(const std::string& url) {
    reap();
    if (!isWebUrl(url)) return;
    std::string opener = opener_, target = url;
    char* argv[] = {opener.data(), target.data(), nullptr};
    pid_t pid = 0;
    int err = posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ);
    if (err != 0) {
        // With no opener installed each link would fail alike, so only the first failure is
        // printed.
        if (!reportedMissing_) {
            std::fprintf(stderr, "cookgame: cannot open links: %s: %s\n", opener_.c_str(),
                         std::strerror(err));
            reportedMissing_ = true;
        }
        return;
    }
    children_.push_back(pid);
}

}  // namespace cg
