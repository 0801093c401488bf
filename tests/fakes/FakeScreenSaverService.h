#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

#include <memory>
#include <mutex>

namespace vidora::test {

// What a fake screen-saver service saw, shared with the thread that answers its calls.
struct ScreenSaverLedger {
    mutable std::mutex mutex;
    int held = 0;       // inhibits taken and not released
    QStringList calls;  // "Inhibit(Vidora,Playing a DVD)", "UnInhibit(1)", "portal.Inhibit(8,..)"
};

// org.freedesktop.ScreenSaver at /org/freedesktop/ScreenSaver; `refuse` answers every call
// with an error, as a session whose service does not support it.
class FakeScreenSaverObject : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    FakeScreenSaverObject(std::shared_ptr<ScreenSaverLedger> ledger, bool refuse)
        : ledger_(std::move(ledger)), refuse_(refuse) {}
public Q_SLOTS:
    Q_SCRIPTABLE uint Inhibit(const QString& application, const QString& reason);
    Q_SCRIPTABLE void UnInhibit(uint cookie);

private:
    std::shared_ptr<ScreenSaverLedger> ledger_;
    bool refuse_;
    uint nextCookie_ = 1;
    QList<uint> cookies_;
};

// org.freedesktop.portal.Inhibit at /org/freedesktop/portal/desktop: each Inhibit makes a
// request object whose Close releases it.
class FakePortalObject : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")
public:
    FakePortalObject(std::shared_ptr<ScreenSaverLedger> ledger, QDBusConnection bus)
        : ledger_(std::move(ledger)), bus_(std::move(bus)) {}
public Q_SLOTS:
    Q_SCRIPTABLE QDBusObjectPath Inhibit(const QString& window, uint flags,
                                         const QVariantMap& options);

private:
    std::shared_ptr<ScreenSaverLedger> ledger_;
    QDBusConnection bus_;
    int nextRequest_ = 1;
};

class FakePortalRequest : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
public:
    FakePortalRequest(std::shared_ptr<ScreenSaverLedger> ledger, QDBusConnection bus, QString path,
                      QObject* parent)
        : QObject(parent),
          ledger_(std::move(ledger)),
          bus_(std::move(bus)),
          path_(std::move(path)) {}
public Q_SLOTS:
    Q_SCRIPTABLE void Close();

private:
    std::shared_ptr<ScreenSaverLedger> ledger_;
    QDBusConnection bus_;
    QString path_;
};

// A screen-saver service on a connection of its own to the session bus (a private one: run
// under dbus-run-session), answering on a thread of its own, since the code under test calls
// it blocking from the test's thread.
class FakeScreenSaverService {
public:
    enum class ScreenSaver { Absent, Accepting, Refusing };
    FakeScreenSaverService(ScreenSaver screenSaver, bool portal);
    ~FakeScreenSaverService();
    FakeScreenSaverService(const FakeScreenSaverService&) = delete;
    FakeScreenSaverService& operator=(const FakeScreenSaverService&) = delete;

    bool registered() const { return registered_; }
    int held() const;
    QStringList calls() const;

private:
    std::shared_ptr<ScreenSaverLedger> ledger_ = std::make_shared<ScreenSaverLedger>();
    QString connectionName_;
    QThread thread_;
    std::unique_ptr<FakeScreenSaverObject> screenSaver_;
    std::unique_ptr<FakePortalObject> portal_;
    bool registered_ = true;
};

}  // namespace vidora::test
