// The texts of the desktop registration: which program paths an entry can name, and the keys
// the desktop reads. How GLib starts what they say is tested against GLib itself
// (xdg_autoplay_test.cpp).
#include "QStringPrinter.h"
#include "platform/linux/AutoPlayEntries.h"

#include <gtest/gtest.h>

namespace vidora {
namespace {

// Accepted paths include characters that shells and Exec lines treat specially, and Unicode line
// separators such as U+2028 and U+0085. Refused ones are byte sequences that are not well-formed
// UTF-8 (Latin-1, truncated, overlong, surrogate), ASCII control characters including tab and DEL,
// and the empty path.
TEST(EntryPath, OnlyValidUtf8WithoutControlCharactersCanBeNamed) {
    const struct {
        QByteArray path;
        bool named;
    } cases[] = {
        {"/opt/Vidora/Vidora", true},
        {"/home/u/100% \"$HOME\" `id` back\\slash a=b/Vidora", true},
        {"/home/u/\xc3\x89t\xc3\xa9/Vidora", true},      // Été
        {"/home/u/\xe2\x80\xa8 \xc2\x85/Vidora", true},  // other line breaks
        {"/home/u/caf\xe9/Vidora", false},               // Latin-1
        {"/home/u/\xc3/Vidora", false},                  // cut short
        {"/home/u/\xc0\xaf/Vidora", false},              // overlong "/"
        {"/home/u/\xed\xa0\x80/Vidora", false},          // a surrogate
        {"/home/u/tab\there/Vidora", false},
        {"/home/u/line\nbreak/Vidora", false},
        {"/home/u/\x01/Vidora", false},
        {"/home/u/\x7f/Vidora", false},
        {"", false},
    };
    for (const auto& c : cases) {
        const std::optional<QString> named = desktopEntryPath(c.path);
        EXPECT_EQ(named.has_value(), c.named) << c.path.toStdString();
        // A named path must come back unchanged, so encoding the returned string as UTF-8 gives
        // the input bytes again. A refused path yields an empty array through value_or.
        EXPECT_EQ(named.value_or(QString()).toUtf8(), c.named ? c.path : QByteArray());
    }
}

TEST(AutoPlayEntry, NamesTheContentTypeTheProgramAndItsIcon) {
    // The blank in the program path shows that TryExec carries the path as written, with no
    // quoting or escaping added.
    const QString entry = autoPlayDesktopEntry(QStringLiteral("/opt/My Vidora/Vidora"),
                                               QStringLiteral("/icons/vidora.png"));
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
    for (const char* line : {"Type=Application\n", "Name=Quillmark Vidora\n", "Comment=Play DVD\n",
                             "Icon=/icons/vidora.png\n", "TryExec=/opt/My Vidora/Vidora\n",
                             "MimeType=x-content/video-dvd;\n"})
        EXPECT_TRUE(entry.contains(QLatin1String(line))) << line;
    // An empty icon path leaves the Icon key out entirely rather than writing it with an empty
    // value.
    EXPECT_FALSE(autoPlayDesktopEntry(QStringLiteral("/opt/Vidora"), QString())
                     .contains(QStringLiteral("Icon=")));

    // The second text is a KDE Solid action that matches optical discs whose content includes a
    // video DVD and offers one action, named play.
    const QString action = driveActionEntry(QStringLiteral("/opt/My Vidora/Vidora"), QString());
    for (const char* line :
         {"Type=Service\n", "X-KDE-Solid-Predicate=OpticalDisc.availableContent & 'VideoDvd'\n",
          "Actions=play;\n", "[Desktop Action play]\n", "Name=Play With Vidora\n"})
        EXPECT_TRUE(action.contains(QLatin1String(line))) << line;
}

}  // namespace
}  // namespace vidora
