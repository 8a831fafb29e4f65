#pragma once

#include "Engine/Canvas/InputField.h"
#include "TextMesh/MeshText.h"

namespace Engine
{

/// The input field that writes to a mesh text.
class MeshInputField : public InputFieldBase
{
    PMR_DESCRIBED;

public:
    Ref<MeshText> textComponent;

protected:
    void ShowText() override;
};

} // namespace Engine
