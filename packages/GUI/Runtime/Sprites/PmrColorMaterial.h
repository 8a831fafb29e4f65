#pragma once

#include "Engine/Canvas/Graphic.h"
#include "Engine/Objects/Asset.h"

#include <string>
#include <vector>

namespace Palomir
{

/// One named colour for images: a plain one, or one picked from a list by the caller.
struct PmrColorMaterialData
{
    std::string name;
    bool UsePureColor = false;
    Color pureColor = Color::white;
    bool UseColorAry = false;
    std::vector<Color> colorAry;

    /// Colours an engine image: `pureColor`, or else `colorAry[colorIndex]` for an index of 0 or more (outside the
    /// list it raises `RangeError`). Other graphics and a negative index change nothing.
    void Apply(const Ref<Graphic>& graphic, int colorIndex) const;
};

/// A set of named colours that designers author as an asset.
class PmrColorMaterial : public Asset
{
    PMR_DESCRIBED;

public:
    std::string stringID;

    /// The string hash of `stringID` (see `PmrSpriteMaterial::StringHash`).
    std::int32_t id() const;
    void setId(std::int32_t /*id*/) {}
    const std::vector<PmrColorMaterialData>& colorMaterials() const { return m_Materials; }
    std::vector<PmrColorMaterialData>& colorMaterials() { return m_Materials; }

    /// Raises `RangeError` for an entry index outside the entries.
    void Apply(int index, int colorIndex, const Ref<Graphic>& graphic) const;
    /// The first entry of that name; none does nothing.
    void Apply(std::string_view name, int colorIndex, const Ref<Graphic>& graphic) const;
    const PmrColorMaterialData* GetColorMaterialData(std::string_view name) const;

private:
    std::vector<PmrColorMaterialData> m_Materials;
};

} // namespace Palomir
