// The folder browse control: its properties, the refused sets, the property store, the flags
// and Browse through the folder chooser.
#include "QStringPrinter.h"
#include "fakes/PlatformFakes.h"
#include "folderbrowse/FolderBrowse.h"
#include "folderbrowse/FolderBrowseError.h"
#include "folderbrowse/PropertyBag.h"

#include <gtest/gtest.h>

#include <QMetaProperty>

namespace vidora::test {
namespace {

TEST(FolderBrowse, HasTheTwentyPropertiesWithTheirDefaultsAndDescriptions) {
    FolderBrowse control;
    const struct {
        const char* name;
        QVariant value;
        bool settable;
        const char* description;
    } table[] = {
        {"Enabled", true, true,
         "Returns/sets a value that determines whether an object can respond to user-generated "
         "events."},
        {"FolderName", QString(), false, "The folder (directory name)"},
        {"FileName", QString(), false, "The File name (if browsing for a file)"},
        {"FullName", QString(), false, "The full path and file name to the file/folder"},
        {"DisplayName", QString(), false, "File/Folders display name"},
        {"FileReadOnly", false, false, "Is the file read only"},
        {"FileHidden", false, false, "Is the file a hidden file"},
        {"FileSystem", false, false, "Is the file a system file"},
        {"FileCompressed", false, false, "Is the file compressed"},
        {"FileArchived", false, false, "Is the file archived"},
        {"StartDirectory", QString(), true, "The directory to start browsing from"},
        {"Caption", QStringLiteral("Folder Browser"), true,
         "Sets the caption of the Folder/File Browser"},
        {"OnlyFileSystemDirectories", false, true, "Only file system directories"},
        {"DontGoBelowDomain", true, true, "No network folders below domain level"},
        {"AllowEditBox", false, true, "Allows user to rename selection"},
        {"ValidateSelection", true, true, "Insist on valid edit box result (or CANCEL)"},
        {"UseNewUI", false, true,
         "Setting this flag provides the user with a larger dialog box that can be resized.  It "
         "has several new capabilities including: dialog box, reordering, context menus, new "
         "folders, drag and drop capability within the delete, and other context menu commands."},
        {"BrowseForComputer", false, true, "Only returns computers"},
        {"BrowseForPrinter", false, true, "Only returns printers"},
        {"IncludeFiles", false, true, "Browse for Everything"},
    };
    const QMetaObject& meta = FolderBrowse::staticMetaObject;
    // Counting starts at propertyOffset, so only the twenty properties FolderBrowse declares
    // itself are walked, not the inherited QWidget ones.
    int index = meta.propertyOffset();
    for (const auto& row : table) {
        // Declared in the table's order, readable by name, writable only when settable.
        ASSERT_LT(index, meta.propertyCount());
        const QMetaProperty property = meta.property(index++);
        EXPECT_STREQ(property.name(), row.name);
        EXPECT_EQ(control.property(row.name), row.value) << row.name;
        EXPECT_EQ(property.isWritable(), row.settable) << row.name;
        EXPECT_EQ(FolderBrowse::description(row.name), QLatin1String(row.description)) << row.name;
        // The static lookups by name, description and defaultValue, must agree with what a new
        // control reads.
        EXPECT_EQ(FolderBrowse::defaultValue(row.name), row.value) << row.name;
        // A settable one resets to its default from any value.
        EXPECT_EQ(property.isResettable(), row.settable) << row.name;
        if (row.settable) {
            // The other value is the negated bool, or "x" for a string. For example, Caption goes
            // from "Folder Browser" to "x", and reset must bring back "Folder Browser".
            const QVariant other = row.value.typeId() == QMetaType::Bool
                                       ? QVariant(!row.value.toBool())
                                       : QVariant(QStringLiteral("x"));
            ASSERT_TRUE(property.write(&control, other));
            ASSERT_TRUE(property.reset(&control));
            EXPECT_EQ(control.property(row.name), row.value) << row.name;
        }
    }
    // An unknown name has no default and gives an invalid QVariant.
    EXPECT_FALSE(FolderBrowse::defaultValue("NoSuchProperty").isValid());
    EXPECT_EQ(index, meta.propertyCount());
    // Browse has a description even though it is not among the properties walked above.
    EXPECT_EQ(FolderBrowse::description("Browse"),
              QStringLiteral("Starts the File/Folder Browse Dialog"));
}

TEST(FolderBrowse, SettablePropertiesStoreAndNotifyOnlyThat) {
    FolderBrowse control;
    QStringList changed;
    QObject::connect(&control, &FolderBrowse::propertyChanged,
                     [&](const QString& name) { changed << name; });
    // setEnabledProperty changes the Enabled option. The signal then reports names in the order of
    // the sets, including the set by name through QObject::setProperty.
    control.setEnabledProperty(false);
    control.setCaption(QStringLiteral("Pick"));
    EXPECT_TRUE(control.setProperty("StartDirectory", QStringLiteral("/srv")));
    EXPECT_FALSE(control.Enabled());
    EXPECT_TRUE(control.isEnabled());  // the option is not the widget's own state
    EXPECT_EQ(control.Caption(), QStringLiteral("Pick"));
    EXPECT_EQ(control.StartDirectory(), QStringLiteral("/srv"));
    EXPECT_EQ(changed, (QStringList{"Enabled", "Caption", "StartDirectory"}));
}

TEST(FolderBrowse, RefusedSetsFailWith382AtRunTimeAnd387InDesignModeAndChangeNothing) {
    FakeFolderDialog chooser;
    chooser.answers = {QStringLiteral("/home/user/Pictures")};
    FolderBrowse control;
    control.setFolderDialog(&chooser);
    // Browsing first gives FullName a value, so the checks below can show that a refused set
    // leaves it as it was.
    ASSERT_TRUE(control.Browse());
    const std::function<void(FolderBrowse&)> sets[] = {
        [](FolderBrowse& c) { c.setFolderName(QStringLiteral("x")); },
        [](FolderBrowse& c) { c.setFileName(QStringLiteral("x")); },
        [](FolderBrowse& c) { c.setFullName(QStringLiteral("x")); },
        [](FolderBrowse& c) { c.setDisplayName(QStringLiteral("x")); },
        [](FolderBrowse& c) { c.setFileReadOnly(true); },
        [](FolderBrowse& c) { c.setFileHidden(true); },
        [](FolderBrowse& c) { c.setFileSystem(true); },
        [](FolderBrowse& c) { c.setFileCompressed(true); },
        [](FolderBrowse& c) { c.setFileArchived(true); },
    };
    for (const bool designMode : {false, true}) {
        // The same control is checked first at run time, then in design mode.
        control.setDesignMode(designMode);
        for (const auto& set : sets) {
            try {
                set(control);
                ADD_FAILURE() << "a refused set went through";
            } catch (const FolderBrowseError& error) {
                EXPECT_EQ(error.number(), designMode ? 387 : 382);
            }
        }
        // Setting a read-only property by name through QObject::setProperty returns false instead
        // of throwing.
        EXPECT_FALSE(control.setProperty("FullName", QStringLiteral("x")));
        EXPECT_EQ(control.FullName(), QStringLiteral("/home/user/Pictures"));
        EXPECT_EQ(control.FolderName(), QString());
        EXPECT_FALSE(control.FileReadOnly());
    }
}

TEST(FolderBrowse, FlagsAreTheChoosersValuesAndDefaultTo0x22) {
    FolderBrowse control;
    // The default 0x22 is DontGoBelowDomain 0x0002 plus ValidateSelection 0x0020, the only two
    // options that default to true.
    EXPECT_EQ(control.GetBrowseFlags(), 0x0022u);
    control.setDontGoBelowDomain(false);
    control.setValidateSelection(false);
    // With both turned off, no flag is left, so every other option is off by default.
    EXPECT_EQ(control.GetBrowseFlags(), 0u);
    const struct {
        const char* property;
        unsigned flag;
    } flags[] = {{"OnlyFileSystemDirectories", 0x0001},
                 {"DontGoBelowDomain", 0x0002},
                 {"AllowEditBox", 0x0010},
                 {"ValidateSelection", 0x0020},
                 {"UseNewUI", 0x0040},
                 {"BrowseForComputer", 0x1000},
                 {"BrowseForPrinter", 0x2000},
                 {"IncludeFiles", 0x4000}};
    for (const auto& f : flags) {
        // Each option is set alone and then cleared again, so the flags never add up across rows.
        control.setProperty(f.property, true);
        EXPECT_EQ(control.GetBrowseFlags(), f.flag) << f.property;
        control.setProperty(f.property, false);
    }
}

TEST(FolderBrowse, PropertiesGoToTheStoreInOrderWithoutDefaultsAndComeBack) {
    FolderBrowse defaults;
    MemoryPropertyBag empty;
    // A control left entirely at its defaults writes nothing to the store.
    defaults.WriteProperties(empty);
    EXPECT_TRUE(empty.entries.isEmpty());

    FakeFolderDialog chooser;
    chooser.answers = {QStringLiteral("/media/disc")};
    FolderBrowse control;
    control.setFolderDialog(&chooser);
    control.setIncludeFiles(true);
    control.setCaption(QStringLiteral("Where?"));
    control.setDontGoBelowDomain(false);
    control.Browse();
    control.setEnabledProperty(false);
    MemoryPropertyBag bag;
    // Only values that differ from their defaults are written, in declaration order. That includes
    // the read-only FullName, which the browse set.
    control.WriteProperties(bag);
    QStringList names;
    for (const auto& entry : bag.entries) names << entry.first;
    EXPECT_EQ(names,
              (QStringList{"Enabled", "FullName", "Caption", "DontGoBelowDomain", "IncludeFiles"}));

    // Missing entries read as defaults; a value of another type counts as missing.
    bag.entries.append({QStringLiteral("UseNewUI"), QVariant()});
    FolderBrowse loaded;
    // Setting AllowEditBox beforehand shows that reading resets each missing option to its default
    // rather than leaving the old value.
    loaded.setAllowEditBox(true);
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.FullName(), QStringLiteral("/media/disc"));
    EXPECT_EQ(loaded.Caption(), QStringLiteral("Where?"));
    EXPECT_FALSE(loaded.Enabled());
    EXPECT_FALSE(loaded.DontGoBelowDomain());
    EXPECT_TRUE(loaded.IncludeFiles());
    EXPECT_FALSE(loaded.AllowEditBox());
    // The UseNewUI entry appended above holds an invalid QVariant, so it counts as missing and
    // reads as the default false.
    EXPECT_FALSE(loaded.UseNewUI());
    EXPECT_TRUE(loaded.ValidateSelection());
    // InitProperties returns every option to its default, the browsed FullName included.
    loaded.InitProperties();
    EXPECT_EQ(loaded.GetBrowseFlags(), 0x0022u);
    EXPECT_TRUE(loaded.FullName().isEmpty());
}

TEST(FolderBrowse, AStoredValueOfAnotherTypeCountsAsMissing) {
    MemoryPropertyBag bag;
    bag.entries = {{QStringLiteral("Enabled"), QString()},
                   {QStringLiteral("DontGoBelowDomain"), 0},
                   {QStringLiteral("Caption"), 7},
                   {QStringLiteral("UseNewUI"), QStringLiteral("true")},
                   {QStringLiteral("ValidateSelection"), false}};
    FolderBrowse loaded;
    loaded.ReadProperties(bag);
    // Each entry with the wrong type falls back to its default; for example, the int 0 is not
    // taken as false for DontGoBelowDomain, and the string "true" is not taken for UseNewUI.
    EXPECT_TRUE(loaded.Enabled());
    EXPECT_TRUE(loaded.DontGoBelowDomain());
    EXPECT_EQ(loaded.Caption(), QStringLiteral("Folder Browser"));
    EXPECT_FALSE(loaded.UseNewUI());
    EXPECT_FALSE(loaded.ValidateSelection());  // the one of the right type
}

TEST(FolderBrowse, SavingIntoAStoreThatHoldsANameTwiceKeepsTheNewValue) {
    const QPair<QString, QVariant> oldCaption{QStringLiteral("Caption"), QStringLiteral("Old")};
    for (const QString& caption : {QStringLiteral("New"), QStringLiteral("Folder Browser")}) {
        SCOPED_TRACE(caption.toStdString());
        MemoryPropertyBag bag;
        // The bag holds the old Caption twice and a non-default UseNewUI.
        bag.entries = {oldCaption, {QStringLiteral("UseNewUI"), true}, oldCaption};
        FolderBrowse control;
        control.setCaption(caption);
        control.WriteProperties(bag);
        FolderBrowse loaded;
        loaded.ReadProperties(bag);
        EXPECT_EQ(loaded.Caption(), caption);
        EXPECT_FALSE(loaded.UseNewUI());  // written at its default: gone too
        // After the write, the bag holds a single Caption entry when the caption differs from the
        // default, and nothing when it is the default. Neither the duplicate nor the stale
        // UseNewUI survives.
        EXPECT_EQ(bag.entries.size(), caption == QStringLiteral("New") ? 1 : 0);
    }
}

TEST(FolderBrowse, BrowseAsksTheChooserAndKeepsOnlyAPath) {
    FakeFolderDialog chooser;
    QWidget form;
    // Giving the control a parent lets the test check that the form is passed as the chooser's
    // owner; the form deletes the control.
    auto* control = new FolderBrowse(&form);
    control->setFolderDialog(&chooser);
    chooser.answers = {QStringLiteral("/home/user"), QString()};
    EXPECT_TRUE(control->Browse());
    EXPECT_EQ(control->FullName(), QStringLiteral("/home/user"));
    // Cancel, or a choice without a path: false, and the old path is gone.
    EXPECT_FALSE(control->Browse());
    // A failed browse still clears the path from the earlier successful one.
    EXPECT_TRUE(control->FullName().isEmpty());

    control->setStartDirectory(QStringLiteral("/srv/media"));
    control->setCaption(QStringLiteral("Snapshots"));
    control->setBrowseForPrinter(true);
    control->Browse();
    // Each Browse call, failed ones included, sends one request to the chooser.
    ASSERT_EQ(chooser.requests.size(), 3u);
    EXPECT_EQ(chooser.requests[0].owner, &form);
    EXPECT_EQ(chooser.requests[0].title, QStringLiteral("Folder Browser"));
    EXPECT_TRUE(chooser.requests[0].root.isEmpty());
    // The first request uses the defaults: the default caption as title, no root and flags 0x22.
    EXPECT_EQ(chooser.requests[0].flags, 0x0022u);
    EXPECT_EQ(chooser.requests[2].root, QStringLiteral("/srv/media"));
    EXPECT_EQ(chooser.requests[2].title, QStringLiteral("Snapshots"));
    // 0x2022 is BrowseForPrinter 0x2000 added to the default 0x22.
    EXPECT_EQ(chooser.requests[2].flags, 0x2022u);
}

TEST(FolderBrowse, KeepsAFixedSquare) {
    QWidget form;
    auto* control = new FolderBrowse(&form);
    control->resize(200, 80);
    EXPECT_EQ(control->size(), QSize(26, 26));
    // Both resize and setGeometry end at the same 26 by 26 size, whatever width and height are
    // asked for.
    control->setGeometry(5, 5, 3, 300);
    EXPECT_EQ(control->size(), QSize(26, 26));
}

}  // namespace
}  // namespace vidora::test
