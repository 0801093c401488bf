#pragma once

#include <QString>

namespace vidora {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// Modal message boxes.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                               MessageButtons buttons) = 0;
};

// For a platform without message boxes: nothing is shown, and the answer is the one that
// changes nothing (OK to a notice, No to a question).
class NullMessageBoxes : public MessageBoxes {
public:
    MessageAnswer show(const QString&, const QString&, MessageIcon,
                       MessageButtons buttons) override {
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
};

}  // namespace vidora
