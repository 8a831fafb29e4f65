#pragma once

#include "Core/Runtime/CameraRig/RigMapCamera.h"

namespace Palomir
{

/// The zoom of the default virtual camera. A "distance" is the lens's orthographic size while the lens is orthographic,
/// and otherwise the body's camera distance; the limits are the body's. Without a body, whatever needs it raises
/// `NullReferenceError`.
class RigMapCamera::CameraDistanceModifier final : public ICameraDistanceModifier
{
public:
    CameraDistanceModifier(Ref<Camera> camera, Ref<VirtualCamera> defaultVcam, Ref<FramingTransposer> body);

    bool isOrthographic() const override;

    float minimumDistance() const override { return MinimumField(); }
    void setMinimumDistance(float distance) override { MinimumField() = distance; }
    float maximumDistance() const override { return MaximumField(); }
    void setMaximumDistance(float distance) override { MaximumField() = distance; }

    float distance() const override;
    void setDistance(float distance) override;
    float currentDistance() const override;

    float orthographicSmoothTime() const override { return m_OrthographicSmoothTime; }
    void setOrthographicSmoothTime(float seconds) override { m_OrthographicSmoothTime = seconds; }
    bool enableOrthographicSmooth() const override { return m_EnableOrthographicSmooth; }
    void setEnableOrthographicSmooth(bool enable) override { m_EnableOrthographicSmooth = enable; }

    /// Pulls the distance back into the limits.
    void SetCameraDistance() { AddCameraDistance(0.0f); }
    void SetCameraDistance(float distance, bool immediate) override;
    void AddCameraDistance(float deltaDistance) override { SetCameraDistance(distance() + deltaDistance, false); }

    void ResetOrthographicSizeSmoothDamp() override;
    void ResetOrthographicSizeSmoothDamp(float distance) override;

    void OnUpdate() override;

private:
    float& MinimumField() const;
    float& MaximumField() const;
    float Limit(float distance) const { return Maths::Clamp(distance, minimumDistance(), maximumDistance()); }

    Ref<Camera> m_Camera;
    Ref<VirtualCamera> m_DefaultVcam;
    Ref<FramingTransposer> m_FramingTransposer;
    float m_OrthographicVelocity = 0.0f;
    float m_OrthographicSmoothTime = 0.3f;
    float m_TargetOrthographicSize = 0.0f;
    bool m_EnableOrthographicSmooth = false;
};

} // namespace Palomir
