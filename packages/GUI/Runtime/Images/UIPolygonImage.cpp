#include "GUI/Runtime/Images/UIPolygonImage.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Elementary.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace Palomir
{

PMR_REFLECT_ENUM(DrawPolygonMeshMode, eSolidFill, eTransparentFill);

PMR_REFLECT(UIPolygonImage, RawImage)
{
    PMR_FIELD(drawPolygonMeshMode);
    PMR_FIELD(fill);
    PMR_FIELD(CenterColor);
    PMR_FIELD(thickness);
    PMR_FIELD(sides);
    PMR_FIELD(rot);
    PMR_FIELD(verticesDistance);
    PMR_FIELD(showLine);
    PMR_FIELD(lineRadio);
    PMR_FIELD(outLineColor);
    PMR_FIELD(size);
    PMR_FIELD(degress);
}

namespace
{

constexpr float k_DegreesToRadians = 3.14159265358979323846f / 180.0f;
constexpr float k_ShortestDirection = 1e-5f;

/// The direction of `v`, or zero for one of almost no length.
Vector2 Direction(Vector2 v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > k_ShortestDirection ? Vector2(v.x / length, v.y / length) : Vector2(0, 0);
}

/// Turned about the screen normal, a quarter turn anticlockwise or clockwise.
Vector2 TurnLeft(Vector2 v)
{
    return {-v.y, v.x};
}

Vector2 TurnRight(Vector2 v)
{
    return {v.y, -v.x};
}

int Sign(float value)
{
    return (value > 0) - (value < 0);
}

float Denominator(Vector2 a, Vector2 b, Vector2 c, Vector2 d)
{
    return (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
}

std::uint8_t ScaledAlpha(std::uint8_t alpha, float factor)
{
    const float scaled = static_cast<float>(alpha) * factor;
    return scaled >= 255.0f ? 255 : scaled > 0.0f ? static_cast<std::uint8_t>(scaled) : 0;
}

} // namespace

void UIPolygonImage::Awake()
{
    RawImage::Awake();
    rt = rectTransform();
    if (thickness == 0)
    {
        setThickness(5);
    }
    if (sides == 0)
    {
        setSides(4);
    }
    if (lineRadio == 0)
    {
        lineRadio = 1;
    }
    DrawPolygon(sides);
}

void UIPolygonImage::setFill(bool value)
{
    if (fill != value)
    {
        fill = value;
        SetVerticesDirty();
    }
}

void UIPolygonImage::setThickness(float value)
{
    CheckSidesChange();
    const float clamped = std::clamp(value, 0.0f, std::max(Size() / 2, 0.0f));
    if (thickness != clamped)
    {
        thickness = clamped;
        SetVerticesDirty();
    }
}

void UIPolygonImage::setSides(int value)
{
    const int clamped = std::clamp(value, k_MinSides, k_MaxSides);
    if (static_cast<int>(verticesDistance.size()) != clamped)
    {
        DrawPolygon(clamped);
    }
    if (sides != clamped)
    {
        sides = clamped;
        SetVerticesDirty();
    }
}

void UIPolygonImage::setRot(float value)
{
    const float clamped = std::clamp(value, 0.0f, 360.0f);
    if (rot != clamped)
    {
        rot = clamped;
        SetVerticesDirty();
    }
}

void UIPolygonImage::setShowLine(bool value)
{
    if (showLine != value)
    {
        showLine = value;
        SetVerticesDirty();
    }
}

void UIPolygonImage::setLineRadio(float value)
{
    if (lineRadio != value)
    {
        lineRadio = value;
        SetVerticesDirty();
    }
}

void UIPolygonImage::setOutLineColor(Color value)
{
    outLineColor = value;
    SetVerticesDirty();
}

void UIPolygonImage::SetVerticesDistance(int index, float value)
{
    if (index < 0 || static_cast<std::size_t>(index) >= verticesDistance.size())
    {
        return;
    }
    float& distance = verticesDistance[static_cast<std::size_t>(index)];
    if (distance != value)
    {
        distance = value;
        SetVerticesDirty();
    }
}

void UIPolygonImage::DrawPolygon(std::vector<float> distances, float rotation)
{
    if (distances.size() < static_cast<std::size_t>(k_MinSides))
    {
        return;
    }
    verticesDistance = std::move(distances);
    sides = static_cast<int>(verticesDistance.size());
    degress = 360.0f / static_cast<float>(sides);
    rot = rotation;
    SetVerticesDirty();
}

void UIPolygonImage::DrawPolygon(int sideCount)
{
    if (sideCount < k_MinSides)
    {
        return;
    }
    sides = sideCount;
    degress = 360.0f / static_cast<float>(sideCount);
    verticesDistance.assign(static_cast<std::size_t>(sideCount), 1.0f);
    rot = 0;
    SetVerticesDirty();
}

void UIPolygonImage::CheckSidesChange()
{
    if (static_cast<int>(verticesDistance.size()) != sides)
    {
        DrawPolygon(sides);
    }
}

float UIPolygonImage::Size()
{
    if (rt)
    {
        const Rect rect = rt->rect();
        size = std::min(rect.width, rect.height);
    }
    return size;
}

bool UIPolygonImage::AreLineSegmentsIntersecting(Vector2 a, Vector2 b, Vector2 c, Vector2 d)
{
    const float s = (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
    if (s == 0)
    {
        return Sign(c.x - a.x) != Sign(c.x - b.x) || Sign(c.y - a.y) != Sign(c.y - b.y);
    }
    const float den = Denominator(a, b, c, d);
    if (den == 0)
    {
        return false;
    }
    const float t = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
    const float u = s / den;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

Vector2 UIPolygonImage::GetIntersectionPoint(Vector2 a, Vector2 b, Vector2 c, Vector2 d)
{
    const float den = Denominator(a, b, c, d);
    if (den == 0)
    {
        return a;
    }
    const float t = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

std::pair<Vector2, Vector2> UIPolygonImage::GetOutlineCorners(Vector2 previous, Vector2 point, Vector2 next,
                                                              float lineRadio)
{
    const Vector2 a = TurnRight(Direction(previous - point)) * lineRadio;
    const Vector2 b = TurnLeft(Direction(next - point)) * lineRadio;
    const Vector2 a1 = previous - a;
    const Vector2 b1 = point - a;
    const Vector2 c1 = point - b;
    const Vector2 d1 = next - b;
    // The segment test of `AreLineSegmentsIntersecting`, with its crossing point, in one pass. Parallel moved edges
    // (a denominator of 0) have no crossing point to divide out, even where the test would call them met.
    const float den = Denominator(a1, b1, c1, d1);
    if (den == 0)
    {
        return {b1, c1};
    }
    const float s = (b1.y - a1.y) * (c1.x - a1.x) - (b1.x - a1.x) * (c1.y - a1.y);
    const float t = ((c1.x - a1.x) * (d1.y - c1.y) - (c1.y - a1.y) * (d1.x - c1.x)) / den;
    const float u = s / den;
    const bool crosses = s == 0 ? AreLineSegmentsIntersecting(a1, b1, c1, d1) : t >= 0 && t <= 1 && u >= 0 && u <= 1;
    if (crosses)
    {
        const Vector2 crossing(a1.x + (b1.x - a1.x) * t, a1.y + (b1.y - a1.y) * t);
        return {crossing, crossing};
    }
    return {b1, c1};
}

Vector2 UIPolygonImage::PointAt(int index, float unitRadius, float extraRadius) const
{
    const float radius = unitRadius * verticesDistance[static_cast<std::size_t>(index)] + extraRadius;
    const Vector2 direction = m_CornerDirections[static_cast<std::size_t>(index)];
    return {radius * direction.x, radius * direction.y};
}

void UIPolygonImage::RefreshCornerDirections()
{
    const std::size_t count = verticesDistance.size();
    // The angles are compared by their bits: a NaN keeps its directions too, and a zero of the other sign, which can
    // give a corner's sine the other sign, does not.
    const auto sameBits = [](float a, float b) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    };
    if (m_CornerDirections.size() == count && sameBits(m_CornerDirectionsDegrees, degress) &&
        sameBits(m_CornerDirectionsRotation, rot))
    {
        return;
    }
    m_CornerDirections.resize(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        const float angle = (degress * static_cast<float>(i) + rot) * k_DegreesToRadians;
        m_CornerDirections[i] = {Elementary::Cos(angle), Elementary::Sin(angle)};
    }
    m_CornerDirectionsDegrees = degress;
    m_CornerDirectionsRotation = rot;
}

float UIPolygonImage::ComputePoints()
{
    RefreshCornerDirections();
    const float unitRadius = -(rt->pivot.x * Size());
    m_Points.resize(verticesDistance.size());
    for (std::size_t i = 0; i < verticesDistance.size(); ++i)
    {
        m_Points[i] = PointAt(static_cast<int>(i), unitRadius, 0);
    }
    return unitRadius;
}

void UIPolygonImage::OnPopulateMesh(VertexHelper& mesh)
{
    if (verticesDistance.size() < static_cast<std::size_t>(k_MinSides) || !rt)
    {
        RawImage::OnPopulateMesh(mesh);
        return;
    }
    mesh.Clear();
    if (drawPolygonMeshMode == DrawPolygonMeshMode::eSolidFill)
    {
        PopulateSolid(mesh);
    }
    else
    {
        PopulateTransparent(mesh);
    }
}

void UIPolygonImage::PopulateSolid(VertexHelper& mesh)
{
    const int count = static_cast<int>(verticesDistance.size());
    const float unitRadius = ComputePoints();
    const Rect rect = rt->rect();
    const Color32 tint(color);
    const auto corner = [&](Vector2 point) {
        return UIVertex{.position = {point.x, point.y, 0},
                        .color = tint,
                        .uv0 = {point.x / rect.width + 0.5f, point.y / rect.height + 0.5f}};
    };
    Vector2 previousOuter(0, 0);
    Vector2 previousInner(0, 0);
    for (int step = 0; step <= count; ++step)
    {
        const int index = step % count;
        const Vector2 outer = m_Points[static_cast<std::size_t>(index)];
        const Vector2 inner = fill ? Vector2(0, 0) : PointAt(index, unitRadius, thickness);
        vbo = {corner(previousOuter), corner(outer), corner(inner), corner(previousInner)};
        mesh.AddUIVertexQuad(vbo);
        previousOuter = outer;
        previousInner = inner;
    }
    if (!showLine)
    {
        return;
    }
    const Color32 line(outLineColor);
    for (int i = 0; i < count; ++i)
    {
        const Vector2 start = m_Points[static_cast<std::size_t>(i)];
        const Vector2 end = m_Points[static_cast<std::size_t>((i + 1) % count)];
        const Vector2 width = Direction(end - start) * lineRadio;
        const int first = mesh.currentVertCount();
        for (const Vector2 point :
             {start + TurnLeft(width), start + TurnRight(width), end + TurnLeft(width), end + TurnRight(width)})
        {
            mesh.AddVert({point.x, point.y, 0}, line, {0, 0});
        }
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first + 2, first + 3, first + 1);
    }
}

void UIPolygonImage::PopulateTransparent(VertexHelper& mesh)
{
    const int count = static_cast<int>(verticesDistance.size());
    ComputePoints();
    mesh.Reserve(1 + count * (showLine ? 4 : 1), count * (showLine ? 12 : 3));
    const Color32 clear(0, 0, 0, 0);
    const Color32 line(outLineColor);
    const Color32 graphicColor(color);
    const int groupSize = showLine ? 4 : 1;
    const std::span<UIVertex> vertices = mesh.AddVerts(1 + count * groupSize);
    vertices[0] = {.position = {0, 0, 0}, .color = fill ? Color32(CenterColor) : clear, .uv0 = {0, 0}};
    for (int i = 0; i < count; ++i)
    {
        const Vector2 point = m_Points[static_cast<std::size_t>(i)];
        Color32 tint = graphicColor;
        tint.a = ScaledAlpha(tint.a, verticesDistance[static_cast<std::size_t>(i)]);
        UIVertex* group = &vertices[static_cast<std::size_t>(1 + i * groupSize)];
        group[0] = {.position = {point.x, point.y, 0}, .color = fill ? tint : clear, .uv0 = {0, 0}};
        if (!showLine)
        {
            continue;
        }
        const Vector2 previous = m_Points[static_cast<std::size_t>((i + count - 1) % count)];
        const Vector2 next = m_Points[static_cast<std::size_t>((i + 1) % count)];
        const auto [first, second] = GetOutlineCorners(previous, point, next, lineRadio);
        group[1] = {.position = {point.x, point.y, 0}, .color = line, .uv0 = {0, 0}};
        group[2] = {.position = {first.x, first.y, 0}, .color = line, .uv0 = {0, 0}};
        group[3] = {.position = {second.x, second.y, 0}, .color = line, .uv0 = {0, 0}};
    }
    for (int i = 0; i < count; ++i)
    {
        if (!showLine)
        {
            mesh.AddTriangle(0, (i + 1) % count + 1, i + 1);
            continue;
        }
        const int group = 4 * i;
        const int next = i + 1 < count ? 4 * (i + 1) : 0;
        const int triangles[] = {0,         next + 1, group + 1, group + 2, group + 4, group + 3,
                                 group + 2, next + 2, group + 4, group + 4, next + 2,  next + 3};
        mesh.AddTriangles(triangles);
    }
}

} // namespace Palomir
