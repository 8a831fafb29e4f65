#pragma once

#include "Base/Collections/OrderedMap.h"
#include "Base/Objects/Ref.h"

#include <vector>

namespace Engine
{
class Camera;
} // namespace Engine

namespace Palomir
{

/// The sort layer and order of every overlay camera that has asked for a place in the camera stack. The record of a
/// destroyed camera is dropped at the next sort.
class PmrCameraSortLayerInfoLookup : public virtual Object
{
public:
    static constexpr int k_NoLayer = -1;

    /// One camera's place. It is pooled: do not keep it past the camera's removal.
    class PmrCameraSortLayerInfo final : public virtual Object
    {
    public:
        static Ref<PmrCameraSortLayerInfo> Get();
        void Recycle();

        int sortLayerIndex = 0;
        int sortOrderIndex = 0;
        Ref<Camera> camera;

    private:
        static std::vector<Ref<PmrCameraSortLayerInfo>>& s_Pool();
    };

    void Update(const Ref<Camera>& camera, int sortLayerIndex, int sortOrder);

    /// Empty for a camera without a record, and for a destroyed one.
    Ref<PmrCameraSortLayerInfo> Get(const Ref<Camera>& camera) const;
    void Remove(const Ref<Camera>& camera);

    /// Negative when `a` is drawn first: by layer, then by order.
    static int SortCameraStack(const Ref<PmrCameraSortLayerInfo>& a, const Ref<PmrCameraSortLayerInfo>& b);

    /// Replaces what follows the map camera's default overlays by the recorded cameras; equals keep the order in which
    /// they were first recorded. A camera that asked for the last place takes its position as its order. Answers the
    /// layer of the last such camera, or `k_NoLayer`.
    int SortCameraStack(std::vector<Ref<Camera>>& cameraStack);

private:
    void RemoveRecord(int instanceID);
    void RebuildSortedList();

    OrderedMap<int, Ref<PmrCameraSortLayerInfo>> m_InstanceIDForInfo;
    std::vector<Ref<PmrCameraSortLayerInfo>> m_CameraSortLayerInfo;
};

} // namespace Palomir
