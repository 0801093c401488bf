#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <stdexcept>

namespace vidora::test {

// A window's control by its object name, as a test of the user interface finds it: the windows
// keep their controls to themselves.
template <typename Control = QObject>
Control* control(QObject& window, const char* name) {
    auto* found = window.findChild<Control*>(QLatin1String(name));
    if (found == nullptr) throw std::logic_error(std::string("no control named ") + name);
    return found;
}

// The controls of a window that share a name (the items of a menu made from a list), in the
// order they were made.
template <typename Control = QObject>
QList<Control*> controls(QObject& window, const char* name) {
    return window.findChildren<Control*>(QLatin1String(name));
}

}  // namespace vidora::test
