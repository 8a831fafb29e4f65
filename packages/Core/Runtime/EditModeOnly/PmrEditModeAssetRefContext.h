#pragma once

#include "Core/Runtime/References/PmrEngineObjectReference.h"

#include <string>
#include <vector>

namespace Palomir::EditorModeOnly
{

/// Gathers the engine objects that edited content refers to, each once.
class PmrEditModeAssetRefContext final : public virtual Object
{
public:
    const std::vector<PmrEngineObjectReference>& engineObjectList() const { return m_UObjectList; }

    /// The record that it holds for the object, or else a new one. Without a name that is called "@" and its index.
    PmrEngineObjectReference AddClipEngineObject(const Ref<EngineObject>& obj, PmrEngineObjectType type,
                                                 const std::string& assetName = {});

private:
    std::vector<PmrEngineObjectReference> m_UObjectList;
};

} // namespace Palomir::EditorModeOnly
