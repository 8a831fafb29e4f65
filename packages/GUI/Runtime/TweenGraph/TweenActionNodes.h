/*
 * Declares the action nodes of a UI tween graph: each one is a set of public settings plus a
 * VisitSelf override that turns them into a tween. The parent tween, the graph and the target all
 * arrive as arguments, so no field declared here ties a node to one target. Some nodes also
 * override SetToEndValue, which takes just a target and returns no tween. The material nodes
 * derive from TweenNodeWithTargetType and the rest from TweenActionNode. Nodes with a start
 * setting apply it while the graph is built, which can be well before their tween gets its turn to
 * play.
 */
#pragma once

#include "GUI/Runtime/TweenGraph/TweenActionBases.h"

namespace Palomir::UITween
{

// The tween nodes: each makes one tween of the tweening library on a component of its target, found through the
// target's accessors; a component that the target lacks gives a tween on none, which does nothing. Their names and
// fields are the vocabulary of stored graphs.

/// Fades a canvas group, added when missing; with `initialBeginValue` the start alpha is written at build time.
class CanvasGroupDOFade : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    // An override hides the other base overloads of the same name, so the using line after it
    // brings them back; without it, a call on this type with other arguments would not find them.
    // Each node here that overrides SetToEndValue repeats this pair. The value it sets and the one
    // VisitSelf tweens to both come from the node's settings, so a change to what a setting means
    // concerns both methods.
    void SetToEndValue(const Ref<TweenGraphTarget>& target) override;
    using TweenStandaloneActionNode::SetToEndValue;

    // When false, the fade starts from whatever alpha the group has. When true, a group at 0.4
    // with beginValue 0 and endValue 1 drops to 0 as the graph is built and then fades from 0,
    // even if earlier nodes delay the tween.
    bool initialBeginValue = false;
    float beginValue = 0.0f;
    // Alpha, from 0 for transparent to 1 for opaque, so a node left at its defaults fades out.
    float endValue = 0.0f;
    // Seconds; 1 is the default in every node here.
    float duration = 1.0f;

protected:
    // Protected, so outside code reaches it through the base classes and not on the node itself.
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Tweens all four channels, alpha included. Run alongside a GraphicDOFade on the same target, both
// write alpha and the one updated last in a frame wins.
class GraphicDOColor : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    void SetToEndValue(const Ref<TweenGraphTarget>& target) override;
    using TweenStandaloneActionNode::SetToEndValue;

    // Opaque white, so a node left at its defaults also brings back the alpha that an earlier fade
    // took away.
    Color endValue = Color::white;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Adds its change to the colour instead of overwriting it, so several blendable tweens can overlap
// on one graphic. From red 0.2 to an endValue red of 1 it contributes 0.8; the graphic ends
// exactly on endValue only if nothing else changes the colour meanwhile.
class GraphicDOBlendableColor : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    void SetToEndValue(const Ref<TweenGraphTarget>& target) override;
    using TweenStandaloneActionNode::SetToEndValue;

    Color endValue = Color::white;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Touches alpha alone and leaves red, green and blue as they are. Unlike a canvas group fade,
// which also dims everything below the group, it affects this one graphic and not its children.
class GraphicDOFade : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    void SetToEndValue(const Ref<TweenGraphTarget>& target) override;
    using TweenStandaloneActionNode::SetToEndValue;

    float endValue = 0.0f;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// An image is itself a graphic, so this node and GraphicDOColor on the same target drive the same
// colour and compete if they overlap.
class ImageDOColor : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    void SetToEndValue(const Ref<TweenGraphTarget>& target) override;
    using TweenStandaloneActionNode::SetToEndValue;

    Color endValue = Color::white;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Contributes a change as GraphicDOBlendableColor does, and so can be mixed with that node on one
// image.
class ImageDOBlendableColor : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    void SetToEndValue(const Ref<TweenGraphTarget>& target) override;
    using TweenStandaloneActionNode::SetToEndValue;

    Color endValue = Color::white;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class ImageDOFade : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    void SetToEndValue(const Ref<TweenGraphTarget>& target) override;
    using TweenStandaloneActionNode::SetToEndValue;

