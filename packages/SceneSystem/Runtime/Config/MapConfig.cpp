/*
 * Reads and writes a map's object lists and its global light and fog settings as binary records.
 * The fields carry no names in the data, so each reader must take them in exactly the order and
 * number its writer puts them. A map record starts with a version that is checked before anything
 * else, while the global settings start directly with their image count. Lists are stored as a
 * count followed by the records, and counts are checked before memory is set aside.
 */
#include "SceneSystem/Runtime/Config/MapConfig.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir
{

PMR_REFLECT(MapConfig)
{
    PMR_FIELD(id);
    PMR_FIELD(name);
    PMR_FIELD(assetBundleName);
    PMR_FIELD(navConfig);
    PMR_FIELD(navConfigAssetBundleName);
}

PMR_REFLECT(LightMapImageConfig)
{
    PMR_FIELD(index);
    PMR_FIELD(templateName);
    PMR_FIELD(assetBundleName);
}

PMR_REFLECT(GlobalSettingConfig)
{
    PMR_FIELD(fog_mode);
    PMR_FIELD(fog_start_distance);
    PMR_FIELD(fog_end_distanec);
}

namespace
{

// Placeholders between the asset paths and the lists. Reader and writer share these counts, so
// changing one moves the start of the lists and makes existing records unreadable without a new
// version.
constexpr int k_ReservedValues = 4;
constexpr int k_ReservedTexts = 2;
/// An index and two texts.
constexpr size_t k_LightMapImageMinBytes = 3;

// A text the reader reports as absent becomes an empty one, so the difference is lost after
// loading.
std::string ReadText(PmrBinaryDataReader& file)
{
    return file.ReadString().value_or("");
}

// The header serves the error message only. A reader that is not also an IBinaryDataFile gives an
// empty text.
std::string TextHeaderOf(const PmrBinaryDataReader& file)
{
    const auto* dataFile = dynamic_cast<const IBinaryDataFile*>(&file);
    return dataFile != nullptr ? dataFile->fileTextHeader() : std::string();
}

void ReadList(PmrBinaryDataReader& file, std::optional<MapConfig::ObjList>& list)
{
    const std::int32_t count = ReadRecordCount(file, SceneObjConfig::k_MinBytes, "scene objects");
    if (count > 0)
    {
        // Assigned only once all records are read, so an error part way through leaves the
        // previous list in place.
        list = ReadSceneObjConfigs(file, count);
    }
}

} // namespace

std::vector<Ref<SceneObjConfig>> ReadSceneObjConfigs(PmrBinaryDataReader& file, std::int32_t count)
{
    std::vector<Ref<SceneObjConfig>> list;
    // The count must not be negative, since the conversion to an unsigned size would turn it into
    // an enormous reservation.
    list.reserve(static_cast<size_t>(count));
    for (std::int32_t item = 0; item < count; ++item)
    {
        const auto config = New<SceneObjConfig>();
        config->ReadFrom(file);
        list.push_back(config);
    }
    return list;
}

void WriteSceneObjConfigs(PmrBinaryDataWritter& file, const std::optional<std::vector<Ref<SceneObjConfig>>>& list)
{
    file.Write(list ? static_cast<int>(list->size()) : 0);
    if (list)
    {
        for (const Ref<SceneObjConfig>& config : *list)
        {
            config->WriteTo(file);
        }
    }
}

// Replaces whatever the lists held, but leaves the id, name and asset paths alone.
void MapConfig::Init()
{
    EffectObjList.emplace();
    SceneChunkList.emplace();
    SceneAudioList.emplace();
}

void MapConfig::ReadFrom(PmrBinaryDataReader& file)
{
    const std::int32_t version = file.ReadInt();
    // On a mismatch only the version has been consumed, so the reader stands at the start of the
    // record's remaining data.
    if (version != FileVersion)
    {
        EngineLog::Error(Format("File version not match {0} {1} {2}", version, FileVersion, TextHeaderOf(file)));
        return;
    }
    id = ReadText(file);
    name = ReadText(file);
    assetBundleName = ReadText(file);
    navConfig = ReadText(file);
    navConfigAssetBundleName = ReadText(file);
    for (int reserved = 0; reserved < k_ReservedValues; ++reserved)
    {
        file.ReadInt();
    }
    for (int reserved = 0; reserved < k_ReservedTexts; ++reserved)
    {
        file.ReadString();
    }
    // The texts above are already stored by now, so an error in a list leaves the config partly
    // updated.
    ReadList(file, EffectObjList);
    ReadList(file, SceneChunkList);
    ReadList(file, SceneAudioList);
}

// Must mirror ReadFrom step by step. An absent list is stored as count 0, so it cannot be told
// from an empty one, and a fresh config reads both back as none.
void MapConfig::Write(PmrBinaryDataWritter& file) const
{
    file.Write(FileVersion);
    file.Write(id);
    file.Write(name);
    file.Write(assetBundleName);
    file.Write(navConfig);
    file.Write(navConfigAssetBundleName);
    for (int reserved = 0; reserved < k_ReservedValues; ++reserved)
    {
        file.Write(0);
    }
    for (int reserved = 0; reserved < k_ReservedTexts; ++reserved)
    {
        file.Write(std::string_view());
    }
    WriteSceneObjConfigs(file, EffectObjList);
    WriteSceneObjConfigs(file, SceneChunkList);
    WriteSceneObjConfigs(file, SceneAudioList);
}

void LightMapImageConfig::Write(PmrBinaryDataWritter& file) const
{
    file.Write(index);
    file.Write(templateName);
    file.Write(assetBundleName);
}

void LightMapImageConfig::Read(PmrBinaryDataReader& file)
{
    index = file.ReadInt();
    templateName = ReadText(file);
    assetBundleName = ReadText(file);
}

void GlobalSettingConfig::Init()
{
    lightMaps.emplace();
}

void GlobalSettingConfig::Write(PmrBinaryDataWritter& file) const
{
    file.Write(lightMaps ? static_cast<int>(lightMaps->size()) : 0);
    if (lightMaps)
    {
        for (const LightMapImageConfig& image : *lightMaps)
        {
            image.Write(file);
        }
    }
    file.Write(fog_mode);
    file.Write(fog_start_distance);
    file.Write(fog_end_distanec);
}

void GlobalSettingConfig::Read(PmrBinaryDataReader& file)
{
    // Ten images need at least 30 bytes, which is how the minimum size exposes a count that the
    // remaining data cannot hold.
    const std::int32_t count = ReadRecordCount(file, k_LightMapImageMinBytes, "lightmap images");
    if (count > 0)
    {
        // Filled in a local list and moved over at the end, so an error while reading an image
        // leaves `lightMaps` unchanged.
        std::vector<LightMapImageConfig> images(static_cast<size_t>(count));
        for (LightMapImageConfig& image : images)
        {
            image.Read(file);
        }
        lightMaps = std::move(images);
    }
    // Fog follows the images even when there are none, so it is read whatever the count was.
    fog_mode = file.ReadInt();
    fog_start_distance = file.ReadFloat();
    fog_end_distanec = file.ReadFloat();
}

} // namespace Palomir
