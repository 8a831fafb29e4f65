/*
 * Gives access by key to a set of virtual cameras listed in the inspector: their follow target,
 * enabled flag, position and vertical offset. `Awake` turns the list into dictionaries, one of
 * cameras and one of the offset extensions found on them, and the offset tweens run over the
 * second. Running tweens are kept in `m_TweenList` so that the next move can stop them.
 */
#include "Core/Runtime/CameraRig/CommonVirtualCameraControl.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"
#include "CameraRig/RigExtensions.h"
#include "CameraRig/VirtualCamera.h"
#include "Tween/Tweens.h"

namespace Palomir
{

PMR_REFLECT(CommonVirtualCameraControl::VirtualCameraInfo)
{
    PMR_FIELD(key);
    PMR_FIELD(camera);
}

PMR_REFLECT(CommonVirtualCameraControl, Behaviour)
{
    PMR_FIELD(cameraInfoList);
}

namespace
{

constexpr float k_MoveTopSeconds = 0.15f;

bool KeepsItsOffset(std::string_view key)
{
    // The words may stand anywhere in the key, in this exact case: "NpcCloseUp" keeps its offset,
    // "Npc_closeup" does not.
    return key.find("CommonSceneDialog") != key.npos || key.find("CloseUp") != key.npos;
}

} // namespace

void CommonVirtualCameraControl::Awake()
{
    // A dictionary that is already filled is kept as it is, so the entries are not added twice.
    if (!m_CameraDict.empty())
    {
        return;
    }
    for (const auto& [key, camera] : cameraInfoList)
    {
        m_CameraDict.Add(key, camera);
        if (const Ref<CameraOffset> extension = camera ? camera->GetComponent<CameraOffset>() : nullptr)
        {
            m_CameraOffsetDict.Add(key, extension);
        }
    }
}

void CommonVirtualCameraControl::SetVirtualFollow(std::string_view key, const Ref<Transform>& target)
{
    if (const Ref<VirtualCamera> camera = GetVirtualCamera(key))
    {
        camera->follow = target;
    }
}

void CommonVirtualCameraControl::SetVirtualFollow(const Ref<Transform>& target)
{
    SetVirtualFollow("Finding", target);
    SetVirtualFollow("Teleport", target);
}

void CommonVirtualCameraControl::SetVirtualCameraActive(std::string_view key, bool active)
{
    if (const Ref<VirtualCamera> camera = GetVirtualCamera(key))
    {
        camera->setEnabled(active);
    }
}

void CommonVirtualCameraControl::SyncPos(std::string_view key)
{
    const Ref<VirtualCamera> camera = GetVirtualCamera(key);
    // The source is the first enabled camera in list order. If the requested camera is itself that
    // one, it gets its own position back, so sync it before enabling it.
    const auto source = std::ranges::find_if(
        cameraInfoList, [](const VirtualCameraInfo& info) { return info.camera && info.camera->enabled(); });
    if (camera && source != cameraInfoList.end())
    {
        camera->transform()->setPosition(source->camera->transform()->position());
    }
}

void CommonVirtualCameraControl::SetVirtualCameraMoveTop(bool isMoveTop, int topNum)
{
    for (const Tween tween : m_TweenList)
    {
        // The old tweens must stop first, or two of them would drive the same offset towards
        // different goals.
        tween.Kill();
    }
    m_TweenList.clear();

    // Moving back ignores `topNum` and aims at zero; moving up with 3 aims at (0, 3, 0). Any x or
    // z offset is brought to zero either way.
    const Vector3 offset(0.0f, isMoveTop ? static_cast<float>(topNum) : 0.0f, 0.0f);
    for (const auto& [key, extension] : m_CameraOffsetDict)
    {
        if (extension && !KeepsItsOffset(key))
        {
            StartOffsetTween(extension, offset);
        }
    }
}

void CommonVirtualCameraControl::StartOffsetTween(const Ref<CameraOffset>& extension, Vector3 offset)
{
    const Tween tween = Tweens::To(Bind(extension, &CameraOffset::offset), Bind(extension, &CameraOffset::setOffset),
                                   offset, k_MoveTopSeconds);
    m_TweenList.push_back(tween);
    // The tween may outlive this component, so the callback holds it weakly and does nothing once
    // it is gone. A finished tween takes itself off the list, which then holds only those that may
    // still need stopping.
    tween.OnComplete([self = Weak(this), tween] {
        if (self)
        {
            RemoveFirst(self->m_TweenList, tween);
        }
    });
}

} // namespace Palomir
