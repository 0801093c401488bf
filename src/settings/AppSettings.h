#pragma once

#include <QString>

#include <cstdint>

namespace vidora {

// Where snapshots go: the values of AppSettings::snapshotTarget.
namespace SnapshotTarget {
inline constexpr std::int16_t File = 0;       // a JPEG file in the snapshot folder
inline constexpr std::int16_t Clipboard = 1;  // staged in TEMP, then onto the clipboard
inline constexpr std::int16_t Wallpaper = 2;  // staged in the wallpaper folder, then the wallpaper
}  // namespace SnapshotTarget

// The user's seven settings, in the order the settings file stores them.
struct AppSettings {
    QString languageFile;         // language pack file name inside Lang, e.g. "English.ini"
    QString snapshotPath;         // folder for snapshots saved to files
    std::int16_t useOverlay = 1;  // check box state 0/1
    std::int16_t disableScreenSaver = 0;
    std::int16_t snapshotTarget = SnapshotTarget::File;
    std::int16_t wallpaperType = 0;  // 0 centre, 1 tile, 2 stretch
    std::int16_t autoPlay = 0;

    bool operator==(const AppSettings&) const = default;
};

}  // namespace vidora
