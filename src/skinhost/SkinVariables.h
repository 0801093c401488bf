#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QQmlPropertyMap>
#include <QString>
#include <QTimer>

#include <functional>

namespace vidora {

// The movie's variables as its QML sees them: one property map keyed by the full variable
// name. Writes are held back and reach the map together, at most once per displayed frame, so
// that the scene re-renders at most once a frame however often the program writes; a write of
// the value already there reaches it not at all.
//
// While a video plays, its frames set the pace: videoFrame() puts the held-back values into
// the map together with each new picture, so that the skin changes once per video frame (25 a
// second on a PAL disc, not once per display refresh) and its update goes out with the
// video's. Should the frames stop (pause, end), a timer puts the last writes through.
class SkinVariables final : public QObject {
    Q_OBJECT
public:
    // `frameIntervalMs` answers the display's current frame interval in milliseconds.
    explicit SkinVariables(std::function<int()> frameIntervalMs, QObject* parent = nullptr);

    QQmlPropertyMap* map() { return &map_; }

    // Answers false, and schedules nothing, when `name` already holds `value`.
    bool set(const QString& name, const QString& value);
    // The last value written under `name` (held back or not), or an empty text.
    QString value(const QString& name) const;

    // Puts every held-back value into the map now.
    void flush();
    // A new video frame is about to be shown: flushes, and lets the frames pace the flushes.
    void videoFrame();

private:
    QQmlPropertyMap map_;
    // What the map holds, as text: asking the map itself for a value costs a property lookup
    // and a conversion, on every write of every tick. The skin's own writes to the map reach it
    // through the map's change signal.
    QHash<QString, QString> inMap_;
    QHash<QString, QString> pending_;
    QTimer frameTimer_;
    QElapsedTimer sinceFlush_;
    QElapsedTimer sinceVideoFrame_;  // invalid until the first video frame
    std::function<int()> frameIntervalMs_;
};

}  // namespace vidora
