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

#include <algorithm>
#include <cstddef>
#include <vector>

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

/// The fields that the distance test does not read, and the instance's run-time state.
struct SceneObjConfig::Details
{
    std::string name;
    std::string templateName;
    std::string assetBundleName;
    Quaternion rotation = Quaternion::identity;
    Vector3 scale = Vector3::one;
    std::optional<OrderedMap<std::string, LightMapConfig>> lightMapping;
    Ref<JsonData> configJsonData;

    Ref<ISceneObj> renderObject;
    bool hasRenderObject = false;
    bool isLoading = false;
    std::optional<bool> isVisible;
    bool isKilled = false;
    Ref<Transform> parent;
    float leaveKillDueTime = -1.0f;
    Ref<PmrSceneObjectLoader> gameLoader;
};

namespace
{

/// Makes the records' detail blocks in slabs of their own. A map reads thousands of records one after another; were
/// each block allocated beside its record, the records would lie a block apart and a streaming pass over them would
/// read twice the memory. Slabs grow with the number of blocks held, so that a large map's records are seldom
/// interrupted by one, and a slab goes back to the system once its last block is given back. Main thread only, as the
/// records are.
template <class Block>
class SlabPool
{
public:
    template <class... Args>
    Block* Make(Args&&... args)
    {
        if (m_Open.empty())
        {
            m_Open.push_back(NewSlab(std::clamp(m_Capacity, k_FirstSlabBlocks, k_LargestSlabBlocks)));
        }
        Slab* slab = m_Open.back();
        Slot* slot = slab->free;
        Block* block = new (slot->storage) Block(std::forward<Args>(args)...);
        slab->free = slot->next;
        ++slab->used;
        if (slab->free == nullptr)
        {
            m_Open.pop_back();
        }
        return block;
    }

    void Free(Block* block)
    {
        block->~Block();
        auto* slot = reinterpret_cast<Slot*>(reinterpret_cast<std::byte*>(block) - offsetof(Slot, storage));
        Slab* slab = slot->slab;
        const bool wasFull = slab->free == nullptr;
        slot->next = slab->free;
        slab->free = slot;
        if (--slab->used == 0)
        {
            if (!wasFull)
            {
                std::erase(m_Open, slab);
            }
            m_Capacity -= slab->slots.size();
            delete slab;
        }
        else if (wasFull)
        {
            m_Open.push_back(slab);
        }
    }

private:
    static constexpr size_t k_FirstSlabBlocks = 16;
    static constexpr size_t k_LargestSlabBlocks = 1024;

    struct Slab;
    struct Slot
    {
        Slab* slab = nullptr;
        Slot* next = nullptr; ///< The next free slot of the slab, while this one is free.
        alignas(Block) std::byte storage[sizeof(Block)];
    };
    struct Slab
    {
        explicit Slab(size_t count) : slots(count) {}

        std::vector<Slot> slots;
        Slot* free = nullptr;
        size_t used = 0;
    };

    Slab* NewSlab(size_t count)
    {
        auto* slab = new Slab(count);
        // Handed out in address order, which keeps blocks made one after another together.
        for (size_t index = count; index-- > 0;)
        {
            slab->slots[index].slab = slab;
            slab->slots[index].next = slab->free;
            slab->free = &slab->slots[index];
        }
        m_Capacity += count;
        return slab;
    }

    std::vector<Slab*> m_Open; ///< Slabs with a free slot; the last is used first.
    size_t m_Capacity = 0;     ///< Blocks in all slabs.
};

} // namespace

void SceneObjConfig::DetailsDeleter::operator()(Details* details) const
{
    Immortal<SlabPool<Details>>().Free(details);
}

SceneObjConfig::SceneObjConfig()
    : m_Details(Immortal<SlabPool<Details>>().Make()),
      name(m_Details->name),
      templateName(m_Details->templateName),
      assetBundleName(m_Details->assetBundleName),
      rotation(m_Details->rotation),
      scale(m_Details->scale),
      lightMapping(m_Details->lightMapping),
      configJsonData(m_Details->configJsonData)
{
}

