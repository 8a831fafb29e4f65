#pragma once

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/VertexHelper.h"
#include "Engine/Maths/Color.h"
#include "Engine/Scenes/Behaviour.h"

namespace Engine
{

class IMeshModifier;
class Material;

/// Something that a canvas shows in its object's rectangle, and that pointers can hit. What it shows is kept as state.
class Graphic : public Behaviour
{
    PMR_DESCRIBED;

public:
    Color color = Color::white;
    bool raycastTarget = true; ///< Whether it takes pointer events, and keeps them from what lies behind it.

    /// Its own material, or else its default one.
    Ref<Material> material() const;
    /// What it draws with when it has no material of its own: one material, named "Default UI Material", that all
    /// graphics share.
    virtual Ref<Material> defaultMaterial() const;
    /// Marks the material.
    void setMaterial(Ref<Material> material);
    /// Whether it has a material of its own, as against drawing with its default.
    bool hasOwnMaterial() const { return m_Material != nullptr; }

    Ref<RectTransform> rectTransform() const { return RectTransform::Of(*this); }

    /// A run-time factor on `color`, with which controls show their state.
    Color tint() const { return m_Tint; }

    /// Moves the tint to a target, in place of any earlier fade; at once for no duration or on an inactive object.
    /// Without `useAlpha` the tint keeps its alpha.
    void FadeTint(Color target, float seconds, bool ignoreTimeScale, bool useAlpha);

    /// Gives the rectangle the size of the picture, if there is one.
    virtual void SetNativeSize() {}

    /// Whether the canvas's pick takes it at a screen point: it takes pointer events, the point is in its rectangle, no
    /// canvas group above it blocks raycasts, and every raycast filter on it and its ancestors lets it.
    bool IsHitAt(Vector2 screenPoint) const;
    /// The graphic's own test of a point, without its rectangle: it is active and enabled, and no canvas group or
    /// raycast filter on it or its ancestors rejects the point.
    bool Raycast(Vector2 screenPoint) const;

    // The mesh. It is built when asked for after a mark, by `OnPopulateMesh` and then by the mesh modifiers on the
    // object in their order.
    /// Marks the mesh for rebuilding.
    void SetVerticesDirty() { m_VerticesDirty = true; }
    void SetMaterialDirty() { m_MaterialDirty = true; }
    void SetAllDirty();
    bool isVerticesDirty() const { return m_VerticesDirty; }
    bool isMaterialDirty() const { return m_MaterialDirty; }
    /// The current mesh, rebuilt first when it is marked; clears both marks.
    const VertexHelper& GetMesh();
    /// The rectangle in local space; under a pixel-perfect canvas its corners lie on whole screen pixels.
    Rect GetPixelAdjustedRect() const;

protected:
    /// Gives the object a rect transform.
    void Awake() override;
    /// Ends a fade at its target.
    void OnDisable() override;

    /// Builds the mesh of what it shows; by default the rectangle in its colour, the texture's whole area on it.
    virtual void OnPopulateMesh(VertexHelper& mesh);
    /// Adds the rectangle from `min` to `max` with the texture coordinates `uvMin` to `uvMax`, corners in the order
    /// bottom-left, top-left, top-right, bottom-right.
    static void AddQuad(VertexHelper& mesh, Vector2 min, Vector2 max, Color32 color, Vector2 uvMin, Vector2 uvMax);

    /// Draws the anchors together, so that the size no longer follows the parent's.
    void SetFixedSize(Vector2 size) const;

private:
    Routine Fade(float seconds, bool ignoreTimeScale);

    Ref<Material> m_Material;
    /// The mesh modifiers among the object's components, looked up again whenever the components differ from
    /// `m_ComponentIdentities`.
    void FindMeshModifiers();

    VertexHelper m_Mesh;
    std::vector<const void*> m_ComponentIdentities;
    std::vector<Ref<IMeshModifier>> m_MeshModifiers;

    Color m_Tint = Color::white;
    Color m_TargetTint = Color::white;
    RoutineHandle m_Fade;
    // Last, beside what a derived graphic keeps, since both are written on every change of its content.
    bool m_VerticesDirty = true;
    bool m_MaterialDirty = true;
};

} // namespace Engine
