#include "player/FrameExchange.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>

namespace vidora {
namespace {

// Fills the back buffer the way the engine does: every byte of every row, then publishes.
void produceFrame(FrameExchange& frames, const FrameLayout& layout, unsigned char value) {
    auto* bytes = static_cast<unsigned char*>(frames.backBuffer());
    std::memset(bytes, value, std::size_t(layout.pitch) * layout.lines);
    frames.publish();
}

TEST(FrameExchange, BuffersAreAlignedAndHoldTheDecodedSize) {
    FrameExchange frames;
    const FrameLayout layout = frames.configure(721, 577);
    EXPECT_EQ(layout.pitch % 32, 0u);
    EXPECT_GE(layout.pitch, 721u * 4);
    EXPECT_EQ(layout.lines % 32, 0u);
    EXPECT_GE(layout.lines, 577u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(frames.backBuffer()) % 32, 0u);

    EXPECT_FALSE(frames.hasFrame());  // nothing shows before the first frame is complete
    EXPECT_TRUE(frames.copyFrame().isNull());
    produceFrame(frames, layout, 0x40);
    const QImage frame = frames.copyFrame();
    EXPECT_EQ(frame.size(), QSize(721, 577));
    EXPECT_EQ(frame.format(), QImage::Format_RGB32);
    EXPECT_EQ(frame.pixel(720, 576) & RGB_MASK, 0x404040u);
}

TEST(FrameExchange, FrontIsTheLastPublishedFrameAndResetDropsIt) {
    FrameExchange frames;
    const FrameLayout layout = frames.configure(16, 16);
    produceFrame(frames, layout, 1);
    produceFrame(frames, layout, 2);
    // Writing the next frame leaves the front untouched until it is published.
    std::memset(frames.backBuffer(), 3, std::size_t(layout.pitch) * layout.lines);
    EXPECT_EQ(frames.copyFrame().pixel(0, 0) & RGB_MASK, 0x020202u);
    frames.publish();
    EXPECT_EQ(frames.copyFrame().pixel(0, 0) & RGB_MASK, 0x030303u);

    frames.setSampleAspect({16, 15});
    QSize sampleAspect;
    frames.copyFrame(&sampleAspect);
    EXPECT_EQ(sampleAspect, QSize(16, 15));
    frames.configure(16, 16);  // a new format: its aspect is not known yet
    EXPECT_FALSE(frames.sampleAspectKnown());

    produceFrame(frames, layout, 4);
    frames.reset();
    EXPECT_FALSE(frames.hasFrame());
    EXPECT_FALSE(frames.withFrame([](const QImage&, QSize) { FAIL(); }));
}

// A decoder thread writes frames of one value each while the interface reads: every frame the
// interface sees must be whole, never a mixture of two.
TEST(FrameExchange, ReaderNeverSeesAFrameBeingWritten) {
    FrameExchange frames;
    const FrameLayout layout = frames.configure(64, 64);
    std::atomic<bool> done{false};
    std::thread decoder([&] {
        for (unsigned i = 0; !done; ++i)
            produceFrame(frames, layout, static_cast<unsigned char>(i));
    });
    int torn = 0;
    std::set<QRgb> values;
    // Reads until the reader has seen a good number of different frames; the deadline only
    // bounds a decoder that never gets to run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (values.size() < 50 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
        frames.withFrame([&](const QImage& frame, QSize) {
            const QRgb first = frame.pixel(0, 0);
            values.insert(first);
            for (int y = 0; y < frame.height(); y += 7) {
                for (int x = 0; x < frame.width(); x += 5) {
                    if (frame.pixel(x, y) != first) {
                        ++torn;
                        return;
                    }
                }
            }
        });
    }
    done = true;
    decoder.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(values.size(), 50u);  // the frames did change while being read
}

}  // namespace
}  // namespace vidora
