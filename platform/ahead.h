// Art recorded ahead: a screen about to show (the first frame of a game that is loading), made on
// a stage of its own and recorded by a renderer of its own on a thread of its own, so that the
// renderer that shows it takes the recorded art over instead of recording it in that frame.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/render.h"

namespace cg {

class Stage;

class AheadJob {
  public:
    // Starts at once: `make` builds the screen's stage, whose root is recorded as drawn at `at`
    // (device pixels) on a canvas of w x h like `like`, in at most `budget` bytes.
    AheadJob(std::function<std::unique_ptr<Stage>()> make, const Matrix& at,
             std::unique_ptr<Canvas> like, int w, int h, int threads, std::size_t budget);
    ~AheadJob();
    AheadJob(const AheadJob&) = delete;
    AheadJob& operator=(const AheadJob&) = delete;

    bool done() const { return done_.load(std::memory_order_acquire); }
    void wait();
    // A frame that needed the art before it was done: the recording stops soon and what it
    // recorded is never taken over.
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
    // What was recorded; only once done. The screen's elements live as long as the job.
    Renderer& recorded() { return renderer_; }
    // What was recorded once done; until then, all that it may record.
    std::size_t bytes() const { return bytes_.load(std::memory_order_acquire); }

  private:
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<Canvas> like_;
    Renderer renderer_;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
    std::atomic<std::size_t> bytes_{0};
    std::thread thread_;
};

// Where screens to record ahead are posted from any thread, for the renderer that will show them.
// It outlives that renderer while a loader still holds it; once closed it takes no more.
struct AheadInbox {
    std::mutex mutex;
    std::atomic<bool> posted{false};
    bool closed = false;
    std::vector<std::unique_ptr<AheadJob>> jobs;
    // What the renderer drew last: the canvas to make offscreens like, its size and its view.
    std::unique_ptr<Canvas> like;
    int w = 0, h = 0;
    Matrix view;
    int threads = 0;
    // What the renderer's current art leaves of its budget.
    std::atomic<std::size_t> room{0};

    void post(std::function<std::unique_ptr<Stage>()> make, const Matrix& at);
    std::vector<std::unique_ptr<AheadJob>> take();
};

}  // namespace cg
