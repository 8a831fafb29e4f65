#include "TextMesh/MeshText.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/Material.h"
#include "TextMesh/MeshTextSettings.h"

namespace Engine
{

PMR_REFLECT(MeshText, Graphic)
{
    PMR_FIELD(m_Text);
    PMR_FIELD(m_FontSize);
    PMR_FIELD(m_FontSharedMaterial);
    PMR_FIELD(outlineColor);
    PMR_FIELD(enableVertexGradient);
    PMR_FIELD(colorGradient);
    PMR_FIELD(colorMode);
    PMR_PROPERTY(text, setText);
}

float MeshText::fontSize() const
{
    return m_FontSize > 0 ? m_FontSize : MeshTextSettings::current()->defaultFontSize;
}

} // namespace Engine

namespace Engine
{

void MeshText::setFontSharedMaterial(Ref<Material> material)
{
    setMaterial(material);
    m_FontSharedMaterial = std::move(material);
}

} // namespace Engine
