#pragma once

#include "Engine/Objects/EngineObject.h"

#include <vector>

namespace Engine
{

/// The objects made from one file. The providers that loaded it and the loaded assets that refer to it hold it, and
/// when the last of them lets go it destroys the objects.
class LoadedAsset final : public virtual Object
{
public:
    LoadedAsset(std::vector<Ref<EngineObject>> objects, std::vector<Ref<LoadedAsset>> referenced);
    ~LoadedAsset() override;

    /// The main object, then its sub-assets.
    const std::vector<Ref<EngineObject>>& objects() const { return m_Objects; }

    /// Empty when there is none of that name.
    Ref<EngineObject> FindSubAsset(std::string_view name) const;

    /// False once someone else has destroyed one of the objects; the next load then reads the file again.
    bool isIntact() const;

private:
    std::vector<Ref<EngineObject>> m_Objects;
    std::vector<Ref<LoadedAsset>> m_Referenced;
};

} // namespace Engine
