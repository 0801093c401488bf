// The real opener: xdg-open on a desktop it does not know, with a stand-in program as the
// default for web pages in temporary XDG folders.
#include "QStringPrinter.h"
#include "ScopedEnvironment.h"
#include "TestEnvironment.h"
#include "platform/linux/XdgShellOpen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

namespace vidora::test {
namespace {

// Creates any missing parent folders first, so that files can be written into a fresh temporary
// home. Returns true only if the file opened and every byte was written.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class XdgShellOpenTest : public ::testing::Test {
protected:
    // Points every XDG search path at the temporary home or at a path that does not exist, so that
    // only the entry and default written below can be found. BROWSER is set to a program that
    // fails, and the variables that would name a known desktop are cleared.
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        const QString data = home.path() + QStringLiteral("/data");
        const QString config = home.path() + QStringLiteral("/config");
        env.set("HOME", home.path().toUtf8());
        env.set("XDG_DATA_HOME", data.toUtf8());
        env.set("XDG_CONFIG_HOME", config.toUtf8());
        env.set("XDG_DATA_DIRS", QByteArrayLiteral("/nonexistent"));
        env.set("XDG_CONFIG_DIRS", QByteArrayLiteral("/nonexistent"));
        env.set("DISPLAY", QByteArrayLiteral(":99"));
        env.set("BROWSER", QByteArrayLiteral("false"));
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "WAYLAND_DISPLAY"})
            env.unset(name);

        recorder = home.path() + QStringLiteral("/viewer");
        // The copied program is the one the desktop entry launches; the first test reads the
        // ".args" file it leaves beside itself.
        ASSERT_TRUE(QFile::copy(QStringLiteral(VIDORA_ARGV_RECORDER), recorder));
        // Exec uses %f, so the viewer gets the file path itself. MimeType ties the entry to
        // text/html, and mimeapps.list below makes it the default for that type.
        ASSERT_TRUE(writeFile(data + QStringLiteral("/applications/viewer.desktop"),
                              "[Desktop Entry]\nType=Application\nName=Viewer\nExec=" +
                                  recorder.toUtf8() + " %f\nMimeType=text/html;\n"));
        ASSERT_TRUE(writeFile(config + QStringLiteral("/mimeapps.list"),
                              "[Default Applications]\ntext/html=viewer.desktop;\n"));
    }

    // Asks and waits for the answer.
    std::optional<bool> open(ShellOpen& opener, const QString& target) {
        // The answer stays empty until the callback runs. If nothing answers within 60 seconds,
        // the empty optional is returned and the comparison with true or false fails instead of
        // the test hanging.
        std::optional<bool> answer;
        opener.open(target, ShellWindow::Maximized, [&](bool opened) { answer = opened; });
        waitUntil([&] { return answer.has_value(); }, 60000);
        return answer;
    }

    QTemporaryDir home;
    ScopedEnvironment env;
    QString recorder;
};

TEST_F(XdgShellOpenTest, AFileWithADefaultProgramOpensInIt) {
    // The blank in the name checks that a path with a space reaches the viewer as one argument.
    const QString page = home.path() + QStringLiteral("/My Help.html");
    ASSERT_TRUE(writeFile(page, "<!DOCTYPE html>\n<html><body><p>Help</p></body></html>\n"));
    XdgShellOpen opener;
    EXPECT_EQ(open(opener, page), true);
    QFile record(recorder + QStringLiteral(".args"));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    // A single line holding exactly the path shows that the viewer got one argument, not split at
    // the blank.
    EXPECT_EQ(record.readAll(), page.toUtf8() + '\n');
}

TEST_F(XdgShellOpenTest, AMissingFileOrAMissingOpenerIsAFailure) {
    XdgShellOpen opener;
    // The first opener is given a file that does not exist, and the second a path with no program
    // behind it; both must answer false.
    EXPECT_EQ(open(opener, home.path() + QStringLiteral("/Missing.html")), false);
    XdgShellOpen absent(home.path() + QStringLiteral("/no-such-opener"));
    EXPECT_EQ(open(absent, home.path() + QStringLiteral("/Missing.html")), false);
    // No ".args" file means that neither failure started the viewer.
    EXPECT_FALSE(QFile::exists(recorder + QStringLiteral(".args")));
}

TEST_F(XdgShellOpenTest, AnOpenerStillRunningWhenTheProgramEndsIsNotAnswered) {
    // A program started in the foreground keeps the opener running; nobody waits for it, and
    // ending the program must not call back into windows that are gone.
    bool called = false;
    {
        // With sleep as the opener and 30 as the target, the child process outlives the scope
        // below.
        XdgShellOpen opener(QStringLiteral("sleep"));
        opener.open(QStringLiteral("30"), ShellWindow::Normal, [&](bool) { called = true; });
        // The test goes on only once exactly one child QProcess of the opener is running, so the
        // destructor at the closing brace runs while the opener is still busy.
        ASSERT_TRUE(waitUntil(
            [&] {
                const auto running = opener.findChildren<QProcess*>();
                return running.size() == 1 && running.first()->state() == QProcess::Running;
            },
            30000));
    }
    // The callback was never invoked, neither while the opener was destroyed nor afterwards.
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace vidora::test
