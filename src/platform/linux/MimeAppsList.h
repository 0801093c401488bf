#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace vidora {

// `mimeapps` (the bytes of a mimeapps.list, which every program of the desktop shares) with
// `desktopId` made the first default program of `type` (`makeDefault`), or taken out of that
// type's defaults. Installing also takes our id out of the type's removed associations.
//
// The file is read as GLib reads it (groups, keys with the blanks around them dropped, lists
// split at unescaped ";", the last of a key's lines counts), but edited as bytes: only our id
// and its ";" go in or out of a list, a line that holds nothing else comes or goes whole, and
// every other byte stays as it was, also in a file that is not valid UTF-8, has CR LF line ends
// or no final line end. Where the type has no list in the defaults, or its last one is empty,
// ours goes on a line of its own at the end of the last defaults group, or of a new one at the
// end of the file after a blank line. Removing undoes exactly that: a defaults group that
// taking our line out leaves holding only blank lines goes, with one blank line before it. So
// adding and then removing our id gives back the file as it was, byte for byte, unless it held
// a defaults group with no lines at all. A file that would not change comes back as it is.
QByteArray withDefaultApplication(const QByteArray& mimeapps, QByteArrayView type,
                                  QByteArrayView desktopId, bool makeDefault);

}  // namespace vidora
