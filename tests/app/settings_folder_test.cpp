// Where the settings live: beside the executable when the program folder can be written, in
// the user's configuration folder otherwise; and the usage text of --help.
#include "ScopedEnvironment.h"
#include "TestEnvironment.h"
#include "app/Application.h"
#include "app/InfoArguments.h"
#include "app/SettingsFolder.h"
#include "fakes/ProgramHarness.h"
#include "platform/BaseFolders.h"
#include "settings/SettingsFile.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <functional>
#include <optional>

namespace vidora {
namespace {

// The program's own name for the test's length, as main() sets it.
class ProgramIdentity {
public:
    ProgramIdentity() : name_(QCoreApplication::applicationName()) { Application::setIdentity(); }
    ~ProgramIdentity() { QCoreApplication::setApplicationName(name_); }

private:
    QString name_;
};

class SettingsFolder : public ::testing::Test {
protected:
    SettingsFolder() { env.set("XDG_CONFIG_HOME", config.path().toLocal8Bit()); }

    QStringList entries(const QString& folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    ProgramIdentity identity;
    test::ScopedEnvironment env;
    QTemporaryDir config;
    QTemporaryDir appDir;
};

TEST_F(SettingsFolder, AWritableProgramFolderKeepsTheSettingsAndTheTestLeavesNothing) {
    QFile::copy(test::appDir() + "/Splash.spl", appDir.filePath("Splash.spl"));
    EXPECT_EQ(chooseSettingsFolder(appDir.path()), appDir.path());
    EXPECT_EQ(entries(appDir.path()), QStringList{"Splash.spl"});
    EXPECT_TRUE(entries(config.path()).isEmpty());
}

TEST_F(SettingsFolder, AProgramFolderThatCannotBeWrittenSendsThemToTheUsersConfigFolder) {
    EXPECT_EQ(userSettingsFolder(), config.path() + "/Vidora");
    // A folder that does not exist takes no file, for root too.
    EXPECT_EQ(chooseSettingsFolder(appDir.filePath("gone")), config.path() + "/Vidora");
    // Permissions only bind users other than root.
    if (::geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(appDir.path(), QFile::ReadOwner | QFile::ExeOwner));
        EXPECT_EQ(chooseSettingsFolder(appDir.path()), config.path() + "/Vidora");
        QFile::setPermissions(appDir.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Choosing writes nothing anywhere: the folder is made by the start-up that uses it.
    EXPECT_TRUE(entries(config.path()).isEmpty());
}

// A configuration folder that cannot be used never ends the program: it runs on the defaults,
// and the message names the settings file and the real cause (not the missing folder that
// follows from it).
TEST_F(SettingsFolder, AConfigurationFolderThatCannotBeUsedLeavesTheProgramOnTheDefaults) {
    const QString home = config.filePath("home");
    const struct {
        const char* what;
        std::function<bool()> makeObstacle;
        const char* cause;
    } cases[] = {
        {"a file",
         [&] {
             QFile file(home);
             return file.open(QIODevice::WriteOnly);
         },
         "Not a directory"},
        {"a read-only folder",
         [&] {
             return ::geteuid() != 0 && QDir().mkdir(home) &&
                    QFile::setPermissions(home, QFile::ReadOwner | QFile::ExeOwner);
         },
         "Permission denied"},
    };
    env.set("XDG_CONFIG_HOME", QFile::encodeName(home));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(home).removeRecursively();
        QFile::remove(home);
        if (!c.makeObstacle()) continue;  // permissions do not stop root
        // A program folder that takes no file leaves the settings to the user's folder.
        const QString settingsDir = chooseSettingsFolder(appDir.filePath("gone"));
        ASSERT_EQ(settingsDir, home + "/Vidora");

        test::ProgramHarness p;
        Platform platform = p.fakePlatform();
        platform.settingsDir = settingsDir;
        ASSERT_TRUE(p.startWith(platform, QString()));
        ASSERT_EQ(p.messages.shown.size(), 1u);
        EXPECT_EQ(p.messages.shown[0].text,
                  QStringLiteral("No configuration file was found.\r%1/Config.cfg could not be "
                                 "written: %2\rVidora runs with the default settings.")
                      .arg(settingsDir, QLatin1String(c.cause)));
        EXPECT_EQ(p.messages.shown[0].icon, MessageIcon::Warning);
        EXPECT_EQ(p.program->appSettings.languageFile, "English.ini");
        EXPECT_EQ(p.program->appSettings.snapshotTarget, 0);
        EXPECT_TRUE(p.bar().isVisible());
    }
    QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The base folders follow the variables only when they hold an absolute path: a relative one
// would name another folder in every working folder.
TEST_F(SettingsFolder, ARelativeConfigOrDataHomeIsIgnored) {
    QTemporaryDir home;
    env.set("HOME", QFile::encodeName(home.path()));
    const QString defaultConfig = home.path() + "/.config";
    const QString defaultData = home.path() + "/.local/share";
    const struct {
        std::optional<QByteArray> value;
        QString config;
        QString data;
    } cases[] = {
        {std::nullopt, defaultConfig, defaultData},
        {QByteArray(), defaultConfig, defaultData},
        {QByteArray("relative/folder"), defaultConfig, defaultData},
        {QByteArray("./folder"), defaultConfig, defaultData},
        {QByteArray("~/folder"), defaultConfig, defaultData},
        {QFile::encodeName(home.path() + "/mine/"), home.path() + "/mine", home.path() + "/mine"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.value_or("(unset)").toStdString());
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            if (c.value)
                env.set(variable, *c.value);
            else
                env.unset(variable);
        }
        EXPECT_EQ(userConfigHome(), c.config);
        EXPECT_EQ(userDataHome(), c.data);
        EXPECT_EQ(userSettingsFolder(), c.config + "/Vidora");
    }
}

// The whole start-up on fakes, with the settings in a folder of their own.
TEST(SettingsElsewhere, StartUpWritesReadsAndLogsInTheSettingsFolderOnly) {
    test::ProgramHarness p;
    QTemporaryDir settingsDir;
    Platform platform = p.fakePlatform();
    platform.settingsDir = settingsDir.path();
    ASSERT_TRUE(p.startWith(platform, QString()));

    // No settings file there yet: the defaults are written there, with the first-start message.
    const QString config = settingsDir.filePath("Config.cfg");
    EXPECT_TRUE(QFile::exists(config));
    EXPECT_FALSE(QFile::exists(p.configPath()));
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_TRUE(p.messages.shown[0].text.startsWith("No configuration file was found."));

    // A file there is read there: German from the settings folder, not the program folder.
    AppSettings german = p.validSettings();
    german.languageFile = "German.ini";
    writeSettingsFile(config, german);
    test::ProgramHarness second;
    second.writeConfig(second.validSettings());  // an English file beside the executable
    Platform again = second.fakePlatform();
    again.settingsDir = settingsDir.path();
    p.program.reset();
    ASSERT_TRUE(second.startWith(again, QString()));
    EXPECT_TRUE(second.messages.shown.empty());
    EXPECT_EQ(second.caption("10", "&File"), "&Datei");

    // The error log goes beside the settings file: a pack grown too large is logged there.
    {
        QFile pack(second.appDir.filePath("Lang/German.ini"));
        ASSERT_TRUE(pack.open(QIODevice::WriteOnly));
        ASSERT_TRUE(pack.resize(8 * 1024 * 1024 + 1));
    }
    EXPECT_EQ(second.caption("10", "&File"), "&File");
    EXPECT_TRUE(QFile::exists(settingsDir.filePath("errorlog.txt")));
    EXPECT_FALSE(QFile::exists(second.appDir.filePath("errorlog.txt")));
}

TEST(InfoArguments, AFirstArgumentThatIsAnOptionIsAnsweredWithoutAWindow) {
    const struct {
        QStringList arguments;
        InfoRequest request;
    } cases[] = {
        {{}, InfoRequest::None},
        {{"--version"}, InfoRequest::Version},
        {{"--help"}, InfoRequest::Help},
        {{"--help", "x"}, InfoRequest::Help},
        {{"/dev/sr0"}, InfoRequest::None},
        {{"/media/disc", "--help"}, InfoRequest::None},  // part of a path with a blank
        {{"./-h.iso"}, InfoRequest::None},
        {{"-h"}, InfoRequest::UnknownOption},
        {{"-v", "/dev/sr0"}, InfoRequest::UnknownOption},
        {{"--Version"}, InfoRequest::UnknownOption},
        {{"-"}, InfoRequest::UnknownOption},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(infoRequest(c.arguments), c.request);
    }
}

TEST(InfoArguments, VersionComesFromTheBuildAndHelpAndErrorsFollowTheActiveLanguage) {
    EXPECT_EQ(infoText(InfoRequest::Version, {}, test::appDir(), QString()),
              QString("Vidora %1.%2.%3\n")
                  .arg(VIDORA_VERSION_MAJOR)
                  .arg(VIDORA_VERSION_MINOR)
                  .arg(VIDORA_VERSION_PATCH));

    QTemporaryDir settingsDir;
    // No settings file: English, and none is written.
    const QString english = infoText(InfoRequest::Help, {}, test::appDir(), settingsDir.path());
    EXPECT_TRUE(english.startsWith("Usage: vidora [DISC]\n")) << english.toStdString();
    EXPECT_TRUE(english.contains("  --version    show the version and exit\n"));
    EXPECT_EQ(infoText(InfoRequest::UnknownOption, {"-h", "x"}, test::appDir(), settingsDir.path()),
              "vidora: unknown option -h (vidora --help lists the options)\n");
    EXPECT_TRUE(QDir(settingsDir.path()).isEmpty());

    AppSettings settings;
    settings.languageFile = "German.ini";
    settings.snapshotPath = settingsDir.path();
    writeSettingsFile(settingsDir.filePath("Config.cfg"), settings);
    const QString german = infoText(InfoRequest::Help, {}, test::appDir(), settingsDir.path());
    EXPECT_TRUE(german.startsWith("Aufruf: vidora [DISC]\n")) << german.toStdString();
    EXPECT_TRUE(german.contains("  --help       diese Hilfe zeigen und beenden\n"));
    EXPECT_EQ(infoText(InfoRequest::UnknownOption, {"--x"}, test::appDir(), settingsDir.path()),
              "vidora: unbekannte Option --x (vidora --help zeigt die Optionen)\n");

    // A broken settings file is read as none, and left as it is for the next start.
    QFile broken(settingsDir.filePath("Config.cfg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("German.ini\r\n");
    broken.close();
    EXPECT_TRUE(infoText(InfoRequest::Help, {}, test::appDir(), settingsDir.path())
                    .startsWith("Usage: vidora"));
    EXPECT_EQ(QFileInfo(settingsDir.filePath("Config.cfg")).size(), 12);
}

}  // namespace
}  // namespace vidora
