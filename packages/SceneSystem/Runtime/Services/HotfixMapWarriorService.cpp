/*
 * Answers player and team positions from a map's main settings, without copying the team arrays.
 * Each team pointer refers to the settings' array or to a shared one set later, and the accessors
 * hand it out only while its owner exists.
 */
#include "SceneSystem/Runtime/Services/HotfixMapWarriorService.h"

#include "Base/Errors.h"
#include "SceneSystem/Runtime/TemplateSettings/PmrSceneMapTemplateSettings.h"

namespace Palomir
{

HotfixMapWarriorService::HotfixMapWarriorService(const Ref<PmrMainSceneMapTemplateSettings>& settings)
{
    if (!settings)
    {
        throw ArgumentError("PmrMainSceneMapPrefabSettings Instance Is NULL, WarriorService Init Error!");
    }
    if (!settings->OpenWarriorData)
    {
        return;
    }
    m_Settings = settings;
    m_PlayerAPos = settings->playerAPos;
    m_PlayerBPos = settings->playerBPos;
    m_TeamAPosAry = &settings->teamAPosAry;
    m_TeamBPosAry = &settings->teamBPosAry;
}

const std::vector<Vector3>* HotfixMapWarriorService::TeamAPosAry() const
{
    // Arrays of settings that were destroyed since read as absent.
    return m_TeamAPosAry != nullptr && (m_OwnTeamAPosAry || m_Settings) ? m_TeamAPosAry : nullptr;
}

const std::vector<Vector3>* HotfixMapWarriorService::TeamBPosAry() const
{
    return m_TeamBPosAry != nullptr && (m_OwnTeamBPosAry || m_Settings) ? m_TeamBPosAry : nullptr;
}

void HotfixMapWarriorService::setTeamAPosAry(std::shared_ptr<const std::vector<Vector3>> positions)
{
    // The pointer is taken from the member, as the parameter is empty after the move. A null array
    // makes the team read as absent; it does not bring the settings' array back.
    m_OwnTeamAPosAry = std::move(positions);
    m_TeamAPosAry = m_OwnTeamAPosAry.get();
}

void HotfixMapWarriorService::setTeamBPosAry(std::shared_ptr<const std::vector<Vector3>> positions)
{
    m_OwnTeamBPosAry = std::move(positions);
    m_TeamBPosAry = m_OwnTeamBPosAry.get();
}

Vector3 HotfixMapWarriorService::GetTeamPosByIndex(bool selfTeam, std::int32_t index) const
{
    const std::vector<Vector3>* positions = selfTeam ? TeamAPosAry() : TeamBPosAry();
    // With three positions, indexes 0 to 2 are answered, while -1 and 3 give `Vector3()`, as an
    // absent array does.
    if (positions == nullptr || index < 0 || index >= static_cast<std::int32_t>(positions->size()))
    {
        return Vector3();
    }
    return (*positions)[static_cast<std::size_t>(index)];
}

} // namespace Palomir
