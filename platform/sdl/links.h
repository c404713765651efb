// XdgLinks: opens web links in the desktop's browser through the system opener, never a shell.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/services.h"

namespace cg {

class XdgLinks : public LinkService {
  public:
    explicit XdgLinks(std::string opener = "xdg-open") : opener_(std::move(opener)) {}
    ~XdgLinks() override;
    XdgLinks(const XdgLinks&) = delete;
    XdgLinks& operator=(const XdgLinks&) = delete;

    // Starts the opener with the URL as its only argument; anything but a web URL is refused.
    void open(const std::string& url) override;
    // Openers started and not yet seen to end.
    size_t running();

  private:
    void reap();

    std::string opener_;
    std::vector<pid_t> children_;
    bool reportedMissing_ = false;
};

}  // namespace cg
