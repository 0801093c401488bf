// The texts of the desktop registration: the program's path in an Exec key, and the entries.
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

}  // namespace
}  // namespace vidora
