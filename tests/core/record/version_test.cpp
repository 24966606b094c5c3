#include "core/record/version.h"

#include <gtest/gtest.h>

namespace {

// If this fails, every stored record has become unusable and the settings program must follow.
TEST(RecordVersion, IsTheOneThatStoredRecordsCarry) {
  EXPECT_EQ(PdGetCoreDataVersion(), 0x3D91'A491u);
}

}  // namespace
