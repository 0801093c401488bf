#pragma once

#include <QString>
#include <QStringList>

namespace vidora {

struct AppSettings;

// The player option list handed over with every disc always has this many entries.
inline constexpr int kPlayerOptionCount = 10;

// The ten option texts for the player, built from the settings. Entry 4 names the folder the
// player writes snapshots into: the snapshot folder (target 0), `tempFolder` (target 1, the
// clipboard), `wallpaperFolder` (target 2), or nothing for any other target. Folder texts are
// used as they are, with no separator added.
QStringList buildPlayerOptions(const AppSettings& settings, const QString& tempFolder,
                               const QString& wallpaperFolder);

// Deletes the staged snapshot files "IMG_*.jpg" and "IMG_*.png" (case as written) of `folder`,
// in name order; other files stay. An empty folder text names no folder, and a missing folder
// holds no files: both delete nothing. A file of another user's, or one that cannot be deleted,
// is skipped with a log line: the call never fails.
void deleteStagedSnapshots(const QString& folder);

}  // namespace vidora
