/*
 * Implements delayed showing and hiding of scene objects, with one record per target and a module
 * that walks its records. Run resets the clock, OnUpdate adds frame time and passes the total to
 * the records, and the module stops once all of them report their delay as passed. SetTime is a
 * separate path that sets the targets directly from a given time, leaving clock and updating flag
 * alone. The templates below serve both kinds of module.
 */
#include "EffectSystem/Runtime/Motion/EM_DelayModule.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Application/Application.h"
#include "Engine/Rendering/TrailRenderer.h"

#include <algorithm>
#include <limits>

namespace Palomir::EffectSystem
{

PMR_REFLECT(EM_DelayActiveData)
{
    PMR_FIELD(targetSceneObject);
    PMR_FIELD(delay);
}

PMR_REFLECT(EM_DelayInactiveData)
{
    PMR_FIELD(targetSceneObject);
    PMR_FIELD(delay);
}

PMR_REFLECT(EM_DelayActiveModule)
{
    PMR_FIELD(m_ControlledSceneObjects);
}

PMR_REFLECT(EM_DelayInactiveModule)
{
    PMR_FIELD(m_ControlledSceneObjects);
}

namespace
{

// The smallest positive float, so comparing a delay against it treats zero and negative delays as
// no delay.
constexpr float k_Smallest = std::numeric_limits<float>::denorm_min();

// The editor's bar colours: blue fading in for activation, orange fading out for deactivation.
constexpr float k_InactiveGreen = 0.92156863f;
constexpr float k_InactiveBlue = 0.015686275f;

// Does nothing for an empty target or one already in the wanted state, which avoids needless
// activation changes.
void SetActiveIfDiffers(const Ref<SceneObject>& target, bool active)
{
    if (target && target->activeSelf() != active)
    {
        target->SetActive(active);
    }
}

template <class Data>
float MaxDelay(const std::vector<Data>& records)
{
    // Starting from zero means that negative delays never lower the result: delays of -1, 0.5 and
    // 2 give 2.
    float largest = 0.0f;
    for (const Data& record : records)
    {
        largest = std::max(largest, record.delay);
    }
    return records.empty() ? 0.0f : largest;
}

/// Advances every record to `timePassed` and answers whether the run goes on. A target's change may disable the
/// component and stop the module in the walk (a target can be the effect itself): it then stays stopped, or its next
/// use would go on with this run's time.
template <class Data>
bool UpdateAll(std::vector<Data>& records, float timePassed, const bool& updating)
{
    std::size_t finished = 0;
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        // A finished record answers true on every later walk too, so the count starts afresh each
        // time. With delays 0.2, 0.5 and 1 at time 0.6, two of three have finished and the run
        // goes on.
        finished += records[i].Update(timePassed) ? 1 : 0;
    }
    // The flag is a reference to the module's own member, so a StopUpdating call made during the
    // walk is seen here. A copy would lose it.
    return updating && finished < records.size();
}

template <class Data>
void SetTimeAll(std::vector<Data>& records, float evalTime)
{
    const bool isPlaying = Application::isPlaying();
    for (Data& record : records)
    {
        record.SetTime(evalTime, isPlaying);
    }
}

template <class Data>
void ActivateAll(std::vector<Data>& records)
{
    for (Data& record : records)
    {
        SetActiveIfDiffers(record.targetSceneObject, true);
    }
}

} // namespace

// Records.

void EM_DelayActiveData::Prepare()
{
    // The lookup happens once per record, and a missing trail is remembered as well.
    if (m_HasTrailRenderer < 0)
    {
        m_TrailRenderer = targetSceneObject ? targetSceneObject->GetComponent<TrailRenderer>() : nullptr;
        m_HasTrailRenderer = m_TrailRenderer ? 1 : 0;
    }
    if (m_HasTrailRenderer > 0 && m_TrailRenderer)
    {
        m_TrailRenderer->Clear();
    }
    if (delay > k_Smallest)
    {
        SetActiveIfDiffers(targetSceneObject, false);
    }
    else
    {
        SetActiveIfDiffers(targetSceneObject, m_DefaultActiveFlag);
    }
}

bool EM_DelayActiveData::Update(float timePass)
{
    // The comparison is strict: a delay of 0.5 is still waiting at exactly 0.5.
    if (timePass > delay && targetSceneObject && !targetSceneObject->activeSelf())
    {
        targetSceneObject->SetActive(true);
    }
    return delay < timePass;
}

