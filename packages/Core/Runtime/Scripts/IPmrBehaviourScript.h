#pragma once

#include "Engine/Scenes/SceneObject.h"

#include <string_view>

namespace Palomir
{

class PmrBehaviourInternal;

/// A plain object of the game code that a component hosts and relays the engine's calls to.
class IPmrBehaviourScript : public virtual Object
{
public:
    /// The host's, as the script keeps them.
    virtual Ref<SceneObject> sceneObject() const = 0;
    virtual Ref<Transform> transform() const = 0;

    virtual void OnBehaviourStart() = 0;
    virtual void OnBehaviourEnable() = 0;
    virtual void OnBehaviourDisable() = 0;
    virtual void OnBehaviourDestroy() = 0;
    virtual void OnScriptDestroy() = 0;

    /// A pooled host calls these as it returns to its pool and leaves it.
    virtual void OnDespawn() = 0;
    virtual void OnRespawn() = 0;

    /// Here the script makes itself the host's target, which is what keeps it alive. The host may be empty.
    virtual void Bind(const Ref<PmrBehaviourInternal>& behaviourInternal) = 0;

    /// Named events that components raise.
    virtual void Invoke(std::string_view eventName) = 0;
    virtual void Invoke(std::string_view eventName, int value) = 0;
    virtual void Invoke(std::string_view eventName, float value) = 0;
    virtual void Invoke(std::string_view eventName, std::string_view value) = 0;
};

/// A script that wants per-frame calls. Its two flags are read once, when it is added.
class IPmrUpdatingBehaviourScript : public virtual Object
{
public:
    virtual bool enableUpdate() const = 0;
    virtual bool enableLateUpdate() const = 0;

    virtual void OnUpdate(float time, float deltaTime) = 0;
    virtual void OnLateUpdate(float time, float deltaTime) = 0;
};

} // namespace Palomir
