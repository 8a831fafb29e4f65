#pragma once

#include "Engine/Scenes/SceneObject.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Palomir
{

/// The fixed names of the scene roots, tags and layers that the client shares, and the layer numbers and masks made
/// from them. The numbers hold their defaults until the game calls `Initialize`; a name the project lacks gives -1
/// there, whose mask bit is that of layer 31.
class PmrSceneTagAndLayer
{
public:
    static constexpr std::string_view Audio3DRootNameTag = "Audio3DRoot";
    static constexpr std::string_view EffectRootNameTag = "EffectRoot";
    static constexpr std::string_view AnimationRootNameTag = "AnimationRoot";
    static constexpr std::string_view SceneObjectRootNameTag = "SceneObjectRoot";
    static constexpr std::string_view MapCameraSecondTargetNameTag = "MapCameraSecondTarget";
    static constexpr std::string_view ClientAreaTriggerNameTag = "SE_TriggerRoot";
    static constexpr std::string_view MiniGameNameTag = "SE_MiniGame";
    static constexpr std::string_view Name_EffectRoot = "[Designer]EffectRoot";
    static constexpr std::string_view Name_Audio3DRoot = "[Designer]Audio3DRoot";
    static constexpr std::string_view Name_AnimationRoot = "[Designer]AnimationRoot";
    static constexpr std::string_view Name_SceneObjectRoot = "[Designer]SceneObjectRoot";
    static constexpr std::string_view Name_MapCameraSecondTarget = "[Designer]MapCameraSecondTarget";
    static constexpr std::string_view Name_LevelDesigner = "[LevelDesigner]";
    static constexpr std::string_view Name_NavRoot = "[NavRoot]";
    static constexpr std::string_view Name_ProjectiveShadow = "ProjectiveShadow";
    static constexpr std::string_view Name_ArtworkSceneRoot = "[ArtworkSceneRoot]";
    static constexpr std::string_view Name_RuntimeSceneMap = "RuntimeSceneMapBehaviour";
    static constexpr std::string_view Tag_NavSystem = "Scene/NavSystem";
    static constexpr std::string_view Tag_MapRuntime = "Scene/MapRuntime";
    static constexpr std::string_view Tag_NavRoot = "Scene/NavRoot";
    static constexpr std::string_view Tag_RuntimeSceneMap = "Scene/RuntimeSceneMapBehaviour";
    static constexpr std::string_view Tag_SESceneExportor = "Scene/SESceneExportor";
    static constexpr std::string_view Tag_DontSetGrayscale = "GUI/DontSetGrayscale";
    static constexpr std::string_view ActorLayerName = "ActorLayer";
    static constexpr std::string_view NavLayerName = "NavMeshLayer";
    static constexpr std::string_view WallLayerName = "WALL";
    static constexpr std::string_view VISION_BLOCKLayerName = "VISION_BLOCK";
    static constexpr std::string_view CameraRigColliderLayerName = "CameraRigCollider";
    static constexpr std::string_view MainActorCameraTag = "MainActorCamera";
    static constexpr std::string_view MainUICameraTag = "MainUICamera";
    static constexpr std::string_view MainHUD3DCameraTag = "MainCamera";

    static constexpr int LAYER_DEFAULT = 0;
    static inline int LAYER_SCENE_INVISIBLE = 3;
    static inline int LAYER_WALL = 30;
    static inline int LAYER_NAV = 29;
    static inline int LAYER_ACTOR = 10;
    static inline int LAYER_UI = 5;
    static inline int LAYER_HUD2D = 21;
    static inline int LAYER_3DGUI = 22;
    static inline int LAYER_UI3D_SHOWCASE0 = 23;
    static inline int LAYER_UI3D_SHOWCASE1 = 24;
    static inline int LAYER_UI3D_SHOWCASE2 = 25;
    static inline int LAYER_UI3D_SHOWCASE3 = 26;
    static inline int LAYER_UI3D_SHOWCASE4 = 27;

    /// The layers counted as 3D user interface. The game fills it; nothing here does.
    static std::vector<int>& s_GUI3DLayer();

    /// For the game code; nothing here reads it.
    static inline std::uint8_t EFFECT_MAX_LOD = 100;

    /// Looks the six named layers up, then adds the 3D user-interface layers and the invisible layer to
    /// `SCENE_INVISIBLE_MASK`. Bits are only ever added.
    static void Initialize();

    /// "NavMeshLayer", "ActorLayer" and "WALL", worked out at the first read and kept.
    static int touchLayerMask();
    /// "NavMeshLayer", worked out at the first read and kept.
    static int navLayerMask();
    /// The layers that scene cameras and lights leave out.
    static int SCENE_INVISIBLE_MASK() { return s_SCENE_INVISIBLE_MASK; }

    static bool Is3DGUILayer(int layer);

    /// Destroys at once the direct children whose name has "场景漫游" in it, and those that are inactive and not
    /// tagged "Scene/MapRuntime".
    static void DeleteInvalidChildNodes(const Ref<SceneObject>& sceneObject);

private:
    static inline int s_TOUCHMASK = 0;
    static inline int m_NavLayerMask = 0;
    static inline int s_SCENE_INVISIBLE_MASK = 0;
};

} // namespace Palomir
