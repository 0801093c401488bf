#pragma once

#include "platform/InstanceChannel.h"

#include <QObject>
#include <QPointer>

class QLocalServer;
class QLocalSocket;

namespace vidora {

// A Unix-domain socket beside the single-instance lock in the user's runtime folder, readable
// and writable by its owner only. Only the lock's holder listens, so a socket left there by a
// program that crashed is replaced. A connection from a process of another user is closed
// unread. A request is a length (4 bytes, big-endian) and the argument in UTF-8, at most
// kMaxArgumentBytes; the answer is one byte, 'Y'. A request that is malformed, too long or not
// complete within a second is dropped.
class LocalSocketInstanceChannel : public QObject, public InstanceChannel {
    Q_OBJECT
public:
    static constexpr int kMaxArgumentBytes = 64 * 1024;

    explicit LocalSocketInstanceChannel(QString name);
    ~LocalSocketInstanceChannel() override;

    void listen(std::function<void(const QString& argument)> received) override;
    Handover handOver(const QString& argument, int timeoutMs) override;

    // The socket of `name`: in the runtime folder, or the temp folder when there is none.
    static QString socketPath(const QString& name);

private:
    void accept();
    void read(QLocalSocket* socket);

    QString name_;
    QPointer<QLocalServer> server_;
    std::function<void(const QString&)> received_;
};

}  // namespace vidora
