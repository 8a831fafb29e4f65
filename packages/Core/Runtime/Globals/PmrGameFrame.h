#pragma once

#include "Base/Objects/Ref.h"

namespace Engine
{
class Camera;
class Transform;
} // namespace Engine

namespace Palomir
{

/// The state of the run that many subsystems read.
class PmrGameFrame
{
public:
    static inline bool isEditorScene = true;            ///< True until the launcher starts, and in editor previews.
    static inline bool isPlaying = false;               ///< True from the launcher's start until after quitting.
    static inline bool isQuitting = false;              ///< True while the quit listeners run.
    static inline int cameraAngleChangedFrameCount = 0; ///< The frame in which the 2D world's camera last turned.
    static inline bool isMainPlayerReady = false;       ///< Set by the game code.

    /// These two are set by the game code.
    static const Ref<Transform>& mainPlayerTransform();
    static void setMainPlayerTransform(Ref<Transform> transform);
    static const Ref<Transform>& GUIRoot();
    static void setGUIRoot(Ref<Transform> root);

    /// These three ask the services of `PmrCameraLocator` at every read.
    static Ref<Camera> mainMapCamera();
    static Ref<Camera> mainUICamera();
    static Ref<Camera> hud3DCamera();
};

} // namespace Palomir
