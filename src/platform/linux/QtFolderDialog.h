#pragma once

#include "platform/FolderDialog.h"

class QFileDialog;

namespace vidora {

// The folder chooser of Qt's file dialog. Of the flags, these mean something here: without
// IncludeFiles only folders are shown and chosen; without UseNewUI the dialog offers no new
// folder, rename or delete; BrowseForComputer and BrowseForPrinter have no counterpart, so the
// dialog is not shown and the answer is empty. A root keeps the user inside that folder (Qt's
// own dialog is used then, since a desktop's dialog cannot be held to a folder). The other
// flags describe the Windows dialog and change nothing here.
class QtFolderDialog : public FolderDialog {
public:
    QString chooseFolder(const FolderDialogRequest& request) override;

    // The dialog set up for `request`, not yet shown; exposed for tests.
    static void configure(QFileDialog& dialog, const FolderDialogRequest& request);
    // Whether `path` is `root` or lies below it.
    static bool isWithin(const QString& path, const QString& root);
};

}  // namespace vidora
