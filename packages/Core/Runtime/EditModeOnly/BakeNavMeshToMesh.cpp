/*
 * Fills an empty save folder from the active scene's path on validation, leaving a chosen one
 * alone, and registers both fields for reflection.
 */
#include "Core/Runtime/EditModeOnly/BakeNavMeshToMesh.h"

#include "Base/IO/Path.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Scenes/Scene.h"

namespace Palomir
{

PMR_REFLECT(BakeNavMeshToMesh, Behaviour)
{
    PMR_FIELD(m_FileDir);
    PMR_FIELD(m_SavedMesh);
}

void BakeNavMeshToMesh::OnValidate()
{
    if (m_FileDir.empty())
    {
        m_FileDir = Path::GetDirectoryName(Scenes::activeScene()->path());
    }
}

} // namespace Palomir
