#pragma once

#include "platform/AutoPlay.h"
#include "platform/DiscDevices.h"
#include "platform/DiscFileDialog.h"
#include "platform/DiskSpace.h"
#include "platform/FolderDialog.h"
#include "platform/InstanceChannel.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBoxes.h"
#include "platform/OpticalDrives.h"
#include "platform/ScreenSaver.h"
#include "platform/ShellOpen.h"
#include "platform/Splash.h"
#include "platform/TrayControl.h"
#include "platform/UserFolders.h"
#include "platform/Waits.h"
#include "platform/Wallpaper.h"

#include <QMap>
#include <QStringList>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace vidora::test {

// Every fake writes what happened into one shared journal, so a test can check the order of
// events across services ("splash.close", "message:...", "wait(500)").
using Journal = QStringList;

class FakeMessageBoxes : public MessageBoxes {
public:
    explicit FakeMessageBoxes(Journal& journal) : journal_(journal) {}
    MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                       MessageButtons buttons) override;
    struct Shown {
        QString text;
        QString title;
        MessageIcon icon;
        MessageButtons buttons;
    };
    std::vector<Shown> shown;
    std::deque<MessageAnswer> answers;  // scripted answers; Ok or No when none is left
    std::function<void()> whileShown;   // runs while a box is up (a nested event loop)

private:
    Journal& journal_;
};

class FakeWaits : public Waits {
public:
    explicit FakeWaits(Journal& journal) : journal_(journal) {}
    void sleep(int milliseconds) override {
        journal_.append(QStringLiteral("wait(%1)").arg(milliseconds));
        if (whileWaiting) whileWaiting();
    }
    std::function<void()> whileWaiting;  // runs during every wait, after it is journaled

private:
    Journal& journal_;
};

class FakeSplash : public Splash {
public:
    explicit FakeSplash(Journal& journal) : journal_(journal) {}
    void show(const QString& file) override {
        visible = true;
        journal_.append(QStringLiteral("splash.show:") + file);
    }
    void close() override {
        visible = false;
        journal_.append(QStringLiteral("splash.close"));
    }
    bool visible = false;

private:
    Journal& journal_;
};

class FakeInstanceLock : public InstanceLock {
public:
    bool anotherInstanceRunning() override { return otherRunning; }
    void create(const QString& name) override { created.append(name); }
    bool otherRunning = false;
    QStringList created;
};

// Records what was handed over; answers as the test says. A test plays a second start by
// calling `received`.
class FakeInstanceChannel : public InstanceChannel {
public:
    void listen(std::function<void(const QString&)> receiver) override {
        received = std::move(receiver);
    }
    Handover handOver(const QString& argument, int) override {
        handedOver.append(argument);
        return answer;
    }
    std::function<void(const QString&)> received;  // set once the program listens
    QStringList handedOver;
    Handover answer = Handover::Delivered;
};

class FakeDrives : public OpticalDrives {
public:
    std::vector<OpticalDrive> list() override {
        ++queries;
        if (onList) onList();
        return drives;
    }
    std::vector<OpticalDrive> drives;
    int queries = 0;
    std::function<void()> onList;  // runs on every query; may throw
};

// Paths are drives, mount points, statuses and labels as the test says; anything else is a plain
// readable file without a disc label.
class FakeDiscDevices : public DiscDevices {
public:
    QString fingerprint(const QString& path) override { return fingerprints.value(path); }
    QMap<QString, QString> fingerprints;  // none for a path not listed
    bool isDrive(const QString& path) override { return drives.contains(path); }
    std::optional<QString> driveOf(const QString& path) override {
        if (drives.contains(path)) return path;
        if (mountPoints.contains(path)) return mountPoints.value(path);
        return std::nullopt;
    }
    DriveStatus status(const QString& path) override {
        return statuses.value(path,
                              drives.contains(path) ? DriveStatus::DiscOk : DriveStatus::NotADrive);
    }
    std::optional<QString> label(const QString& path) override {
        if (!labels.contains(path)) return std::nullopt;
        return labels.value(path);
    }
    QStringList drives;
    QMap<QString, QString> mountPoints;  // mount point -> drive
    QMap<QString, DriveStatus> statuses;
    QMap<QString, QString> labels;
};

