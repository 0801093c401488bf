/*
 * Sets the desktop wallpaper by choosing a route from XDG_CURRENT_DESKTOP. GNOME-like desktops are
 * written directly through GSettings, while Plasma and XFCE are driven by outside programs run
 * through the stored CommandRunner. setDesktopWallpaper() makes the path absolute, maps
 * wallpaperType to a Placement, and hands both to the one setter for the detected desktop. Each
 * setter turns the Placement into its desktop's own value. The default constructor runs commands
 * with QProcess; the other takes any runner, so the command lines can be observed without running
 * them.
 */
#include "platform/linux/DesktopWallpaper.h"

#include "platform/linux/DesktopLog.h"
#include "platform/linux/GlibHandles.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <utility>

namespace vidora {

namespace {

enum class Placement { Centered, Tiled, Stretched };

// 1 and 2 are tiled and stretched; 0 and every other value, say 5 or -1, fall to Centered.
Placement placementFor(int wallpaperType) {
    switch (wallpaperType) {
        case 1:
            return Placement::Tiled;
        case 2:
            return Placement::Stretched;
        default:
            return Placement::Centered;
    }
}

enum class Desktop { Gnome, Plasma, Xfce, Other };

// XDG_CURRENT_DESKTOP is a colon-separated list, most specific first ("ubuntu:GNOME").
Desktop currentDesktop() {
    const QStringList names =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // True when any listed name equals any candidate, ignoring case, wherever it stands in the
    // list.
    const auto named = [&](const QStringList& candidates) {
        for (const QString& name : names) {
            for (const QString& candidate : candidates) {
                if (name.compare(candidate, Qt::CaseInsensitive) == 0) return true;
            }
        }
        return false;
    };
    // Checked in this order, so a list naming both KDE and GNOME picks Plasma; "ubuntu:GNOME"
    // fails the first two checks and matches GNOME.
    if (named({QStringLiteral("KDE")})) return Desktop::Plasma;
    if (named({QStringLiteral("XFCE")})) return Desktop::Xfce;
    if (named({QStringLiteral("GNOME"), QStringLiteral("GNOME-Classic"),
               QStringLiteral("GNOME-Flashback"), QStringLiteral("Unity"), QStringLiteral("Budgie"),
               QStringLiteral("Pantheon")})) {
        return Desktop::Gnome;
    }
    return Desktop::Other;
}

QString fileUri(const QString& path) {
    const glib::ObjectPtr<GFile> file(g_file_new_for_path(QFile::encodeName(path).constData()));
    const glib::CharPtr uri(g_file_get_uri(file.get()));
    return QString::fromUtf8(uri.get());
}

// GSettings: org.gnome.desktop.background, looked up rather than assumed, since a missing
// schema makes g_settings_new() abort the program.
void setGnomeWallpaper(const QString& path, Placement placement) {
    static const char* const kSchema = "org.gnome.desktop.background";
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();  // not owned
    if (!source) {
        qCDebug(lcDesktop) << "no settings schemas installed";
        return;
    }
    // The lookup is recursive through parent sources; a null result means the schema is not
    // installed.
    const glib::SchemaPtr schema(g_settings_schema_source_lookup(source, kSchema, TRUE));
    if (!schema || !g_settings_schema_has_key(schema.get(), "picture-uri") ||
        !g_settings_schema_has_key(schema.get(), "picture-options")) {
        qCDebug(lcDesktop) << "no desktop background settings";
        return;
    }
    const char* option = placement == Placement::Tiled       ? "wallpaper"
                         : placement == Placement::Stretched ? "stretched"
                                                             : "centered";
    const QByteArray uri = fileUri(path).toUtf8();

    const glib::ObjectPtr<GSettings> settings(g_settings_new_full(schema.get(), nullptr, nullptr));
    g_settings_delay(settings.get());  // the desktop sees picture and placement change together
    g_settings_set_string(settings.get(), "picture-uri", uri.constData());
    // Set only when the schema has the key, so schemas without a dark variant still work.
    if (g_settings_schema_has_key(schema.get(), "picture-uri-dark")) {
        g_settings_set_string(settings.get(), "picture-uri-dark", uri.constData());
    }
    const glib::SchemaKeyPtr optionKey(g_settings_schema_get_key(schema.get(), "picture-options"));
    // The new string is floating; ref_sink takes a full reference so the value stays alive through
    // the range check and the set, and the unref below drops it.
    GVariant* optionValue = g_variant_ref_sink(g_variant_new_string(option));
    // The value is written only if the schema's allowed choices include it; otherwise
    // picture-options keeps its current value while the picture still changes.
    if (g_settings_schema_key_range_check(optionKey.get(), optionValue)) {
        g_settings_set_value(settings.get(), "picture-options", optionValue);
    }
    g_variant_unref(optionValue);
    // apply() commits the delayed writes at once, and sync() waits for them to reach the settings
    // backend before returning.
    g_settings_apply(settings.get());
    g_settings_sync();
}

// A JavaScript string literal holding `text` whatever characters it has.
QString scriptString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
        } else if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029 ||
                   c.unicode() == 0x7f) {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out + u'"';
}

