#include "platform/linux/DiscChooser.h"

#include "drives/DiscImages.h"

#include <QFileInfo>

namespace vidora {

DiscChooser::DiscChooser(const DiscFileDialogTexts& texts, DiscDevices& devices, QWidget* parent)
    : QFileDialog(parent, texts.title), devices_(devices) {
    setObjectName(QStringLiteral("discChooser"));
    // The desktop's own dialogs cannot take a file and a folder alike.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::DontResolveSymlinks);
    setFileMode(QFileDialog::AnyFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    // Inside a VIDEO_TS folder its IFO files stand for the disc.
    const QString images = QStringLiteral("*.iso *.img *.udf");
    const QString folders = QStringLiteral("VIDEO_TS *.IFO");
    setNameFilters({texts.discs + QStringLiteral(" (") + images + QLatin1Char(' ') + folders +
                        QLatin1Char(')'),
                    texts.images + QStringLiteral(" (") + images + QLatin1Char(')'),
                    texts.folders + QStringLiteral(" (") + folders + QLatin1Char(')'),
                    texts.allFiles + QStringLiteral(" (*)")});
}

void DiscChooser::accept() {
    const QStringList selected = selectedFiles();
    const QString path = selected.isEmpty() ? QString() : selected.first();
    switch (classifyDiscPath(path, devices_)) {
        case DiscPathKind::DvdFolder:
        case DiscPathKind::ImageFile:
        case DiscPathKind::BlockDevice:
            chosen_ = path;
            QDialog::accept();
            return;
        case DiscPathKind::None:
            break;
    }
    const QFileInfo info(path);
    if (info.isFile() &&
        classifyDiscPath(info.absolutePath(), devices_) == DiscPathKind::DvdFolder) {
        chosen_ = info.absolutePath();
        QDialog::accept();
        return;
    }
    // Any other folder is entered; any other file is taken as it is and refused by the start.
    QFileDialog::accept();
    if (result() == QDialog::Accepted) chosen_ = path;
}

QString QtDiscFileDialog::chooseDisc(const DiscFileDialogTexts& texts) {
    DiscChooser dialog(texts, devices_);
    return dialog.exec() == QDialog::Accepted ? dialog.chosen() : QString();
}

}  // namespace vidora
