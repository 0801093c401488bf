#include "player/FrameConversion.h"
#include "player/FrameExchange.h"

#include "DecodedFrames.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>

namespace vidora {
namespace {

using test::colourDistance;
using test::publishFrame;

void publishColour(FrameExchange& frames, const FrameLayout& layout, QSize size, QRgb colour) {
    publishFrame(frames, layout, size, [colour](int, int) { return colour; });
}

TEST(FrameExchange, PlanesAreAlignedAndHoldTheDecodedSize) {
    FrameExchange frames;
    // An odd size: the chroma planes hold half of it, rounded up.
    const FrameLayout layout = frames.configure(721, 577);
    const unsigned widths[] = {721, 361, 361};
    const unsigned heights[] = {577, 289, 289};
    void* planes[kFramePlanes] = {};
    frames.backPlanes(planes);
    for (int i = 0; i < kFramePlanes; ++i) {
        EXPECT_EQ(layout.pitches[i] % 32, 0u) << i;
        EXPECT_GE(layout.pitches[i], widths[i]) << i;
        EXPECT_GE(layout.lines[i], heights[i]) << i;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(planes[i]) % 32, 0u) << i;
    }
    // The planes do not overlap.
    for (int i = 0; i + 1 < kFramePlanes; ++i) {
        EXPECT_GE(
            static_cast<unsigned char*>(planes[i + 1]) - static_cast<unsigned char*>(planes[i]),
            std::ptrdiff_t(layout.pitches[i]) * layout.lines[i]);
    }

