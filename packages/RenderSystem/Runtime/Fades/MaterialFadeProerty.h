#pragma once

#include "RenderSystem/Runtime/Fades/MaterialFadeProfile.h"
#include "RenderSystem/Runtime/Fades/RendererRuntimeProperty.h"

#include <vector>

namespace Palomir
{

/// Fades every material slot of its renderer by the profile of the setting at the same index. At its first fade it
/// makes the renderer's own copies of its materials and keeps them; each fade draws with the copies, and the end of
/// a fade-in gives the renderer its shared materials back. Settings that are all disabled, empty or DontCare leave the
/// record out.
class MaterialFadeProerty final : public RendererRuntimeProperty
{
    PMR_DESCRIBED;

public:
    bool DOIntialize() override;
    void OnBeforeFade(bool fadeOut) override;
    void ChangeValue(float t) override;
    void DODefault() override;
    void GetDefaultNameHashValue() override {}

private:
    std::vector<MaterialFadeProfileSetting> m_Profiles; ///< Entry i is for material slot i.
    std::vector<Ref<MaterialFadeRunner>> m_RendererRuntimeMaterialData;
    bool m_HasRunners = false;
    std::vector<Ref<Material>> m_SharedMaterials;
    std::vector<Ref<Material>> m_Materials;
    bool m_Fadeout = false;
    bool m_IntializeOK = false;
};

} // namespace Palomir
