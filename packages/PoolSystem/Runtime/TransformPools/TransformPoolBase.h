#pragma once

#include "Engine/Scenes/Behaviour.h"

#include <string>
#include <vector>

namespace Palomir
{

/// What the keyed transform pools have in common, whatever their keys. Overrides of the hooks call these.
class TransformPoolBase : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Appends the report of every live pool, in the order they woke.
    static void GetAllDebugMessage(std::string& builder);
    virtual void GetDebugMessage(std::string& builder) const = 0;

    /// Destroys at the end of the frame.
    void DestroyInstance(const Ref<SceneObject>& instance) const { Destroy(instance); }

    bool reparentWhenDespawn = false; ///< Freed objects go under the pool root.

protected:
    void Awake() override;
    void OnDestroy() override;

    /// Keeps the world pose.
    void MoveUnderRoot(const Ref<Transform>& instance) const;

    Ref<Transform> m_PoolRoot; ///< The pool's own transform unless authored.

private:
    static std::vector<Ref<TransformPoolBase>>& s_ActiveTransformPoolBase();
};

} // namespace Palomir
