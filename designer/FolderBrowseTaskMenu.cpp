/*
 * Gives each folder browse control on a form a task menu with one action, which opens the
 * control's property page in a dialog. The factory makes a menu only for the task menu interface
 * and only for FolderBrowse objects. The action gathers the selected folder browse controls, hands
 * them to the page, and writes changes through the form's cursor so that each apply becomes one
 * undoable step.
 */
#include "FolderBrowseTaskMenu.h"

#include "folderbrowse/BrowseProperties.h"
#include "folderbrowse/FolderBrowse.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>

namespace vidora {

FolderBrowseTaskMenu::FolderBrowseTaskMenu(FolderBrowse* control, QObject* parent)
    : QObject(parent), control_(control) {
    // The action is a child of this menu, so it is deleted along with it.
    editAction_ = new QAction(QStringLiteral("Edit Folder Browse Properties..."), this);
    connect(editAction_, &QAction::triggered, this, &FolderBrowseTaskMenu::editProperties);
}

// Only FolderBrowse widgets among the form's selection are taken; other selected widgets are
// skipped. When none are found, or the control is not on a form, the menu's own control is used.
// The result is empty only when that control is null.
QList<QObject*> FolderBrowseTaskMenu::selectedControls() const {
    QList<QObject*> selected;
    if (QDesignerFormWindowInterface* form =
            QDesignerFormWindowInterface::findFormWindow(control_)) {
        QDesignerFormWindowCursorInterface* cursor = form->cursor();
        for (int i = 0; i < cursor->selectedWidgetCount(); ++i)
            if (auto* control = qobject_cast<FolderBrowse*>(cursor->selectedWidget(i)))
                selected.append(control);
    }
    if (selected.isEmpty() && control_) selected.append(control_.data());
    return selected;
}

void FolderBrowseTaskMenu::editProperties() {
    const QList<QObject*> selected = selectedControls();
    if (selected.isEmpty()) return;
    // The dialog is modal over the control's window, or has no parent when the control is gone.
    QDialog dialog(control_ ? control_->window() : nullptr);
    dialog.setWindowTitle(QStringLiteral("BrowseProperties"));
    auto* page = new BrowseProperties(&dialog);
    QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(control_);
    // A writer is installed only when the control sits in a form window.
    if (form) {
        // Through the form, so that the change is saved and can be undone. A value back at its
        // default is a reset, so that the form stores only what differs from the defaults.
        page->setPropertyWriter([form](QObject* control, const char* name, const QVariant& value) {
            auto* widget = qobject_cast<QWidget*>(control);
            if (value == FolderBrowse::defaultValue(name))
                form->cursor()->resetWidgetProperty(widget, QLatin1String(name));
            else
                form->cursor()->setWidgetProperty(widget, QLatin1String(name), value);
        });
    }
    page->SelectionChanged(selected);
    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, &dialog);
    QPushButton* apply = buttons->button(QDialogButtonBox::Apply);
    // Apply starts disabled and then follows the page's changed state.
    apply->setEnabled(false);
    connect(page, &BrowseProperties::changedStateChanged, apply, &QPushButton::setEnabled);
    // One apply is one step of the form's undo history.
    const auto applyChanges = [form, page] {
        if (form) form->beginCommand(QStringLiteral("Change folder browse properties"));
        page->ApplyChanges();
        if (form) form->endCommand();
    };
    connect(apply, &QPushButton::clicked, page, applyChanges);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(page);
    layout->addWidget(buttons);
    // OK applies through the same path, and only when the page still reports a change. Cancel
    // keeps whatever was applied earlier.
    if (dialog.exec() == QDialog::Accepted && page->Changed()) applyChanges();
}

FolderBrowseTaskMenuFactory::FolderBrowseTaskMenuFactory(QExtensionManager* parent)
    : QExtensionFactory(parent) {}

QObject* FolderBrowseTaskMenuFactory::createExtension(QObject* object, const QString& iid,
                                                      QObject* parent) const {
    // Any other interface, or any object that is not a FolderBrowse, gets no extension from this
    // factory.
    if (iid != Q_TYPEID(QDesignerTaskMenuExtension)) return nullptr;
    if (auto* control = qobject_cast<FolderBrowse*>(object))
        return new FolderBrowseTaskMenu(control, parent);
    return nullptr;
}

}  // namespace vidora
