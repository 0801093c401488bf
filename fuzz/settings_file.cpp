// The settings file reader over any bytes, and its round trip: a file that loads, written back
// and read again, gives the same settings and the same bytes.
#include "FuzzSupport.h"
#include "settings/SettingsFile.h"

using namespace vidora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString file = fuzz::scratchDir().filePath(QStringLiteral("Config.cfg"));
    fuzz::writeWhole(file, fuzz::bytesOf(data, size));

    AppSettings loaded;
    bool opened = false;
    try {
        readSettingsFile(file, loaded, [&] { opened = true; });
    } catch (const SettingsLoadError&) {
        FUZZ_CHECK(opened);  // the file exists: only its content can fail the load
        return 0;
    }

    // Whatever loaded can be written (a refusal here would be an uncaught exception).
    const QString copy = fuzz::scratchDir().filePath(QStringLiteral("Copy.cfg"));
    writeSettingsFile(copy, loaded);
    AppSettings reread;
    readSettingsFile(copy, reread, {});
    FUZZ_CHECK(reread == loaded);
    FUZZ_CHECK(formatSettings(reread) == formatSettings(loaded));
    return 0;
}
