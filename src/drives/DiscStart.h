#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace vidora {

class Program;

// Starting a disc: the drive menu's list (the optical drives with their discs' labels, then the
// disc images and DVD folders opened in this run), choosing an entry and starting its disc with
// the settings as they are on disk, starting one from a path (the command line, a restart, the
// disc image chooser), and the engine giving up on a disc after its start.
class DiscStart : public QObject {
    Q_OBJECT
public:
    explicit DiscStart(Program& program);

    // Lists the drives afresh; the drive menu then shows menuCaptions(). Returns the number of
    // drives found.
    int listDrives();
    // What the drive menu's items read: item k stands for drive k of the last listing that found
    // any. One item reading "<No DVD drives were found>" when the last listing found none.
    const QStringList& menuCaptions() const { return menuCaptions_; }
    // The name of the disc chosen last (its label), as discNamed gave it; empty before.
    const QString& discName() const { return discName_; }
    // The user chose item `index` of the drive menu: play the disc in that drive.
    void choose(int index);
    // Plays the disc at `driveRoot` (a drive, an image, a DVD folder, a mount point); nothing for
    // an empty text or one that names no drive of the list.
    void play(const QString& driveRoot);
    // Asks for a disc image or a DVD-Video folder and plays it.
    void openImage();

Q_SIGNALS:
    // The drive menu's items changed.
    void menuChanged(const QStringList& captions);
    // A drive was chosen: its menu caption, and the disc's name without the designator.
    void discNamed(const QString& caption, const QString& name);

private:
    void onPlaybackFailed();
    void showInvalidDisc();

    Program& program_;
    QStringList menuCaptions_;
    QString discName_;
};

}  // namespace vidora
