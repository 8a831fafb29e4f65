#pragma once

#include "Base/Collections/OrderedMap.h"
#include "EffectSystem/Runtime/Manager/IPmrPlayEffectParameter.h"
#include "Engine/Scenes/Behaviour.h"

#include <cstdint>
#include <vector>

namespace Palomir
{

/// Whether a piece of the cloud mask still hides its area.
enum class CloudState : std::int32_t
{
    eLock = 0,
    eUnLock = 1,
};

/// The cloud mask of one world: each direct child is a piece that hides a locked area, keyed by the world id followed
/// by the number behind the last "_" of its name (world 3 and "Cloud_12" give 312). Unlocking a piece hides it and
/// plays an effect at its children that the map camera sees. The last mask created is `instance`. Ids that no piece
/// has are ignored everywhere.
class CloudMaskGenerator : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// The last mask created; empty once it is destroyed.
    static Ref<CloudMaskGenerator> instance();

    /// Keys the pieces afresh for that world. A piece whose name has no "_" after its first character is left out.
    /// Raises `FormatError` when the text behind the last "_" is no whole number, `OverflowError` when a number or key
    /// does not fit 32 bits, and `DuplicateKeyError` when two pieces give one key. Called before the mask's first
    /// frame it takes the pieces from the children as they are then.
    void OnInit(std::int32_t worldId);
    void SetState(const OrderedMap<std::int32_t, CloudState>& stateMap);
    /// Shows a locked piece and hides an unlocked one.
    void SetSubState(std::int32_t id, CloudState subState);
    /// Sets the state; on unlocking, plays the effect at the piece's children that lie on the map camera's screen,
    /// passing over the child after each one played at.
    void ChangeSubState(std::int32_t id, CloudState subState,
                        const Ref<EffectSystem::IPmrPlayEffectParameter>& parameter);
    /// Hides the piece's children whose ground distance to `centerPos` is at most `range`.
    void HideRangeCloud(std::int32_t id, Vector3 centerPos, float range);
    /// Shows every child of the piece again.
    void RestoreRangeCloud(std::int32_t id);

    const OrderedMap<std::int32_t, Ref<Transform>>& SubMaskMap() const { return m_SubMaskMap; }

    std::int32_t WorldId = 0;
    std::vector<Ref<Transform>> subFogs; ///< The pieces: the direct children, in order, from the first frame.
    Vector3 m_Center;                    ///< Set in the scene, for the game code.

protected:
    void Awake() override;
    void Start() override;

private:
    void CollectSubFogs();
    /// The piece under that id, or empty.
    Ref<Transform> FindPiece(std::int32_t id) const;

    OrderedMap<std::int32_t, Ref<Transform>> m_SubMaskMap;
    bool m_HasSubFogs = false;
};

} // namespace Palomir
