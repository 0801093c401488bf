#pragma once

#include <QLatin1String>

namespace vidora {

// The options dialog's pages name their controls as they make them: the name is how the
// dialog's rules and the tests find a control.
template <typename Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

}  // namespace vidora
