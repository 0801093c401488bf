// The desktop registration against temporary XDG folders: what the desktop's own tools make of
// it (desktop-file-validate, GIO's default handler, GIO launching it), reinstalling, and other
// programs' entries.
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

    // A stand-in for the program in a folder named `folder` inside the home folder.
    QString placeRecorder(const QString& folder) {
        const QString dir = home.path() + QLatin1Char('/') + folder;
        QDir().mkpath(dir);
        const QString program = dir + QStringLiteral("/Vidora");
        QFile::copy(QStringLiteral(VIDORA_ARGV_RECORDER), program);
        return program;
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
    const QString program = placeRecorder(QStringLiteral("My Programs"));
    EXPECT_TRUE(gioDefault().isEmpty());

    autoPlay.install(program);
    const Outcome validate =
        run(QStringLiteral(VIDORA_DESKTOP_FILE_VALIDATE), {QStringLiteral("--no-hints"), entry()});
    EXPECT_EQ(validate.code, 0) << validate.out.toStdString();
    EXPECT_TRUE(validate.out.isEmpty()) << validate.out.toStdString();
    EXPECT_EQ(gioDefault(), kId);
    EXPECT_TRUE(readFile(action()).contains("Exec=\"" + program.toUtf8() + "\" %d\n"));
    // The icon named by both files exists.
    const QByteArray iconLine = "Icon=" + data().toUtf8() + "/icons/";
    EXPECT_TRUE(readFile(entry()).contains(iconLine));
    EXPECT_TRUE(readFile(action()).contains(iconLine));

    autoPlay.remove();
    EXPECT_TRUE(gioDefault().isEmpty());
    EXPECT_TRUE(tree().empty()) << "left behind: " << tree().begin()->first.toStdString();
}

TEST_F(XdgAutoPlayTest, GioStartsTheRightProgramWithTheFolderWhateverItsFolderIsCalled) {
    const QString disc = home.path() + QStringLiteral("/discs/My Film");
    ASSERT_TRUE(QDir().mkpath(disc + QStringLiteral("/VIDEO_TS")));
    for (const char* folder : {"My Programs", "a \"quoted\" $HOME `id` folder",
                               "back\\slash folder", "semi;colon & it's"}) {
        SCOPED_TRACE(folder);
        const QString program = placeRecorder(QString::fromUtf8(folder));
        // A program of the same name in the folder where an unquoted path would break.
        const QString decoy = placeRecorder(QStringLiteral("My"));
        autoPlay.install(program);
        ASSERT_EQ(run(QStringLiteral(VIDORA_DESKTOP_FILE_VALIDATE), {entry()}).code, 0);

        const Outcome launch =
            run(QStringLiteral(VIDORA_GIO_HANDLER), {QStringLiteral("launch"), kType, disc});
        ASSERT_EQ(launch.code, 0) << launch.out.toStdString();
        const QString record = program + QStringLiteral(".args");
        EXPECT_TRUE(waitUntil([&] { return QFile::exists(record); }, 30000));
        EXPECT_EQ(readFile(record), disc.toUtf8() + '\n');
        EXPECT_FALSE(QFile::exists(decoy + QStringLiteral(".args")));
        autoPlay.remove();
    }
}

TEST_F(XdgAutoPlayTest, InstallingAgainLeavesExactlyWhatInstallingOnceLeft) {
    const QString program = placeRecorder(QStringLiteral("Vidora"));
    autoPlay.install(program);
    const auto once = tree();
    autoPlay.install(program);
    EXPECT_EQ(tree(), once);

    // A moved program folder is picked up by the next install.
    const QString moved = placeRecorder(QStringLiteral("Moved"));
    autoPlay.install(moved);
    EXPECT_TRUE(readFile(entry()).contains("Exec=\"" + moved.toUtf8() + "\" %f\n"));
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
    const QString program = placeRecorder(QStringLiteral("Vidora"));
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
