#pragma once

#include "Core/Runtime/SceneObjects/ISceneObj.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/Config/SceneObjConfig.h"

#include <cstdint>

namespace Palomir
{

/// The scene object that streaming gives a loaded object with no `ISceneObj` of its own: it shows, hides and destroys
/// its object.
class SceneObjectBehaviour : public Behaviour, public ISceneObj
{
    PMR_DESCRIBED;

public:
    void SetObjActive(bool active) override;
    bool IsObjActive() const override;
    /// Destroys its object at the end of the frame.
    void DestroyObj() override;
};

/// An object that an area trigger switches on: it registers with the map manager under its trigger index (when that
/// is above 0), and once switched on it clears its children after `_removeTime` seconds, keeping itself.
class DynamicObjBase : public Behaviour, public ISceneObj
{
    PMR_DESCRIBED;

public:
    /// Nothing when already in that state; otherwise restarts the timer and shows the object, or clears it.
    void SetObjActive(bool active) override;
    bool IsObjActive() const override;
    /// Destroys every child object; the object itself stays.
    void DestroyObj() override;

    std::int32_t index() const { return _index; }
    bool activeObj() const { return _activeObj; }
    float passTime() const { return _passTime; }

protected:
    void Awake() override;
    void Start() override {}
    void Update() override;
    void OnDestroy() override;

    std::int32_t _index = -1; ///< The area-trigger index, set in the scene.
    float _removeTime = 0.0f; ///< Seconds after switching on until the children go; set in the scene.
    float _passTime = 0.0f;
    bool _activeObj = false;
};

/// A sound source of the map, kept by the locator's scene audio service from when it wakes until it is destroyed.
/// Hidden, it is marked for removal: once it has been active again, by other means, for `_killTime` seconds while
/// marked, it destroys its object.
class SceneSoundObj : public DynamicObjBase
{
    PMR_DESCRIBED;

public:
    static inline float _killTime = 10.0f; ///< Seconds.

    void SetObjActive(bool active) override;
    bool IsObjActive() const override;
    /// Destroys its own object.
    void DestroyObj() override;

    /// Applies a streamed record's loop, volume, 3D distances and priority to the audio source; nothing for none.
    void SetAudioSourceData(const Ref<SceneObjConfig::AudioSourceData>& data);

    bool _isDynamic = false; ///< Set in the scene; for the game code.
    bool removeMark() const { return _removeMark; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    const Ref<AudioSource>& audio();

    Ref<AudioSource> _audio;
    bool _removeMark = false;
    bool m_HasAudioCached = false;
};

} // namespace Palomir
