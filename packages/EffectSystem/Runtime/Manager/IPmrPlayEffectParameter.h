#pragma once

#include "Core/Runtime/Clocks/IPmrTime.h"
#include "EffectSystem/Runtime/Manager/IEffectInfo.h"

namespace Palomir::EffectSystem
{

/// How a play request picks the effect's life time (see `EffectObject::PrepareAssetLoad`).
enum class LifeTimeType : std::int32_t
{
    Auto = 0,   ///< The configuration's.
    Once = 1,   ///< The configuration's, else the request's, else 2 seconds.
    Custom = 2, ///< The request's.
};

/// One play request.
class IPmrPlayEffectParameter : public virtual Object
{
public:
    virtual Ref<IEffectInfo> effectInfo() const = 0;
    virtual void setEffectInfo(Ref<IEffectInfo> info) = 0;
    /// The asset-load priority handed to the loaders.
    virtual std::uint32_t priority() const = 0;
    virtual void setPriority(std::uint32_t priority) = 0;
    /// Negative: no level-of-detail test.
    virtual std::int32_t LODLevel() const = 0;
    virtual void setLODLevel(std::int32_t level) = 0;
    /// The render layer given to the effect's renderers.
    virtual std::int32_t layer() const = 0;
    virtual void setLayer(std::int32_t layer) = 0;
    /// A `LifeTimeType` value; others make the effect endless.
    virtual std::int32_t lifeTimeType() const = 0;
    virtual void setLifeTimeType(std::int32_t type) = 0;
    /// In milliseconds.
    virtual std::int32_t lifetime() const = 0;
    virtual void setLifetime(std::int32_t milliseconds) = 0;
    virtual const std::string& spawnPoolName() const = 0;
    virtual void setSpawnPoolName(std::string name) = 0;
    virtual const std::string& groupID() const = 0;
    virtual void setGroupID(std::string groupID) = 0;
    /// Spawn through the named spawn pool rather than instantiate.
    virtual bool loadFromPool() const = 0;
    virtual void setLoadFromPool(bool fromPool) = 0;
    /// The effect's clock; none means the engine's.
    virtual Ref<IPmrTime> localTime() const = 0;
    virtual void setLocalTime(Ref<IPmrTime> time) = 0;
    /// Added to the clock's time scale.
    virtual float additivityTimeScale() const = 0;
    virtual void setAdditivityTimeScale(float scale) = 0;
    /// Handed to the effect's motion components.
    virtual float additivityAnimationSpeed() const = 0;
    virtual void setAdditivityAnimationSpeed(float speed) = 0;
};

/// A plain play request: every value starts at zero, false or none.
class PmrPlayEffectParameter : public IPmrPlayEffectParameter
{
public:
    Ref<IEffectInfo> effectInfo() const override { return m_EffectInfo; }
    void setEffectInfo(Ref<IEffectInfo> info) override { m_EffectInfo = std::move(info); }
    std::uint32_t priority() const override { return m_Priority; }
    void setPriority(std::uint32_t priority) override { m_Priority = priority; }
    std::int32_t LODLevel() const override { return m_LODLevel; }
    void setLODLevel(std::int32_t level) override { m_LODLevel = level; }
    std::int32_t layer() const override { return m_Layer; }
    void setLayer(std::int32_t layer) override { m_Layer = layer; }
    std::int32_t lifeTimeType() const override { return m_LifeTimeType; }
    void setLifeTimeType(std::int32_t type) override { m_LifeTimeType = type; }
    std::int32_t lifetime() const override { return m_Lifetime; }
    void setLifetime(std::int32_t milliseconds) override { m_Lifetime = milliseconds; }
    const std::string& spawnPoolName() const override { return m_SpawnPoolName; }
    void setSpawnPoolName(std::string name) override { m_SpawnPoolName = std::move(name); }
    const std::string& groupID() const override { return m_GroupID; }
    void setGroupID(std::string groupID) override { m_GroupID = std::move(groupID); }
    bool loadFromPool() const override { return m_LoadFromPool; }
    void setLoadFromPool(bool fromPool) override { m_LoadFromPool = fromPool; }
    Ref<IPmrTime> localTime() const override { return m_LocalTime; }
    void setLocalTime(Ref<IPmrTime> time) override { m_LocalTime = std::move(time); }
    float additivityTimeScale() const override { return m_AdditivityTimeScale; }
    void setAdditivityTimeScale(float scale) override { m_AdditivityTimeScale = scale; }
    float additivityAnimationSpeed() const override { return m_AdditivityAnimationSpeed; }
    void setAdditivityAnimationSpeed(float speed) override { m_AdditivityAnimationSpeed = speed; }

private:
    Ref<IEffectInfo> m_EffectInfo;
    std::uint32_t m_Priority = 0;
    std::int32_t m_LODLevel = 0;
    std::int32_t m_Layer = 0;
    std::int32_t m_LifeTimeType = 0;
    std::int32_t m_Lifetime = 0;
    std::string m_SpawnPoolName;
    std::string m_GroupID;
    bool m_LoadFromPool = false;
    Ref<IPmrTime> m_LocalTime;
    float m_AdditivityTimeScale = 0.0f;
    float m_AdditivityAnimationSpeed = 0.0f;
};

} // namespace Palomir::EffectSystem
