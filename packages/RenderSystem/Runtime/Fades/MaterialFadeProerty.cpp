/*
 * Fades the material slots of a renderer by drawing with its own copies while one runner per slot
 * moves a value on them. `DOIntialize` builds the runners from the shared materials and has to
 * come first; `OnBeforeFade` puts the copies on the renderer and prepares the runners, and
 * `ChangeValue` passes each t on to them. Profiles, runners and materials share the slot as their
 * index, so a slot that is not faded keeps a null runner.
 */
#include "RenderSystem/Runtime/Fades/MaterialFadeProerty.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(MaterialFadeProerty, RendererRuntimeProperty)
{
    PMR_FIELD(m_Profiles);
}

bool MaterialFadeProerty::DOIntialize()
{
    // Read again on every call, so `DODefault` gives back the latest set, while existing runners
    // keep the defaults they took when they were made.
    m_SharedMaterials = m_renderer->sharedMaterials();
    if (m_HasRunners)
    {
        return m_IntializeOK;
    }
    // A setting beyond the material slots raises before any runner is made, so a record that failed is never taken
    // for a made one.
    for (std::size_t index = m_SharedMaterials.size(); index < m_Profiles.size(); ++index)
    {
        // With 2 materials and 4 settings this looks at indices 2 and 3. Settings there that would
        // not fade anything are allowed.
        const MaterialFadeProfileSetting& setting = m_Profiles[index];
        if (setting.enabled && setting.profile && setting.profile->m_Mode != MaterialFadeProfile::Mode::DontCare)
        {
            At(m_SharedMaterials, static_cast<std::int64_t>(index));
        }
    }
    m_HasRunners = true;
    m_IntializeOK = false;
    m_RendererRuntimeMaterialData.assign(m_Profiles.size(), nullptr);
    for (std::size_t index = 0; index < m_Profiles.size(); ++index)
    {
        const MaterialFadeProfileSetting& setting = m_Profiles[index];
        if (!setting.enabled || !setting.profile || setting.profile->m_Mode == MaterialFadeProfile::Mode::DontCare)
        {
            continue;
        }
        m_IntializeOK = true;
        const Material& shared = *At(m_SharedMaterials, static_cast<std::int64_t>(index));
        if (setting.profile->m_Mode == MaterialFadeProfile::Mode::Alpha)
        {
            m_RendererRuntimeMaterialData[index] = New<MaterialFadeAlphaRunner>(shared, setting.profile);
        }
        else
        {
            // Color and ColorAlpha share this runner, which tells them apart in its `BeforeFade`.
            m_RendererRuntimeMaterialData[index] = New<MaterialFadeColorRunner>(shared, setting.profile);
        }
    }
    return m_IntializeOK;
}

void MaterialFadeProerty::OnBeforeFade(bool fadeOut)
{
    // Later fades reuse the copies, so they carry on from the values the last fade left in them.
    if (m_Materials.empty())
    {
        m_Materials = m_renderer->materials();
    }
    // Needed before each fade, as `DODefault` may have put the shared materials on the renderer
    // since the last one.
    m_renderer->setSharedMaterials(m_Materials);
    m_Fadeout = fadeOut;
    for (std::size_t index = 0; index < m_RendererRuntimeMaterialData.size(); ++index)
    {
        if (const Ref<MaterialFadeRunner>& runner = m_RendererRuntimeMaterialData[index])
        {
            runner->BeforeFade(*At(m_Materials, static_cast<std::int64_t>(index)));
        }
    }
}

void MaterialFadeProerty::ChangeValue(float t)
{
    for (std::size_t index = 0; index < m_RendererRuntimeMaterialData.size(); ++index)
    {
        const Ref<MaterialFadeRunner>& runner = m_RendererRuntimeMaterialData[index];
        if (!runner)
        {
            continue;
        }
        // Checked: the renderer may have fewer materials now than when the runners were made.
        Material& copy = *At(m_Materials, static_cast<std::int64_t>(index));
        if (m_Fadeout)
        {
            runner->Fadeout(copy, t);
        }
        else
        {
            runner->Fadein(copy, t);
        }
    }
}

void MaterialFadeProerty::DODefault()
{
    m_renderer->setSharedMaterials(m_SharedMaterials);
}

} // namespace Palomir
