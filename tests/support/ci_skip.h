// Skipping a test for want of something this machine lacks (a locale, a
// tool): elsewhere a skip, in CI (CI=true in the environment) a failure,
// because there every test must run.
#pragma once

#include <gtest/gtest.h>

#include "support/test_environment.h"

#define SKIP_OR_FAIL_IN_CI(why)                                            \
    if (::testsupport::InCi()) {                                           \
        GTEST_FAIL() << (why) << " (CI=true: every test must run here)";   \
    } else                                                                 \
        GTEST_SKIP() << (why)
