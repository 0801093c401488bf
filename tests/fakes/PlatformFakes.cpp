/*
 * Each box is recorded and journaled before whileShown runs, then the next scripted answer is
 * returned, or No for a Yes/No box and Ok for any other.
 */
#include "fakes/PlatformFakes.h"

namespace vidora::test {

MessageAnswer FakeMessageBoxes::show(const QString& text, const QString& title, MessageIcon icon,
                                     MessageButtons buttons) {
    shown.push_back({text, title, icon, buttons});
    journal_.append(QStringLiteral("message:") + text);
    if (whileShown) whileShown();
    if (!answers.empty()) {
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

}  // namespace vidora::test
