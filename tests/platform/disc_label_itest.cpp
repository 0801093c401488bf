/*
 * Checks that the test environment's sample disc reads back its volume name.
 */
#include "TestEnvironment.h"
#include "platform/linux/DiscLabel.h"

#include <gtest/gtest.h>

namespace vidora {
namespace {

TEST(DiscLabelOfSampleDisc, IsItsVolumeName) {
    EXPECT_EQ(readDiscLabel(test::sampleDisc()), QString("VIDORA_SAMPLE"));
}

}  // namespace
}  // namespace vidora
