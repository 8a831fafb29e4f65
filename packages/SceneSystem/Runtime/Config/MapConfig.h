#pragma once

#include "SceneSystem/Runtime/Config/SceneObjConfig.h"

#include <vector>

namespace Palomir
{

/// A map's list of streamed objects, stored as one record of a binary data file: the map's ids and asset paths, then
/// its effect objects, scene chunks and audio objects.
class MapConfig : public virtual Object
{
    PMR_DESCRIBED;

public:
    using ObjList = std::vector<Ref<SceneObjConfig>>;

    /// Written into every record and expected from every record read.
    static inline std::int32_t FileVersion = 0;

    /// Gives the three lists new empty instances.
    void Init();
    /// A record of another version logs "File version not match {0} {1} {2}" and leaves every field as it was. A list
    /// whose count is 0 or less stays as it was. Raises as `SceneObjConfig::ReadFrom` does, and FormatError before
    /// allocating for a count larger than the bytes left.
    void ReadFrom(PmrBinaryDataReader& file);
    /// An absent list is written as an empty one.
    void Write(PmrBinaryDataWritter& file) const;

    std::string id;
    std::string name;
    std::string assetBundleName;
    std::string navConfig;
    std::string navConfigAssetBundleName;
    /// None until `Init` or a read, which stays distinct from an empty list.
    std::optional<ObjList> EffectObjList;
    std::optional<ObjList> SceneChunkList;
    std::optional<ObjList> SceneAudioList;
};

/// The template and asset path of one baked lightmap image.
struct LightMapImageConfig
{
    void Write(PmrBinaryDataWritter& file) const;
    void Read(PmrBinaryDataReader& file);

    std::int32_t index = 0;
    std::string templateName;
    std::string assetBundleName;
};

/// A map's lightmap images and fog, stored without a version.
struct GlobalSettingConfig
{
    /// Gives `lightMaps` a new empty list.
    void Init();
    void Write(PmrBinaryDataWritter& file) const;
    /// A count of 0 or less leaves `lightMaps` as it was; a larger count than the bytes left raises FormatError before
    /// allocating.
    void Read(PmrBinaryDataReader& file);

    std::optional<std::vector<LightMapImageConfig>> lightMaps;
    std::int32_t fog_mode = 0;
    float fog_start_distance = 0.0f;
    float fog_end_distanec = 0.0f;
};

/// Reads `count` records into a new list; `count` is positive and checked against the bytes left.
std::vector<Ref<SceneObjConfig>> ReadSceneObjConfigs(PmrBinaryDataReader& file, std::int32_t count);
/// The count, then each record; an absent list is written as count 0.
void WriteSceneObjConfigs(PmrBinaryDataWritter& file, const std::optional<std::vector<Ref<SceneObjConfig>>>& list);

} // namespace Palomir
