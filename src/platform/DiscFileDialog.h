#pragma once

#include <QString>

namespace vidora {

// The title of the "Open disc image..." chooser and the names of its four file filters.
struct DiscFileDialogTexts {
    QString title;
    QString discs;  // images and folders
    QString images;
    QString folders;
    QString allFiles;
};

// The chooser of "Open disc image...". Answers what the user chose, a disc image file or a
// DVD-Video folder (a file inside VIDEO_TS names its disc folder), or the empty text on cancel.
class DiscFileDialog {
public:
    virtual ~DiscFileDialog() = default;
    virtual QString chooseDisc(const DiscFileDialogTexts& texts) = 0;
};

// A platform without a file chooser: nothing is ever chosen.
class NullDiscFileDialog : public DiscFileDialog {
public:
    QString chooseDisc(const DiscFileDialogTexts&) override { return QString(); }
};

}  // namespace vidora
