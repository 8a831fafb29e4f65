#pragma once

#include "Engine/Canvas/VertexHelper.h"
#include "Engine/Scenes/Behaviour.h"

namespace Engine
{

class Camera;
class Graphic;

/// Rewrites the mesh of the graphic on its object after the graphic has built it, in the order of the components.
class IMeshModifier : public virtual Object
{
public:
    virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

/// The base of components that rewrite a graphic's mesh. Switching one on or off marks the graphic's mesh.
class BaseMeshEffect : public Behaviour, public IMeshModifier
{
    PMR_DESCRIBED;

public:
    /// The graphic on the same object, or empty.
    Ref<Graphic> graphic() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Asked by the canvas's pick, for every such component on a graphic's object and its ancestors, before it takes the
/// graphic: false lets the point through to what lies behind. A filter that is a switched-off behaviour is not asked.
class ICanvasRaycastFilter : public virtual Object
{
public:
    /// `eventCamera` is empty for a canvas that lies over the screen.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) = 0;
};

} // namespace Engine
