#pragma once

#include "SceneSystem/Runtime/Services/MapServices.h"

#include <memory>

namespace Palomir
{

class PmrMainSceneMapTemplateSettings;

/// The warrior positions of a fight map, taken from its main template settings when those open warrior data. The team
/// arrays are the settings' own, not copies.
class HotfixMapWarriorService final : public IMapWarriorService
{
public:
    HotfixMapWarriorService() = default;
    /// Raises `ArgumentError` for empty settings.
    explicit HotfixMapWarriorService(const Ref<PmrMainSceneMapTemplateSettings>& settings);

    Vector3 PlayerAPos() const override { return m_PlayerAPos; }
    void setPlayerAPos(Vector3 position) { m_PlayerAPos = position; }
    const std::vector<Vector3>* TeamAPosAry() const override;
    void setTeamAPosAry(std::shared_ptr<const std::vector<Vector3>> positions);
    Vector3 PlayerBPos() const override { return m_PlayerBPos; }
    void setPlayerBPos(Vector3 position) { m_PlayerBPos = position; }
    const std::vector<Vector3>* TeamBPosAry() const override;
    void setTeamBPosAry(std::shared_ptr<const std::vector<Vector3>> positions);

    /// The zero position for an index outside the chosen array, or when that array is absent.
    Vector3 GetTeamPosByIndex(bool selfTeam, std::int32_t index) const override;

private:
    Vector3 m_PlayerAPos;
    Vector3 m_PlayerBPos;
    Ref<PmrMainSceneMapTemplateSettings> m_Settings; ///< Owns the shared arrays, when they are the settings'.
    const std::vector<Vector3>* m_TeamAPosAry = nullptr;
    const std::vector<Vector3>* m_TeamBPosAry = nullptr;
    std::shared_ptr<const std::vector<Vector3>> m_OwnTeamAPosAry;
    std::shared_ptr<const std::vector<Vector3>> m_OwnTeamBPosAry;
};

} // namespace Palomir
