/*
 * Describes the asset types for reflection, decodes text, and pairs a settings asset's hooks
 * through one flag, so that the closing hooks run only after OnEnable was called.
 */
#include "Engine/Objects/Asset.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Log/EngineLog.h"

#include <utility>

namespace Engine
{

PMR_REFLECT(Asset, EngineObject)
{
    PMR_FIELD(m_Name);
}

PMR_REFLECT(TextAsset, Asset)
{
    PMR_FIELD(m_Bytes);
}

PMR_REFLECT(SettingsAsset, Asset)
{
}

std::string TextAsset::text() const
{
    constexpr std::string_view k_ByteOrderMark = "\xEF\xBB\xBF";
    const std::string_view all(reinterpret_cast<const char*>(m_Bytes.data()), m_Bytes.size());
    // The bytes EF BB BF 68 69 give "hi"; without the mark nothing is cut.
    return std::string(all.substr(all.starts_with(k_ByteOrderMark) ? k_ByteOrderMark.size() : 0));
}

void SettingsAsset::FinishLoading()
{
    // Set before the hook runs, so a nested call from OnEnable does nothing.
    if (!std::exchange(m_IsLoaded, true))
    {
        Guard([&] { OnEnable(); });
    }
}

void SettingsAsset::DestroyNow()
{
    if (std::exchange(m_IsLoaded, false))
    {
        Guard([&] { OnDisable(); });
        Guard([&] { OnDestroy(); });
    }
    Asset::DestroyNow();
}

} // namespace Engine
