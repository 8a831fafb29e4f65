#pragma once

#include "CameraRig/VirtualCamera.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"
#include "Core/Runtime/CameraRig/RigMapCamera.h"
#include "Engine/Rendering/PipelineCameraData.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"

namespace Palomir
{

/// A camera on a new object.
inline Ref<Camera> AddCamera(std::string name, std::string tag = "Untagged", const Ref<Transform>& parent = nullptr)
{
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    object->setTag(std::move(tag));
    return object->AddComponent<Camera>();
}

inline Ref<Transform> AddPoint(Vector3 position = {})
{
    const Ref<Transform> point = SceneObject::Create()->transform();
    point->setPosition(position);
    return point;
}

/// The least rig that a scene needs. It sleeps until `Wake`, so that a test can author more of it.
struct TestRig
{
    explicit TestRig(std::string name = "Rig") : map(TestSupport::AddAsleep<RigMapCamera>(std::move(name)))
    {
        map->defaultVcam = vcam;
        TestSupport::SetField(map, "m_MainBaseCamera", camera);
    }

    template <class T>
    Ref<T> AddChild(std::string name = "Part") const
    {
        return SceneObject::Create(std::move(name), map->transform())->AddComponent<T>();
    }

    void Wake() const { map->sceneObject()->SetActive(true); }

    Ref<RigMapCamera> map;
    Ref<Camera> camera = AddCamera("Main", "MainCamera", map->transform());
    Ref<PipelineCameraData> data = PipelineCameraData::Of(camera);
    Ref<RigBrain> brain = camera->AddComponent<RigBrain>();
    Ref<VirtualCamera> vcam = AddChild<VirtualCamera>("Default");
    Ref<FramingTransposer> body = vcam->AddComponent<FramingTransposer>();
};

/// A test with a rig, which fails if an error is left in the log.
struct RigTest : testing::Test, TestRig
{
    void TearDown() override { EXPECT_THAT(log.errors(), testing::IsEmpty()); }

    TestSupport::LogCapture log;
};

} // namespace Palomir
