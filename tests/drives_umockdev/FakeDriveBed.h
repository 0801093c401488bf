#pragma once

// A umockdev test bed of block devices for the tests of the Linux drive backends. It works only
// in a process started through umockdev-wrapper, whose preloaded library sends the process's
// access to /sys and /dev, and its ioctl() and read() calls on faked nodes, to the test bed.

// <linux/cdrom.h> uses INT_MAX without including <limits.h>.
#include <limits.h>
#include <linux/cdrom.h>
#include <umockdev.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace vidora::test {

// One ioctl a faked drive received: the request and its argument as a number.
struct IoctlCall {
    unsigned long request;
    unsigned long arg;
    bool operator==(const IoctlCall&) const = default;
};

class FakeDriveBed {
public:
    FakeDriveBed() : bed_(umockdev_testbed_new()) {}
    FakeDriveBed(const FakeDriveBed&) = delete;
    FakeDriveBed& operator=(const FakeDriveBed&) = delete;
    ~FakeDriveBed() {
        for (auto& [name, drive] : drives_)
            umockdev_testbed_detach_ioctl(bed_.get(), drive->node.constData(), nullptr);
    }

    // Answers whether the process runs with umockdev's preloaded library.
    static bool active() { return umockdev_in_mock_environment(); }

    // Adds the block device `name` ("sr0", "sda"): its sysfs entry under /sys/block and its
    // node /dev/<name>, whose content is `medium`'s bytes (the disc, or the disk's data; none
    // when `medium` is empty). Its ioctls and reads go to the bed's handler, which answers
    // CDROM_DRIVE_STATUS with `status` and accepts the door commands.
    void addDevice(const QString& name, const QString& medium, int status = CDS_DISC_OK) {
        const QByteArray description =
            "P: /devices/" + name.toUtf8() + "\nN: " + name.toUtf8() +
            "\nE: SUBSYSTEM=block\nE: DEVNAME=/dev/" + name.toUtf8() +
            "\nE: DEVTYPE=disk\nA: dev=11:" + QByteArray::number(nextMinor_++) + "\n";
        GError* error = nullptr;
        if (!umockdev_testbed_add_from_string(bed_.get(), description.constData(), &error))
            fail("cannot add " + name, error);
        if (!medium.isEmpty()) insertMedium(name, medium);

        auto drive = std::make_unique<Drive>();
        drive->node = "/dev/" + name.toUtf8();
        drive->status = status;
        drive->handler.reset(umockdev_ioctl_base_new());
        g_signal_connect(drive->handler.get(), "handle-ioctl", G_CALLBACK(&Drive::onIoctl),
                         drive.get());
        g_signal_connect(drive->handler.get(), "handle-read", G_CALLBACK(&Drive::onRead),
                         drive.get());
        if (!umockdev_testbed_attach_ioctl(bed_.get(), drive->node.constData(),
                                           drive->handler.get(), &error))
            fail("cannot attach the ioctl handler of " + name, error);
        drives_[name] = std::move(drive);
    }

    // Replaces the disc in the device's node by `medium`'s bytes.
    void insertMedium(const QString& name, const QString& medium) {
        QFile source(medium);
        // Writing into the node made by umockdev keeps the mode bits that make it a block device.
        QFile node(realPath("/dev/" + name));
        if (!source.open(QIODevice::ReadOnly) ||
            !node.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            node.write(source.readAll()) != source.size())
            throw std::runtime_error("cannot copy " + medium.toStdString() + " into /dev/" +
                                     name.toStdString());
    }

    // Makes the device's node unopenable (the bed hides the real /dev entry of that name).
    void removeNode(const QString& name) {
        const QString node = realPath("/dev/" + name);
        if (!QFile::remove(node) || !QFile::link(node + ".gone", node))
            throw std::runtime_error("cannot remove /dev/" + name.toStdString());
    }

