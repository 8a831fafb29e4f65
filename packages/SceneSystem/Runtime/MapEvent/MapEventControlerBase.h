#pragma once

#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/MapEvent/GroundEffectAsset.h"
#include "SceneSystem/Runtime/MapEvent/GroundEffectTranslatorAsset.h"

#include <cstdint>

namespace Palomir
{

/// The character that a map-event controller stands for; the game's character component implements it.
class IMapEventOwner : public virtual Object
{
public:
    virtual bool isVisible() = 0;
    virtual Vector3 worldPosition() = 0;
    virtual Ref<Transform> transform() const = 0;
};

/// A component on a character that reacts to what the map says about where the character is. It takes the
/// `IMapEventOwner` on its object when it wakes and leaves `MapEventInterface` when it is destroyed.
class MapEventControlerBase : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// True when there is an owner and it is visible.
    virtual bool IsPlayerVaild();
    virtual bool IsEffectVaild(std::int32_t eventID, std::int32_t index);
    virtual void ResetEffectConfig();

    const Ref<IMapEventOwner>& owner() const { return m_Owner; }

    bool isOn = true;
    float TimeCounter = 0.0f; ///< For derived controllers and the game code.
    float CheckTime = 0.3f;   ///< Seconds; for derived controllers and the game code.
    std::int32_t oldEventID = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

    Ref<IMapEventOwner> m_Owner;
};

class MapEventGroundEffectControllerBase : public MapEventControlerBase
{
    PMR_DESCRIBED;
};

/// Shows foot effects of the ground under its owner, through the locator's grid-map and ground-effect services.
class MapEventFootMarkEffectController : public MapEventGroundEffectControllerBase
{
    PMR_DESCRIBED;

public:
    /// Needs the game-entity service to report a valid main player.
    void ShowFootEffect(std::int32_t index, const Ref<IGroundEffectTranslator>& translator);
    /// Needs this controller's own player to be valid, and passes the foot's offsets on.
    void ShowFootEffect(float forward, float right, const Ref<IGroundEffectTranslator>& translator, std::int32_t index);
    bool GetEffect(std::int32_t gridIndex, std::int32_t index, GroundEffectAsset::GroundEffectData& data);

private:
    /// The translated effect of the owner's cell; false when the cell has none.
    bool FindEffect(std::int32_t index, const Ref<IGroundEffectTranslator>& translator, std::int32_t& effectId,
                    std::int32_t& soundId);
};

} // namespace Palomir
