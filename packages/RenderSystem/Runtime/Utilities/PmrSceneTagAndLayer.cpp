/*
 * Resolves layer names to numbers, builds layer masks from them, and clears unwanted children from
 * a scene object. `Initialize` overwrites the default numbers and then builds the invisible mask;
 * the touch and navigation masks are instead built from names on first use and don't depend on it.
 */
#include "RenderSystem/Runtime/Utilities/PmrSceneTagAndLayer.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "Engine/Scenes/Layers.h"

namespace Palomir
{

namespace
{

constexpr std::string_view k_TourNameMark = "场景漫游";

} // namespace

std::vector<int>& PmrSceneTagAndLayer::s_GUI3DLayer()
{
    return Immortal<std::vector<int>, PmrSceneTagAndLayer>();
}

void PmrSceneTagAndLayer::Initialize()
{
    LAYER_NAV = Layers::NameToLayer(NavLayerName);
    LAYER_WALL = Layers::NameToLayer(WallLayerName);
    LAYER_ACTOR = Layers::NameToLayer(ActorLayerName);
    LAYER_SCENE_INVISIBLE = Layers::NameToLayer("SCENE_INVISIBLE");
    LAYER_UI = Layers::NameToLayer("UI");
    LAYER_HUD2D = Layers::NameToLayer("HUD2D");
    // The list must be filled before `Initialize` runs, as layers added later don't reach the
    // mask. Layers 22 and 3, for example, give bits 22 and 3, or 4194312.
    for (const int layer : s_GUI3DLayer())
    {
        s_SCENE_INVISIBLE_MASK |= Layers::MaskOf(layer);
    }
    s_SCENE_INVISIBLE_MASK |= Layers::MaskOf(LAYER_SCENE_INVISIBLE);
}

int PmrSceneTagAndLayer::touchLayerMask()
{
    // 0 means "not built yet", so a mask that comes out as 0 is worked out again at the next read.
    if (s_TOUCHMASK == 0)
    {
        s_TOUCHMASK = Layers::GetMask({NavLayerName, ActorLayerName, WallLayerName});
    }
    return s_TOUCHMASK;
}

int PmrSceneTagAndLayer::navLayerMask()
{
    if (m_NavLayerMask == 0)
    {
        m_NavLayerMask = Layers::GetMask({NavLayerName});
    }
    return m_NavLayerMask;
}

bool PmrSceneTagAndLayer::Is3DGUILayer(int layer)
{
    return Contains(s_GUI3DLayer(), layer);
}

void PmrSceneTagAndLayer::DeleteInvalidChildNodes(const Ref<SceneObject>& sceneObject)
{
    // Gathered first and destroyed afterwards, because destroying at once during the walk would
    // change the child list under the loop.
    std::vector<Ref<SceneObject>> doomed;
    for (const Ref<Transform>& child : sceneObject->transform()->children())
    {
        const Ref<SceneObject> node = child->sceneObject();
        // The name mark alone is enough, even for an active or tagged child; the tag only spares
        // inactive ones.
        if (node->name().find(k_TourNameMark) != std::string::npos ||
            (!node->activeSelf() && !node->CompareTag(Tag_MapRuntime)))
        {
            doomed.push_back(node);
        }
    }
    for (const Ref<SceneObject>& node : doomed)
    {
        DestroyImmediate(node);
    }
}

} // namespace Palomir
