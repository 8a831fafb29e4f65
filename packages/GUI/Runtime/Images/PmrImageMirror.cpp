#include "GUI/Runtime/Images/PmrImageMirror.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/Image.h"

namespace Palomir
{

PMR_REFLECT_ENUM(MirrorType, Horizontal, Vertical, Quarter);

PMR_REFLECT(PmrImageMirror, BaseMeshEffect)
{
    PMR_FIELD(m_MirrorType);
}

namespace
{

constexpr float k_SamePositionSquared = 1e-10f;

bool SamePosition(const UIVertex& a, const UIVertex& b)
{
    const Vector3 d = a.position - b.position;
    return d.x * d.x + d.y * d.y + d.z * d.z < k_SamePositionSquared;
}

/// The borders in units, shrunk per axis in proportion where together they exceed the rectangle.
Vector4 AdjustedBorders(const Image& image, Rect rect)
{
    Vector4 border = image.overrideSprite()->border / image.pixelsPerUnit();
    if (border.x + border.z > rect.width && border.x + border.z != 0)
    {
        const float ratio = rect.width / (border.x + border.z);
        border.x *= ratio;
        border.z *= ratio;
    }
    if (border.y + border.w > rect.height && border.y + border.w != 0)
    {
        const float ratio = rect.height / (border.y + border.w);
        border.y *= ratio;
        border.w *= ratio;
    }
    return border;
}

} // namespace

void PmrImageMirror::setMirrorType(MirrorType type)
{
    if (m_MirrorType == type)
    {
        return;
    }
    m_MirrorType = type;
    if (const Ref<Graphic> target = graphic())
    {
        target->SetVerticesDirty();
    }
}

void PmrImageMirror::SetNativeSize()
{
    const Ref<Image> image = GetComponent<Image>();
    if (!image || !image->overrideSprite())
    {
        return;
    }
    const Ref<Sprite> sprite = image->overrideSprite();
    Vector2 size = sprite->rect.size() / image->pixelsPerUnit();
    if (m_MirrorType != MirrorType::Vertical)
    {
        size.x *= 2;
    }
    if (m_MirrorType != MirrorType::Horizontal)
    {
        size.y *= 2;
    }
    const Ref<RectTransform> area = image->rectTransform();
    area->anchorMax = area->anchorMin;
    area->sizeDelta = size;
    image->SetVerticesDirty();
}

void PmrImageMirror::ModifyMesh(VertexHelper& mesh)
{
    const Ref<Graphic> target = graphic();
    if (!isActiveAndEnabled() || !target)
    {
        return;
    }
    const Ref<Image> image = target.As<Image>();
    const bool sliced = image && image->type == ImageType::Sliced;
    if (image && !sliced && image->type != ImageType::Simple)
    {
        return;
    }
    const Rect rect = target->GetPixelAdjustedRect();
    mesh.GetUIVertexStream(m_Stream);
    if (sliced && image->hasBorder())
    {
        SqueezeSliced(rect, AdjustedBorders(*image, rect));
        RemoveDegenerateTriangles();
    }
    else
    {
        SqueezeSimple(rect);
    }
    AppendMirrored(rect);
    mesh.AddUIVertexTriangleStream(m_Stream);
}

void PmrImageMirror::SqueezeSimple(Rect rect)
{
    const bool alongX = m_MirrorType != MirrorType::Vertical;
    const bool alongY = m_MirrorType != MirrorType::Horizontal;
    for (UIVertex& vertex : m_Stream)
    {
        if (alongX)
        {
            vertex.position.x = (rect.xMin() + vertex.position.x) / 2;
        }
        if (alongY)
        {
            vertex.position.y = (rect.yMin() + vertex.position.y) / 2;
        }
    }
}

void PmrImageMirror::SqueezeSliced(Rect rect, Vector4 border)
{
    const bool alongX = m_MirrorType != MirrorType::Vertical;
    const bool alongY = m_MirrorType != MirrorType::Horizontal;
    const float middleX = rect.xMin() + rect.width / 2;
    const float middleY = rect.yMin() + rect.height / 2;
    for (UIVertex& vertex : m_Stream)
    {
        float& x = vertex.position.x;
        float& y = vertex.position.y;
        if (alongX)
        {
            if (border.x > rect.width / 2 && x >= middleX)
            {
                x = middleX;
            }
            else if (x >= border.x)
            {
                x = (rect.xMin() + x) / 2;
            }
        }
        if (alongY)
        {
            if (border.y > rect.height / 2 && y >= middleY)
            {
                y = middleY;
            }
            else if (y >= border.y)
            {
                y = (rect.yMin() + y) / 2;
            }
        }
    }
}

void PmrImageMirror::RemoveDegenerateTriangles()
{
    std::size_t end = m_Stream.size() / 3 * 3;
    for (std::size_t i = 0; i < end;)
    {
        const bool degenerate = SamePosition(m_Stream[i], m_Stream[i + 1]) ||
                                SamePosition(m_Stream[i + 1], m_Stream[i + 2]) ||
                                SamePosition(m_Stream[i], m_Stream[i + 2]);
        if (!degenerate)
        {
            i += 3;
            continue;
        }
        // The last triangle takes its place, and is looked at in its turn.
        end -= 3;
        std::copy_n(m_Stream.begin() + static_cast<std::ptrdiff_t>(end), 3,
                    m_Stream.begin() + static_cast<std::ptrdiff_t>(i));
    }
    m_Stream.resize(end);
}

void PmrImageMirror::AppendMirrored(Rect rect)
{
    const float doubleMiddleX = 2 * (rect.xMin() + rect.width / 2);
    const float doubleMiddleY = 2 * (rect.yMin() + rect.height / 2);
    const auto appendCopies = [&](bool alongX) {
        const std::size_t count = m_Stream.size();
        for (std::size_t i = 0; i < count; ++i)
        {
            UIVertex copy = m_Stream[i];
            if (alongX)
            {
                copy.position.x = doubleMiddleX - copy.position.x;
            }
            else
            {
                copy.position.y = doubleMiddleY - copy.position.y;
            }
            m_Stream.push_back(copy);
        }
    };
    if (m_MirrorType != MirrorType::Vertical)
    {
        appendCopies(true);
    }
    if (m_MirrorType != MirrorType::Horizontal)
    {
        appendCopies(false);
    }
}

} // namespace Palomir