    float endValue = 0.0f;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// The fill amount runs from 0 for empty to 1 for full, and shows on screen only while the image is
// of the filled type.
class ImageDOFillAmount : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    void SetToEndValue(const Ref<TweenGraphTarget>& target) override;
    using TweenStandaloneActionNode::SetToEndValue;

    float endValue = 0.0f;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

/// Writes `beginValue` at build time, then tweens the fill amount.
class ImageDOFillAmount_Variant : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    // There is no switch to leave this out: even the default 0 is written, which empties the
    // image. With 0.2 here and 0.8 as endValue, an image that was full drops to 0.2 at build time
    // and then gains 0.6 over the duration. Unlike ImageDOFillAmount, this node declares no
    // SetToEndValue override.
    float beginValue = 0.0f;
    float endValue = 0.0f;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class ImageDOGradientColor : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    void SetToEndValue(const Ref<TweenGraphTarget>& target) override;
    using TweenStandaloneActionNode::SetToEndValue;

    // Takes the place of an endValue: the colours passed through, their timing and the final
    // colour all come from its keys, with key times as fractions of the duration. A key at 0.25 is
    // reached after 0.5 s when the duration is 2.
    Gradient gradient;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Flexible size is a weight and not a length: the layout group shares out the space left over in
// proportion to it. With 200 units to spare, siblings weighted 1 and 3 get 50 and 150, so the
// visible size also depends on the siblings.
class LayoutElementDOFlexibleSize : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    void SetToEndValue(const Ref<TweenGraphTarget>& target) override;
    using TweenStandaloneActionNode::SetToEndValue;

    Vector2 endValue; ///< Width, height.
    float duration = 1.0f;
    // Rounds the tweened values to whole numbers as they play. For small weights this shows: a
    // tween from 0 to 1 becomes a single jump.
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// The minimum is granted before preferred and flexible sizes are considered, so raising it can
// push siblings down towards their own minimum.
class LayoutElementDOMinSize : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    void SetToEndValue(const Ref<TweenGraphTarget>& target) override;
    using TweenStandaloneActionNode::SetToEndValue;

    Vector2 endValue; ///< Width, height.
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// The layout group grants this after the minimum sizes and only as far as space allows, so the
// element may stay smaller than endValue.
class LayoutElementDOPreferredSize : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    void SetToEndValue(const Ref<TweenGraphTarget>& target) override;
    using TweenStandaloneActionNode::SetToEndValue;

    Vector2 endValue; ///< Width, height.
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Changes a colour property of a material. The material nodes are built on
// TweenNodeWithTargetType, and none of them overrides SetToEndValue.
class MaterialDOColor : public TweenNodeWithTargetType
{
    PMR_DESCRIBED;

public:
    Color endValue = Color::white;
    // Shader property to tween, looked up by name, so the material's shader has to have a colour
    // property so called. The other material nodes follow the same rule with the type that they
    // tween.
    std::string property;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Adds its change to the property instead of overwriting it, so overlapping blendable tweens on
// the same property combine.
class MaterialDOBlendableColor : public TweenNodeWithTargetType
{
    PMR_DESCRIBED;

public:
    Color endValue = Color::white;
    std::string property;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Changes only the alpha of a colour property, so `property` names a colour here and not a float.
// Whether the alpha shows depends on the shader blending with it.
class MaterialDOFade : public TweenNodeWithTargetType
{
    PMR_DESCRIBED;

public:
    float endValue = 0.0f;
    std::string property;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// For a plain number in the shader; unlike MaterialDOFade, it does not address the alpha inside a
// colour.
class MaterialDOFloat : public TweenNodeWithTargetType
{
    PMR_DESCRIBED;

public:
    float endValue = 0.0f;
    std::string property;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Offset is measured in whole textures: on a repeating texture, a move from 0 to 1 scrolls once
// across and ends on the picture it began with. `property` names a texture here.
class MaterialDOOffset : public TweenNodeWithTargetType
{
    PMR_DESCRIBED;

public:
    Vector2 endValue;
    std::string property;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Tiling is the number of repeats per axis: 2 shows the texture twice, and a value nearing 0
// stretches it out. `property` names a texture, as it does for the offset.
class MaterialDOTiling : public TweenNodeWithTargetType
{
    PMR_DESCRIBED;

public:
    Vector2 endValue;
    std::string property;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Tweens the four components together, so one that should stay still needs its present value in
// endValue.
class MaterialDOVector : public TweenNodeWithTargetType
{
    PMR_DESCRIBED;

public:
    Vector4 endValue;
    std::string property;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Anchors are fractions of the parent's rect: (1, 1) is its top right corner. Moving this without
// the minimum anchor changes how far the rect stretches with its parent, and so its size as well
// as its place.
class RectTransformDOAnchorMax : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Vector2 endValue;
    float duration = 1.0f;
    // Whole-number rounding leaves an anchor only 0 or 1 within the parent, so the move becomes a
    // jump.
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// To shift both anchors without changing the stretch between them, run this together with
// RectTransformDOAnchorMax, with the same change and duration.
class RectTransformDOAnchorMin : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Vector2 endValue;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Moves the pivot relative to the anchors, in canvas units, so the same endValue lands elsewhere
// on screen under other anchors.
class RectTransformDOAnchorPos : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    void SetToEndValue(const Ref<TweenGraphTarget>& target) override;
    using TweenStandaloneActionNode::SetToEndValue;

