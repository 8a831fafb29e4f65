#pragma once

#include "Engine/Scenes/Behaviour.h"

#include <vector>

namespace Engine
{

/// Lets a camera follow or look at several things as one: it keeps its own transform at their weighted centre, and
/// stays where it is while none of them counts.
class TargetGroup : public Behaviour
{
public:
    struct Member
    {
        Ref<Transform> target; ///< Skipped while empty.
        float weight = 1.0f;   ///< Skipped at 0 or less.
    };

    /// After the ordinary late updates, which may still move the members.
    int executionOrder() const override { return 1000; }

    std::vector<Member> targets;

protected:
    void LateUpdate() override;
};

} // namespace Engine
