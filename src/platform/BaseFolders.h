#pragma once

#include <QString>

namespace vidora {

// The user's base folders for configuration and data: $XDG_CONFIG_HOME and $XDG_DATA_HOME when
// they hold an absolute path, ~/.config and ~/.local/share otherwise. A relative path in either
// variable is ignored, as the base directory rules say: it would name a different folder in
// every working folder.
QString userConfigHome();
QString userDataHome();

}  // namespace vidora
