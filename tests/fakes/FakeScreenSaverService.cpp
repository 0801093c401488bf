/*
 * Implements the fake screen-saver and portal D-Bus objects and the service that hosts them. Every
 * object records its calls and counts holds in one ledger shared through a shared_ptr and guarded
 * by its mutex, because the slots run on the service's own thread while the test reads the ledger
 * from its own. The ScreenSaver object hands out cookies counting up from 1. The portal makes one
 * request object per Inhibit, exported at a path of its own, and that request's Close releases the
 * hold.
 */
#include "fakes/FakeScreenSaverService.h"

#include <QDBusConnectionInterface>
#include <QDBusError>

namespace vidora::test {

uint FakeScreenSaverObject::Inhibit(const QString& application, const QString& reason) {
    const std::lock_guard lock(ledger_->mutex);
    ledger_->calls << QStringLiteral("Inhibit(%1,%2)").arg(application, reason);
    if (refuse_) {
        // The error reply is what the caller sees; the 0 returned below is not sent, and no hold
        // is taken.
        sendErrorReply(QDBusError::NotSupported, QStringLiteral("not here"));
        return 0;
    }
    cookies_ << nextCookie_;
    ++ledger_->held;
    return nextCookie_++;
}

void FakeScreenSaverObject::UnInhibit(uint cookie) {
    const std::lock_guard lock(ledger_->mutex);
    ledger_->calls << QStringLiteral("UnInhibit(%1)").arg(cookie);
    // An unknown or already released cookie leaves the count as it is.
    if (cookies_.removeOne(cookie)) --ledger_->held;
}

QDBusObjectPath FakePortalObject::Inhibit(const QString& /*window*/, uint flags,
                                          const QVariantMap& options) {
    const QString path =
        QStringLiteral("/org/freedesktop/portal/desktop/request/fake/r%1").arg(nextRequest_++);
    auto* request = new FakePortalRequest(ledger_, bus_, path, this);
    // Exported before its path is returned, so the caller can call Close on it right away.
    bus_.registerObject(path, request, QDBusConnection::ExportScriptableSlots);
    const std::lock_guard lock(ledger_->mutex);
    ledger_->calls << QStringLiteral("portal.Inhibit(%1,%2)")
                          .arg(flags)
                          .arg(options.value(QStringLiteral("reason")).toString());
    ++ledger_->held;
    return QDBusObjectPath(path);
}

void FakePortalRequest::Close() {
    {
        const std::lock_guard lock(ledger_->mutex);
        ledger_->calls << QStringLiteral("portal.Close");
        --ledger_->held;
    }
    bus_.unregisterObject(path_);
    // deleteLater, because this runs inside the request's own slot.
    deleteLater();
}

FakeScreenSaverService::FakeScreenSaverService(ScreenSaver screenSaver, bool portal) {
    // Each instance gets a connection name of its own, since connectToBus with a name already in
    // use returns that existing connection.
    static int instances = 0;
    connectionName_ = QStringLiteral("fake-screensaver-%1").arg(++instances);
    QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName_);
    thread_.start();
    if (screenSaver != ScreenSaver::Absent) {
        screenSaver_ =
            std::make_unique<FakeScreenSaverObject>(ledger_, screenSaver == ScreenSaver::Refusing);
        screenSaver_->moveToThread(&thread_);
        // The &= keeps any failed step, such as a service name already taken on the bus, so
        // registered() reports false.
        registered_ &=
            bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), screenSaver_.get(),
                               QDBusConnection::ExportScriptableSlots);
        registered_ &= bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
    }
    if (portal) {
        portal_ = std::make_unique<FakePortalObject>(ledger_, bus);
        portal_->moveToThread(&thread_);
        registered_ &= bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"),
                                          portal_.get(), QDBusConnection::ExportScriptableSlots);
        registered_ &= bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
}

FakeScreenSaverService::~FakeScreenSaverService() {
    // The connection goes before the thread stops, so no further call reaches objects whose thread
    // no longer runs.
    QDBusConnection::disconnectFromBus(connectionName_);
    thread_.quit();
    thread_.wait();
}

int FakeScreenSaverService::held() const {
    const std::lock_guard lock(ledger_->mutex);
    return ledger_->held;
}

QStringList FakeScreenSaverService::calls() const {
    const std::lock_guard lock(ledger_->mutex);
    return ledger_->calls;
}

}  // namespace vidora::test
