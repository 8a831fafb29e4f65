#pragma once

#include "Core/Runtime/Singletons/Singleton.h"
#include "FileSystem/Runtime/Lookup/PmrAssetPathLookupData.h"

namespace Palomir
{

/// The game's one table of asset paths, which it reads through the data-file loader on first use.
class PmrAssetPathLookup : public Singleton<PmrAssetPathLookup>
{
public:
    static constexpr std::string_view filePath = "Assets/GameAssets/Data/Config/Lookup/PmrAssetPathLookup.bytes";

    /// Read the file now, or again.
    static void LoadAll();
    static void LoadAllEditor();

    /// See `PmrAssetPathLookupData::LookupAssetPath`. Only the first call can fail on the file: it is not read again,
    /// and every key then stands for itself.
    std::optional<std::string> LookupAssetPath(std::string_view tag, std::string_view key);

    void Read(std::string_view path);

    /// The table; none before the first read.
    Ref<PmrAssetPathLookupData> GetSpriteData() const { return m_PmrAssetPathLookup; }

private:
    Ref<PmrAssetPathLookupData> m_PmrAssetPathLookup;
};

} // namespace Palomir
