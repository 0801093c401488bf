#include "skinhost/SkinVariables.h"

#include <algorithm>
#include <utility>

namespace vidora {

namespace {
// While video frames come at most this far apart, they pace the flushes; the timer only
// catches the writes after the last frame. Longer than a frame of any video (24 to 60 a second),
// short enough that a change made just as playback pauses still shows at once to the eye.
constexpr qint64 kVideoPaceMs = 100;
}  // namespace

SkinVariables::SkinVariables(std::function<int()> frameIntervalMs, QObject* parent)
    : QObject(parent), frameIntervalMs_(std::move(frameIntervalMs)) {
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, &SkinVariables::flush);
    connect(&map_, &QQmlPropertyMap::valueChanged, this,
            [this](const QString& key, const QVariant& value) {
                inMap_.insert(key, value.toString());
            });
}

bool SkinVariables::set(const QString& name, const QString& value) {
    if (this->value(name) == value) return false;
    pending_.insert(name, value);
    if (!frameTimer_.isActive()) {
        if (sinceVideoFrame_.isValid() && sinceVideoFrame_.elapsed() < kVideoPaceMs) {
            // The next video frame takes it; the timer is the net should no frame come.
            frameTimer_.start(static_cast<int>(kVideoPaceMs));
            return true;
        }
        // The first write after a quiet spell goes out on the next pass of the event loop; the
        // ones that follow wait for the rest of the frame.
        const qint64 interval = frameIntervalMs_();
        const qint64 since = sinceFlush_.isValid() ? sinceFlush_.elapsed() : interval;
        frameTimer_.start(static_cast<int>(std::max<qint64>(0, interval - since)));
    }
    return true;
}

QString SkinVariables::value(const QString& name) const {
    const auto held = pending_.constFind(name);
    if (held != pending_.constEnd()) return *held;
    return inMap_.value(name);
}

void SkinVariables::flush() {
    frameTimer_.stop();
    const auto pending = std::exchange(pending_, {});
    for (auto it = pending.constBegin(); it != pending.constEnd(); ++it) {
        // A value may have gone away and come back within the frame.
        QString& inMap = inMap_[it.key()];
        if (inMap == it.value()) continue;
        inMap = it.value();
        map_.insert(it.key(), it.value());
    }
    sinceFlush_.restart();
}

void SkinVariables::videoFrame() {
    sinceVideoFrame_.restart();
    if (!pending_.isEmpty()) flush();
}

}  // namespace vidora
