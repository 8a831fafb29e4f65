/*
 * Lays images into the sentences of a mesh text by giving each one a gap and then placing a pooled
 * image loader over that gap. The SFLayoutUtils functions turn placeholders or mail tags into
 * links, store one record per image in the behaviour and call setText, which runs the layout steps
 * in a fixed order. Each step reads what the one before left behind: link positions from the first
 * layout, characters from the layout with gaps, and finally the line table for vertical offsets.
 * curLayoutData carries the images between the steps, while imgLoaderList and imgLoaderQueue hold
 * the loaders in use and those waiting. InitSFBehaviour must run first, since setText does nothing
 * without a text component.
 */
#include "GUI/Runtime/Text/PmrSFLayoutBehaviour.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Base/Text/Parse.h"
#include "Base/Text/Regex.h"
#include "Base/Text/Strings.h"
#include "Base/Text/Unicode.h"
#include "Engine/Scenes/Instantiate.h"
#include "FileSystem/Runtime/Lookup/PmrAssetPathLookup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Palomir
{

PMR_REFLECT(SFLayoutData)
{
    PMR_FIELD(ImgPath);
    PMR_FIELD(AssetTag);
    PMR_FIELD(ImgSize);
    PMR_FIELD(XOffset);
    PMR_FIELD(YOffset);
    PMR_FIELD(LeftPadding);
    PMR_FIELD(RightPadding);
    PMR_FIELD(YTopPos);
    PMR_FIELD(firstCharactIndex);
    PMR_FIELD(linkTxtLength);
    PMR_FIELD(trueFirstLinkTxtIndex);
}

PMR_REFLECT(SFLayoutVOffset)
{
    PMR_FIELD(line);
    PMR_FIELD(OffsetTop);
    PMR_FIELD(OffsetBottom);
    PMR_FIELD(VOffset);
}

// HasInit is not listed, and the first InitSFBehaviour overwrites mTextMeshText, mTextMeshTextRect
// and originRectSize whatever values they were given.
PMR_REFLECT(PmrSFLayoutBehaviour, Behaviour)
{
    PMR_FIELD(mTextMeshText);
    PMR_FIELD(mTextMeshTextRect);
    PMR_FIELD(originRectSize);
    PMR_FIELD(OpenTest);
    PMR_FIELD(useOriginalSize);
    PMR_FIELD(alignment);
    PMR_FIELD(OpenAutoVOffset);
}

namespace
{

constexpr float k_DefaultImageSide = 32.0f;
// Only storage reserved up front, not a limit: the vectors grow with more images.
constexpr int k_InitialCapacity = 2;
// Unicode does not class this character as white space, so PlaceImages has to exclude it by its
// own test.
constexpr char32_t k_ZeroWidthSpace = 0x200B;

/// The gap an image takes in the text.
float GapWidth(const SFLayoutData& data)
{
    // An offset counts on both sides: an image 32 wide with XOffset 4 takes 40. Without an offset,
    // paddings of 2 and 3 make it 37.
    return data.XOffset != 0 ? data.ImgSize.x + 2 * data.XOffset
                             : data.ImgSize.x + data.LeftPadding + data.RightPadding;
}

/// The space before an image: its offset, else its left padding.
float LeadOf(const SFLayoutData& data)
{
    return data.XOffset != 0 ? data.XOffset : data.LeftPadding;
}

// WriteGapText searches for exactly the string built here, so both the placeholders and the search
// must go through this function; a change in only one place would leave links unreplaced.
void AppendLinkText(std::string& text, std::string_view name)
{
    text += "<link=";
    text += SFLayoutConst::SFLayoutLinkId;
    text += '>';
    text += name;
    text += "</link>";
}

/// The byte just past the markup that made character `info` of `markup`.
std::size_t EndOfCharacter(std::string_view markup, const MeshTextCharacterInfo& info)
{
    // The index counts bytes of the markup, not characters; a negative one is read as the start.
    auto position = static_cast<std::size_t>(std::max(info.index, 0));
    if (position >= markup.size())
    {
        return markup.size();
    }
    if (markup[position] == '<')
    {
        // A character made by a tag ("<br>") ends with it.
        const std::size_t close = markup.find('>', position);
        return close == std::string_view::npos ? markup.size() : close + 1;
    }
    // Moves past the whole code point, so that a tag inserted here cannot split a character of
    // several bytes.
    NextCodePoint(markup, position);
    return position;
}

/// The rectangle of the loader's image: the loader's own until it has woken and found its image.
Ref<RectTransform> ImageRect(const PmrImageLoader& loader)
{
    const Ref<Image> image = loader.targetImage();
    return image ? image->rectTransform() : RectTransform::Of(loader);
}

const Regex& PlaceholderPattern()
{
    // The lazy group stops at the first closing brace, so "{a}{b}" gives two matches and not one
    // that spans both.
    static const Regex pattern(R"(\{(.*?)\})");
    return pattern;
}

const Regex& MailImagePattern()
{
    static const Regex pattern(R"(\<Img=(.*?)\>)");
    return pattern;
}

} // namespace

// Set up.

void PmrSFLayoutBehaviour::InitSFBehaviour(std::string content)
{
    sfContent = std::move(content);
    // Later calls keep the components found by the first one. They only put the rectangle back to
    // its first size, because an image-only text may have resized it and wrapping is measured
    // against originRectSize.
    if (HasInit)
    {
        if (mTextMeshTextRect)
        {
            mTextMeshTextRect->SetSize(originRectSize);
        }
        return;
    }
    HasInit = true;
    mTextMeshText = GetComponent<MeshText>();
    mTextMeshTextRect = RectTransform::Of(*this);
    if (mTextMeshText)
    {
        mTextMeshText->setAlignment(alignment);
    }
    // Measured once, before any layout changes the rectangle; PlaceImages uses it as the width at
    // which images wrap.
    originRectSize = mTextMeshTextRect->rect().size();
    newRectSize = {0, 0};
    curLayoutData.clear();
    curLayoutData.reserve(k_InitialCapacity);
    // Without this child there is no template: TakeLoader then has nothing to clone, and the text
    // still gets its gaps but no images over them.
    const Ref<Transform> image = transform()->Find("Image");
    tempImgTemplate = image ? image->sceneObject() : nullptr;
    imgLoaderQueue.reserve(k_InitialCapacity);
    imgLoaderList.reserve(k_InitialCapacity);
}

void PmrSFLayoutBehaviour::SetDefault()
{
    // Clears the result of an earlier layout, so that isPureImageText and newSize do not report
    // the previous content.
    isPureImgTxt = false;
    newRectSize = {0, 0};
    ReleaseLoaders();
    if (mTextMeshText)
    {
        mTextMeshText->setText(sfContent);
    }
    if (!sfContent.empty())
    {
        if (mTextMeshText)
        {
            mTextMeshText->ForceMeshUpdate(true);
        }
        // The callback receives {0, 0} here, whereas SetDefaultNoRefresh passes the rectangle's
        // current size. Empty content calls it in neither.
        if (m_SFSizeAction)
        {
            m_SFSizeAction(newRectSize);
        }
    }
}

void PmrSFLayoutBehaviour::SetDefaultNoRefresh()
{
    isPureImgTxt = false;
    newRectSize = GetTxtSize();
    ReleaseLoaders();
    if (!sfContent.empty())
    {
        if (mTextMeshText)
        {
            mTextMeshText->setText(sfContent);
        }
        if (m_SFSizeAction)
        {
            m_SFSizeAction(newRectSize);
        }
    }
}

void PmrSFLayoutBehaviour::SetCustomData(const SFLayoutData& data, int count)
{
    // A negative count gives no records instead of turning into a huge unsigned size.
    curLayoutData.assign(static_cast<std::size_t>(std::max(count, 0)), data);
    for (SFLayoutData& record : curLayoutData)
    {
        if (record.AssetTag.empty())
        {
            record.AssetTag = SFLayoutConst::DefaultAssetTag;
        }
    }
    // Every record has the same size here, so line offsets start switched off; PlaceImages may
    // still switch them on for an image that follows a line break.
    OpenAutoVOffset = false;
}

void PmrSFLayoutBehaviour::SetCustomDataAry(std::span<const SFLayoutData> dataAry)
{
    curLayoutData.assign(dataAry.begin(), dataAry.end());
    for (SFLayoutData& record : curLayoutData)
    {
        if (record.AssetTag.empty())
        {
            record.AssetTag = SFLayoutConst::DefaultAssetTag;
        }
        // One size that differs from the first is enough: with heights 32, 32 and 48 the third
        // record switches the line offsets on.
        if (record.ImgSize != curLayoutData.front().ImgSize)
        {
            OpenAutoVOffset = true;
        }
    }
}

// The text component's side.

const std::string& PmrSFLayoutBehaviour::Text() const
{
    // Static, so that the returned reference stays valid when there is no text component.
    static const std::string s_Empty;
    return mTextMeshText ? mTextMeshText->text() : s_Empty;
}

TextAlignment PmrSFLayoutBehaviour::Alignment() const
{
    return mTextMeshText ? mTextMeshText->alignment() : alignment;
}

void PmrSFLayoutBehaviour::setAlignment(TextAlignment value)
{
    // Changes the text component only; the `alignment` field keeps its value, and before
    // initialisation the call has no effect.
    if (mTextMeshText)
    {
        mTextMeshText->setAlignment(value);
    }
}

float PmrSFLayoutBehaviour::PreferredWidth() const
{
    return mTextMeshText ? mTextMeshText->preferredWidth() : 0.0f;
}

float PmrSFLayoutBehaviour::PreferredHeight() const
{
    return mTextMeshText ? mTextMeshText->preferredHeight() : 0.0f;
}

Vector2 PmrSFLayoutBehaviour::GetTxtSize() const
{
    return mTextMeshTextRect ? mTextMeshTextRect->rect().size() : Vector2();
}

void PmrSFLayoutBehaviour::Dispose()
{
    // OnDestroy also comes here, possibly for a behaviour that was never given content.
    if (!HasInit)
    {
        return;
    }
    // setText returns as soon as the text is empty, so no layout runs on the records cleared
    // below.
    setText("");
    curLayoutData.clear();
    vOffsetCache.clear();
}

void PmrSFLayoutBehaviour::OnDestroy()
{
    Dispose();
}

// Laying the images in.

void PmrSFLayoutBehaviour::setText(std::string value)
{
    if (!mTextMeshText)
    {
        return;
    }
    mTextMeshText->setText(std::move(value));
    if (mTextMeshText->text().empty())
    {
        return;
    }
    // The link table that BuildLayoutData reads describes the new text only after this update.
    mTextMeshText->ForceMeshUpdate(true);
    // Must come before BuildLayoutData, which takes its loaders from the queue filled here.
    ReleaseLoaders();
    BuildLayoutData();
    WriteGapText();
    PlaceImages();
    // Tested only after PlaceImages, because that step can switch the flag on.
    if (OpenAutoVOffset)
    {
        BuildLineOffsets();
    }
    if (isPureImgTxt)
    {
        // The measured height can be negative, since each wrapped image is moved down by its
        // height: 16 - 32 gives -16, used as 16.
        newRectSize = {std::abs(newRectSize.x), std::abs(newRectSize.y)};
        mTextMeshTextRect->SetSize(newRectSize);
        if (m_SFSizeAction)
        {
            m_SFSizeAction(newRectSize);
        }
    }
}

void PmrSFLayoutBehaviour::ReleaseLoaders()
{
    for (const Ref<PmrImageLoader>& loader : imgLoaderList)
    {
        if (loader)
        {
            // Hidden at once; PlaceImages shows a loader again only after giving it its new
            // position.
            loader->sceneObject()->SetActive(false);
            imgLoaderQueue.push_back(loader);
        }
    }
    imgLoaderList.clear();
}

Ref<PmrImageLoader> PmrSFLayoutBehaviour::TakeLoader()
{
    // The loader released first is reused first. Empty references in the queue are dropped on the
    // way, and a clone is made only when no usable loader is left.
    while (!imgLoaderQueue.empty())
    {
        Ref<PmrImageLoader> loader = imgLoaderQueue.front();
        imgLoaderQueue.erase(imgLoaderQueue.begin());
        if (loader)
        {
            return loader;
        }
    }
    if (!tempImgTemplate)
    {
        return nullptr;
    }
    const Ref<SceneObject> clone = Instantiate(tempImgTemplate, transform());
    return clone->GetComponent<PmrImageLoader>();
}

void PmrSFLayoutBehaviour::BuildLayoutData()
{
    const MeshTextInfo& info = mTextMeshText->textInfo();
    // k counts the image links alone and is the index of their record; `link` also runs over links
    // of other kinds.
    int k = 0;
    int removedLength = 0;
    for (int link = 0; link < info.linkCount; ++link)
    {
        const MeshTextLinkInfo& entry = info.linkInfo[link];
        // Links with another id stay in the text, so their length must not enter removedLength. A
        // link that starts past the last character is skipped too.
        if (entry.linkId != SFLayoutConst::SFLayoutLinkId || entry.linkTextfirstCharacterIndex >= info.characterCount)
        {
            continue;
        }
        if (static_cast<int>(curLayoutData.size()) <= k)
        {
            // Without a record to copy the image takes the defaults.
            curLayoutData.push_back(curLayoutData.empty() ? SFLayoutData{} : curLayoutData.back());
        }
        SFLayoutData& record = curLayoutData[k];
        record.ImgPath.assign(entry.linkText);
        record.firstCharactIndex = entry.linkTextfirstCharacterIndex;
        record.linkTxtLength = entry.linkTextLength;
        // For "a{gold}b{gem}" the rendered text is "agoldbgem", with links at 1 and 6. The first
        // keeps 1; the second becomes 6 - 4 = 2, its place in "ab" once the names are gone.
        record.trueFirstLinkTxtIndex = record.firstCharactIndex - removedLength;
        removedLength += record.linkTxtLength;
        if (record.ImgSize.x <= 0 || record.ImgSize.y <= 0)
        {
            record.ImgSize = {k_DefaultImageSide, k_DefaultImageSide};
        }
        // The centre of the image above its base: a height of 32 with YOffset 4 gives 20.
        record.YTopPos = record.YOffset + record.ImgSize.y * 0.5f;
        if (const Ref<PmrImageLoader> loader = TakeLoader())
        {
            imgLoaderList.push_back(loader);
            const std::string_view tag =
                record.AssetTag.empty() ? SFLayoutConst::DefaultAssetTag : std::string_view(record.AssetTag);
            loader->SetSprite(PmrAssetPathLookup::Instance()->LookupAssetPath(tag, record.ImgPath).value_or(""));
            ImageRect(*loader)->SetSize(record.ImgSize);
        }
        ++k;
    }
    // Records beyond the links keep their values but stand for no image.
    curLayoutData.resize(static_cast<std::size_t>(k));
}

void PmrSFLayoutBehaviour::WriteGapText()
{
    // Each record's link text, in order, gives way to its own gap: two records of one image name keep their widths.
    const std::string& current = mTextMeshText->text();
    m_Scratch.clear();
    // The search resumes behind the last replaced link, so a repeated image name matches its next
    // occurrence and not the same one again.
    std::size_t from = 0;
    std::string& link = m_LinkScratch;
    for (const SFLayoutData& record : curLayoutData)
    {
        link.clear();
        AppendLinkText(link, record.ImgPath);
        const std::size_t found = current.find(link, from);
        if (found == std::string::npos)
        {
            // The link stays in the text and `from` does not move, so later records can still be
            // found.
            continue;
        }
        m_Scratch.append(current, from, found - from);
        m_Scratch += "<space=";
        // fmt writes a float with a point whatever the locale, so 37.5 becomes "37.5" and the tag
        // stays readable.
        fmt::format_to(std::back_inserter(m_Scratch), "{}", GapWidth(record));
        m_Scratch += '>';
        from = found + link.size();
    }
    m_Scratch.append(current, from);
    // `current` must not be read after this call, which replaces the text it was taken from.
    mTextMeshText->setText(m_Scratch);
    mTextMeshText->ForceMeshUpdate(true);
    // Only now does the layout lack the image names, so a count of 0 means that the text holds
    // nothing but images.
    isPureImgTxt = mTextMeshText->textInfo().characterCount == 0;
}

float PmrSFLayoutBehaviour::FirstInLineX(float imageWidth, float a, float x0) const
{
    // Reads the component's alignment, not the `alignment` field. Values without a case, among
    // them the default TopLeft, start at 0.
    switch (mTextMeshText->alignment())
    {
    case TextAlignment::Left:
        return x0;
    case TextAlignment::Center:
        return x0 + a;
    case TextAlignment::Right:
        return originRectSize.x - imageWidth;
    default:
        return 0.0f;
    }
}

void PmrSFLayoutBehaviour::PlaceImages()
{
    const MeshTextInfo& info = mTextMeshText->textInfo();
    newRectSize = {0, 0};
    Vector2 target{0, 0};

    // Width of the content, needed to centre it: the sum of all images in an image-only text,
    // otherwise the widest line counted over its visible characters.
    float contentWidth = 0.0f;
    if (isPureImgTxt)
    {
        for (const SFLayoutData& record : curLayoutData)
        {
            contentWidth +=
                record.ImgSize.x + (record.XOffset != 0 ? record.XOffset : record.LeftPadding + record.RightPadding);
        }
    }
    else
    {
        for (int line = 0; line < info.lineCount; ++line)
        {
            const MeshTextLineInfo& entry = info.lineInfo[line];
            float sum = 0.0f;
            for (int i = entry.firstCharacterIndex; i <= entry.lastCharacterIndex; ++i)
            {
                const MeshTextCharacterInfo& character = info.characterInfo[i];
                if (!IsWhiteSpace(character.character) && character.character != k_ZeroWidthSpace)
                {
                    sum += character.xAdvance - character.origin;
                }
            }
            contentWidth = std::max(contentWidth, sum);
        }
    }
    // The margin left on each side: a rectangle 200 wide with content 120 wide gives 40.
    const float x0 = (originRectSize.x - contentWidth) / 2;

    for (std::size_t i = 0; i < curLayoutData.size(); ++i)
    {
        const SFLayoutData& record = curLayoutData[i];
        const float a = LeadOf(record);
        Vector2 position;
        // Places an image directly after the previous one, so it needs i > 0. With the previous
        // image at 10 and 32 wide and a lead of 4, x is 46; a 32 wide image then ends at 78 and
        // wraps if the rectangle is 78 wide or less.
        const auto follow = [&] {
            const SFLayoutData& previous = curLayoutData[i - 1];
            position = {target.x + a + previous.ImgSize.x, target.y};
            bool wrapped = false;
            if (record.ImgSize.x + position.x >= originRectSize.x)
            {
                position.x = FirstInLineX(previous.ImgSize.x, a, x0);
                position.y -= record.ImgSize.y;
                wrapped = true;
            }
            return wrapped;
        };
        // No character stands before such an image, so there is none to measure from.
        const bool opensText = record.trueFirstLinkTxtIndex < 1 || info.characterCount == 0;
        if (opensText)
        {
            bool wrapped = false;
            if (i == 0)
            {
                position = {FirstInLineX(record.ImgSize.x, a, x0), record.YTopPos};
            }
            else
            {
                wrapped = follow();
            }
            if (isPureImgTxt)
            {
                const float right = position.x + a + record.ImgSize.x;
                if (right > newRectSize.x)
                {
                    newRectSize = {right, record.YOffset + position.y};
                }
                // A wrapped row means the images have used up the line, so the full original width
                // is reported.
                if (wrapped)
                {
                    newRectSize.x = originRectSize.x;
                }
            }
        }
        else if (i > 0 && curLayoutData[i - 1].trueFirstLinkTxtIndex == record.trueFirstLinkTxtIndex)
        {
            // Equal indices mean that no character lies between the two images, so this one
            // continues from its neighbour.
            follow();
        }
        else
        {
            // Index of the last character before the image. Both operands are at least 1 here, so
            // it cannot fall below 0, and the minimum keeps it inside the laid-out text.
            const int before = std::min(record.trueFirstLinkTxtIndex, info.characterCount) - 1;
            const MeshTextCharacterInfo& c = info.characterInfo[before];
            if (c.character == U'\n')
            {
                // After a line break the image opens a new line, so x is only its lead and not the
                // end of the previous character.
                position = {a, c.bottomRight.y + record.YOffset};
                OpenAutoVOffset = true;
            }
            else if (IsWhiteSpace(c.character) || IsPunctuation(c.character))
            {
                position = {c.bottomRight.x + a, record.YTopPos};
            }
            else
            {
                position = {c.bottomRight.x + a, c.topRight.y + record.YTopPos};
            }
            newRectSize.x = std::min(originRectSize.x, position.x + a + record.ImgSize.x);
        }
        // The next image continues from here if it follows without text between.
        target = position;
        if (i < imgLoaderList.size())
        {
            const Ref<PmrImageLoader>& loader = imgLoaderList[i];
            ImageRect(*loader)->anchoredPosition = position;
            loader->sceneObject()->SetActive(true);
        }
    }
}

SFLayoutVOffset* PmrSFLayoutBehaviour::FindOffset(int line)
{
    for (SFLayoutVOffset& entry : vOffsetCache)
    {
        if (entry.line == line)
        {
            return &entry;
        }
    }
    return nullptr;
}

void PmrSFLayoutBehaviour::BuildLineOffsets()
{
    // Reserves only while the cache has no storage; clear() keeps that storage for later layouts.
    if (vOffsetCache.capacity() == 0)
    {
        vOffsetCache.reserve(curLayoutData.size());
    }
    vOffsetCache.clear();
    const MeshTextInfo& info = mTextMeshText->textInfo();
    if (info.characterCount == 0)
    {
        return;
    }
    const float spacing = mTextMeshText->lineSpacing();
    const float size = mTextMeshText->fontSize();
    const int lastLine = info.lineCount - 1;
    for (const SFLayoutData& record : curLayoutData)
    {
        // The same character before the image that PlaceImages measures from, or the first
        // character for an image that opens the text.
        const int index =
            record.trueFirstLinkTxtIndex < 1 ? 0 : std::min(record.trueFirstLinkTxtIndex, info.characterCount) - 1;
        const MeshTextCharacterInfo& c = info.characterInfo[index];
        const int line = c.lineNumber;
        float overhang = 0.0f;
        if (c.character == U'\n')
        {
            // With no spacing the spacing term is 0, not 0 / 0.
            const float lines = spacing != 0 ? std::ceil((record.ImgSize.y + std::abs(record.YOffset)) / spacing) : 1;
            // With height 32, no YOffset, spacing 10 and font size 20, lines is 4 and the overhang
            // 10 * 3 - 20 = 10.
            overhang = spacing * (lines - 1) - size;
        }
        else
        {
            // With YTopPos 16, height 32 and a character reaching from 0 to 10, this gives 16 + 10
            // - 32 - 0 = -6.
            overhang = record.YTopPos + c.topRight.y - record.ImgSize.y - c.bottomRight.y;
        }
        SFLayoutVOffset entry{line, record.YTopPos, 0, 0};
        // Another image has already made an entry for this line: the larger top offset wins, and
        // the overhang may not rise above 0.
        if (const SFLayoutVOffset* existing = FindOffset(line))
        {
            entry = *existing;
            entry.OffsetTop = std::max(entry.OffsetTop, record.YTopPos);
            overhang = std::min(overhang, 0.0f);
        }
        entry.OffsetBottom = overhang;
        entry.VOffset = overhang;
        if (line > 0 && line != lastLine)
        {
            if (SFLayoutVOffset* above = FindOffset(line - 1))
            {
                // The line above must make room for this line's top as well as its own bottom: 16
                // and -6 give -22.
                above->VOffset = -(entry.OffsetTop + std::abs(above->OffsetBottom));
            }
            else
            {
                vOffsetCache.push_back({line - 1, 0, 0, -std::abs(entry.OffsetTop)});
            }
        }
        // Looked up afresh because the push_back above may move the entries; `entry` is a copy and
        // so is not affected.
        if (SFLayoutVOffset* stored = FindOffset(line))
        {
            *stored = entry;
        }
        else
        {
            vOffsetCache.push_back(entry);
        }
    }

    // Each line's offset goes in after its last character, found through the line table.
    const std::string& current = mTextMeshText->text();
    m_Scratch.clear();
    std::size_t from = 0;
    for (int line = 0; line < info.lineCount; ++line)
    {
        const MeshTextLineInfo& entry = info.lineInfo[line];
        const SFLayoutVOffset* offset = FindOffset(line);
        // Nothing is lost by skipping: `from` stays put, and the next append copies this line's
        // text as well.
        if (offset == nullptr || entry.characterCount == 0)
        {
            continue;
        }
        // Never before `from`, since the length subtracted below is unsigned and would wrap
        // around.
        const std::size_t end = std::max(EndOfCharacter(current, info.characterInfo[entry.lastCharacterIndex]), from);
        m_Scratch.append(current, from, end - from);
        m_Scratch += "<voffset=";
        fmt::format_to(std::back_inserter(m_Scratch), "{}", offset->VOffset);
        m_Scratch += '>';
        from = end;
    }
    m_Scratch.append(current, from);
    m_Scratch += SFLayoutConst::SFLayoutEndVoffset;
    mTextMeshText->setText(m_Scratch);
    mTextMeshText->ForceMeshUpdate(true);
}

// The format operations.

namespace
{

/// The content with each placeholder made a link; gives the number of placeholders.
int ReplacePlaceholders(std::string_view content, std::string& replaced)
{
    int count = 0;
    // Start of the content not yet copied; whatever lies between two matches goes over unchanged.
    std::size_t from = 0;
    while (const std::optional<Regex::Match> match = PlaceholderPattern().Find(content, from))
    {
        replaced.append(content, from, match->index - from);
        AppendLinkText(replaced, match->groups[1]);
        from = match->index + match->value().size();
        ++count;
        if (match->value().empty())
        {
            break;
        }
    }
    replaced.append(content.substr(from));
    return count;
}

} // namespace

void SFLayoutUtils::SFLayoutFormat(PmrSFLayoutBehaviour& behaviour, std::string_view content, const SFLayoutData& data)
{
    // Has to come before setText, which needs the text component found here, and also before the
    // fallback, which shows the content stored here.
    behaviour.InitSFBehaviour(std::string(content));
    std::string replaced;
    const int count = ReplacePlaceholders(content, replaced);
    if (count == 0)
    {
        behaviour.SetDefault();
        return;
    }
    // The records must be in place before setText, because BuildLayoutData fills in the existing
    // ones and keeps their tag, size and offsets.
    behaviour.SetCustomData(data, count);
    behaviour.setText(std::move(replaced));
}

void SFLayoutUtils::SFLayoutFormat(PmrSFLayoutBehaviour& behaviour, std::string_view content)
{
    // The empty tag of a default record becomes "itemIcon" in SetCustomData.
    SFLayoutFormat(behaviour, content, SFLayoutData{});
}

void SFLayoutUtils::SFLayoutFormat(PmrSFLayoutBehaviour& behaviour, std::string_view content, std::string_view assetTag)
{
    SFLayoutFormat(behaviour, content, SFLayoutData{.AssetTag = std::string(assetTag)});
}

void SFLayoutUtils::SFLayoutFormat(PmrSFLayoutBehaviour& behaviour, std::string_view content, std::string_view assetTag,
                                   Vector2 imgSize)
{
    SFLayoutFormat(behaviour, content, SFLayoutData{.AssetTag = std::string(assetTag), .ImgSize = imgSize});
}

void SFLayoutUtils::SFLayoutFormat(PmrSFLayoutBehaviour& behaviour, std::string_view content, std::string_view assetTag,
                                   float xOffset)
{
    SFLayoutFormat(behaviour, content, SFLayoutData{.AssetTag = std::string(assetTag), .XOffset = xOffset});
}

void SFLayoutUtils::SFLayoutFormat(PmrSFLayoutBehaviour& behaviour, std::string_view content, std::string_view assetTag,
                                   float xOffset, float yOffset)
{
    SFLayoutFormat(behaviour, content,
                   SFLayoutData{.AssetTag = std::string(assetTag), .XOffset = xOffset, .YOffset = yOffset});
}

void SFLayoutUtils::SFLayoutFormat(PmrSFLayoutBehaviour& behaviour, std::string_view content,
                                   std::span<const SFLayoutData> dataAry)
{
    behaviour.InitSFBehaviour(std::string(content));
    std::string replaced;
    const int count = ReplacePlaceholders(content, replaced);
    // Records are matched to placeholders by position alone, so with differing counts no pairing
    // would be reliable.
    if (count == 0 || count != static_cast<int>(dataAry.size()))
    {
        behaviour.SetDefault();
        return;
    }
    behaviour.SetCustomDataAry(dataAry);
    behaviour.setText(std::move(replaced));
}

void SFLayoutUtils::SFLayoutMailFormat(PmrSFLayoutBehaviour& behaviour, std::string_view content,
                                       std::string_view assetTag)
{
    // The behaviour is not touched until all tags are read, so an exception from a bad tag leaves
    // it as it was.
    std::string replaced;
    std::vector<SFLayoutData> records;
    std::size_t from = 0;
    while (const std::optional<Regex::Match> match = MailImagePattern().Find(content, from))
    {
        const std::vector<std::string> values = Split(match->groups[1], ',');
        if (values.size() < 3)
        {
            throw FormatError(Format("The mail image tag \"{0}\" at byte {1} has {2} values, not at least 3",
                                     match->value(), match->index, values.size()));
        }
        SFLayoutData record;
        record.AssetTag = assetTag;
        record.ImgSize = {static_cast<float>(Parse<int>(values[1])), static_cast<float>(Parse<int>(values[2]))};
        // "<Img=gold,48,40,-6>" gives a size of 48 by 40 and YOffset -6, and leaves "{gold}" in
        // the text. Without a fourth value the offset is 0.
        record.YOffset = values.size() > 3 ? static_cast<float>(Parse<int>(values[3])) : 0.0f;
        records.push_back(std::move(record));
        replaced.append(content, from, match->index - from);
        replaced += '{';
        replaced += values[0];
        replaced += '}';
        from = match->index + match->value().size();
    }
    if (records.empty())
    {
        behaviour.InitSFBehaviour(std::string(content));
        behaviour.SetDefaultNoRefresh();
        return;
    }
    replaced.append(content.substr(from));
    // The vector converts to a span, which selects the overload with one record per placeholder;
    // that one then turns the braces into links.
    SFLayoutFormat(behaviour, replaced, records);
}

void SFLayoutUtils::SFLayoutSizeAction(PmrSFLayoutBehaviour& behaviour, Action<Vector2> sizeAction)
{
    // Checked before the assignment, so a refused call keeps the callback that was set earlier.
    if (!sizeAction)
    {
        throw ArgumentError("Error SFLayoyt Action!");
    }
    behaviour.setSFSizeAction(std::move(sizeAction));
}

} // namespace Palomir
