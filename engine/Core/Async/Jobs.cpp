#include "engine/Core/Async/Jobs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine::Jobs {

namespace {

/// Half of the cores, and at most three beside this thread: the driver's drawing threads take others.
int WorkerCount() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency() / 2), 0, 3);
}

/// Pieces of work, which any thread takes one at a time until none is left.
class Batch final : public Job {
public:
    Batch(size_t count, std::function<void(size_t)> work) : _count(count), _work(std::move(work)) {}

    bool IsDone() const override { return _done == _count; }

    /// Runs pieces until none is left to take.
    void RunPieces() {
        size_t ran = 0;
        for (size_t index; (index = _next.fetch_add(1)) < _count; ++ran) {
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
        if (ran == 0 || _done.fetch_add(ran) + ran != _count) return;
        const std::lock_guard lock(_lock);
        _finished.notify_all();
    }

    void Wait() override {
        RunPieces();
        std::unique_lock lock(_lock);
        _finished.wait(lock, [&] { return IsDone(); });
        if (_error) std::rethrow_exception(std::exchange(_error, {}));
    }

private:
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
        for (int i = 0; i < WorkerCount(); ++i) _workers.emplace_back([this] { Serve(); });
    }

    ~Pool() {
        {
            const std::lock_guard lock(_lock);
            _isClosing = true;
        }
        _wake.notify_all();
        for (std::thread& worker : _workers) worker.join();
    }

    int Threads() const { return static_cast<int>(_workers.size()) + 1; }

    /// Work that a thread waits for goes first, before what was started ahead.
    void Add(std::shared_ptr<Batch> batch, bool isAwaited) {
        if (_workers.empty()) return;
        {
            const std::lock_guard lock(_lock);
            isAwaited ? _queue.push_front(std::move(batch)) : _queue.push_back(std::move(batch));
        }
        _wake.notify_all();
    }

private:
    void Serve() {
        std::unique_lock lock(_lock);
        while (true) {
            _wake.wait(lock, [&] { return _isClosing || !_queue.empty(); });
            if (_isClosing) return;
            const std::shared_ptr<Batch> batch = _queue.front();
            lock.unlock();
            batch->RunPieces();
            lock.lock();
            // Whoever took its last piece, it has none left.
            if (const auto taken = std::ranges::find(_queue, batch); taken != _queue.end()) _queue.erase(taken);
        }
    }

    std::vector<std::thread> _workers;
    std::mutex _lock;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<Batch>> _queue;
    bool _isClosing = false;
};

Pool& SharedPool() {
    static Pool pool;
    return pool;
}

std::shared_ptr<Job> StartPieces(size_t count, std::function<void(size_t)> work, bool isAwaited) {
    auto batch = std::make_shared<Batch>(count, std::move(work));
    if (count > 0) SharedPool().Add(batch, isAwaited);
    return batch;
}

}

void ForEach(size_t count, const std::function<void(size_t)>& work) {
    if (count == 0) return;
    const auto batch = std::make_shared<Batch>(count, work);
    if (count > 1) SharedPool().Add(batch, true);
    batch->Wait();
}

std::shared_ptr<Job> Start(std::function<void()> work) {
    auto batch = std::make_shared<Batch>(1, [work = std::move(work)](size_t) { work(); });
    SharedPool().Add(batch, false);
    return batch;
}

std::shared_ptr<Job> StartEach(size_t count, std::function<void(size_t)> work) {
    return StartPieces(count, std::move(work), true);
}

std::shared_ptr<Job> StartEachLater(size_t count, std::function<void(size_t)> work) {
    return StartPieces(count, std::move(work), false);
}

int Threads() {
    return SharedPool().Threads();
}

}
