// The services the logic reaches through the stage: sound, links, lifecycle, adverts and settings.
// Each is an interface; the headless ones record what they were asked as JSON events, the desktop
// front end supplies ones that act.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace cg {

// What the headless services were asked, in order; the driver reads and clears it.
struct EventLog {
    std::vector<nlohmann::json> events;
    void add(nlohmann::json e);
};

class SoundService {
  public:
    virtual ~SoundService() = default;
    // Starts an asset from its beginning; loop count N plays it N times in a row (0 and 1: once).
    // Returns a playback id (0 when nothing started).
    virtual int play(const std::string& name, const std::string& file, int loops) = 0;
    virtual void stop(int playback) = 0;
    virtual void stopAll() = 0;
    virtual void setVolume(double volume, double pan) = 0;
    // True while the playback still sounds; a service that cannot tell says true.
    virtual bool playing(int) const { return true; }
};

class LinkService {
  public:
    virtual ~LinkService() = default;
    // Called only with URLs that passed `isWebUrl`.
    virtual void open(const std::string& url) = 0;
};

class LifecycleService {
  public:
    virtual ~LifecycleService() = default;
    virtual void exit() = 0;
    virtual void keepAwake() = 0;
    virtual std::string arch() const = 0;
};

class AdvertService {
  public:
    virtual ~AdvertService() = default;
    virtual void init(const std::string& unit) = 0;
    virtual void requestInterstitial(const std::string& unit) = 0;
};

struct Settings {
    std::string storeLink;
    std::string portal;
    std::string adUnit;
};
// Reads the bundled settings file; a missing or malformed file leaves the fields empty and
// sets `error`.
Settings loadSettings(const std::string& path, std::string& error);

// True for an absolute http or https URL with a host and nothing that a shell or an opener could
// take for something else (no spaces or control characters).
bool isWebUrl(const std::string& url);
// Percent-encodes a query component (RFC 3986 unreserved characters stay).
std::string percentEncode(const std::string& s);
// `base` with path "/" and the query built from the pairs in order; empty if `base` is not a
// web URL.
std::string webUrlWithQuery(const std::string& base,
                            const std::vector<std::pair<std::string, std::string>>& query);

// Headless services: they record every request into the log.
class RecordingSound : public SoundService {
  public:
    explicit RecordingSound(EventLog& log) : log_(log) {}
    int play(const std::string& name, const std::string& file, int loops) override;
    void stop(int playback) override;
    void stopAll() override;
    void setVolume(double volume, double pan) override;

  private:
    EventLog& log_;
    int next_ = 1;
    std::vector<std::pair<int, std::string>> playing_;
};

class RecordingLinks : public LinkService {
  public:
    explicit RecordingLinks(EventLog& log) : log_(log) {}
    void open(const std::string& url) override;

  private:
    EventLog& log_;
};

class RecordingLifecycle : public LifecycleService {
  public:
    RecordingLifecycle(EventLog& log, std::string arch) : log_(log), arch_(std::move(arch)) {}
    void exit() override;
    void keepAwake() override;
    std::string arch() const override { return arch_; }
    bool exited = false;

  private:
    EventLog& log_;
    std::string arch_;
};

class RecordingAdverts : public AdvertService {
  public:
    explicit RecordingAdverts(EventLog& log) : log_(log) {}
    void init(const std::string& unit) override;
    void requestInterstitial(const std::string& unit) override;

  private:
    EventLog& log_;
};

}  // namespace cg
