#pragma once

#include "AssetPackageSupport/Runtime/Loaders/PmrAssetLoaders.h"
#include "Base/Collections/OrderedMap.h"
#include "Core/Runtime/SceneObjects/ISceneObj.h"
#include "Engine/Maths/Quaternion.h"
#include "Engine/Maths/Vector3.h"
#include "Engine/Maths/Vector4.h"
#include "Engine/Scenes/Transform.h"
#include "FileSystem/Runtime/BinaryData/PmrBinaryDataFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Palomir
{

/// One baked lightmap entry of a streamed object: which lightmap and where in it.
struct LightMapConfig
{
    void Write(PmrBinaryDataWritter& file) const;
    void Read(PmrBinaryDataReader& file);

    std::int32_t lightmapIndex = 0;
    Vector4 lightmapScaleOffset; ///< x, y scale and z, w offset in the lightmap.

    /// The bytes one record takes at least: an integer and four floats.
    static constexpr size_t k_MinBytes = 1 + 4 * sizeof(float);
};

/// An object that the map streams into the scene: its template, placement, baked lightmap data, activation bound and
/// optional JSON settings, and the run-time state of the instance made from it.
///
/// The distance test says whether a query point is inside the bound; the game code then calls `OnEnterBound` and
/// `OnLeaveBound`. Entering loads the template once through a pooled loader and shows the instance; leaving hides it
/// and schedules its destruction `s_LeaveKillTime` seconds later, which `CheckInvisibleTimeout` carries out. The record
/// holds the loader and the instance's scene-object component; it gives the loader back to its pool when it ends.
class SceneObjConfig : public IPmrBinarySerializer
{
    PMR_DESCRIBED;

public:
    enum class eJsonDataType : std::int32_t
    {
        eNone = 0,
        eJsonData = 1,
    };

    /// The audio settings that a scene sound object applies.
    class AudioSourceData : public virtual Object
    {
    public:
        bool loop = false;
        float volume = 1.0f;
        float minDistance = 1.0f; ///< World units.
        float maxDistance = 500.0f;
        std::int32_t priority = 128;
    };

    /// The settings carried as the record's JSON text.
    class JsonData : public virtual Object
    {
    public:
        Ref<AudioSourceData> audioSourceData;
    };

    SceneObjConfig() = default;
    SceneObjConfig(const SceneObjConfig&) = delete;
    SceneObjConfig& operator=(const SceneObjConfig&) = delete;
    ~SceneObjConfig() override;

    /// Raises FormatError for damaged bytes, before allocating for a count larger than the bytes left, and
    /// DuplicateKeyError for a light-mapping key that comes twice. A JSON text that does not parse raises the JSON
    /// reader's FormatError.
    void ReadFrom(PmrBinaryDataReader& file) override;
    void WriteTo(PmrBinaryDataWritter& file) const override;

    /// Whether the query circle reaches the activation bound on the ground plane. `activeBoundRadius` is added to the
    /// squared query radius unsquared, as the baked bounds expect. Defined here so that a pass over many records
    /// inlines it.
    bool CheckIsVisible(Vector3 input_pos, float input_radius) const
    {
        const float dx = input_pos.x - (position.x + activeBoundOffset.x);
        const float dz = input_pos.z - (position.z + activeBoundOffset.z);
        return dx * dx + dz * dz < input_radius * input_radius + activeBoundRadius;
    }
    /// The transform that receives the instance.
    void SetParent(const Ref<Transform>& parent) { m_Details->m_Parent = parent; }
    /// Loads the object on first use, or shows the instance again.
    void OnEnterBound();
    /// Hides the instance and schedules its destruction.
    void OnLeaveBound();
    void OnShowEffect() { OnEnterBound(); }
    void OnHideEffect() { OnLeaveBound(); }
    /// Destroys a hidden instance once its destruction time has passed.
    void CheckInvisibleTimeout();
    /// Releases what the record holds; when the scene is being left the instance goes with it.
    void Kill(bool exitingScene);
    /// Does nothing.
    void InitGeometryInfo(const Ref<SceneObject>& go);

    const Ref<ISceneObj>& renderObject() const { return m_Details->m_RenderObject; }
    void setRenderObject(Ref<ISceneObj> renderObject);
    bool hasRenderObject() const { return m_HasRenderObject; }
    /// A load is in flight: asked for and neither delivered, failed nor given up.
    bool isLoading() const;
    /// Unset until the first enter or leave.
    std::optional<bool> isVisible() const { return m_IsVisible; }
    bool isKilled() const { return m_IsKilled; }
    float leaveKillDueTime() const { return m_Details->m_LeaveKillDueTime; }
    /// `configJsonData`'s audio settings; none without JSON data.
    Ref<AudioSourceData> audioSourceData() const;

    /// Seconds a hidden instance lives on.
    static inline float s_LeaveKillTime = 30.0f;

private:
    /// The fields that the distance test does not read, and the run-time references, kept in one block of their own so
    /// that the record stays small and a pass over many records reads little memory. The blocks come from a pool of
    /// their own, so that records made one after another lie close together.
    struct Details
    {
        std::string name;
        std::string templateName;
        std::string assetBundleName;
        Quaternion rotation = Quaternion::identity;
        Vector3 scale = Vector3::one;
        std::optional<OrderedMap<std::string, LightMapConfig>> lightMapping;
        Ref<JsonData> configJsonData;
        Ref<ISceneObj> m_RenderObject;
        Ref<Transform> m_Parent;
        float m_LeaveKillDueTime = -1.0f;
        Ref<PmrSceneObjectLoader> m_GameLoader;
    };

    struct ReturnDetails
    {
        void operator()(Details* details) const;
    };

    static Details* MakeDetails();

public:
    // The distance test's fields come first, beside the object's header, so that a pass over many records reads
    // little more than them.
    Vector3 position;
    Vector3 activeBoundOffset;
    float activeBoundRadius = 0.0f;
    // Small fields stay in the record: each costs less here than a reference to it would.
    eJsonDataType jsonDataType = eJsonDataType::eNone;
    std::int32_t activeLOD = 0;
    std::int32_t index = 0; ///< Kept for the game code.
    bool isTriggerReferenced = false;

private:
    bool m_HasRenderObject = false;
    bool m_IsLoading = false;
    std::optional<bool> m_IsVisible;
    bool m_IsKilled = false;
    std::unique_ptr<Details, ReturnDetails> m_Details{MakeDetails()};

public:
    // The other stored fields, in the record's block. Each reference is bound once, to this record's own block.
    std::string& name = m_Details->name;
    std::string& templateName = m_Details->templateName;
    std::string& assetBundleName = m_Details->assetBundleName;
    Quaternion& rotation = m_Details->rotation;
    Vector3& scale = m_Details->scale;
    /// None when the record has none, which stays distinct from an empty map.
    std::optional<OrderedMap<std::string, LightMapConfig>>& lightMapping = m_Details->lightMapping;
    Ref<JsonData>& configJsonData = m_Details->configJsonData;

    /// The bytes one record takes at least, against which a count of records is checked before allocating.
    static constexpr size_t k_MinBytes =
        3 + 10 * sizeof(float) + 1 + 1 + sizeof(float) + 3 * sizeof(float) + 1 + 1 + 2 + 1;

private:
    bool IsAlreadyInvisible();
    void DestroyRenderObj();
    void RecycleLoader();
    void OnLoadSceneObject(const Ref<AssetHandle>& handle, const Value& customData);
};

/// Reads a count of records that is followed by at least `minBytes` per record, raising FormatError before anything is
/// allocated when the bytes left cannot hold them. A count of 0 or less is returned as it is, for the caller to skip.
std::int32_t ReadRecordCount(PmrBinaryDataReader& file, size_t minBytes, std::string_view what);

} // namespace Palomir
