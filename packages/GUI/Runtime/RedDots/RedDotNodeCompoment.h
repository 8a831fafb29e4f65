#pragma once

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Scenes/Behaviour.h"
#include "TextMesh/MeshText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

/// A badge that belongs to the game's red-dot tree directly: the game code installs the static hooks through which it
/// binds itself to a client key and to server red points, and the hooks then set its counts. The dot shows while the
/// client count is positive or a server red point is set. It binds when created and unbinds when destroyed; a missing
/// hook skips its step.
class RedDotNodeCompoment : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// The hooks, each empty until the game code installs it.
    static Action<Ref<RedDotNodeCompoment>>& RegisterAutoBind();
    static Action<Ref<RedDotNodeCompoment>>& UnRegisterAutoBind();
    static Action<Ref<RedDotNodeCompoment>>& RegisterServerRedPointAutoBind();
    static Action<Ref<RedDotNodeCompoment>>& UnRegisterServerRedPointAutoBind();
    /// The current client count of a key.
    static Func<std::int32_t(std::string_view)>& GetRedDotNum();

    void Bind();
    /// Drops both red-point lists when asked.
    void UnBind(bool isResetRedPoints);
    /// Rebinds under a new key and lists; an absent list stays absent. With neither a key nor an id, hides the dot.
    void CustomSet(std::string key, std::optional<std::vector<std::int32_t>> redPoints,
                   std::optional<std::vector<std::int32_t>> systemRedPoints);
    /// The client count; while a server red point is set the dot stays, and the count taken is at least 1.
    void SetRedDotNum(std::int32_t num);
    void SetServerRedDotNum(std::int32_t num);
    /// Shows a count without touching either flag.
    void SetCustomRedDotNum(std::int32_t num);
    void SetNumText(std::string_view text);
    void SetRedDotImgVis(bool isShow);
    void DoVisible();
    /// Hides the dot and empties the label.
    void DoUnVisible();

    bool CurIsShowServerRedPoint() const { return _curIsShowServerRedPoint; }
    /// Whether the dot is shown at full scale.
    bool CurIsShowRed() const;

    std::string Key;
    std::optional<std::vector<std::int32_t>> RedPoints;
    std::optional<std::vector<std::int32_t>> SystemRedPoints;
    Ref<RectTransform> Pic;
    Ref<MeshText> Num;
    bool ShowNum = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool HasRedPoints() const;
    /// Empty below 2, else the decimal count.
    void WriteNum(std::int32_t num);

    bool _curIsShowClineRedPoint = false;
    bool _curIsShowServerRedPoint = false;
};

} // namespace Palomir
