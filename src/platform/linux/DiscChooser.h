#pragma once

#include "platform/DiscFileDialog.h"

#include <QFileDialog>

namespace vidora {

class DiscDevices;

// The file dialog of "Open disc image...": it accepts a disc image file and also a DVD-Video
// folder (one holding VIDEO_TS, or VIDEO_TS itself), which a plain file dialog would only
// enter. A file inside VIDEO_TS names its disc folder.
class DiscChooser : public QFileDialog {
    Q_OBJECT
public:
    DiscChooser(const DiscFileDialogTexts& texts, DiscDevices& devices, QWidget* parent = nullptr);

    // What the user chose: an image file or a DVD folder; empty before a choice.
    QString chosen() const { return chosen_; }

    void accept() override;

private:
    DiscDevices& devices_;
    QString chosen_;
};

// The chooser of "Open disc image..." as a modal DiscChooser.
class QtDiscFileDialog : public DiscFileDialog {
public:
    explicit QtDiscFileDialog(DiscDevices& devices) : devices_(devices) {}
    QString chooseDisc(const DiscFileDialogTexts& texts) override;

private:
    DiscDevices& devices_;
};

}  // namespace vidora
