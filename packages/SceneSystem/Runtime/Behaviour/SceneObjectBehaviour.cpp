/*
 * Implements three kinds of scene object that share one interface but differ in what hiding and
 * destroying mean. The plain one acts on its whole object, the triggered one clears its children
 * on a timer, and the sound one removes itself after being marked. The last two share the
 * `_removeTime` field but use it differently: a limit in one, a running count in the other.
 */
#include "SceneSystem/Runtime/Behaviour/SceneObjectBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "SceneSystem/Runtime/Services/SceneSystemLocator.h"

namespace Palomir
{

PMR_REFLECT(SceneObjectBehaviour, Behaviour)
{
}

PMR_REFLECT(DynamicObjBase, Behaviour)
{
    PMR_FIELD(_index);
    PMR_FIELD(_removeTime);
}

PMR_REFLECT(SceneSoundObj, DynamicObjBase)
{
    PMR_FIELD(_isDynamic);
}

void SceneObjectBehaviour::SetObjActive(bool active)
{
    sceneObject()->SetActive(active);
}

bool SceneObjectBehaviour::IsObjActive() const
{
    return sceneObject()->activeSelf();
}

void SceneObjectBehaviour::DestroyObj()
{
    // Streaming hides an object and then ends it here; an object left alive would stay behind, hidden, and the next
    // stream-in would make another.
    Destroy(sceneObject());
}

void DynamicObjBase::Awake()
{
    // Indexes of 0 and below, including the default -1, are never registered. OnDestroy tests the
    // same condition, so the index must not change in between.
    if (_index > 0)
    {
        const Ref<IMapManagerService> manager = SceneSystemLocator::mapManagerService();
        manager->AddTriggerredObj(_index, Ref<DynamicObjBase>(this));
    }
}

void DynamicObjBase::OnDestroy()
{
    if (_index > 0)
    {
        const Ref<IMapManagerService> manager = SceneSystemLocator::mapManagerService();
        manager->RemoveTriggerredObj(_index, Ref<DynamicObjBase>(this));
    }
}

void DynamicObjBase::Update()
{
    if (!_activeObj)
    {
        return;
    }
    _passTime += Time::deltaTime();
    // With a limit of 2 seconds and steps of 0.5, the fourth update reaches 2.0 and clears the
    // children. A limit of 0 clears them on the first update after switching on.
    if (!(_removeTime > _passTime))
    {
        SetObjActive(false);
    }
}

// Compares with `_activeObj`, not with the object's own flag. Switching off only clears the
// children, so IsObjActive can still return true afterwards.
void DynamicObjBase::SetObjActive(bool active)
{
    if (active == _activeObj)
    {
        return;
    }
    _activeObj = active;
    _passTime = 0.0f;
    if (active)
    {
        sceneObject()->SetActive(true);
    }
    else
    {
        DestroyObj();
    }
}

bool DynamicObjBase::IsObjActive() const
{
    return sceneObject()->activeSelf();
}

void DynamicObjBase::DestroyObj()
{
    // Loops over a copy of the child list, so changes to the list cannot disturb the iteration.
    for (const Ref<Transform>& child : std::vector(transform()->children()))
    {
        Destroy(child->sceneObject());
    }
}

const Ref<AudioSource>& SceneSoundObj::audio()
{
    // The separate flag also remembers a failed search, so a missing source is looked up once
    // only.
    if (!m_HasAudioCached)
    {
        _audio = GetComponent<AudioSource>();
        m_HasAudioCached = true;
    }
    return _audio;
}

// Does not call the base version, so a sound is not registered with the map manager, whatever its
// index.
void SceneSoundObj::Awake()
{
    SceneSystemLocator::sceneAudioSourceService()->AddSceneSound(audio());
}

void SceneSoundObj::OnDestroy()
{
    if (const Ref<ISceneAudioSourceService> service = SceneSystemLocator::sceneAudioSourceService())
    {
        service->RemoveSceneSound(audio());
    }
}

void SceneSoundObj::SetAudioSourceData(const Ref<SceneObjConfig::AudioSourceData>& data)
{
    if (!data)
    {
        return;
    }
    const Ref<AudioSource>& source = audio();
    source->loop = data->loop;
    source->setVolume(data->volume);
    source->minDistance = data->minDistance;
    source->maxDistance = data->maxDistance;
    source->priority = data->priority;
}

void SceneSoundObj::SetObjActive(bool active)
{
    if (sceneObject()->activeSelf() == active)
    {
        return;
    }
    sceneObject()->SetActive(active);
    _removeMark = !active;
    if (!active)
    {
        // Restarts the count, so each hiding gives the full `_killTime` again.
        _removeTime = 0.0f;
    }
}

bool SceneSoundObj::IsObjActive() const
{
    return sceneObject()->activeSelf();
}

void SceneSoundObj::DestroyObj()
{
    Destroy(sceneObject());
}

void SceneSoundObj::Update()
{
    if (!_removeMark)
    {
        return;
    }
    // Here the field counts the time spent marked.
    _removeTime += Time::deltaTime();
    if (_removeTime > _killTime)
    {
        DestroyObj();
    }
}

} // namespace Palomir
