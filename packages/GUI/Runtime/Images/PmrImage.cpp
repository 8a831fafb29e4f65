/*
 * Hands sprite and colour entries to the image and, before the first sprite entry, saves the
 * material to return to; a second class draws nothing.
 */
#include "GUI/Runtime/Images/PmrImage.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrImage, Image)
{
    PMR_FIELD(m_SpriteMaterialConfig);
    PMR_FIELD(isSetNativeSize);
    PMR_FIELD(m_ColorMaterialConfig);
}

PMR_REFLECT(PmrUIEmptyImage, Graphic)
{
}

void PmrImage::RememberMaterial()
{
    // A flag marks the saving, because an empty originalMaterial is a valid result. Later calls
    // must not save again, or an entry's material would replace the original.
    if (!isInit)
    {
        isInit = true;
        originalMaterial = hasOwnMaterial() ? material() : nullptr;
    }
}

void PmrImage::SetSpriteMaterial(std::string_view name)
{
    RememberMaterial();
    if (m_SpriteMaterialConfig)
    {
        m_SpriteMaterialConfig->Apply(name, Ref<Graphic>(this));
    }
    // Comes after the entry, so that the size follows what it applied; it happens even without a
    // config.
    if (isSetNativeSize)
    {
        SetNativeSize();
    }
}

void PmrImage::SetSpriteMaterial(int index)
{
    RememberMaterial();
    if (m_SpriteMaterialConfig)
    {
        m_SpriteMaterialConfig->Apply(index, Ref<Graphic>(this));
    }
    if (isSetNativeSize)
    {
        SetNativeSize();
    }
}

void PmrImage::ReSetSpriteMaterial()
{
    setMaterial(originalMaterial);
}

void PmrImage::SetColor(std::string_view name, int colorIndex)
{
    if (m_ColorMaterialConfig)
    {
        m_ColorMaterialConfig->Apply(name, colorIndex, Ref<Graphic>(this));
    }
}

void PmrImage::SetColor(int index, int colorIndex)
{
    if (m_ColorMaterialConfig)
    {
        m_ColorMaterialConfig->Apply(index, colorIndex, Ref<Graphic>(this));
    }
}

void PmrUIEmptyImage::OnPopulateMesh(VertexHelper& mesh)
{
    mesh.Clear();
}

} // namespace Palomir