    Vector2 endValue;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Also drives z, which RectTransformDOAnchorPos leaves alone; an endValue meant only for x and y
// therefore still needs the wanted z.
class RectTransformDOAnchorPos3D : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Vector3 endValue;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Writes x and leaves the other components as they are at that moment, so separate x, y and z
// tweens can overlap on one target, each with its own duration.
class RectTransformDOAnchorPos3DX : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float endValue = 0.0f;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class RectTransformDOAnchorPos3DY : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float endValue = 0.0f;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class RectTransformDOAnchorPos3DZ : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float endValue = 0.0f;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

/// Places the anchored x as `initialMode` says at build time, then tweens it.
class RectTransformDOAnchorPosX : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    // With None, the tween starts from the x that the target has. Other modes move the target
    // while the graph is built, so it can jump before the tween's turn comes.
    DOAnchorPosIntialMode initialMode = DOAnchorPosIntialMode::None;
    // Stored graphs hold this setting under exactly this spelling, which is not the one in
    // RectTransformDOAnchorPosY. A tool that handles both nodes needs both names, and renaming
    // either one cuts it off from values already stored.
    float initialOffet = 0.0f;
    float endValue = 0.0f;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

/// Places the anchored y as `initialMode` says at build time, then tweens it.
class RectTransformDOAnchorPosY : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    DOAnchorPosIntialMode initialMode = DOAnchorPosIntialMode::None;
    // Read together with initialMode; the x node spells its counterpart differently.
    float initialOffset = 0.0f;
    float endValue = 0.0f;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class RectTransformDOJumpAnchorPos : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Vector2 endValue;
    // Height of each jump in canvas units. At the default 0 there is no arc and the target just
    // slides to endValue.
    float jumpPower = 0.0f;
    // The jumps share the duration and do not each take it: 3 jumps in 1.5 s last 0.5 s each.
    int numJumps = 0;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// The pivot is a fraction of the rect's own size, with 0.5 in the middle. The anchored position
// stays the same while the pivot changes, so the rect visibly moves: at a width of 100, going from
// 0.5 to 0 shifts it 50 to the right. Rotation and scale then also work around the new point.
class RectTransformDOPivot : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Vector2 endValue;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class RectTransformDOPivotX : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float endValue = 0.0f;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class RectTransformDOPivotY : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float endValue = 0.0f;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Knocks the position in the direction of `punch` and lets it swing back to where it started, so
// there is no end value to store and the net movement is zero.
class RectTransformDOPunchAnchorPos : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Vector2 punch;
    float duration = 1.0f;
    // How often it swings during the tween; higher values look faster, not wider.
    int vibrato = 10;
    // From 0 to 1, how far it swings past the start on the way back. At 0 it stays on the punched
    // side.
    float elasticity = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class RectTransformDOShakeAnchorPos : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float duration = 1.0f;
    // Maximum offset in canvas units, hence much larger than the 1 in TransformDOShakePosition,
    // where the unit is that of the transform.
    float strength = 100.0f;
    int vibrato = 10;
    // Degrees by which the shake direction may vary; 0 keeps the shake along a single direction.
    float randomness = 90.0f;
    bool snapping = false;
    // Lets the shake die down towards the end; when false it keeps its strength until the duration
    // is over.
    bool fadeOut = true;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class RectTransformDOShapeCircle : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    // With relativeCenter it is an offset from where the target stands: a target at (50, 0) with
    // centre (10, 0) circles around (60, 0). Otherwise it is an anchored position, here (10, 0).
    Vector2 center;
    // Angle travelled along the circle: 360 comes back to the start, and the default 0 goes
    // nowhere.
    float endValueDegrees = 0.0f;
    float duration = 1.0f;
    bool relativeCenter = false;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Size delta is the size beyond what the anchors span, and equals the real size only when the
// anchors coincide. Stretched across a parent 300 wide, an x of -20 gives a width of 280.
class RectTransformDOSizeDelta : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Vector2 endValue;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

/// Writes `beginValue` at build time, then tweens the size delta.
class RectTransformDOSizeDelta_Variant : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    // Written without a switch, as in ImageDOFillAmount_Variant, so the target already has this
    // size delta while earlier nodes play.
    Vector2 beginValue;
    Vector2 endValue;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Normalised position: 0 is the left end of the content and 1 the right, whatever the content's
// width.
class ScrollRectDOHorizontalNormalizedPos : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float endValue = 0.0f;
    float duration = 1.0f;
    // Between 0 and 1, rounding to whole numbers leaves only the two ends, so the content jumps
    // instead of gliding.
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Here 0 is the bottom and 1 the top, so a node left at its defaults scrolls down to the end.
class ScrollRectDOVerticalNormalizedPos : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float endValue = 0.0f;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Drives both axes with one tween; for scrolling along a single axis, the one-axis nodes leave the
// other to the user or to another tween.
class ScrollRectDONormalizedPos : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Vector2 endValue;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// endValue is in the slider's own units, between its minimum and maximum, and not a 0 to 1
// fraction.
class SliderDOValue : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float endValue = 0.0f;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Needs a text component on the target; the text mesh nodes further down do the same work for the
// text mesh component.
class TextDOColor : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Color endValue = Color::white;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TextDOBlendableColor : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Color endValue = Color::white;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TextDOFade : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float endValue = 0.0f;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Counts through whole numbers and writes each one as the text, replacing whatever was there. The
// start has to be a setting because the present text is not parsed: from 0 to 1500 with linear
// easing, it shows 750 halfway.
class TextDOCounter : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    int fromValue = 0;
    int endValue = 0;
    float duration = 1.0f;
    // Groups the digits, so 1500 reads as 1,500, or with another mark where the culture calls for
    // it.
    bool addThousandsSeparator = true;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Reveals endValue character by character over the duration, so a longer string is typed faster
// unless the duration grows with it.
class TextDOText : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    std::string endValue;
    float duration = 1.0f;
    // Treats markup tags as units, so that half a tag never appears as plain characters. Turn it
    // off to have angle brackets typed out literally.
    bool richTextEnabled = true;
    ScrambleMode scrambleMode = ScrambleMode::None;
    // Used only in the custom scramble mode; the other modes bring their own characters.
    std::string scrambleChars;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TextMeshDOColor : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Color endValue = Color::white;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// The one text mesh node here with a SetToEndValue override.
class TextMeshDOBlendableColor : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    void SetToEndValue(const Ref<TweenGraphTarget>& target) override;
    using TweenStandaloneActionNode::SetToEndValue;

