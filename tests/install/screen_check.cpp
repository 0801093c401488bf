// screen_check: what a screenshot of the running program shows, for the installed-program test.
//
//   screen_check playing <earlier.png> <later.png>
//
// Succeeds when both pictures show the sample disc's colour bars and the picture inside the
// bars' area changed between them (the disc's running time code, the moving picture): a video
// that plays, not a still frame or the black cover of an idle player.
#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdio>
#include <iterator>

namespace {

// The six saturated bars of the disc's 75 % colour bars, as channels on (about 191) or off.
struct Bar {
    const char* name;
    bool r, g, b;
};
constexpr Bar kBars[] = {{"yellow", true, true, false}, {"cyan", false, true, true},
                         {"green", false, true, false}, {"magenta", true, false, true},
                         {"red", true, false, false},   {"blue", false, false, true}};

bool channelIs(int value, bool on) {
    return on ? (value >= 140 && value <= 235) : value <= 60;
}

const Bar* barOf(QRgb pixel) {
    for (const Bar& bar : kBars)
        if (channelIs(qRed(pixel), bar.r) && channelIs(qGreen(pixel), bar.g) &&
            channelIs(qBlue(pixel), bar.b))
            return &bar;
    return nullptr;
}

// The area the bars cover: the rows that cross at least four bars, from the first to the last
// bar pixel on them (a stray pixel of a bar's colour elsewhere on screen counts for nothing).
// Empty when a bar colour is missing.
QRect barsArea(const QImage& image) {
    int counts[std::size(kBars)] = {};
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int rowCounts[std::size(kBars)] = {};
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (const Bar* bar = barOf(line[x])) {
                ++rowCounts[bar - kBars];
                if (first < 0) first = x;
                last = x;
            }
        }
        int barsCrossed = 0;
        for (size_t i = 0; i < std::size(kBars); ++i) {
            counts[i] += rowCounts[i];
            if (rowCounts[i] >= 8) ++barsCrossed;
        }
        if (barsCrossed >= 4) area |= QRect(first, y, last - first + 1, 1);
    }
    for (size_t i = 0; i < std::size(kBars); ++i) {
        std::printf("%s %d\n", kBars[i].name, counts[i]);
        if (counts[i] < 400) return {};
    }
    return area;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || QByteArray(argv[1]) != "playing") {
        std::fprintf(stderr, "usage: screen_check playing <earlier.png> <later.png>\n");
        return 2;
    }
    const QImage earlier =
        QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    const QImage later =
        QImage(QString::fromLocal8Bit(argv[3])).convertToFormat(QImage::Format_RGB32);
    if (earlier.isNull() || later.isNull() || earlier.size() != later.size()) {
        std::fprintf(stderr, "screen_check: two screenshots of one size expected\n");
        return 2;
    }
    const QRect area = barsArea(earlier);
    if (area.isEmpty() || barsArea(later).isEmpty()) {
        std::printf("no colour bars on screen\n");
        return 1;
    }
    // The rows that cross the bars are the top two thirds of the disc's frame; its running time
    // code lies in the third below them.
    const QRect video = area.adjusted(0, 0, 0, area.height() / 3) & earlier.rect();
    int changed = 0;
    for (int y = video.top(); y <= video.bottom(); ++y)
        for (int x = video.left(); x <= video.right(); ++x) {
            const QRgb a = earlier.pixel(x, y);
            const QRgb b = later.pixel(x, y);
            if (qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) >
                90)
                ++changed;
        }
    std::printf("video %dx%d at %d,%d; %d pixels changed\n", video.width(), video.height(),
                video.x(), video.y(), changed);
    return changed >= 20 ? 0 : 1;
}
