#pragma once

#include "Engine/Canvas/Canvas.h"
#include "Engine/Rendering/Camera.h"

#include <span>
#include <vector>

namespace Palomir
{

/// Cameras by index, with conversions of points between them. An index that no camera has gives none, except where a
/// conversion needs one: there it raises `RangeError`.
class PmrCameraList : public virtual Object
{
public:
    int Count() const { return static_cast<int>(m_Cameras.size()); }
    bool HasCamera(int index) const { return index >= 0 && index < Count(); }
    /// Whether a camera was ever added; destroying them all does not clear it.
    bool HasCamera() const { return hasCamera; }

    void AddCamera(std::span<const Ref<Camera>> cameras);
    void AddCamera(const Ref<Camera>& camera);

    Ref<Camera> GetCamera(int index) const;
    bool TryGetCamera(int index, Ref<Camera>& camera) const;

    /// Skips the destroyed cameras.
    void Enable(bool enable);
    void Enable(int index, bool enable);

    Vector3 ScreenToWorldPoint(int index, Vector3 screenPosition) const;
    Vector3 WorldToScreenPoint(int index, Vector3 worldPosition) const;
    /// Where a world point seen on the source camera's screen lies for the target camera.
    Vector3 TransferWorldPosition(int sourceIndex, int targetIndex, Vector3 worldPosition) const;

    /// Has the canvas drawn in screen space through the camera at the index; nothing without either.
    void SetCanvasRenderModeToCamera(int index, const Ref<Canvas>& canvas) const;

private:
    std::vector<Ref<Camera>> m_Cameras;
    bool hasCamera = false;
};

} // namespace Palomir
