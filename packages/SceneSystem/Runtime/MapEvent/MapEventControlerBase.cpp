/*
 * Links a character to the effects of the ground below it. The foot-mark controller turns its
 * owner's position into a grid index, asks the ground-effect service for the effect there, lets
 * the translator change the ids and hands them back to that service to play. The services are
 * fetched from the locator on each call, so a replaced service is used from the next call on.
 */
#include "SceneSystem/Runtime/MapEvent/MapEventControlerBase.h"

#include "Base/Reflection/Reflect.h"
#include "SceneSystem/Runtime/MapEvent/MapEventInterface.h"
#include "SceneSystem/Runtime/Services/SceneSystemLocator.h"

namespace Palomir
{

PMR_REFLECT(MapEventControlerBase, Behaviour)
{
    PMR_FIELD(isOn);
    PMR_FIELD(TimeCounter);
    PMR_FIELD(CheckTime);
    PMR_FIELD(oldEventID);
}

PMR_REFLECT(MapEventGroundEffectControllerBase, MapEventControlerBase)
{
}

PMR_REFLECT(MapEventFootMarkEffectController, MapEventGroundEffectControllerBase)
{
}

void MapEventControlerBase::Awake()
{
    // The owner is looked up once, here; an owner component added to the object later is not
    // noticed by this class.
    m_Owner = GetComponent<IMapEventOwner>();
    TimeCounter = 0.0f;
}

void MapEventControlerBase::OnDestroy()
{
    m_Owner = nullptr;
    // The registry holds controllers weakly and does not drop dead entries by itself, so this one
    // has to be taken out here.
    MapEventInterface::Instance()->Remove(Ref<MapEventControlerBase>(this));
}

bool MapEventControlerBase::IsPlayerVaild()
{
    return m_Owner && m_Owner->isVisible();
}

// The base accepts no event; a derived controller overrides this to accept some.
bool MapEventControlerBase::IsEffectVaild(std::int32_t, std::int32_t)
{
    return false;
}

void MapEventControlerBase::ResetEffectConfig()
{
}

bool MapEventFootMarkEffectController::FindEffect(std::int32_t index, const Ref<IGroundEffectTranslator>& translator,
                                                  std::int32_t& effectId, std::int32_t& soundId)
{
    const std::int32_t gridIndex = SceneSystemLocator::gridMapService()->GetGridIndex(m_Owner->worldPosition());
    GroundEffectAsset::GroundEffectData data;
    // A cell without an effect ends the search before the translator is asked, so the translator's
    // fallback ids cannot give such a cell an effect. The caller's ids stay untouched.
    if (!GetEffect(gridIndex, index, data))
    {
        return false;
    }
    effectId = data.runEffectId;
    soundId = data.soundEffectId;
    translator->Translate(effectId, soundId);
    return true;
}

void MapEventFootMarkEffectController::ShowFootEffect(std::int32_t index,
                                                      const Ref<IGroundEffectTranslator>& translator)
{
    if (!isOn || !SceneSystemLocator::gameEntityService()->IsMainPlayerVaild())
    {
        return;
    }
    std::int32_t effectId = 0;
    std::int32_t soundId = 0;
    if (FindEffect(index, translator, effectId, soundId))
    {
        const Ref<IGroundEffectService> service = SceneSystemLocator::groundEffectService();
        service->PlayFootEffect(Ref<MapEventFootMarkEffectController>(this), effectId, soundId);
    }
}

void MapEventFootMarkEffectController::ShowFootEffect(float forward, float right,
                                                      const Ref<IGroundEffectTranslator>& translator,
                                                      std::int32_t index)
{
    // A valid player also means that m_Owner is set, which FindEffect relies on when it reads the
    // position.
    if (!isOn || !IsPlayerVaild())
    {
        return;
    }
    std::int32_t effectId = 0;
    std::int32_t soundId = 0;
    if (FindEffect(index, translator, effectId, soundId))
    {
        const Ref<IGroundEffectService> service = SceneSystemLocator::groundEffectService();
        service->PlayFootEffect(Ref<MapEventFootMarkEffectController>(this), forward, right, effectId, soundId);
    }
}

// Passes the service's answer on unchanged, without translation; the ids are translated only in
// FindEffect.
bool MapEventFootMarkEffectController::GetEffect(std::int32_t gridIndex, std::int32_t index,
                                                 GroundEffectAsset::GroundEffectData& data)
{
    const Ref<IGroundEffectService> service = SceneSystemLocator::groundEffectService();
    return service->GetFootMarkEffect(gridIndex, index, data);
}

} // namespace Palomir
