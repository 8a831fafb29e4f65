/*
 * Overrides render states and keywords on one material slot of a renderer and later puts them
 * back. Awake and enable both lead to `ModifyProperties`, disable and destroy to
 * `RevertProperties`, and `m_HasModified` pairs the two so that a repeated call does nothing.
 * Between them the values found on the material wait in the `m_Last` fields, where -1 means
 * nothing saved. The renderer and the material index must stay the same from one call to the
 * other, because the revert looks the material up again.
 */
#include "EffectSystem/Runtime/Motion/MaterialShaderPassProperty.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Shader.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT(MaterialShaderPassProperty, Behaviour)
{
    PMR_FIELD(m_Keywords);
    PMR_FIELD(m_TargetCull);
    PMR_FIELD(m_TargetZTest);
    PMR_FIELD(m_TargetZWrite);
    PMR_FIELD(m_SourceCull);
    PMR_FIELD(m_SourceZTest);
    PMR_FIELD(m_SourceZWrite);
    PMR_FIELD(m_MaterialIndex);
    PMR_FIELD(m_RestoreToLastValue);
    PMR_FIELD(m_TargetRenderer);
}

namespace
{

// Its storage is reused by each `GetMaterials` call, so a returned list holds good only until the
// next call, for whichever renderer that is.
struct SharedMaterialList
{
    std::vector<Ref<Material>> materials;
};

/// Saves the material's value as `last` and sets `target`, when there is a target and the material has the state.
void ModifyState(Material& material, int id, int target, int& last)
{
    if (target >= 0 && material.HasProperty(id))
    {
        last = material.GetInt(id);
        material.SetInt(id, target);
    }
}

// A `last` of -1 was never saved, so there is nothing to write.
void RevertState(Material& material, int id, int last)
{
    if (last >= 0 && material.HasProperty(id))
    {
        material.SetInt(id, last);
    }
}

} // namespace

std::vector<Ref<Material>>& MaterialShaderPassProperty::GetMaterials(Renderer& renderer)
{
    std::vector<Ref<Material>>& list = Immortal<SharedMaterialList, MaterialShaderPassProperty>().materials;
    list.clear();
    // Outside play the shared materials themselves are changed, which other renderers may use too,
    // so the revert matters most there.
    const std::vector<Ref<Material>>& materials =
        Application::isPlaying() ? renderer.materials() : renderer.sharedMaterials();
    list.insert(list.end(), materials.begin(), materials.end());
    return list;
}

void MaterialShaderPassProperty::LookUpIds()
{
    // The three ids are found together, so the cull id stands for all of them.
    if (m_CullPropertyID == 0)
    {
        m_CullPropertyID = Shader::PropertyToID("_Cull");
        m_ZTestPropertyID = Shader::PropertyToID("_ZTest");
        m_ZWritePropertyID = Shader::PropertyToID("_ZWrite");
    }
}

void MaterialShaderPassProperty::Awake()
{
    if (!m_TargetRenderer)
    {
        m_TargetRenderer = GetComponent<Renderer>();
    }
    ModifyProperties();
}

// Right after `Awake` this finds the work done; it takes effect when the component is enabled
// again after a disable.
void MaterialShaderPassProperty::OnEnable()
{
    ModifyProperties();
}

void MaterialShaderPassProperty::OnDisable()
{
    RevertProperties();
}

// Does nothing if `OnDisable` has already reverted.
void MaterialShaderPassProperty::OnDestroy()
{
    RevertProperties();
}

void MaterialShaderPassProperty::ModifyProperties()
{
    if (m_HasModified)
    {
        return;
    }
    // Set before the checks below, so a call that finds no renderer or material counts as done
    // too. A renderer assigned afterwards is used only after a `RevertProperties`.
    m_HasModified = true;
    LookUpIds();
    if (!m_TargetRenderer)
    {
        return;
    }
    std::vector<Ref<Material>>& materials = GetMaterials(*m_TargetRenderer);
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. With two materials, indices 0 and 1 pass and 2 stops here.
    if (m_MaterialIndex < 0 || static_cast<std::size_t>(m_MaterialIndex) >= materials.size() ||
        !materials[static_cast<std::size_t>(m_MaterialIndex)])
    {
        return;
    }
    Material& material = *materials[static_cast<std::size_t>(m_MaterialIndex)];
    ModifyState(material, m_CullPropertyID, m_TargetCull, m_LastCull);
    ModifyState(material, m_ZTestPropertyID, m_TargetZTest, m_LastZTest);
    ModifyState(material, m_ZWritePropertyID, m_TargetZWrite, m_LastZWrite);
    for (const std::string& keyword : m_Keywords)
    {
        material.EnableKeyword(keyword);
    }
}

void MaterialShaderPassProperty::RevertProperties()
{
    if (!m_HasModified)
    {
        return;
    }
    m_HasModified = false;
    // The source values replace the saved ones: with the default of 2, a cull found as 0 comes
    // back as 2.
    if (!m_RestoreToLastValue)
    {
        m_LastCull = m_SourceCull;
        m_LastZTest = m_SourceZTest;
        m_LastZWrite = m_SourceZWrite;
    }
    if (m_TargetRenderer)
    {
        std::vector<Ref<Material>>& materials = GetMaterials(*m_TargetRenderer);
        if (m_MaterialIndex >= 0 && static_cast<std::size_t>(m_MaterialIndex) < materials.size() &&
            materials[static_cast<std::size_t>(m_MaterialIndex)])
        {
            Material& material = *materials[static_cast<std::size_t>(m_MaterialIndex)];
            RevertState(material, m_CullPropertyID, m_LastCull);
            RevertState(material, m_ZTestPropertyID, m_LastZTest);
            RevertState(material, m_ZWritePropertyID, m_LastZWrite);
            // The earlier state of the keywords is not recorded, so each listed one is switched
            // off.
            for (const std::string& keyword : m_Keywords)
            {
                material.DisableKeyword(keyword);
            }
        }
    }
    // Forgets the saved values, so that a later revert cannot write those of an earlier round.
    m_LastCull = -1;
    m_LastZTest = -1;
    m_LastZWrite = -1;
}

} // namespace Palomir::EffectSystem
