#pragma once

#include "SceneSystem/Runtime/Config/SceneObjConfig.h"

#include <vector>

namespace Palomir::SceneSystem::SceneEditor
{

/// A trigger rectangle of the scene editor: a ground rectangle that switches its streamed objects on and off and tells
/// the map manager to show or hide its navigation obstacle. The game code fills its object list before the first
/// switch.
class SETriggerRectData : public virtual Object
{
    PMR_DESCRIBED;

public:
    /// Raises FormatError for damaged bytes, and before allocating for more arguments than the bytes left.
    void Read(PmrBinaryDataReader& file);
    void Write(PmrBinaryDataWritter& file) const;

    bool IsMActive() const { return m_Active; }
    /// Writing the value it has does nothing. Otherwise the objects enter or leave their bound, in list order, and the
    /// map manager is told.
    void setIsMActive(bool active);
    /// Every object of the list enters its bound.
    void ActiveSceneObj();
    /// Every object of the list leaves its bound.
    void DisactiveSceneObj();

    std::int32_t id = 0;
    std::int32_t tag = 0;
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    std::string name;
    /// None when the record has none, which stays distinct from an empty list.
    std::optional<std::vector<std::string>> args;
    /// Filled by the game code; not stored.
    std::optional<std::vector<Ref<SceneObjConfig>>> sceneObjConfigList;

    /// The bytes one record takes at least, its key included.
    static constexpr size_t k_MinBytesWithKey = 1 + 1 + 1 + 1 + 4 * sizeof(float) + 1 + 1;

private:
    bool m_Active = false;
};

/// A rectangle in cell coordinates, carried for the game code.
struct SEServerRectData
{
    std::int32_t id = 0;
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;
    std::int32_t x2 = 0;
    std::int32_t y2 = 0;
};

/// The scene editor's export of one scene: its trigger rectangles and its streamed object lists, stored as one record
/// of a binary data file.
class SESceneData : public virtual Object
{
    PMR_DESCRIBED;

public:
    using ObjList = std::vector<Ref<SceneObjConfig>>;

    /// Written into every record and expected from every record read.
    static inline std::int32_t FileVersion = 0;

    /// Raises FileNotFoundError or IOError for the file, and what `Read` raises.
    static Ref<SESceneData> LoadFromFile(const std::string& fullPath);
    static Ref<SESceneData> LoadFromBytes(Bytes data);

    /// A record of another version logs "File version not match {0} {1} {2}" and leaves every field as it was.
    /// Raises DuplicateKeyError for a rectangle key that comes twice, FormatError for damaged bytes and before
    /// allocating for a count larger than the bytes left, and what `SceneObjConfig::ReadFrom` raises.
    void Read(PmrBinaryDataReader& file);
    void Write(PmrBinaryDataWritter& file) const;
    /// Raises `maxTriggerID` past every rectangle's id, then writes the file beside its place and renames it over it,
    /// logging "SESceneData Saved to {0}".
    void SaveToFile(const std::string& fullPath);

    std::int32_t sceneID = 0;
    std::string sceneName;
    float gridUnit = 1.0f; ///< World units per grid cell.
    std::int32_t maxTriggerID = 0;
    OrderedMap<std::int32_t, Ref<SETriggerRectData>> triggetRects;
    std::string clientTriggerAssetbundleName;
    ObjList SceneEffectList;
    ObjList SceneChunkList;
    ObjList SceneAudioList;
    std::string selectiveObstacleAssetbundleName;
};

} // namespace Palomir::SceneSystem::SceneEditor
