#pragma once

#include "Engine/Animation/Animator.h"

#include <string>
#include <vector>

namespace Engine
{

/// A clip and how far it has played.
class ClipPlayable final : public virtual Object
{
public:
    explicit ClipPlayable(Ref<AnimationClip> clip) : clip(std::move(clip)) {}

    Ref<AnimationClip> clip;
    float time = 0.0f; ///< In seconds; it counts on past the clip's end.
};

/// Sends what a playable plays to an animator's object.
struct PlayableOutput
{
    std::string name;
    Ref<Animator> target;
    Ref<ClipPlayable> source;
};

/// Plays clips without a controller. While it plays, its playables advance with game time after the `Update` pass and
/// their events reach the outputs' objects. It ends with its last reference, or with `Destroy`.
class PlayableGraph final : public virtual Object
{
public:
    /// The playable belongs to this graph.
    Ref<ClipPlayable> CreateClipPlayable(Ref<AnimationClip> clip);

    void AddOutput(PlayableOutput output) { m_Outputs.push_back(std::move(output)); }
    const std::vector<PlayableOutput>& outputs() const { return m_Outputs; }

    bool isPlaying() const { return m_IsPlaying; }
    void Play();
    /// The playables keep their times.
    void Stop();

    /// From now on the graph and its playables read as empty.
    void Destroy();

private:
    void Advance();
    void SendEvent(const Ref<ClipPlayable>& source, const AnimationEvent& event) const;

    std::vector<Ref<ClipPlayable>> m_Playables;
    std::vector<PlayableOutput> m_Outputs;
    bool m_IsPlaying = false;
};

/// A component whose time a timeline controls.
class ITimeControl : public virtual Object
{
public:
    /// Seconds since the control began.
    virtual void SetTime(double time) = 0;
    virtual void OnControlTimeStart() = 0;
    virtual void OnControlTimeStop() = 0;
};

} // namespace Engine
