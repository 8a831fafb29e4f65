#include "TextMesh/MeshInputField.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(MeshInputField, InputFieldBase)
{
    PMR_FIELD(textComponent);
}

void MeshInputField::ShowText()
{
    if (textComponent)
    {
        textComponent->setText(text());
    }
}

} // namespace Engine