class FakeTray : public TrayControl {
public:
    void setDoorState(const QString& drive, bool open) override {
        requests.append(drive + (open ? QStringLiteral(":open") : QStringLiteral(":close")));
    }
    QStringList requests;
};

class FakeUserFolders : public UserFolders {
public:
    QString desktopFolder() const override { return desktop; }
    QString picturesFolder() const override { return pictures; }
    // The real lookup creates the folder: counted, so that tests see when it is asked.
    QString wallpaperFolder() const override {
        ++wallpaperLookups;
        return wallpaper;
    }
    QString tempFolder() const override { return temp; }
    QString desktop, pictures, wallpaper, temp;
    mutable int wallpaperLookups = 0;
};

class FakeWallpaper : public Wallpaper {
public:
    void setDesktopWallpaper(const QString& path, int type) override {
        calls.append(path + QStringLiteral(" type %1").arg(type));
    }
    QStringList calls;
};

class FakeDiskSpace : public DiskSpace {
public:
    std::optional<std::uint64_t> freeBytesAvailable(const QString& path) override {
        queried.append(path);
        return free;
    }
    std::optional<std::uint64_t> free = 1'000'000'000;
    QStringList queried;
};

// Records "install:<path>" and "remove"; installing answers `installs`.
class FakeAutoPlay : public AutoPlay {
public:
    bool install(const QByteArray& executable) override {
        calls.append(QStringLiteral("install:") + QString::fromUtf8(executable));
        return installs;
    }
    void remove() override { calls.append(QStringLiteral("remove")); }
    QStringList calls;
    bool installs = true;
};

// The next scripted answer of a chooser, or cancel (the empty text) when none is left.
inline QString nextAnswer(std::deque<QString>& answers) {
    if (answers.empty()) return QString();
    QString answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

// Answers the folder chooser from a script and records each request.
class FakeFolderDialog : public FolderDialog {
public:
    QString chooseFolder(const FolderDialogRequest& request) override {
        requests.push_back(request);
        if (whileShown) whileShown();
        return nextAnswer(answers);
    }
    std::vector<FolderDialogRequest> requests;
    std::deque<QString> answers;       // scripted choices; cancel (empty) when none is left
    std::function<void()> whileShown;  // runs while the chooser is up
};

// Answers "Open disc image..." from a script and records the texts it was shown with.
class FakeDiscFileDialog : public DiscFileDialog {
public:
    QString chooseDisc(const DiscFileDialogTexts& texts) override {
        requests.push_back(texts);
        return nextAnswer(answers);
    }
    std::vector<DiscFileDialogTexts> requests;
    std::deque<QString> answers;  // scripted choices; cancel (empty) when none is left
};

// Keeps each request open until the test answers it, as the desktop answers later.
class FakeShellOpen : public ShellOpen {
public:
    void open(const QString& target, ShellWindow window,
              std::function<void(bool opened)> done) override {
        requests.push_back({target, window, std::move(done)});
    }
    // Answers the oldest open request; false when none is open.
    bool answer(bool opened) {
        if (requests.size() <= answered) return false;
        Request& request = requests[answered++];
        if (request.done) request.done(opened);
        return true;
    }
    struct Request {
        QString target;
        ShellWindow window;
        std::function<void(bool)> done;
    };
    std::vector<Request> requests;
    std::size_t answered = 0;
};

// Journals "screensaver.inhibit" and "screensaver.release" when the state changes, as the real
// service sees it; repeated requests change nothing.
class FakeScreenSaver : public ScreenSaver {
public:
    explicit FakeScreenSaver(Journal& journal) : journal_(journal) {}
    void inhibit(const QString& why) override {
        if (inhibited) return;
        inhibited = true;
        reason = why;
        journal_.append(QStringLiteral("screensaver.inhibit"));
    }
    void release() override {
        if (!inhibited) return;
        inhibited = false;
        journal_.append(QStringLiteral("screensaver.release"));
    }
    bool inhibited = false;
    QString reason;

private:
    Journal& journal_;
};

}  // namespace vidora::test
