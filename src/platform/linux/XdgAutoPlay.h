#pragma once

#include "platform/AutoPlay.h"

namespace vidora {

// The desktop's handler for inserted DVD-Video discs, per user: an application entry for the
// content type x-content/video-dvd in $XDG_DATA_HOME/applications, made that type's default in
// $XDG_CONFIG_HOME/mimeapps.list, the KDE Solid action "Play With Vidora" in
// $XDG_DATA_HOME/solid/actions, and the program's icon beside them. The folders are looked up
// at each call. A program path that is not valid UTF-8 or holds control characters is refused:
// no desktop entry can name it. Removing takes away exactly these and our id from
// mimeapps.list; a file that would come out unchanged is not rewritten.
class XdgAutoPlay : public AutoPlay {
public:
    static constexpr const char* kDesktopId = "vidora-autoplay.desktop";

    bool install(const QByteArray& executable) override;
    void remove() override;
};

}  // namespace vidora