    EXPECT_FALSE(frames.hasFrame());  // nothing shows before the first frame is complete
    EXPECT_TRUE(frames.copyFrame().isNull());
    EXPECT_TRUE(frames.frameSize().isEmpty());
    publishColour(frames, layout, {721, 577}, qRgb(200, 100, 50));
    EXPECT_EQ(frames.frameSize(), QSize(721, 577));
    const QImage frame = frames.copyFrame();
    EXPECT_EQ(frame.size(), QSize(721, 577));
    EXPECT_EQ(frame.format(), QImage::Format_RGB32);
    for (const QPoint p : {QPoint(0, 0), QPoint(360, 288), QPoint(720, 576)})
        EXPECT_LE(colourDistance(frame.pixel(p), qRgb(200, 100, 50)), 3) << p.x() << "," << p.y();
}

TEST(FrameExchange, FrontIsTheLastPublishedFrameAndResetDropsIt) {
    FrameExchange frames;
    const QSize size(16, 16);
    const FrameLayout layout = frames.configure(16, 16);
    publishColour(frames, layout, size, qRgb(255, 0, 0));
    publishColour(frames, layout, size, qRgb(0, 255, 0));
    // Writing the next frame leaves the front untouched until it is published.
    void* planes[kFramePlanes] = {};
    frames.backPlanes(planes);
    for (int i = 0; i < kFramePlanes; ++i)
        std::memset(planes[i], 0, std::size_t(layout.pitches[i]) * layout.lines[i]);
    EXPECT_LE(colourDistance(frames.copyFrame().pixel(0, 0), qRgb(0, 255, 0)), 3);
    publishColour(frames, layout, size, qRgb(0, 0, 255));
    EXPECT_LE(colourDistance(frames.copyFrame().pixel(15, 15), qRgb(0, 0, 255)), 3);

    frames.setSampleAspect({16, 15});
    QSize sampleAspect;
    frames.copyFrame(&sampleAspect);
    EXPECT_EQ(sampleAspect, QSize(16, 15));
    frames.configure(16, 16);  // a new format: its aspect is not known yet
    EXPECT_FALSE(frames.sampleAspectKnown());

    publishColour(frames, layout, size, qRgb(9, 9, 9));
    frames.reset();
    EXPECT_FALSE(frames.hasFrame());
    EXPECT_FALSE(frames.withFrame([](const FramePlanes&, QSize) { FAIL(); }));
}

// The engine shows a paused picture again and again: only a different picture counts.
TEST(FrameExchange, PictureNumberCountsOnlyDifferentPictures) {
    FrameExchange frames;
    const QSize size(60, 46);
    const FrameLayout layout = frames.configure(60, 46);
    EXPECT_EQ(frames.pictureNumber(), 0u);
    // The two buffers' row padding differs (nobody writes it): it must not count.
    void* planes[kFramePlanes] = {};
    frames.backPlanes(planes);
    std::memset(planes[0], 0xaa, std::size_t(layout.pitches[0]) * layout.lines[0]);
    publishColour(frames, layout, size, qRgb(10, 20, 30));
    publishColour(frames, layout, size, qRgb(10, 20, 30));
    EXPECT_EQ(frames.pictureNumber(), 1u);
    EXPECT_EQ(frames.frameNumber(), 2u);
    // A difference in one corner block is a different picture.
    publishFrame(frames, layout, size, [](int x, int y) {
        return x == 58 && y == 44 ? qRgb(10, 200, 30) : qRgb(10, 20, 30);
    });
    EXPECT_EQ(frames.pictureNumber(), 2u);
}

// A decoder thread writes frames of one value each while the interface reads: every frame the
// interface sees must be whole, never a mixture of two.
TEST(FrameExchange, ReaderNeverSeesAFrameBeingWritten) {
    FrameExchange frames;
    const FrameLayout layout = frames.configure(64, 64);
    std::atomic<bool> done{false};
    std::thread decoder([&] {
        for (unsigned i = 0; !done; ++i) {
            void* planes[kFramePlanes] = {};
            frames.backPlanes(planes);
            for (int p = 0; p < kFramePlanes; ++p)
                std::memset(planes[p], int(i & 255),
                            std::size_t(layout.pitches[p]) * layout.lines[p]);
            frames.publish();
        }
    });
    int torn = 0;
    std::set<unsigned char> values;
    // Reads until the reader has seen a good number of different frames; the deadline only
    // bounds a decoder that never gets to run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (values.size() < 50 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
        frames.withFrame([&](const FramePlanes& frame, QSize) {
            const unsigned char first = frame.data[0][0];
            values.insert(first);
            for (int p = 0; p < kFramePlanes; ++p) {
                const int rows = p == 0 ? 64 : 32;
                for (int y = 0; y < rows; y += 7) {
                    for (int x = 0; x < rows; x += 5) {
                        if (frame.data[p][y * frame.pitches[p] + x] != first) {
                            ++torn;
                            return;
                        }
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

// A frame of four coloured quarters, converted at its own size (stills) and scaled to sizes
// the video area takes, odd ones included (the fast conversion works on pairs of rows and
// groups of 8 pixels): every quarter keeps its colour and its place up to the last row and
// column (a swapped chroma plane turns red into blue, a wrong pitch or byte order moves or
// mixes them, a padding mistake leaves the magenta the picture started as or writes past it).
TEST(FrameConverter, KeepsColoursAndPlacesAtEverySize) {
    const QRgb quarters[2][2] = {{qRgb(255, 0, 0), qRgb(0, 255, 0)},
                                 {qRgb(0, 0, 255), qRgb(240, 200, 40)}};
    FrameExchange frames;
    const QSize decoded(720, 576);
    const FrameLayout layout = frames.configure(720, 576);
    publishFrame(frames, layout, decoded, [&](int x, int y) { return quarters[y / 288][x / 360]; });
    const auto expectQuarters = [&](const QImage& picture) {
        ASSERT_FALSE(picture.isNull());
        ASSERT_EQ(picture.format(), QImage::Format_RGB32);
        const int w = picture.width();
        const int h = picture.height();
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 2; ++column) {
                const QPoint centre((2 * column + 1) * w / 4, (2 * row + 1) * h / 4);
                const QPoint corner(column * (w - 1), row * (h - 1));
                for (const QPoint p : {centre, corner}) {
                    EXPECT_LE(colourDistance(picture.pixel(p), quarters[row][column]), 4)
                        << w << " x " << h << " at " << p.x() << "," << p.y();
                    EXPECT_EQ(qAlpha(picture.pixel(p)), 255);
                }
            }
        }
    };
    FrameConverter converter;
    frames.withFrame([&](const FramePlanes& frame, QSize) {
        expectQuarters(converter.toPicture(frame));
        // One converter changes sizes from call to call, back and forth.
        for (const QSize size : {QSize(377, 283), QSize(385, 216), QSize(1280, 1024), QSize(97, 31),
                                 QSize(768, 576), QSize(377, 283), QSize(24, 17)})
            expectQuarters(converter.scaledView(frame, size));
        EXPECT_TRUE(converter.scaledView(frame, {0, 10}).isNull());
    });
    EXPECT_TRUE(converter.toPicture(FramePlanes{}).isNull());
}

}  // namespace
}  // namespace vidora
