#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vidora {

// The texts of the desktop files that register the program for inserted DVD-Video discs.

// `text` as the value of a string key of a desktop file: backslash, newline, tab and carriage
// return escaped.
QString desktopStringValue(const QString& text);

// `text` as one argument of an Exec key: in double quotes, with the characters that keep a
// meaning inside them escaped, "%" doubled so that it is no field code, and then escaped as any
// string value. A folder name holding blanks, quotes or "$" stays one argument and runs nothing
// else.
QString desktopExecArgument(const QString& text);

// `path` (as the file system holds it) as the desktop's entries can name it: valid UTF-8 without
// control characters. None for any other path, which no desktop entry can hold.
std::optional<QString> desktopEntryPath(const QByteArray& path);

// The application entry that the desktop offers (or starts) for an inserted DVD-Video disc: it
// is handed the disc's mount point (%f). `icon` may be empty. Both entries start the program
// through /bin/sh, which is handed its path as an argument: GLib looks for the first word of
// Exec as a program before it reads the field codes, so a path holding "%" (written "%%")
// would not be found if it stood there itself.
QString autoPlayDesktopEntry(const QString& executable, const QString& icon);

// The KDE Solid action "Play With Vidora" on optical discs holding DVD-Video: it is handed the
// disc's device (%d).
QString driveActionEntry(const QString& executable, const QString& icon);

}  // namespace vidora
