#include "playback/PlaybackLog.h"

namespace vidora {

Q_LOGGING_CATEGORY(lcPlayback, "vidora.playback", QtWarningMsg)

}  // namespace vidora
