/*
 * Reads and writes one scene's editor record, and switches the streamed objects of its trigger
 * rectangles. Both load functions wrap their bytes in a reader and pass it to LoadFrom, which
 * calls SESceneData::Read between BeginRead and EndRead; that reads the rectangles and then three
 * object lists. Values are stored by position alone, so each Read and its Write must name the same
 * values in the same order. Switching a rectangle goes through its object list first and then
 * tells the map manager.
 */
#include "SceneSystem/Runtime/SceneEditor/SESceneData.h"

#include "Base/IO/File.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Log/EngineLog.h"
#include "SceneSystem/Runtime/Config/MapConfig.h"
#include "SceneSystem/Runtime/Services/SceneSystemLocator.h"

#include <algorithm>

namespace Palomir::SceneSystem::SceneEditor
{

// The arguments, the object list and the active flag are not registered here; the arguments travel
// through Read and Write instead.
PMR_REFLECT(SETriggerRectData)
{
    PMR_FIELD(id);
    PMR_FIELD(tag);
    PMR_FIELD(left);
    PMR_FIELD(bottom);
    PMR_FIELD(right);
    PMR_FIELD(top);
    PMR_FIELD(name);
}

PMR_REFLECT(SEServerRectData)
{
    PMR_FIELD(id);
    PMR_FIELD(x1);
    PMR_FIELD(y1);
    PMR_FIELD(x2);
    PMR_FIELD(y2);
}

PMR_REFLECT(SESceneData)
{
    PMR_FIELD(sceneID);
    PMR_FIELD(sceneName);
    PMR_FIELD(gridUnit);
    PMR_FIELD(maxTriggerID);
    PMR_FIELD(clientTriggerAssetbundleName);
    PMR_FIELD(selectiveObstacleAssetbundleName);
}

namespace
{

// Read and Write both loop over this count, so changing it changes the length of the record.
constexpr int k_ReservedValues = 4;

// A string that comes back as none is turned into an empty one, so callers cannot tell the two
// apart.
std::string ReadText(PmrBinaryDataReader& file)
{
    return file.ReadString().value_or("");
}

// A count of zero leaves the list as it was; on the new object that LoadFrom makes, that means
// empty.
void ReadList(PmrBinaryDataReader& file, SESceneData::ObjList& list)
{
    const std::int32_t count = ReadRecordCount(file, SceneObjConfig::k_MinBytes, "scene objects");
    if (count > 0)
    {
        list = ReadSceneObjConfigs(file, count);
    }
}

void WriteList(PmrBinaryDataWritter& file, const SESceneData::ObjList& list)
{
    file.Write(static_cast<int>(list.size()));
    for (const Ref<SceneObjConfig>& config : list)
    {
        config->WriteTo(file);
    }
}

// The reader is disposed whether reading succeeds or raises, and a raise then goes on to the
// caller unchanged.
Ref<SESceneData> LoadFrom(const Ref<PmrBinaryDataFileReader>& reader)
{
    const auto data = New<SESceneData>();
    try
    {
        reader->BeginRead();
        data->Read(*reader);
        reader->EndRead();
    }
    catch (...)
    {
        reader->Dispose();
        throw;
    }
    reader->Dispose();
    return data;
}

} // namespace

void SETriggerRectData::Read(PmrBinaryDataReader& file)
{
    id = file.ReadInt();
    name = ReadText(file);
    tag = file.ReadInt();
    left = file.ReadFloat();
    bottom = file.ReadFloat();
    right = file.ReadFloat();
    top = file.ReadFloat();
    // A placeholder that Write stores as 0. It must still be consumed, or it would be taken for
    // the argument count.
    file.ReadInt();
    const std::int32_t count = ReadRecordCount(file, 1, "trigger arguments");
    if (count > 0)
    {
        // The arguments are gathered in a local first, so a raise halfway leaves `args` untouched.
        // With a count of zero this is skipped and a new rectangle keeps none.
        std::vector<std::string> read;
        read.reserve(static_cast<size_t>(count));
        for (std::int32_t arg = 0; arg < count; ++arg)
        {
            read.push_back(ReadText(file));
        }
        args = std::move(read);
    }
}

void SETriggerRectData::Write(PmrBinaryDataWritter& file) const
{
    file.Write(id);
    file.Write(name);
    file.Write(tag);
    file.Write(left);
    file.Write(bottom);
    file.Write(right);
    file.Write(top);
    file.Write(0);
    // None and an empty list both store a count of 0.
    file.Write(args ? static_cast<int>(args->size()) : 0);
    if (args)
    {
        for (const std::string& arg : *args)
        {
            file.Write(arg);
        }
    }
}

void SETriggerRectData::setIsMActive(bool active)
{
    if (m_Active == active)
    {
        return;
    }
    // The flag changes before the objects are switched, so a callback that asks IsMActive sees the
    // new state, and one that sets the same value again returns at once.
    m_Active = active;
    if (m_Active)
    {
        ActiveSceneObj();
    }
    else
    {
        DisactiveSceneObj();
    }
    const Ref<IMapManagerService> mapManager = SceneSystemLocator::mapManagerService();
    mapManager->ShowNavMeshObstacle(Ref<SETriggerRectData>(this), m_Active);
}

void SETriggerRectData::ActiveSceneObj()
{
    if (!sceneObjConfigList)
    {
        return;
    }
    // By index: loading an object may call back into the game code, which may change the list.
    for (size_t index = 0; index < sceneObjConfigList->size(); ++index)
    {
        // The Ref held here keeps the object alive during the call even if the callback takes it
        // out of the list.
        const Ref<SceneObjConfig> config = (*sceneObjConfigList)[index];
        config->OnEnterBound();
    }
}

void SETriggerRectData::DisactiveSceneObj()
{
    if (!sceneObjConfigList)
    {
        return;
    }
    // Walks by index and holds a Ref for the same reasons as ActiveSceneObj, and in the same
    // order, not reversed.
    for (size_t index = 0; index < sceneObjConfigList->size(); ++index)
    {
        const Ref<SceneObjConfig> config = (*sceneObjConfigList)[index];
        config->OnLeaveBound();
    }
}

Ref<SESceneData> SESceneData::LoadFromFile(const std::string& fullPath)
{
    return LoadFrom(New<PmrBinaryDataFileReader>(File::ReadAllBytes(fullPath)));
}

Ref<SESceneData> SESceneData::LoadFromBytes(Bytes data)
{
    return LoadFrom(New<PmrBinaryDataFileReader>(std::move(data)));
}

void SESceneData::Read(PmrBinaryDataReader& file)
{
    // The version is checked before any field is assigned, which is what keeps the object
    // unchanged on a mismatch.
    const std::int32_t version = file.ReadInt();
    if (version != FileVersion)
    {
        // The text header can be had only from a reader that is also a data file; for another
        // reader the log shows an empty string there.
        const auto* dataFile = dynamic_cast<const IBinaryDataFile*>(&file);
        EngineLog::Error(Format("File version not match {0} {1} {2}", version, FileVersion,
                                dataFile != nullptr ? dataFile->fileTextHeader() : std::string()));
        return;
    }
    sceneID = file.ReadInt();
    sceneName = ReadText(file);
    gridUnit = file.ReadFloat();
    maxTriggerID = file.ReadInt();
    // The minimum is 22 bytes: one each for key, id, name and tag, 16 for the four floats, and one
    // each for the placeholder and the argument count.
    const std::int32_t rectCount = ReadRecordCount(file, SETriggerRectData::k_MinBytesWithKey, "trigger rectangles");
    for (std::int32_t rect = 0; rect < rectCount; ++rect)
    {
        const std::int32_t key = file.ReadInt();
        const auto data = New<SETriggerRectData>();
        data->Read(file);
        // A repeated key raises here, when the rectangles before it are already in the map.
        triggetRects.Add(key, data);
    }
    ReadList(file, SceneEffectList);
    ReadList(file, SceneChunkList);
    ReadList(file, SceneAudioList);
    clientTriggerAssetbundleName = ReadText(file);
    selectiveObstacleAssetbundleName = ReadText(file);
    // Skips the string slot that Write fills with an empty string.
    file.ReadString();
    for (int reserved = 0; reserved < k_ReservedValues; ++reserved)
    {
        file.ReadInt();
    }
}

void SESceneData::Write(PmrBinaryDataWritter& file) const
{
    file.Write(FileVersion);
    file.Write(sceneID);
    file.Write(sceneName);
    file.Write(gridUnit);
    file.Write(maxTriggerID);
    file.Write(static_cast<int>(triggetRects.size()));
    // The key is stored apart from the rectangle's own id, so the two need not be equal.
    for (const auto& [key, rect] : triggetRects)
    {
        file.Write(key);
        rect->Write(file);
    }
    WriteList(file, SceneEffectList);
    WriteList(file, SceneChunkList);
    WriteList(file, SceneAudioList);
    file.Write(clientTriggerAssetbundleName);
    file.Write(selectiveObstacleAssetbundleName);
    file.Write(std::string_view());
    for (int reserved = 0; reserved < k_ReservedValues; ++reserved)
    {
        file.Write(0);
    }
}

void SESceneData::SaveToFile(const std::string& fullPath)
{
    std::int32_t largest = maxTriggerID;
    for (const auto& [key, rect] : triggetRects)
    {
        largest = std::max(largest, rect->id);
    }
    // Must come before Write, so that the file holds the new value. With a stored maximum of 7 and
    // ids 3 and 9 it becomes 10; saving again gives 11, as the old maximum takes part too.
    maxTriggerID = largest + 1;
    const auto file = New<PmrBinaryDataFileWritter>(fullPath);
    Write(*file);
    EngineLog::Info(Format("SESceneData Saved to {0}", fullPath));
    file->Close();
}

} // namespace Palomir::SceneSystem::SceneEditor
