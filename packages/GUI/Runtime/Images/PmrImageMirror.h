#pragma once

#include "Engine/Canvas/MeshEffect.h"
#include "Engine/Maths/Rect.h"
#include "Engine/Maths/Vector4.h"

#include <vector>

namespace Palomir
{

enum class MirrorType
{
    Horizontal = 0, ///< The left half is drawn, and mirrored into the right.
    Vertical = 1,   ///< The bottom half, mirrored into the top.
    Quarter = 2,    ///< The bottom-left quarter, mirrored into the other three.
};

/// Draws half (or a quarter) of a Simple or Sliced image and mirrors it into the rest of the rectangle, so that a
/// symmetric picture needs only that part in its sprite. Other image types are left as they are.
class PmrImageMirror : public BaseMeshEffect
{
    PMR_DESCRIBED;

public:
    MirrorType mirrorType() const { return m_MirrorType; }
    /// A different type marks the graphic's mesh.
    void setMirrorType(MirrorType type);

    /// Gives an image with a sprite the sprite's size in units, doubled along the mirrored axes.
    void SetNativeSize();

    void ModifyMesh(VertexHelper& mesh) override;

private:
    void SqueezeSimple(Rect rect);
    void SqueezeSliced(Rect rect, Vector4 border);
    void RemoveDegenerateTriangles();
    void AppendMirrored(Rect rect);

    MirrorType m_MirrorType = MirrorType::Horizontal;
    std::vector<UIVertex> m_Stream; ///< Reused from rebuild to rebuild.
};

} // namespace Palomir
