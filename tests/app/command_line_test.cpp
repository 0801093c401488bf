// The built executable on a terminal without a display: --version and --help answer, any other
// option is refused with one line and exit status 2, and none of them asks for a window.
#include "TestEnvironment.h"
#include "app/InfoArguments.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

namespace vidora::test {
namespace {

struct Outcome {
    int code = -1;  // -1: crashed or did not end
    QByteArray out;
    QByteArray err;
};

Outcome runWithoutDisplay(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(appDir() + QStringLiteral("/Vidora"), arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST(CommandLine, OptionsAreAnsweredOnTheTerminalWithoutADisplay) {
    const Outcome version = runWithoutDisplay({QStringLiteral("--version")});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, QStringLiteral("Vidora %1.%2.%3\n")
                               .arg(VIDORA_VERSION_MAJOR)
                               .arg(VIDORA_VERSION_MINOR)
                               .arg(VIDORA_VERSION_PATCH)
                               .toUtf8());
    EXPECT_TRUE(version.err.isEmpty()) << version.err.toStdString();

    const Outcome help = runWithoutDisplay({QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains("\n  --help ") && help.out.contains("\n  --version "))
        << help.out.toStdString();
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();

    for (const QStringList& arguments :
         {QStringList{"-h"}, QStringList{"-v"}, QStringList{"--verbose", "/dev/sr0"},
          QStringList{"-"}, QStringList{"-platform", "offscreen"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome refused = runWithoutDisplay(arguments);
        EXPECT_EQ(refused.code, 2);
        EXPECT_TRUE(refused.out.isEmpty()) << refused.out.toStdString();
        // One line, in the language of the settings: it names the option and where help is.
        EXPECT_TRUE(refused.err.startsWith("vidora: ")) << refused.err.toStdString();
        EXPECT_EQ(refused.err.count('\n'), 1);
        EXPECT_TRUE(refused.err.endsWith('\n'));
        EXPECT_TRUE(refused.err.contains(' ' + arguments.first().toUtf8() + ' '));
        EXPECT_TRUE(refused.err.contains("vidora --help"));
    }
}

// A second start hands its disc to a running program with another working folder.
TEST(CommandLine, TheDiscArgumentIsMadeAbsoluteAgainstTheWorkingFolder) {
    const QString cwd = QStringLiteral("/home/ann/Videos");
    struct Case {
        QStringList arguments;
        QString expected;
    };
    const Case cases[] = {
        {{}, QString()},
        {{"holiday.iso"}, "/home/ann/Videos/holiday.iso"},
        {{"../discs/HOLIDAY"}, "/home/ann/Videos/../discs/HOLIDAY"},
        {{"my", "holiday.iso"}, "/home/ann/Videos/my holiday.iso"},  // split by the shell
        {{"/dev/sr0"}, "/dev/sr0"},
        {{"/media/ann/HOLIDAY"}, "/media/ann/HOLIDAY"},
        {{"file:///home/ann/holiday.iso"}, "file:///home/ann/holiday.iso"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(discArgument(c.arguments, cwd), c.expected);
    }
}

}  // namespace
}  // namespace vidora::test
