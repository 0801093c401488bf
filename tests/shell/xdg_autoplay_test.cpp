// The desktop registration against temporary XDG folders: what the desktop's own tools make of
// it (desktop-file-validate, GIO's default handler, GIO launching it from any program folder),
// program folders no entry can name, reinstalling, and other programs' entries.
#include "QStringPrinter.h"
#include "ScopedEnvironment.h"
#include "TestEnvironment.h"
#include "platform/linux/XdgAutoPlay.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <map>

namespace vidora::test {
namespace {

const QString kType = QStringLiteral("x-content/video-dvd");
const QString kId = QLatin1String(XdgAutoPlay::kDesktopId);

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct Outcome {
    int code = -1;
    QString out;
};

Outcome run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll()).trimmed()};
}

class XdgAutoPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        env.set("HOME", home.path().toUtf8());
        env.set("XDG_DATA_HOME", data().toUtf8());
        env.set("XDG_CONFIG_HOME", config().toUtf8());
        // Only our folders and an empty system folder: neither the machine's user nor a
        // program installed on the machine (this one's package among them) can answer.
        env.set("XDG_DATA_DIRS", system().toUtf8());
        env.set("XDG_CONFIG_DIRS", QByteArrayLiteral("/etc/xdg"));
        env.unset("XDG_CURRENT_DESKTOP");
        QPixmap icon(32, 32);
        icon.fill(Qt::darkBlue);
        QGuiApplication::setWindowIcon(QIcon(icon));
    }
    void TearDown() override { QGuiApplication::setWindowIcon(QIcon()); }

    QString data() const { return home.path() + QStringLiteral("/data"); }
    QString config() const { return home.path() + QStringLiteral("/config"); }
    QString system() const { return home.path() + QStringLiteral("/system"); }
    QString entry() const { return data() + QStringLiteral("/applications/") + kId; }
    QString action() const { return data() + QStringLiteral("/solid/actions/") + kId; }
    QString mimeapps() const { return config() + QStringLiteral("/mimeapps.list"); }

    // A stand-in for the program in a folder named `folder` (bytes, as the file system has
    // them) inside the home folder; its path.
    QByteArray placeRecorder(const QByteArray& folder) {
        const QByteArray dir = QFile::encodeName(home.path()) + '/' + folder;
        const QByteArray program = dir + "/Vidora";
        std::filesystem::create_directories(dir.constData());
        std::filesystem::copy_file(VIDORA_ARGV_RECORDER, program.constData());
        return program;
    }
    QByteArray placeRecorder(const char* folder) { return placeRecorder(QByteArray(folder)); }

    // What the stand-in at `program` was started with, once it has been, one argument a line.
    static QByteArray recorded(const QByteArray& program) {
        const QByteArray record = program + ".args";
        waitUntil([&] { return std::filesystem::exists(record.constData()); }, 30000);
        std::ifstream in(record.constData(), std::ios::binary);
        std::filesystem::remove(record.constData());
        return QByteArray::fromStdString(
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }

    // Every file of the user's data and configuration folders with its bytes.
    std::map<QString, QByteArray> tree() const {
        std::map<QString, QByteArray> files;
        for (const QString& folder : {data(), config()}) {
            QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                files[path] = readFile(path);
            }
        }
        return files;
    }

    QString gioDefault() const {
        return run(QStringLiteral(VIDORA_GIO_HANDLER), {QStringLiteral("default"), kType}).out;
    }

    QTemporaryDir home;
    ScopedEnvironment env;
    XdgAutoPlay autoPlay;
};

TEST_F(XdgAutoPlayTest, TheEntriesValidateAndGioTakesUsAsTheDefaultUntilRemoved) {
    const QByteArray program = placeRecorder("My Programs");
    EXPECT_TRUE(gioDefault().isEmpty());

    autoPlay.install(program);
    const Outcome validate =
        run(QStringLiteral(VIDORA_DESKTOP_FILE_VALIDATE), {QStringLiteral("--no-hints"), entry()});
    EXPECT_EQ(validate.code, 0) << validate.out.toStdString();
    EXPECT_TRUE(validate.out.isEmpty()) << validate.out.toStdString();
    EXPECT_EQ(gioDefault(), kId);
    // The icon named by both files exists.
    const QByteArray iconLine = "Icon=" + data().toUtf8() + "/icons/";
    EXPECT_TRUE(readFile(entry()).contains(iconLine));
    EXPECT_TRUE(readFile(action()).contains(iconLine));

    autoPlay.remove();
    EXPECT_TRUE(gioDefault().isEmpty());
    EXPECT_TRUE(tree().empty()) << "left behind: " << tree().begin()->first.toStdString();
}

