#pragma once

#include "platform/ShellOpen.h"

#include <QObject>

namespace vidora {

// Opens through `xdg-open`, judged by its exit status (0 done; 2 no such file, 3 no program
// for it, 4 it failed). The desktop's own opener returns as soon as the program starts; on a
// desktop xdg-open does not know it runs the program itself and returns when that ends, so
// nothing here waits. The window size cannot be asked for.
class XdgShellOpen : public QObject, public ShellOpen {
    Q_OBJECT
public:
    // `opener` is the program run with the target as its one argument.
    explicit XdgShellOpen(QString opener = QStringLiteral("xdg-open"));
    ~XdgShellOpen() override;

    void open(const QString& target, ShellWindow window,
              std::function<void(bool opened)> done) override;

private:
    QString opener_;
};

}  // namespace vidora
