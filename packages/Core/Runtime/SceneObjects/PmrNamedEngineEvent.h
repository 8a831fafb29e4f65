#pragma once

#include "Engine/Objects/EngineEvent.h"
#include "Engine/Scenes/SceneObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

/// An authored event that code can fire by name.
struct PmrNamedEngineEvent
{
    std::string name;
    EngineEvent<> engineEvent;

    void Invoke() const { engineEvent(); }
};

/// A component that holds named events.
class IPmrNamedEngineEventGroup : public virtual Object
{
public:
    virtual Ref<SceneObject> sceneObject() const = 0;
    virtual const std::vector<PmrNamedEngineEvent>& namedEngineEvent() const = 0;
    virtual void InvokeNamedEngineEvent(std::string_view key) = 0;
};

/// Operations on any group of named events.
class PmrNamedEngineEventUtils
{
public:
    /// Fires at most one event, unlike a group's own operation: the first of that name or, for an empty name, the
    /// group's first.
    static void InvokeNamedEngineEvent(Ref<IPmrNamedEngineEventGroup> self, std::string_view functionName);
};

} // namespace Palomir
