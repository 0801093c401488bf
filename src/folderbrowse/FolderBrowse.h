#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>

namespace vidora {

class FolderDialog;
class PropertyBag;

// A small control around the desktop's folder chooser: a form places one on itself, sets the
// options, calls Browse() and reads FullName. Stored in forms under the class name
// "Telmira.FolderBrowse". The outputs (FolderName ... FileArchived) are written only by the
// control: setting one from outside throws FolderBrowseError (382 at run time, 387 in design
// mode) and changes nothing. Property descriptions are class infos named after the property.
class FolderBrowse : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("StoredClassName", "Telmira.FolderBrowse")
    Q_CLASSINFO("Enabled",
                "Returns/sets a value that determines whether an object can respond to "
                "user-generated events.")
    Q_CLASSINFO("FolderName", "The folder (directory name)")
    Q_CLASSINFO("FileName", "The File name (if browsing for a file)")
    Q_CLASSINFO("FullName", "The full path and file name to the file/folder")
    Q_CLASSINFO("DisplayName", "File/Folders display name")
    Q_CLASSINFO("FileReadOnly", "Is the file read only")
    Q_CLASSINFO("FileHidden", "Is the file a hidden file")
    Q_CLASSINFO("FileSystem", "Is the file a system file")
    Q_CLASSINFO("FileCompressed", "Is the file compressed")
    Q_CLASSINFO("FileArchived", "Is the file archived")
    Q_CLASSINFO("StartDirectory", "The directory to start browsing from")
    Q_CLASSINFO("Caption", "Sets the caption of the Folder/File Browser")
    Q_CLASSINFO("OnlyFileSystemDirectories", "Only file system directories")
    Q_CLASSINFO("DontGoBelowDomain", "No network folders below domain level")
    Q_CLASSINFO("AllowEditBox", "Allows user to rename selection")
    Q_CLASSINFO("ValidateSelection", "Insist on valid edit box result (or CANCEL)")
    Q_CLASSINFO("UseNewUI",
                "Setting this flag provides the user with a larger dialog box that can be "
                "resized.  It has several new capabilities including: dialog box, reordering, "
                "context menus, new folders, drag and drop capability within the delete, and "
                "other context menu commands.")
    Q_CLASSINFO("BrowseForComputer", "Only returns computers")
    Q_CLASSINFO("BrowseForPrinter", "Only returns printers")
    Q_CLASSINFO("IncludeFiles", "Browse for Everything")
    Q_CLASSINFO("Browse", "Starts the File/Folder Browse Dialog")

    // The settable ones can be reset to their defaults, so that a form editor stores only what
    // differs from them.
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledProperty RESET resetEnabledProperty)
    Q_PROPERTY(QString FolderName READ FolderName)
    Q_PROPERTY(QString FileName READ FileName)
    Q_PROPERTY(QString FullName READ FullName)
    Q_PROPERTY(QString DisplayName READ DisplayName)
    Q_PROPERTY(bool FileReadOnly READ FileReadOnly)
    Q_PROPERTY(bool FileHidden READ FileHidden)
    Q_PROPERTY(bool FileSystem READ FileSystem)
    Q_PROPERTY(bool FileCompressed READ FileCompressed)
    Q_PROPERTY(bool FileArchived READ FileArchived)
    Q_PROPERTY(QString StartDirectory READ StartDirectory WRITE setStartDirectory RESET
                   resetStartDirectory)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption RESET resetCaption)
    Q_PROPERTY(bool OnlyFileSystemDirectories READ OnlyFileSystemDirectories WRITE
                   setOnlyFileSystemDirectories RESET resetOnlyFileSystemDirectories)
    Q_PROPERTY(bool DontGoBelowDomain READ DontGoBelowDomain WRITE setDontGoBelowDomain RESET
                   resetDontGoBelowDomain)
    Q_PROPERTY(bool AllowEditBox READ AllowEditBox WRITE setAllowEditBox RESET resetAllowEditBox)
    Q_PROPERTY(bool ValidateSelection READ ValidateSelection WRITE setValidateSelection RESET
                   resetValidateSelection)
    Q_PROPERTY(bool UseNewUI READ UseNewUI WRITE setUseNewUI RESET resetUseNewUI)
    Q_PROPERTY(bool BrowseForComputer READ BrowseForComputer WRITE setBrowseForComputer RESET
                   resetBrowseForComputer)
    Q_PROPERTY(bool BrowseForPrinter READ BrowseForPrinter WRITE setBrowseForPrinter RESET
                   resetBrowseForPrinter)
    Q_PROPERTY(bool IncludeFiles READ IncludeFiles WRITE setIncludeFiles RESET resetIncludeFiles)

