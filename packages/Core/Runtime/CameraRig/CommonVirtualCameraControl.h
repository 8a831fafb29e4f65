#pragma once

#include "Base/Collections/HashMap.h"
#include "Base/Collections/OrderedMap.h"
#include "Engine/Scenes/Behaviour.h"
#include "Tween/Tween.h"

namespace Engine
{
class CameraOffset;
class VirtualCamera;
} // namespace Engine

namespace Palomir
{

/// The rig's virtual cameras by key; it stands beside the map camera. An unknown key is ignored, and a repeated one
/// raises `DuplicateKeyError` at wake.
class CommonVirtualCameraControl : public Behaviour
{
public:
    struct VirtualCameraInfo
    {
        std::string key;
        Ref<VirtualCamera> camera;
    };

    Ref<VirtualCamera> GetVirtualCamera(std::string_view key) const { return m_CameraDict.GetOrDefault(key); }

    void SetVirtualFollow(std::string_view key, const Ref<Transform>& target);
    /// For the "Finding" and the "Teleport" camera.
    void SetVirtualFollow(const Ref<Transform>& target);

    void SetVirtualCameraActive(std::string_view key, bool active);

    /// Moves the key's camera to the first enabled camera of the list.
    void SyncPos(std::string_view key);

    /// Eases the offset of each camera that has one up by `topNum`, or back to zero. Dialogue and close-up cameras are
    /// left alone.
    void SetVirtualCameraMoveTop(bool isMoveTop, int topNum);

    std::vector<VirtualCameraInfo> cameraInfoList;

protected:
    void Awake() override;

private:
    void StartOffsetTween(const Ref<CameraOffset>& extension, Vector3 offset);

    HashMap<std::string, Ref<VirtualCamera>> m_CameraDict;
    OrderedMap<std::string, Ref<CameraOffset>> m_CameraOffsetDict;
    std::vector<Tween> m_TweenList;
};

} // namespace Palomir
