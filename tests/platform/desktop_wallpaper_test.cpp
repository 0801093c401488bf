/*
 * Tests DesktopWallpaper, which picks how to set the desktop picture from XDG_CURRENT_DESKTOP: the
 * GSettings background schema for GNOME-like desktops, a Plasma script sent with dbus-send for
 * KDE, xfconf-query for XFCE, and nothing for the rest. External commands go through an injected
 * CommandRunner, which RecordingRunner captures instead of running. GSettings cases use the
 * in-memory backend, so the user's settings stay as they are. Cases that need GLib to read a new
 * environment run in a child process through EXPECT_EXIT, with a key-file backend under a
 * temporary folder.
 */
#include "platform/linux/DesktopWallpaper.h"

#include "QStringPrinter.h"
#include "ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QProcess>
#include <QTemporaryDir>

#include <gio/gio.h>

#include <cstdlib>

namespace vidora {
namespace {

const char* const kBackground = "org.gnome.desktop.background";

struct Command {
    QString program;
    QStringList arguments;
    // Defaulted equality lets whole recorded command lists be compared at once; PrintTo makes a
    // failed comparison show the commands as a shell line.
    bool operator==(const Command&) const = default;
};

void PrintTo(const Command& c, std::ostream* os) {
    *os << c.program.toStdString() << " " << c.arguments.join(' ').toStdString();
}

// Records the commands the wallpaper would run, answering `listing` to xfconf's --list.
class RecordingRunner {
public:
    explicit RecordingRunner(QByteArray listing = {}) : listing_(std::move(listing)) {}
    // The lambda captures this, so the RecordingRunner must outlive every DesktopWallpaper built
    // from it. Only a call whose arguments contain "--list" gets the listing; every other call
    // gets an empty answer.
    DesktopWallpaper::CommandRunner runner() {
        return [this](const QString& program, const QStringList& arguments) {
            commands.push_back({program, arguments});
            return arguments.contains("--list") ? listing_ : QByteArray();
        };
    }
    std::vector<Command> commands;

private:
    QByteArray listing_;
};

// Opens a fresh GSettings for each read and frees both the string and the object, so every read
// sees the current backend value.
QString gsettingsString(const char* key) {
    GSettings* settings = g_settings_new(kBackground);
    gchar* value = g_settings_get_string(settings, key);
    const QString text = QString::fromUtf8(value);
    g_free(value);
    g_object_unref(settings);
    return text;
}

// GNOME in this process: GSettings kept in memory, never the user's real settings.
class GnomeWallpaperTest : public ::testing::Test {
protected:
    // Runs before any GSettings object is made in this process, so GLib picks the memory backend
    // and not the desktop's store.
    static void SetUpTestSuite() { qputenv("GSETTINGS_BACKEND", "memory"); }

    void SetUp() override {
        // The recursive lookup also searches parent sources; without the installed schema,
        // g_settings_new would not be usable, so the test stops here.
        GSettingsSchemaSource* source = g_settings_schema_source_get_default();
        GSettingsSchema* schema =
            source ? g_settings_schema_source_lookup(source, kBackground, TRUE) : nullptr;
        ASSERT_NE(schema, nullptr) << "gsettings-desktop-schemas is not installed";
        g_settings_schema_unref(schema);

        GSettings* settings = g_settings_new(kBackground);
        GObject* backend = nullptr;
        g_object_get(settings, "backend", &backend, nullptr);
        const QString backendType = G_OBJECT_TYPE_NAME(backend);
        g_object_unref(backend);
        // Resetting the three keys means each test starts from the schema defaults, whatever an
        // earlier test wrote into the shared in-memory store.
        for (const char* key : {"picture-uri", "picture-uri-dark", "picture-options"}) {
            g_settings_reset(settings, key);
        }
        g_object_unref(settings);
        // Fails the test if the backend is not the in-memory one.
        ASSERT_EQ(backendType, "GMemorySettingsBackend");
        env_.set("XDG_CURRENT_DESKTOP", "GNOME");
    }

