/*
 * Recolours images from an asset's list of named colours. Both `PmrColorMaterial::Apply` overloads
 * pick an entry, by position or by name, and hand the graphic to that entry's own `Apply`, which
 * chooses the colour. A position outside the list raises, while an unknown name is passed over in
 * silence.
 */
#include "GUI/Runtime/Sprites/PmrColorMaterial.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Canvas/Image.h"
#include "GUI/Runtime/Sprites/PmrSpriteMaterial.h"

namespace Palomir
{

PMR_REFLECT(PmrColorMaterialData)
{
    PMR_FIELD(name);
    PMR_FIELD(UsePureColor);
    PMR_FIELD(pureColor);
    PMR_FIELD(UseColorAry);
    PMR_FIELD(colorAry);
}

PMR_REFLECT(PmrColorMaterial, Asset)
{
    PMR_FIELD(stringID);
    PMR_FIELD(m_Materials);
}

void PmrColorMaterialData::Apply(const Ref<Graphic>& graphic, int colorIndex) const
{
    const Ref<Image> image = graphic.As<Image>();
    if (!image)
    {
        return;
    }
    // The plain colour wins when both flags are set, and the index is then not checked at all: an
    // index of 99 still gives `pureColor`.
    if (UsePureColor)
    {
        image->color = pureColor;
        return;
    }
    // With three colours, index 2 takes the last one and 3 raises. With both flags off the image
    // keeps its colour, whatever the index.
    if (colorIndex >= 0 && UseColorAry)
    {
        if (static_cast<std::size_t>(colorIndex) >= colorAry.size())
        {
            throw RangeError(Format("No colour {0} among the {1} of {2}", colorIndex, colorAry.size(), name));
        }
        image->color = colorAry[static_cast<std::size_t>(colorIndex)];
    }
}

std::int32_t PmrColorMaterial::id() const
{
    return PmrSpriteMaterial::StringHash(stringID);
}

void PmrColorMaterial::Apply(int index, int colorIndex, const Ref<Graphic>& graphic) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_Materials.size())
    {
        throw RangeError(Format("No colour material {0} among the {1} of {2}", index, m_Materials.size(), name()));
    }
    m_Materials[static_cast<std::size_t>(index)].Apply(graphic, colorIndex);
}

void PmrColorMaterial::Apply(std::string_view name, int colorIndex, const Ref<Graphic>& graphic) const
{
    if (const PmrColorMaterialData* entry = GetColorMaterialData(name))
    {
        entry->Apply(graphic, colorIndex);
    }
}

const PmrColorMaterialData* PmrColorMaterial::GetColorMaterialData(std::string_view name) const
{
    // The scan runs in list order, so a later entry with the same name is reached only by
    // position. The result points into `m_Materials` and holds only until that list is changed.
    for (const PmrColorMaterialData& entry : m_Materials)
    {
        if (entry.name == name)
        {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace Palomir
