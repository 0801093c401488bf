// The folder browse control's property page, alone and as the form editor's plugin opens it.
#include "QStringPrinter.h"
#include "ScopedEnvironment.h"
#include "folderbrowse/BrowseProperties.h"
#include "folderbrowse/FolderBrowse.h"
#include "folderbrowse/FolderBrowseError.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QPluginLoader>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QXmlStreamReader>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionManager>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <functional>
#include <memory>

namespace vidora::test {
namespace {

// Gathers the label of every ticked check box on the page and sorts them, so a test can compare
// the page's state by label whatever order the boxes were created in.
QStringList ticked(const BrowseProperties& page) {
    QStringList names;
    for (QCheckBox* box : page.findChildren<QCheckBox*>())
        if (box->isChecked()) names << box->text();
    names.sort();
    return names;
}

TEST(BrowseProperties, ShowsAndChangesTheFirstSelectedControlOnly) {
    FolderBrowse first;
    FolderBrowse second;
    // The second control gets a non-default UseNewUI and caption, so the checks below would notice
    // if the page showed or changed the second control instead of the first.
    second.setUseNewUI(true);
    second.setCaption(QStringLiteral("Second"));
    BrowseProperties page;
    EXPECT_EQ(page.windowTitle(), QStringLiteral("BrowseProperties"));
    QList<bool> changes;
    // Records every changedStateChanged emission; the end of the test expects at least one true
    // and a final false after ApplyChanges.
    QObject::connect(&page, &BrowseProperties::changedStateChanged,
                     [&](bool changed) { changes << changed; });

    // With two controls selected, the page shows the first one's defaults: three boxes ticked,
    // caption "Folder Browser", no start directory, and nothing changed yet.
    page.SelectionChanged({&first, &second});
    EXPECT_EQ(ticked(page), (QStringList{"Dont Go Below Domain", "Enabled", "Validate Selection"}));
    EXPECT_EQ(page.txtCaption->text(), QStringLiteral("Folder Browser"));
    EXPECT_TRUE(page.txtStartDirectory->text().isEmpty());
    EXPECT_FALSE(page.Changed());

    // Every click and edit marks the page changed.
    const QList<QCheckBox*> boxes{
        page.chkIncludeFiles,      page.chkBrowseForPrinter,          page.chkBrowseForComputer,
        page.chkUseNewUI,          page.chkValidateSelection,         page.chkAllowEditBox,
        page.chkDontGoBelowDomain, page.chkOnlyFileSystemDirectories, page.chkEnabled};
    for (QCheckBox* box : boxes) {
        // Selecting again reloads the page from the unchanged control and clears the changed mark,
        // so each box's click is tested on its own.
        page.SelectionChanged({&first, &second});
        box->click();
        EXPECT_TRUE(page.Changed()) << box->objectName().toStdString();
    }
    page.SelectionChanged({&first, &second});
    page.txtStartDirectory->setText(QStringLiteral("/srv"));
    EXPECT_TRUE(page.Changed());

    // Starting from the first control's defaults, these clicks turn IncludeFiles on and
    // ValidateSelection and Enabled off.
    page.chkIncludeFiles->click();
    page.chkValidateSelection->click();
    page.chkEnabled->click();
    page.txtCaption->setText(QStringLiteral("Pick a folder"));
    // Applying writes to the first control only and clears the changed mark.
    page.ApplyChanges();
    EXPECT_FALSE(page.Changed());
    EXPECT_TRUE(first.IncludeFiles());
    EXPECT_FALSE(first.ValidateSelection());
    EXPECT_FALSE(first.Enabled());
    EXPECT_EQ(first.Caption(), QStringLiteral("Pick a folder"));
    EXPECT_EQ(first.StartDirectory(), QStringLiteral("/srv"));
    // 0x4002 is IncludeFiles 0x4000 plus DontGoBelowDomain 0x0002, with ValidateSelection's 0x0020
    // gone. The second control keeps 0x0062: UseNewUI 0x0040, ValidateSelection 0x0020 and
    // DontGoBelowDomain 0x0002.
    EXPECT_EQ(first.GetBrowseFlags(), 0x4002u);
    // The second one is untouched.
    EXPECT_EQ(second.GetBrowseFlags(), 0x0062u);
    EXPECT_EQ(second.Caption(), QStringLiteral("Second"));
    EXPECT_TRUE(second.Enabled());
    // Edits set the page's changed state to true, and applying them sets it back to false.
    EXPECT_TRUE(changes.contains(true));
    EXPECT_EQ(changes.last(), false);
}

// The form editor's core, as far as a plugin sees it: the extension manager.
class EditorCore : public QDesignerFormEditorInterface {
public:
    // The core owns the extension manager through its parent. A plugin that registers its task
    // menu during initialize registers it here, and the task menu test looks it up here.
    EditorCore() { setExtensionManager(new QExtensionManager(this)); }
};

// The plugin as the form editor loads it.
class DesignerPlugin : public ::testing::Test {
protected:
    void SetUp() override {
        // The plugin's path comes from the VIDORA_DESIGNER_PLUGIN environment variable. If loading
        // fails, the failure message carries the loader's own error text.
        loader.setFileName(qEnvironmentVariable("VIDORA_DESIGNER_PLUGIN"));
        ASSERT_TRUE(loader.load()) << loader.errorString().toStdString();
        plugin = qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
        ASSERT_NE(plugin, nullptr);
        // Initializing against the core lets the plugin register its extensions before any test
        // asks for them.
        plugin->initialize(&core);
    }
    QPluginLoader loader;
    EditorCore core;
    // This points to the instance held by the loader. The fixture does not own it.
    QDesignerCustomWidgetInterface* plugin = nullptr;
};

TEST_F(DesignerPlugin, PutsTheControlInTheWidgetBoxWithItsDescriptions) {
    EXPECT_TRUE(plugin->isInitialized());
    EXPECT_EQ(plugin->name(), QStringLiteral("vidora::FolderBrowse"));
    EXPECT_EQ(plugin->includeFile(), QStringLiteral("folderbrowse/FolderBrowse.h"));
    EXPECT_FALSE(plugin->isContainer());
    EXPECT_FALSE(plugin->group().isEmpty());
    const QString xml = plugin->domXml();
    EXPECT_TRUE(xml.contains(QStringLiteral("<widget class=\"vidora::FolderBrowse\"")));
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<tooltip name=\"FullName\">The full path and file name to the "
                                    "file/folder</tooltip>")));
    // There must be exactly twenty tooltip elements, so a missing or doubled description fails
    // here, not only a wrong text.
    EXPECT_EQ(xml.count(QStringLiteral("<tooltip ")), 20);

    // What the editor places is a control in design mode.
    QWidget form;
    QWidget* control = plugin->createWidget(&form);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->inherits("vidora::FolderBrowse"));
    // Whatever size the editor asks for, the created control is the fixed 26 by 26 square that the
    // control's own test also checks.
    EXPECT_EQ(control->size(), QSize(26, 26));
    try {
        // The static_cast relies on the class-name check above. Because the widget is in design
        // mode, setting a read-only property should throw error 387, the same number the control's
        // refused-set test expects for design mode.
        static_cast<FolderBrowse*>(control)->setFullName(QStringLiteral("/x"));
        ADD_FAILURE() << "a refused set went through";
    } catch (const FolderBrowseError& error) {
        EXPECT_EQ(error.number(), 387);
    }
}

