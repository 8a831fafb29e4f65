#pragma once

#include "GUI/Runtime/TweenGraph/TweenNode.h"
#include "Tween/Shortcuts.h"

namespace Palomir::UITween
{

/// Which graphic's material the material nodes use.
enum class TargetType : std::int32_t
{
    ImageType = 0,      ///< The UI image's material.
    TextMeshUIType = 1, ///< The text-mesh text's font material.
    TextType = 2,       ///< The legacy text's material.
};

/// Where `RectTransformDOAnchorPosX` and `RectTransformDOAnchorPosY` place their start.
enum class DOAnchorPosIntialMode : std::int32_t
{
    None = 0,
    SizeDelta = 1,    ///< The size delta plus the offset.
    NegSizeDelta = 2, ///< The negated sum of both.
    AnchorPos = 3,    ///< The anchored position plus the offset.
};

/// Reads and replaces the material of the graphic that `targetType` picks.
class TargetTypeMaterials
{
public:
    /// None for a type that the target has no graphic of, or a value outside the enumeration.
    static Ref<Material> GetMaterial(TargetType type, const Ref<TweenGraphTarget>& target);
    static void SetMaterial(TargetType type, const Ref<TweenGraphTarget>& target, const Ref<Material>& material);
    /// Always on the UI image, whatever the type says.
    static void SetOverrideSprite(const Ref<TweenGraphTarget>& target, const Ref<Sprite>& sprite);
};

/// A tween node that works on the material of one kind of graphic.
class TweenNodeWithTargetType : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    TargetType targetType = TargetType::ImageType;

    Ref<Material> GetMaterial(const Ref<TweenGraphTarget>& target) const;
    void SetMaterial(const Ref<TweenGraphTarget>& target, const Ref<Material>& material) const;
    void SetOverrideSprite(const Ref<TweenGraphTarget>& target, const Ref<Sprite>& sprite) const;
};

/// An instant-set node that works on the material of one kind of graphic.
class TweenStandaloneNodeWithTargetType : public TweenStandaloneActionNode
{
    PMR_DESCRIBED;

public:
    TargetType targetType = TargetType::ImageType;

    Ref<Material> GetMaterial(const Ref<TweenGraphTarget>& target) const;
    void SetMaterial(const Ref<TweenGraphTarget>& target, const Ref<Material>& material) const;
    void SetOverrideSprite(const Ref<TweenGraphTarget>& target, const Ref<Sprite>& sprite) const;
};

} // namespace Palomir::UITween
