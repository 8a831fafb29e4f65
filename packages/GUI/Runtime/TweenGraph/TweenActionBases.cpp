/*
 * Maps a target type to the graphic that a tween target holds, and reads or replaces that
 * graphic's material. The static functions of TargetTypeMaterials do the work, and both node base
 * classes forward to them with their own targetType, so a tween node and an instant-set node pick
 * the same graphic for the same setting. A missing target or graphic is tolerated throughout:
 * reads give none and writes do nothing.
 */
#include "GUI/Runtime/TweenGraph/TweenActionBases.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/Material.h"

namespace Palomir::UITween
{

PMR_REFLECT_ENUM(TargetType, ImageType, TextMeshUIType, TextType);
// The enumerators are listed by hand, so one added to the enumeration has to be added here too.
PMR_REFLECT_ENUM(DOAnchorPosIntialMode, None, SizeDelta, NegSizeDelta, AnchorPos);

PMR_REFLECT(TweenNodeWithTargetType, TweenActionNode)
{
    PMR_FIELD(targetType);
}

PMR_REFLECT(TweenStandaloneNodeWithTargetType, TweenStandaloneActionNode)
{
    PMR_FIELD(targetType);
}

Ref<Material> TargetTypeMaterials::GetMaterial(TargetType type, const Ref<TweenGraphTarget>& target)
{
    if (!target)
    {
        return nullptr;
    }
    switch (type)
    {
    case TargetType::ImageType:
        if (const Ref<Image> image = target->image())
        {
            return image->material();
        }
        return nullptr;
    case TargetType::TextMeshUIType:
        if (const Ref<MeshText> text = target->textMeshUI())
        {
            // The shared font material comes first, and the plain material is read only when there
            // is none. SetMaterial writes just the shared one.
            return text->fontSharedMaterial() ? text->fontSharedMaterial() : text->material();
        }
        return nullptr;
    case TargetType::TextType:
        if (const Ref<Text> text = target->text())
        {
            return text->material();
        }
        return nullptr;
    }
    // Every listed case returns by itself, so only a value outside the enumeration gets here.
    return nullptr;
}

void TargetTypeMaterials::SetMaterial(TargetType type, const Ref<TweenGraphTarget>& target,
                                      const Ref<Material>& material)
{
    if (!target)
    {
        return;
    }
    switch (type)
    {
    case TargetType::ImageType:
        if (const Ref<Image> image = target->image())
        {
            image->setMaterial(material);
        }
        return;
    case TargetType::TextMeshUIType:
        if (const Ref<MeshText> text = target->textMeshUI())
        {
            text->setFontSharedMaterial(material);
        }
        return;
    case TargetType::TextType:
        if (const Ref<Text> text = target->text())
        {
            text->setMaterial(material);
        }
        return;
    }
}

void TargetTypeMaterials::SetOverrideSprite(const Ref<TweenGraphTarget>& target, const Ref<Sprite>& sprite)
{
    // The target is tested inside the condition, so no target and no image end the same way, with
    // nothing written.
    if (const Ref<Image> image = target ? target->image() : nullptr)
    {
        image->setOverrideSprite(sprite);
    }
}

Ref<Material> TweenNodeWithTargetType::GetMaterial(const Ref<TweenGraphTarget>& target) const
{
    return TargetTypeMaterials::GetMaterial(targetType, target);
}

void TweenNodeWithTargetType::SetMaterial(const Ref<TweenGraphTarget>& target, const Ref<Material>& material) const
{
    TargetTypeMaterials::SetMaterial(targetType, target, material);
}

void TweenNodeWithTargetType::SetOverrideSprite(const Ref<TweenGraphTarget>& target, const Ref<Sprite>& sprite) const
{
    // targetType plays no part here: a node set to TextType still changes the sprite of the image.
    TargetTypeMaterials::SetOverrideSprite(target, sprite);
}

Ref<Material> TweenStandaloneNodeWithTargetType::GetMaterial(const Ref<TweenGraphTarget>& target) const
{
    // This class declares its own targetType, separate from the one in TweenNodeWithTargetType,
    // hence the second set of forwarders.
    return TargetTypeMaterials::GetMaterial(targetType, target);
}

void TweenStandaloneNodeWithTargetType::SetMaterial(const Ref<TweenGraphTarget>& target,
                                                    const Ref<Material>& material) const
{
    TargetTypeMaterials::SetMaterial(targetType, target, material);
}

void TweenStandaloneNodeWithTargetType::SetOverrideSprite(const Ref<TweenGraphTarget>& target,
                                                          const Ref<Sprite>& sprite) const
{
    TargetTypeMaterials::SetOverrideSprite(target, sprite);
}

} // namespace Palomir::UITween
