#pragma once

#include "Base/Objects/Ref.h"
#include "Engine/Maths/Vector3.h"

#include <cstdint>

namespace Engine
{
class Transform;
}

namespace Palomir::EffectSystem
{

class EffectMovementGenericBehaviour;

/// The state of a linking line.
enum class LinkEffectState : std::int32_t
{
    Connecting = 0,
    Connected = 1,
    Disconnecting = 2,
    Disconnected = 3,
};

/// A line-renderer animation on an effect's instance that a linking movement module drives: the module finds it when
/// the effect's asset has loaded, binds it, starts its link and then hands it the link's start, moving end and final
/// end every frame.
class ILineRendererControlBehaviour : public virtual Object
{
public:
    virtual Ref<Transform> startTransform() const = 0;
    virtual Ref<Transform> endTransform() const = 0;
    virtual bool manualMode() const = 0;
    virtual void setManualMode(bool manual) = 0;
    /// Units per second; not positive means at once.
    virtual float connectSpeed() const = 0;
    virtual float disconnectSpeed() const = 0;
    virtual void Bind(const Ref<EffectMovementGenericBehaviour>& movement) = 0;
    virtual void StartLink() = 0;
    virtual void SetLinkState(LinkEffectState state) = 0;
    virtual void InvokeEndLinkEvent() = 0;
    /// Whether the animation goes on.
    virtual bool ManualUpdate(float deltaTime, Vector3 startPos, Vector3 currentPos, Vector3 endPos) = 0;
    virtual void OnRecycle() = 0;
};

} // namespace Palomir::EffectSystem
