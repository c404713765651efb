// The scripted driver's command interpreter: one command a line in, one JSON object out. The
// driver runs it headless; the desktop game runs recipe walkthroughs through it visibly.
#pragma once

#include <functional>
#include <istream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/app.h"
#include "platform/access.h"
#include "platform/stage.h"

namespace cg {

// What the driver accepts: a command line is at most this long, an `expect-event` object nests at
// most this deep, and `tick` and `within` count at most this many ticks (more than nine hours of
// play); messages quote at most a short prefix of what they reject.
constexpr size_t kMaxCommandLine = 4096;
constexpr int kMaxEventDepth = 16;
constexpr long kMaxTicks = 1000000;

// Reads one line of at most kMaxCommandLine + 1 characters, dropping the rest of a longer one (so
// that `run` rejects it), the newline included; false at the end of the input.
bool readCommandLine(std::istream& in, std::string& line);
// An answer as the JSON line the driver prints; bytes of the command that are not UTF-8 come out
// replaced.
std::string answerLine(const nlohmann::json& answer);

class ScriptRunner {
  public:
    ScriptRunner(Stage& stage, EventLog& log) : stage_(stage), log_(log), access_(stage) {
        access_.keepClear = kInstructionPanels;
    }

    // Runs one line. Blank lines and comments give no result (`handled` false).
    nlohmann::json run(const std::string& line, bool& handled);

    // Called before and after every tick the script asks for, and before every pointer event with
    // the event's stage position (the desktop game paces and draws a walkthrough with these: it
    // waits for a tick's time after the input that came since the frame before, as a player's
    // does).
    std::function<void()> beforeTick;
    std::function<void()> afterTick;
    std::function<void(double x, double y)> beforePointer;
    // Writes the stage as a PNG for `snapshot FILE`; a front end without a picture writer leaves
    // it empty and the command says so.
    std::function<bool(const std::string& path, std::string& error)> snapshot;

    // The input adapters that pointer events and keys go through (the assist starts off, so
    // they reach the stage as they are). `language` is the code of the texts drawn, for `state`.
    Access& access() { return access_; }
    std::string language = "en";

    // The driver's names for elements: "shell/..." or "game/..." (the loaded recipe game).
    std::string pathOf(const Element* e) const;
    Element* resolve(const std::string& path) const;
    Game* recipe() const;
    nlohmann::json state() const;

  private:
    nlohmann::json command(const std::vector<std::string>& words, const std::string& rest);
    bool point(const std::vector<std::string>& words, size_t at, double& x, double& y,
               std::string& error) const;
    bool condition(const std::vector<std::string>& words, size_t at, size_t end, bool& holds,
                   std::string& error) const;
    std::string shellState() const;
    void tick();

    Stage& stage_;
    EventLog& log_;
    Access access_;
};

}  // namespace cg
