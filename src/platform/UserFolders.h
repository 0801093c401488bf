#pragma once

#include <QString>

namespace vidora {

// The user's folders the program works with. An empty text when a folder cannot be found.
class UserFolders {
public:
    virtual ~UserFolders() = default;
    virtual QString desktopFolder() const = 0;
    // The user's pictures folder; empty when it does not exist.
    virtual QString picturesFolder() const = 0;
    virtual QString wallpaperFolder() const = 0;
    // TEMP from the environment when it names a folder files can be made in, else a folder of
    // the user's own in the system temp folder; no trailing separator.
    virtual QString tempFolder() const = 0;
};

// For a platform without user folders: none is found.
class NullUserFolders : public UserFolders {
public:
    QString desktopFolder() const override { return {}; }
    QString picturesFolder() const override { return {}; }
    QString wallpaperFolder() const override { return {}; }
    QString tempFolder() const override { return {}; }
};

}  // namespace vidora
