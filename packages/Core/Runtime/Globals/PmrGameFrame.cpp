/*
 * Keeps two shared transforms in a single state object and forwards camera questions to the camera
 * services.
 */
#include "Core/Runtime/Globals/PmrGameFrame.h"

#include "Base/Objects/Lifetime.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"

namespace Palomir
{

namespace
{

struct State
{
    Ref<Transform> mainPlayerTransform;
    Ref<Transform> guiRoot;
};

} // namespace

// The reference leads to the stored field itself, so a later `setMainPlayerTransform` changes what
// its holder sees. Copy the `Ref` to keep the present transform. `GUIRoot` works the same way.
const Ref<Transform>& PmrGameFrame::mainPlayerTransform()
{
    return Immortal<State>().mainPlayerTransform;
}

void PmrGameFrame::setMainPlayerTransform(Ref<Transform> transform)
{
    Immortal<State>().mainPlayerTransform = std::move(transform);
}

const Ref<Transform>& PmrGameFrame::GUIRoot()
{
    return Immortal<State>().guiRoot;
}

void PmrGameFrame::setGUIRoot(Ref<Transform> root)
{
    Immortal<State>().guiRoot = std::move(root);
}

Ref<Camera> PmrGameFrame::mainMapCamera()
{
    return PmrCameraLocator::mainCameraService()->mainCamera();
}

Ref<Camera> PmrGameFrame::mainUICamera()
{
    return PmrCameraLocator::mainCameraService()->mainUICamera();
}

Ref<Camera> PmrGameFrame::hud3DCamera()
{
    return PmrCameraLocator::HUDCameraService()->HUD3DCamera();
}

} // namespace Palomir
