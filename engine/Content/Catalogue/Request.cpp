#include "engine/Content/Catalogue/Request.h"

#include "engine/Content/SceneLoader.h"
#include "engine/Core/Log.h"

namespace Engine {

Request::Request(EKind kind, std::string name, Task<> download, Work work)
    : _kind(kind), _name(std::move(name)), _download(std::move(download)), _work(std::move(work)) {}

bool Request::Owns(const Object& object) const {
    return !_isReleased && _kind != EKind::Assets && !_objects.empty() && _objects.front() == &object;
}

void Request::Serve() {
    if (_work && !_download.IsPending()) Run();
}

void Request::Finish() {
    if (_kind == EKind::Scene) throw std::logic_error("A scene can only be loaded between frames: await it.");
    if (_work) Run();
}

void Request::Release() {
    if (std::exchange(_isReleased, true)) return;
    if (_kind == EKind::Instance && _status == EOperationStatus::Succeeded) Log::Info("Released {}", _name);
    _work = {};
    DropDownload();
    Detach();
    Expire();
    DisposeOfObjects();
    Done().Cancel();
}

void Request::OnObjectGone() {
    _objects.clear();
    Release();
}

void Request::Run() {
    Attempt(std::exchange(_work, {}));
    DropDownload();
    // The hooks of what was made may have released it.
    if (_isReleased) return DisposeOfObjects();

    _status = _error ? EOperationStatus::Failed : EOperationStatus::Succeeded;
    if (_kind == EKind::Instance && !_error) {
        // Real time from the request, frames included, for tools/bench: what opening a screen takes.
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - _asked;
        Log::Info("Made {} in {:.1f} ms", _name, took.count());
    }
    if (!_error && _kind != EKind::Assets) DependOn(*_objects.front());
    OnDone.Notify(Operation(*this));
    _done.Succeed();
}

void Request::Attempt(const Work& work) {
    try {
        if (_download.IsPending()) throw std::runtime_error("Its pack has not been downloaded yet.");
        _download.Result();
        _objects = work();
    } catch (const InvalidKeyError&) {
        _error = std::current_exception();
        _hasInvalidKey = true;
    } catch (const DataError& mistake) {
        // Whoever asked can only say that it failed; this says which line to mend.
        _error = std::current_exception();
        Log::Error("{}", mistake.what());
    } catch (...) {
        _error = std::current_exception();
    }
}

void Request::DropDownload() {
    // The pack itself goes on arriving. A failure is in the log already; asking keeps it from being logged again.
    _download.Cancel();
    _download.Error();
}

void Request::DisposeOfObjects() {
    if (_objects.empty() || !_objects.front()) return;
    if (_kind == EKind::Instance) _objects.front().As<Entity>()->Destroy();
    if (_kind == EKind::Scene) SceneLoader::Unload(_objects.front().As<Scene>());
}

}
