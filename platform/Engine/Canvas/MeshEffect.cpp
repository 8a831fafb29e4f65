/*
 * Marks the vertices of the graphic on the same object whenever an effect is switched on or off;
 * with no graphic there, nothing happens.
 */
#include "Engine/Canvas/MeshEffect.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Canvas/Graphic.h"

namespace Engine
{

PMR_REFLECT(BaseMeshEffect, Behaviour)
{
}

Ref<Graphic> BaseMeshEffect::graphic() const
{
    return GetComponent<Graphic>();
}

void BaseMeshEffect::OnEnable()
{
    if (const Ref<Graphic> target = graphic())
    {
        target->SetVerticesDirty();
    }
}

void BaseMeshEffect::OnDisable()
{
    if (const Ref<Graphic> target = graphic())
    {
        target->SetVerticesDirty();
    }
}

} // namespace Engine
