#pragma once

#include <QString>

#include <functional>

namespace vidora::test {

// The program folder of this build (executable, Resources, Lang, Splash.spl).
QString appDir();
// The sample DVD-Video image made by the build.
QString sampleDisc();
// The source tree.
QString sourceDir();

// Runs the Qt event loop until `done` answers true or `timeoutMs` passes; returns `done()`.
bool waitUntil(const std::function<bool()>& done, int timeoutMs);

// For what must not happen: runs the Qt event loop for `ms` and answers whether `state` held
// throughout, stopping at the first time it does not. A busy machine can only make it look
// less, never fail a sound program.
bool holdsFor(const std::function<bool()>& state, int ms);

}  // namespace vidora::test
