/*
 * Starts a recording thread for each accepted post and keeps the jobs under the inbox's lock until
 * take() hands them over as one batch.
 */
#include "platform/ahead.h"

#include "platform/stage.h"

namespace cg {

AheadJob::AheadJob(std::function<std::unique_ptr<Stage>()> make, const Matrix& at,
                   std::unique_ptr<Canvas> like, int w, int h, int threads, std::size_t budget)
    : like_(std::move(like)), bytes_(budget) {
    renderer_.setRecordingThreads(threads);
    renderer_.stopWhen(&cancelled_);
    thread_ = std::thread([this, make = std::move(make), at, w, h, budget] {
        stage_ = make();
        if (stage_) renderer_.prerecord(stage_->root(), at, *like_, w, h, budget);
        // Swaps the reserved budget for the real size before done_ is set, so whoever sees done()
        // true also reads the final size.
        bytes_.store(renderer_.cachedBytes(), std::memory_order_release);
        done_.store(true, std::memory_order_release);
    });
}

AheadJob::~AheadJob() {
    // The thread uses this object's members, so it must end before they go.
    wait();
}

void AheadJob::wait() {
    if (thread_.joinable()) thread_.join();
}

void AheadInbox::post(std::function<std::unique_ptr<Stage>()> make, const Matrix& at) {
    std::lock_guard lock(mutex);
    if (closed || !like) return;
    // Nothing to record in: the screen's first frame records its own art.
    const std::size_t budget = room.load(std::memory_order_relaxed);
    if (budget == 0) return;
    jobs.push_back(std::make_unique<AheadJob>(std::move(make), view * at, like->offscreen(1, 1), w,
                                              h, threads, budget));
    posted.store(true, std::memory_order_release);
}

std::vector<std::unique_ptr<AheadJob>> AheadInbox::take() {
    std::lock_guard lock(mutex);
    // Cleared under the same lock that post() holds, so a later post raises it again.
    posted.store(false, std::memory_order_relaxed);
    return std::move(jobs);
}

}  // namespace cg
