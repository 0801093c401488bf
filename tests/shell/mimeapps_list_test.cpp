// Our default in mimeapps.list, which every program of the desktop shares: ours comes and goes,
// every other byte stays. fuzz/mimeapps_list.cpp checks the same rules on any bytes, against
// GLib's own reading of the file.
#include "platform/linux/MimeAppsList.h"

#include <gtest/gtest.h>

namespace vidora {
namespace {

constexpr QByteArrayView kType = "x-content/video-dvd";
// The content type and desktop id that every call below installs or removes.
constexpr QByteArrayView kOurs = "vidora-autoplay.desktop";

QByteArray makeDefault(const QByteArray& text) {
    // true puts our id into the file's text, false takes it out. Both return the whole new text.
    return withDefaultApplication(text, kType, kOurs, true);
}
QByteArray takeAway(const QByteArray& text) {
    return withDefaultApplication(text, kType, kOurs, false);
}

// Each case is checked four ways: the expected text, a second install that changes nothing, a
// removal that returns the exact original bytes, and a removal from the original that changes
// nothing.
TEST(MimeApps, OursComesFirstAndGoesAgainLeavingEveryOtherByte) {
    const struct {
        const char* name;
        // The file's bytes before installing. An empty array stands for no file, and removal must
        // bring the text back to empty.
        QByteArray before;
        // Our id goes in front of any existing list and keeps that line's spacing, line ends and
        // missing final ';'. A missing group is appended after a blank line. When the old text had
        // no final line end, the new last line has none either.
        QByteArray installed;
    } cases[] = {
        {"no file", "", "[Default Applications]\nx-content/video-dvd=vidora-autoplay.desktop;\n"},
        {"another program's default stays behind ours",
         "# mine\n[Default Applications]\ntext/html=firefox.desktop;\n"
         "x-content/video-dvd=totem.desktop;\n\n[Added Associations]\n"
         "x-content/video-dvd=totem.desktop;\n",
         "# mine\n[Default Applications]\ntext/html=firefox.desktop;\n"
         "x-content/video-dvd=vidora-autoplay.desktop;totem.desktop;\n\n[Added Associations]\n"
         "x-content/video-dvd=totem.desktop;\n"},
        {"the line's own spacing, list end and CR LF stay",
         "[Default Applications]\r\n x-content/video-dvd =  totem.desktop\r\n",
         "[Default Applications]\r\n x-content/video-dvd =  vidora-autoplay.desktop;"
         "totem.desktop\r\n"},
        {"a group without our type gets our line after its last one",
         "[Default Applications]\ntext/html=firefox.desktop;\n\n[Added Associations]\n"
         "image/png=gimp.desktop;\n",
         "[Default Applications]\ntext/html=firefox.desktop;\n"
         "x-content/video-dvd=vidora-autoplay.desktop;\n\n[Added Associations]\n"
         "image/png=gimp.desktop;\n"},
        {"other groups only, no final line end, bytes that are no UTF-8",
         "[Added Associations]\nimage/png=caf\xe9.desktop;",
         "[Added Associations]\nimage/png=caf\xe9.desktop;\n\n[Default Applications]\n"
         "x-content/video-dvd=vidora-autoplay.desktop;"},
        {"a file ending in blank lines keeps them",
         "[Added Associations]\nimage/png=gimp.desktop;\n\n\n",
         "[Added Associations]\nimage/png=gimp.desktop;\n\n\n\n[Default Applications]\n"
         "x-content/video-dvd=vidora-autoplay.desktop;\n"},
        {"an empty list of the type is left as it is: ours follows it",
         "[Default Applications]\nx-content/video-dvd=\n[Added Associations]\n",
         "[Default Applications]\nx-content/video-dvd=\n"
         "x-content/video-dvd=vidora-autoplay.desktop;\n[Added Associations]\n"},
        {"a last line without a line end keeps its carriage return",
         "[Added Associations]\nimage/png=gimp.desktop;\r",
         "[Added Associations]\nimage/png=gimp.desktop;\r\r\n\n[Default Applications]\n"
         "x-content/video-dvd=vidora-autoplay.desktop;"},
        {"an escaped separator is part of another program's id",
         "[Default Applications]\nx-content/video-dvd=odd\\;vidora-autoplay.desktop;\n",
         "[Default Applications]\nx-content/video-dvd=vidora-autoplay.desktop;"
         "odd\\;vidora-autoplay.desktop;\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray installed = makeDefault(c.before);
        EXPECT_EQ(installed, c.installed);
        EXPECT_EQ(makeDefault(installed), installed) << "installing twice";
        // Removal must restore every byte, so the install's changes are undone from the text
        // alone. For example, the group and line added to an empty file both go again.
        EXPECT_EQ(takeAway(installed), c.before);
        EXPECT_EQ(takeAway(c.before), c.before) << "removing what was never there";
    }
}

TEST(MimeApps, OurIdGoesWhereverTheUserHadPutIt) {
    const struct {
        const char* name;
        QByteArray before;
        QByteArray installed;
        // Removal here starts from `before`, not from the installed text, because the user's file
        // already named us.
        QByteArray removed;  // from `before`
    } cases[] = {
        {"a user's removal of us is undone by ticking the box",
         "[Removed Associations]\nx-content/video-dvd=vidora-autoplay.desktop;other.desktop;\n",
         "[Removed Associations]\nx-content/video-dvd=other.desktop;\n\n[Default Applications]\n"
         "x-content/video-dvd=vidora-autoplay.desktop;\n",
         "[Removed Associations]\nx-content/video-dvd=vidora-autoplay.desktop;other.desktop;\n"},
        {"behind another program, and twice",
         "[Default Applications]\nx-content/video-dvd=a.desktop;vidora-autoplay.desktop;b.desktop;"
         "vidora-autoplay.desktop\n",
         "[Default Applications]\nx-content/video-dvd=vidora-autoplay.desktop;a.desktop;b.desktop;"
         "\n",
         "[Default Applications]\nx-content/video-dvd=a.desktop;b.desktop;\n"},
        {"first, then again after a blank, which GLib drops once ours before it goes",
         "[Default Applications]\n"
         "x-content/video-dvd=vidora-autoplay.desktop; vidora-autoplay.desktop;a.desktop;\n",
         "[Default Applications]\n"
         "x-content/video-dvd=vidora-autoplay.desktop; vidora-autoplay.desktop;a.desktop;\n",
         "[Default Applications]\nx-content/video-dvd= a.desktop;\n"},
        {"alone in a group with a comment: the group stays",
         "[Default Applications]\n# kept\nx-content/video-dvd=vidora-autoplay.desktop;\n",
         "[Default Applications]\n# kept\nx-content/video-dvd=vidora-autoplay.desktop;\n",
         "[Default Applications]\n# kept\n"},
        {"alone in the only group: the group goes",
         "[Default Applications]\n\nx-content/video-dvd = vidora-autoplay.desktop;\n",
         "[Default Applications]\n\nx-content/video-dvd = vidora-autoplay.desktop;\n", "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the user's removal list, install drops our id and adds a default, while a plain
        // removal leaves that list as it was. When ours already stands first, the line is kept
        // byte for byte even with a later copy.
        EXPECT_EQ(makeDefault(c.before), c.installed);
        // Every copy of ours goes, while blanks and other ids stay. A group left holding only our
        // line is dropped, but not its blank line, as the result "\n" shows. A group that keeps a
        // comment stays.
        EXPECT_EQ(takeAway(c.before), c.removed);
    }
}

// None of these lines is ours: the same key in another group, a commented line, a localized key, a
// longer id, a line before any group, and a header followed by other text. Removal must therefore
// leave every one untouched.
TEST(MimeApps, LinesOfOtherKeysAndGroupsAreNotOurs) {
    for (const QByteArray& text :
         {QByteArray("[Added Associations]\nx-content/video-dvd=vidora-autoplay.desktop;\n"),
          QByteArray("[Default Applications]\n#x-content/video-dvd=vidora-autoplay.desktop;\n"),
          QByteArray("[Default Applications]\nx-content/video-dvd[de]=vidora-autoplay.desktop;\n"),
          QByteArray("[Default Applications]\nx-content/video-dvd=vidora-autoplay.desktop2;\n"),
          QByteArray("x-content/video-dvd=vidora-autoplay.desktop;\n[Default Applications]\n"),
          QByteArray("[Default Applications] x\nx-content/video-dvd=vidora-autoplay.desktop;\n")})
        EXPECT_EQ(takeAway(text), text) << text.toStdString();
}

}  // namespace
}  // namespace vidora
