#pragma once

#include "settings/AppSettings.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace vidora {

class Program;
class SettingsWriteError;

// What the options dialog's controls show of the seven settings, and what they show when OK is
// clicked.
struct SettingsShown {
    QStringList languages;  // the display names of the language packs, in order
    int language = -1;      // the selected entry of `languages`; -1 when there is none
    QString snapshotFolder;
    // SnapshotTarget::File, Clipboard or Wallpaper: the option button that is selected.
    std::int16_t snapshotTarget = SnapshotTarget::File;
    int wallpaper = 0;  // the entry of the placement list: 0 centre, 1 tile, 2 stretch
    bool overlay = false;
    bool screenSaver = false;
    bool autoPlay = false;

    bool operator==(const SettingsShown&) const = default;
};

// One edit of the settings in the options dialog, which owns no widget: what the controls start
// from (the settings in memory, with the language packs found), and what OK does with what they
// show at the end: the settings file written, the player options rebuilt, the program entered as
// the desktop's Auto Play handler or removed, the settings in memory replaced, and the question
// whether to restart the disc that plays.
class SettingsEdit {
public:
    explicit SettingsEdit(Program& program);

    // The load step: what the controls show now. The settings in memory get the default
    // snapshot folder when none is set, and "English.ini" when the configured language pack is
    // not found; neither is written to the file. A stored value a control cannot show is shown
    // as the program reads it, and kept on OK unless the user changed that control.
    SettingsShown load();

    // OK, while the dialog is up: writes the settings `shown` to the settings file, rebuilds the
    // player options from the settings in memory (still the old ones) and enters or removes the
    // Auto Play handler. False when the file could not be written: the user is told why, and
    // nothing else is done; the dialog stays open.
    bool save(const SettingsShown& shown);
    // OK, once the dialog is hidden: the settings in memory become those saved, and a disc that
    // plays is offered a restart when a saved value takes effect only when a disc starts.
    void takeEffect();

    // Enters the program as the desktop's handler for DVD movies, or removes it. A program
    // folder the desktop could not start the program from is told and nothing is written.
    void registerAutoPlay(bool enable);

private:
    AppSettings chosen(const SettingsShown& shown) const;
    QString whyNotSaved(const SettingsWriteError& error) const;

    Program& program_;
    // The settings in memory as the load step found them, and what it showed.
    AppSettings loaded_;
    SettingsShown shown_;
    // What OK wrote, and whether it needs a disc start to take effect.
    AppSettings saved_;
    bool restartNeeded_ = false;
};

}  // namespace vidora
