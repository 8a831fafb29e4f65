#pragma once

#include "Base/Collections/HashMap.h"
#include "Engine/Scenes/Behaviour.h"

#include <string>
#include <string_view>

namespace Palomir
{

/// Marks the root of a world of entities, which can be found by the name its object had on waking until it is
/// destroyed. A second world of the same name fails to wake with `DuplicateKeyError`, and the first stays.
class PmrEntityWorldBehaviour : public Behaviour
{
public:
    static bool TryGetWorld(std::string_view name, Ref<PmrEntityWorldBehaviour>& world);

    /// Raises `KeyError` when there is none.
    static Ref<PmrEntityWorldBehaviour> GetWorld(std::string_view name);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Worlds = HashMap<std::string, Ref<PmrEntityWorldBehaviour>>;

    static Worlds& s_Worlds();
};

} // namespace Palomir
