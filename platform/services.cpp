/*
 * Loads the game's settings, checks and builds web addresses, and writes requests for sound,
 * links, lifecycle and adverts to a log instead of acting on them. The loader bounds and parses
 * the file, then runs its two links through the same address check that guards the building of
 * query addresses. Both that check and the builder rely on one splitter for scheme and authority.
 * The recording services append JSON events to an `EventLog` they hold by reference, so the log
 * must outlive them, and services given the same log leave their events in call order.
 */
#include "platform/services.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/json_depth.h"
#include "platform/quote.h"

namespace cg {

// Taken by value, so an event built in the call is moved into the list, not copied.
void EventLog::add(nlohmann::json e) {
    events.push_back(std::move(e));
}

// Problems come back through `error`, which is not cleared here. Pass it in empty, or an earlier
// message hides those about fields and links.
Settings loadSettings(const std::string& path, std::string& error) {
    // A few short strings: anything much larger or deeper is not a settings file.
    constexpr size_t kMaxBytes = 65536;
    constexpr int kMaxDepth = 8;
    Settings s;
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot read the settings file";
        return s;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    if (content.size() > kMaxBytes) {
        error = path + ": larger than " + std::to_string(kMaxBytes) + " bytes";
        return s;
    }
    // Depth is measured on the raw text, before the parser builds anything from it.
    if (jsonDepthBeyond(content, kMaxDepth) != std::string::npos) {
        error = path + ": nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return s;
    }
    // With exceptions turned off, bad syntax gives a discarded value, which the next test catches.
    const auto doc = nlohmann::json::parse(content, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = path + ": not a JSON object";
        return s;
    }
    // A bad field stays empty and the others are still read; only the first problem is reported.
    auto field = [&](const char* key, std::string& out) {
        auto it = doc.find(key);
        if (it == doc.end() || !it->is_string()) {
            if (error.empty()) error = path + ": " + key + ": missing or not a string";
            return;
        }
        out = it->get<std::string>();
    };
    field("storeLink", s.storeLink);
    field("portal", s.portal);
    field("adUnit", s.adUnit);
    // A link that cannot be opened is kept (opening it is refused then) but reported now.
    for (auto [key, link] :
         {std::pair{"storeLink", &s.storeLink}, std::pair{"portal", &s.portal}}) {
        if (error.empty() && !link->empty() && !isWebUrl(*link)) {
            error = path + ": " + key + ": not an http or https address: '" + clip(*link) + "'";
        }
    }
    return s;
}

namespace {

// Splits "scheme://authority/rest" and checks the scheme and the host.
bool splitWebUrl(const std::string& url, std::string& scheme, std::string& authority) {
    const size_t colon = url.find("://");
    if (colon == std::string::npos) return false;
    scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (scheme != "http" && scheme != "https") return false;
    // Skips the three characters of the separator: for http it is found at 4, so the authority
    // starts at 7.
    const size_t start = colon + 3;
    const size_t end = url.find_first_of("/?#", start);
    authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // An '@' is refused because what stands before it is user information, which can pass for the
    // host.
    if (authority.empty() || authority.find('@') != std::string::npos) return false;
    const std::string host = authority.substr(0, authority.find(':'));
    if (host.empty()) return false;
    return std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == '[' || c == ']';
    });
}

}  // namespace

bool isWebUrl(const std::string& url) {
    // A leading dash could be read as an option by a command-line opener.
    if (url.empty() || url.front() == '-') return false;
    // Bytes are compared unsigned, so those of UTF-8 text fall in the refused range from 0x7f up;
    // such characters must arrive percent-encoded.
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f || c == '"' || c == '\\' || c == '`' || c == '<' || c == '>')
            return false;
    std::string scheme, authority;
    return splitWebUrl(url, scheme, authority);
}

std::string percentEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Works byte by byte, unsigned so that the shift gives an index from 0 to 15. A space (0x20)
    // becomes %20, and a two-byte UTF-8 character becomes two escapes.
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string webUrlWithQuery(const std::string& base,
                            const std::vector<std::pair<std::string, std::string>>& query) {
    std::string scheme, authority;
    if (!isWebUrl(base) || !splitWebUrl(base, scheme, authority)) return {};
    // The base's own path, query and fragment are dropped, while a port stays as part of the
    // authority. The pairs (a, 1) and (b, x y) then give "/?a=1&b=x%20y".
    std::string url = scheme + "://" + authority + "/";
    for (size_t i = 0; i < query.size(); ++i) {
        url += i == 0 ? '?' : '&';
        url += percentEncode(query[i].first) + "=" + percentEncode(query[i].second);
    }
    return url;
}

// Ids count up from 1, leaving 0 free to mean that nothing started. An entry stays in `playing_`
// until it is stopped, since no sound ends by itself here.
int RecordingSound::play(const std::string& name, const std::string&, int loops) {
    log_.add({{"type", "sound"}, {"name", name}, {"loops", loops}});
    playing_.emplace_back(next_, name);
    return next_++;
}

// An unknown or already stopped id leaves no event. The name is logged before the erase, which
// invalidates `it`.
void RecordingSound::stop(int playback) {
    auto it = std::find_if(playing_.begin(), playing_.end(),
                           [&](const auto& p) { return p.first == playback; });
    if (it == playing_.end()) return;
    log_.add({{"type", "stopSound"}, {"name", it->second}});
    playing_.erase(it);
}

// Logs one event even when nothing was playing. `next_` runs on, so old ids are not handed out
// again.
void RecordingSound::stopAll() {
    playing_.clear();
    log_.add({{"type", "stopAllSounds"}});
}

void RecordingSound::setVolume(double volume, double pan) {
    log_.add({{"type", "volume"}, {"volume", volume}, {"pan", pan}});
}

void RecordingLinks::open(const std::string& url) {
    log_.add({{"type", "link"}, {"url", url}});
}

// Returns to the caller like any other request; the flag is what tells that an exit was asked for.
void RecordingLifecycle::exit() {
    exited = true;
    log_.add({{"type", "exit"}});
}

void RecordingLifecycle::keepAwake() {
    log_.add({{"type", "keepAwake"}});
}

void RecordingAdverts::init(const std::string& unit) {
    log_.add({{"type", "adsInit"}, {"unit", unit}});
}

void RecordingAdverts::requestInterstitial(const std::string& unit) {
    log_.add({{"type", "adsRequest"}, {"unit", unit}});
}

}  // namespace cg
