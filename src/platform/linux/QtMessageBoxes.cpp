/*
 * Shows one modal QMessageBox and blocks until the user answers. The text is shown as plain text,
 * with carriage returns turned into line feeds, and the icon is mapped from MessageIcon. The box
 * offers either Yes and No or a single Ok button.
 */
#include "platform/linux/QtMessageBoxes.h"

#include <QMessageBox>

namespace vidora {

MessageAnswer QtMessageBoxes::show(const QString& text, const QString& title, MessageIcon icon,
                                   MessageButtons buttons) {
    QMessageBox box;
    box.setTextFormat(Qt::PlainText);
    // A lone carriage return separates lines in the program's messages.
    box.setText(QString(text).replace(QChar(13), QChar(10)));
    box.setWindowTitle(title);
    switch (icon) {
        case MessageIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MessageIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageIcon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
    }
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Any answer but the Yes button counts as No.
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    // Every other button set gets a single Ok button, and the answer is Ok however the box was
    // closed.
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

}  // namespace vidora
