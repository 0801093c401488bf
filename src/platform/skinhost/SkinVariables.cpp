#include "platform/skinhost/SkinVariables.h"

#include <algorithm>
#include <utility>

namespace vidora {

SkinVariables::SkinVariables(std::function<int()> frameIntervalMs, QObject* parent)
    : QObject(parent), frameIntervalMs_(std::move(frameIntervalMs)) {
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, &SkinVariables::flush);
}

bool SkinVariables::set(const QString& name, const QString& value) {
    if (this->value(name) == value) return false;
    pending_.insert(name, value);
    if (!frameTimer_.isActive()) {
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
    return map_.value(name).toString();
}

void SkinVariables::flush() {
    frameTimer_.stop();
    const auto pending = std::exchange(pending_, {});
    for (auto it = pending.constBegin(); it != pending.constEnd(); ++it) {
        // A value may have gone away and come back within the frame.
        if (map_.value(it.key()).toString() != it.value()) map_.insert(it.key(), it.value());
    }
    sinceFlush_.restart();
}

}  // namespace vidora
