#pragma once

#include <QString>

#include <cstdint>

namespace vidora {

// The user's seven settings, in the order the settings file stores them.
struct AppSettings {
    QString languageFile;         // language pack file name inside Lang, e.g. "English.ini"
    QString snapshotPath;         // folder for snapshots saved to files
    std::int16_t useOverlay = 1;  // check box state 0/1
    std::int16_t disableScreenSaver = 0;
    std::int16_t snapshotTarget = 0;  // 0 file, 1 clipboard, 2 wallpaper
    std::int16_t wallpaperType = 0;   // 0 centre, 1 tile, 2 stretch
    std::int16_t autoPlay = 0;

    bool operator==(const AppSettings&) const = default;
};

}  // namespace vidora
