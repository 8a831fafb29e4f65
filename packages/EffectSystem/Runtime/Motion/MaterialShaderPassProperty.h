#pragma once

#include "Base/Numbers.h"
#include "Engine/Scenes/Behaviour.h"

#include <string>
#include <vector>

namespace Engine
{
class Material;
class Renderer;
} // namespace Engine

namespace Palomir::EffectSystem
{

/// Switches one material of a renderer to other pass states (cull, depth test, depth write) and keywords while it is
/// enabled, and back when it is disabled or destroyed: to the values it found, or to the usual ones (2, 4, 1). A state
/// whose target is -1, or that the material lacks, is left alone.
class MaterialShaderPassProperty : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// The renderer's materials, its own copies while the application plays, into a list shared by all instances.
    static std::vector<Ref<Material>>& GetMaterials(Renderer& renderer);

    void ModifyProperties();
    void RevertProperties();

    // Animated as floats; a write truncates.
    float targetCull() const { return static_cast<float>(m_TargetCull); }
    void setTargetCull(float value) { m_TargetCull = ToInt(value); }
    float targetZTest() const { return static_cast<float>(m_TargetZTest); }
    void setTargetZTest(float value) { m_TargetZTest = ToInt(value); }
    float targetZWrite() const { return static_cast<float>(m_TargetZWrite); }
    void setTargetZWrite(float value) { m_TargetZWrite = ToInt(value); }
    const Ref<Renderer>& targetRenderer() const { return m_TargetRenderer; }
    void setTargetRenderer(Ref<Renderer> renderer) { m_TargetRenderer = std::move(renderer); }
    bool hasModified() const { return m_HasModified; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LookUpIds();

    std::vector<std::string> m_Keywords;
    int m_TargetCull = -1;
    int m_TargetZTest = -1;
    int m_TargetZWrite = -1;
    int m_SourceCull = 2;
    int m_SourceZTest = 4;
    int m_SourceZWrite = 1;
    int m_MaterialIndex = 0;
    bool m_RestoreToLastValue = false;
    int m_LastCull = -1;
    int m_LastZTest = -1;
    int m_LastZWrite = -1;
    bool m_HasModified = false;
    int m_CullPropertyID = 0;
    int m_ZTestPropertyID = 0;
    int m_ZWritePropertyID = 0;
    Ref<Renderer> m_TargetRenderer;
};

} // namespace Palomir::EffectSystem
