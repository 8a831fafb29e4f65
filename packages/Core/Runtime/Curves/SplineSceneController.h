#pragma once

#include "Core/Runtime/Curves/SplineCurve.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir::Curves
{
/// A sample: shows Bezier curves and the three kinds of spline through the positions of its children, of which it needs
/// five. It rebuilds them every frame, so that the children can be dragged about.
class SplineSceneController : public Behaviour
{
public:
    bool dirty = false; ///< Set on enabling and never cleared.
    float tension = 0.0f;

    /// The outputs. Missing ones are made on scene objects of their own.
    std::vector<Ref<LineRenderer>> generatedCubic;
    Ref<LineRenderer> generatedSpline;
    Ref<LineRenderer> generatedSplineCatmullrom;
    Ref<LineRenderer> generatedSplineChordal;

    Ref<Material> red;
    Ref<Material> blue;
    Ref<Material> green;
    Ref<Material> yellow;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowBezierCurves(const std::vector<Vector3>& points);
};
} // namespace Palomir::Curves
