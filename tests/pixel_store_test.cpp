#include "platform/cairo/pixel_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/cairo/cairo_canvas.h"

namespace cg {
namespace {

constexpr std::size_t kKB = 1024;

// Each test starts from a store that keeps nothing and has never been asked for more.
class PixelStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { pixels::letGoSpare(); }
};

TEST_F(PixelStoreTest, MemoryLetGoIsTakenAgainClearedByTheNextImageItHolds) {
    std::size_t held = 0;
    unsigned char* first = pixels::take(400 * kKB, held);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(held, 400 * kKB);
    std::memset(first, 0xab, held);
    pixels::give(first, held);
    EXPECT_EQ(pixels::spareBytes(), 400 * kKB);

    // A smaller image takes the start of it, zeroed as far as it asks, in whole pages; the rest
    // stays spare.
    unsigned char* part = pixels::take(350 * kKB + 1, held);
    EXPECT_EQ(part, first);
    EXPECT_EQ(held, 352 * kKB);
    EXPECT_EQ(pixels::spareBytes(), 48 * kKB);
    const std::vector<unsigned char> zeros(350 * kKB + 1, 0);
    EXPECT_EQ(std::memcmp(part, zeros.data(), zeros.size()), 0);
    // Given back, the two parts are one again, whole for an image of the first one's size.
    pixels::give(part, held);
    EXPECT_EQ(pixels::take(400 * kKB, held), first);
    pixels::give(first, held);

    // An image of a few pages never comes from the store.
    EXPECT_EQ(pixels::take(16 * kKB, held), nullptr);
    EXPECT_EQ(held, 0u);
}

TEST_F(PixelStoreTest, WhatIsKeptAndTakenNeverPassTheMostTakenAtOnce) {
    std::size_t a = 0, b = 0, c = 0, d = 0;
    unsigned char* pa = pixels::take(100 * kKB, a);
    unsigned char* pb = pixels::take(100 * kKB, b);
    pixels::give(pa, a);
    pixels::give(pb, b);
    EXPECT_EQ(pixels::spareBytes(), 200 * kKB);
    // Larger than all that is kept: new memory, for which what is kept is let go.
    unsigned char* pc = pixels::take(300 * kKB, c);
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pixels::spareBytes(), 0u);
    EXPECT_EQ(pixels::takenBytes(), 300 * kKB);
    pixels::give(pc, c);
    // What fits in what is kept takes nothing new.
    unsigned char* pd = pixels::take(100 * kKB, d);
    EXPECT_EQ(pd, pc);
    EXPECT_EQ(pixels::spareBytes() + pixels::takenBytes(), 300 * kKB);
    pixels::give(pd, d);
    EXPECT_EQ(pixels::takenBytes(), 0u);
}

TEST_F(PixelStoreTest, ACanvasMadeWhereAnotherWasLetGoStartsTransparent) {
    const unsigned char* memory = nullptr;
    {
        CairoCanvas used(300, 300);
        used.beginPath();
        used.rect(0, 0, 300, 300);
        used.fill(Color{1, 0, 0, 1});
        ASSERT_EQ(used.pixel(150, 150).a, 1);
        memory = used.data();
    }
    ASSERT_GT(pixels::spareBytes(), 0u);
    auto fresh = std::make_unique<CairoCanvas>(290, 300);
    EXPECT_EQ(fresh->data(), memory) << "the canvas did not take the memory let go";
    int painted = 0;
    for (int y = 0; y < fresh->height(); y += 7)
        for (int x = 0; x < fresh->width(); x += 7) painted += fresh->pixel(x, y).a > 0;
    EXPECT_EQ(painted, 0);
    // Drawn on, it shows what it is given.
    fresh->beginPath();
    fresh->rect(10, 10, 20, 20);
    fresh->fill(Color{0, 0, 1, 1});
    EXPECT_EQ(fresh->pixel(20, 20).b, 1);
    EXPECT_EQ(fresh->pixel(100, 100).a, 0);
}

}  // namespace
}  // namespace cg
