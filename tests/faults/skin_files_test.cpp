// Damaged skin files: start-up stops with a report that names the file and says what to do,
// and nothing crashes. The skins are the shipped ones, loaded by the real skin host.
#include "TestEnvironment.h"
#include "fakes/ProgramHarness.h"
#include "skinhost/QmlSkinMovie.h"
#include "skinhost/SkinLoadError.h"

#include <gtest/gtest.h>

#include <QFile>

namespace vidora::test {
namespace {

// Gives an empty array when the file cannot be opened.
QByteArray readAll(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// A failed ASSERT returns only from this helper, and the caller goes on.
void replace(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(out.write(bytes), bytes.size());
}

class SkinHarness : public ProgramHarness {
public:
    // Replaces the harness's small skin files with the shipped ones and writes valid settings, so
    // start-up gets as far as loading the skins.
    SkinHarness() {
        for (const char* file : {"Player.swf", "gui.hdr", "gui.bdy"}) {
            const QString name = QStringLiteral("/Resources/") + QLatin1String(file);
            replace(appDir.path() + name, readAll(test::appDir() + name));
        }
        writeConfig(validSettings());
    }
    bool startWithRealSkins() {
        Platform platform = fakePlatform();
        // Only the skin factory is real; every other service stays a fake of the harness.
        platform.makeSkin = [](QSize size) {
            return std::unique_ptr<SkinMovie>(std::make_unique<QmlSkinMovie>(size));
        };
        return startWith(std::move(platform), QString());
    }
};

TEST(SkinFiles, TheShippedSkinsStart) {
    SkinHarness h;
    EXPECT_TRUE(h.startWithRealSkins());
}

TEST(SkinFiles, ADamagedSkinFileIsNamedWithWhatToDo) {
    // Bytes that are neither empty nor a prefix of any skin file.
    const QByteArray notQml = "\x89PNG\r\n\x1a\n" + QByteArray(400, '\xC7');
    for (const char* file : {"Player.swf", "gui.hdr", "gui.bdy"}) {
        // Three files times four damages give twelve runs, each on a fresh harness.
        for (const char* damage : {"missing", "empty", "cut in half", "not a skin"}) {
            SCOPED_TRACE(std::string(file) + " " + damage);
            SkinHarness h;
            const QString path = h.appDir.path() + QStringLiteral("/Resources/") + file;
            const QByteArray whole = readAll(path);
            // Checks the shipped copy arrived before it is damaged, since readAll returns an empty
            // array on failure.
            ASSERT_GE(whole.size(), 108);
            const std::string kind = damage;
            if (kind == "missing") {
                ASSERT_TRUE(QFile::remove(path));
            } else {
                // Cut in half keeps the first size / 2 bytes, so a 1000-byte file leaves 500.
                replace(path, kind == "empty"         ? QByteArray()
                              : kind == "cut in half" ? whole.first(whole.size() / 2)
                                                      : notQml);
            }
            // Start-up must throw SkinLoadError; returning true or false both count as failure,
            // and any other exception fails the test.
            try {
                h.startWithRealSkins();
                ADD_FAILURE() << "start-up went on with a damaged skin";
            } catch (const SkinLoadError& error) {
                const QString report = QString::fromStdString(error.what());
                // The report must name the damaged file's full path and end with the reinstall
                // hint.
                EXPECT_TRUE(report.contains(path)) << report.toStdString();
                EXPECT_TRUE(
                    report.endsWith(QStringLiteral("Reinstall Vidora to restore its skin files.")))
                    << report.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace vidora::test