SceneObjConfig::~SceneObjConfig()
{
    if (m_Details->gameLoader)
    {
        m_Details->gameLoader->Recycle();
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
    if (m_Details->isVisible == true)
    {
        return;
    }
    m_Details->isVisible = true;
    m_Details->leaveKillDueTime = -1.0f;
    if (isLoading())
    {
        return;
    }
    if (!m_Details->hasRenderObject)
    {
        if (!m_Details->gameLoader)
        {
            m_Details->gameLoader = PmrSceneObjectLoader::Get();
            m_Details->gameLoader->onAssetLoaded = Bind(this, &SceneObjConfig::OnLoadSceneObject);
        }
        m_Details->isLoading = true;
        // The loader delivers an asset that is loaded already within the call.
        m_Details->gameLoader->Load(assetBundleName);
        return;
    }
    if (!m_Details->renderObject->IsObjActive())
    {
        m_Details->renderObject->SetObjActive(true);
    }
}

bool SceneObjConfig::IsAlreadyInvisible()
{
    if (m_Details->isVisible == false)
    {
        return true;
    }
    m_Details->isVisible = false;
    m_Details->leaveKillDueTime = Time::time() + s_LeaveKillTime;
    return false;
}

void SceneObjConfig::OnLeaveBound()
{
    if (IsAlreadyInvisible())
    {
        return;
    }
    if (m_Details->hasRenderObject && m_Details->renderObject->IsObjActive())
    {
        m_Details->renderObject->SetObjActive(false);
    }
}

void SceneObjConfig::CheckInvisibleTimeout()
{
    if (m_Details->isVisible == true || m_Details->leaveKillDueTime < 0.0f)
    {
        return;
    }
    if (Time::time() > m_Details->leaveKillDueTime)
    {
        DestroyRenderObj();
    }
}

void SceneObjConfig::DestroyRenderObj()
{
    m_Details->leaveKillDueTime = -1.0f;
    m_Details->isLoading = false;
    if (m_Details->hasRenderObject)
    {
        const Ref<ISceneObj> renderObject = m_Details->renderObject;
        setRenderObject(nullptr);
        renderObject->DestroyObj();
    }
    RecycleLoader();
}

void SceneObjConfig::RecycleLoader()
{
    if (const Ref<PmrSceneObjectLoader> loader = std::exchange(m_Details->gameLoader, nullptr))
    {
        loader->Recycle();
    }
}

void SceneObjConfig::Kill(bool exitingScene)
{
    m_Details->isKilled = true;
    if (!exitingScene)
    {
        DestroyRenderObj();
    }
    else
    {
        m_Details->isLoading = false;
        RecycleLoader();
    }
}

void SceneObjConfig::InitGeometryInfo(const Ref<SceneObject>& /*go*/)
{
}

void SceneObjConfig::SetParent(const Ref<Transform>& parent)
{
    m_Details->parent = parent;
}

const Ref<ISceneObj>& SceneObjConfig::renderObject() const
{
    return m_Details->renderObject;
}

bool SceneObjConfig::hasRenderObject() const
{
    return m_Details->hasRenderObject;
}

std::optional<bool> SceneObjConfig::isVisible() const
{
    return m_Details->isVisible;
}

bool SceneObjConfig::isKilled() const
{
    return m_Details->isKilled;
}

float SceneObjConfig::leaveKillDueTime() const
{
    return m_Details->leaveKillDueTime;
}

bool SceneObjConfig::isLoading() const
{
    // A load that failed completes without calling back; it is no longer in flight, and the next enter loads again.
    return m_Details->isLoading && m_Details->gameLoader && m_Details->gameLoader->IsLoading();
}

void SceneObjConfig::setRenderObject(Ref<ISceneObj> renderObject)
{
    m_Details->renderObject = std::move(renderObject);
    m_Details->hasRenderObject = m_Details->renderObject != nullptr;
}

Ref<SceneObjConfig::AudioSourceData> SceneObjConfig::audioSourceData() const
{
    return configJsonData ? configJsonData->audioSourceData : nullptr;
}

void SceneObjConfig::OnLoadSceneObject(const Ref<AssetHandle>& handle, const Value& /*customData*/)
{
    m_Details->isLoading = false;
    const Ref<SceneObject> instance =
        CloneUtility::CloneSceneObject(handle->GetAssetObject<SceneObject>(), m_Details->parent, false);
    Ref<ISceneObj> renderObject = instance->GetComponent<ISceneObj>();
    if (!renderObject)
    {
        EngineLog::Error("OnLoadSceneObject Object is not contain ISceneObj");
        renderObject = instance->AddComponent<SceneObjectBehaviour>();
    }
    setRenderObject(std::move(renderObject));
    // The object may have left the bound while it was loading.
    if (m_Details->isVisible != true)
    {
        m_Details->renderObject->SetObjActive(false);
    }
}

} // namespace Palomir
