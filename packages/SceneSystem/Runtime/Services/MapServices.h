#pragma once

#include "Base/Objects/Ref.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Maths/Vector3.h"
#include "Engine/Scenes/SceneObject.h"

#include <cstdint>
#include <vector>

namespace Palomir
{

/// Where the fighters of a fight map stand. The game code installs it; `HotfixMapWarriorService` fills one from the
/// map's template settings.
class IMapWarriorService : public virtual Object
{
public:
    virtual Vector3 PlayerAPos() const = 0;
    /// Absent for a map without warrior data.
    virtual const std::vector<Vector3>* TeamAPosAry() const = 0;
    virtual Vector3 PlayerBPos() const = 0;
    virtual const std::vector<Vector3>* TeamBPosAry() const = 0;
    /// The entry of the own team (`selfTeam`) or of the other one.
    virtual Vector3 GetTeamPosByIndex(bool selfTeam, std::int32_t index) const = 0;
};

/// The game's entities as the scene system needs them: the main player and the scene object of an entity.
class IGameEntityService : public virtual Object
{
public:
    virtual bool IsMainPlayerVaild() = 0;
    virtual Vector3 mainPlayerWorldPosition() = 0;
    /// Fills `sceneObject` with the entity's object; false when the handle names no entity with one.
    virtual bool FindEntitySceneObject(std::int64_t handle, Ref<SceneObject>& sceneObject) = 0;
};

/// Turns a world position into the index of the map grid's cell.
class IGridMapService : public virtual Object
{
public:
    virtual std::int32_t GetGridIndex(Vector3 worldPosition) = 0;
};

/// Marks the game's map-event service; the scene system asks nothing of it.
class IMapEventService : public virtual Object
{
};

/// Keeps the map's sound sources, which register when they wake and leave when they are destroyed.
class ISceneAudioSourceService : public virtual Object
{
public:
    virtual void AddSceneSound(const Ref<AudioSource>& source) = 0;
    virtual void RemoveSceneSound(const Ref<AudioSource>& source) = 0;
};

} // namespace Palomir
