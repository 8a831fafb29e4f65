/*
 * Keeps a list of object references without duplicates, found by a linear search on the object
 * alone, so a repeated object keeps its first type and name.
 */
#include "Core/Runtime/EditModeOnly/PmrEditModeAssetRefContext.h"

#include "Base/Text/Format.h"

#include <algorithm>

namespace Palomir::EditorModeOnly
{

PmrEngineObjectReference PmrEditModeAssetRefContext::AddClipEngineObject(const Ref<EngineObject>& obj,
                                                                         PmrEngineObjectType type,
                                                                         const std::string& assetName)
{
    const auto held = std::ranges::find(m_UObjectList, obj, &PmrEngineObjectReference::engineObject);
    if (held != m_UObjectList.end())
    {
        return *held;
    }
    // The size is read before the record is added: the third object, if unnamed, becomes "@2".
    return m_UObjectList.emplace_back(obj, type, assetName.empty() ? Format("@{0}", m_UObjectList.size()) : assetName);
}

} // namespace Palomir::EditorModeOnly
