#pragma once

#include "CameraRig/Shot.h"
#include "Engine/Scenes/Behaviour.h"

#include <vector>

namespace Engine
{

class RigExtension;

/// A possible view of the scene. While it is enabled it works out a shot in every frame and competes, by priority, to
/// be the one that the brains show. It draws nothing itself.
class VirtualCameraBase : public Behaviour
{
public:
    /// The shot of the last update, with what the extensions added. The transform holds the pose without that.
    const Shot& shot() const { return m_Shot; }

    /// Puts the camera there at once. A body or an aim goes on from that pose at the next update.
    virtual void ForcePose(Vector3 position, Quaternion rotation);

    int priority = 10; ///< The highest is live; among equals, the one enabled last.
    Ref<Transform> follow;
    Ref<Transform> lookAt;

protected:
    /// Moves the transform to this frame's pose, and answers the lens.
    virtual Lens Compose() = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RigBrain;
    friend class RigCore;

    void UpdateShot();
    void OnTookOver(const Ref<VirtualCameraBase>& previous);

    Shot m_Shot;
    int m_EnableOrder = 0;
    std::vector<Ref<RigExtension>> m_Extensions; ///< Kept between frames for its storage.
};

} // namespace Engine
