/*
 * Describes the folder browse control to the form editor: its name, group, tool tip, help text,
 * header and icon. Every instance the editor places is put in design mode. The first call to
 * initialize registers a factory that gives each such control its task menu. domXml builds the
 * editor's default entry for the control, with one tool tip per property taken from the control's
 * own property table and descriptions.
 */
#include "FolderBrowsePlugin.h"

#include "FolderBrowseTaskMenu.h"
#include "folderbrowse/FolderBrowse.h"

#include <QApplication>
#include <QStyle>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QExtensionManager>

namespace vidora {

FolderBrowsePlugin::FolderBrowsePlugin(QObject* parent) : QObject(parent) {}

// Matches the class named in both the widget and the customwidget entries that domXml returns.
QString FolderBrowsePlugin::name() const {
    return QStringLiteral("vidora::FolderBrowse");
}

QString FolderBrowsePlugin::group() const {
    return QStringLiteral("Vidora");
}

QString FolderBrowsePlugin::toolTip() const {
    return FolderBrowse::description("Browse");
}

QString FolderBrowsePlugin::whatsThis() const {
    return QStringLiteral(
        "Shows the desktop's folder chooser when the form calls Browse(); "
        "FullName then holds the chosen folder.");
}

QString FolderBrowsePlugin::includeFile() const {
    return QStringLiteral("folderbrowse/FolderBrowse.h");
}

QIcon FolderBrowsePlugin::icon() const {
    return QApplication::style()->standardIcon(QStyle::SP_DirIcon);
}

QWidget* FolderBrowsePlugin::createWidget(QWidget* parent) {
    auto* control = new FolderBrowse(parent);
    control->setDesignMode(true);
    return control;
}

// The flag makes repeated calls do nothing, so the factory is registered at most once. Without a
// core or an extension manager, no task menu is registered, but the plugin still counts as
// initialized.
void FolderBrowsePlugin::initialize(QDesignerFormEditorInterface* core) {
    if (initialized_) return;
    if (core && core->extensionManager()) {
        QExtensionManager* manager = core->extensionManager();
        manager->registerExtensions(new FolderBrowseTaskMenuFactory(manager),
                                    Q_TYPEID(QDesignerTaskMenuExtension));
    }
    initialized_ = true;
}

QString FolderBrowsePlugin::domXml() const {
    // The editor shows each property's description as its tool tip.
    QString tips;
    // Walks the properties by index from 0 up to PropertyCount. Each description is HTML-escaped
    // so that a "<" or "&" in it cannot break the XML; the property names are inserted as they
    // are.
    for (int i = 0; i < FolderBrowse::PropertyCount; ++i) {
        const char* property = FolderBrowse::propertyInfo(FolderBrowse::Property(i)).name;
        tips +=
            QStringLiteral("   <tooltip name=\"%1\">%2</tooltip>\n")
                .arg(QLatin1String(property), FolderBrowse::description(property).toHtmlEscaped());
    }
    // The tool tip lines fill %1 inside propertyspecifications; FolderBrowse1 is the object name a
    // newly placed control gets.
    return QStringLiteral(
               "<ui language=\"c++\">\n"
               " <widget class=\"vidora::FolderBrowse\" name=\"FolderBrowse1\"/>\n"
               " <customwidgets>\n"
               "  <customwidget>\n"
               "   <class>vidora::FolderBrowse</class>\n"
               "   <propertyspecifications>\n%1"
               "   </propertyspecifications>\n"
               "  </customwidget>\n"
               " </customwidgets>\n"
               "</ui>\n")
        .arg(tips);
}

}  // namespace vidora