    Color endValue = Color::white;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TextMeshDOFade : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float endValue = 0.0f;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Works like TextDOCounter, on a text mesh.
class TextMeshDOCounter : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    int fromValue = 0;
    int endValue = 0;
    float duration = 1.0f;
    bool addThousandsSeparator = true;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TextMeshDOText : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    std::string endValue;
    float duration = 1.0f;
    bool richTextEnabled = true;
    ScrambleMode scrambleMode = ScrambleMode::None;
    std::string scrambleChars;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// endValue is a world position. With an unrotated, unscaled parent at x = 5, an endValue x of 2
// ends at world 2, which is local -3.
class TransformDOMove : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Vector3 endValue;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// endValue is relative to the parent. With that parent at x = 5, an x of 2 ends at world 7, and
// the target goes on following its parent while the tween runs.
class TransformDOLocalMove : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    void SetToEndValue(const Ref<TweenGraphTarget>& target) override;
    using TweenStandaloneActionNode::SetToEndValue;

    Vector3 endValue;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Holds only the world x, so other tweens may move y and z meanwhile. Under a rotated parent this
// can change more than one local component.
class TransformDOMoveX : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float endValue = 0.0f;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TransformDOMoveY : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float endValue = 0.0f;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TransformDOMoveZ : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float endValue = 0.0f;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Holds only the local x, which follows the parent's axis and not the world's.
class TransformDOLocalMoveX : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float endValue = 0.0f;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TransformDOLocalMoveY : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float endValue = 0.0f;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TransformDOLocalMoveZ : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float endValue = 0.0f;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

/// With `initialBeginValue` it places the start at build time, which also sets the local z to 0.
class TransformDOLocalMoveX_Variant : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    // While false, beginValue is ignored and the target keeps its local z. Turning it on for a
    // target with a z of its own flattens that target into its parent's plane.
    bool initialBeginValue = false;
    float beginValue = 0.0f;
    float endValue = 0.0f;
    float duration = 1.0f;
    bool snapping = false;
    // Working storage, not a setting: nothing should be authored here or read back from it. As a
    // Vector2 it has no room for a z.
    Vector2 newPos; ///< Scratch.

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

/// With `initialBeginValue` it places the start at build time, which also sets the local z to 0.
class TransformDOLocalMoveY_Variant : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    // Has the same effect on z as in the x node, so using both variants on one target flattens it
    // just as one does.
    bool initialBeginValue = false;
    float beginValue = 0.0f;
    float endValue = 0.0f;
    float duration = 1.0f;
    bool snapping = false;
    Vector2 newPos; ///< Scratch.

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Ends at a world position, with the arc added on y on the way there; the jump height and the
// number of jumps work as in RectTransformDOJumpAnchorPos.
class TransformDOJump : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Vector3 endValue;
    float jumpPower = 0.0f;
    int numJumps = 0;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// The same motion in the parent's space, so the arc follows the parent's y axis.
class TransformDOLocalJump : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Vector3 endValue;
    float jumpPower = 0.0f;
    int numJumps = 0;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TransformDOPath : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    // Waypoints in world space, visited in order. The target's position when the tween starts is
    // the beginning of the path and need not be listed.
    std::vector<Vector3> path;
    float duration = 1.0f;
    PathType pathType = PathType::Linear;
    PathMode pathMode = PathMode::Full3D;
    // Sampling density of curved paths: more looks smoother and costs more. Straight paths do not
    // need it.
    int resolution = 10;
    // For drawing the path in the editor; it does not affect the motion.
    Color gizmoColor = Color::white;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TransformDOLocalPath : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    // Waypoints relative to the parent, so the whole path moves along with it.
    std::vector<Vector3> path;
    float duration = 1.0f;
    PathType pathType = PathType::Linear;
    PathMode pathMode = PathMode::Full3D;
    int resolution = 10;
    Color gizmoColor = Color::white;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TransformDORotate : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Vector3 endValue;
    float duration = 1.0f;
    // Fast takes the shorter way round and never makes a full turn: from 10 to 350 degrees it goes
    // back by 20, and from 0 to 720 it does not move. Spinning needs another mode.
    RotateMode mode = RotateMode::Fast;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Angles in degrees relative to the parent; the choice of mode matters just as it does for
// TransformDORotate.
class TransformDOLocalRotate : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Vector3 endValue;
    float duration = 1.0f;
    RotateMode mode = RotateMode::Fast;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// A quaternion describes an orientation and not a number of turns, so there is no rotate mode here
// and full spins cannot be expressed. The default identity turns the target back to no world
// rotation.
class TransformDORotateQuaternion : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Quaternion endValue = Quaternion::identity;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Here the default identity lines the target up with its parent, not with the world.
class TransformDOLocalRotateQuaternion : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Quaternion endValue = Quaternion::identity;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TransformDOLookAt : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    // A fixed point in world space, not a direction and not another object, so it does not follow
    // anything that moves.
    Vector3 towards;
    float duration = 1.0f;
    // None lets the target tilt freely towards the point; a constraint takes one axis out of the
    // look direction, for example to stay upright.
    AxisConstraint axisConstraint = AxisConstraint::None;
    Vector3 up = Vector3::up;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Works out the look direction again while it plays, so it stays right if the target itself moves.
// TransformDOLookAt settles it at the start.
class TransformDODynamicLookAt : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Vector3 towards;
    float duration = 1.0f;
    AxisConstraint axisConstraint = AxisConstraint::None;
    Vector3 up = Vector3::up;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TransformDOScale : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    void SetToEndValue(const Ref<TweenGraphTarget>& target) override;
    using TweenStandaloneActionNode::SetToEndValue;

