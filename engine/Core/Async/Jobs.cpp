#include "engine/Core/Async/Jobs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace Engine::Jobs {

namespace {

/// Half of the cores, and at most three beside this thread: the driver's drawing threads take others.
int WorkerCount() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency() / 2), 0, 3);
}

enum class EPriority { Awaited, Ahead, WhenIdle };

/// Of the worker for idle cores: a tenth of the share of a core that a thread of the frame has where both want it.
constexpr int IdleWorkerNiceness = 10;

/// Pieces of work, which any thread takes one at a time until none is left.
class Batch final : public Job {
public:
    Batch(size_t count, std::function<void(size_t)> work) : _count(count), _work(std::move(work)) {}

    bool IsDone() const override { return _done == _count; }

    /// Runs pieces until none is left to take.
    void RunPieces() {
        size_t ran = 0;
        for (size_t index; (index = _next.fetch_add(1)) < _count; ++ran) Run(index);
        CountDone(ran);
    }

    /// Runs the next piece, if one is left, and answers whether more are.
    bool RunPiece() {
        const size_t index = _next.fetch_add(1);
        if (index >= _count) return false;
        Run(index);
        CountDone(1);
        return index + 1 < _count;
    }

    void Wait() override {
        RunPieces();
        WaitForTaken();
        if (_error) std::rethrow_exception(std::exchange(_error, {}));
    }

    void Drop() override {
        // The pieces past those taken count as done, as if they had run.
        const size_t taken = std::min(_next.exchange(_count), _count);
        if (taken < _count && _done.fetch_add(_count - taken) + (_count - taken) == _count) {
            const std::lock_guard lock(_lock);
            _finished.notify_all();
        }
        WaitForTaken();
    }

private:
    void Run(size_t index) {
        try {
            _work(index);
        } catch (...) {
            const std::lock_guard lock(_lock);
            if (!_error || index < _errorIndex) {
                _error = std::current_exception();
                _errorIndex = index;
            }
        }
    }

    void CountDone(size_t ran) {
        if (ran == 0 || _done.fetch_add(ran) + ran != _count) return;
        const std::lock_guard lock(_lock);
        _finished.notify_all();
    }

    void WaitForTaken() {
        std::unique_lock lock(_lock);
        _finished.wait(lock, [&] { return IsDone(); });
    }

    const size_t _count;
    const std::function<void(size_t)> _work;
    std::atomic<size_t> _next{0};
    std::atomic<size_t> _done{0};
    std::mutex _lock;
    std::condition_variable _finished;
    size_t _errorIndex = 0;
    std::exception_ptr _error;
};

class Pool {
public:
    Pool() {
        for (int i = 0; i < WorkerCount(); ++i)
            _workers.emplace_back([this] { Serve(_queue, [](Batch& batch) { return batch.RunPieces(), false; }); });
        if (!_workers.empty()) _idleWorker = std::thread([this] { ServeWhenIdle(); });
    }

    ~Pool() {
        {
            const std::lock_guard lock(_lock);
            _isClosing = true;
        }
        _wake.notify_all();
        for (std::thread& worker : _workers) worker.join();
        if (_idleWorker.joinable()) _idleWorker.join();
    }

    int Threads() const { return static_cast<int>(_workers.size()) + 1; }

    /// Work that a thread waits for goes first, before what was started ahead. Work for idle cores goes to a worker of
    /// its own, which the system runs at a low priority.
    void Add(std::shared_ptr<Batch> batch, EPriority priority) {
        if (_workers.empty()) return;
        {
            const std::lock_guard lock(_lock);
            if (priority == EPriority::Awaited)
                _queue.push_front(std::move(batch));
            else
                (priority == EPriority::Ahead ? _queue : _idle).push_back(std::move(batch));
        }
        _wake.notify_all();
    }

private:
    /// Runs what comes to that queue: where `runs` answers that the batch has more pieces, it is asked again.
    void Serve(std::deque<std::shared_ptr<Batch>>& queue, bool (*runs)(Batch&)) {
        std::unique_lock lock(_lock);
        while (true) {
            _wake.wait(lock, [&] { return _isClosing || !queue.empty(); });
            if (_isClosing) return;
            const std::shared_ptr<Batch> batch = queue.front();
            lock.unlock();
            const bool hasMore = runs(*batch);
            lock.lock();
            if (hasMore) continue;
            // Whoever took its last piece, it has none left.
            if (const auto taken = std::ranges::find(queue, batch); taken != queue.end()) queue.erase(taken);
        }
    }

    /// A piece at a time, so that what is dropped stops soon: a frame waits for the piece that was taken.
    void ServeWhenIdle() {
#ifdef __linux__
        // Low, but not so low that a frame which waits for its piece on a busy machine waits long: the system's idle
        // class would give it no core at all while others want them.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), IdleWorkerNiceness);
#endif
        Serve(_idle, [](Batch& batch) { return batch.RunPiece(); });
    }

    std::vector<std::thread> _workers;
    std::thread _idleWorker;
    std::mutex _lock;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<Batch>> _queue;
    std::deque<std::shared_ptr<Batch>> _idle;
    bool _isClosing = false;
};

Pool& SharedPool() {
    static Pool pool;
    return pool;
}

std::shared_ptr<Job> StartPieces(size_t count, std::function<void(size_t)> work, bool isAwaited) {
    auto batch = std::make_shared<Batch>(count, std::move(work));
    if (count > 0) SharedPool().Add(batch, isAwaited ? EPriority::Awaited : EPriority::Ahead);
    return batch;
}

}

void ForEach(size_t count, const std::function<void(size_t)>& work) {
    if (count == 0) return;
    const auto batch = std::make_shared<Batch>(count, work);
    if (count > 1) SharedPool().Add(batch, EPriority::Awaited);
    batch->Wait();
}

std::shared_ptr<Job> Start(std::function<void()> work) {
    auto batch = std::make_shared<Batch>(1, [work = std::move(work)](size_t) { work(); });
    SharedPool().Add(batch, EPriority::Ahead);
    return batch;
}

std::shared_ptr<Job> StartEach(size_t count, std::function<void(size_t)> work) {
    return StartPieces(count, std::move(work), true);
}

std::shared_ptr<Job> StartEachLater(size_t count, std::function<void(size_t)> work) {
    return StartPieces(count, std::move(work), false);
}

std::shared_ptr<Job> StartEachWhenIdle(size_t count, std::function<void(size_t)> work) {
    auto batch = std::make_shared<Batch>(count, std::move(work));
    if (count > 0) SharedPool().Add(batch, EPriority::WhenIdle);
    return batch;
}

int Threads() {
    return SharedPool().Threads();
}

}