TEST_F(DesignerPlugin, TheTaskMenuOpensThePropertyPageForTheControl) {
    QWidget form;
    QWidget* first = plugin->createWidget(&form);
    // A second control of the same plugin shows whether applying the page spreads beyond the
    // control the menu was opened for.
    QWidget* second = plugin->createWidget(&form);
    auto* menu = qt_extension<QDesignerTaskMenuExtension*>(core.extensionManager(), first);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->preferredEditAction(), nullptr);
    EXPECT_EQ(menu->taskActions().size(), 1);

    bool applyOffered = false;
    QString shownCaption;
    // The property dialog is modal, so it runs its own event loop inside trigger. This zero-delay
    // single shot fires inside that loop and drives the dialog. If something it needs is missing,
    // it closes the dialog so trigger returns, and the expectations below fail instead of hanging.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        auto* useNewUI = dialog->findChild<QCheckBox*>(QStringLiteral("chkUseNewUI"));
        auto* caption = dialog->findChild<QLineEdit*>(QStringLiteral("txtCaption"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (!useNewUI || !caption || !buttons) {
            dialog->close();
            return;
        }
        shownCaption = caption->text();
        useNewUI->click();
        caption->setText(QStringLiteral("Snapshots"));
        // This is read after the edits, so it records whether the page offers Apply for pending
        // changes.
        applyOffered = buttons->button(QDialogButtonBox::Apply)->isEnabled();
        // OK applies the edits and closes the dialog, which ends the modal loop and lets trigger
        // return.
        buttons->button(QDialogButtonBox::Ok)->click();
    });
    menu->preferredEditAction()->trigger();
    EXPECT_EQ(shownCaption, QStringLiteral("Folder Browser"));
    EXPECT_TRUE(applyOffered);
    EXPECT_EQ(first->property("UseNewUI"), QVariant(true));
    EXPECT_EQ(first->property("Caption"), QVariant(QStringLiteral("Snapshots")));
    // Only the control whose menu was used changes; the second keeps its default.
    EXPECT_EQ(second->property("UseNewUI"), QVariant(false));
}

