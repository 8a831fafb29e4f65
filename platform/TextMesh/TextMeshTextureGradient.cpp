#include "TextMesh/TextMeshTextureGradient.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(TextMeshTextureGradient)
{
    PMR_FIELD(id);
    PMR_FIELD(uvY);
    PMR_FIELD(mode);
}

} // namespace Engine
