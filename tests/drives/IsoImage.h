#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace vidora::test {

// Writes a small ISO 9660 image (one text file) to `image` with the volume label `label`;
// an empty `label` gives a disc without a label. Answers whether genisoimage succeeded.
inline bool makeIsoImage(const QString& image, const QString& label) {
    QTemporaryDir content;
    QFile file(content.filePath("README.TXT"));
    if (!content.isValid() || !file.open(QIODevice::WriteOnly) || file.write("disc\n") != 5)
        return false;
    file.close();
    QProcess genisoimage;
    genisoimage.start("genisoimage", {"-quiet", "-V", label, "-o", image, content.path()});
    return genisoimage.waitForFinished(60000) && genisoimage.exitStatus() == QProcess::NormalExit &&
           genisoimage.exitCode() == 0;
}

}  // namespace vidora::test