public:
    // The twenty properties in declaration order, which is also the order of the store.
    enum Property {
        EnabledProperty,
        FolderNameProperty,
        FileNameProperty,
        FullNameProperty,
        DisplayNameProperty,
        FileReadOnlyProperty,
        FileHiddenProperty,
        FileSystemProperty,
        FileCompressedProperty,
        FileArchivedProperty,
        StartDirectoryProperty,
        CaptionProperty,
        OnlyFileSystemDirectoriesProperty,
        DontGoBelowDomainProperty,
        AllowEditBoxProperty,
        ValidateSelectionProperty,
        UseNewUIProperty,
        BrowseForComputerProperty,
        BrowseForPrinterProperty,
        IncludeFilesProperty,
        PropertyCount
    };
    struct PropertyInfo {
        const char* name;
        QVariant defaultValue;
        bool settable;  // false: written only by the control
    };
    static const PropertyInfo& propertyInfo(Property property);
    // The default of the property named `name`; invalid for a name that is none of the twenty.
    static QVariant defaultValue(const char* name);
    // The description text a form editor shows for a property or for Browse.
    static QString description(const char* name);

    explicit FolderBrowse(QWidget* parent = nullptr);

    // Shows the folder chooser; true when a folder with a file-system path was chosen, which
    // FullName then holds. FullName is replaced either way.
    Q_INVOKABLE bool Browse();
    // The chooser's flags from the options: 0x0022 with the defaults.
    unsigned GetBrowseFlags() const;

    // Every property back to its default (a new instance).
    void InitProperties();
    // Every property from the store under its own name; the default for a missing entry and for
    // one of another type.
    void ReadProperties(const PropertyBag& bag);
    // Every property into the store under its own name, with its default.
    void WriteProperties(PropertyBag& bag) const;

    // A form editor hosts this instance: refused sets fail with 387 instead of 382.
    void setDesignMode(bool designMode) { designMode_ = designMode; }
    bool designMode() const { return designMode_; }
    // The chooser Browse() shows; the desktop's own unless set. Not owned.
    void setFolderDialog(FolderDialog* dialog) { dialog_ = dialog; }

    bool Enabled() const { return bool_(EnabledProperty); }
    QString FolderName() const { return text(FolderNameProperty); }
    QString FileName() const { return text(FileNameProperty); }
    QString FullName() const { return text(FullNameProperty); }
    QString DisplayName() const { return text(DisplayNameProperty); }
    bool FileReadOnly() const { return bool_(FileReadOnlyProperty); }
    bool FileHidden() const { return bool_(FileHiddenProperty); }
    bool FileSystem() const { return bool_(FileSystemProperty); }
    bool FileCompressed() const { return bool_(FileCompressedProperty); }
    bool FileArchived() const { return bool_(FileArchivedProperty); }
    QString StartDirectory() const { return text(StartDirectoryProperty); }
    QString Caption() const { return text(CaptionProperty); }
    bool OnlyFileSystemDirectories() const { return bool_(OnlyFileSystemDirectoriesProperty); }
    bool DontGoBelowDomain() const { return bool_(DontGoBelowDomainProperty); }
    bool AllowEditBox() const { return bool_(AllowEditBoxProperty); }
    bool ValidateSelection() const { return bool_(ValidateSelectionProperty); }
    bool UseNewUI() const { return bool_(UseNewUIProperty); }
    bool BrowseForComputer() const { return bool_(BrowseForComputerProperty); }
    bool BrowseForPrinter() const { return bool_(BrowseForPrinterProperty); }
    bool IncludeFiles() const { return bool_(IncludeFilesProperty); }

    // `Enabled` is the control's own option, stored and saved; it is not the widget's enabled
    // state and nothing consults it.
    void setEnabledProperty(bool value) { set(EnabledProperty, value); }
    void setStartDirectory(const QString& value) { set(StartDirectoryProperty, value); }
    void setCaption(const QString& value) { set(CaptionProperty, value); }
    void setOnlyFileSystemDirectories(bool value) { set(OnlyFileSystemDirectoriesProperty, value); }
    void setDontGoBelowDomain(bool value) { set(DontGoBelowDomainProperty, value); }
    void setAllowEditBox(bool value) { set(AllowEditBoxProperty, value); }
    void setValidateSelection(bool value) { set(ValidateSelectionProperty, value); }
    void setUseNewUI(bool value) { set(UseNewUIProperty, value); }
    void setBrowseForComputer(bool value) { set(BrowseForComputerProperty, value); }
    void setBrowseForPrinter(bool value) { set(BrowseForPrinterProperty, value); }
    void setIncludeFiles(bool value) { set(IncludeFilesProperty, value); }

    // Back to the default, as a set would put it.
    void resetEnabledProperty() { reset(EnabledProperty); }
    void resetStartDirectory() { reset(StartDirectoryProperty); }
    void resetCaption() { reset(CaptionProperty); }
    void resetOnlyFileSystemDirectories() { reset(OnlyFileSystemDirectoriesProperty); }
    void resetDontGoBelowDomain() { reset(DontGoBelowDomainProperty); }
    void resetAllowEditBox() { reset(AllowEditBoxProperty); }
    void resetValidateSelection() { reset(ValidateSelectionProperty); }
    void resetUseNewUI() { reset(UseNewUIProperty); }
    void resetBrowseForComputer() { reset(BrowseForComputerProperty); }
    void resetBrowseForPrinter() { reset(BrowseForPrinterProperty); }
    void resetIncludeFiles() { reset(IncludeFilesProperty); }

    // The refused sets: they always throw FolderBrowseError.
    void setFolderName(const QString&) { refuse(); }
    void setFileName(const QString&) { refuse(); }
    void setFullName(const QString&) { refuse(); }
    void setDisplayName(const QString&) { refuse(); }
    void setFileReadOnly(bool) { refuse(); }
    void setFileHidden(bool) { refuse(); }
    void setFileSystem(bool) { refuse(); }
    void setFileCompressed(bool) { refuse(); }
    void setFileArchived(bool) { refuse(); }

    QSize sizeHint() const override { return {kSide, kSide}; }

Q_SIGNALS:
    // A property was set from outside, so that a container saves it.
    void propertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kSide = 26;

    bool bool_(Property property) const { return values_[property].toBool(); }
    QString text(Property property) const { return values_[property].toString(); }
    void set(Property property, const QVariant& value);
    void reset(Property property) { set(property, propertyInfo(property).defaultValue); }
    [[noreturn]] void refuse() const;

    QVariant values_[PropertyCount];
    bool designMode_ = false;
    FolderDialog* dialog_ = nullptr;
};

}  // namespace vidora
