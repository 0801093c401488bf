/*
 * Implements the folder browse control. Twenty property values live in a QVariant array indexed by
 * the Property enum, and a static table in the same order gives each value its name, its default
 * and whether it may be set from outside. InitProperties, ReadProperties and WriteProperties walk
 * that table to reset the values or to move them through a PropertyBag by name. Setters go through
 * set(), which stores the value and emits propertyChanged. Browse() builds a request from the
 * options and their flags, asks a dialog and stores the answer in FullName.
 */
#include "folderbrowse/FolderBrowse.h"

#include "folderbrowse/FolderBrowseError.h"
#include "folderbrowse/PropertyBag.h"
#include "platform/FolderDialog.h"
#include "platform/linux/QtFolderDialog.h"

#include <QMetaClassInfo>
#include <QPainter>
#include <QStyle>

#include <array>

namespace vidora {

namespace {

// The row order must match the Property enum, because rows are looked up by enum value. A row out
// of place would give a property another property's name and default.
const std::array<FolderBrowse::PropertyInfo, FolderBrowse::PropertyCount>& propertyTable() {
    static const std::array<FolderBrowse::PropertyInfo, FolderBrowse::PropertyCount> table{{
        {"Enabled", true, true},
        {"FolderName", QString(), false},
        {"FileName", QString(), false},
        {"FullName", QString(), false},
        {"DisplayName", QString(), false},
        {"FileReadOnly", false, false},
        {"FileHidden", false, false},
        {"FileSystem", false, false},
        {"FileCompressed", false, false},
        {"FileArchived", false, false},
        {"StartDirectory", QString(), true},
        {"Caption", QStringLiteral("Folder Browser"), true},
        {"OnlyFileSystemDirectories", false, true},
        {"DontGoBelowDomain", true, true},
        {"AllowEditBox", false, true},
        {"ValidateSelection", true, true},
        {"UseNewUI", false, true},
        {"BrowseForComputer", false, true},
        {"BrowseForPrinter", false, true},
        {"IncludeFiles", false, true},
    }};
    return table;
}

struct FlagOf {
    FolderBrowse::Property property;
    unsigned flag;
};

constexpr std::array<FlagOf, 8> kFlags{{
    {FolderBrowse::OnlyFileSystemDirectoriesProperty, BrowseFlag::OnlyFileSystemDirectories},
    {FolderBrowse::DontGoBelowDomainProperty, BrowseFlag::DontGoBelowDomain},
    {FolderBrowse::AllowEditBoxProperty, BrowseFlag::AllowEditBox},
    {FolderBrowse::ValidateSelectionProperty, BrowseFlag::ValidateSelection},
    {FolderBrowse::UseNewUIProperty, BrowseFlag::UseNewUI},
    {FolderBrowse::BrowseForComputerProperty, BrowseFlag::BrowseForComputer},
    {FolderBrowse::BrowseForPrinterProperty, BrowseFlag::BrowseForPrinter},
    {FolderBrowse::IncludeFilesProperty, BrowseFlag::IncludeFiles},
}};

// A stored value of the property's own type; anything else counts as missing, so the default.
// Nothing is converted: an empty text is no "false", a number no text.
QVariant ofType(const QVariant& value, const QVariant& defaultValue) {
    // Compares exact types only. A stored QString "false" for DontGoBelowDomain yields its default
    // true, and a stored int for Caption yields "Folder Browser".
    return value.metaType() == defaultValue.metaType() ? value : defaultValue;
}

}  // namespace

const FolderBrowse::PropertyInfo& FolderBrowse::propertyInfo(Property property) {
    // at() checks the index, so a value outside 0..PropertyCount-1 throws std::out_of_range
    // instead of reading past the table.
    return propertyTable().at(property);
}

QVariant FolderBrowse::defaultValue(const char* name) {
    for (const PropertyInfo& property : propertyTable())
        if (qstrcmp(property.name, name) == 0) return property.defaultValue;
    return {};
}

QString FolderBrowse::description(const char* name) {
    const QMetaObject& meta = staticMetaObject;
    // Any class info answers here, so "Browse" and "StoredClassName" also return texts. An unknown
    // name gives an empty string.
    const int index = meta.indexOfClassInfo(name);
    return index < 0 ? QString() : QString::fromUtf8(meta.classInfo(index).value());
}

FolderBrowse::FolderBrowse(QWidget* parent) : QWidget(parent) {
    // The control keeps a fixed square whatever its container asks.
    setFixedSize(kSide, kSide);
    InitProperties();
}

void FolderBrowse::InitProperties() {
    for (int i = 0; i < PropertyCount; ++i) values_[i] = propertyTable().at(i).defaultValue;
}

void FolderBrowse::ReadProperties(const PropertyBag& bag) {
    for (int i = 0; i < PropertyCount; ++i) {
        const PropertyInfo& property = propertyTable().at(i);
        // Outputs such as FullName are read from the store too. This bypasses the refused setters,
        // because values_ is written directly.
        values_[i] = ofType(bag.ReadProperty(QLatin1String(property.name), property.defaultValue),
                            property.defaultValue);
    }
}

void FolderBrowse::WriteProperties(PropertyBag& bag) const {
    for (int i = 0; i < PropertyCount; ++i) {
        const PropertyInfo& property = propertyTable().at(i);
        // Writes the outputs as well. Under the PropertyBag contract, a value equal to its default
        // is left out of the store.
        bag.WriteProperty(QLatin1String(property.name), values_[i], property.defaultValue);
    }
}

void FolderBrowse::set(Property property, const QVariant& value) {
    // This checks neither the type nor the settable flag, and the signal fires even when the value
    // is unchanged. reset() also goes through here.
    values_[property] = value;
    Q_EMIT propertyChanged(QLatin1String(propertyTable().at(property).name));
}

void FolderBrowse::refuse() const {
    throw FolderBrowseError(designMode_ ? FolderBrowseError::kSetInDesignMode
                                        : FolderBrowseError::kSetAtRunTime);
}

unsigned FolderBrowse::GetBrowseFlags() const {
    unsigned flags = 0;
    for (const FlagOf& entry : kFlags)
        if (bool_(entry.property)) flags |= entry.flag;
    return flags;
}

bool FolderBrowse::Browse() {
    FolderDialogRequest request;
    request.owner = window();
    request.root = StartDirectory();
    request.title = Caption();
    request.flags = GetBrowseFlags();
    // One desktop dialog is shared by every instance. It is constructed on the first Browse()
    // call, even when dialog_ is set.
    static QtFolderDialog desktopDialog;
    FolderDialog& dialog = dialog_ ? *dialog_ : desktopDialog;
    // The answer is stored directly rather than through set(), so no propertyChanged fires. An
    // empty answer empties FullName, and the other outputs keep their values.
    values_[FullNameProperty] = dialog.chooseFolder(request);
    return !FullName().isEmpty();
}

void FolderBrowse::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QIcon icon = style()->standardIcon(QStyle::SP_DirIcon, nullptr, this);
    // Leaves a 3-pixel margin on each side, so the 26-pixel square holds a 20 by 20 icon.
    icon.paint(&painter, rect().adjusted(3, 3, -3, -3));
}

}  // namespace vidora