// The page on a real form of the form editor: what the page applies is what the saved form
// stores, and nothing more.
class DesignerForm : public ::testing::Test {
protected:
    // One form editor core serves every test in the suite; each test gets its own form window.
    static void SetUpTestSuite() {
        // The editor keeps settings of its own: in a folder of the test's, not the user's.
        settingsHome = new QTemporaryDir;
        environment = new ScopedEnvironment;
        environment->set("XDG_CONFIG_HOME", QFile::encodeName(settingsHome->path()));
        // The editor looks for plugins in the "designer" folder of each library path.
        const QString plugin = qEnvironmentVariable("VIDORA_DESIGNER_PLUGIN");
        // The library path added is the parent of the plugin's own folder. The plugin file must
        // therefore sit in a folder named "designer" to be found.
        QCoreApplication::addLibraryPath(QFileInfo(plugin).dir().absolutePath() + "/..");
        QDesignerComponents::initializeResources();
        core = QDesignerComponents::createFormEditor(nullptr);
        new QDesignerIntegration(core, core);  // form windows ask it what they may do
        // Plugins are initialized last, after the core and its integration exist.
        QDesignerComponents::initializePlugins(core);
    }
    static void TearDownTestSuite() {
        // The core is deleted first, while the redirected settings folder and environment still
        // exist.
        delete core;
        core = nullptr;
        delete environment;
        delete settingsHome;
    }

    void SetUp() override {
        form = core->formWindowManager()->createFormWindow(nullptr);
        ASSERT_NE(form, nullptr);
        // The form is a 200 by 100 container holding one control named FolderBrowse1 with no
        // properties set, so the saved form starts with none of the eleven options.
        ASSERT_TRUE(form->setContents(
            QStringLiteral("<ui version=\"4.0\"><class>Form</class>"
                           "<widget class=\"QWidget\" name=\"Form\">"
                           "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>200</width>"
                           "<height>100</height></rect></property>"
                           "<widget class=\"vidora::FolderBrowse\" name=\"FolderBrowse1\"/>"
                           "</widget></ui>")));
        // The plugin's control: its class is the plugin's own copy, so it is found by name.
        control = form->mainContainer()->findChild<QWidget*>(QStringLiteral("FolderBrowse1"));
        ASSERT_NE(control, nullptr) << form->contents().toStdString();
        ASSERT_TRUE(control->inherits("vidora::FolderBrowse"))
            << control->metaObject()->className();
        form->clearSelection();
        // The selection is cleared first so that the control is the only selected widget.
        form->selectWidget(control);
    }
    // Each test's form window is created without a parent, so it is deleted here.
    void TearDown() override { delete form; }

