// The page's links, lifecycle and adverts: a new tab without access to the game's page, the
// Screen Wake Lock, leaving the page, and the device's processor as the page sees it.
#pragma once

#include <string>

#include "platform/services.h"

namespace cg {

class WebLinks : public LinkService {
  public:
    void open(const std::string& url) override;
};

class WebLifecycle : public LifecycleService {
  public:
    explicit WebLifecycle(std::string arch) : arch_(std::move(arch)) {}
    void exit() override;
    void keepAwake() override;
    std::string arch() const override { return arch_; }

  private:
    std::string arch_;
};

// There is no advert network in the page: requests are only remembered as asked.
class WebAdverts : public AdvertService {
  public:
    void init(const std::string& unit) override { unit_ = unit; }
    void requestInterstitial(const std::string&) override { ++requests_; }

  private:
    std::string unit_;
    int requests_ = 0;
};

// Tells the page what the pointer looks like over the stage.
void showCursor(bool visible, bool hand);
// A message for the player on the page, over the game (a file that failed to load).
void showMessage(const std::string& text);

}  // namespace cg
