#pragma once

#include <QByteArray>
#include <QString>

namespace vidora {

// The INI lookup on a pack's bytes (UTF-8, or Latin-1 when they are not valid UTF-8; lines end in
// CR LF, LF or CR). Section and key names are matched without regard to case; the first matching
// entry in file order wins, also across repeated sections; blanks around the value are dropped,
// one pair of enclosing single or double quotes is removed, a NUL ends the value (blanks before
// it dropped too) and the value is cut to 499 characters. A key present with an empty value gives
// the empty text; `defaultValue` when the section or key is missing. Lines without "=" (comments
// among them) are no entries.
QString lookupIniValue(const QByteArray& content, const QString& section, const QString& key,
                       const QString& defaultValue);

}  // namespace vidora
