#pragma once

#include "Base/IO/Bytes.h"
#include "DataStructure/Runtime/Assets/DataSourceAsset.h"

#include <string>

namespace Palomir::AI::BehaviorTree
{

/// The asset in which one tree's data is shipped.
class BehaviorTreeDataSourceAsset : public DataSourceAsset
{
    PMR_DESCRIBED;

public:
    /// Fills the asset, as an export does.
    void CreateAsset(std::string guid, std::string md5, std::string sourceName, Bytes bytes);

    /// Runs the lazy initialisation, as reading the tree data does.
    void OnLoad() { LazyInitialize(); }

    /// The name by which the tree is asked for.
    const std::string& sourceName() const { return m_SourceGraphName; }
    const Bytes& bytes() const { return m_ActionDataBytes; }

protected:
    /// A tree spawns nothing, so it builds none of the template pools of its base.
    void OnLazyInitialize() override {}

private:
    std::string m_SourceGraphName;
    Bytes m_ActionDataBytes;
    std::string m_SourceGraphGUID;
    std::string m_ActiionDataBytesMD5;
};

} // namespace Palomir::AI::BehaviorTree
