// skinshot: renders a skin movie (or any QML document) to a PNG through the program's own skin
// host, for looking at skins without a display and for rendering the splash image.
//
//   skinshot <movie> <out.png> [--size WxH] [--set name=value]... [--hover X,Y] [--press X,Y]
//
// --size is the host's size before the movie loads; --set writes a movie variable; --hover
// moves the mouse there and waits for tooltips; --press holds the left button down there.
// The commands the movie raises are printed.
#include "skinhost/QmlSkinMovie.h"
#include "skinhost/SkinLoadError.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QStringList>
#include <QThread>
#include <QWidget>

#include <cstdio>
#include <optional>

namespace {

// Runs the event loop for about ms milliseconds without exec(), so the movie's timers, loading and
// painting can advance; each pass handles events for up to 20 ms, then sleeps 5 ms.
void runFor(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// Only the number of fields is checked; toInt gives 0 for text that is not a number, so "10,abc"
// becomes (10,0), while "1,2,3" is rejected.
std::optional<QPoint> point(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2) return std::nullopt;
    return QPoint(parts[0].toInt(), parts[1].toInt());
}

// The event is delivered at once through sendEvent, and its global position comes from mapping pos
// through the widget.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

int usage() {
    std::fprintf(stderr,
                 "usage: skinshot <movie> <out.png> [--size WxH] [--set name=value]... "
                 "[--hover X,Y] [--press X,Y]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // These must be set before QApplication is built, because the platform is chosen then; values
    // already set in the environment are kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 2) return usage();
    const QString moviePath = args.takeFirst();
    const QString outPath = args.takeFirst();

    // Used when --size is absent.
    QSize size(456, 391);
    QList<QPair<QString, QString>> variables;
    std::optional<QPoint> hover;
    std::optional<QPoint> press;
    // Options are taken in name and value pairs; an option without a value, or an unknown option,
    // ends with the usage exit code 2. A repeated --size, --hover or --press keeps the last value,
    // while each --set is added.
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (args.isEmpty()) return usage();
        const QString value = args.takeFirst();
        if (option == QLatin1String("--size")) {
            // "640x480" gives 640 by 480; a part that is not a number gives 0.
            const QStringList wh = value.split(QLatin1Char('x'));
            if (wh.size() != 2) return usage();
            size = QSize(wh[0].toInt(), wh[1].toInt());
        } else if (option == QLatin1String("--set")) {
            // Splitting at the first '=' lets the value hold more '=' signs: "a=b=c" sets a to
            // "b=c".
            const qsizetype eq = value.indexOf(QLatin1Char('='));
            if (eq < 0) return usage();
            variables.append({value.left(eq), value.mid(eq + 1)});
        } else if (option == QLatin1String("--hover")) {
            hover = point(value);
            if (!hover) return usage();
        } else if (option == QLatin1String("--press")) {
            press = point(value);
            if (!press) return usage();
        } else {
            return usage();
        }
    }

    vidora::QmlSkinMovie movie(size);
    // Connected before setMovie, so commands raised while the movie loads are printed too.
    QObject::connect(&movie, &vidora::SkinMovie::fsCommand,
                     [](const QString& command, const QString& commandArgs) {
                         std::printf("fscommand(\"%s\", \"%s\")\n", qPrintable(command),
                                     qPrintable(commandArgs));
                     });
    try {
        movie.setMovie(moviePath);
    } catch (const vidora::SkinLoadError& error) {
        std::fprintf(stderr, "skinshot: %s\n", error.what());
        return 1;
    }
    QWidget* widget = movie.widget();
    widget->show();
    // The movie gets 100 ms after showing before variables are written, then 200 ms to react to
    // them.
    runFor(100);
    for (const auto& [name, value] : variables) movie.setVariable(name, value);
    runFor(200);
    if (hover) {
        sendMouse(widget, QEvent::MouseMove, *hover, Qt::NoButton, Qt::NoButton);
        runFor(1200);
    }
    if (press) {
        // The move comes first so the press lands where the pointer already is; the button is
        // never released, so the image shows the pressed state.
        sendMouse(widget, QEvent::MouseMove, *press, Qt::NoButton, Qt::NoButton);
        sendMouse(widget, QEvent::MouseButtonPress, *press, Qt::LeftButton, Qt::LeftButton);
        runFor(300);
    }
    std::printf("stage %sx%s\n", qPrintable(movie.getVariable(QStringLiteral("_width"))),
                qPrintable(movie.getVariable(QStringLiteral("_height"))));
    // grab paints the widget into a pixmap; save picks the image format from the file suffix and
    // fails with exit code 1.
    if (!widget->grab().save(outPath)) {
        std::fprintf(stderr, "skinshot: cannot write %s\n", qPrintable(outPath));
        return 1;
    }
    return 0;
}
