#pragma once

#include "Base/Objects/Ref.h"
#include "Engine/Maths/Color.h"

namespace Palomir::EasyCollider2D
{
/// Tells the shapes how high the ground is, so that their outlines lie on it.
class IEasyColliderWorldService : public virtual Object
{
public:
    /// Writes the height at (x, z) into y, or leaves y alone.
    virtual bool GetHeight(float x, float z, float& y) = 0;
};

/// Shows hit areas while debugging; the game supplies it. Angles are in degrees and durations in seconds.
class IVisualDebugService : public virtual Object
{
public:
    virtual void DrawFan(Vector3 center, Vector3 forward, Vector3 up, Color color, float radius, int angle) = 0;
    virtual void DebugFan(Vector3 center, Vector3 forward, Vector3 up, float radius, int angle, Color color,
                          float duration) = 0;
    virtual void DrawCircle(Vector3 center, Color color, float radius) = 0;
    virtual void DebugCircle(Vector3 position, Vector3 up, Color color, float radius, float duration,
                             bool depthTest) = 0;
};

/// Holds the services of the hit shapes. Main thread only.
class EasyColliderLocator
{
public:
    /// The world until the game sets one: it accepts whatever height it is offered.
    class EditModeWorldService final : public virtual IEasyColliderWorldService
    {
    public:
        bool GetHeight(float, float, float&) override { return true; }
    };

    /// Empty until one is set.
    static Ref<IVisualDebugService> debugger();
    static Ref<IEasyColliderWorldService> world();

    static void SetService(Ref<IVisualDebugService> service);
    static void SetService(Ref<IEasyColliderWorldService> service);
};
} // namespace Palomir::EasyCollider2D
