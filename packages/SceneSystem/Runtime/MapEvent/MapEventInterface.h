#pragma once

#include "SceneSystem/Runtime/MapEvent/MapEventControlerBase.h"

#include <cstdint>
#include <vector>

namespace Palomir
{

/// The registry of map-event controllers, so that the game code can add them to characters, remove them and reset them
/// together. It holds its controllers weakly; destroyed ones are skipped.
class MapEventInterface final : public virtual Object
{
public:
    /// Made on first use.
    static const Ref<MapEventInterface>& Instance();

    /// Appends the controller, moving it to the end when it is registered already.
    void Add(const Ref<MapEventControlerBase>& ctrl);
    void Remove(const Ref<MapEventControlerBase>& ctrl);

    /// Adds a foot-mark controller to the entity's object, unless it has one, and registers it.
    static void CreateFootMarkEffectControl(std::int64_t handle);
    /// Unregisters every controller on the entity's object (not its children); the components stay.
    void RemovePlayerEffect(std::int64_t handle);
    /// Resets every registered controller that is not destroyed, in order.
    void ResetAllEffectConfig();

    void PlayMapCameraAnimation() {}
    void StopMapCameraAnimation() {}

    /// The registered controllers, in order, destroyed ones included until they leave.
    const std::vector<Weak<MapEventControlerBase>>& controllers() const { return m_Controllers; }

private:
    std::vector<Weak<MapEventControlerBase>> m_Controllers;
};

} // namespace Palomir
