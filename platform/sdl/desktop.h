// The desktop's lifecycle and advert services: an exit flag and the screen saver for the first,
// a local stand-in that only remembers what was asked for the second (no advert network).
#pragma once

#include <string>
#include <vector>

#include "platform/services.h"

namespace cg {

// "ARM" on ARM processors (as the game's logic expects), else the machine's own name ("x86_64").
std::string processorArch();

class DesktopLifecycle : public LifecycleService {
  public:
    void exit() override { exited_ = true; }
    void keepAwake() override;
    std::string arch() const override { return processorArch(); }
    bool exited() const { return exited_; }

  private:
    bool exited_ = false;
};

class LocalAdverts : public AdvertService {
  public:
    void init(const std::string& unit) override { units_.push_back(unit); }
    void requestInterstitial(const std::string& unit) override { requests_.push_back(unit); }
    const std::vector<std::string>& inits() const { return units_; }
    const std::vector<std::string>& requests() const { return requests_; }

  private:
    std::vector<std::string> units_;
    std::vector<std::string> requests_;
};

}  // namespace cg
