// The texts of the desktop registration: the program's path in an Exec key, and our default in
// mimeapps.list among other programs' lines.
#include "QStringPrinter.h"
#include "platform/linux/AutoPlayEntries.h"

#include <gtest/gtest.h>

namespace vidora {
namespace {

TEST(ExecProgram, IsOneQuotedWordWhateverTheFolderHolds) {
    const struct {
        const char* path;
        const char* exec;  // as it stands in the file
    } cases[] = {
        {"/opt/Vidora/Vidora", R"("/opt/Vidora/Vidora")"},
        {"/home/u/My Programs/Vidora", R"("/home/u/My Programs/Vidora")"},
        {"/home/u/a\"b/Vidora", R"("/home/u/a\\"b/Vidora")"},
        {"/home/u/$HOME`id`/Vidora", R"("/home/u/\\$HOME\\`id\\`/Vidora")"},
        {"/home/u/back\\slash/Vidora", R"("/home/u/back\\\\slash/Vidora")"},
        {"/home/u/100%f/Vidora", R"("/home/u/100%%f/Vidora")"},
        {"/home/u/it's;&|<>*?#()~/Vidora", R"("/home/u/it's;&|<>*?#()~/Vidora")"},
        {"/home/u/tab\there/Vidora", R"("/home/u/tab\there/Vidora")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(desktopExecProgram(QString::fromUtf8(c.path)), QString::fromUtf8(c.exec))
            << c.path;
}

TEST(AutoPlayEntry, NamesTheContentTypeTheProgramAndItsIcon) {
    const QString entry = autoPlayDesktopEntry(QStringLiteral("/opt/My Vidora/Vidora"),
                                               QStringLiteral("/icons/vidora.png"));
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
    for (const char* line :
         {"Type=Application\n", "Name=Quillmark Vidora\n", "Comment=Play DVD\n",
          "Icon=/icons/vidora.png\n", "TryExec=/opt/My Vidora/Vidora\n",
          "Exec=\"/opt/My Vidora/Vidora\" %f\n", "MimeType=x-content/video-dvd;\n"})
        EXPECT_TRUE(entry.contains(QLatin1String(line))) << line;
    EXPECT_FALSE(autoPlayDesktopEntry(QStringLiteral("/opt/Vidora"), QString())
                     .contains(QStringLiteral("Icon=")));

    const QString action = driveActionEntry(QStringLiteral("/opt/My Vidora/Vidora"), QString());
    for (const char* line :
         {"Type=Service\n", "X-KDE-Solid-Predicate=OpticalDisc.availableContent & 'VideoDvd'\n",
          "Actions=play;\n", "[Desktop Action play]\n", "Name=Play With Vidora\n",
          "Exec=\"/opt/My Vidora/Vidora\" %d\n"})
        EXPECT_TRUE(action.contains(QLatin1String(line))) << line;
}

const QString kType = QStringLiteral("x-content/video-dvd");
const QString kOurs = QStringLiteral("vidora-autoplay.desktop");

QString makeDefault(const QString& text) {
    return withDefaultApplication(text, kType, kOurs, true);
}
QString takeAway(const QString& text) {
    return withDefaultApplication(text, kType, kOurs, false);
}

TEST(MimeApps, OursComesFirstAndGoesAgainLeavingEveryOtherLine) {
    const struct {
        const char* name;
        const char* before;
        const char* installed;
        const char* removed;  // after installing and removing
    } cases[] = {
        {"no file", "", "[Default Applications]\nx-content/video-dvd=vidora-autoplay.desktop;\n",
         ""},
        {"another program's default stays behind ours",
         "# mine\n[Default Applications]\ntext/html=firefox.desktop;\n"
         "x-content/video-dvd=totem.desktop;\n\n[Added Associations]\n"
         "x-content/video-dvd=totem.desktop;\n",
         "# mine\n[Default Applications]\ntext/html=firefox.desktop;\n"
         "x-content/video-dvd=vidora-autoplay.desktop;totem.desktop;\n\n[Added Associations]\n"
         "x-content/video-dvd=totem.desktop;\n",
         "# mine\n[Default Applications]\ntext/html=firefox.desktop;\n"
         "x-content/video-dvd=totem.desktop;\n\n[Added Associations]\n"
         "x-content/video-dvd=totem.desktop;\n"},
        {"a group without our type gets our line at its end",
         "[Default Applications]\ntext/html=firefox.desktop;\n\n[Added Associations]\n"
         "image/png=gimp.desktop;\n",
         "[Default Applications]\ntext/html=firefox.desktop;\n"
         "x-content/video-dvd=vidora-autoplay.desktop;\n\n[Added Associations]\n"
         "image/png=gimp.desktop;\n",
         "[Default Applications]\ntext/html=firefox.desktop;\n\n[Added Associations]\n"
         "image/png=gimp.desktop;\n"},
        {"other groups only: ours comes in a group of its own",
         "[Added Associations]\nimage/png=gimp.desktop;",
         "[Added Associations]\nimage/png=gimp.desktop;\n\n[Default Applications]\n"
         "x-content/video-dvd=vidora-autoplay.desktop;\n",
         "[Added Associations]\nimage/png=gimp.desktop;\n"},
        {"a user's removal of us is undone by ticking the box",
         "[Removed Associations]\nx-content/video-dvd=vidora-autoplay.desktop;other.desktop;\n",
         "[Removed Associations]\nx-content/video-dvd=other.desktop;\n\n[Default Applications]\n"
         "x-content/video-dvd=vidora-autoplay.desktop;\n",
         "[Removed Associations]\nx-content/video-dvd=other.desktop;\n"},
    };
    for (const auto& c : cases) {
        const QString installed = makeDefault(QString::fromUtf8(c.before));
        EXPECT_EQ(installed, QString::fromUtf8(c.installed)) << c.name;
        EXPECT_EQ(makeDefault(installed), installed) << c.name << ": installing twice";
        EXPECT_EQ(takeAway(installed), QString::fromUtf8(c.removed)) << c.name;
    }
}

TEST(MimeApps, RemovingWhatWasNeverThereChangesNoByte) {
    for (const char* text :
         {"", "[Default Applications]\nx-content/video-dvd = totem.desktop\r\n",
          "[Default Applications]\n", "no groups at all\n",
          "[Added Associations]\nx-content/video-dvd=vidora-autoplay.desktop;\n"})
        EXPECT_EQ(takeAway(QString::fromUtf8(text)), QString::fromUtf8(text)) << text;
}

}  // namespace
}  // namespace vidora
