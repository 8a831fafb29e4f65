#pragma once

#include "Engine/Maths/Matrix4x4.h"
#include <bit>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine
{
// For this folder's .cpp files only: GLM is too heavy for a public header.

inline glm::vec3 ToGlm(Vector3 v)
{
    return {v.x, v.y, v.z};
}

inline glm::quat ToGlm(Quaternion q)
{
    return {q.w, q.x, q.y, q.z};
}

inline glm::mat4 ToGlm(const Matrix4x4& m)
{
    return std::bit_cast<glm::mat4>(m);
}

inline Vector3 FromGlm(const glm::vec3& v)
{
    return {v.x, v.y, v.z};
}

inline Quaternion FromGlm(const glm::quat& q)
{
    return {q.x, q.y, q.z, q.w};
}

inline Matrix4x4 FromGlm(const glm::mat4& m)
{
    return std::bit_cast<Matrix4x4>(m);
}
} // namespace Engine
