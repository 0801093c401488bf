#pragma once

#include "platform/ScreenSaver.h"

#include <QDBusConnection>

#include <optional>

namespace vidora {

// The screen saver of a freedesktop session, over D-Bus: org.freedesktop.ScreenSaver's
// Inhibit/UnInhibit where the session has it, else the desktop portal's Inhibit (idle), whose
// request is closed to release. Calls block for at most a moment, so that a release is
// delivered before the program goes on (or ends). Released when destroyed.
class DBusScreenSaver final : public ScreenSaver {
public:
    explicit DBusScreenSaver(const QDBusConnection& bus = QDBusConnection::sessionBus());
    ~DBusScreenSaver() override;
    DBusScreenSaver(const DBusScreenSaver&) = delete;
    DBusScreenSaver& operator=(const DBusScreenSaver&) = delete;

    void inhibit(const QString& reason) override;
    void release() override;
    bool inhibited() const { return cookie_.has_value() || !portalRequest_.isEmpty(); }

private:
    bool inhibitScreenSaver(const QString& reason);
    bool inhibitThroughPortal(const QString& reason);

    QDBusConnection bus_;
    std::optional<uint> cookie_;  // org.freedesktop.ScreenSaver's
    QString portalRequest_;       // the object path of the portal's request
};

}  // namespace vidora
