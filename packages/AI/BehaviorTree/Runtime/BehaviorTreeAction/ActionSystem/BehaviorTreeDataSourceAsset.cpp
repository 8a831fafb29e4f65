/*
 * Lists the asset's four stored fields for reflection and fills them all in one call.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/BehaviorTreeDataSourceAsset.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(BehaviorTreeDataSourceAsset, DataSourceAsset)
{
    PMR_FIELD(m_SourceGraphName);
    PMR_FIELD(m_ActionDataBytes);
    PMR_FIELD(m_SourceGraphGUID);
    PMR_FIELD(m_ActiionDataBytesMD5);
}

// The arguments are stored as given: `md5` comes ready-made from the caller and is not computed
// from `bytes` here.
void BehaviorTreeDataSourceAsset::CreateAsset(std::string guid, std::string md5, std::string sourceName, Bytes bytes)
{
    m_SourceGraphGUID = std::move(guid);
    m_ActiionDataBytesMD5 = std::move(md5);
    m_SourceGraphName = std::move(sourceName);
    m_ActionDataBytes = std::move(bytes);
}

} // namespace Palomir::AI::BehaviorTree
