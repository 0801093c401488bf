#pragma once

#include <QString>

namespace vidora {

// The texts of the desktop files that register the program for inserted DVD-Video discs.

// `text` as the value of a string key of a desktop file: backslash, newline, tab and carriage
// return escaped.
QString desktopStringValue(const QString& text);

// `program` as the first word of an Exec key: always in double quotes, with the characters
// that keep a meaning inside them escaped, "%" doubled so that it is no field code, and then
// escaped as any string value. A folder name holding blanks, quotes or "$" stays one word and
// runs nothing else.
QString desktopExecProgram(const QString& program);

// The application entry that the desktop offers (or starts) for an inserted DVD-Video disc: it
// is handed the disc's mount point (%f). `icon` may be empty.
QString autoPlayDesktopEntry(const QString& executable, const QString& icon);

// The KDE Solid action "Play With Vidora" on optical discs holding DVD-Video: it is handed the
// disc's device (%d).
QString driveActionEntry(const QString& executable, const QString& icon);

}  // namespace vidora
