// The drive menu and the disc start: building the drive items, choosing one, and starting a
// disc from a drive root path.
#include "app/MainForm.h"
#include "app/Program.h"
#include "drives/DiscImages.h"
#include "drives/DriveEnumerator.h"
#include "drives/DrivesLog.h"
#include "platform/DiscFileDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/Waits.h"
#include "platform/player/PlayerControl.h"
#include "platform/skinhost/SkinMovie.h"
#include "settings/OptionsDialog.h"
#include "skin/DvdBarForm.h"
#include "skin/SkinVariableNames.h"

#include <exception>

namespace vidora {

// Lists the drives afresh into the shared labels; when none are found the menu items stay as they
// were.
void OptionsDialog::fileMenu_Click() {
    QStringList& labels = program_.drives.dvdLabels;
    const int found = EnumerateDvdDrives(program_, labels);
    if (found == 0) return;
    dvdsList.first()->setText(labels.first());
    // The first item is reused; each further label is set on an item that addDriveItem gives.
    for (int i = 1; i < labels.size(); ++i) addDriveItem()->setText(labels.at(i));
}

void OptionsDialog::dvdsList_Click(int index) {
    MainForm& main = program_.mainForm();
    // Playback uses the settings as they are on disk now.
    main.LoadConfigurations();
    main.SaveOptions();
    // The placeholder item of an empty listing starts nothing.
    if (dvdsList.first()->text() == program_.caption(keys::kNoDvdDrives)) return;
    const QString insertText = program_.caption(keys::kInsertDvd);
    // The index must fit both the menu items and the designators.
    if (index < 0 || index >= dvdsList.size() || index >= program_.drives.dvdDrives.size()) return;
    program_.drives.currentDrive = program_.drives.dvdDrives.at(index);

    const QString caption = dvdsList.at(index)->text();
    program_.bar().gui->setVariable(skinvars::kDiscName, caption);
    // The name is the caption before its last " (": "A (B) (/dev/sr0)" gives "A (B)", and a
    // caption with no " (" is kept whole.
    const qsizetype lastParen = caption.lastIndexOf(QStringLiteral(" ("));
    main.player->setVariable(skinvars::kFileName,
                             lastParen >= 0 ? caption.left(lastParen) : caption);
    // The drive held no readable disc when the menu was built.
    if (caption.startsWith(insertText)) return;

    Waits& waits = *program_.platform().waits;
    // In order: stop, clear the playlist, cover with the logo, wait, show the loading text, add
    // the disc (replacing the playlist), write the skin state, wait, then play. A std::exception
    // from any step clears the time text and shows the invalid-disc message.
    try {
        main.stopButton_Click();
        main.stage->playlistClear();
        main.logoHide->show();
        waits.sleep(kBlockingWaitMs);
        main.setTimeText(program_.caption(keys::kLoading));
        main.stage->addTarget(discLocator(program_.drives.currentDrive), program_.playerOptions,
                              PlayerControl::kReplacePlaylist, 0);
        main.writeSkinState();
        waits.sleep(kBlockingWaitMs);
        main.playButton_Click();
    } catch (const std::exception& error) {
        qCInfo(lcDrives) << "The disc did not start:" << error.what();
        main.setTimeText(QString());
        main.writeSkinState();
        program_.platform().messages->show(program_.caption(keys::kInsertValidDvd),
                                           QStringLiteral("Vidora"), MessageIcon::Error,
                                           MessageButtons::Ok);
    }
}

void OptionsDialog::openImageCommand_Click() {
    const QString chosen = program_.platform().discFileDialog->chooseDisc(
        {program_.caption(keys::kOpenDiscTitle), program_.caption(keys::kDiscsFilter),
         program_.caption(keys::kImagesFilter), program_.caption(keys::kFoldersFilter),
         program_.caption(keys::kAllFilesFilter)});
    // An empty answer starts nothing, since PlayDVD returns at once for it.
    program_.mainForm().PlayDVD(chosen);
}

void MainForm::PlayDVD(const QString& driveRoot) {
    if (driveRoot.isEmpty()) return;
    const QString root =
        resolveDriveRoot(driveRoot, program_.drives.discImages, *program_.platform().discDevices);
    OptionsDialog& options = program_.options();
    // The drives are listed again so that an image resolveDriveRoot has just added is among
    // dvdDrives before the match.
    options.fileMenu_Click();
    const QStringList& drives = program_.drives.dvdDrives;
    for (int i = 0; i < drives.size(); ++i) {
        // An exact comparison of the root with designator + '/'; the first match is chosen.
        if (root == drives.at(i) + QLatin1Char('/')) {
            options.dvdsList_Click(i);
            return;
        }
    }
}

void MainForm::onPlaybackFailed() {
    // The engine gave up on a disc after its start had returned: leave the loading state and
    // say so once, as a failed start does.
    resetKnob();
    // resetKnob runs every time, but the message appears only while a start is still loading.
    if (!isLoading()) return;
    setTimeText(QString());
    program_.platform().messages->show(program_.caption(keys::kInsertValidDvd),
                                       QStringLiteral("Vidora"), MessageIcon::Error,
                                       MessageButtons::Ok);
}

}  // namespace vidora
