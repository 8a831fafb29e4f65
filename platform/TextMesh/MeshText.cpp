#include "TextMesh/MeshText.h"

#include "Base/Reflection/Reflect.h"
#include "TextMesh/MeshTextSettings.h"

namespace Engine
{

PMR_REFLECT(MeshText, Graphic)
{
    PMR_FIELD(m_Text);
    PMR_FIELD(m_FontSize);
    PMR_PROPERTY(text, setText);
}

float MeshText::fontSize() const
{
    return m_FontSize > 0 ? m_FontSize : MeshTextSettings::current()->defaultFontSize;
}

} // namespace Engine
