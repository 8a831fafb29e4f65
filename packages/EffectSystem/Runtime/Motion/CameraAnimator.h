#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Engine
{
class FramingTransposer;
} // namespace Engine

namespace Palomir::EffectSystem
{

/// Lets effect animations push the map camera away or pull it in, through the camera distance offset of the first
/// virtual camera's framing transposer, and fire camera impulses from the impulse source beside it. It owns neither.
class CameraAnimator : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Finds the transposer of the first virtual camera, when that is a plain virtual camera.
    void InitialCache();

    /// An impulse of that force from the impulse source on this object; nothing without one.
    void GenerateImpulse1F(float f);
    /// An impulse with the velocity (0, -f, 0).
    void GenerateImpulseDown1F(float f);
    void GenerateImpulseTest(float impulseForce) { GenerateImpulse1F(impulseForce); }
    void GenerateImpulseDown1FTest(float impulseForce) { GenerateImpulseDown1F(impulseForce); }

    bool isUpdating() const { return m_Updating; }

    float distanceOffset = 0.0f; ///< Animated; added to the transposer's camera distance.

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Ref<FramingTransposer> m_FramingTransposer;
    bool m_Updating = false;
};

/// Marks a scene as an editor preview while it exists, so that effect components behave as they do when authored.
class PostEffectAnimatorEditorNode : public Behaviour
{
    PMR_DESCRIBED;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace Palomir::EffectSystem
