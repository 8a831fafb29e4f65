#pragma once

#include "Core/Runtime/JsonData/PmrJsonConfig.h"
#include "Core/Runtime/References/PmrEngineObjectReference.h"
#include "Engine/Objects/Asset.h"

#include <string>
#include <vector>

namespace Palomir::EffectSystem
{

class PmrBuffDisplayStateActionDataSource;

/// An effect to play for a buff. The vocabulary of `intData` and the node is the game's.
struct PmrBuffPlayEffect
{
    std::int32_t effectId = 0;
    std::int32_t intData = 0;
    float delay = 0.0f; ///< Seconds.
    std::string nodeName;
};

/// An effect that links two nodes.
class PmrBuffLinkEffect : public virtual Object
{
    PMR_DESCRIBED;

public:
    std::int32_t effectId = 0;
    std::int32_t intData = 0;
    float delay = 0.0f; ///< Seconds.
    std::int32_t linkType1 = 0;
    std::int32_t linkType2 = 0;
    std::string nodeName;
};

struct PmrBuffPlayIcon
{
    std::string iconName;
    std::int32_t intData = 0;
    float delay = 0.0f; ///< Seconds.
    std::string nodeName;
};

struct PmrBuffChangeMaterial
{
    std::string shaderName;
    std::string materialReferenceName;
    std::string nodeName;
};

/// A free display row that may point at one of its asset's engine objects by index.
class PmrBuffDisplayData : public virtual Object
{
    PMR_DESCRIBED;

public:
    /// The engine object of `engineObjectIndex` in the source's references; the empty reference and false when the
    /// index is -1, there is no list, or the index lies outside it.
    bool GetEngineObject(PmrEngineObjectReference& o) const;

    std::int32_t dataType = 0;
    std::int32_t engineObjectIndex = -1; ///< -1 for none.
    std::string nodeName;
    Weak<PmrBuffDisplayStateActionDataSource> source; ///< Set when the rows are read from their asset.
};

/// A display row with an integer, a text and a JSON configuration.
class PmrBuffDisplayJsonData : public PmrBuffDisplayData
{
    PMR_DESCRIBED;

public:
    std::int32_t intData = 0;
    std::string stringData;
    Ref<PmrJsonConfig> jsonConfig;
};

/// How designers describe showing a buff: effects when it starts and while it lasts, links, icons, material changes
/// and free rows, with the engine objects those rows point to. Nothing in the framework interprets the rows; the game
/// reads them and plays effects through the manager.
class PmrBuffDisplayStateActionDataSource : public Asset
{
    PMR_DESCRIBED;

public:
    const std::vector<PmrBuffPlayEffect>& playStartEffect() const { return m_PlayStartEffect; }
    void setPlayStartEffect(std::vector<PmrBuffPlayEffect> rows) { m_PlayStartEffect = std::move(rows); }
    const std::vector<PmrBuffPlayEffect>& playEffect() const { return m_PlayEffect; }
    void setPlayEffect(std::vector<PmrBuffPlayEffect> rows) { m_PlayEffect = std::move(rows); }
    const std::vector<Ref<PmrBuffLinkEffect>>& linkEffect() const { return m_LinkEffect; }
    void setLinkEffect(std::vector<Ref<PmrBuffLinkEffect>> rows) { m_LinkEffect = std::move(rows); }
    const std::vector<PmrBuffPlayIcon>& playStartIcon() const { return m_PlayStartIcon; }
    void setPlayStartIcon(std::vector<PmrBuffPlayIcon> rows) { m_PlayStartIcon = std::move(rows); }
    const std::vector<PmrBuffPlayIcon>& playIcon() const { return m_PlayIcon; }
    void setPlayIcon(std::vector<PmrBuffPlayIcon> rows) { m_PlayIcon = std::move(rows); }
    const std::vector<PmrBuffChangeMaterial>& changeMaterial() const { return m_ChangeMaterial; }
    void setChangeMaterial(std::vector<PmrBuffChangeMaterial> rows) { m_ChangeMaterial = std::move(rows); }
    const std::vector<PmrEngineObjectReference>& engineObjectReference() const { return m_EngineObjectReference; }
    void setEngineObjectReference(std::vector<PmrEngineObjectReference> references)
    {
        m_EngineObjectReference = std::move(references);
    }

    /// Links every row to this asset, unless the rows were marked as linked, and gives them.
    const std::vector<Ref<PmrBuffDisplayJsonData>>& buffDisplayData();
    void setBuffDisplayData(std::vector<Ref<PmrBuffDisplayJsonData>> rows) { m_BuffDisplayData = std::move(rows); }

    /// Empties every list but the change-material rows.
    void Clear();

private:
    bool m_Initailized = false;
    std::vector<PmrBuffPlayEffect> m_PlayStartEffect;
    std::vector<PmrBuffPlayEffect> m_PlayEffect;
    std::vector<Ref<PmrBuffLinkEffect>> m_LinkEffect;
    std::vector<PmrBuffPlayIcon> m_PlayStartIcon;
    std::vector<PmrBuffPlayIcon> m_PlayIcon;
    std::vector<PmrBuffChangeMaterial> m_ChangeMaterial;
    std::vector<Ref<PmrBuffDisplayJsonData>> m_BuffDisplayData;
    std::vector<PmrEngineObjectReference> m_EngineObjectReference;
};

} // namespace Palomir::EffectSystem
