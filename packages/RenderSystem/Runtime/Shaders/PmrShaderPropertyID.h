/*
 * Keeps one integer per shader property in a single static record and hands each out through an
 * inline getter, so setting a property costs a plain read instead of a name lookup. `Initialize`
 * has to run before the first getter whose result matters: no getter checks for it, and one called
 * too early returns 0 without any sign. The ids come back by value, so code that stored one
 * beforehand keeps that 0 even after `Initialize` has run.
 */
#pragma once

namespace Palomir
{

/// The ids of the shader properties that the framework sets, so that nobody converts a name to set a value. Each reads
/// 0 until `Initialize` has run.
class PmrShaderPropertyID
{
public:
    static void Initialize();

    static int propID_MainTex() { return s_Ids.mainTex; }
    static int propID_ZTest() { return s_Ids.zTest; }
    static int propID_Alpha() { return s_Ids.alpha; }
    static int propID_Intensity() { return s_Ids.intensity; }
    static int propID_MaskClip() { return s_Ids.maskClip; }
    static int propID_DissolvePercent() { return s_Ids.dissolvePercent; }
    static int propID_NoiseTex() { return s_Ids.noiseTex; }
    static int propID_EdgeColor() { return s_Ids.edgeColor; }
    static int propID_EdgeWidth() { return s_Ids.edgeWidth; }
    static int propID_TintColor() { return s_Ids.tintColor; }
    static int propID_RimWidth() { return s_Ids.rimWidth; }
    static int propID_RimColor() { return s_Ids.rimColor; }
    static int propID_RimPower() { return s_Ids.rimPower; }
    static int propID_Color() { return s_Ids.color; }
    static int propID_MIDValue() { return s_Ids.midValue; }
    static int propID_RotPara() { return s_Ids.rotPara; }
    static int propID_gridAlpha() { return s_Ids.gridAlpha; }
    static int propID_Gary() { return s_Ids.gary; }
    static int propID_Frames() { return s_Ids.frames; }
    static int propID_FramesLayer2() { return s_Ids.framesLayer2; }
    static int propID_TailVector() { return s_Ids.tailVector; }
    static int propID_GradientTexture() { return s_Ids.gradientTexture; }
    static int propID_OutlineColor() { return s_Ids.outlineColor; }
    static int propID_FlashMode() { return s_Ids.flashMode; }
    static int propID_FlashAmount() { return s_Ids.flashAmount; }
    static int propID_FlashColor() { return s_Ids.flashColor; }
    static int propID_DissolveThreshold() { return s_Ids.dissolveThreshold; }

    /// No shader property belongs to it, so it stays 0.
    static int propID_MaterialWeight() { return 0; }

private:
    // A new property needs a field here and a getter above that reads it, besides its id being set
    // at start-up.
    struct Ids
    {
        // The fields have no initialisers of their own. Their early 0 comes from the static
        // storage of `s_Ids`; an `Ids` declared as a plain local would hold indeterminate values.
        int mainTex;
        int zTest;
        int alpha;
        int intensity;
        int maskClip;
        int dissolvePercent;
        int noiseTex;
        int edgeColor;
        int edgeWidth;
        int tintColor;
        int rimWidth;
        int rimColor;
        int rimPower;
        int color;
        int midValue;
        int rotPara;
        int gridAlpha;
        int gary;
        int frames;
        int framesLayer2;
        int tailVector;
        int gradientTexture;
        int outlineColor;
        int flashMode;
        int flashAmount;
        int flashColor;
        int dissolveThreshold;
    };

    // The one instance, shared by every getter.
    static Ids s_Ids;
};

} // namespace Palomir
