// A snapshot taken into a folder that holds anything: entries of any name and letter case and of
// any kind (files, folders, links to nowhere, pipes), some of them another user's where this
// process may give them away. A whole program on fakes takes the snapshot; the fake player writes
// it as the real one does (writeSnapshot, numbered "IMG_*.jpg"). Rules: the file written is new
// (its name is no entry's, without regard to case), every entry is left as it was, and what is
// delivered is that file: its name in the notice, or its picture on the clipboard.
//
// Input: the first byte chooses the target (even: a file in the snapshot folder, odd: the
// clipboard through the staging folder); every line after it is one entry, its first byte the
// kind and the rest its name.
#include "Controls.h"
#include "FuzzSupport.h"
#include "fakes/ProgramHarness.h"
#include "platform/WholeFile.h"
#include "snapshot/SnapshotNaming.h"
#include "snapshot/SnapshotWriter.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <memory>
#include <optional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vidora;

namespace {

enum Kind { File, Folder, LinkToNowhere, Pipe, AnotherUsersFile, KindCount };
constexpr uid_t kAnotherUser = 65534;  // nobody
constexpr int kMostEntries = 64;

// An entry as it was made: its raw name and what lstat() said of it.
struct Entry {
    QByteArray name;
    mode_t type;
    off_t size;
    uid_t owner;
};

QByteArray pathIn(const QString& folder, const QByteArray& name) {
    return QFile::encodeName(folder) + '/' + name;
}

std::optional<struct stat> statOf(const QByteArray& path) {
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) return std::nullopt;
    return info;
}

// The rule's own test of two names that a folder which folds letter case cannot hold both of,
// kept apart from the program's: by Unicode case folding, or upper-cased (FAT, exFAT, SMB).
bool sameWithoutCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0 || a.toUpper() == b.toUpper();
}

// Makes the entry; false when the name is taken already (the input repeats it).
bool make(const QString& folder, const QByteArray& name, int kind) {
    const QByteArray path = pathIn(folder, name);
    switch (kind) {
        case Folder:
            return ::mkdir(path.constData(), 0755) == 0;
        case LinkToNowhere:
            return ::symlink("/nonexistent/vidora-fuzz", path.constData()) == 0;
        case Pipe:
            return ::mkfifo(path.constData(), 0600) == 0;
        default: {
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0) return false;
            const bool written = ::write(fd, name.constData(), size_t(name.size())) == name.size();
            ::close(fd);
            FUZZ_CHECK(written);
            // Only root can give a file away; otherwise it stays this user's.
            if (kind == AnotherUsersFile && ::geteuid() == 0)
                FUZZ_CHECK(::chown(path.constData(), kAnotherUser, kAnotherUser) == 0);
            return true;
        }
    }
}

// Empties `folder` of whatever an input left, names that are not UTF-8 included.
void empty(const QString& folder) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    FUZZ_CHECK(dir != nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..") continue;
        if (::unlinkat(::dirfd(dir), entry->d_name, 0) != 0)
            FUZZ_CHECK(::unlinkat(::dirfd(dir), entry->d_name, AT_REMOVEDIR) == 0);
    }
    ::closedir(dir);
}

struct Setup {
    test::ProgramHarness h;
    QString snapshotFolder;
    QString stagingFolder;
    QImage picture;
};