TEST_F(XdgAutoPlayTest, GioStartsTheRightProgramWithTheDiscWhateverItsFolderIsCalled) {
    const QString disc = home.path() + QStringLiteral("/discs/My Film 100%");
    ASSERT_TRUE(QDir().mkpath(disc + QStringLiteral("/VIDEO_TS")));
    const QString address = QUrl::fromLocalFile(disc).toString(QUrl::FullyEncoded);
    const QString device = QStringLiteral("/dev/sr0");
    // A program of the same name where an unquoted or cut path would lead.
    const QByteArray decoy = placeRecorder("My");
    for (const char* folder :
         {"My Programs", "100%", "100%f %d %%", "quote\"s", "$HOME", "`id` $(id)", "back\\slash",
          "\xc3\x89t\xc3\xa9", "a=b", "semi;colon & it's #1",
          "line\xe2\x80\xa8"
          "break"}) {
        SCOPED_TRACE(folder);
        const QByteArray program = placeRecorder(folder);
        ASSERT_TRUE(autoPlay.install(program));
        const Outcome validate = run(QStringLiteral(VIDORA_DESKTOP_FILE_VALIDATE),
                                     {QStringLiteral("--no-hints"), entry()});
        EXPECT_EQ(validate.code, 0) << validate.out.toStdString();

        // As the desktop starts the handler of an inserted disc: with its folder, or its address.
        for (const auto& [how, argument] :
             {std::pair{QStringLiteral("launch"), disc}, {QStringLiteral("launch-uri"), address}}) {
            const Outcome launch = run(QStringLiteral(VIDORA_GIO_HANDLER), {how, kType, argument});
            ASSERT_EQ(launch.code, 0) << launch.out.toStdString();
            EXPECT_EQ(recorded(program), disc.toUtf8() + '\n') << how.toStdString();
        }
        // KDE's action, by GLib's rules for an Exec (no KDE tool is at hand here).
        const Outcome play = run(QStringLiteral(VIDORA_GIO_HANDLER),
                                 {QStringLiteral("launch-action"), action(), device});
        ASSERT_EQ(play.code, 0) << play.out.toStdString();
        EXPECT_EQ(recorded(program), device.toUtf8() + '\n');
        EXPECT_FALSE(std::filesystem::exists((decoy + ".args").constData()));
        autoPlay.remove();
    }
}

TEST_F(XdgAutoPlayTest, AProgramFolderNoEntryCanNameIsRefusedAndNothingIsWritten) {
    for (const char* folder : {"caf\xe9", "\xff\xfe", "tab\there", "line\nbreak", "bell\x07"}) {
        SCOPED_TRACE(QByteArray(folder).toPercentEncoding().toStdString());
        EXPECT_FALSE(autoPlay.install(placeRecorder(folder)));
        EXPECT_TRUE(tree().empty()) << "written: " << tree().begin()->first.toStdString();
    }
}

TEST_F(XdgAutoPlayTest, InstallingAgainLeavesExactlyWhatInstallingOnceLeft) {
    const QByteArray program = placeRecorder("Vidora");
    autoPlay.install(program);
    const auto once = tree();
    autoPlay.install(program);
    EXPECT_EQ(tree(), once);

    // A moved program folder is picked up by the next install.
    const QByteArray moved = placeRecorder("Moved");
    autoPlay.install(moved);
    const QString disc = home.path();
    ASSERT_EQ(run(QStringLiteral(VIDORA_GIO_HANDLER), {QStringLiteral("launch"), kType, disc}).code,
              0);
    EXPECT_EQ(recorded(moved), disc.toUtf8() + '\n');
}

TEST_F(XdgAutoPlayTest, OtherProgramsEntriesStayAndRemovingWhatWasNeverInstalledTouchesNothing) {
    const QByteArray theirs =
        "[Default Applications]\n"
        "x-content/video-dvd=theirs.desktop;\n"
        "text/html=browser.desktop;\n";
    ASSERT_TRUE(writeFile(mimeapps(), theirs));
    ASSERT_TRUE(writeFile(data() + QStringLiteral("/applications/theirs.desktop"),
                          "[Desktop Entry]\nType=Application\nName=Theirs\nExec=true %f\n"
                          "MimeType=x-content/video-dvd;\n"));
    const QByteArray program = placeRecorder("Vidora");
    const auto before = tree();

    autoPlay.remove();
    EXPECT_EQ(tree(), before);
    EXPECT_EQ(gioDefault(), QStringLiteral("theirs.desktop"));

    autoPlay.install(program);
    EXPECT_EQ(gioDefault(), kId);
    autoPlay.remove();
    EXPECT_EQ(tree(), before);
    EXPECT_EQ(gioDefault(), QStringLiteral("theirs.desktop"));
}

}  // namespace
}  // namespace vidora::test
