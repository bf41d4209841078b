#pragma once

#include <cstdint>

namespace Benchmarks {

/// How often this thread has called `operator new`.
int64_t AllocationCount();

}
