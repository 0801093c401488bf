// The commands both skins raise, with any arguments, in any order, run through a whole program
// on fakes (offscreen). Each input is a fresh program: its first byte chooses the disc's state
// (none, playing, paused), then every line is one command: a first character 'p' sends the rest
// to the main skin, anything else to the control bar; a tab parts the command from its arguments.
#include "Controls.h"
#include "FuzzSupport.h"
#include "fakes/ProgramHarness.h"

#include <QApplication>
#include <QTimer>

#include <cmath>

using namespace vidora;

namespace {

// Pop-up menus, the options dialog and the About window run their own event loops: close them
// as soon as they are up, as a user would.
void closeWhateverWaitsForTheUser() {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("VIDORA_SOURCE_DIR"))
        qputenv("VIDORA_SOURCE_DIR", VIDORA_FUZZ_SOURCE_DIR);
    // Lives until the process ends: tearing Qt down at exit after other globals went first
    // would crash.
    static QApplication* const application = new QApplication(*argc, *argv);
    auto* closer = new QTimer(application);
    closer->setInterval(0);
    QObject::connect(closer, &QTimer::timeout, closeWhateverWaitsForTheUser);
    closer->start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 4096) return 0;
    const QByteArray input = fuzz::bytesOf(data, size);

    test::ProgramHarness h;
    h.writeConfig(h.validSettings());
    FUZZ_CHECK(h.start());
    const int state = static_cast<std::uint8_t>(input[0]) % 3;
    if (state != 0) {
        h.program->playback().setTransportEnabled(true);
        h.player->count = 1;
        h.player->isPlaying = state == 1;
        h.player->pos = 0.5f;
        h.player->total = 100;
        h.player->seconds = 50;
    }

    bool exitSent = false;
    const QList<QByteArray> lines = input.sliced(1).split('\n');
    for (const QByteArray& line : lines.first(std::min<qsizetype>(lines.size(), 32))) {
        const bool toMainSkin = line.startsWith('p');
        const QByteArray rest = line.isEmpty() ? line : line.sliced(1);
        const qsizetype tab = rest.indexOf('\t');
        const QString command = QString::fromUtf8(tab < 0 ? rest : rest.first(tab));
        const QString args = tab < 0 ? QString() : QString::fromUtf8(rest.sliced(tab + 1));
        (toMainSkin ? h.playerSkin : h.guiSkin)->raise(command, args);
        exitSent |= !toMainSkin && command == QLatin1String("ID_FS_exit");
        QCoreApplication::processEvents();
    }

    // Only the skin's exit command ends the process; the knob never leaves a number behind
    // that the engine cannot take.
    FUZZ_CHECK(h.exitCode.has_value() == exitSent);
    FUZZ_CHECK(std::isfinite(h.player->pos));
    return 0;
}
