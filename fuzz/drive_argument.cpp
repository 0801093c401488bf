// The command line, and what the desktop passes (a mount point, a file:// address), turned into
// the drive root it names; and a player target turned back into its local path. Runs in a folder
// of its own holding disc images and DVD folders with awkward names, so that relative paths
// name them.
#include "FuzzSupport.h"
#include "drives/DiscImages.h"
#include "platform/linux/LinuxDiscDevices.h"
#include "player/TargetLocator.h"

#include <QDir>

#include <unistd.h>

using namespace vidora;

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const QDir dir(fuzz::scratchDir().path());
    for (const char* folder : {"HOLIDAY/VIDEO_TS", "Film #2/video_ts", "a b/VIDEO_TS", "plain"})
        FUZZ_CHECK(dir.mkpath(QString::fromUtf8(folder)));
    for (const char* file : {"a.iso", "Film #2.iso", "Best%20of.iso", "Über?.img", "x.udf",
                             "notes.txt", "plain/b.ISO"})
        fuzz::writeWhole(dir.filePath(QString::fromUtf8(file)), "not a disc");
    FUZZ_CHECK(::chdir(QFile::encodeName(dir.path()).constData()) == 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));

    LinuxDiscDevices devices;
    QStringList images;
    const QString root = resolveDriveRoot(text, images, devices);
    FUZZ_CHECK(images.size() <= 1);
    if (root != text) {
        // A drive root ends in the separator; an image or folder is remembered by its path.
        FUZZ_CHECK(root.endsWith(QLatin1Char('/')) && root.size() > 1);
        if (!images.isEmpty()) FUZZ_CHECK(images.first() + QLatin1Char('/') == root);
    }
    // The same text names the same root again, and an image is remembered once.
    QStringList again = images;
    FUZZ_CHECK(resolveDriveRoot(text, again, devices) == root);
    FUZZ_CHECK(again == images);

    // Reading a target never fails, whatever it holds.
    (void)localPathOfTarget(text);
    (void)localPathOfTarget(QStringLiteral("dvd://") + text);
    return 0;
}
