#pragma once

#include "platform/MediaControls.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>

#include <memory>

namespace vidora {

class MprisPlayerAdaptor;

// The desktop's media controls over D-Bus, as an MPRIS 2 media player: the bus name
// org.mpris.MediaPlayer2.vidora, the object /org/mpris/MediaPlayer2 with its Root and Player
// interfaces, and org.freedesktop.DBus.Properties.PropertiesChanged for every value that
// changes (Position is not signalled: Seeked says where a jump went).
class DBusMediaControls final : public MediaControls {
public:
    explicit DBusMediaControls(const QDBusConnection& bus = QDBusConnection::sessionBus());
    ~DBusMediaControls() override;
    DBusMediaControls(const DBusMediaControls&) = delete;
    DBusMediaControls& operator=(const DBusMediaControls&) = delete;

    void attach(MediaCommands& commands, const MediaState& now) override;
    void detach() override;
    void update(const MediaState& now) override;
    void seeked(qint64 positionUs) override;
    // The bus name is ours and the object is there.
    bool registered() const { return registered_; }

    // What the adaptors answer.
    const MediaState& state() const { return state_; }
    MediaCommands* commands() const { return commands_; }

    // How the state reads on the bus: the playback status, the metadata of the title that plays
    // (empty but for the "no track" id while nothing is open), the title's object path, and the
    // Player properties that differ between two states.
    static QString statusText(MediaState::Status status);
    static QVariantMap metadata(const MediaState& state);
    static QDBusObjectPath trackId(int title);
    // The title (from 1) an object path of trackId() names; 0 for any other path.
    static int titleOf(const QDBusObjectPath& trackId);
    static QVariantMap changedPlayerProperties(const MediaState& before, const MediaState& now);

    static const QString kServiceName;
    static const QString kObjectPath;

private:
    QDBusConnection bus_;
    MediaCommands* commands_ = nullptr;
    MediaState state_;
    std::unique_ptr<QObject> object_;  // the exported object; the adaptors are its children
    MprisPlayerAdaptor* player_ = nullptr;
    bool registered_ = false;
};

}  // namespace vidora
