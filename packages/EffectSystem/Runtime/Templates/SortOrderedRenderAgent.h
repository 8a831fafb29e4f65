#pragma once

#include "Engine/Maths/Vector2.h"
#include "Engine/Scenes/Behaviour.h"

#include <vector>

namespace Engine
{
class Camera;
class Canvas;
class Graphic;
class Renderer;
} // namespace Engine

namespace Palomir::EffectSystem
{

/// Puts effects shown in the user interface between its panels in hierarchy order. On request, late in the frame, it
/// walks every agent under the interface root and hands out consecutive sorting orders from the root canvas's order:
/// an agent with a canvas gets an overriding canvas order, one without gives the order to every renderer below it. It
/// also puts agents on the graphics that lie over an interface effect, so the next reorder includes them. The root,
/// the request and the last interface effect are shared by all agents; the work runs once per request.
class SortOrderedRenderAgent : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Remembers the interface root, and gives it an agent when it has none.
    static void SetRoot(const Ref<SceneObject>& Root);
    /// Asks for a reorder late in this frame, or in the first frame an agent runs.
    static void ReorderAll();
    /// Puts agents on the graphics of the interface effect's canvas that cover the effect's screen point and lie in
    /// front of the effect's parent graphic. It does not ask for a reorder.
    static void CheckUIEffectPosCoverUI();
    /// Appends the canvas's graphics, in the registry's order, whose rectangle holds the point as the camera sees it,
    /// whose own raycast takes it, and whose depth is above `depth`.
    static void GetRaycastGraphic(const Canvas& canvas, const Camera* eventCamera, Vector2 pointerPosition,
                                  std::vector<Ref<Graphic>>& results, int depth);

    static const Ref<SceneObject>& uiRoot();
    static const Ref<SceneObject>& CurUIEffectObj();
    static bool refreshAllFlag();

    void Test_SetRoot() { SetRoot(TestRoot); }
    void Test_OnRefreshAllFlag() { ReorderAll(); }

    int order = 0; ///< The order it was last given.
    bool isUI = false;
    Ref<SceneObject> TestRoot;

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    static void Reorder();
    void ApplyOrder(int sortingOrder, const std::string& layerName);

    Ref<Canvas> _canvas;
};

} // namespace Palomir::EffectSystem
