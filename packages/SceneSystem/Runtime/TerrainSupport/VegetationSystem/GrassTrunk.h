#pragma once

#include "Engine/DebugDrawing/ImmediateGui.h"
#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/GrassTrunkData.h"

#include <vector>

namespace Terrain::VegetationSystem
{

// Components of the grass test scenes. The run-time grass draws from the trunk file and uses none of them.

/// One trunk placed in a scene, nearest band from the start.
class GrassTrunk : public Behaviour
{
    PMR_DESCRIBED;

public:
    const Ref<GrassTrunkData>& trunkData() const { return m_TrunkData; }

    std::int32_t width = 0;
    std::int32_t depth = 0;
    bool drawGizmo = false;

protected:
    void Awake() override;

private:
    Ref<GrassTrunkData> m_TrunkData = New<GrassTrunkData>();
    float m_RadiusScale = 1.0f;
};

/// The data of a demonstration that spreads trunks over a grid.
class GrassSystemInstancingBufferDemo : public Behaviour
{
    PMR_DESCRIBED;

public:
    Ref<SceneObject> grassTrunkTemplate;
    std::int32_t width = 100;
    std::int32_t depth = 100;
    bool useMeshRenderer = false;
    Ref<SceneObject> meshRendererTemplate;

private:
    std::vector<Ref<GrassTrunkData>> m_GrassTrunkDataArray;
    std::vector<Ref<GrassTrunk>> m_GrassTrunkArray;
};

/// A count of instances to draw, chosen with an on-screen slider.
class GrassManager : public Behaviour
{
    PMR_DESCRIBED;

public:
    std::int32_t instanceCount = 100000;
    Ref<Mesh> instanceMesh;
    Ref<Material> instanceMaterial;
    std::int32_t subMeshIndex = 0;
    bool editorMode = true;

protected:
    void Start() override {}
    void OnDisable() override {}

private:
    void OnGUI() override;
};

/// A grid step that does nothing yet.
class GrassGrid : public Behaviour
{
    PMR_DESCRIBED;

private:
    void Update() override {}
};

/// Moves its object with three on-screen scroll bars and shows whether the device draws instanced.
class MoveCamera : public Behaviour
{
    PMR_DESCRIBED;

private:
    void OnGUI() override;
};

/// The frame rate, measured every half second of real time and shown on screen. It starts disabled: something must
/// enable it.
class FPSCounter : public Behaviour
{
    PMR_DESCRIBED;

public:
    static constexpr float k_Period = 0.5f;

    /// The live counter, or empty.
    static Ref<FPSCounter> singleton();

    float currentFps() const { return m_CurrentFps; }
    const GuiStyle& style() const { return m_Style; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Update() override;
    void OnGUI() override;

    int m_FrameCount = 0;
    float m_NextTime = 0.0f;
    float m_CurrentFps = 0.0f;
    GuiStyle m_Style;
};

/// A scene component without behaviour that marks where grass templates are kept.
class TerrainGrassTemplateManager : public Behaviour
{
    PMR_DESCRIBED;
};

/// A scene marker of how many materials instanced objects use.
class TerrainInstancingBehavior : public Behaviour
{
    PMR_DESCRIBED;

public:
    std::int32_t materialUseCount = 4;
};

} // namespace Terrain::VegetationSystem
