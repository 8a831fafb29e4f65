/*
 * Keeps the objects made from one file together and destroys them when it is itself destroyed.
 */
#include "AssetPackage/Loading/LoadedAsset.h"

#include "Base/Collections/Lists.h"
#include "Engine/Log/EngineLog.h"

namespace Engine
{

LoadedAsset::LoadedAsset(std::vector<Ref<EngineObject>> objects, std::vector<Ref<LoadedAsset>> referenced)
    : m_Objects(std::move(objects)), m_Referenced(std::move(referenced))
{
}

LoadedAsset::~LoadedAsset()
{
    for (const Ref<EngineObject>& object : m_Objects)
    {
        Guard([&] { DestroyImmediate(object); });
    }
}

Ref<EngineObject> LoadedAsset::FindSubAsset(std::string_view name) const
{
    // The search starts behind the main object, so asking for the main object's name finds only a
    // sub-asset that shares it. The list must hold at least one object.
    const auto found = std::find_if(m_Objects.begin() + 1, m_Objects.end(),
                                    [&](const Ref<EngineObject>& object) { return object->name() == name; });
    return found != m_Objects.end() ? *found : nullptr;
}

bool LoadedAsset::isIntact() const
{
    return !Contains(m_Objects, nullptr);
}

} // namespace Engine
