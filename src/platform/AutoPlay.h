#pragma once

#include <QByteArray>

namespace vidora {

// Registers the program with the desktop as the handler offered (or started) when a DVD-Video
// disc arrives, and as the "Play With Vidora" action of optical drives. `executable` is the
// full path of the running program as the file system holds it, which need not be valid text.
// Installing rewrites every entry (a moved program folder is picked up) and answers false,
// writing nothing, when the desktop's entries cannot name that path; removing takes away only
// what installing writes. Failures to write are not examined.
class AutoPlay {
public:
    virtual ~AutoPlay() = default;
    virtual bool install(const QByteArray& executable) = 0;
    virtual void remove() = 0;
};

// What the desktop shows for the program's entries, on every platform.
namespace autoplay {
inline constexpr char kActionText[] = "Play DVD";
inline constexpr char kProvider[] = "Quillmark Vidora";
inline constexpr char kDriveVerbText[] = "Play With Vidora";
}  // namespace autoplay

// For a platform without such a service: nothing is written, nothing removed.
class NullAutoPlay : public AutoPlay {
public:
    bool install(const QByteArray&) override { return true; }
    void remove() override {}
};

}  // namespace vidora
