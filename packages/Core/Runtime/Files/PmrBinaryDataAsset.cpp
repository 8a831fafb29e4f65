/*
 * Lists the asset's name and bytes as its reflected fields.
 */
#include "Core/Runtime/Files/PmrBinaryDataAsset.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrBinaryDataAsset, Object)
{
    PMR_FIELD(name);
    PMR_FIELD(m_Bytes);
}

} // namespace Palomir
