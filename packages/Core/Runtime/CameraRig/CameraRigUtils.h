#pragma once

#include "Base/Objects/Ref.h"

#include <string_view>
#include <vector>

namespace Engine
{
class Camera;
class SceneObject;
} // namespace Engine

namespace Palomir
{

/// Small steps that the camera components share.
class CameraRigUtils
{
public:
    /// The first enabled camera with the tag, or empty.
    static Ref<Camera> FindCamera(std::string_view tag);

    /// The same, but raises `Error` when there is none.
    static Ref<Camera> RequireCamera(std::string_view tag);

    /// Skips the objects that are missing.
    static void SetActive(const std::vector<Ref<SceneObject>>& objects, bool active);
};

} // namespace Palomir
