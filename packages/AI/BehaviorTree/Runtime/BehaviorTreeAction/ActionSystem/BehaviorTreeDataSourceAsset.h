#pragma once

#include "Base/IO/Bytes.h"
#include "Engine/Objects/Asset.h"

#include <string>

namespace Palomir::AI::BehaviorTree
{

/// The asset in which one tree's data is shipped.
class BehaviorTreeDataSourceAsset : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    /// Fills the asset, as an export does.
    void CreateAsset(std::string guid, std::string md5, std::string sourceName, Bytes bytes);

    /// The name by which the tree is asked for.
    const std::string& sourceName() const { return m_SourceGraphName; }
    const Bytes& bytes() const { return m_ActionDataBytes; }

private:
    std::string m_SourceGraphName;
    Bytes m_ActionDataBytes;
    std::string m_SourceGraphGUID;
    std::string m_ActiionDataBytesMD5;
};

} // namespace Palomir::AI::BehaviorTree