void EM_DelayActiveData::SetTime(float time, bool isPlaying)
{
    if (!targetSceneObject)
    {
        return;
    }
    if (!isPlaying && time > delay)
    {
        for (const Ref<Animator>& animator : targetSceneObject->GetComponentsInChildren<Animator>(true))
        {
            // Rebinding starts the animator over, so the result depends on the given time alone
            // and scrubbing backwards works. With a delay of 0.5 and a time of 2, it is advanced
            // by 1.5 seconds.
            animator->Rebind();
            animator->Update(time - delay);
        }
    }
    SetActiveIfDiffers(targetSceneObject, delay < time);
}

Color EM_DelayActiveData::GetHealthBarColor(float value)
{
    // Squaring makes the change slow at first: a value of 0.5 gives 0.25, hence green 0.75 and
    // blue 0.25. Values beyond 1 are held at the end colour.
    const float v = std::min(value * value, 1.0f);
    return {0.0f, 1.0f - v, v, 1.0f};
}

bool EM_DelayInactiveData::Update(float timePass)
{
    if (timePass > delay && targetSceneObject && targetSceneObject->activeSelf())
    {
        targetSceneObject->SetActive(false);
    }
    return delay < timePass;
}

void EM_DelayInactiveData::SetTime(float time, bool /*isPlaying*/)
{
    // At a time equal to the delay the target is already hidden here, while Update hides it only
    // after that moment.
    SetActiveIfDiffers(targetSceneObject, time < delay);
}

Color EM_DelayInactiveData::GetHealthBarColor(float value)
{
    const float v = std::min(value * value, 1.0f);
    return {1.0f, k_InactiveGreen * (1.0f - v), k_InactiveBlue * (1.0f - v), 1.0f};
}

// Modules.

void EM_DelayActiveModule::Run()
{
    m_TimePassed = 0.0f;
    m_Updating = false;
    // The flags must be captured before the first Prepare, which hides delayed targets; capturing
    // on a later run would record that hidden state as the default.
    if (!m_CacheDefaultValues)
    {
        m_CacheDefaultValues = true;
        for (EM_DelayActiveData& record : m_ControlledSceneObjects)
        {
            record.m_DefaultActiveFlag = record.targetSceneObject && record.targetSceneObject->activeSelf();
        }
    }
    for (EM_DelayActiveData& record : m_ControlledSceneObjects)
    {
        record.Prepare();
        // With no delay in any record the flag stays false, and OnUpdate returns at once.
        m_Updating = m_Updating || record.delay > k_Smallest;
    }
}

void EM_DelayActiveModule::OnUpdate(float deltaTime)
{
    if (!m_Updating)
    {
        return;
    }
    m_TimePassed += deltaTime;
    m_Updating = UpdateAll(m_ControlledSceneObjects, m_TimePassed, m_Updating);
}

void EM_DelayActiveModule::SetTime(float evalTime)
{
    SetTimeAll(m_ControlledSceneObjects, evalTime);
}

void EM_DelayActiveModule::OnControlTimeStart()
{
    ActivateAll(m_ControlledSceneObjects);
}

void EM_DelayActiveModule::OnControlTimeStop()
{
    // Control ends with every target shown, even those whose delay had not been reached.
    ActivateAll(m_ControlledSceneObjects);
}

float EM_DelayActiveModule::GetActiveMaxDelay() const
{
    return MaxDelay(m_ControlledSceneObjects);
}

void EM_DelayInactiveModule::Run()
{
    m_TimePassed = 0.0f;
    // No target changes until OnUpdate finds its delay passed. With no records, the first update
    // compares 0 with 0 and ends the run.
    m_Updating = true;
}

void EM_DelayInactiveModule::OnUpdate(float deltaTime)
{
    if (!m_Updating)
    {
        return;
    }
    m_TimePassed += deltaTime;
    m_Updating = UpdateAll(m_ControlledSceneObjects, m_TimePassed, m_Updating);
}

void EM_DelayInactiveModule::SetTime(float evalTime)
{
    SetTimeAll(m_ControlledSceneObjects, evalTime);
}

void EM_DelayInactiveModule::OnControlTimeStart()
{
    ActivateAll(m_ControlledSceneObjects);
}

void EM_DelayInactiveModule::OnControlTimeStop()
{
    // Targets hidden while the time was controlled are shown again.
    ActivateAll(m_ControlledSceneObjects);
}

float EM_DelayInactiveModule::GetInactiveMaxDelay() const
{
    return MaxDelay(m_ControlledSceneObjects);
}

} // namespace Palomir::EffectSystem
