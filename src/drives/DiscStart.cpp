/*
 * Keeps the drive menu's captions and starts discs. listDrives refreshes the shared DriveState and
 * emits menuChanged. choose reloads the settings, records the chosen drive, emits discNamed and
 * runs the start sequence. play resolves a path, lists the drives again so a newly added image is
 * present, and chooses the matching entry; openImage passes a dialog's answer to play. The
 * player's playbackFailed signal, connected in the constructor, ends a start that fails after
 * addTarget has returned.
 */
#include "drives/DiscStart.h"

#include "app/Program.h"
#include "drives/DiscImages.h"
#include "drives/DriveEnumerator.h"
#include "drives/DrivesLog.h"
#include "platform/DiscFileDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/Waits.h"
#include "playback/DiscResume.h"
#include "playback/PlaybackState.h"
#include "playback/ProgressTick.h"
#include "playback/Transport.h"
#include "player/PlayerControl.h"
#include "settings/SettingsStore.h"

#include <exception>

namespace vidora {

DiscStart::DiscStart(Program& program)
    : program_(program), menuCaptions_{english(keys::kNoDvdDrives)} {
    connect(&program_.player(), &PlayerControl::playbackFailed, this, &DiscStart::onPlaybackFailed);
}

int DiscStart::listDrives() {
    Platform& platform = program_.platform();
    DriveState& drives = program_.drives;
    const std::vector<DriveEntry> entries =
        vidora::listDrives(*platform.drives, *platform.discDevices, drives.discImages,
                           program_.caption(keys::kInsertDvd));
    // Labels are cleared in both cases, but dvdDrives keeps the older designators when nothing is
    // found.
    drives.dvdLabels.clear();
    if (entries.empty()) {
        // The drive list keeps what the last listing that found a drive left in it.
        menuCaptions_ = {program_.caption(keys::kNoDvdDrives)};
    } else {
        drives.dvdDrives.clear();
        for (const DriveEntry& entry : entries) {
            drives.dvdDrives.append(entry.designator);
            drives.dvdLabels.append(entry.caption);
        }
        menuCaptions_ = drives.dvdLabels;
    }
    Q_EMIT menuChanged(menuCaptions_);
    // The count of this listing: 0 when none were found, even though dvdDrives still holds the
    // earlier drives.
    return static_cast<int>(entries.size());
}

void DiscStart::choose(int index) {
    // Playback uses the settings as they are on disk now.
    SettingsStore& settings = program_.settingsStore();
    // Load, then apply, before any early return, so even a click on the placeholder reloads the
    // settings.
    settings.load();
    settings.applyPlayerOptions();
    if (menuCaptions_.first() == program_.caption(keys::kNoDvdDrives)) return;
    DriveState& drives = program_.drives;
    // The index must fit both the captions and the designators.
    if (index < 0 || index >= menuCaptions_.size() || index >= drives.dvdDrives.size()) return;
    drives.currentDrive = drives.dvdDrives.at(index);

    const QString caption = menuCaptions_.at(index);
    const qsizetype lastParen = caption.lastIndexOf(QStringLiteral(" ("));
    // Set before the "insert" check, so choosing an empty drive also renames the disc: "FILM
    // (/dev/sr0)" gives "FILM".
    discName_ = lastParen >= 0 ? caption.left(lastParen) : caption;
    const QString& name = discName_;
    Q_EMIT discNamed(caption, name);
    // The drive held no readable disc when the menu was built.
    if (caption.startsWith(program_.caption(keys::kInsertDvd))) return;

    PlayerControl& player = program_.player();
    PlaybackState& state = program_.playback();
    Waits& waits = *program_.platform().waits;
    try {
        program_.transport().stop();
        // Where the disc was stopped last time is offered now, before it loads.
        program_.discResume().discChosen(drives.currentDrive, name);
        player.playlistClear();
        state.setCovered(true);
        waits.sleep(kBlockingWaitMs);
        // The loading state set here is what onPlaybackFailed checks before showing its message.
        state.setLoading();
        player.addTarget(discLocator(drives.currentDrive), program_.playerOptions,
                         PlayerControl::kReplacePlaylist, 0);
        // readDiscLoaded runs on the normal path and in the catch, so progress is read either way.
        program_.progress().readDiscLoaded();
        waits.sleep(kBlockingWaitMs);
        program_.transport().play();
    } catch (const std::exception& error) {
        qCInfo(lcDrives) << "The disc did not start:" << error.what();
        state.setTimeText(QString());
        program_.progress().readDiscLoaded();
        showInvalidDisc();
    }
}

void DiscStart::play(const QString& driveRoot) {
    if (driveRoot.isEmpty()) return;
    const QString root =
        resolveDriveRoot(driveRoot, program_.drives.discImages, *program_.platform().discDevices);
    // Relisting puts an image that resolveDriveRoot has just appended into dvdDrives before the
    // match.
    listDrives();
    const QStringList& drives = program_.drives.dvdDrives;
    for (int i = 0; i < drives.size(); ++i) {
        // The root ends in '/', so it is compared with each designator + '/'; the first match is
        // chosen.
        if (root == drives.at(i) + QLatin1Char('/')) {
            choose(i);
            return;
        }
    }
}

void DiscStart::openImage() {
    const QString chosen = program_.platform().discFileDialog->chooseDisc(
        {program_.caption(keys::kOpenDiscTitle), program_.caption(keys::kDiscsFilter),
         program_.caption(keys::kImagesFilter), program_.caption(keys::kFoldersFilter),
         program_.caption(keys::kAllFilesFilter)});
    play(chosen);
}

void DiscStart::onPlaybackFailed() {
    // The engine gave up on a disc after its start had returned: leave the loading state and
    // say so once, as a failed start does.
    program_.progress().resetKnob();
    PlaybackState& state = program_.playback();
    // A failure that arrives after loading has ended shows no message.
    if (!state.loading()) return;
    state.setTimeText(QString());
    showInvalidDisc();
}

void DiscStart::showInvalidDisc() {
    program_.platform().messages->show(program_.caption(keys::kInsertValidDvd),
                                       QStringLiteral("Vidora"), MessageIcon::Error,
                                       MessageButtons::Ok);
}

}  // namespace vidora
