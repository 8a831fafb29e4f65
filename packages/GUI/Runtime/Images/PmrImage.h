#pragma once

#include "Engine/Canvas/Image.h"
#include "GUI/Runtime/Sprites/PmrColorMaterial.h"
#include "GUI/Runtime/Sprites/PmrSpriteMaterial.h"

namespace Palomir
{

/// An image that switches its look through the entries of its sprite and colour materials. It remembers the material
/// it had before the first entry, so that `ReSetSpriteMaterial` can give it back.
class PmrImage : public Image
{
    PMR_DESCRIBED;

public:
    Ref<PmrSpriteMaterial> spriteMaterialConfig() const { return m_SpriteMaterialConfig; }
    void setSpriteMaterialConfig(Ref<PmrSpriteMaterial> config) { m_SpriteMaterialConfig = std::move(config); }
    Ref<PmrColorMaterial> colorMaterialConfig() const { return m_ColorMaterialConfig; }
    void setColorMaterialConfig(Ref<PmrColorMaterial> config) { m_ColorMaterialConfig = std::move(config); }

    bool isSetNativeSize = false;

    /// Applies the entry of that name, then takes the native size when `isSetNativeSize` is set.
    void SetSpriteMaterial(std::string_view name);
    /// The same by position; outside the entries it raises `RangeError`.
    void SetSpriteMaterial(int index);
    /// Gives back the material from before the first entry.
    void ReSetSpriteMaterial();

    void SetColor(std::string_view name, int colorIndex);
    void SetColor(int index, int colorIndex);

private:
    void RememberMaterial();

    Ref<PmrSpriteMaterial> m_SpriteMaterialConfig;
    bool isInit = false;
    Ref<Material> originalMaterial; ///< Empty for the default.
    Ref<PmrColorMaterial> m_ColorMaterialConfig;
};

/// A graphic that only catches clicks: its mesh is empty.
class PmrUIEmptyImage : public Graphic
{
    PMR_DESCRIBED;

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;
};

} // namespace Palomir
