/*
 * Dresses texts and images from a list of named entries, and hashes strings into the integer ids
 * that sets are known by. Both `PmrSpriteMaterial::Apply` overloads pick an entry and leave the
 * work to its own `Apply`, which branches on the kind of graphic. The two naming methods overwrite
 * the names that lookups by name compare with.
 */
#include "GUI/Runtime/Sprites/PmrSpriteMaterial.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Base/Text/Unicode.h"
#include "Engine/Canvas/Image.h"
#include "TextMesh/MeshText.h"

namespace Palomir
{

PMR_REFLECT(PmrSpriteMaterialData)
{
    PMR_FIELD(name);
    PMR_FIELD(sprite);
    PMR_FIELD(abPath);
    PMR_FIELD(spriteName);
    PMR_FIELD(material);
    PMR_FIELD(isOverrideColor);
    PMR_FIELD(color);
}

PMR_REFLECT(PmrSpriteMaterial, Asset)
{
    PMR_FIELD(stringID);
    PMR_FIELD(m_Materials);
}

void PmrSpriteMaterialData::Apply(const Ref<Graphic>& graphic) const
{
    if (!graphic)
    {
        return;
    }
    // A text is finished here even when the entry has no material; its sprite and colour are not
    // used for texts.
    if (const Ref<MeshText> text = graphic.As<MeshText>())
    {
        if (material)
        {
            text->setFontSharedMaterial(material);
        }
        return;
    }
    const Ref<Image> image = graphic.As<Image>();
    if (!image)
    {
        return;
    }
    if (sprite)
    {
        image->setOverrideSprite(sprite);
    }
    // Unlike the sprite, an empty material is passed on too, so one set by an earlier entry does
    // not linger.
    image->setMaterial(material);
    image->setEnabled(true);
    // Without the flag the image keeps the colour it has, including one an earlier entry gave it.
    if (isOverrideColor)
    {
        image->color = color;
    }
}

std::int32_t PmrSpriteMaterial::id() const
{
    return StringHash(stringID);
}

void PmrSpriteMaterial::Apply(std::string_view name, const Ref<Graphic>& graphic) const
{
    if (const PmrSpriteMaterialData* entry = GetSpriteMaterialData(name))
    {
        entry->Apply(graphic);
    }
}

void PmrSpriteMaterial::Apply(int index, const Ref<Graphic>& graphic) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_Materials.size())
    {
        throw RangeError(Format("No sprite material {0} among the {1} of {2}", index, m_Materials.size(), name()));
    }
    m_Materials[static_cast<std::size_t>(index)].Apply(graphic);
}

const PmrSpriteMaterialData* PmrSpriteMaterial::GetSpriteMaterialData(std::string_view name) const
{
    for (const PmrSpriteMaterialData& entry : m_Materials)
    {
        if (entry.name == name)
        {
            return &entry;
        }
    }
    return nullptr;
}

void PmrSpriteMaterial::GenerateDataName1()
{
    for (PmrSpriteMaterialData& entry : m_Materials)
    {
        // Entries that share a sprite get the same name, and a lookup by name then reaches only
        // the first of them.
        entry.name = entry.sprite ? entry.sprite->name() : std::string();
    }
}

void PmrSpriteMaterial::GenerateDataName2()
{
    for (std::size_t i = 0; i < m_Materials.size(); ++i)
    {
        m_Materials[i].name = Format("{0}", i);
    }
}

std::int32_t PmrSpriteMaterial::StringHash(std::string_view text)
{
    constexpr std::uint32_t k_Seed = 5381;
    constexpr std::uint32_t k_Multiplier = 1566083941;
    // The hash runs over UTF-16 units, not the bytes of `text`; for text beyond ASCII the two
    // would give different ids.
    const std::u16string units = ToUtf16(text);
    std::uint32_t hash1 = k_Seed;
    std::uint32_t hash2 = k_Seed;
    // Two lanes over alternate units; a NUL ends the text as it would a C string.
    for (std::size_t i = 0; i < units.size() && units[i] != 0; i += 2)
    {
        // Shift and add make a multiplication by 33, in unsigned arithmetic so that overflow
        // wraps. For "AB" the first lane goes 5381 * 33 = 177573, then xor 65 gives 177636; the
        // second does the same with 66 and gives 177639.
        hash1 = ((hash1 << 5) + hash1) ^ units[i];
        if (i + 1 == units.size() || units[i + 1] == 0)
        {
            break;
        }
        hash2 = ((hash2 << 5) + hash2) ^ units[i + 1];
    }
    // The sum wraps to 32 bits and its top bit becomes the sign, so an id can be negative.
    return static_cast<std::int32_t>(hash1 + hash2 * k_Multiplier);
}

} // namespace Palomir
