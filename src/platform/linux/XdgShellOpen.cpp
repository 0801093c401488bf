#include "platform/linux/XdgShellOpen.h"

#include "platform/linux/DesktopLog.h"

#include <QProcess>

#include <memory>
#include <utility>

namespace vidora {

XdgShellOpen::XdgShellOpen(QString opener) : opener_(std::move(opener)) {}

XdgShellOpen::~XdgShellOpen() {
    // Requests still running outlive the program's windows: nobody is left to hear how they
    // ended, so their answers are dropped before the processes go.
    // The opener itself is stopped; a program it started in the foreground runs on.
    for (QProcess* process : findChildren<QProcess*>()) {
        process->disconnect();
        process->kill();
        process->waitForFinished();
    }
}

void XdgShellOpen::open(const QString& target, ShellWindow /*window*/,
                        std::function<void(bool opened)> done) {
    auto* process = new QProcess(this);
    // Exactly one answer, whichever of the two signals comes first.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(done));
    auto finish = [process, answer](bool opened) {
        if (*answer) std::exchange(*answer, nullptr)(opened);
        process->deleteLater();
    };
    connect(process, &QProcess::finished, this,
            [finish, target](int code, QProcess::ExitStatus status) {
                const bool opened = status == QProcess::NormalExit && code == 0;
                if (!opened) qCInfo(lcDesktop) << "could not open" << target << "status" << code;
                finish(opened);
            });
    connect(process, &QProcess::errorOccurred, this, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) finish(false);
    });
    process->setProgram(opener_);
    process->setArguments({target});
    process->setStandardInputFile(QProcess::nullDevice());
    // A program run in the foreground may talk for as long as it runs: nothing is kept.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start();
}

}  // namespace vidora
