#pragma once

#include <cstddef>
#include <functional>

namespace Engine::Jobs {

/// Runs `work` once for each index below `count`, on this thread and a few workers beside it, and returns when all
/// have run. For work that a frame waits for and that splits into pieces which share nothing that they change: each
/// piece may run on any thread, and in any order. What a piece throws comes out here, once all have run; where several
/// threw, the lowest index's.
void ForEach(size_t count, const std::function<void(size_t)>& work);

/// How many threads `ForEach` shares its work between, this one included.
int Threads();

}
