/*
 * Ties a loaded settings asset and its handle to the life of one behaviour. `OnLoaded` fills both
 * members, and `OnDestroy` releases and clears them.
 */
#include "SceneSystem/Runtime/TemplateSettings/PmrSceneMapTemplateSettingsBehaviour.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrSceneMapTemplateSettingsBehaviour, Behaviour)
{
}

void PmrSceneMapTemplateSettingsBehaviour::OnLoaded(const Ref<PmrSceneMapTemplateSettings>& settings,
                                                    const Ref<AssetHandle>& handle)
{
    // A later load reuses the holder and gives it the new handle.
    if (m_AssetHandleHolder)
    {
        m_AssetHandleHolder->Set(handle);
    }
    else
    {
        m_AssetHandleHolder = New<AssetHandleHolder>(handle);
    }
    m_LoadedTemplateSettings = settings;
}

Ref<AssetHandle> PmrSceneMapTemplateSettingsBehaviour::targetAssetHandle() const
{
    return m_AssetHandleHolder ? m_AssetHandleHolder->target() : nullptr;
}

void PmrSceneMapTemplateSettingsBehaviour::setLoadedTemplateSettings(Ref<PmrSceneMapTemplateSettings> settings)
{
    // Changes the settings alone; the holder keeps the handle it has.
    m_LoadedTemplateSettings = std::move(settings);
}

void PmrSceneMapTemplateSettingsBehaviour::OnDestroy()
{
    // This is a call on the settings themselves, so it comes before their own handle is released.
    // Each part is tested separately, because the setter can supply settings without a handle.
    if (m_LoadedTemplateSettings)
    {
        m_LoadedTemplateSettings->ReleaseLoadedHandles();
        m_LoadedTemplateSettings = nullptr;
    }
    if (m_AssetHandleHolder)
    {
        m_AssetHandleHolder->Release();
        m_AssetHandleHolder = nullptr;
    }
}

} // namespace Palomir
