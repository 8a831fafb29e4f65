#pragma once

#include "Base/Objects/Ref.h"

namespace Palomir
{

/// A part of an actor, which a `PmrModuleContainer` owns and drives.
class IPmrModule : public virtual Object
{
public:
    /// A module of a higher order gets each of the calls below earlier.
    virtual int despawnOrder() const = 0;

    virtual void OnRespawn() = 0;
    virtual void OnDespawn() = 0;
    virtual void OnScriptDestroy() = 0;
    virtual void OnBehaviourDestroy() = 0;
};

/// A module that runs every frame, the highest order first. It is called whatever `enableUpdate` says.
class IPmrModuleUpdate : public virtual Object
{
public:
    virtual int updateOrder() const = 0;
    virtual void setUpdateOrder(int order) = 0;
    virtual bool enableUpdate() const = 0;
    virtual void setEnableUpdate(bool enable) = 0;

    virtual void OnUpdate(float localTime, float deltaTime) = 0;
};

/// A module that runs late in every frame, the highest order first. It is called whatever `enableLateUpdate` says.
class IPmrModuleLateUpdate : public virtual Object
{
public:
    virtual int lateUpdateOrder() const = 0;
    virtual void setLateUpdateOrder(int order) = 0;
    virtual bool enableLateUpdate() const = 0;
    virtual void setEnableLateUpdate(bool enable) = 0;

    virtual void OnLateUpdate(float localTime, float localDeltaTime) = 0;
};

/// Something that wants to know when its owner's time scale changes.
class ITimeScaleChange : public virtual Object
{
public:
    virtual void OnTimeScaleChange() = 0;
};

} // namespace Palomir
