#pragma once

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/MeshEffect.h"

namespace Palomir
{

enum class HolesType
{
    Circle = 0,
    RoundedRectangle = 1,
};

/// A full-screen mask with a hole, circular or a rounded rectangle, through which clicks pass to what lies behind.
/// Its shader "Palomir/UI/UIDiggingHolesMask" cuts the hole from the values written into its material. Sizes given
/// in the standard screen's pixels are scaled to the real screen.
class PmrDiggingHolesImage : public Image, public ICanvasRaycastFilter
{
    PMR_DESCRIBED;

public:
    static constexpr std::string_view k_ShaderName = "Palomir/UI/UIDiggingHolesMask";

    HolesType holesType = HolesType::Circle;
    Vector2 screenPosition; ///< The hole's centre, in screen pixels.
    float circleRadius = 0.0f;
    Vector4 roundedRectParams{100, 100, 10, 0}; ///< Width, height, corner radius and 0.
    float matchWidthOrHeight = 0.5f;            ///< 0 scales by the width, 1 by the height.
    float screenStandardWidth = 720.0f;
    float screenStandardHeight = 1440.0f;
    static constexpr float kLogBase = 2.0f;

    /// Each writes its values into the material.
    void SetHolesType(HolesType type);
    void SetHolesScreenPosition(Vector2 position);
    void SetCircleRadius(float range);
    void SetRoundedRectParams(float width, float height, float cornerRadius);

    /// True, catching the click, outside the hole.
    bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) override;
    /// The screen's size against the standard one, blended between width and height in log scale.
    float GetScaleFactor() const;
    /// Whether a point, relative to the centre, lies in the rounded rectangle of that half-size and corner radius.
    static bool IsPointInRoundedRect(Vector2 point, float halfWidth, float halfHeight, float cornerRadius);

protected:
    void Awake() override;

private:
    void WriteAll();
};

} // namespace Palomir
