/*
 * Drives a controller's layers and keeps the calls that this causes apart from the stepping
 * itself. The parameter setters and getters bind the controller on demand, then reach a value by
 * hash and type. A step moves the layers, which only queue their state and event calls, then
 * records, then makes the queued calls, and last sends the step's own messages. Receivers thus run
 * when the layers are no longer being stepped, so they may call back into the animator, swap its
 * controller or deactivate it.
 */
#include "Engine/Animation/Animator.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Frame/Time.h"

#include <cstdint>
#include <functional>
#include <utility>

#include <zlib.h>

namespace Engine
{

PMR_REFLECT_ENUM(AnimatorCullingMode, AlwaysAnimate, CullUpdateTransforms, CullCompletely);

PMR_REFLECT(Animator, EngineComponent)
{
    PMR_FIELD(m_Controller);
    PMR_FIELD(speed);
    PMR_FIELD(cullingMode);
}

namespace
{

struct LiveAnimators : LiveComponents
{
    LiveAnimators()
    {
        FrameLoop::On(FrameStage::AfterUpdate) += [] {
            Immortal<LiveAnimators>().ForEach<Animator>([](Animator& animator) { animator.Update(Time::deltaTime()); });
        };
    }
};

} // namespace

int Animator::StringToHash(std::string_view name)
{
    // zlib answers an unsigned long, which can be 64 bits wide, of which the low 32 hold the
    // checksum. About half of all names have the top bit set and so get a negative hash; the sign
    // is no mark of an error.
    const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size()));
    return static_cast<int>(static_cast<std::uint32_t>(crc));
}

void Animator::setController(Ref<AnimatorControllerBase> controller)
{
    // The layers must queue their shutdown calls before they are cleared, as they alone hold the
    // behaviours.
    for (Detail::LayerPlayer& layer : m_Layers)
    {
        layer.Reset(m_DueCalls);
    }
    m_Controller = std::move(controller);
    m_IsBound = false;
    m_Parameters = {};
    m_Layers.clear();
    m_Recorder = {};
    // Made last, so that a behaviour which uses the animator while it is shut down already meets
    // the new controller.
    MakeDueCalls();
}

bool Animator::isInitialized() const
{
    return m_Controller && !isDestroyed() && sceneObject() && sceneObject()->activeInHierarchy();
}

const std::vector<AnimatorParameter>& Animator::parameters()
{
    Bind();
    return m_Parameters.declared();
}

void Animator::SetFloat(Name parameter, float value)
{
    SetValue(parameter, AnimatorParameterType::Float, value);
}

void Animator::SetInteger(Name parameter, int value)
{
    SetValue(parameter, AnimatorParameterType::Int, value);
}

void Animator::SetBool(Name parameter, bool value)
{
    // Flags share the storage of the numbers, as 1 and 0.
    SetValue(parameter, AnimatorParameterType::Bool, value ? 1.0 : 0.0);
}

void Animator::SetTrigger(Name parameter)
{
    SetValue(parameter, AnimatorParameterType::Trigger, 1.0);
}

void Animator::ResetTrigger(Name parameter)
{
    SetValue(parameter, AnimatorParameterType::Trigger, 0.0);
}

float Animator::GetFloat(Name parameter)
{
    return static_cast<float>(GetValue(parameter, AnimatorParameterType::Float));
}

int Animator::GetInteger(Name parameter)
{
    return static_cast<int>(GetValue(parameter, AnimatorParameterType::Int));
}

bool Animator::GetBool(Name parameter)
{
    return GetValue(parameter, AnimatorParameterType::Bool) != 0.0;
}

bool Animator::IsTriggerSet(Name parameter)
{
    return GetValue(parameter, AnimatorParameterType::Trigger) != 0.0;
}

void Animator::Play(Name state, int layerIndex, float normalizedTime)
{
    Bind();
    for (int index = 0; index < CountOf(m_Layers); ++index)
    {
        // The layer only notes the request and jumps in its next step, so a second call before
        // that step replaces the first on the same layer. An index past the last layer matches
        // nothing and ends in the warning.
        if ((layerIndex < 0 || index == layerIndex) && m_Layers[index].RequestState(state.hash, normalizedTime))
        {
            return;
        }
    }
    EngineLog::Warning(Format("The animator of '{0}' has no state {1} on layer {2}", name(), state.hash, layerIndex));
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layerIndex) const
{
    return GetStateInfo(layerIndex, &Detail::LayerPosition::current);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layerIndex) const
{
    return GetStateInfo(layerIndex, &Detail::LayerPosition::next);
}

void Animator::Update(float seconds)
{
    if (!isInitialized())
    {
        return;
    }
    Bind();
    // Playback replaces the whole step: the positions are put back, and the return skips the
    // queued calls and the step messages.
    if (m_Recorder.mode() == AnimatorRecorderMode::Playback)
    {
        m_Recorder.Restore(m_Layers);
        return;
    }
    for (Detail::LayerPlayer& layer : m_Layers)
    {
        // The layers share one set of parameters and step in order, so a trigger that one layer's
        // transition has used up is already clear for the layers after it.
        layer.Step(seconds * speed, m_Parameters, m_DueCalls);
    }
    if (m_Recorder.mode() == AnimatorRecorderMode::Record)
    {
        // Takes the seconds without `speed`, so the recording runs on the caller's clock. It comes
        // before the queued calls, since one of them may rebind the animator, and the frame must
        // show where the step itself ended.
        m_Recorder.Record(seconds, m_Layers);
    }
    MakeDueCalls();
    SendStepMessages();
}

