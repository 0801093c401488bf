#pragma once

#include "settings/AppSettings.h"

#include <QString>
#include <QStringList>

namespace vidora {

// Whether confirming `chosen` over `current` needs the open disc to restart: only a new
// hardware acceleration state, which the engine takes when a disc starts. Everything else (the
// snapshot folder and target, the screen saver, language, wallpaper placement, Auto Play) is
// the program's own and takes effect without one.
bool restartNeeded(const AppSettings& current, const AppSettings& chosen);

// The file names of the language packs in `langFolder`: regular files named *.ini, in ascending
// order of name, but for names with a line break, which the settings file cannot hold. Empty
// when the folder is missing.
QStringList languagePackFiles(const QString& langFolder);

// How the dialog's controls show stored values they cannot hold: as the program reads them.
// Hardware acceleration is on for anything but 0, the screen saver is disabled only by 1,
// Auto Play is on for anything but 0, and a placement other than 1 or 2 is centred.
bool overlayShownTicked(int stored);
bool screenSaverShownTicked(int stored);
bool autoPlayShownTicked(int stored);
int wallpaperShownIndex(int stored);

}  // namespace vidora
