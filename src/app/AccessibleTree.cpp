#include "app/AccessibleTree.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>
#include <QWidget>

namespace vidora {

namespace {

constexpr const char* kHidden = "vidoraHiddenFromAssistiveTechnology";

bool marked(const QObject* object) {
    return object->property(kHidden).toBool();
}

// A marked widget: no name, no role, no children, never on screen.
class UnseenWidget final : public QAccessibleWidget {
public:
    explicit UnseenWidget(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

// A widget holding marked widgets: its children are the others that are not hidden.
class FilteredWidget final : public QAccessibleWidget {
public:
    explicit FilteredWidget(QWidget* widget)
        : QAccessibleWidget(widget,
                            widget->isWindow() ? QAccessible::Window : QAccessible::Client) {}
    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = shown();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child == nullptr ? -1
                                : int(shown().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> shown() const {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child == nullptr || child->isWindow() || child->isHidden() || marked(child) ||
                qobject_cast<QMenu*>(child) != nullptr)
                continue;
            children << child;
        }
        return children;
    }
};

QAccessibleInterface* accessibleFor(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    if (marked(widget)) return new UnseenWidget(widget);
    for (const QObject* child : widget->children()) {
        if (child->isWidgetType() && marked(child)) return new FilteredWidget(widget);
    }
    return nullptr;
}

}  // namespace

void hideFromAssistiveTechnology(QWidget* widget) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)installed;
    widget->setProperty(kHidden, true);
    // Interfaces made before the mark (Qt makes one when a caption is set while the widget is
    // built) go: the next query makes them anew, hidden, and the parent's without it.
    for (QWidget* made : {widget, widget->parentWidget()}) {
        if (made == nullptr) continue;
        if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
}

}  // namespace vidora
