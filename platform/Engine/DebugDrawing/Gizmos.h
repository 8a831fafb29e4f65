#pragma once

#include "Engine/Maths/Color.h"
#include "Engine/Maths/Vector3.h"

#include <string>
#include <vector>

namespace Engine
{

/// One recorded call of `Gizmos`, in world space.
struct GizmoCommand
{
    enum class Kind
    {
        Line,
        Sphere,
        WireSphere,
        WireCube,
        Cube,
        Icon,
    };

    Kind kind = Kind::Line;
    Vector3 start; ///< The centre of a sphere or an icon, or the lowest corner of a cube.
    Vector3 end;
    float radius = 0.0f;
    Color color;
    std::string icon;         ///< The image file of an icon.
    bool allowScaling = true; ///< Whether an icon shrinks with distance.
};

/// Editor aids, drawn from `OnDrawGizmos` and `OnDrawGizmosSelected`. There is no screen, so the calls are recorded.
class Gizmos
{
public:
    static void DrawLine(const Vector3& start, const Vector3& end);
    static void DrawRay(const Vector3& start, const Vector3& direction);
    static void DrawSphere(const Vector3& center, float radius);
    static void DrawWireSphere(const Vector3& center, float radius);
    static void DrawWireCube(const Vector3& center, const Vector3& size);
    static void DrawCube(const Vector3& center, const Vector3& size);
    /// An image from the editor's gizmo folder, facing the view.
    static void DrawIcon(const Vector3& center, std::string name, bool allowScaling = true);

    /// The calls of the current frame, in order.
    static const std::vector<GizmoCommand>& commands();

    /// The colour of what is drawn next.
    static inline Color color = Color::white;
};

} // namespace Engine