void Animator::Rebind()
{
    // The values go back before the shutdown calls are made, so a parameter that a behaviour sets
    // in such a call is kept.
    m_Parameters.ResetToDefaults();
    for (Detail::LayerPlayer& layer : m_Layers)
    {
        layer.Reset(m_DueCalls);
    }
    MakeDueCalls();
}

LiveComponents& Animator::liveList() const
{
    return Immortal<LiveAnimators>();
}

void Animator::SyncLifecycle()
{
    EngineComponent::SyncLifecycle();
    const bool isOnActiveObject = sceneObject() && sceneObject()->activeInHierarchy();
    // The exchange stands first so that the new state is stored in either case. Only the change
    // from active to inactive rebinds.
    if (std::exchange(m_WasOnActiveObject, isOnActiveObject) && !isOnActiveObject)
    {
        Rebind();
    }
}

void Animator::OnLiveChanged(bool isLive)
{
    // Still enabled, so it is being deactivated or destroyed and not merely paused.
    if (!isLive && enabled())
    {
        Rebind();
    }
}

void Animator::Bind()
{
    // Without a definition nothing is marked as bound, so this is tried again at each call. An
    // override controller that gets its base controller late is bound then.
    const Ref<const AnimatorController> definition = m_Controller && !m_IsBound ? m_Controller->definition() : nullptr;
    if (!definition)
    {
        return;
    }
    m_IsBound = true;
    m_Parameters = Detail::AnimatorParameters(definition->parameters);
    for (const AnimatorLayer& layer : definition->layers)
    {
        // The count before the insertion is the new layer's own index: 0 for the first, 1 for the
        // second.
        m_Layers.emplace_back(layer, CountOf(m_Layers), *m_Controller);
    }
}

double* Animator::FindValue(Name parameter, AnimatorParameterType type)
{
    Bind();
    double* value = m_Parameters.Find(parameter.hash, type);
    if (value == nullptr)
    {
        EngineLog::Warning(Format("The animator of '{0}' has no {1} parameter {2}", name(), type, parameter.hash));
    }
    return value;
}

void Animator::SetValue(Name parameter, AnimatorParameterType type, double value)
{
    if (double* stored = FindValue(parameter, type))
    {
        *stored = value;
    }
}

double Animator::GetValue(Name parameter, AnimatorParameterType type)
{
    const double* stored = FindValue(parameter, type);
    return stored != nullptr ? *stored : 0.0;
}

// The pointer to member picks the current or the next playhead, so both getters share the range
// check. Being const it cannot bind, so before the first bind there are no layers and the answer
// is all zero.
AnimatorStateInfo Animator::GetStateInfo(int layerIndex, Detail::Playhead Detail::LayerPosition::* playhead) const
{
    if (layerIndex < 0 || layerIndex >= CountOf(m_Layers))
    {
        return {};
    }
    return m_Layers[layerIndex].InfoOf(m_Layers[layerIndex].position.*playhead);
}

// A call that steps or resets the animator adds to the list, and its calls follow in order.
void Animator::MakeDueCalls()
{
    // A nested call leaves its entries to the loop that is already running. If the first of two
    // calls queues three more, that loop goes on to the fifth, and no call starts in the middle of
    // another.
    if (std::exchange(m_IsMakingCalls, true))
    {
        return;
    }
    // The size is read anew in each round, and an index is used because a growing vector
    // invalidates iterators.
    for (std::size_t index = 0; index < m_DueCalls.size(); ++index)
    {
        // Moved out first, as an addition during the call can reallocate the list and leave a
        // reference into it dangling.
        const auto due = std::move(m_DueCalls[index]);
        Guard([&] { std::visit([&](const auto& call) { Make(call); }, due); });
    }
    m_DueCalls.clear();
    m_IsMakingCalls = false;
}

void Animator::Make(const Detail::StateCall& call)
{
    // An empty hook stands for the shutdown of a behaviour. It goes through even when the animator
    // has been destroyed, while the other hooks, which are given the animator, are then dropped.
    if (call.hook == nullptr)
    {
        call.behaviour->OnDisable();
    }
    else if (!isDestroyed())
    {
        ((*call.behaviour).*call.hook)(this, call.stateInfo, call.layerIndex);
    }
}

void Animator::Make(const AnimationEvent& event)
{
    // Tested for each event, since an earlier call in the queue may have deactivated the object.
    if (isInitialized())
    {
        Send<IAnimationEventReceiver>([&](IAnimationEventReceiver& receiver) { receiver.OnAnimationEvent(event); });
    }
}

void Animator::SendStepMessages()
{
    if (isInitialized())
    {
        Send<IAnimatorReceiver>(std::mem_fn(&IAnimatorReceiver::OnAnimatorRootMotion));
    }
    // Both tests are repeated in each round, because a receiver may deactivate the object or set a
    // controller with fewer layers.
    for (int index = 0; isInitialized() && index < CountOf(m_Layers); ++index)
    {
        if (m_Layers[index].hasInverseKinematics())
        {
            Send<IAnimatorReceiver>([&](IAnimatorReceiver& receiver) { receiver.OnAnimatorInverseKinematics(index); });
        }
    }
}

} // namespace Engine
