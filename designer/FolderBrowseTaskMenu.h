#pragma once

#include <QAction>
#include <QPointer>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>

namespace vidora {

class FolderBrowse;

// The task menu of a folder browse control in the form editor: one entry that opens the
// property page for the selected controls.
class FolderBrowseTaskMenu : public QObject, public QDesignerTaskMenuExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)
public:
    FolderBrowseTaskMenu(FolderBrowse* control, QObject* parent);

    QAction* preferredEditAction() const override { return editAction_; }
    QList<QAction*> taskActions() const override { return {editAction_}; }

    // The selected folder browse controls, the one this menu belongs to when the form has no
    // such selection.
    QList<QObject*> selectedControls() const;
    // Shows the property page modally and applies it on OK or Apply.
    void editProperties();

private:
    QPointer<FolderBrowse> control_;
    QAction* editAction_;
};

class FolderBrowseTaskMenuFactory : public QExtensionFactory {
    Q_OBJECT
public:
    explicit FolderBrowseTaskMenuFactory(QExtensionManager* parent = nullptr);

protected:
    QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override;
};

}  // namespace vidora
