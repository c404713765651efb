#include "platform/cairo/pixel_store.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace cg::pixels {

namespace {

// Below this an image's pages are few, and Cairo's own memory serves it.
constexpr std::size_t kSmallest = std::size_t(64) << 10;

struct Range {
    unsigned char* data;
    std::size_t bytes;
};

std::mutex mutex;
// Spare memory by address: ranges of pages, merged where they meet. Never destroyed: what it
// keeps is held on purpose, to the end.
std::map<unsigned char*, std::size_t>& spare = *new std::map<unsigned char*, std::size_t>;
std::size_t spareTotal = 0, taken = 0, most = 0;

// Mapped by the store itself, so that memory let go returns to the system at once and no
// allocator's arena keeps it. Its pages are all mapped at once: drawing reads a page before it
// writes it, and each page touched so would cost two faults.
#ifdef MAP_POPULATE
constexpr int kMapFlags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE;
#else
constexpr int kMapFlags = MAP_PRIVATE | MAP_ANONYMOUS;
#endif

unsigned char* map(std::size_t bytes) {
    void* data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, kMapFlags, -1, 0);
    return data == MAP_FAILED ? nullptr : static_cast<unsigned char*>(data);
}

void unmap(const std::vector<Range>& ranges) {
    for (const Range& r : ranges) munmap(r.data, r.bytes);
}

// Lets go of `bytes` of the spare memory, from its smallest ranges; with the lock held.
void shed(std::size_t bytes, std::vector<Range>& freed) {
    while (bytes > 0 && !spare.empty()) {
        const auto smallest =
            std::min_element(spare.begin(), spare.end(),
                             [](const auto& p, const auto& q) { return p.second < q.second; });
        const std::size_t n = std::min(smallest->second, bytes);
        // The end of the range goes: its start stays where it is.
        freed.push_back({smallest->first + smallest->second - n, n});
        smallest->second -= n;
        spareTotal -= n;
        bytes -= n;
        if (smallest->second == 0) spare.erase(smallest);
    }
}

std::size_t pagesFor(std::size_t bytes) {
    static const std::size_t page = std::size_t(std::max(sysconf(_SC_PAGESIZE), 4096L));
    return (bytes + page - 1) / page * page;
}

}  // namespace

unsigned char* take(std::size_t wanted, std::size_t& held) {
    held = 0;
    if (wanted < kSmallest) return nullptr;
    const std::size_t bytes = pagesFor(wanted);
    unsigned char* reused = nullptr;
    std::vector<Range> freed;
    {
        std::lock_guard lock(mutex);
        // The smallest range that holds it; what it does not need stays spare.
        auto best = spare.end();
        for (auto it = spare.begin(); it != spare.end(); ++it)
            if (it->second >= bytes && (best == spare.end() || it->second < best->second))
                best = it;
        if (best != spare.end()) {
            reused = best->first;
            const std::size_t rest = best->second - bytes;
            spare.erase(best);
            if (rest > 0) spare.emplace(reused + bytes, rest);
            spareTotal -= bytes;
        } else {
            // New memory: spare memory makes room for it first, so that the two together stay
            // within the most taken at once.
            most = std::max(most, taken + bytes);
            if (taken + spareTotal + bytes > most) shed(taken + spareTotal + bytes - most, freed);
        }
        taken += bytes;
    }
    // Cleared, let go and mapped outside the lock, by the thread that will draw on it.
    unmap(freed);
    if (reused) {
        std::memset(reused, 0, wanted);
    } else if (!(reused = map(bytes))) {
        std::lock_guard lock(mutex);
        taken -= bytes;
        return nullptr;
    }
    held = bytes;
    return reused;
}

void give(unsigned char* data, std::size_t held) {
    if (!data) return;
    std::lock_guard lock(mutex);
    taken -= held;
    spareTotal += held;
    const auto it = spare.emplace(data, held).first;
    // Merged with the ranges it meets, so that a larger image finds room in them.
    if (const auto next = std::next(it); next != spare.end() && data + held == next->first) {
        it->second += next->second;
        spare.erase(next);
    }
    if (it != spare.begin()) {
        const auto before = std::prev(it);
        if (before->first + before->second == data) {
            before->second += it->second;
            spare.erase(it);
        }
    }
}

void letGoSpare() {
    std::vector<Range> freed;
    {
        std::lock_guard lock(mutex);
        for (const auto& [data, bytes] : spare) freed.push_back({data, bytes});
        spare.clear();
        spareTotal = 0;
        most = taken;
    }
    unmap(freed);
}

std::size_t spareBytes() {
    std::lock_guard lock(mutex);
    return spareTotal;
}

std::size_t takenBytes() {
    std::lock_guard lock(mutex);
    return taken;
}

}  // namespace cg::pixels