    // Opens the control's property page from its task menu, lets `edit` change it and confirms.
    void editOnPage(const std::function<void(QWidget& page)>& edit) {
        auto* menu = qt_extension<QDesignerTaskMenuExtension*>(core->extensionManager(), control);
        ASSERT_NE(menu, nullptr);
        bool edited = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            // The page is found by its object name within whatever modal widget is active.
            auto* page =
                dialog ? dialog->findChild<QWidget*>(QStringLiteral("BrowseProperties")) : nullptr;
            auto* buttons = dialog ? dialog->findChild<QDialogButtonBox*>() : nullptr;
            if (!page || !buttons) {
                if (dialog) dialog->close();
                return;
            }
            edit(*page);
            edited = true;
            buttons->button(QDialogButtonBox::Ok)->click();
        });
        menu->preferredEditAction()->trigger();
        // A fatal failure here only leaves this helper, and the calling test carries on. An edited
        // flag that stays false means the dialog never showed the page.
        ASSERT_TRUE(edited);
    }

    // The control's properties of the eleven that the saved form stores, with their text.
    QMap<QString, QString> savedOptions() const {
        // These are the eleven settable options. The read-only file properties and any other
        // widget properties are left out.
        static const QStringList options{"Enabled",           "StartDirectory",
                                         "Caption",           "OnlyFileSystemDirectories",
                                         "DontGoBelowDomain", "AllowEditBox",
                                         "ValidateSelection", "UseNewUI",
                                         "BrowseForComputer", "BrowseForPrinter",
                                         "IncludeFiles"};
        QMap<QString, QString> saved;
        QXmlStreamReader xml(form->contents());
        while (!xml.atEnd()) {
            xml.readNext();
            // Events are skipped until the start of the widget element named FolderBrowse1.
            if (!xml.isStartElement() || xml.name() != QLatin1String("widget") ||
                xml.attributes().value("name") != QLatin1String("FolderBrowse1"))
                continue;
            // readNextStartElement walks only the widget's direct children, and any child that is
            // not a property is skipped whole.
            while (xml.readNextStartElement()) {  // the control's own elements
                if (xml.name() != QLatin1String("property")) {
                    xml.skipCurrentElement();
                    continue;
                }
                const QString name = xml.attributes().value("name").toString();
                QString text;
                // Each property holds one value element, such as <bool> with "true" or "false", or
                // <string> with the text. If there were several, the last one's text would win.
                while (xml.readNextStartElement())  // the value: <bool>, <string>, ...
                    text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // Properties outside the list, such as geometry, are read past but not kept.
                if (options.contains(name)) saved.insert(name, text);
            }
            // Only the first FolderBrowse1 widget is read.
            break;
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        return saved;
    }

    static void click(QWidget& page, const char* box) {
        // The page must have a box with this object name.
        page.findChild<QCheckBox*>(QLatin1String(box))->click();
    }
    static void type(QWidget& page, const char* edit, const char* text) {
        page.findChild<QLineEdit*>(QLatin1String(edit))->setText(QString::fromUtf8(text));
    }

    static QDesignerFormEditorInterface* core;
    static QTemporaryDir* settingsHome;
    static ScopedEnvironment* environment;
    QDesignerFormWindowInterface* form = nullptr;
    QWidget* control = nullptr;
};

// The shared statics start null and are set by SetUpTestSuite.
QDesignerFormEditorInterface* DesignerForm::core = nullptr;
QTemporaryDir* DesignerForm::settingsHome = nullptr;
ScopedEnvironment* DesignerForm::environment = nullptr;

TEST_F(DesignerForm, TheSavedFormStoresOnlyWhatDiffersFromTheDefaults) {
    // A freshly placed control stores none of the options.
    EXPECT_TRUE(savedOptions().isEmpty());

    editOnPage([](QWidget& page) {
        click(page, "chkUseNewUI");
        type(page, "txtCaption", "Snapshots");
    });
    EXPECT_EQ(control->property("UseNewUI"), QVariant(true));
    EXPECT_EQ((savedOptions()),
              (QMap<QString, QString>{{"UseNewUI", "true"}, {"Caption", "Snapshots"}}));

    // Back to a default is no longer stored; what the page left alone stays stored.
    editOnPage([](QWidget& page) {
        // Unticking UseNewUI brings it back to its default, so its entry disappears. Unticking
        // Enabled adds "false". Caption is not touched and stays stored.
        click(page, "chkUseNewUI");
        click(page, "chkEnabled");
    });
    EXPECT_EQ(control->property("UseNewUI"), QVariant(false));
    EXPECT_EQ((savedOptions()),
              (QMap<QString, QString>{{"Caption", "Snapshots"}, {"Enabled", "false"}}));

    editOnPage([](QWidget& page) {
        // Typing the default caption and ticking Enabled again returns every option to its
        // default, so nothing is stored.
        type(page, "txtCaption", "Folder Browser");
        click(page, "chkEnabled");
    });
    EXPECT_TRUE(savedOptions().isEmpty());
    EXPECT_EQ(control->property("Caption"), QVariant(QStringLiteral("Folder Browser")));

    // Each apply is one step back in the form's history.
    form->commandHistory()->undo();
    // One undo restores both Caption and Enabled, so the third apply was a single step in the
    // form's history.
    EXPECT_EQ((savedOptions()),
              (QMap<QString, QString>{{"Caption", "Snapshots"}, {"Enabled", "false"}}));
}

}  // namespace
}  // namespace vidora::test
