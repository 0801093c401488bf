// Measures what the progress timer's writes cost the skin host: for `seconds` seconds, every
// 10 ms, a new knob position into the main window's skin and a new time text into the control
// bar's, both shown on screen. Prints CPU seconds and frames rendered.
//
//   skin_writes <Player.swf> <control bar movie> [seconds]
#include "skinhost/QmlSkinMovie.h"
#include "skinhost/SkinHostWidget.h"

#include "CpuTime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTime>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: skin_writes <Player.swf> <control bar movie> [seconds]\n");
        return 2;
    }
    const int seconds = argc > 3 ? std::atoi(argv[3]) : 10;

    vidora::QmlSkinMovie player(QSize(456, 391));
    vidora::QmlSkinMovie gui(QSize(486, 300));
    player.setMovie(QString::fromLocal8Bit(argv[1]));
    gui.setMovie(QString::fromLocal8Bit(argv[2]));
    player.widget()->show();
    gui.widget()->show();

    int frames = 0;
    for (auto* movie : {&player, &gui}) {
        QObject::connect(movie->hostWidget()->quickWindow(), &QQuickWindow::afterRendering, &app,
                         [&] { ++frames; });
    }

    const double cpuAtStart = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, &app, [&] {
        const qint64 ms = clock.elapsed();
        player.setVariable(QStringLiteral("_root.KnobPosition"),
                           QString::number(ms / (seconds * 10.0), 'f', 4));
        const QString now = QTime(0, 0).addMSecs(static_cast<int>(ms)).toString(u"hh:mm:ss");
        gui.setVariable(QStringLiteral("_level0.main.sound.timeElapsed1.text"),
                        now + QStringLiteral("/01:52:30"));
        if (ms >= seconds * 1000) app.quit();
    });
    tick.start();
    app.exec();

    std::printf("%d s of writes every 10 ms: %.2f CPU-s, %d frames rendered\n", seconds,
                cpuSeconds() - cpuAtStart, frames);
    return 0;
}
