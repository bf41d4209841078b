#pragma once

#include "framework/Core/Providers/BaseProvider.h"

#include <algorithm>
#include <span>

namespace Ostrand::Core {

class ITestGroupProvider {
public:
    virtual ~ITestGroupProvider() = default;

    /// From 1; 0 while it is not known.
    virtual int ActiveTestGroupID() const = 0;
};

/// Provides nothing until a `TestGroupHandler` is made. The game's own tables go by `SelectedGroupSlot` instead.
class TestGroupProvider final : public Velmor::Core::BaseProvider<TestGroupProvider, ITestGroupProvider> {};

/// A remote record that names the groups it applies to.
class IActiveTargetGroupRemote {
public:
    virtual ~IActiveTargetGroupRemote() = default;

    virtual std::span<const int> GetActiveTargetGroups() const = 0;
};

// These throw while the provider has no value.
namespace RemoteUtility {

inline bool ContainsActiveTestGroup(std::span<const int> testGroups) {
    return std::ranges::count(testGroups, TestGroupProvider::Instance().ProvidedValue()->ActiveTestGroupID()) > 0;
}

inline bool IsCorrectTestGroup(const IActiveTargetGroupRemote& remoteConfigData) {
    return ContainsActiveTestGroup(remoteConfigData.GetActiveTargetGroups());
}

template <class T> const T& GetActiveTestGroupData(const std::vector<T>& testGroupDataList) {
    return testGroupDataList.at(TestGroupProvider::Instance().ProvidedValue()->ActiveTestGroupID() - 1);
}

}

}
