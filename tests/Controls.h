#pragma once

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

}  // namespace vidora::test
