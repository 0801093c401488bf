// The folder browse control's property page, alone and as the form editor's plugin opens it.
#include "QStringPrinter.h"
#include "folderbrowse/BrowseProperties.h"
#include "folderbrowse/FolderBrowse.h"
#include "folderbrowse/FolderBrowseError.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPluginLoader>
#include <QPushButton>
#include <QTimer>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionManager>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <memory>

namespace vidora::test {
namespace {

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
    second.setUseNewUI(true);
    second.setCaption(QStringLiteral("Second"));
    BrowseProperties page;
    EXPECT_EQ(page.windowTitle(), QStringLiteral("BrowseProperties"));
    QList<bool> changes;
    QObject::connect(&page, &BrowseProperties::changedStateChanged,
                     [&](bool changed) { changes << changed; });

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
        page.SelectionChanged({&first, &second});
        box->click();
        EXPECT_TRUE(page.Changed()) << box->objectName().toStdString();
    }
    page.SelectionChanged({&first, &second});
    page.txtStartDirectory->setText(QStringLiteral("/srv"));
    EXPECT_TRUE(page.Changed());

    page.chkIncludeFiles->click();
    page.chkValidateSelection->click();
    page.chkEnabled->click();
    page.txtCaption->setText(QStringLiteral("Pick a folder"));
    page.ApplyChanges();
    EXPECT_FALSE(page.Changed());
    EXPECT_TRUE(first.IncludeFiles());
    EXPECT_FALSE(first.ValidateSelection());
    EXPECT_FALSE(first.Enabled());
    EXPECT_EQ(first.Caption(), QStringLiteral("Pick a folder"));
    EXPECT_EQ(first.StartDirectory(), QStringLiteral("/srv"));
    EXPECT_EQ(first.GetBrowseFlags(), 0x4002u);
    // The second one is untouched.
    EXPECT_EQ(second.GetBrowseFlags(), 0x0062u);
    EXPECT_EQ(second.Caption(), QStringLiteral("Second"));
    EXPECT_TRUE(second.Enabled());
    EXPECT_TRUE(changes.contains(true));
    EXPECT_EQ(changes.last(), false);
}

// The form editor's core, as far as a plugin sees it: the extension manager.
class EditorCore : public QDesignerFormEditorInterface {
public:
    EditorCore() { setExtensionManager(new QExtensionManager(this)); }
};

// The plugin as the form editor loads it.
class DesignerPlugin : public ::testing::Test {
protected:
    void SetUp() override {
        loader.setFileName(qEnvironmentVariable("VIDORA_DESIGNER_PLUGIN"));
        ASSERT_TRUE(loader.load()) << loader.errorString().toStdString();
        plugin = qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
        ASSERT_NE(plugin, nullptr);
        plugin->initialize(&core);
    }
    QPluginLoader loader;
    EditorCore core;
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
    EXPECT_EQ(xml.count(QStringLiteral("<tooltip ")), 20);

    // What the editor places is a control in design mode.
    QWidget form;
    QWidget* control = plugin->createWidget(&form);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->inherits("vidora::FolderBrowse"));
    EXPECT_EQ(control->size(), QSize(26, 26));
    try {
        static_cast<FolderBrowse*>(control)->setFullName(QStringLiteral("/x"));
        ADD_FAILURE() << "a refused set went through";
    } catch (const FolderBrowseError& error) {
        EXPECT_EQ(error.number(), 387);
    }
}

TEST_F(DesignerPlugin, TheTaskMenuOpensThePropertyPageForTheControl) {
    QWidget form;
    QWidget* first = plugin->createWidget(&form);
    QWidget* second = plugin->createWidget(&form);
    auto* menu = qt_extension<QDesignerTaskMenuExtension*>(core.extensionManager(), first);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->preferredEditAction(), nullptr);
    EXPECT_EQ(menu->taskActions().size(), 1);

    bool applyOffered = false;
    QString shownCaption;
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
        applyOffered = buttons->button(QDialogButtonBox::Apply)->isEnabled();
        buttons->button(QDialogButtonBox::Ok)->click();
    });
    menu->preferredEditAction()->trigger();
    EXPECT_EQ(shownCaption, QStringLiteral("Folder Browser"));
    EXPECT_TRUE(applyOffered);
    EXPECT_EQ(first->property("UseNewUI"), QVariant(true));
    EXPECT_EQ(first->property("Caption"), QVariant(QStringLiteral("Snapshots")));
    EXPECT_EQ(second->property("UseNewUI"), QVariant(false));
}

}  // namespace
}  // namespace vidora::test
