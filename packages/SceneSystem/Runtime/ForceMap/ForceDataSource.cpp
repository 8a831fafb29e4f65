/*
 * Ties one footstep record to the enabled time of a scene behaviour. Each frame passes the
 * object's position to the record, and disabling or destroying hands it back. Taking and returning
 * both do nothing when repeated, so the callbacks may overlap.
 */
#include "SceneSystem/Runtime/ForceMap/ForceDataSource.h"

#include "Base/Reflection/Reflect.h"
#include "SceneSystem/Runtime/ForceMap/ForceMapRenderer.h"

namespace Terrain::ForceMap
{

PMR_REFLECT(ForceDataSource, Behaviour)
{
    PMR_FIELD(m_ForceTailLife);
}

void ForceDataSource::TakeForceData()
{
    if (m_ForceData)
    {
        return;
    }
    if (const Ref<ForceMapRenderer> renderer = ForceMapRenderer::instance())
    {
        m_ForceData = renderer->GetForceData(ForceDataType::Footstep, m_ForceTailLife);
    }
}

void ForceDataSource::RecycleForceData()
{
    if (m_ForceData)
    {
        m_ForceData->Recycle();
        m_ForceData = nullptr;
    }
}

void ForceDataSource::OnEnable()
{
    TakeForceData();
}

void ForceDataSource::Start()
{
    // A second try, for when no renderer had registered yet as this was enabled.
    TakeForceData();
}

void ForceDataSource::Update()
{
    if (m_ForceData)
    {
        m_ForceData->UpdatePosition(transform()->position());
    }
}

void ForceDataSource::OnDisable()
{
    RecycleForceData();
}

void ForceDataSource::OnDestroy()
{
    RecycleForceData();
}

} // namespace Terrain::ForceMap
