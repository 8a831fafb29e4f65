#pragma once

#include "EffectSystem/Runtime/Motion/EM_MotionBehaviour.h"
#include "Engine/Maths/Vector3.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ShaderProperties.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class Material;
class Mesh;
class Renderer;
class TrailRenderer;
} // namespace Engine

namespace Palomir::EffectSystem
{

/// Feeds "_ScaleByNormal", by which shaders push vertices out along their normals: globally, or in `localMode` on
/// the property blocks of the renderers below it, which it collects once and forgets when returned to the pool.
class EM_ScaleByNormal : public EM_MotionBehaviour
{
    PMR_DESCRIBED;

public:
    float scaleByNormal() const { return m_ScaleByNormal; }
    void setScaleByNormal(float value) { m_ScaleByNormal = value; }
    bool localMode = false;

    void OnDespawnToSpawnPool() override;

protected:
    void LateUpdate() override;

private:
    float m_ScaleByNormal = 0.0f;
    bool m_HasRenderers = false;
    std::vector<Ref<Renderer>> m_Renderers;
    Ref<MaterialPropertyBlock> m_PropertyBlock;
};

/// Keeps trails from drawing a streak across a jump: when its object moves farther than `m_SafeDistance` between two
/// frames the trails are hidden, and they come back cleared in the next frame.
class EM_TrailRenderersPositionGuard : public EM_MotionBehaviour
{
    PMR_DESCRIBED;

protected:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void SetTrailsShown(bool shown);

    float m_SafeDistance = 5.0f;
    std::vector<Ref<TrailRenderer>> m_TrailRenderers;
    std::optional<Vector3> m_CachedPosition;
    bool m_Started = false;
};

/// Writes where a target appears on the screen, as fractions of the screen's width and height, into a material: as
/// two floats or one vector. It writes only while the engine's main camera is active, enabled and tagged
/// "MainCamera".
class EM_WorldPositionToScreenUV : public Behaviour
{
    PMR_DESCRIBED;

public:
    enum class ProprtyType : std::int32_t
    {
        Floats = 0,
        Vector4 = 1,
    };

    /// Whether the last frame found no camera.
    bool hasError() const { return m_Error; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Ref<Transform> m_Target;
    Ref<Material> m_TargetMaterial;
    std::string m_UPropertyName = "_Float0";
    std::string m_VPropertyName = "_Float1";
    ProprtyType m_ProprtyType = ProprtyType::Floats;
    Ref<Camera> m_TargetCamera;
    int m_UPropertyID = 0;
    int m_VPropertyID = 0;
    bool m_Error = false;
};

/// Switches a renderer's shared materials between authored groups by an animated value: the group of its whole part.
/// A value outside the groups changes nothing.
class EM_MaterialSwitcher : public EM_MotionBehaviour
{
    PMR_DESCRIBED;

public:
    /// One choice of materials.
    struct MaterialGroup
    {
        std::vector<Ref<Material>> materials;
    };

    float materialSelectValue() const { return m_MaterialSelectValue; }
    void setMaterialSelectValue(float value) { m_MaterialSelectValue = value; }

protected:
    void Update() override;

private:
    Ref<Renderer> m_TargetRenderer;
    float m_MaterialSelectValue = 0.0f;
    std::vector<MaterialGroup> m_MaterialGroup;
    int m_MaterialSelectIndex = -1;
};

/// A material switcher that dissolves an effect in and out; it adds nothing.
class EM_DissolveInout : public EM_MaterialSwitcher
{
    PMR_DESCRIBED;
};

/// The materials and mesh that a renderer had as authored, which the height-dissolve addon restores.
class EM_OriginalAssets : public Behaviour
{
    PMR_DESCRIBED;

public:
    const std::vector<Ref<Material>>& sharedMaterials() const { return m_SharedMaterials; }
    const Ref<Mesh>& sharedMesh() const { return m_SharedMesh; }

private:
    std::vector<Ref<Material>> m_SharedMaterials;
    Ref<Mesh> m_SharedMesh;
};

/// How a camera shake moves the camera.
enum class ShakeMode : std::int32_t
{
    Position = 0,
    Rotation = 1,
};

/// The settings of a camera shake, read by the game code; it does nothing itself.
class EM_ShakeCameraTween : public Behaviour
{
    PMR_DESCRIBED;

public:
    Ref<Camera> targetCamera;
    bool m_HasTargetCamera = false;
    float duration = 1.0f;
    float strength = 3.0f;
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;
    ShakeMode shakeMode = ShakeMode::Position;
    float delay = 0.0f;
};

} // namespace Palomir::EffectSystem
