#pragma once

#include "engine/Content/Catalogue/Operation.h"

#include <chrono>

namespace Engine {

/// What an `Operation` is a handle to: work that waits for its turn, and then its outcome.
class Request final : public Object, Dependent {
public:
    using ObjectList = std::vector<Ref<Object>>;
    using Work = std::function<ObjectList()>;

    /// Instances and scenes belong to their request; assets are only lent.
    enum class EKind { Assets, Instance, Scene };

    /// `download` brings the packs that `work` needs.
    Request(EKind kind, std::string name, Task<> download, Work work);

    std::string DebugName() const override { return _name; }
    EOperationStatus Status() const { return _status; }
    std::exception_ptr Error() const { return _error; }
    bool HasInvalidKey() const { return _hasInvalidKey; }
    const ObjectList& Objects() const { return _objects; }
    bool IsReleased() const { return _isReleased; }
    bool Owns(const Object& object) const;
    Task<> Done() const { return _done.GetTask(); }

    /// Does the work if it is ready to be done. Only while no hook is running.
    void Serve();
    void Finish();
    void Release();

    Event<Operation> OnDone;

private:
    void OnObjectGone() override;
    void Run();
    void Attempt(const Work& work);
    void DropDownload();
    void DisposeOfObjects();

    EKind _kind;
    std::string _name;
    Task<> _download;
    Work _work; ///< Empty once it has begun.
    EOperationStatus _status = EOperationStatus::None;
    ObjectList _objects;
    std::exception_ptr _error;
    bool _hasInvalidKey = false;
    bool _isReleased = false;
    TaskSource<> _done;
    std::chrono::steady_clock::time_point _asked = std::chrono::steady_clock::now();
};

}