    test::ScopedEnvironment env_;
    RecordingRunner runner_;
    // Built from runner_, which the declaration order makes exist first.
    DesktopWallpaper wallpaper_{runner_.runner()};
};

TEST_F(GnomeWallpaperTest, SetsPictureAndPlacement) {
    struct Case {
        int wallpaperType;
        const char* option;
    };
    // Type 0 maps to centered, 1 to wallpaper (tiled) and 2 to stretched; every other value,
    // negatives and the 16-bit extremes included, falls back to centered.
    const Case cases[] = {{0, "centered"},     {1, "wallpaper"},    {2, "stretched"},
                          {-1, "centered"},    {3, "centered"},     {6, "centered"},
                          {32767, "centered"}, {-32768, "centered"}};
    const QString path = QString::fromUtf8("/tmp/Schnappschüsse 1/Vidora-Wallpaper.bmp");
    // The URI percent-encodes the path: the space becomes %20 and the UTF-8 bytes of ü become
    // %C3%BC.
    const QString uri = "file:///tmp/Schnappsch%C3%BCsse%201/Vidora-Wallpaper.bmp";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wallpaperType);
        wallpaper_.setDesktopWallpaper(path, c.wallpaperType);
        EXPECT_EQ(gsettingsString("picture-uri"), uri);
        EXPECT_EQ(gsettingsString("picture-uri-dark"), uri);
        EXPECT_EQ(gsettingsString("picture-options"), c.option);
    }
    // The GNOME way writes settings directly and runs no command at all.
    EXPECT_TRUE(runner_.commands.empty());
}

TEST_F(GnomeWallpaperTest, RelativePathBecomesAbsolute) {
    QTemporaryDir dir;
    const QString saved = QDir::currentPath();
    // The relative name must be resolved against the current folder; the folder is restored before
    // checking so later tests are unaffected.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    wallpaper_.setDesktopWallpaper("-w.bmp", 2);
    QDir::setCurrent(saved);
    EXPECT_EQ(gsettingsString("picture-uri"), "file://" + dir.path() + "/-w.bmp");
}

