#include "SceneSystem/Runtime/Config/SceneObjConfig.h"

#include "Base/Errors.h"
#include "Base/Json/Json.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Extensions/CloneUtility.h"
#include "Engine/Frame/Time.h"
#include "Engine/Log/EngineLog.h"
#include "SceneSystem/Runtime/Behaviour/SceneObjectBehaviour.h"

#include <memory_resource>

#include <sanitizer/asan_interface.h>

namespace Palomir
{

PMR_REFLECT_ENUM(SceneObjConfig::eJsonDataType, eNone, eJsonData);

PMR_REFLECT(LightMapConfig)
{
    PMR_FIELD(lightmapIndex);
    PMR_FIELD(lightmapScaleOffset);
}

PMR_REFLECT(SceneObjConfig::AudioSourceData)
{
    PMR_FIELD(loop);
    PMR_FIELD(volume);
    PMR_FIELD(minDistance);
    PMR_FIELD(maxDistance);
    PMR_FIELD(priority);
}

PMR_REFLECT(SceneObjConfig::JsonData)
{
    PMR_FIELD(audioSourceData);
}

PMR_REFLECT(SceneObjConfig)
{
    PMR_FIELD(name);
    PMR_FIELD(isTriggerReferenced);
    PMR_FIELD(templateName);
    PMR_FIELD(assetBundleName);
    PMR_FIELD(position);
    PMR_FIELD(rotation);
    PMR_FIELD(scale);
    PMR_FIELD(jsonDataType);
    PMR_FIELD(configJsonData);
    PMR_FIELD(activeBoundOffset);
    PMR_FIELD(activeBoundRadius);
    PMR_FIELD(activeLOD);
    PMR_RUNTIME_FIELD(index);
}

namespace
{

constexpr int k_ReservedValues = 2;

std::string ReadText(PmrBinaryDataReader& file)
{
    return file.ReadString().value_or("");
}

// A pass over many records streams each whole from memory, so its cost follows the heap block that a record and its
// lifeline take together: on the glibc heap, 176 bytes for any record of 121 to 136 bytes, so that shrinking it within
// that span buys nothing. Below it the block shrinks 16 bytes at a time, each step only a few per cent faster; the
// reference members, the bases and the fields that callers reach directly keep the record at 128 bytes at the least.
static_assert(sizeof(SceneObjConfig) <= 136,
              "Keep the record small: move what the distance test does not read into its block");

/// Where the records' detail blocks live. A record's block is made while the record is, so from the general heap the
/// two would alternate and the records would lie a block apart.
std::pmr::memory_resource& DetailBlocks()
{
    return Immortal<std::pmr::synchronized_pool_resource, SceneObjConfig>();
}

/// The pool keeps a returned block for the next record, so the sanitizer would not see a field reached through a
/// reference that outlived its record: the block stays poisoned until it is handed out again.
void GiveBackDetailBlock(void* block, std::size_t size, std::size_t alignment)
{
    DetailBlocks().deallocate(block, size, alignment);
    ASAN_POISON_MEMORY_REGION(block, size);
}

} // namespace

std::int32_t ReadRecordCount(PmrBinaryDataReader& file, size_t minBytes, std::string_view what)
{
    const std::int32_t count = file.ReadInt();
    if (count > 0 && static_cast<std::uint64_t>(count) > file.remaining() / minBytes)
    {
        throw FormatError(Format("{0} {1} do not fit the {2} bytes left", count, what, file.remaining()));
    }
    return count;
}

void LightMapConfig::Write(PmrBinaryDataWritter& file) const
{
    file.Write(lightmapIndex);
    file.Write(lightmapScaleOffset);
}

void LightMapConfig::Read(PmrBinaryDataReader& file)
{
    lightmapIndex = file.ReadInt();
    lightmapScaleOffset = file.ReadVector4();
}

SceneObjConfig::Details* SceneObjConfig::MakeDetails()
{
    void* memory = DetailBlocks().allocate(sizeof(Details), alignof(Details));
    ASAN_UNPOISON_MEMORY_REGION(memory, sizeof(Details));
    try
    {
        return new (memory) Details();
    }
    catch (...)
    {
        GiveBackDetailBlock(memory, sizeof(Details), alignof(Details));
        throw;
    }
}

void SceneObjConfig::ReturnDetails::operator()(Details* details) const
{
    details->~Details();
    GiveBackDetailBlock(details, sizeof(Details), alignof(Details));
}

SceneObjConfig::~SceneObjConfig()
{
    if (m_Details->m_GameLoader)
    {
        m_Details->m_GameLoader->Recycle();
    }
}

void SceneObjConfig::ReadFrom(PmrBinaryDataReader& file)
{
    name = ReadText(file);
    templateName = ReadText(file);
    assetBundleName = ReadText(file);
    position = file.ReadVector3();
    rotation = file.ReadQuaternion();
    scale = file.ReadVector3();
    isTriggerReferenced = file.ReadBool();
    // A key takes at least one byte besides its entry.
    const std::int32_t lightMapCount = ReadRecordCount(file, 1 + LightMapConfig::k_MinBytes, "light-mapping entries");
    if (lightMapCount > 0)
    {
        OrderedMap<std::string, LightMapConfig> mapping;
        mapping.reserve(static_cast<size_t>(lightMapCount));
        for (std::int32_t entry = 0; entry < lightMapCount; ++entry)
        {
            std::optional<std::string> key = file.ReadString();
            if (!key)
            {
                throw FormatError(Format("Light-mapping entry {0} has no key", entry));
            }
            LightMapConfig config;
            config.Read(file);
            mapping.Add(*key, config);
        }
        lightMapping = std::move(mapping);
    }
    activeBoundRadius = file.ReadFloat();
    activeBoundOffset = file.ReadVector3();
    activeLOD = file.ReadInt();
    jsonDataType = static_cast<eJsonDataType>(file.ReadInt());
    for (int reserved = 0; reserved < k_ReservedValues; ++reserved)
    {
        file.ReadInt();
    }
    const std::optional<std::string> json = file.ReadString();
    if (!json || json->empty())
    {
        jsonDataType = eJsonDataType::eNone;
    }
    else if (jsonDataType != eJsonDataType::eNone)
    {
        configJsonData = Json::Read<Ref<JsonData>>(*json);
    }
}

void SceneObjConfig::WriteTo(PmrBinaryDataWritter& file) const
{
    file.Write(name);
    file.Write(templateName);
    file.Write(assetBundleName);
    file.Write(position);
    file.Write(rotation);
    file.Write(scale);
    file.Write(isTriggerReferenced);
    file.Write(lightMapping ? static_cast<int>(lightMapping->size()) : 0);
    if (lightMapping)
    {
        for (const auto& [key, config] : *lightMapping)
        {
            file.Write(key);
            config.Write(file);
        }
    }
    file.Write(activeBoundRadius);
    file.Write(activeBoundOffset);
    file.Write(activeLOD);
    file.Write(jsonDataType);
    for (int reserved = 0; reserved < k_ReservedValues; ++reserved)
    {
        file.Write(0);
    }
    file.Write(jsonDataType != eJsonDataType::eNone ? Json::Write(configJsonData) : std::string());
}

void SceneObjConfig::OnEnterBound()
{
    if (m_IsVisible == true)
    {
        return;
    }
    m_IsVisible = true;
    m_Details->m_LeaveKillDueTime = -1.0f;
    if (isLoading())
    {
        return;
    }
    if (!m_HasRenderObject)
    {
        if (!m_Details->m_GameLoader)
        {
            m_Details->m_GameLoader = PmrSceneObjectLoader::Get();
            m_Details->m_GameLoader->onAssetLoaded = Bind(this, &SceneObjConfig::OnLoadSceneObject);
        }
        m_IsLoading = true;
        // The loader delivers an asset that is loaded already within the call.
        m_Details->m_GameLoader->Load(assetBundleName);
        return;
    }
    if (!m_Details->m_RenderObject->IsObjActive())
    {
        m_Details->m_RenderObject->SetObjActive(true);
    }
}

bool SceneObjConfig::IsAlreadyInvisible()
{
    if (m_IsVisible == false)
    {
        return true;
    }
    m_IsVisible = false;
    m_Details->m_LeaveKillDueTime = Time::time() + s_LeaveKillTime;
    return false;
}

void SceneObjConfig::OnLeaveBound()
{
    if (IsAlreadyInvisible())
    {
        return;
    }
    if (m_HasRenderObject && m_Details->m_RenderObject->IsObjActive())
    {
        m_Details->m_RenderObject->SetObjActive(false);
    }
}

void SceneObjConfig::CheckInvisibleTimeout()
{
    if (m_IsVisible == true || m_Details->m_LeaveKillDueTime < 0.0f)
    {
        return;
    }
    if (Time::time() > m_Details->m_LeaveKillDueTime)
    {
        DestroyRenderObj();
    }
}

void SceneObjConfig::DestroyRenderObj()
{
    m_Details->m_LeaveKillDueTime = -1.0f;
    m_IsLoading = false;
    if (m_HasRenderObject)
    {
        const Ref<ISceneObj> renderObject = m_Details->m_RenderObject;
        setRenderObject(nullptr);
        renderObject->DestroyObj();
    }
    RecycleLoader();
}

void SceneObjConfig::RecycleLoader()
{
    if (const Ref<PmrSceneObjectLoader> loader = std::exchange(m_Details->m_GameLoader, nullptr))
    {
        loader->Recycle();
    }
}

void SceneObjConfig::Kill(bool exitingScene)
{
    m_IsKilled = true;
    if (!exitingScene)
    {
        DestroyRenderObj();
    }
    else
    {
        m_IsLoading = false;
        RecycleLoader();
    }
}

void SceneObjConfig::InitGeometryInfo(const Ref<SceneObject>& /*go*/)
{
}

bool SceneObjConfig::isLoading() const
{
    // A load that failed completes without calling back; it is no longer in flight, and the next enter loads again.
    return m_IsLoading && m_Details->m_GameLoader && m_Details->m_GameLoader->IsLoading();
}

void SceneObjConfig::setRenderObject(Ref<ISceneObj> renderObject)
{
    m_Details->m_RenderObject = std::move(renderObject);
    m_HasRenderObject = m_Details->m_RenderObject != nullptr;
}

Ref<SceneObjConfig::AudioSourceData> SceneObjConfig::audioSourceData() const
{
    return configJsonData ? configJsonData->audioSourceData : nullptr;
}

void SceneObjConfig::OnLoadSceneObject(const Ref<AssetHandle>& handle, const Value& /*customData*/)
{
    m_IsLoading = false;
    const Ref<SceneObject> instance =
        CloneUtility::CloneSceneObject(handle->GetAssetObject<SceneObject>(), m_Details->m_Parent, false);
    Ref<ISceneObj> renderObject = instance->GetComponent<ISceneObj>();
    if (!renderObject)
    {
        EngineLog::Error("OnLoadSceneObject Object is not contain ISceneObj");
        renderObject = instance->AddComponent<SceneObjectBehaviour>();
    }
    setRenderObject(std::move(renderObject));
    // The object may have left the bound while it was loading.
    if (m_IsVisible != true)
    {
        m_Details->m_RenderObject->SetObjActive(false);
    }
}

} // namespace Palomir
