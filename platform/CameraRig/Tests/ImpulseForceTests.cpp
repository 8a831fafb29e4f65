/*
 * Sends one impulse by force alone and checks it twice: straight from the listener, at two
 * distances, and then through a stepped frame at the output camera.
 */
#include "CameraRig/ImpulseForce.h"
#include "CameraRig/RigBrain.h"
#include "CameraRig/VirtualCamera.h"
#include "Engine/Rendering/Camera.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"

namespace Engine
{

namespace
{

using namespace TestSupport;

TEST(ImpulseForce, ShakesDownByTheForceFromTheSourcesPosition)
{
    const auto output = SceneObject::Create()->AddComponent<Camera>();
    output->AddComponent<RigBrain>();
    const auto view = SceneObject::Create("View")->AddComponent<VirtualCamera>();
    const auto listener = view->AddComponent<ImpulseListener>();
    const auto source = SceneObject::Create()->AddComponent<ImpulseSource>();
    source->transform()->setPosition({0, 0, 150});
    // With no attack the impulse is at full strength at once, so it can be read before any frame
    // has passed.
    source->definition = {.envelope = {0, 1, 1}, .impactRadius = 100, .dissipationDistance = 100};

    GenerateImpulseWithForce(*source, 3);
    EXPECT_THAT(listener->SignalAt({0, 0, 150}), IsNear(Vector3(0, -3, 0)));
    // The origin is 150 from the source, 50 beyond the radius, so half of the force of 3 is left.
    EXPECT_THAT(listener->SignalAt({0, 0, 0}), IsNear(Vector3(0, -1.5f, 0)));

    // Half a second is still within the sustain, so the camera at the origin shows the same push.
    StepFrame(0.5f);
    EXPECT_THAT(output->transform()->position(), IsNear(Vector3(0, -1.5f, 0)));
}

} // namespace

} // namespace Engine
