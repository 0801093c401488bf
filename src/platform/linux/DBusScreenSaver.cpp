/*
 * Keeps the session's screen saver from starting, using blocking D-Bus calls on one connection.
 * inhibit() asks org.freedesktop.ScreenSaver first and turns to the desktop portal only when that
 * is refused. Whichever succeeds leaves its handle in cookie_ or portalRequest_, and inhibited()
 * reads those. release() hands back whichever handle is held and clears it, and the destructor
 * calls it.
 */
#include "platform/linux/DBusScreenSaver.h"

#include "platform/Logging.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QLoggingCategory>
#include <QVariantMap>

namespace vidora {

VIDORA_LOGGING_CATEGORY(lcScreenSaver, "vidora.screensaver")

namespace {

const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kScreenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalInterface = QStringLiteral("org.freedesktop.portal.Inhibit");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// The flags argument of the portal's Inhibit; the header names it the idle inhibition.
constexpr uint kPortalInhibitIdle = 8;
// A session service answers at once; one that hangs must not hold the interface for long.
constexpr int kCallTimeoutMs = 2000;

}  // namespace

DBusScreenSaver::DBusScreenSaver(const QDBusConnection& bus) : bus_(bus) {}

DBusScreenSaver::~DBusScreenSaver() {
    release();
}

void DBusScreenSaver::inhibit(const QString& reason) {
    // A second inhibit while one is held sends nothing, so there is only ever one handle to
    // release.
    if (inhibited()) return;
    if (!bus_.isConnected()) {
        qCInfo(lcScreenSaver) << "no session bus: the screen saver stays as it is";
        return;
    }
    // Short-circuit: the portal is asked only when the screen saver service refused or is absent.
    if (inhibitScreenSaver(reason) || inhibitThroughPortal(reason)) return;
    qCInfo(lcScreenSaver) << "no screen-saver service took the request";
}

bool DBusScreenSaver::inhibitScreenSaver(const QString& reason) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        kScreenSaverService, kScreenSaverPath, kScreenSaverInterface, QStringLiteral("Inhibit"));
    call << QStringLiteral("Vidora") << reason;
    // A timeout comes back as an error message, so a service that hangs past two seconds counts as
    // a refusal.
    const QDBusMessage reply = bus_.call(call, QDBus::Block, kCallTimeoutMs);
    // Only a reply of exactly one argument convertible to uint is taken as the cookie; anything
    // else leaves cookie_ empty.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1 ||
        !reply.arguments().first().canConvert<uint>()) {
        qCDebug(lcScreenSaver) << "the screen saver refused:" << reply.errorMessage();
        return false;
    }
    cookie_ = reply.arguments().first().toUInt();
    qCDebug(lcScreenSaver) << "screen saver inhibited, cookie" << *cookie_;
    return true;
}

bool DBusScreenSaver::inhibitThroughPortal(const QString& reason) {
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath,
                                                       kPortalInterface, QStringLiteral("Inhibit"));
    // An empty parent-window identifier, the flags, and an options map carrying the reason.
    call << QString() << kPortalInhibitIdle << QVariantMap{{QStringLiteral("reason"), reason}};
    const QDBusMessage reply = bus_.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
        qCDebug(lcScreenSaver) << "the portal refused:" << reply.errorMessage();
        return false;
    }
    // The reply holds the request's object path; an argument that is not one casts to an empty
    // path, which is treated as failure.
    const QString request = qvariant_cast<QDBusObjectPath>(reply.arguments().first()).path();
    if (request.isEmpty()) return false;
    portalRequest_ = request;
    qCDebug(lcScreenSaver) << "screen saver inhibited through the portal" << portalRequest_;
    return true;
}

void DBusScreenSaver::release() {
    if (cookie_) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath,
                                           kScreenSaverInterface, QStringLiteral("UnInhibit"));
        call << *cookie_;
        // Cleared before the call, so inhibited() is false afterwards even when the service fails
        // or times out; the error is only logged.
        cookie_.reset();
        const QDBusMessage reply = bus_.call(call, QDBus::Block, kCallTimeoutMs);
        if (reply.type() == QDBusMessage::ErrorMessage)
            qCInfo(lcScreenSaver) << "the screen saver did not take the release:"
                                  << reply.errorMessage();
    }
    if (!portalRequest_.isEmpty()) {
        const QDBusMessage call = QDBusMessage::createMethodCall(
            kPortalService, portalRequest_, kRequestInterface, QStringLiteral("Close"));
        // As above, the request path is dropped whatever the Close call answers.
        portalRequest_.clear();
        const QDBusMessage reply = bus_.call(call, QDBus::Block, kCallTimeoutMs);
        if (reply.type() == QDBusMessage::ErrorMessage)
            qCInfo(lcScreenSaver) << "the portal did not take the release:" << reply.errorMessage();
    }
}

}  // namespace vidora
