#pragma once

#include "ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace vidora::test {

// A runtime folder of the test's own (XDG_RUNTIME_DIR, owner-only), where the instance lock and
// the channel to a running program live; the old value comes back after the test.
class PrivateRuntimeFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment_.set("XDG_RUNTIME_DIR", dir_.path().toLocal8Bit());
    }

    QTemporaryDir dir_;

private:
    ScopedEnvironment environment_;
};

}  // namespace vidora::test
