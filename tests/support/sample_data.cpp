/*
 * Writes the sample into a folder of the sandbox and loads it from there, each step failing on
 * complaints.
 */
#include "tests/support/sample_data.h"

#include <gmock/gmock.h>

#include "standins/data/load.h"
#include "standins/data/sample.h"
#include "tests/support/sandbox.h"

namespace zqr::test {

void load_sample() {
    ASSERT_THAT(standins::dat_write_sample("sample", kMarketDate), ::testing::IsEmpty());
    ASSERT_THAT(standins::dat_load_folder("sample"), ::testing::IsEmpty());
}

}  // namespace zqr::test
