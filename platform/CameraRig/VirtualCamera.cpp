/*
 * Works out a virtual camera's pose from the optional body and aim on its object, and hands back
 * its lens. The aim sets the rotation, and the body then derives the position from that rotation
 * and the follow target. The pose is written to the camera's own transform, so whatever neither
 * part sets carries over from the frame before.
 */
#include "CameraRig/VirtualCamera.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(FramingTransposer, Component)
{
    PMR_FIELD(trackedObjectOffset);
    PMR_FIELD(cameraDistance);
    PMR_FIELD(cameraDistanceOffset);
    PMR_FIELD(minimumDistance);
    PMR_FIELD(maximumDistance);
    PMR_FIELD(minimumOrthographicSize);
    PMR_FIELD(maximumOrthographicSize);
    PMR_FIELD(damping);
    PMR_FIELD(deadZone);
    PMR_FIELD(softZone);
}

PMR_REFLECT(PovAxis)
{
    PMR_FIELD(value);
    PMR_FIELD(recentering);
}

PMR_REFLECT(PovAim, Component)
{
    PMR_FIELD(horizontal);
    PMR_FIELD(vertical);
}

PMR_REFLECT(VirtualCamera, VirtualCameraBase)
{
    PMR_FIELD(lens);
}

Vector3 FramingTransposer::Frame(const Transform& target, Quaternion rotation) const
{
    // Only the target's rotation turns the offset: (0, 1, 2) on a target turned 180 degrees about
    // y becomes (0, 1, -2).
    const Vector3 framed = target.position() + target.TransformDirection(trackedObjectOffset);
    return framed + rotation * Vector3::back * finalCameraDistance();
}

void PovAim::setRotation(Quaternion rotation)
{
    const Vector3 angles = rotation.eulerAngles();
    // Brings angles past half a turn to their negative equal, such as 330 to -30. Any roll is
    // dropped.
    vertical.value = Maths::DeltaAngle(0.0f, angles.x);
    horizontal.value = Maths::DeltaAngle(0.0f, angles.y);
}

void VirtualCamera::ForcePose(Vector3 position, Quaternion rotation)
{
    VirtualCameraBase::ForcePose(position, rotation);
    if (const Ref<PovAim> pov = aim())
    {
        // Compose overwrites the transform's rotation with the aim's angles, so without this the
        // forced rotation would be lost at the next frame.
        pov->setRotation(rotation);
    }
}

Lens VirtualCamera::Compose()
{
    const Ref<Transform> own = transform();
    const Ref<PovAim> pov = aim();
    if (pov)
    {
        // Must come before the framing, which places the camera by its rotation.
        own->setRotation(pov->rotation());
    }
    if (const Ref<FramingTransposer> framing = body(); framing && follow)
    {
        own->setPosition(framing->Frame(*follow, own->rotation()));
    }
    else if (!pov && lookAt)
    {
        // Reached when no framing took place, so the position stays as it is and only the rotation
        // changes.
        own->LookAt(lookAt->position());
    }
    return lens;
}

} // namespace Engine
