/*
 * Forwards each QML fscommand call unchanged as the raised signal.
 */
#include "skinhost/SkinCommandBridge.h"

namespace vidora {

void SkinCommandBridge::fscommand(const QString& command, const QString& args) {
    Q_EMIT raised(command, args);
}

}  // namespace vidora
