/*
 * Keeps a hole's shape, centre and size both in fields and in the image's material, so that the
 * shader and the click test work from the same values. Each setter stores its value first and
 * writes it to the material if there is one; Awake makes the material when needed and writes the
 * current shape's values, which picks up what was set earlier. The size setters multiply by
 * GetScaleFactor before storing, so they leave real screen pixels in the fields, the unit
 * IsRaycastLocationValid compares in.
 */
#include "GUI/Runtime/Images/PmrDiggingHolesImage.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"
#include "Core/Runtime/Globals/PmrGlobals.h"
#include "Engine/Maths/Elementary.h"
#include "Engine/Rendering/Material.h"

#include <cmath>

namespace Palomir
{

PMR_REFLECT_ENUM(HolesType, Circle, RoundedRectangle);

PMR_REFLECT(PmrDiggingHolesImage, Image)
{
    PMR_FIELD(holesType);
    PMR_FIELD(screenPosition);
    PMR_FIELD(circleRadius);
    PMR_FIELD(roundedRectParams);
    PMR_FIELD(matchWidthOrHeight);
    PMR_FIELD(screenStandardWidth);
    PMR_FIELD(screenStandardHeight);
}

namespace
{

struct HoleProperties
{
    int offset = Shader::PropertyToID("_Offset");
    int range = Shader::PropertyToID("_Range");
    int holesType = Shader::PropertyToID("_HolesType");
    int roundedRect = Shader::PropertyToID("_RoundedRect");
};

const HoleProperties& Properties()
{
    static const HoleProperties properties;
    return properties;
}

} // namespace

void PmrDiggingHolesImage::Awake()
{
    Image::Awake();
    if (!hasOwnMaterial())
    {
        setMaterial(New<Material>(Shader::Find(k_ShaderName)));
    }
    WriteAll();
}

void PmrDiggingHolesImage::WriteAll()
{
    if (!hasOwnMaterial())
    {
        return;
    }
    const Ref<Material> target = material();
    target->SetFloat(Properties().holesType, static_cast<float>(holesType));
    target->SetVector(Properties().offset, {screenPosition.x, screenPosition.y, 0, 0});
    if (holesType == HolesType::RoundedRectangle)
    {
        target->SetVector(Properties().roundedRect, roundedRectParams);
    }
    else if (holesType == HolesType::Circle)
    {
        target->SetFloat(Properties().range, circleRadius);
    }
}

void PmrDiggingHolesImage::SetHolesType(HolesType type)
{
    holesType = type;
    WriteAll();
}

void PmrDiggingHolesImage::SetHolesScreenPosition(Vector2 position)
{
    screenPosition = position;
    if (hasOwnMaterial())
    {
        material()->SetVector(Properties().offset, {position.x, position.y, 0, 0});
    }
}

void PmrDiggingHolesImage::SetCircleRadius(float range)
{
    // The factor is taken at the time of the call; a later change of screen size does not alter
    // the stored radius.
    circleRadius = range * GetScaleFactor();
    if (hasOwnMaterial())
    {
        material()->SetFloat(Properties().range, circleRadius);
    }
}

void PmrDiggingHolesImage::SetRoundedRectParams(float width, float height, float cornerRadius)
{
    const float factor = GetScaleFactor();
    roundedRectParams = {width * factor, height * factor, cornerRadius * factor, 0};
    if (hasOwnMaterial())
    {
        material()->SetVector(Properties().roundedRect, roundedRectParams);
    }
}

float PmrDiggingHolesImage::GetScaleFactor() const
{
    const Ref<IPmrMainCameraService> cameras = PmrCameraLocator::mainCameraService();
    const auto [width, height] = PmrGlobals::GetScreenRect(cameras ? cameras->mainCamera() : nullptr);
    // On a 1080 by 1920 screen the ratios are 1.5 and 1.333, with logs 0.585 and 0.415. At a match
    // of 0.5 the blend is 0.5 and the factor 2^0.5, about 1.414, so a radius of 100 becomes 141.
    const float logWidth = Elementary::Log2(width / screenStandardWidth);
    const float logHeight = Elementary::Log2(height / screenStandardHeight);
    return Elementary::Exp2(logWidth + (logHeight - logWidth) * std::clamp(matchWidthOrHeight, 0.0f, 1.0f));
}

bool PmrDiggingHolesImage::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& /*eventCamera*/)
{
    const Vector2 p = screenPoint - screenPosition;
    switch (holesType)
    {
    case HolesType::Circle:
        // A point exactly on the circle catches the click, and a radius of 0 leaves no hole at
        // all.
        return std::sqrt(p.x * p.x + p.y * p.y) >= circleRadius;
    case HolesType::RoundedRectangle:
        return !IsPointInRoundedRect(p, roundedRectParams.x / 2, roundedRectParams.y / 2, roundedRectParams.z);
    }
    return true;
}

bool PmrDiggingHolesImage::IsPointInRoundedRect(Vector2 point, float halfWidth, float halfHeight, float cornerRadius)
{
    const Vector2 p(std::abs(point.x), std::abs(point.y));
    // Away from the corner squares the plain rectangle test is enough. With half-sizes of 50 and a
    // radius of 10, (48, 30) is inside; (47, 47) is 7 and 7 past the corner's centre, a distance
    // of 9.9, and inside, while (48, 48) at 11.3 is outside.
    if (p.x <= halfWidth - cornerRadius || p.y <= halfHeight - cornerRadius)
    {
        return p.x <= halfWidth && p.y <= halfHeight;
    }
    const float dx = p.x - (halfWidth - cornerRadius);
    const float dy = p.y - (halfHeight - cornerRadius);
    return std::sqrt(dx * dx + dy * dy) <= cornerRadius;
}

} // namespace Palomir
