// Pixel memory for the images that canvases make of their own. An image let go leaves its memory
// here, for the next images that fit in it to take cleared, rather than to the allocator, which in
// the desktop game gives its free memory back to the system once a second: a page that the system
// maps anew can cost some 20 µs where clearing one in place costs a fraction of one, and a new
// screen's art takes thousands of pages.
#pragma once

#include <cstddef>

namespace cg::pixels {

// Zeroed memory of `bytes` bytes in whole pages, and in `held` how much, to give back with it; null
// for an image too small to keep (Cairo's own memory serves it) or when no memory is left. Spare
// memory serves it where a range of it is large enough, and what it leaves stays spare.
unsigned char* take(std::size_t bytes, std::size_t& held);
void give(unsigned char* data, std::size_t held);

// What is kept for the next take, and what taken memory holds now. The two together never pass
// the most that was ever taken at once: memory is let go to the system before more is asked of
// it.
std::size_t spareBytes();
std::size_t takenBytes();
// Gives what is kept back to the system, and counts the most taken at once from what is taken now.
void letGoSpare();

}  // namespace cg::pixels
