#pragma once

#include "Engine/Canvas/RawImage.h"
#include "Engine/Web/WebRequest.h"
#include "FileSystem/Runtime/Files/PmrFileSystem.h"
#include "Tween/Tween.h"

namespace Palomir
{

/// Downloads a PNG or JPEG picture into a raw image, one load at a time. A load that fails is logged and tried a few
/// more times; after that the image stays as it was and nobody is called. Deactivating the object abandons the load.
class PmrRawImageLoader : public Behaviour
{
    PMR_DESCRIBED;

public:
    static constexpr int k_MaxRetries = 3;
    static constexpr float k_RetryDelaySeconds = 1.0f; ///< Real time.

    /// Called each time a picture has been put into the image.
    Action<> loadCompleteCallBack;

    bool isSetNativeSize = false;
    float fadeTime = 0.0f;          ///< Seconds to fade in from transparent; 0 or less shows the picture at once.
    Color fadeColor = Color::white; ///< Where the fade ends.

    /// Loads from the authored path.
    void LoadRawImage();
    /// Loads from a URL or a file's path.
    void LoadRawImage(std::string path);
    void LoadRawImage(std::string path, Action<> onComplete);

    /// Starts the load again, without granting it new retries.
    void OnLoadError(std::string path);

    void SetColor(Color color);
    void SetAlpha(float alpha);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StartLoad(std::string url);
    Routine Load(std::string url);
    void Show(const Ref<Texture>& texture);
    void FadeIn();
    Color color() const { return m_RawImage->color; }

    PathType m_PathType = PathType::streamingAsset;
    std::string m_SubPath;
    bool m_DisableImageOnAwake = true;
    bool m_LoadOnStart = true;
    Ref<RawImage> m_RawImage; ///< By default the one on the same object.
    bool m_AbortWebRequestOnDestroy = true;

    RoutineHandle m_LoadRoutine;
    Ref<WebRequest> m_EngineWebRequest;
    Tween m_ColorTween;
    int m_RetriesLeft = k_MaxRetries;
};

} // namespace Palomir
