/*
 * Ties a binding node to its graph's lifecycle and decides when the bound value is read.
 * Initialisation subscribes to the graph's events; the start event derives the run-time key, then
 * reads the value and listens, and a later enable reads again if the node is dirty. Subclasses
 * supply the reading and the listening, and reach their typed source through the service chosen
 * here.
 */
#include "GUI/Runtime/DataBinding/PmrDataBindingBaseNode.h"

#include "Base/Reflection/Reflect.h"
#include "GUI/Runtime/DataBinding/PmrDataSourceServiceLocator.h"

namespace Palomir
{

PMR_REFLECT(PmrDataBindingBaseNode, PmrGraphBaseNode)
{
    PMR_FIELD(m_DataId);
    PMR_FIELD(m_GenerateDataIdFromGraphPlayer);
    PMR_RUNTIME_FIELD(m_RuntimeDataId);
    PMR_FIELD(m_DataSourceBehaviour);
    PMR_FIELD(m_AutoListenDataChangeOnStart);
    PMR_FIELD(m_InitializeDataOnStart);
    PMR_FIELD(m_InitializeDataOnEnable);
    PMR_FIELD(m_DontTriggerDataChangeEventWhenDisable);
    PMR_RUNTIME_FIELD(m_DataDirtyFlag);
    PMR_FIELD(m_Comment);
    PMR_RUNTIME_FIELD(m_HasStarted);
}

// Without a graph, or with the three start and enable flags off, nothing is subscribed and the
// node waits for direct calls.
void PmrDataBindingBaseNode::OnInitializeCompleted()
{
    const Ref<PmrDataBindingGraphBehaviour> graph = graphPlayer();
    if (!graph)
    {
        return;
    }
    if (m_AutoListenDataChangeOnStart || m_InitializeDataOnStart)
    {
        graph->OnStartEvent += Bind(this, &PmrDataBindingBaseNode::OnStart);
        if (m_InitializeDataOnEnable)
        {
            graph->OnEnableEvent += Bind(this, &PmrDataBindingBaseNode::OnEnable);
        }
        graph->OnDestroyEvent += Bind(this, &PmrDataBindingBaseNode::OnDestroy);
        graph->OnDisableEvent += Bind(this, &PmrDataBindingBaseNode::OnDisable);
    }
    else if (m_InitializeDataOnEnable)
    {
        graph->OnEnableEvent += Bind(this, &PmrDataBindingBaseNode::OnEnable);
        graph->OnDestroyEvent += Bind(this, &PmrDataBindingBaseNode::OnDestroy);
        graph->OnDisableEvent += Bind(this, &PmrDataBindingBaseNode::OnDisable);
    }
}

void PmrDataBindingBaseNode::OnStart()
{
    m_HasStarted = true;
    // The key comes first, since both the read and the listener use it.
    InitializeDataId();
    // The enable flag also counts here: OnEnable ignores an enable that precedes the start, so the
    // start does that read.
    if ((m_InitializeDataOnStart || m_InitializeDataOnEnable) && !m_RuntimeDataId.empty())
    {
        OnInitializeData();
    }
    if (m_AutoListenDataChangeOnStart)
    {
        ListenDataChangeEvent();
    }
}

void PmrDataBindingBaseNode::OnEnable()
{
    if (m_HasStarted && m_InitializeDataOnEnable)
    {
        InitializeDataWhenDirty();
    }
}

void PmrDataBindingBaseNode::OnDestroy()
{
    UnListenDataChangeEvent();
}

void PmrDataBindingBaseNode::InitializeData()
{
    if (!m_RuntimeDataId.empty())
    {
        OnInitializeData();
    }
}

void PmrDataBindingBaseNode::InitializeDataWhenDirty()
{
    if (!m_RuntimeDataId.empty() && m_DataDirtyFlag)
    {
        // Cleared before the read, so that a change that marks the node dirty during it is not
        // lost.
        m_DataDirtyFlag = false;
        OnInitializeData();
    }
}

// Uses the authored key as it is, or has the graph translate it when the flag is set; the node
// must then belong to a graph.
void PmrDataBindingBaseNode::InitializeDataId()
{
    if (!m_GenerateDataIdFromGraphPlayer)
    {
        m_RuntimeDataId = m_DataId;
        return;
    }
    // A remapping that lacks the key raises; the node is then left without one.
    m_RuntimeDataId.clear();
    const Ref<PmrDataBindingGraphBehaviour> graph = graphPlayer();
    m_RuntimeDataId = graph->GetRuntimeDataId(m_DataId);
}

void PmrDataBindingBaseNode::RebindDataSource()
{
    // Must precede OnStart: the typed node registers no second listener while it has one, so the
    // old key would stay in use for changes.
    UnListenDataChangeEvent();
    OnStart();
}

// Asked anew at each call, so a source fetched later follows a changed component. The getters
// below use the result unchecked, so a service must be present.
Ref<IDataSourceService> PmrDataBindingBaseNode::DataSourceService() const
{
    return m_DataSourceBehaviour ? m_DataSourceBehaviour->dataSourceService()
                                 : PmrDataSourceServiceLocator::dataSourceService();
}

Ref<IDataSource<int>> PmrDataBindingBaseNode::GetIntDataSource() const
{
    return DataSourceService()->intDataSource();
}

Ref<IDataSource<std::int64_t>> PmrDataBindingBaseNode::GetLongDataSource() const
{
    return DataSourceService()->longDataSource();
}

Ref<IDataSource<float>> PmrDataBindingBaseNode::GetFloatDataSource() const
{
    return DataSourceService()->floatDataSource();
}

Ref<IDataSource<std::string>> PmrDataBindingBaseNode::GetStringDataSource() const
{
    return DataSourceService()->stringDataSource();
}

} // namespace Palomir
