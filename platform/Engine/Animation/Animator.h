#pragma once

#include "Engine/Animation/AnimatorRecorder.h"
#include "Engine/Scenes/EngineComponent.h"

#include <concepts>
#include <string_view>
#include <vector>

namespace Engine
{

enum class AnimatorCullingMode
{
    AlwaysAnimate = 0,
    CullUpdateTransforms = 1,
    CullCompletely = 2,
};

/// The messages that an animator sends to the components beside it at the end of each step.
class IAnimatorReceiver : public virtual Object
{
public:
    virtual void OnAnimatorRootMotion() {}
    /// For each layer that has inverse kinematics.
    virtual void OnAnimatorInverseKinematics(int layerIndex) {}
};

/// Runs a controller's state machines, once per frame after the `Update` pass. Disabling it pauses it; deactivating its
/// object takes it back to its first states and default parameters.
class Animator : public EngineComponent
{
    PMR_DESCRIBED;

public:
    /// A parameter or a state as an argument: its name, or the hash of that.
    struct Name
    {
        Name(int hash) : hash(hash) {}
        Name(const std::convertible_to<std::string_view> auto& name) : hash(StringToHash(name)) {}

        int hash;
    };

    /// The CRC-32 of the name, so the same in every run.
    static int StringToHash(std::string_view name);

    const Ref<AnimatorControllerBase>& controller() const { return m_Controller; }
    /// Starts afresh, also when it is the controller it has.
    void setController(Ref<AnimatorControllerBase> controller);

    /// It has a controller and its object is active.
    bool isInitialized() const;

    /// Valid until the controller changes.
    const std::vector<AnimatorParameter>& parameters();

    /// Where the controller has no such parameter of that type these log a warning, and read as 0.
    void SetFloat(Name parameter, float value);
    void SetInteger(Name parameter, int value);
    void SetBool(Name parameter, bool value);
    void SetTrigger(Name parameter);
    void ResetTrigger(Name parameter);
    float GetFloat(Name parameter);
    int GetInteger(Name parameter);
    bool GetBool(Name parameter);
    bool IsTriggerSet(Name parameter);

    /// Jumps to a state in the next step. Layer -1 is the first that has it; if none does, a warning is logged.
    void Play(Name state, int layerIndex = -1, float normalizedTime = 0.0f);

    /// All zero before the first step and for a layer that does not exist; the next state also outside a transition.
    AnimatorStateInfo GetCurrentStateInfo(int layerIndex) const;
    AnimatorStateInfo GetNextStateInfo(int layerIndex) const;

    /// Makes one step of `seconds` times `speed`, even while disabled; nothing unless it is initialised.
    void Update(float seconds);

    /// Returns to the first states and the default parameters.
    void Rebind();

    /// Its recording is dropped when the controller changes.
    AnimatorRecorder& recorder() { return m_Recorder; }

    float speed = 1.0f;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate; ///< Only kept: there are no poses to save.

protected:
    LiveComponents& liveList() const final;
    void SyncLifecycle() final;
    void OnLiveChanged(bool isLive) final;

private:
    /// Copies what it needs of the controller, the first time that is wanted.
    void Bind();
    double* FindValue(Name parameter, AnimatorParameterType type);
    void SetValue(Name parameter, AnimatorParameterType type, double value);
    double GetValue(Name parameter, AnimatorParameterType type);
    AnimatorStateInfo GetStateInfo(int layerIndex, Detail::Playhead Detail::LayerPosition::* playhead) const;

    void MakeDueCalls();
    void Make(const Detail::StateCall& call);
    void Make(const AnimationEvent& event);
    void SendStepMessages();

    Ref<AnimatorControllerBase> m_Controller;

    bool m_IsBound = false;
    bool m_WasOnActiveObject = false;
    bool m_IsMakingCalls = false;
    Detail::AnimatorParameters m_Parameters;
    std::vector<Detail::LayerPlayer> m_Layers;
    Detail::AnimatorCalls m_DueCalls;
    AnimatorRecorder m_Recorder;
};

} // namespace Engine