TEST_F(GnomeWallpaperTest, EachDesktopGetsItsOwnWay) {
    struct Case {
        const char* desktop;
        bool gsettings;
        const char* program;  // the first command run, or nullptr for none
    };
    // GNOME is matched as one entry of the colon-separated list, in any case, and Unity counts as
    // GNOME; "NOTGNOME" shows that a substring match is not enough.
    const Case cases[] = {
        {"GNOME", true, nullptr},       {"ubuntu:GNOME", true, nullptr},
        {"gnome", true, nullptr},       {"Budgie:GNOME", true, nullptr},
        {"Unity", true, nullptr},       {"GNOME-Flashback:GNOME", true, nullptr},
        {"KDE", false, "dbus-send"},    {"XFCE", false, "xfconf-query"},
        {"X-Cinnamon", false, nullptr}, {"LXQt", false, nullptr},
        {"", false, nullptr},           {"NOTGNOME", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        GSettings* settings = g_settings_new(kBackground);
        g_settings_reset(settings, "picture-uri");
        g_object_unref(settings);
        const QString before = gsettingsString("picture-uri");
        runner_.commands.clear();
        env_.set("XDG_CURRENT_DESKTOP", c.desktop);

        wallpaper_.setDesktopWallpaper("/tmp/w.bmp", 0);
        // The key holds the new URI exactly when the GSettings way is expected, and otherwise
        // keeps its previous value.
        EXPECT_EQ(gsettingsString("picture-uri") == "file:///tmp/w.bmp", c.gsettings);
        if (!c.gsettings) {
            EXPECT_EQ(gsettingsString("picture-uri"), before);
        }
        if (c.program) {
            ASSERT_FALSE(runner_.commands.empty());
            EXPECT_EQ(runner_.commands.front().program, c.program);
        } else {
            EXPECT_TRUE(runner_.commands.empty());
        }
    }
}

class CommandWallpaperTest : public ::testing::Test {
protected:
    test::ScopedEnvironment env_;
};

TEST_F(CommandWallpaperTest, PlasmaScriptSetsEveryDesktop) {
    env_.set("XDG_CURRENT_DESKTOP", "KDE");
    // An apostrophe, double quotes and a backslash must survive being put into the script. In the
    // URI, a quote becomes %22, a backslash %5C and a space %20, while the apostrophe stays as it
    // is.
    const QString path = "/tmp/it's \"odd\" \\ here/Vidora-Wallpaper.bmp";
    const QString uri = "file:///tmp/it's%20%22odd%22%20%5C%20here/Vidora-Wallpaper.bmp";
    // Pairs of wallpaper type and Plasma FillMode: 0 gives 6, 1 gives 3, 2 gives 0, and an unknown
    // 9 is treated like 0.
    for (const auto& [type, fillMode] : {std::pair{0, 6}, {1, 3}, {2, 0}, {9, 6}}) {
        SCOPED_TRACE(type);
        RecordingRunner runner;
        DesktopWallpaper(runner.runner()).setDesktopWallpaper(path, type);
        ASSERT_EQ(runner.commands.size(), 1u);
        const Command& call = runner.commands.front();
        EXPECT_EQ(call.program, "dbus-send");
        ASSERT_EQ(call.arguments.size(), 6);
        EXPECT_EQ(call.arguments.mid(0, 5),
                  (QStringList{"--session", "--type=method_call", "--dest=org.kde.plasmashell",
                               "/PlasmaShell", "org.kde.PlasmaShell.evaluateScript"}));
        ASSERT_TRUE(call.arguments[5].startsWith("string:"));

        // Run the script against two stand-in desktops and see what it wrote.
        QJSEngine engine;
        // The stubs record every writeConfig with the desktop's number, its wallpaperPlugin and
        // its config group joined by '/', so the log shows the state each write was made in.
        engine.evaluate(
            "var log = [];\n"
            "function desktop(n) { return { wallpaperPlugin: '', currentConfigGroup: [],\n"
            "  writeConfig: function(k, v) { log.push([n, this.wallpaperPlugin,\n"
            "    this.currentConfigGroup.join('/'), k, v]); } }; }\n"
            "function desktops() { return [desktop(0), desktop(1)]; }\n");
        // mid(7) drops the 7-character "string:" prefix, leaving only the script.
        const QJSValue result = engine.evaluate(call.arguments[5].mid(7));
        ASSERT_FALSE(result.isError()) << result.toString().toStdString();
        const QString group = "Wallpaper/org.kde.image/General";
        QString expected;
        // Each desktop gets Image, then FillMode, under the org.kde.image plugin. For type 1,
        // desktop 0 contributes
        // "0,org.kde.image,Wallpaper/org.kde.image/General,Image,<uri>,0,org.kde.image,Wallpaper/org.kde.image/General,FillMode,3,";
        // chop removes the last comma to match join(',').
        for (int d = 0; d < 2; ++d) {
            expected += QString("%1,org.kde.image,%2,Image,%3,").arg(d).arg(group, uri);
            expected += QString("%1,org.kde.image,%2,FillMode,%3,").arg(d).arg(group).arg(fillMode);
        }
        expected.chop(1);
        EXPECT_EQ(engine.evaluate("log.join(',')").toString(), expected);
    }
}

TEST_F(CommandWallpaperTest, XfceSetsEveryBackdrop) {
    env_.set("XDG_CURRENT_DESKTOP", "XFCE");
    const QStringList channel{"--channel", "xfce4-desktop"};
    const auto set = [&](const QString& property, const char* type, const QString& value) {
        return Command{"xfconf-query", channel + QStringList{"--property", property, "--create",
                                                             "--type", type, "--set", value}};
    };
    const Command list{"xfconf-query", channel + QStringList{"--list"}};

    // Only the two entries ending in last-image name backdrops; the color-style line of the same
    // backdrop and the desktop-icons line must not add commands.
    RecordingRunner runner(
        "/backdrop/screen0/monitorVirtual1/workspace0/color-style\n"
        "/backdrop/screen0/monitorVirtual1/workspace0/last-image\n"
        "/backdrop/screen0/monitorHDMI-1/workspace1/last-image\n"
        "/desktop-icons/file-icons/show-home\n");
    DesktopWallpaper(runner.runner()).setDesktopWallpaper("/tmp/a b/w.bmp", 1);
    const QString virtual1 = "/backdrop/screen0/monitorVirtual1/workspace0/";
    const QString hdmi = "/backdrop/screen0/monitorHDMI-1/workspace1/";
    // The properties are listed first, then last-image and image-style are set for each backdrop
    // in listing order. Type 1 maps to image-style 2.
    EXPECT_EQ(runner.commands, (std::vector<Command>{
                                   list,
                                   set(virtual1 + "last-image", "string", "/tmp/a b/w.bmp"),
                                   set(virtual1 + "image-style", "int", "2"),
                                   set(hdmi + "last-image", "string", "/tmp/a b/w.bmp"),
                                   set(hdmi + "image-style", "int", "2"),
                               }));

    // With an empty listing, the first backdrop, monitor0/workspace0 under screen0, is set
    // instead.
    RecordingRunner fresh;  // xfconf knows no backdrop yet
    DesktopWallpaper(fresh.runner()).setDesktopWallpaper("/tmp/w.bmp", 0);
    const QString first = "/backdrop/screen0/monitor0/workspace0/";
    EXPECT_EQ(fresh.commands,
              (std::vector<Command>{list, set(first + "last-image", "string", "/tmp/w.bmp"),
                                    set(first + "image-style", "int", "1")}));

    RecordingRunner stretched;
    DesktopWallpaper(stretched.runner()).setDesktopWallpaper("/tmp/w.bmp", 2);
    ASSERT_EQ(stretched.commands.size(), 3u);
    // Type 2 maps to image-style 3; type 0 above maps to 1.
    EXPECT_EQ(stretched.commands[2], set(first + "image-style", "int", "3"));
}

// The cases below need GLib to read its settings environment afresh, which it does once per
// process: each runs in a new copy of this test program.
class GnomeWallpaperEnvironmentTest : public ::testing::Test {
protected:
    // The threadsafe style runs each EXPECT_EXIT child by re-executing the test program, so the
    // child starts with GLib not yet set up.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the XML and compiles the folder; a short write or a failed or missing
// glib-compile-schemas gives false.
bool compileSchema(const QString& folder, const QByteArray& xml, const QString& name) {
    QDir().mkpath(folder);
    QFile f(folder + "/" + name + ".gschema.xml");
    if (!f.open(QIODevice::WriteOnly) || f.write(xml) != xml.size()) return false;
    f.close();
    return QProcess::execute("glib-compile-schemas", {folder}) == 0;
}

// Points GLib at `dir` only: no system schemas, settings kept in a key file below `dir`.
void isolateGlib(const QTemporaryDir& dir) {
    // Both data folders point to paths that don't exist, so GLib finds no system schemas.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dir.filePath("no-data-dirs")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("no-data-home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    // The key-file backend stores settings in the file that keyfile() names, under
    // XDG_CONFIG_HOME.
    qputenv("GSETTINGS_BACKEND", "keyfile");
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    // An inherited GSETTINGS_SCHEMA_DIR would add schemas and defeat the isolation.
    qunsetenv("GSETTINGS_SCHEMA_DIR");
}

QString keyfile(const QTemporaryDir& dir) {
    return dir.filePath("config/glib-2.0/settings/keyfile");
}

bool noSchemaAtAll() {
    QTemporaryDir dir;
    isolateGlib(dir);
    EXPECT_EQ(g_settings_schema_source_get_default(), nullptr);
    // With no schema source, the call must return normally and write nothing.
    DesktopWallpaper().setDesktopWallpaper("/tmp/w.bmp", 2);
    EXPECT_FALSE(QFile::exists(keyfile(dir)));
    // The parent sees only the child's exit code, so each helper turns "any expectation failed"
    // into its return value.
    return !::testing::Test::HasFailure();
}

bool schemaMissing() {
    QTemporaryDir dir;
    isolateGlib(dir);
    // Another schema gives GLib a source that lacks the background schema.
    const QByteArray other =
        "<schemalist><schema id='org.vidora.test.other' path='/org/vidora/test/other/'>"
        "<key name='x' type='s'><default>''</default></key></schema></schemalist>";
    EXPECT_TRUE(compileSchema(dir.filePath("schemas"), other, "org.vidora.test.other"));
    qputenv("GSETTINGS_SCHEMA_DIR", QFile::encodeName(dir.filePath("schemas")));
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    EXPECT_NE(source, nullptr);
    if (source) {
        GSettingsSchema* found =
            g_settings_schema_source_lookup(source, "org.vidora.test.other", TRUE);
        // Proves the schema folder was read, so the empty result below is due to the missing
        // background schema alone.
        EXPECT_NE(found, nullptr) << "the schemas of the test were not read";
        if (found) {
            g_settings_schema_unref(found);
        }
    }
    DesktopWallpaper().setDesktopWallpaper("/tmp/w.bmp", 2);
    EXPECT_FALSE(QFile::exists(keyfile(dir)));
    return !::testing::Test::HasFailure();
}

// A background schema without picture-uri-dark: the picture and placement are still set (type 1
// gives 'wallpaper'), and the missing dark key is left out.
bool olderSchemaWithoutDarkPicture() {
    QTemporaryDir dir;
    isolateGlib(dir);
    const QByteArray older =
        "<schemalist><schema id='org.gnome.desktop.background' "
        "path='/org/gnome/desktop/background/'>"
        "<key name='picture-uri' type='s'><default>''</default></key>"
        "<key name='picture-options' type='s'><choices><choice value='none'/>"
        "<choice value='wallpaper'/><choice value='centered'/><choice value='scaled'/>"
        "<choice value='stretched'/><choice value='zoom'/><choice value='spanned'/></choices>"
        "<default>'zoom'</default></key></schema></schemalist>";
    EXPECT_TRUE(compileSchema(dir.filePath("schemas"), older, "org.gnome.desktop.background"));
    qputenv("GSETTINGS_SCHEMA_DIR", QFile::encodeName(dir.filePath("schemas")));
    DesktopWallpaper().setDesktopWallpaper("/tmp/w.bmp", 1);
    const QByteArray stored = readAll(keyfile(dir));
    EXPECT_TRUE(stored.contains("picture-uri='file:///tmp/w.bmp'")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("picture-options='wallpaper'")) << stored.toStdString();
    EXPECT_FALSE(stored.contains("picture-uri-dark")) << stored.toStdString();
    return !::testing::Test::HasFailure();
}

bool storedByTheDesktopSettings() {
    QTemporaryDir dir;
    isolateGlib(dir);
    // Uses the system data folders so the installed background schema is found, while the key file
    // still goes under the temporary folder.
    qputenv("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    DesktopWallpaper().setDesktopWallpaper("/tmp/w.bmp", 0);
    const QByteArray stored = readAll(keyfile(dir));
    // The section name is the schema's path without its outer slashes.
    EXPECT_TRUE(stored.contains("[org/gnome/desktop/background]")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("picture-uri='file:///tmp/w.bmp'")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("picture-uri-dark='file:///tmp/w.bmp'")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("picture-options='centered'")) << stored.toStdString();
    return !::testing::Test::HasFailure();
}

TEST_F(GnomeWallpaperEnvironmentTest, NoSchemasAtAllChangesNothing) {
    // The helper's result becomes exit code 0 or 1, which is the only thing checked.
    EXPECT_EXIT(std::exit(noSchemaAtAll() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST_F(GnomeWallpaperEnvironmentTest, MissingBackgroundSchemaChangesNothing) {
    EXPECT_EXIT(std::exit(schemaMissing() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST_F(GnomeWallpaperEnvironmentTest, SchemaWithoutDarkPictureStillSetsThePicture) {
    EXPECT_EXIT(std::exit(olderSchemaWithoutDarkPicture() ? 0 : 1), ::testing::ExitedWithCode(0),
                "");
}

TEST_F(GnomeWallpaperEnvironmentTest, ChangesReachTheStoredSettings) {
    EXPECT_EXIT(std::exit(storedByTheDesktopSettings() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vidora
