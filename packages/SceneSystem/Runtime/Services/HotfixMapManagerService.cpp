/*
 * Supplies the shared behaviour of the game code's map managers. Optional operations raise an
 * exception that names them, unlike `EmptyMapManagerService`, which ignores such calls, so a
 * caller must know that the installed manager implements what it uses. The height-map manager
 * forwards ground heights, release and debug drawing to its height map, and does without one
 * quietly.
 */
#include "SceneSystem/Runtime/Services/HotfixMapManagerService.h"

#include "Base/Errors.h"

namespace Palomir
{

namespace
{

[[noreturn]] void RaiseUnsupported(const char* operation)
{
    // For `AddSESphere` the text is "The map manager does not implement AddSESphere."
    throw NotImplementedError(std::string("The map manager does not implement ") + operation + ".");
}

} // namespace

void AbstractHotfixMapManagerService::AddSESphere(const Ref<SceneSystem::SceneEditor::SEVisibleSphere>&)
{
    RaiseUnsupported("AddSESphere");
}

void AbstractHotfixMapManagerService::RemoveSESphere(const Ref<SceneSystem::SceneEditor::SEVisibleSphere>&)
{
    RaiseUnsupported("RemoveSESphere");
}

void AbstractHotfixMapManagerService::AddTriggerredObj(std::int32_t, const Ref<DynamicObjBase>&)
{
    RaiseUnsupported("AddTriggerredObj");
}

void AbstractHotfixMapManagerService::RemoveTriggerredObj(std::int32_t, const Ref<DynamicObjBase>&)
{
    RaiseUnsupported("RemoveTriggerredObj");
}

void AbstractHotfixMapManagerService::AttachToLODRoot(const Ref<Transform>&, std::int32_t)
{
    RaiseUnsupported("AttachToLODRoot");
}

void AbstractHotfixMapManagerService::OnAreaTriggerEvent(std::int32_t, std::int32_t, std::int32_t)
{
    RaiseUnsupported("OnAreaTriggerEvent");
}

void AbstractHotfixMapManagerService::ShowNavMeshObstacle(const Ref<SceneSystem::SceneEditor::SETriggerRectData>&, bool)
{
    RaiseUnsupported("ShowNavMeshObstacle");
}

bool HotfixMapManagerService::DetectGroundHeight(float x, float z, HeightChunkMap& sample)
{
    // Held over the call: a height map may hand its work to code that replaces this manager.
    const Ref<IHeightMap> heightMap = m_HeightMap;
    return heightMap && heightMap->GetBilinear(x, z, sample);
}

void HotfixMapManagerService::Release()
{
    // The local reference keeps the height map alive until its own `Release` has returned.
    if (const Ref<IHeightMap> heightMap = m_HeightMap)
    {
        heightMap->Release();
    }
}

void HotfixMapManagerService::OnDrawGizmos(const Ref<Transform>& debugTransform)
{
    if (m_HeightMap)
    {
        m_HeightMap->OnDrawGizmos(debugTransform);
    }
}

void HotfixMapManagerService::OnDrawGizmosSelected(const Ref<Transform>& debugTransform)
{
    if (m_HeightMap)
    {
        // Makes the same height-map call as `OnDrawGizmos`, so selection changes nothing unless a
        // derived class overrides this.
        m_HeightMap->OnDrawGizmos(debugTransform);
    }
}

} // namespace Palomir
