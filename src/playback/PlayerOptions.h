#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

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

// A staged snapshot file could not be deleted.
class SnapshotDeleteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Deletes the staged snapshot files "IMG_*.jpg" (case as written) of `folder`, in name order;
// other files stay. An empty folder text names no folder, and a missing folder holds no files:
// both delete nothing. Throws SnapshotDeleteError at the first file that cannot be deleted.
void deleteStagedSnapshots(const QString& folder);

}  // namespace vidora
