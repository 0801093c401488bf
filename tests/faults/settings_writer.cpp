// A helper process of the fault tests: replaces the settings file named on its command line,
// alternately with the short and the long settings, until it is killed. It prints "ready" after
// its first write.
#include "SettingsSamples.h"
#include "settings/SettingsFile.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_writer <settings file>\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const vidora::AppSettings samples[] = {vidora::test::longSettings(),
                                           vidora::test::shortSettings()};
    for (unsigned long round = 0;; ++round) {
        vidora::writeSettingsFile(file, samples[round % 2]);
        if (round == 0) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
