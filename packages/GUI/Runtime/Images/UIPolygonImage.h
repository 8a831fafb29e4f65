#pragma once

#include "Engine/Canvas/RawImage.h"

#include <array>
#include <vector>

namespace Palomir
{

enum class DrawPolygonMeshMode
{
    eSolidFill = 0,       ///< A ring of quads, or a filled fan, in the graphic's colour.
    eTransparentFill = 1, ///< A fan whose vertices' alpha follows their distances, with an optional outline.
};

/// A regular polygon drawn from one relative distance per vertex, such as a radar chart. With fewer than 3 distances
/// it draws as a raw image. Note that the radii are the negated pivot-scaled size, which turns the shape half a turn.
class UIPolygonImage : public RawImage
{
    PMR_DESCRIBED;

public:
    static constexpr int k_MinSides = 3;
    static constexpr int k_MaxSides = 12;

    DrawPolygonMeshMode drawPolygonMeshMode = DrawPolygonMeshMode::eSolidFill;
    Color CenterColor = Color::white; ///< Of the centre in eTransparentFill with `Fill`.

    // Each setter marks the mesh when the value changes.
    bool Fill() const { return fill; }
    void setFill(bool value);
    float Thickness() const { return thickness; }
    /// Clamped to 0 … half of `Size`; first resets the polygon when the distances do not match `Sides`.
    void setThickness(float value);
    int Sides() const { return sides; }
    /// Clamped to 3 … 12; resets the polygon to the new count when the distances do not match it.
    void setSides(int value);
    float Rot() const { return rot; }
    /// Degrees, clamped to 0 … 360.
    void setRot(float value);
    const std::vector<float>& VerticesDistance() const { return verticesDistance; }
    bool ShowLine() const { return showLine; }
    void setShowLine(bool value);
    float LineRadio() const { return lineRadio; }
    void setLineRadio(float value);
    Color OutLineColor() const { return outLineColor; }
    /// Always marks the mesh.
    void setOutLineColor(Color value);

    /// Sets one distance when the index is within the distances.
    void SetVerticesDistance(int index, float value);
    /// With at least 3 distances, takes them, one vertex each, and the rotation.
    void DrawPolygon(std::vector<float> distances, float rotation);
    /// With at least 3 sides, that many vertices at distance 1, not rotated.
    void DrawPolygon(int sideCount);
    /// Resets the polygon to `Sides` when the distances do not match it.
    void CheckSidesChange();
    /// The smaller side of the rectangle.
    float Size();

    /// Whether the segments A–B and C–D meet; collinear segments meet when C lies between A and B.
    static bool AreLineSegmentsIntersecting(Vector2 a, Vector2 b, Vector2 c, Vector2 d);
    /// Where the line A–B meets the line C–D; A for parallel lines.
    static Vector2 GetIntersectionPoint(Vector2 a, Vector2 b, Vector2 c, Vector2 d);
    /// The two outline corners at `point`: the ends B1 and C1 of its two edges moved out by `lineRadio`, or twice
    /// their crossing point where the moved edges cross. Parallel moved edges have no crossing point: B1 and C1.
    static std::pair<Vector2, Vector2> GetOutlineCorners(Vector2 previous, Vector2 point, Vector2 next,
                                                         float lineRadio);

protected:
    void Awake() override;
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    /// The corner `index` at `unitRadius` times its distance, plus `extraRadius`, along its kept direction.
    Vector2 PointAt(int index, float unitRadius, float extraRadius) const;
    /// Works the corners' directions out again when the side count, the angle between them or the rotation changed.
    void RefreshCornerDirections();
    /// Fills `m_Points` with the polygon's vertices, and answers the radius of distance 1 (negative).
    float ComputePoints();
    void PopulateSolid(VertexHelper& mesh);
    void PopulateTransparent(VertexHelper& mesh);

    bool fill = false;
    float thickness = 0.0f;
    int sides = 0;
    float rot = 0.0f;
    std::vector<float> verticesDistance;
    bool showLine = false;
    float lineRadio = 0.0f;
    Color outLineColor = Color::white;
    float size = 0.0f;
    float degress = 90.0f;
    Ref<RectTransform> rt;
    std::array<UIVertex, 4> vbo{};
    std::vector<Vector2> m_Points; ///< The vertices of the rebuild in progress.
    /// The unit direction of each corner, kept from one rebuild to the next since its cosine and sine are most of a
    /// rebuild's cost; `m_CornerDirectionsDegrees` and `m_CornerDirectionsRotation` are the angles they were made for.
    std::vector<Vector2> m_CornerDirections;
    float m_CornerDirectionsDegrees = 0.0f;
    float m_CornerDirectionsRotation = 0.0f;
};

} // namespace Palomir
