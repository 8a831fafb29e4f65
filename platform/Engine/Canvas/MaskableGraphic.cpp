/*
 * Decides whether a graphic is clipped by walking from its object up through the ancestors. A mask
 * flags the graphic on its own object as its shape while it is enabled, and the walk reads that
 * flag.
 */
#include "Engine/Canvas/MaskableGraphic.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(MaskableGraphic, Graphic)
{
    PMR_FIELD(maskable);
}

PMR_REFLECT(Mask, Behaviour)
{
    PMR_FIELD(showMaskGraphic);
}

bool MaskableGraphic::IsMasked() const
{
    if (!maskable)
    {
        return false;
    }
    for (Ref<Transform> at = transform(); at; at = Ref<Transform>(at->parent()))
    {
        const Ref<Mask> mask = at->GetComponent<Mask>();
        if (!mask || !mask->isActiveAndEnabled())
        {
            continue;
        }
        // A mask never clips its own shape, but the walk goes on, so a mask further up still does.
        if (at != transform() || !isMaskingGraphic)
        {
            return true;
        }
    }
    return false;
}

void Mask::OnEnable()
{
    if (const Ref<MaskableGraphic> shape = graphic())
    {
        shape->isMaskingGraphic = true;
        shape->SetMaterialDirty();
    }
}

void Mask::OnDisable()
{
    if (const Ref<MaskableGraphic> shape = graphic())
    {
        shape->isMaskingGraphic = false;
        shape->SetMaterialDirty();
    }
}

} // namespace Engine
