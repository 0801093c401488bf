#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace vidora {

// The design-time property page of the folder browse control: the eleven options that can be
// set from outside. It shows and changes the first of the selected controls only, addressing
// its properties by name.
class BrowseProperties : public QWidget {
    Q_OBJECT
public:
    // How the page writes a property that it changes; a form editor passes its own, so that the
    // change is recorded in the form. Plain QObject::setProperty otherwise.
    using PropertyWriter = std::function<void(QObject* control, const char* name, const QVariant&)>;

    explicit BrowseProperties(QWidget* parent = nullptr);

    // The editor selected these controls: the page shows the first one.
    void SelectionChanged(const QList<QObject*>& selectedControls);
    // Writes the page into the first selected control: the properties whose value it changes.
    void ApplyChanges();
    void setPropertyWriter(PropertyWriter writer) { writer_ = std::move(writer); }

    // Whether the user changed anything since the page was last filled or applied.
    bool Changed() const { return changed_; }

    QCheckBox* chkIncludeFiles;
    QCheckBox* chkBrowseForPrinter;
    QCheckBox* chkBrowseForComputer;
    QCheckBox* chkUseNewUI;
    QCheckBox* chkValidateSelection;
    QCheckBox* chkAllowEditBox;
    QCheckBox* chkDontGoBelowDomain;
    QCheckBox* chkOnlyFileSystemDirectories;
    QLabel* lblCaption;
    QLineEdit* txtCaption;
    QLabel* lblStartDirectory;
    QLineEdit* txtStartDirectory;
    QCheckBox* chkEnabled;

Q_SIGNALS:
    // The page was changed by the user (true) or filled or applied (false).
    void changedStateChanged(bool changed);

private:
    struct CheckBinding {
        QCheckBox* box;
        const char* property;
    };
    QList<CheckBinding> checks() const;
    void setChanged(bool changed);

    QPointer<QObject> control_;
    PropertyWriter writer_;
    bool changed_ = false;
    bool filling_ = false;
};

}  // namespace vidora
