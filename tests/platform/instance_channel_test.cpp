#include "QStringPrinter.h"
#include "TestEnvironment.h"
#include "fakes/ProgramHarness.h"
#include "platform/linux/LocalSocketInstanceChannel.h"

#include "PrivateRuntimeFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/stat.h>

#include <optional>

namespace vidora {
namespace {

const QString kName = QStringLiteral("Reelcraft.wsVidora");

// The socket lives in XDG_RUNTIME_DIR; each test gets its own.
class InstanceChannelTest : public test::PrivateRuntimeFolder {};

TEST_F(InstanceChannelTest, ASecondStartHandsItsArgumentToTheListeningOne) {
    LocalSocketInstanceChannel running(kName);
    QStringList received;
    running.listen([&](const QString& argument) { received.append(argument); });

    // Owner-only, where a second start of the same user looks for it.
    const QString path = LocalSocketInstanceChannel::socketPath(kName);
    EXPECT_TRUE(path.startsWith(dir_.path() + QLatin1Char('/')));
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 077, 0u);

    const QStringList arguments = {
        QString(),
        QStringLiteral("/home/ann/Videos/my holiday.iso"),
        QStringLiteral("/media/ann/Été 2024\nline two"),
        QString(LocalSocketInstanceChannel::kMaxArgumentBytes, QLatin1Char('a')),
    };
    LocalSocketInstanceChannel second(kName);
    for (const QString& argument : arguments)
        EXPECT_EQ(second.handOver(argument, 5000), InstanceChannel::Handover::Delivered);
    ASSERT_TRUE(test::waitUntil([&] { return received.size() == arguments.size(); }, 5000));
    EXPECT_EQ(received, arguments);
}

TEST_F(InstanceChannelTest, NoAnswerWithoutAListenerOrFromOneThatNeverReplies) {
    LocalSocketInstanceChannel second(kName);
    EXPECT_EQ(second.handOver(QStringLiteral("/discs/a.iso"), 1000),
              InstanceChannel::Handover::NoAnswer);

    // A program that hangs: it accepts the connection and never says a word.
    QLocalServer hung;
    ASSERT_TRUE(hung.listen(LocalSocketInstanceChannel::socketPath(kName)));
    int accepted = 0;
    QObject::connect(&hung, &QLocalServer::newConnection, [&] {
        while (hung.nextPendingConnection() != nullptr) ++accepted;
    });
    EXPECT_EQ(second.handOver(QStringLiteral("/discs/a.iso"), 1000),
              InstanceChannel::Handover::NoAnswer);
    EXPECT_EQ(accepted, 1);
}

// Only the holder of the single-instance lock listens: whatever is under the socket's name was
// left by a program that ended.
TEST_F(InstanceChannelTest, WhatAnEndedProgramLeftUnderTheNameIsReplaced) {
    QFile left(LocalSocketInstanceChannel::socketPath(kName));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    LocalSocketInstanceChannel running(kName);
    std::optional<QString> received;
    running.listen([&](const QString& argument) { received = argument; });
    LocalSocketInstanceChannel second(kName);
    EXPECT_EQ(second.handOver(QStringLiteral("/dev/sr0"), 5000),
              InstanceChannel::Handover::Delivered);
    ASSERT_TRUE(test::waitUntil([&] { return received.has_value(); }, 5000));
    EXPECT_EQ(*received, QStringLiteral("/dev/sr0"));
}

// What reaches the socket is untrusted: a request too long, not text, or more than one is
// dropped unanswered, and the program goes on listening.
TEST_F(InstanceChannelTest, MalformedRequestsAreDroppedUnanswered) {
    LocalSocketInstanceChannel running(kName);
    QStringList received;
    running.listen([&](const QString& argument) { received.append(argument); });
    const auto frame = [](const QByteArray& body, quint32 size) {
        QByteArray bytes(4, '\0');
        qToBigEndian<quint32>(size, bytes.data());
        return bytes + body;
    };
    const QByteArray requests[] = {
        frame(QByteArray(16, 'a'), LocalSocketInstanceChannel::kMaxArgumentBytes + 1),
        frame("\xff\xfe/dev/sr0", 10),
        frame(QByteArray("/dev/\0sr0", 9), 9),
        frame("/dev/sr0", 8) + frame("/dev/sr1", 8),
    };
    for (const QByteArray& request : requests) {
        QLocalSocket socket;
        socket.connectToServer(LocalSocketInstanceChannel::socketPath(kName));
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write(request);
        ASSERT_TRUE(socket.waitForBytesWritten(5000));
        // Closed by the running program, with no answer.
        EXPECT_TRUE(test::waitUntil(
            [&] { return socket.state() == QLocalSocket::UnconnectedState; }, 5000));
        EXPECT_EQ(socket.readAll(), QByteArray());
    }
    LocalSocketInstanceChannel second(kName);
    EXPECT_EQ(second.handOver(QStringLiteral("/dev/sr0"), 5000),
              InstanceChannel::Handover::Delivered);
    ASSERT_TRUE(test::waitUntil([&] { return !received.isEmpty(); }, 5000));
    EXPECT_EQ(received, QStringList{QStringLiteral("/dev/sr0")});
}

// Two programs on this channel: a second start without a disc brings the running one forward
// from the taskbar and says that it runs.
TEST_F(InstanceChannelTest, ASecondStartWithoutADiscBringsTheRunningOneForward) {
    LocalSocketInstanceChannel firstChannel(kName);
    test::ProgramHarness first;
    first.writeConfig(first.validSettings());
    Platform platform = first.fakePlatform();
    platform.instanceChannel = &firstChannel;
    ASSERT_TRUE(first.startWith(std::move(platform), QString()));
    first.bar().gui_FSCommand(QStringLiteral("ID_FS_mini"), QString());
    ASSERT_TRUE(first.bar().isMinimized());

    LocalSocketInstanceChannel secondChannel(kName);
    test::ProgramHarness second;
    second.instanceLock.otherRunning = true;
    platform = second.fakePlatform();
    platform.instanceChannel = &secondChannel;
    EXPECT_FALSE(second.startWith(std::move(platform), QString()));
    ASSERT_EQ(second.messages.shown.size(), 1u);
    EXPECT_EQ(second.messages.shown[0].text, QStringLiteral("The application is already running."));
    EXPECT_TRUE(test::waitUntil(
        [&] { return !first.bar().isMinimized() && first.main().isVisible(); }, 5000));
}

}  // namespace
}  // namespace vidora
