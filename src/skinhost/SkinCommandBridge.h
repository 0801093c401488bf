#pragma once

#include <QObject>
#include <QString>

namespace vidora {

// The skin's way back to the program: `fscommand(command, args)` in the movie's QML.
class SkinCommandBridge final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // A number given as `args` arrives as its decimal text; a missing `args` as an empty text.
    Q_INVOKABLE void fscommand(const QString& command, const QString& args = QString());

Q_SIGNALS:
    void raised(const QString& command, const QString& args);
};

}  // namespace vidora
