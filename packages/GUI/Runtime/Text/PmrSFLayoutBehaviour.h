#pragma once

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Scenes/Behaviour.h"
#include "GUI/Runtime/Images/PmrImageLoader.h"
#include "TextMesh/MeshText.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

/// The texts that inline images are written with.
struct SFLayoutConst
{
    static constexpr std::string_view SFLayoutLinkId = "SFLayout";
    static constexpr std::string_view SFLayoutLinkTxt = "<link=SFLayout>{0}</link>";
    static constexpr std::string_view SFLayoutSpace = "<space={0}>";
    static constexpr std::string_view SFLayoutVoffset = "<voffset={0}>";
    static constexpr std::string_view SFLayoutEndVoffset = "</voffset>";
    static constexpr std::string_view DefaultAssetTag = "itemIcon";
};

/// One inline image of a text.
struct SFLayoutData
{
    std::string ImgPath;  ///< The image's name, from its placeholder.
    std::string AssetTag; ///< The asset-path tag; empty for "itemIcon".
    Vector2 ImgSize;      ///< A component of 0 or less draws it 32 by 32.
    float XOffset = 0.0f; ///< When not 0, stands in for both paddings.
    float YOffset = 0.0f;
    float LeftPadding = 0.0f;
    float RightPadding = 0.0f;
    float YTopPos = 0.0f;          ///< Computed: `YOffset` + half the height.
    int firstCharactIndex = 0;     ///< Of the link text in the rendered text.
    int linkTxtLength = 0;         ///< Of the link text.
    int trueFirstLinkTxtIndex = 0; ///< Where the image stands once the link texts before it are taken out.
};

/// The vertical offsets of one text line that holds taller images.
struct SFLayoutVOffset
{
    int line = 0;
    float OffsetTop = 0.0f;
    float OffsetBottom = 0.0f;
    float VOffset = 0.0f;
};

/// Lays images inside the sentences of the mesh text beside it: placeholders become invisible links, each link is
/// measured and replaced by a gap of its image's width, and an image loader, cloned from the child "Image", is laid
/// over each gap. Loaders are kept and reused, never destroyed. Optionally lines that hold taller images are moved
/// apart with vertical offsets.
class PmrSFLayoutBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Takes the content; the first call finds the text, its rectangle and the image template.
    void InitSFBehaviour(std::string content);
    /// Shows the content as it stands and lets the loaders go.
    void SetDefault();
    /// The same without laying the text out again, reporting the rectangle's size.
    void SetDefaultNoRefresh();
    /// `count` records like `data`.
    void SetCustomData(const SFLayoutData& data, int count);
    void SetCustomDataAry(std::span<const SFLayoutData> dataAry);

    const std::string& Text() const;
    /// Shows the text with its images laid into it.
    void setText(std::string value);
    TextAlignment Alignment() const;
    void setAlignment(TextAlignment value);
    float PreferredWidth() const;
    float PreferredHeight() const;
    Vector2 GetTxtSize() const;
    /// Empties the text and forgets the images, once initialised.
    void Dispose();

    const Action<Vector2>& SFSizeAction() const { return m_SFSizeAction; }
    void setSFSizeAction(Action<Vector2> action) { m_SFSizeAction = std::move(action); }

    const std::vector<SFLayoutData>& layoutData() const { return curLayoutData; }
    const std::vector<Ref<PmrImageLoader>>& imageLoaders() const { return imgLoaderList; }
    const std::vector<SFLayoutVOffset>& lineOffsets() const { return vOffsetCache; }
    bool isPureImageText() const { return isPureImgTxt; }
    Vector2 newSize() const { return newRectSize; }
    bool openAutoVOffset() const { return OpenAutoVOffset; }

    bool OpenTest = false;
    bool useOriginalSize = false;
    TextAlignment alignment = TextAlignment::TopLeft; ///< Given to the text at initialisation.

protected:
    void OnDestroy() override;

private:
    void ReleaseLoaders();
    Ref<PmrImageLoader> TakeLoader();
    void BuildLayoutData();
    void WriteGapText();
    void PlaceImages();
    void BuildLineOffsets();
    float FirstInLineX(float imageWidth, float a, float x0) const;
    SFLayoutVOffset* FindOffset(int line);

    Ref<MeshText> mTextMeshText;
    Ref<RectTransform> mTextMeshTextRect;
    Vector2 originRectSize;
    Vector2 newRectSize;
    std::vector<SFLayoutData> curLayoutData;
    std::string sfContent;
    Ref<SceneObject> tempImgTemplate;
    std::vector<Ref<PmrImageLoader>> imgLoaderQueue;
    std::vector<Ref<PmrImageLoader>> imgLoaderList;
    bool OpenAutoVOffset = false;
    std::vector<SFLayoutVOffset> vOffsetCache; ///< By line, looked up by number.
    Action<Vector2> m_SFSizeAction;
    bool isPureImgTxt = false;
    bool HasInit = false;
    std::string m_Scratch;     ///< The text being rewritten, kept for its storage.
    std::string m_LinkScratch; ///< One link text being looked for.
};

/// Turns a content text and its image descriptions into a laid-out text.
class SFLayoutUtils
{
public:
    static void SFLayoutFormat(PmrSFLayoutBehaviour& behaviour, std::string_view content, const SFLayoutData& data);
    static void SFLayoutFormat(PmrSFLayoutBehaviour& behaviour, std::string_view content);
    static void SFLayoutFormat(PmrSFLayoutBehaviour& behaviour, std::string_view content, std::string_view assetTag);
    static void SFLayoutFormat(PmrSFLayoutBehaviour& behaviour, std::string_view content, std::string_view assetTag,
                               Vector2 imgSize);
    static void SFLayoutFormat(PmrSFLayoutBehaviour& behaviour, std::string_view content, std::string_view assetTag,
                               float xOffset);
    static void SFLayoutFormat(PmrSFLayoutBehaviour& behaviour, std::string_view content, std::string_view assetTag,
                               float xOffset, float yOffset);
    /// One record per placeholder, in order; another count shows the content as it stands.
    static void SFLayoutFormat(PmrSFLayoutBehaviour& behaviour, std::string_view content,
                               std::span<const SFLayoutData> dataAry);
    /// Content with mail image tags "<Img=name,width,height[,yOffset]>"; a tag with fewer values, or values that are
    /// no whole numbers, raises `FormatError`.
    static void SFLayoutMailFormat(PmrSFLayoutBehaviour& behaviour, std::string_view content,
                                   std::string_view assetTag);
    /// Raises `ArgumentError` for no callback.
    static void SFLayoutSizeAction(PmrSFLayoutBehaviour& behaviour, Action<Vector2> sizeAction);
};

} // namespace Palomir
