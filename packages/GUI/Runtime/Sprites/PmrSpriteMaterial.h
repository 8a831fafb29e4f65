#pragma once

#include "Engine/Canvas/Graphic.h"
#include "Engine/Objects/Asset.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Sprite.h"

#include <string>
#include <vector>

namespace Palomir
{

/// One named look: the sprite an image shows, or the font material of a text, and perhaps a colour.
struct PmrSpriteMaterialData
{
    std::string name;
    Ref<Sprite> sprite;
    std::string abPath;     ///< Kept for the authoring tools.
    std::string spriteName; ///< Kept for the authoring tools.
    Ref<Material> material;
    bool isOverrideColor = false;
    Color color = Color::white;

    /// A text-mesh text takes only the material, when there is one. An image takes the sprite when there is one (else
    /// it keeps its override), the material (an empty one restores its default) and, with `isOverrideColor`, the
    /// colour, and is enabled. Other graphics, and none, are left alone.
    void Apply(const Ref<Graphic>& graphic) const;
};

/// A set of sprite-material entries that designers author as an asset. Widgets address its entries by name or position.
class PmrSpriteMaterial : public Asset
{
    PMR_DESCRIBED;

public:
    std::string stringID;

    /// The string hash of `stringID`, which ids stored by the game are compared with.
    std::int32_t id() const;
    /// Changes nothing: the id follows `stringID`.
    void setId(std::int32_t /*id*/) {}
    const std::vector<PmrSpriteMaterialData>& spriteMaterials() const { return m_Materials; }
    std::vector<PmrSpriteMaterialData>& spriteMaterials() { return m_Materials; }

    /// Applies the first entry of that name; none of that name does nothing.
    void Apply(std::string_view name, const Ref<Graphic>& graphic) const;
    /// Raises `RangeError` for an index outside the entries.
    void Apply(int index, const Ref<Graphic>& graphic) const;
    /// The first entry of that name, or none.
    const PmrSpriteMaterialData* GetSpriteMaterialData(std::string_view name) const;
    bool CheckSpriteMaterialExists(std::string_view name) const { return GetSpriteMaterialData(name) != nullptr; }

    /// Names every entry after its sprite (an entry without one gets an empty name).
    void GenerateDataName1();
    /// Names the entries by their position: "0", "1" and so on.
    void GenerateDataName2();

    /// The 32-bit two-lane hash of a text's UTF-16 code units, exactly as ids are computed elsewhere: the empty text
    /// gives 371857150.
    static std::int32_t StringHash(std::string_view text);

private:
    std::vector<PmrSpriteMaterialData> m_Materials;
};

} // namespace Palomir
