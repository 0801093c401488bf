// The Help menu on a whole program on fakes: the help file of the active language, what is said
// when it cannot be opened, the About window and its texts, and the skin's help command.
#include "Controls.h"
#include "QStringPrinter.h"
#include "TestEnvironment.h"
#include "app/MainForm.h"
#include "fakes/ProgramHarness.h"
#include "shell/AboutForm.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QRegularExpression>
#include <QTimer>

namespace vidora::test {
namespace {

// A failed open ends only this helper through ASSERT_TRUE and marks the test failed, while SetUp
// goes on. The file is closed when it leaves scope.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The program's version as the build declares it, in the About window's form.
QString declaredVersion() {
    // Reads the top-level build file of the source tree. If it cannot be opened, the empty result
    // stops the About test at its first assertion.
    QFile lists(sourceDir() + QStringLiteral("/CMakeLists.txt"));
    if (!lists.open(QIODevice::ReadOnly)) return {};
    const auto match =
        QRegularExpression(QStringLiteral(R"(project\(Vidora VERSION (\d+)\.(\d+)\.(\d+))"))
            .match(QString::fromUtf8(lists.readAll()));
    return match.captured(1) + '.' + match.captured(2) + QStringLiteral(".0.") + match.captured(3);
}

class HelpAndAbout : public ::testing::Test {
protected:
    void SetUp() override {
        // Everything is written before start() so that the starting program finds the settings,
        // both help files and the custom pack.
        h.writeConfig(h.validSettings());
        writeFile(h.appDir.path() + QStringLiteral("/English.html"), "<p>help</p>");
        writeFile(h.appDir.path() + QStringLiteral("/German.html"), "<p>Hilfe</p>");
        // The tests show what these keys carry. 19 and 10 are the text and title of the
        // missing-help message, 03 is the OK button's caption, and 51, 52 and 53 are the About
        // title's prefix, the version's prefix and the description.
        writeFile(h.appDir.path() + QStringLiteral("/Lang/Custom.ini"),
                  "[Language Pack]\n03=&Fine\n019=No help here.\n010=Oops\n"
                  "51=Info on\n52=Release\n53=A player.\n");
        // A solid application-wide icon, so the About window has a picture to show. TearDown
        // clears it so that later tests do not inherit it.
        QPixmap icon(64, 64);
        icon.fill(Qt::darkCyan);
        QApplication::setWindowIcon(QIcon(icon));
        ASSERT_TRUE(h.start());
    }
    void TearDown() override { QApplication::setWindowIcon(QIcon()); }

    // Writes the pack name straight into the program's settings. Each later command in a test then
    // shows which texts it took from them.
    void useLanguage(const char* pack) { h.program->appSettings.languageFile = pack; }

    // Runs `open` (which shows the About window modally) and `whileShown` inside its loop;
    // closes it with its OK button unless `whileShown` did.
    void withAboutShown(const std::function<void()>& open,
                        const std::function<void(AboutForm&)>& whileShown) {
        bool ran = false;
        // A zero-delay timer fires only once an event loop runs, here the modal loop that open()
        // enters, so the callback sees the window while it is shown.
        QTimer::singleShot(0, [&] {
            ran = true;
            AboutForm* about = h.program->aboutIfLoaded();
            ASSERT_NE(about, nullptr);
            EXPECT_TRUE(about->isVisible());
            whileShown(*about);
            // Compares against the pointer taken before whileShown ran. If whileShown already
            // closed and unloaded the window, OK is not clicked on a window that is gone.
            if (h.program->aboutIfLoaded() == about) control<QPushButton>(*about, "cmdOK")->click();
        });
        open();
        // If open() returned without running an event loop, the timer has not fired by now, so
        // this catches a window that was not shown modally.
        EXPECT_TRUE(ran);
    }

