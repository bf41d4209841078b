#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace Engine::Jobs {

/// Runs `work` once for each index below `count`, on this thread and a few workers beside it, and returns when all
/// have run. For work that a frame waits for and that splits into pieces which share nothing that they change: each
/// piece may run on any thread, and in any order, and may itself split its work so. What a piece throws comes out
/// here, once all have run; where several threw, the lowest index's.
void ForEach(size_t count, const std::function<void(size_t)>& work);

/// Work that a worker takes up when it is free, while this thread goes on.
class Job {
public:
    virtual ~Job() = default;
    virtual bool IsDone() const = 0;
    /// Runs it on this thread if no worker has taken it up yet. What it threw comes out here.
    virtual void Wait() = 0;
    /// Lets go of what no thread has taken up yet, and waits for what one has. What that threw is lost.
    virtual void Drop() = 0;
};

/// What `work` reads must stay as it is until the job is done.
std::shared_ptr<Job> Start(std::function<void()> work);

/// `ForEach`'s pieces, started on the workers ahead of other work while this thread goes on: `Wait` runs those that no
/// worker has taken up yet, and then waits for the others.
std::shared_ptr<Job> StartEach(size_t count, std::function<void(size_t)> work);

/// The same, but behind the work started before it: for what is needed only after that.
std::shared_ptr<Job> StartEachLater(size_t count, std::function<void(size_t)> work);

/// Pieces that a worker of their own takes up one at a time, at a low priority: for what is worth doing ahead of the
/// frame that needs it, while the frames before it leave the cores idle.
std::shared_ptr<Job> StartEachWhenIdle(size_t count, std::function<void(size_t)> work);

/// How many threads share the work, this one included.
int Threads();

}
