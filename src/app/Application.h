#pragma once

#include <QApplication>

namespace vidora {

// The application object. A failure that no procedure handles reaches the top of the event
// loop here: it is reported and the program ends, as a platform error report would.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    // The program's name, version and desktop entry, for the settings folder and the desktop;
    // also set before a plain core application answers --help.
    static void setIdentity();
    bool notify(QObject* receiver, QEvent* event) override;

    // Reports an unhandled failure and ends the program.
    [[noreturn]] static void reportFatal(const QString& what);
};

}  // namespace vidora
