#pragma once

#include "TextMesh/MeshText.h"

#include <string>
#include <string_view>

namespace Palomir
{

/// An authored link to a text component, under a label.
struct PmrNamedText
{
    std::string name;
    Ref<MeshText> text;

    /// As `PmrNamedSceneObject::CompareName`, for the object that the text is on.
    bool CompareName(std::string_view objectName) const;
};

} // namespace Palomir
