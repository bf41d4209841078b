#include "engine/Core/Async/Jobs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Engine::Jobs {

namespace {

/// Half of the cores, and at most three beside this thread: the driver's drawing threads take others.
int WorkerCount() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency() / 2), 0, 3);
}

/// A piece that runs `ForEach` runs it on its own thread.
thread_local bool isInPiece = false;

/// One `ForEach`: each thread takes the next index until none is left.
struct Batch {
    size_t count = 0;
    const std::function<void(size_t)>* work = nullptr;
    std::atomic<size_t> next{0};
    std::mutex errorLock;
    size_t errorIndex = 0;
    std::exception_ptr error;

    void RunPieces() {
        const bool wasInPiece = std::exchange(isInPiece, true);
        for (size_t index; (index = next.fetch_add(1)) < count;) {
            try {
                (*work)(index);
            } catch (...) {
                const std::lock_guard lock(errorLock);
                if (!error || index < errorIndex) {
                    error = std::current_exception();
                    errorIndex = index;
                }
            }
        }
        isInPiece = wasInPiece;
    }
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

    void Run(Batch& batch) {
        const std::lock_guard one(_oneBatch);
        {
            const std::lock_guard lock(_lock);
            _batch = &batch;
            ++_generation;
        }
        _wake.notify_all();
        batch.RunPieces();
        std::unique_lock lock(_lock);
        // Every piece has been taken: once no worker is busy, all have run, and none holds the batch any longer.
        _finished.wait(lock, [&] { return _busy == 0; });
        _batch = nullptr;
    }

private:
    void Serve() {
        uint64_t seen = 0;
        std::unique_lock lock(_lock);
        while (true) {
            _wake.wait(lock, [&] { return _isClosing || (_batch && _generation != seen); });
            if (_isClosing) return;
            seen = _generation;
            Batch& batch = *_batch;
            ++_busy;
            lock.unlock();
            batch.RunPieces();
            lock.lock();
            --_busy;
            _finished.notify_all();
        }
    }

    std::vector<std::thread> _workers;
    /// Batches from different threads take turns.
    std::mutex _oneBatch;
    std::mutex _lock;
    std::condition_variable _wake;
    std::condition_variable _finished;
    Batch* _batch = nullptr;
    uint64_t _generation = 0;
    int _busy = 0;
    bool _isClosing = false;
};

Pool& SharedPool() {
    static Pool pool;
    return pool;
}

}

void ForEach(size_t count, const std::function<void(size_t)>& work) {
    if (count == 0) return;
    Batch batch;
    batch.count = count;
    batch.work = &work;
    if (count == 1 || isInPiece || SharedPool().Threads() == 1)
        batch.RunPieces();
    else
        SharedPool().Run(batch);
    if (batch.error) std::rethrow_exception(batch.error);
}

int Threads() {
    return SharedPool().Threads();
}

}
