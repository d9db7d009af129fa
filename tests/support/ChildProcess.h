#pragma once

// Another process for tests that need one (POSIX only).

#include "tests/support/PlatformHooks.h"  // FileHolder, a child process here

namespace ostrel::test {

// Runs body in a child process; returns the child's exit status (the body's result, 99 on a crash).
int RunInChild(int (*body)(void*), void* context);

}  // namespace ostrel::test