Setup& setup() {
    static const std::unique_ptr<Setup> s = [] {
        auto made = std::make_unique<Setup>();
        test::ProgramHarness& h = made->h;
        h.writeConfig(h.validSettings());
        FUZZ_CHECK(h.start());
        test::control<QTimer>(h.main(), "movieTimer")->stop();
        const QDir scratch(fuzz::scratchDir().path());
        FUZZ_CHECK(scratch.mkpath(QStringLiteral("snapshots")));
        FUZZ_CHECK(scratch.mkpath(QStringLiteral("staging")));
        made->snapshotFolder = scratch.filePath(QStringLiteral("snapshots"));
        made->stagingFolder = scratch.filePath(QStringLiteral("staging"));
        h.program->appSettings.snapshotPath = made->snapshotFolder;
        h.folders.temp = made->stagingFolder;
        // The player's own writing, into the folder the program named.
        Setup* raw = made.get();
        h.player->onSnapshot = [raw] {
            test::FakePlayer& player = *raw->h.player;
            try {
                return writeSnapshot(raw->picture,
                                     SnapshotSettings{player.snapshotFolder, QStringLiteral("IMG_"),
                                                      QStringLiteral("jpg"), true});
            } catch (const FileWriteError& error) {
                Q_EMIT player.snapshotNotWritten(player.snapshotFolder, error.diskFull());
                return QString();
            }
        };
        return made;
    }();
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("VIDORA_SOURCE_DIR"))
        qputenv("VIDORA_SOURCE_DIR", VIDORA_FUZZ_SOURCE_DIR);
    // Lives until the process ends, as the program set up below does.
    static QApplication* const application = new QApplication(*argc, *argv);
    Q_UNUSED(application);
    setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 8192) return 0;
    const QByteArray input = fuzz::bytesOf(data, size);
    Setup& s = setup();
    test::ProgramHarness& h = s.h;
    const bool toClipboard = (static_cast<std::uint8_t>(input[0]) & 1) != 0;
    const QString folder = toClipboard ? s.stagingFolder : s.snapshotFolder;
    empty(s.snapshotFolder);
    empty(s.stagingFolder);

    std::vector<Entry> entries;
    for (const QByteArray& line : input.sliced(1).split('\n')) {
        if (entries.size() >= kMostEntries) break;
        if (line.isEmpty()) continue;
        QByteArray name = line.sliced(1);
        name.replace('/', '_');
        name.replace('\0', '_');
        name.truncate(kMaxFileNameBytes);
        if (name.isEmpty() || name == "." || name == "..") continue;
        if (!make(folder, name, static_cast<std::uint8_t>(line[0]) % KindCount)) continue;
        const std::optional<struct stat> info = statOf(pathIn(folder, name));
        FUZZ_CHECK(info.has_value());
        entries.push_back({name, info->st_mode & S_IFMT, info->st_size, info->st_uid});
    }

    // A picture of its own size, so that the one delivered can be told from any other.
    static int count = 0;
    ++count;
    s.picture = QImage(QSize(8 + count % 40, 8 + (count / 40) % 40), QImage::Format_RGB32);
    s.picture.fill(Qt::darkCyan);
    h.program->appSettings.snapshotTarget =
        toClipboard ? SnapshotTarget::Clipboard : SnapshotTarget::File;
    h.messages.shown.clear();
    h.player->notices.clear();
    h.player->calls.clear();
    h.journal.clear();
    QGuiApplication::clipboard()->clear();

    h.guiSkin->raise(QStringLiteral("snapshot"));

    // The file written is a new one, in the folder the settings name.
    FUZZ_CHECK(h.messages.shown.empty());
    FUZZ_CHECK(h.player->snapshotFolder == folder);
    const QString written = h.player->lastSnapshot();
    FUZZ_CHECK(!written.isEmpty());
    const QFileInfo file(written);
    FUZZ_CHECK(file.path() == folder);
    for (const Entry& entry : entries)
        FUZZ_CHECK(!sameWithoutCase(QFile::decodeName(entry.name), file.fileName()));
    // Every entry is as it was.
    for (const Entry& entry : entries) {
        const std::optional<struct stat> now = statOf(pathIn(folder, entry.name));
        FUZZ_CHECK(now.has_value());
        FUZZ_CHECK((now->st_mode & S_IFMT) == entry.type);
        FUZZ_CHECK(now->st_size == entry.size);
        FUZZ_CHECK(now->st_uid == entry.owner);
    }
    // What is delivered is the file written.
    FUZZ_CHECK(h.player->notices.size() == 1);
    if (toClipboard) {
        FUZZ_CHECK(QGuiApplication::clipboard()->image().size() == s.picture.size());
        FUZZ_CHECK(!file.exists() && !file.isSymLink());
        FUZZ_CHECK(h.player->notices.first() == QStringLiteral("Copied to the clipboard"));
    } else {
        FUZZ_CHECK(QImage(written).size() == s.picture.size());
        FUZZ_CHECK(h.player->notices.first() ==
                   QStringLiteral("Saved %1 in %2").arg(file.fileName(), folder));
    }
    empty(folder);
    return 0;
}