    ProgramHarness h;
};

TEST_F(HelpAndAbout, TheHelpFileOfTheActiveLanguageOpensMaximized) {
    // Blanks after the pack's name are no part of it, for the help file either.
    for (const char* pack : {"English.ini", "German.ini", "German.ini \t "}) {
        SCOPED_TRACE(pack);
        useLanguage(pack);
        control<QAction>(h.options(), "howToUseMenu")->trigger();
        ASSERT_FALSE(h.shellOpen.requests.empty());
        const auto& request = h.shellOpen.requests.back();
        EXPECT_EQ(request.target, h.appDir.path() + '/' +
                                      QString::fromLatin1(pack).trimmed().chopped(4) +
                                      QStringLiteral(".html"));
        EXPECT_EQ(request.window, ShellWindow::Maximized);
        // A true answer reports that the desktop opened the file. No message may follow, which is
        // checked after the loop.
        EXPECT_TRUE(h.shellOpen.answer(true));
    }
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(HelpAndAbout, AMissingHelpFileAndOneThatCouldNotBeOpenedAreToldApart) {
    const struct {
        const char* pack;
        bool asked;        // whether the desktop was asked at all
        const char* text;  // then the message
        const char* title;
    } cases[] = {
        {"Klingon.ini", false, "Can't find the help file.", "Error"},  // no Klingon.html
        {"ini", false, "Can't find the help file.", "Error"},          // too short a name
        {"", false, "Can't find the help file.", "Error"},
        // The file is there, but nothing opened it.
        {"English.ini", true, "The help file was found but could not be opened.", "Error"},
        {"German.ini", true,
         "Die Hilfedatei wurde gefunden, konnte aber nicht ge\xc3\xb6"
         "ffnet werden.",
         "Fehler"},
        {"Custom.ini", false, "No help here.", "Oops"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pack);
        useLanguage(c.pack);
        // Messages are cleared for each case, but requests accumulate across cases, so their count
        // is taken before the click.
        h.messages.shown.clear();
        const std::size_t before = h.shellOpen.requests.size();
        h.options().howToUseMenu_Click();
        EXPECT_EQ(h.shellOpen.requests.size(), before + (c.asked ? 1 : 0));
        // The desktop answers later: nothing is said before it does.
        if (c.asked) {
            EXPECT_TRUE(h.messages.shown.empty());
            // A false answer stands for the desktop failing to open the file. Only then is the
            // message shown, in the active pack's language.
            h.shellOpen.answer(false);
        }
        ASSERT_EQ(h.messages.shown.size(), 1u);
        EXPECT_EQ(h.messages.shown[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(h.messages.shown[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(h.messages.shown[0].icon, MessageIcon::Error);
        EXPECT_EQ(h.messages.shown[0].buttons, MessageButtons::Ok);
    }
}

TEST_F(HelpAndAbout, TheAboutWindowIsModalWithoutOwnerAndShowsTitleVersionAndDescription) {
    const QString version = declaredVersion();
    ASSERT_FALSE(version.isEmpty());
    // Start-up's caption pass loaded it, hidden.
    ASSERT_NE(h.program->aboutIfLoaded(), nullptr);
    EXPECT_FALSE(h.program->aboutIfLoaded()->isVisible());

    QPixmap optionsIcon(16, 16);
    optionsIcon.fill(Qt::red);
    // A red icon that differs from the application-wide one set in SetUp. The About window must
    // take the options window's icon, compared by cache key.
    h.options().setWindowIcon(QIcon(optionsIcon));
    withAboutShown(
        [&] { control<QAction>(h.options(), "aboutMenu")->trigger(); },
        [&](AboutForm& about) {
            EXPECT_EQ(about.windowTitle(), QStringLiteral("About Vidora"));
            EXPECT_EQ(control<QLabel>(about, "lblTitle")->text(), QStringLiteral("Vidora"));
            EXPECT_EQ(control<QLabel>(about, "lblVersion")->text(),
                      QStringLiteral("Version ") + version);
            EXPECT_TRUE(control<QLabel>(about, "lblDescription")
                            ->text()
                            .startsWith(QStringLiteral("Use this easy-to-use application")));
            EXPECT_EQ(control<QPushButton>(about, "cmdOK")->text(), QStringLiteral("&OK"));
            // With no parent but application modality, the window blocks every window of the
            // program while it is shown.
            EXPECT_EQ(about.parentWidget(), nullptr);
            EXPECT_EQ(QApplication::activeModalWidget(), &about);
            EXPECT_EQ(about.windowModality(), Qt::ApplicationModal);
            EXPECT_EQ(about.windowIcon().cacheKey(), h.options().windowIcon().cacheKey());
            EXPECT_FALSE(control<QLabel>(about, "picIcon")->pixmap().isNull());
        });
    // OK unloaded it.
    EXPECT_EQ(h.program->aboutIfLoaded(), nullptr);
}

TEST_F(HelpAndAbout, ALoadedWindowKeepsItsTextsAndTheNextLoadTakesThoseOfTheActivePack) {
    // Start-up already loaded the About window with English texts, so the first showing keeps
    // them. Its OK unloads it, so the second showing loads afresh from Custom.ini.
    useLanguage("Custom.ini");
    // Loaded before the change: showing it again does not reload it.
    withAboutShown(
        [&] { h.options().aboutMenu_Click(); },
        [](AboutForm& about) { EXPECT_EQ(about.windowTitle(), QStringLiteral("About Vidora")); });
    withAboutShown([&] { h.options().aboutMenu_Click(); },
                   [](AboutForm& about) {
                       EXPECT_EQ(about.windowTitle(), QStringLiteral("Info on Vidora"));
                       EXPECT_TRUE(control<QLabel>(about, "lblVersion")
                                       ->text()
                                       .startsWith(QStringLiteral("Release ")));
                       // section(' ', 1) takes the text after the first blank: the pack replaces
                       // the prefix, but the number is still the build's version.
                       EXPECT_EQ(control<QLabel>(about, "lblVersion")->text().section(' ', 1),
                                 declaredVersion());
                       EXPECT_EQ(control<QLabel>(about, "lblDescription")->text(),
                                 QStringLiteral("A player."));
                       EXPECT_EQ(control<QPushButton>(about, "cmdOK")->text(),
                                 QStringLiteral("&Fine"));
                   });

    // Closed by Esc: unloaded as well.
    useLanguage("German.ini");
    withAboutShown([&] { h.options().aboutMenu_Click(); },
                   [](AboutForm& about) { about.reject(); });
    EXPECT_EQ(h.program->aboutIfLoaded(), nullptr);
    // about() loads the window again, and it now takes the German pack's texts.
    EXPECT_TRUE(h.program->about().windowTitle().startsWith(QStringLiteral("Über ")));
}

TEST_F(HelpAndAbout, AfterTheOptionsTheAboutWindowSpeaksTheLanguageThenActive) {
    ASSERT_NE(h.program->aboutIfLoaded(), nullptr);
    bool shown = false;
    // The language changes while the options window is modal. The check afterwards shows that the
    // About window holds the language active when the options closed, not the one active when they
    // opened. Closing the dialog lets the command return.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        shown = dialog != nullptr;
        useLanguage("German.ini");
        if (dialog != nullptr) dialog->close();
    });
    h.main().optionsMenuCommand_Click();
    ASSERT_TRUE(shown);
    ASSERT_NE(h.program->aboutIfLoaded(), nullptr);
    EXPECT_EQ(h.program->aboutIfLoaded()->windowTitle(), QStringLiteral("Über Vidora"));
}

TEST_F(HelpAndAbout, TheLinksOpenTheWebPageAndAMessageToTheSupportAddress) {
    AboutForm& about = h.program->about();
    control<QLabel>(about, "SCLabel1")->setFocus();
    about.SCLabel1_Click();
    about.SCLabel2_Click();
    ASSERT_EQ(h.shellOpen.requests.size(), 2u);
    EXPECT_EQ(h.shellOpen.requests[0].target, control<QLabel>(about, "SCLabel1")->text());
    EXPECT_TRUE(control<QLabel>(about, "SCLabel1")->text().startsWith(QStringLiteral("https://")));
    EXPECT_EQ(h.shellOpen.requests[1].target,
              QStringLiteral("mailto:") + control<QLabel>(about, "SCLabel2")->text());
    EXPECT_TRUE(control<QLabel>(about, "SCLabel2")->text().contains('@'));
    // A link that no program opens says nothing.
    h.shellOpen.answer(false);
    h.shellOpen.answer(false);
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST_F(HelpAndAbout, TheSkinsHelpCommandPopsUpTheHelpMenuAtThePointer) {
    // The pointer rests on the control bar, as it does for a click on the skin's button.
    QCursor::setPos(h.bar().mapToGlobal(QPoint(240, 180)));
    QMenu* shown = nullptr;
    QPoint at;
    QTimer closer;
    closer.setInterval(10);
    // A repeating 10 ms timer, not a single shot, keeps polling until a popup menu is active. It
    // then records the menu and its position, and closes it so that raise() can return.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (popup == nullptr) return;
        shown = popup;
        at = popup->pos();
        popup->close();
    });
    closer.start();
    h.guiSkin->raise(QStringLiteral("ID_FS _about"), QString());
    EXPECT_EQ(shown, control<QMenu>(h.options(), "helpMenu"));
    EXPECT_EQ(at, QCursor::pos());

    // Raised from the keyboard, with the pointer elsewhere: over the bar's middle.
    QCursor::setPos(h.bar().frameGeometry().topLeft() - QPoint(5, 5));
    shown = nullptr;
    h.guiSkin->raise(QStringLiteral("ID_FS _about"), QString());
    EXPECT_EQ(shown, control<QMenu>(h.options(), "helpMenu"));
    EXPECT_EQ(at, h.bar().mapToGlobal(h.bar().rect().center()));
}

TEST_F(HelpAndAbout, ShutdownUnloadsTheAboutWindow) {
    ASSERT_NE(h.program->aboutIfLoaded(), nullptr);
    // Starts at zero, meaning no cancel. Unloading the main form must also unload the About
    // window.
    int cancel = 0;
    h.main().Form_Unload(cancel);
    EXPECT_EQ(h.program->aboutIfLoaded(), nullptr);
}

}  // namespace
}  // namespace vidora::test
