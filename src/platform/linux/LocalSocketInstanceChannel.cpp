/*
 * Passes a second start's argument to the running instance over a local socket. The lock holder
 * calls listen(), which removes a stale socket file and serves. accept() checks each peer's user
 * and arms a drop timer. read() waits for a whole length-prefixed request, answers 'Y' and then
 * queues the callback. A second start calls handOver(), which sends the request and runs a local
 * event loop until an answer, a disconnect, an error or its timeout.
 */
#include "platform/linux/LocalSocketInstanceChannel.h"

#include "platform/Logging.h"
#include "platform/linux/LockFileInstanceLock.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStringDecoder>
#include <QTimer>
#include <QtEndian>

#include <sys/socket.h>
#include <unistd.h>

VIDORA_LOGGING_CATEGORY(lcInstanceChannel, "vidora.instancechannel")

namespace vidora {

namespace {

constexpr int kHeaderBytes = 4;
constexpr char kAnswer = 'Y';
// A second start that connects and then says nothing, or too little, is dropped after this.
constexpr int kRequestTimeoutMs = 1000;

// Whether the process at the other end of `socket` belongs to this user.
bool sameUser(const QLocalSocket& socket) {
    // SO_PEERCRED gives the peer's credentials from when it connected, and they are compared with
    // the effective user ID. A failed getsockopt counts as another user.
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                        &size) == 0 &&
           peer.uid == ::geteuid();
}

}  // namespace

QString LocalSocketInstanceChannel::socketPath(const QString& name) {
    // Example: a lock path /run/user/1000/X.lock gives /run/user/1000/X.socket.
    return QFileInfo(LockFileInstanceLock::lockPath(name)).absolutePath() + QLatin1Char('/') +
           name + QStringLiteral(".socket");
}

LocalSocketInstanceChannel::LocalSocketInstanceChannel(QString name) : name_(std::move(name)) {}

LocalSocketInstanceChannel::~LocalSocketInstanceChannel() {
    if (server_) server_->close();
}

void LocalSocketInstanceChannel::listen(std::function<void(const QString&)> received) {
    received_ = std::move(received);
    // A second call only replaces the callback; the server that is already listening stays.
    if (server_) return;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = socketPath(name_);
    // Only the holder of the single-instance lock gets here: a socket under this name is one
    // that a program which ended left behind.
    QLocalServer::removeServer(path);
    if (!server_->listen(path)) {
        qCWarning(lcInstanceChannel).noquote()
            << "Second starts cannot reach this program:" << path << server_->errorString();
        return;
    }
    connect(server_, &QLocalServer::newConnection, this, &LocalSocketInstanceChannel::accept);
}

void LocalSocketInstanceChannel::accept() {
    // Takes every pending connection, since one newConnection signal can stand for several.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!sameUser(*socket)) {
            qCWarning(lcInstanceChannel) << "A process of another user was refused.";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The timer's context is the socket, so it is dropped along with a socket that was already
        // deleted after a timely request.
        QTimer::singleShot(kRequestTimeoutMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        // Bytes may have arrived before readyRead was connected, so they are read at once.
        read(socket);
    }
}

void LocalSocketInstanceChannel::read(QLocalSocket* socket) {
    // peek leaves the header in the buffer: when the body is still incomplete this returns, and
    // the next readyRead starts again from the header.
    if (socket->bytesAvailable() < kHeaderBytes) return;
    const QByteArray header = socket->peek(kHeaderBytes);
    const quint32 size = qFromBigEndian<quint32>(header.constData());
    const auto drop = [socket](const char* why) {
        qCWarning(lcInstanceChannel) << "A second start's request was dropped:" << why;
        socket->abort();
        socket->deleteLater();
    };
    if (size > quint32(kMaxArgumentBytes)) return drop("too long");
    if (socket->bytesAvailable() < kHeaderBytes + qint64(size)) return;
    socket->skip(kHeaderBytes);
    const QByteArray bytes = socket->read(size);
    // Bytes left after the body mean a second request or trailing data.
    if (socket->bytesAvailable() > 0) return drop("more than one request");
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString argument = utf8.decode(bytes);
    if (utf8.hasError() || argument.contains(QChar(0))) return drop("not text");
    // The answer goes out before the callback runs, and the disconnect lets the connection made in
    // accept() delete the socket.
    socket->write(&kAnswer, 1);
    socket->flush();
    socket->disconnectFromServer();
    // The second start has its answer before the program acts on the argument.
    QMetaObject::invokeMethod(
        this,
        [this, argument] {
            // received_ is read only when the queued call runs, so the callback from the latest
            // listen() is used.
            if (received_) received_(argument);
        },
        Qt::QueuedConnection);
}

InstanceChannel::Handover LocalSocketInstanceChannel::handOver(const QString& argument,
                                                               int timeoutMs) {
    const QByteArray utf8 = argument.toUtf8();
    if (utf8.size() > kMaxArgumentBytes) return Handover::NoAnswer;
    QByteArray request(kHeaderBytes, '\0');
    qToBigEndian<quint32>(quint32(utf8.size()), request.data());
    request += utf8;

    QLocalSocket socket;
    QEventLoop loop;
    bool answered = false;
    // Any of readyRead, disconnected or errorOccurred ends the wait; only a first byte equal to
    // 'Y' counts as delivered.
    const auto readAnswer = [&] {
        if (socket.bytesAvailable() > 0 && socket.read(1) == QByteArray(1, kAnswer))
            answered = true;
        loop.quit();
    };
    connect(&socket, &QLocalSocket::connected, &loop, [&] { socket.write(request); });
    connect(&socket, &QLocalSocket::readyRead, &loop, readAnswer);
    connect(&socket, &QLocalSocket::disconnected, &loop, readAnswer);
    connect(&socket, &QLocalSocket::errorOccurred, &loop, readAnswer);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    socket.connectToServer(socketPath(name_));
    // A connect that fails at once can emit its error before the loop starts, and its quit would
    // then be lost, so the loop is skipped instead of waiting out the timeout.
    if (socket.state() != QLocalSocket::UnconnectedState && !answered) loop.exec();
    socket.abort();
    if (!answered)
        qCWarning(lcInstanceChannel)
            << "The running program did not answer:" << socket.errorString();
    return answered ? Handover::Delivered : Handover::NoAnswer;
}

}  // namespace vidora
