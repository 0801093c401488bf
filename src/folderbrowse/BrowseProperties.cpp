/*
 * A property page that edits one selected control's browse flags, caption, start directory and
 * enabled state through Qt properties. SelectionChanged copies the first selected control's values
 * into the widgets with filling_ set. Clicks and user edits call setChanged(true), which emits
 * changedStateChanged. ApplyChanges writes back only the values that differ from the control's,
 * through writer_ when one is set or through setProperty otherwise, then clears the changed state.
 * checks() pairs each flag box with its property name and is shared by connecting, filling and
 * applying.
 */
#include "folderbrowse/BrowseProperties.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QVBoxLayout>

namespace vidora {

namespace {

QCheckBox* checkBox(const char* name, const char* caption, QWidget* parent) {
    // The caption is read as Latin-1 text; the object name lets the box be found by name.
    auto* box = new QCheckBox(QLatin1String(caption), parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

}  // namespace

BrowseProperties::BrowseProperties(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BrowseProperties"));
    setWindowTitle(QStringLiteral("BrowseProperties"));

    chkIncludeFiles = checkBox("chkIncludeFiles", "Include All Files", this);
    chkBrowseForPrinter = checkBox("chkBrowseForPrinter", "Browse For Printer", this);
    chkBrowseForComputer = checkBox("chkBrowseForComputer", "Browse For Computer", this);
    chkUseNewUI = checkBox("chkUseNewUI", "Use New UI", this);
    chkValidateSelection = checkBox("chkValidateSelection", "Validate Selection", this);
    chkAllowEditBox = checkBox("chkAllowEditBox", "Allow Edit Box", this);
    chkDontGoBelowDomain = checkBox("chkDontGoBelowDomain", "Dont Go Below Domain", this);
    chkOnlyFileSystemDirectories =
        checkBox("chkOnlyFileSystemDirectories", "Only File System Directories", this);
    lblCaption = new QLabel(QStringLiteral("Caption:"), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    txtCaption = new QLineEdit(this);
    txtCaption->setObjectName(QStringLiteral("txtCaption"));
    lblCaption->setBuddy(txtCaption);
    lblStartDirectory = new QLabel(QStringLiteral("StartDirectory:"), this);
    lblStartDirectory->setObjectName(QStringLiteral("lblStartDirectory"));
    txtStartDirectory = new QLineEdit(this);
    txtStartDirectory->setObjectName(QStringLiteral("txtStartDirectory"));
    lblStartDirectory->setBuddy(txtStartDirectory);
    chkEnabled = checkBox("chkEnabled", "Enabled", this);

    auto* flags = new QGridLayout;
    const QList<QCheckBox*> flagBoxes{chkIncludeFiles,      chkBrowseForPrinter,
                                      chkBrowseForComputer, chkUseNewUI,
                                      chkValidateSelection, chkAllowEditBox,
                                      chkDontGoBelowDomain, chkOnlyFileSystemDirectories};
    // Eight boxes in four rows, filled down the columns: i = 5 goes to row 1, column 1.
    for (int i = 0; i < flagBoxes.size(); ++i) flags->addWidget(flagBoxes.at(i), i % 4, i / 4);
    auto* texts = new QFormLayout;
    texts->addRow(lblCaption, txtCaption);
    texts->addRow(lblStartDirectory, txtStartDirectory);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(flags);
    layout->addLayout(texts);
    layout->addWidget(chkEnabled);
    layout->addStretch();

    for (const CheckBinding& binding : checks())
        connect(binding.box, &QCheckBox::clicked, this, [this] { setChanged(true); });
    connect(chkEnabled, &QCheckBox::clicked, this, [this] { setChanged(true); });
    for (QLineEdit* edit : {txtCaption, txtStartDirectory})
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (!filling_) setChanged(true);
        });
}

QList<BrowseProperties::CheckBinding> BrowseProperties::checks() const {
    return {{chkIncludeFiles, "IncludeFiles"},
            {chkBrowseForPrinter, "BrowseForPrinter"},
            {chkBrowseForComputer, "BrowseForComputer"},
            {chkUseNewUI, "UseNewUI"},
            {chkValidateSelection, "ValidateSelection"},
            {chkAllowEditBox, "AllowEditBox"},
            {chkDontGoBelowDomain, "DontGoBelowDomain"},
            {chkOnlyFileSystemDirectories, "OnlyFileSystemDirectories"}};
}

void BrowseProperties::SelectionChanged(const QList<QObject*>& selectedControls) {
    // Only the first selected control is edited; an empty selection leaves the widgets and the
    // changed state as they were.
    control_ = selectedControls.isEmpty() ? nullptr : selectedControls.first();
    if (!control_) return;
    filling_ = true;
    for (const CheckBinding& binding : checks())
        binding.box->setChecked(control_->property(binding.property).toBool());
    txtCaption->setText(control_->property("Caption").toString());
    txtStartDirectory->setText(control_->property("StartDirectory").toString());
    chkEnabled->setChecked(control_->property("Enabled").toBool());
    filling_ = false;
    // A freshly filled page counts as unchanged.
    setChanged(false);
}

void BrowseProperties::ApplyChanges() {
    // Without a control nothing is written and the changed state stays.
    if (!control_) return;
    const PropertyWriter write =
        writer_ ? writer_ : [](QObject* control, const char* name, const QVariant& value) {
            control->setProperty(name, value);
        };
    // Only what the page changes is written: a property the user left alone stays as the form
    // has it, stored or not.
    const auto writeChanged = [&](const char* name, const QVariant& value) {
        // A value equal to the control's current one is skipped, so untouched properties are never
        // written.
        if (control_->property(name) != value) write(control_, name, value);
    };
    for (const CheckBinding& binding : checks())
        writeChanged(binding.property, binding.box->isChecked());
    writeChanged("Caption", txtCaption->text());
    writeChanged("StartDirectory", txtStartDirectory->text());
    writeChanged("Enabled", chkEnabled->isChecked());
    setChanged(false);
}

void BrowseProperties::setChanged(bool changed) {
    // The signal is emitted on every call, even when the state does not change.
    changed_ = changed;
    Q_EMIT changedStateChanged(changed);
}

}  // namespace vidora
