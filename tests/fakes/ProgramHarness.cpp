/*
 * Builds a whole program on fakes. The constructor fills the temporary program folder with small
 * skin files, a splash file and the English and German packs copied from the source tree, then
 * points the fake user folders at the temporary folders. fakePlatform wires each service to a
 * member fake, and its factories note the player and skins the program creates. Every start
 * variant builds a fresh Program from a platform. The config helpers read and write Config.cfg in
 * the program folder.
 */
#include "fakes/ProgramHarness.h"

#include "TestEnvironment.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vidora::test {

namespace {

// Creates missing parent folders first; if the file cannot be opened, nothing is written and no
// error is raised.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

ProgramHarness::ProgramHarness() {
    const QString app = appDir.path();
    writeFile(app + QStringLiteral("/Resources/Player.swf"), "main skin");
    writeFile(app + QStringLiteral("/Resources/gui.hdr"),
              QByteArray("HEADER..") + QByteArray(100, 'g') + QByteArray("spare"));
    writeFile(app + QStringLiteral("/Resources/gui.bdy"), QByteArray("BODY......") + "control bar");
    writeFile(app + QStringLiteral("/Splash.spl"), "splash");
    const QString packs = sourceDir() + QStringLiteral("/resources/lang/");
    // A pack that cannot be read from the source tree is still written, as an empty file, because
    // readFile returns an empty array.
    for (const char* pack : {"English.ini", "German.ini"})
        writeFile(app + QStringLiteral("/Lang/") + QLatin1String(pack),
                  readFile(packs + QLatin1String(pack)));

    folders.desktop = desktopDir.path();
    folders.wallpaper = wallpaperDir.path();
    folders.temp = tempDir.path();
}

ProgramHarness::~ProgramHarness() {
    // Ends the program in the destructor body, while every fake, folder and journal it points to
    // is still alive.
    program.reset();
}

bool ProgramHarness::start(const QString& commandLine) {
    return startWith(fakePlatform(), commandLine);
}

bool ProgramHarness::startWith(Platform platform, const QString& commandLine) {
    // The new program is built before the assignment destroys any earlier one, so both exist for a
    // moment.
    program = std::make_unique<Program>(std::move(platform));
    return program->start(commandLine);
}

bool ProgramHarness::startIn(const char* pack, const QString& commandLine) {
    AppSettings settings = validSettings();
    settings.languageFile = QLatin1String(pack);
    writeConfig(settings);
    return start(commandLine);
}

void ProgramHarness::useLanguage(const char* pack) {
    AppSettings settings = validSettings();
    settings.languageFile = QLatin1String(pack);
    writeConfig(settings);
    // Needs a started program: the store rereads the file just written, then every window is
    // retranslated.
    program->settingsStore().load();
    program->applyLanguage();
}

Platform ProgramHarness::fakePlatform() {
    Platform platform;
    platform.appDir = appDir.path();
    platform.executable = QFile::encodeName(appDir.path() + QStringLiteral("/Vidora"));
    // The program owns the player; the raw pointer kept in player dangles once the program is
    // destroyed.
    platform.makePlayer = [this] {
        auto fake = std::make_unique<FakePlayer>();
        player = fake.get();
        return std::unique_ptr<PlayerControl>(std::move(fake));
    };
    platform.makeSkin = [this](QSize initialSize) {
        auto fake = std::make_unique<FakeSkinMovie>(initialSize);
        // Which skin a host shows is told by the movie it loads, as with the real host; the
        // main skin's stage is the test's to choose.
        fake->onLoad = [this, movie = fake.get()](const QString& path) {
            // A movie loading Player.swf becomes playerSkin and takes playerStageSize, which is
            // 486 by 339 unless a test changes it; any other file makes the movie guiSkin.
            if (QFileInfo(path).fileName() == QLatin1String("Player.swf")) {
                movie->stageSize = playerStageSize;
                playerSkin = movie;
            } else {
                guiSkin = movie;
            }
        };
        return std::unique_ptr<SkinMovie>(std::move(fake));
    };
    platform.splash = &splash;
    platform.messages = &messages;
    platform.waits = &waits;
    platform.drives = &drives;
    platform.discDevices = &discDevices;
    platform.tray = &tray;
    platform.folders = &folders;
    platform.wallpaper = &wallpaper;
    platform.diskSpace = &diskSpace;
    platform.instanceLock = &instanceLock;
    platform.instanceChannel = &instanceChannel;
    platform.autoPlay = &autoPlay;
    platform.folderDialog = &folderDialog;
    platform.discFileDialog = &discFileDialog;
    platform.shellOpen = &shellOpen;
    platform.screenSaver = &screenSaver;
    platform.mediaControls = &mediaControls;
    // Does not end the test process: it records the code and journals "endProcess", so a test can
    // check what came before it.
    platform.endProcess = [this](int code) {
        exitCode = code;
        journal.append(QStringLiteral("endProcess"));
    };
    return platform;
}

QString ProgramHarness::configPath() const {
    return appDir.path() + QStringLiteral("/Config.cfg");
}

void ProgramHarness::writeConfig(const AppSettings& settings) {
    writeConfig(formatSettings(settings));
}

void ProgramHarness::writeConfig(const QByteArray& bytes) {
    writeFile(configPath(), bytes);
}

QByteArray ProgramHarness::readConfig() const {
    return readFile(configPath());
}

AppSettings ProgramHarness::validSettings() const {
    AppSettings settings;
    settings.languageFile = QStringLiteral("English.ini");
    settings.snapshotPath = desktopDir.path();
    settings.snapshotTarget = 0;
    return settings;
}

QString ProgramHarness::caption(const char* key, const char* english) const {
    return program->caption(Caption{key, english});
}

}  // namespace vidora::test
