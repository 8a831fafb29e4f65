#pragma once

#include "Engine/Maths/Vector2.h"
#include "Engine/Scenes/Behaviour.h"

#include <string>
#include <vector>

namespace Engine
{
class Material;
class Mesh;
class ParticleSystem;
class Shader;
class SkinnedMeshRenderer;
class Texture2D;
} // namespace Engine

namespace Palomir::EffectSystem
{

/// Bakes a height mask of a skinned mesh's current pose into a clip texture and makes its particle systems emit
/// through it, so that particles rise only where the body stands below the authored world height. The texture is
/// made once and kept by the component; the baking draws go to temporary targets that are given back at once.
/// Without a skinned mesh renderer nothing is baked and the particle systems are left as they are.
class EM_GenerateParticleSystemSkinMeshShapeWorldClipTexture : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Generates the clip texture with the baking shader and gives it to every listed particle system's shape; an
    /// empty list takes the systems under the object first. Runs when the component is enabled.
    void Generate();
    /// Bakes again with `m_ShaderName` into a new clip texture: finds the skinned mesh renderer under the object and
    /// destroys the old texture first.
    void BakeEditor();

    /// Sets the pose to bake by sampling the animator under the object at that time: it is rebound, 300 steps of no
    /// time are recorded, and the recording is shown at the time for one step of no time.
    float animatorTimeEditor() const { return m_AnimatorTimeEditor; }
    void setAnimatorTimeEditor(float time);

    const Ref<Texture2D>& runtimeClipTexture() const { return m_RuntimeClipTexture; }
    const std::vector<Ref<ParticleSystem>>& particleSystems() const { return m_ParticleSystem; }

protected:
    void OnEnable() override;

private:
    void GenerateClipTexture(const std::string& shaderName);

    std::vector<Ref<ParticleSystem>> m_ParticleSystem;
    Ref<SkinnedMeshRenderer> m_SkinMeshRenderer;
    int m_Width = 128;       ///< Pixels of the clip texture across.
    int m_Height = 128;      ///< Pixels of the clip texture up.
    float m_WorldHeight = 5; ///< World units that the mask spans from the ground, the shader's "_HeightFactor".
    std::string m_ShaderName = "Editor/BakeModelHeightMask";
    Ref<Mesh> m_Mesh; ///< The baked pose; made once.
    Ref<Shader> m_Shader;
    Ref<Material> m_Material; ///< Made once, with the first shader found.
    Ref<Texture2D> m_RuntimeClipTexture;
    std::string m_WriteTexturePathEditor = "Materials/clipHeightMask.tga"; ///< Where the editor saves a bake.
    Ref<Texture2D> m_RuntimeClipTextureFileEditor;                         ///< A saved bake, as the editor shows it.
    float m_AnimatorTimeEditor = 0.0f;
    Vector2 m_TexelSize{1.0f, 1.0f};
};

} // namespace Palomir::EffectSystem
