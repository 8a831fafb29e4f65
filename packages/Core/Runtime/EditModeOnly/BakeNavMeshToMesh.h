#pragma once

#include "Engine/Rendering/Mesh.h"
#include "Engine/Scenes/Behaviour.h"

#include <string>

namespace Palomir
{

/// Tells the editor's tools where to save a scene's navigation mesh as a plain mesh, and holds the result.
class BakeNavMeshToMesh : public Behaviour
{
    PMR_DESCRIBED;

protected:
    void OnValidate() override;

private:
    std::string m_FileDir; ///< Left empty, it becomes the active scene's folder.
    Ref<Mesh> m_SavedMesh;
};

} // namespace Palomir