    bool initialBeginValue = false;
    // Belongs with initialBeginValue, the same pair that CanvasGroupDOFade has. The single-axis
    // scale nodes have no start setting.
    Vector3 beginValue;
    Vector3 endValue;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Leaves y and z alone, so the proportions change during the tween. The default endValue 0
// squashes the target flat.
class TransformDOScaleX : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float endValue = 0.0f;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TransformDOScaleY : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float endValue = 0.0f;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TransformDOScaleZ : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float endValue = 0.0f;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Swings back to the starting position; moving the target by other means during the punch would be
// overwritten.
class TransformDOPunchPosition : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Vector3 punch;
    float duration = 1.0f;
    int vibrato = 10;
    float elasticity = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TransformDOPunchRotation : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    // Degrees per axis, so useful values are far larger than for a position or scale punch.
    Vector3 punch;
    float duration = 1.0f;
    int vibrato = 10;
    float elasticity = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TransformDOPunchScale : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    // Added to the scale and not multiplied: from a scale of 1, a punch of 0.2 peaks near 1.2 and
    // then settles back at 1.
    Vector3 punch;
    float duration = 1.0f;
    int vibrato = 10;
    float elasticity = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Adds its swing on top of the current rotation, so it can play over another blendable rotation,
// which TransformDOPunchRotation would override.
class TransformDOBlendablePunchRotation : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Vector3 punch;
    float duration = 1.0f;
    int vibrato = 10;
    float elasticity = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TransformDOShakePosition : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float duration = 1.0f;
    float strength = 1.0f;
    int vibrato = 10;
    float randomness = 90.0f;
    bool snapping = false;
    bool fadeOut = true;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TransformDOShakeRotation : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float duration = 1.0f;
    // Degrees, which is why the default is 90 here and 1 for position and scale.
    float strength = 90.0f;
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TransformDOShakeScale : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    float duration = 1.0f;
    float strength = 1.0f;
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TransformDOBlendableMoveBy : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    // A distance and not a destination: two overlapping tweens by (1, 0, 0) move the target 2
    // along world x, and building the graph again later moves it on from where it then stands.
    Vector3 byValue;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// The same addition in the parent's space, for targets whose parent may turn or move meanwhile.
class TransformDOBlendableLocalMoveBy : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Vector3 byValue;
    float duration = 1.0f;
    bool snapping = false;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TransformDOBlendableRotateBy : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    // Degrees to add to the world rotation. With Fast the shorter way applies here too, so a full
    // turn of 360 needs another mode.
    Vector3 byValue;
    float duration = 1.0f;
    RotateMode mode = RotateMode::Fast;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

// Adds the turn in local space, so it keeps its meaning when the parent rotates.
class TransformDOBlendableLocalRotateBy : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    Vector3 byValue;
    float duration = 1.0f;
    RotateMode mode = RotateMode::Fast;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

class TransformDOBlendableScaleBy : public TweenActionNode
{
    PMR_DESCRIBED;

public:
    // Added per axis and not a factor: 0.5 takes a scale of 1 to 1.5 and a scale of 2 to 2.5.
    Vector3 byValue;
    float duration = 1.0f;

protected:
    Tween VisitSelf(Tween parentTween, TweenGraph& graph, const Ref<TweenGraphTarget>& target) override;
};

} // namespace Palomir::UITween
