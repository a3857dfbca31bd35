#pragma once
// A test whose prerequisite is missing (a SoundFont, a speech voice, an X
// server) is skipped when someone runs ctest by hand, but fails under the
// project's test command, which sets YORUKA_REQUIRE_ALL_TESTS=1: a needed test
// that did not run must never look like a pass.
#include <QtGlobal>
#include <gtest/gtest.h>

namespace yoruka::test {

inline bool allTestsRequired()
{
    return qEnvironmentVariableIntValue("YORUKA_REQUIRE_ALL_TESTS") != 0;
}

} // namespace yoruka::test

#define YORUKA_SKIP_OR_FAIL(reason)                             \
    do {                                                        \
        if (::yoruka::test::allTestsRequired())                 \
            FAIL() << "needed but cannot run here: " << reason; \
        GTEST_SKIP() << reason;                                 \
    } while (0)
