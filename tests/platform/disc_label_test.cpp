/*
 * Tests that readDiscLabel returns an ISO image's volume name, and an empty string rather than
 * nullopt for an image without one. Anything holding no disc file system gives nullopt: zeros,
 * text, a folder, a missing file, an empty path, and a swap area with a label of its own. The
 * fixture gives each test its own temporary folder.
 */
#include "drives/IsoImage.h"
#include "platform/linux/DiscLabel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace vidora {
namespace {

class DiscLabelTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // Resolves a name inside this test's temporary folder.
    QString path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(DiscLabelTest, ALabelIsReadAndAMissingOneIsEmpty) {
    ASSERT_TRUE(test::makeIsoImage(path("movie.iso"), "MY_MOVIE"));
    ASSERT_TRUE(test::makeIsoImage(path("nameless.iso"), ""));
    EXPECT_EQ(readDiscLabel(path("movie.iso")), QString("MY_MOVIE"));
    // An unnamed disc must give a present but empty value, which is how it differs from an
    // unreadable one.
    const std::optional<QString> nameless = readDiscLabel(path("nameless.iso"));
    ASSERT_TRUE(nameless.has_value());
    EXPECT_EQ(*nameless, QString());
}

TEST_F(DiscLabelTest, WhatHoldsNoDiscFileSystemIsUnreadable) {
    QFile zeros(path("zeros.img"));
    // One MiB of zero bytes, with no file system signature anywhere.
    ASSERT_TRUE(zeros.open(QIODevice::WriteOnly) && zeros.resize(1 << 20));
    zeros.close();
    QFile text(path("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly) && text.write("no disc here\n") > 0);
    text.close();
    ASSERT_TRUE(QDir(dir_.path()).mkdir("VIDEO_TS"));
    // A labelled file system that no disc carries.
    QFile swap(path("swap.img"));
    ASSERT_TRUE(swap.open(QIODevice::WriteOnly) && swap.resize(64 * 1024));
    swap.close();
    const QString mkswap =
        QStandardPaths::findExecutable("mkswap", {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
    ASSERT_FALSE(mkswap.isEmpty());
    // Writes a swap signature labelled NOT_A_DISC, which the label reader must not report as a
    // disc's name.
    ASSERT_EQ(QProcess::execute(mkswap, {"-q", "-L", "NOT_A_DISC", swap.fileName()}), 0);

    for (const char* name : {"zeros.img", "notes.txt", "VIDEO_TS", "missing.iso", "swap.img"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readDiscLabel(path(name)), std::nullopt);
    }
    EXPECT_EQ(readDiscLabel(QString()), std::nullopt);
}

}  // namespace
}  // namespace vidora
