#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace vidora {

class Program;

// A snapshot of the frame on screen: the player writes it as a JPEG file into the folder the
// settings name at that moment (the snapshot folder, or the staging folder of the clipboard or
// the wallpaper), and the file this snapshot wrote is delivered where the settings say. A notice
// over the video says where the picture went, or why it went nowhere; a folder that is missing or
// full, and a file that could not be written, are told in a message.
class SnapshotTaker : public QObject {
    Q_OBJECT
public:
    explicit SnapshotTaker(Program& program);

    void take();
    // The folder the next snapshot goes to, by the settings as they are now; empty when none
    // can be found.
    QString destination() const;
    // The name of the disc chosen last, as the drive menu shows it; empty before the first.
    const QString& discLabel() const { return discLabel_; }

private:
    void reportNotWritten(const QString& folder, bool diskFull);
    void showError(const QString& text);
    // The notice of a snapshot that delivered nothing into `folder`.
    QString failureNotice(const QString& folder) const;

    Program& program_;
    QString discLabel_;  // the name of the disc chosen last, for names and metadata
    // Set by the player while a snapshot could not write its file.
    struct Failure {
        QString folder;
        bool diskFull;
    };
    std::optional<Failure> failure_;
};

}  // namespace vidora