    // Puts a regular file at /dev/<name>, with the bed's handler recording any ioctl sent to it.
    void addRegularFile(const QString& name) {
        QDir().mkpath(realPath("/dev"));
        QFile file(realPath("/dev/" + name));
        if (!file.open(QIODevice::WriteOnly) || file.write("not a drive") < 0)
            throw std::runtime_error("cannot write /dev/" + name.toStdString());
        file.close();
        auto drive = std::make_unique<Drive>();
        drive->node = "/dev/" + name.toUtf8();
        drive->handler.reset(umockdev_ioctl_base_new());
        g_signal_connect(drive->handler.get(), "handle-ioctl", G_CALLBACK(&Drive::onIoctl),
                         drive.get());
        GError* error = nullptr;
        if (!umockdev_testbed_attach_ioctl(bed_.get(), drive->node.constData(),
                                           drive->handler.get(), &error))
            fail("cannot attach the ioctl handler of " + name, error);
        drives_[name] = std::move(drive);
    }

    void setStatus(const QString& name, int status) {
        Drive& d = drive(name);
        const std::lock_guard lock(d.mutex);
        d.status = status;
    }

    // The ioctl `request` fails with `error` from now on.
    void refuse(const QString& name, unsigned long request, int error) {
        Drive& d = drive(name);
        const std::lock_guard lock(d.mutex);
        d.refused[request] = error;
    }

    // Every read of the device fails with `error` from now on, as on a damaged disc.
    void failReads(const QString& name, int error) {
        Drive& d = drive(name);
        const std::lock_guard lock(d.mutex);
        d.readError = error;
    }

    // The ioctls the device received, oldest first.
    std::vector<IoctlCall> calls(const QString& name) {
        Drive& d = drive(name);
        const std::lock_guard lock(d.mutex);
        return d.calls;
    }

    // Where the bed keeps `path` ("/dev/sr0") on the real file system.
    QString realPath(const QString& path) const {
        std::unique_ptr<gchar, decltype(&g_free)> root(umockdev_testbed_get_root_dir(bed_.get()),
                                                       &g_free);
        return QString::fromUtf8(root.get()) + path;
    }

private:
    struct GObjectUnref {
        void operator()(gpointer object) const { g_object_unref(object); }
    };

    // The state of one faked device; its handlers run on umockdev's worker thread.
    struct Drive {
        QByteArray node;
        std::unique_ptr<UMockdevIoctlBase, GObjectUnref> handler;
        std::mutex mutex;
        int status = CDS_DISC_OK;
        std::map<unsigned long, int> refused;
        int readError = 0;
        std::vector<IoctlCall> calls;

        static gboolean onIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer data) {
            auto* self = static_cast<Drive*>(data);
            const unsigned long request = umockdev_ioctl_client_get_request(client);
            unsigned long arg = 0;
            UMockdevIoctlData* argData = umockdev_ioctl_client_get_arg(client);
            std::memcpy(&arg, argData->data, sizeof arg);

            const std::lock_guard lock(self->mutex);
            self->calls.push_back({request, arg});
            if (const auto refusal = self->refused.find(request); refusal != self->refused.end()) {
                umockdev_ioctl_client_complete(client, -1, refusal->second);
                return TRUE;
            }
            switch (request) {
                case CDROM_DRIVE_STATUS:
                    umockdev_ioctl_client_complete(client, self->status, 0);
                    return TRUE;
                case CDROM_LOCKDOOR:
                case CDROMEJECT:
                case CDROMCLOSETRAY:
                    umockdev_ioctl_client_complete(client, 0, 0);
                    return TRUE;
                default:
                    return FALSE;  // umockdev answers ENOTTY
            }
        }

        static gboolean onRead(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer data) {
            auto* self = static_cast<Drive*>(data);
            const std::lock_guard lock(self->mutex);
            if (self->readError == 0) return FALSE;  // read from the node's content
            umockdev_ioctl_client_complete(client, -1, self->readError);
            return TRUE;
        }
    };

    Drive& drive(const QString& name) {
        const auto found = drives_.find(name);
        if (found == drives_.end()) throw std::logic_error("no device " + name.toStdString());
        return *found->second;
    }

    [[noreturn]] static void fail(const QString& what, GError* error) {
        const std::string message =
            what.toStdString() + ": " + (error ? error->message : "unknown error");
        g_clear_error(&error);
        throw std::runtime_error(message);
    }

    std::unique_ptr<UMockdevTestbed, GObjectUnref> bed_;
    std::map<QString, std::unique_ptr<Drive>> drives_;
    int nextMinor_ = 0;
};

}  // namespace vidora::test