// Plasma: a desktop script that sets the image of every desktop's image wallpaper.
void setPlasmaWallpaper(const DesktopWallpaper::CommandRunner& run, const QString& path,
                        Placement placement) {
    // The image wallpaper's FillMode values: 0 stretch, 3 tile, 6 centred at its own size.
    const int fillMode = placement == Placement::Tiled       ? 3
                         : placement == Placement::Stretched ? 0
                                                             : 6;
    // The escaped URI goes in as %1, so a quote or backslash in the file name cannot end the
    // literal early; %2 is the fill mode number.
    const QString script =
        QStringLiteral(
            "var all = desktops();\n"
            "for (var i = 0; i < all.length; i++) {\n"
            "    var d = all[i];\n"
            "    d.wallpaperPlugin = \"org.kde.image\";\n"
            "    d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];\n"
            "    d.writeConfig(\"Image\", %1);\n"
            "    d.writeConfig(\"FillMode\", %2);\n"
            "}\n")
            .arg(scriptString(fileUri(path)), QString::number(fillMode));
    // The whole script travels as one string: argument; what dbus-send prints is not looked at.
    run(QStringLiteral("dbus-send"),
        {QStringLiteral("--session"), QStringLiteral("--type=method_call"),
         QStringLiteral("--dest=org.kde.plasmashell"), QStringLiteral("/PlasmaShell"),
         QStringLiteral("org.kde.PlasmaShell.evaluateScript"), QStringLiteral("string:") + script});
}

// XFCE: every backdrop's last-image and image-style in the xfce4-desktop channel.
void setXfceWallpaper(const DesktopWallpaper::CommandRunner& run, const QString& path,
                      Placement placement) {
    // image-style: 1 centred, 2 tiled, 3 stretched.
    const int style = placement == Placement::Tiled ? 2 : placement == Placement::Stretched ? 3 : 1;
    const QString program = QStringLiteral("xfconf-query");
    const QStringList channel{QStringLiteral("--channel"), QStringLiteral("xfce4-desktop")};
    const QString lastImage = QStringLiteral("/last-image");

    QStringList properties;
    // Lists every property of the channel, one per line; a runner that failed answers empty and so
    // yields no lines.
    const QStringList listed =
        QString::fromUtf8(run(program, channel + QStringList{QStringLiteral("--list")}))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : listed) {
        const QString property = line.trimmed();
        // Keeps each last-image property under /backdrop/, whichever screen, monitor or workspace
        // path it sits on.
        if (property.startsWith(QLatin1String("/backdrop/")) && property.endsWith(lastImage)) {
            properties += property;
        }
    }
    // With none listed, for example on a fresh setup or when xfconf-query did not run, the first
    // workspace's property is created.
    if (properties.isEmpty()) {
        properties += QStringLiteral("/backdrop/screen0/monitor0/workspace0/last-image");
    }
    for (const QString& property : properties) {
        const QString styleProperty = property.chopped(lastImage.size()) + "/image-style";
        // --create makes the property when it is missing; the path goes in as one argument, never
        // through a shell.
        run(program,
            channel + QStringList{QStringLiteral("--property"), property,
                                  QStringLiteral("--create"), QStringLiteral("--type"),
                                  QStringLiteral("string"), QStringLiteral("--set"), path});
        run(program, channel + QStringList{QStringLiteral("--property"), styleProperty,
                                           QStringLiteral("--create"), QStringLiteral("--type"),
                                           QStringLiteral("int"), QStringLiteral("--set"),
                                           QString::number(style)});
    }
}

QByteArray runWithQProcess(const QString& program, const QStringList& arguments) {
    QProcess process;
    // Only standard output is answered; stderr stays apart, and stdin is the null device, so a
    // program that reads input sees end of file instead of waiting.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    // Three seconds to start and five to finish; a program that overruns is killed and briefly
    // waited for, and like one that never started it answers empty.
    if (!process.waitForStarted(3000)) return {};
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    return process.readAllStandardOutput();
}

}  // namespace

DesktopWallpaper::DesktopWallpaper() : DesktopWallpaper(runWithQProcess) {}

DesktopWallpaper::DesktopWallpaper(CommandRunner runCommand) : runCommand_(std::move(runCommand)) {}

void DesktopWallpaper::setDesktopWallpaper(const QString& bitmapPath, int wallpaperType) {
    // Absolute, so that no path can be taken for an option by the programs it is handed to.
    const QString path = QFileInfo(bitmapPath).absoluteFilePath();
    const Placement placement = placementFor(wallpaperType);
    switch (currentDesktop()) {
        case Desktop::Gnome:
            setGnomeWallpaper(path, placement);
            break;
        case Desktop::Plasma:
            setPlasmaWallpaper(runCommand_, path, placement);
            break;
        case Desktop::Xfce:
            setXfceWallpaper(runCommand_, path, placement);
            break;
        case Desktop::Other:
            qCDebug(lcDesktop) << "no supported desktop: wallpaper left as it is";
            break;
    }
}

}  // namespace vidora
