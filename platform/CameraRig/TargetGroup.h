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
        float radius = 0.0f;   ///< Metres around the target that framing keeps in view; kept as state.
    };

    /// The index of the first member with that target, or -1. An empty target is never found.
    int FindMember(const Ref<Transform>& target) const;
    /// Appends a member; the caller checks `FindMember` first when the target must appear once.
    void AddMember(const Ref<Transform>& target, float weight, float radius);
    /// Removes the first member with that target; nothing when there is none.
    void RemoveMember(const Ref<Transform>& target);

    /// After the ordinary late updates, which may still move the members.
    int executionOrder() const override { return 1000; }

    std::vector<Member> targets;

protected:
    void LateUpdate() override;
};

} // namespace Engine
