#pragma once

#include "Core/Runtime/Singletons/SingletonBehaviour.h"

#include <vector>

namespace Palomir
{

/// Something that `PmrUpdateModuleBehavior` calls every frame.
class IPmrUpdateBehaviorModule : public virtual Object
{
public:
    virtual void OnUpdate() = 0;
};

/// Something that `PmrUpdateModuleBehavior` calls late in every frame.
class IPmrLateUpdateBehaviorModule : public virtual Object
{
public:
    virtual void OnLateUpdate() = 0;
};

/// Gives per-frame calls, each in a guard, to modules that it keeps for good. One that is added during a pass first
/// runs in the next.
class PmrUpdateModuleBehavior : public SingletonBehaviour<PmrUpdateModuleBehavior>
{
public:
    void AddUpdateModule(Ref<IPmrUpdateBehaviorModule> updateM) { m_UpdateModules.push_back(std::move(updateM)); }
    void AddLateUpdateModule(Ref<IPmrLateUpdateBehaviorModule> lateUpdateM)
    {
        m_LateUpdateModules.push_back(std::move(lateUpdateM));
    }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    std::vector<Ref<IPmrUpdateBehaviorModule>> m_UpdateModules;
    std::vector<Ref<IPmrLateUpdateBehaviorModule>> m_LateUpdateModules;
};

} // namespace Palomir
