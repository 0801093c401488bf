#pragma once

#include <QString>

class QWidget;

namespace vidora {

// The flags of the folder browse control, as the shell's folder dialog numbers them.
namespace BrowseFlag {
constexpr unsigned OnlyFileSystemDirectories = 0x0001;
constexpr unsigned DontGoBelowDomain = 0x0002;
constexpr unsigned AllowEditBox = 0x0010;
constexpr unsigned ValidateSelection = 0x0020;
constexpr unsigned UseNewUI = 0x0040;
constexpr unsigned BrowseForComputer = 0x1000;
constexpr unsigned BrowseForPrinter = 0x2000;
constexpr unsigned IncludeFiles = 0x4000;
}  // namespace BrowseFlag

// What the folder browse control asks of the desktop's folder chooser.
struct FolderDialogRequest {
    QWidget* owner = nullptr;  // the dialog is modal to this window
    QString root;              // the folder the user can choose or go below, not above; empty: any
    QString title;             // the text shown with the dialog
    unsigned flags = 0;        // BrowseFlag values
};

// The desktop's folder chooser. Answers the full file-system path of the chosen folder (or
// file, with IncludeFiles), or the empty text on cancel, on a choice without a file-system path
// and for a kind of choice the platform does not offer.
class FolderDialog {
public:
    virtual ~FolderDialog() = default;
    virtual QString chooseFolder(const FolderDialogRequest& request) = 0;
};

// A platform without a folder chooser: nothing is ever chosen.
class NullFolderDialog : public FolderDialog {
public:
    QString chooseFolder(const FolderDialogRequest&) override { return QString(); }
};

}  // namespace vidora
