#pragma once

#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/Navigation/NavMeshSourceTag.h"

#include <cstdint>
#include <vector>

namespace Palomir
{

/// The scene's registry of tagged meshes, filled in the scene data. The last one created is `s_Instance`, held weakly,
/// so it reads empty once destroyed.
class SceneMeshManager : public Behaviour
{
    PMR_DESCRIBED;

public:
    static Ref<SceneMeshManager> s_Instance();

    /// Puts the scene's id before every navigation tag's id: scene 12 and id 5 give 125. Each call prefixes again. A
    /// result that is no int32 (too long, or an old id below 0) raises `OverflowError` or `FormatError`, leaving the
    /// earlier tags changed.
    void UpdateNavMeshId(std::int32_t sceneId);
    /// The same for every map tag's `mapAreaId`.
    void UpdateMapMeshId(std::int32_t sceneId);

    std::vector<Ref<NavMeshSourceTag>> navMeshSourceTagList;
    std::vector<Ref<MapMeshSourceTag>> mapMeshSourceTagList;

protected:
    void Awake() override;

private:
    static Weak<SceneMeshManager>& m_Instance();
};

} // namespace Palomir
