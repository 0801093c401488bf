// The main window's entry points: its controls, its timer, the tracks menu. Each hands the
// click over to the logic object whose rule it is.
#include "app/MainForm.h"
#include "app/Program.h"
#include "playback/PlaybackState.h"
#include "playback/ProgressTick.h"
#include "playback/TrackChoices.h"
#include "playback/Transport.h"
#include "player/PlayerControl.h"
#include "settings/OptionsDialog.h"
#include "snapshot/SnapshotBurst.h"
#include "snapshot/SnapshotTaker.h"
#include "snapshot/ThumbnailSheet.h"

#include <QActionGroup>
#include <QMenu>
#include <QProgressDialog>

namespace vidora {

void MainForm::playButton_Click() {
    program_.transport().play();
}

void MainForm::pauseButton_Click() {
    program_.transport().pause();
}

void MainForm::stopButton_Click() {
    program_.transport().stop();
}

void MainForm::ffButton_Click() {
    program_.transport().forward();
}

void MainForm::rewindButton_Click() {
    program_.transport().rewind();
}

void MainForm::muteStatus_Click() {
    program_.transport().toggleMute();
}

void MainForm::volumeSlider_MouseMove(int button, int /*shift*/, int /*x*/, int /*y*/) {
    if (button != 1) return;
    program_.transport().setVolume(volumeSlider->value());
}

void MainForm::movieProgress_MouseDown(int button, int /*shift*/, int x, int /*y*/) {
    if (button != 1 || stage->playlistCount() <= 0) return;
    // The press offset as a fraction of the bar's width (both in pixels here).
    const float width = static_cast<float>(movieProgress->width());
    if (width > 0) program_.progress().seek(static_cast<float>(x) / width);
}

void MainForm::movieTimer_Timer() {
    program_.progress().tick();
}

void MainForm::FullScreen() {
    program_.transport().toggleFullScreen();
}

void MainForm::Snapshot() {
    program_.snapshots().take();
}

void MainForm::Burst() {
    const CaptureSettings capture = program_.captureSettings();
    program_.burst().start(capture.burstLength, capture.size);
}

void MainForm::MakeSheet() {
    ThumbnailSheet& sheet = program_.sheet();
    const CaptureSettings capture = program_.captureSettings();
    if (!sheet.start(capture.sheetColumns, capture.sheetRows, capture.sheetWidth)) return;
    // Not modal: the disc and the windows go on while the sheet is made.
    auto* dialog = new QProgressDialog(this);
    dialog->setObjectName(QStringLiteral("sheetProgress"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(0);
    dialog->setWindowTitle(program_.caption(keys::kSheetCaption));
    dialog->setCancelButtonText(program_.caption(keys::kCancel));
    dialog->setLabelText(program_.caption(keys::kSheetCaption));
    dialog->setRange(0, 0);  // busy until the title is open
    connect(&sheet, &ThumbnailSheet::progress, dialog, [this, dialog](int done, int total) {
        dialog->setRange(0, total);
        dialog->setValue(done);
        dialog->setLabelText(program_.caption(keys::kSheetProgress)
                                 .arg(QString::number(done), QString::number(total)));
    });
    connect(&sheet, &ThumbnailSheet::ended, dialog, &QWidget::close);
    // Cancel, Esc and the close box end the sheet at once.
    connect(dialog, &QProgressDialog::canceled, &sheet, &ThumbnailSheet::cancel);
    dialog->show();
}

void MainForm::ShowSnapshotMenu(const QPoint& at) {
    QMenu menu;
    menu.setObjectName(QStringLiteral("snapshotMenu"));
    FillSnapshotMenu(&menu);
    menu.exec(at);
}

void MainForm::FillSnapshotMenu(QMenu* menu) {
    menu->addAction(program_.caption(keys::kTipSnapshot), this, &MainForm::Snapshot);
    menu->addAction(program_.caption(keys::kBurstMenu)
                        .arg(QString::number(program_.captureSettings().burstLength)),
                    this, &MainForm::Burst);
    menu->addAction(program_.caption(keys::kSheetMenu), this, &MainForm::MakeSheet);
}

void MainForm::FrameStep() {
    program_.transport().frameStep();
}

void MainForm::optionsMenuCommand_Click() {
    OptionsDialog& dialog = program_.options();
    if (isVisible()) {
        dialog.adjustSize();
        dialog.move(frameGeometry().center() - dialog.rect().center());
    }
    // Modal: the other windows take no input, while the progress timer, the skins and the
    // player go on. Cancel unloads the dialog during this call: it is not touched afterwards.
    dialog.exec();
    // The About window takes the texts of the language chosen when the caption pass loads it.
    program_.unloadAbout();
    program_.applyLanguage();
}

void MainForm::AudioTrack_Click(int id) {
    program_.tracks().choose(TrackChoices::Kind::Audio, id);
}

void MainForm::SubtitleTrack_Click(int id) {
    program_.tracks().choose(TrackChoices::Kind::Subtitles, id);
}

void MainForm::Chapter_Click(int index) {
    program_.tracks().choose(TrackChoices::Kind::Chapters, index);
}

void MainForm::ShowTracksMenu(const QPoint& at) {
    QMenu menu;
    menu.setObjectName(QStringLiteral("tracksMenu"));
    FillTracksMenu(&menu);
    menu.exec(at);
}

void MainForm::FillTracksMenu(QMenu* menu) {
    // One submenu of checkable entries per kind; the running choice is checked.
    for (const TrackChoices::Group& group : program_.tracks().menu()) {
        QMenu* sub = menu->addMenu(group.title);
        if (group.entries.isEmpty()) {
            sub->addAction(group.emptyText)->setEnabled(false);
            continue;
        }
        auto* choices = new QActionGroup(sub);
        for (const TrackChoices::Entry& entry : group.entries) {
            QAction* action = sub->addAction(entry.text);
            action->setCheckable(true);
            action->setChecked(entry.current);
            choices->addAction(action);
            const TrackChoices::Kind kind = group.kind;
            const int id = entry.id;
            connect(action, &QAction::triggered, this, [this, kind, id] {
                switch (kind) {
                    case TrackChoices::Kind::Audio:
                        AudioTrack_Click(id);
                        break;
                    case TrackChoices::Kind::Subtitles:
                        SubtitleTrack_Click(id);
                        break;
                    case TrackChoices::Kind::Chapters:
                        Chapter_Click(id);
                        break;
                }
            });
        }
    }
}

}  // namespace vidora
