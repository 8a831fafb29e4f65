#include "GUI/Runtime/Images/PmrRawImageLoader.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Engine/Rendering/ImageDecoder.h"
#include "Tween/Tweens.h"

#include <utility>

namespace Palomir
{

PMR_REFLECT(PmrRawImageLoader, Behaviour)
{
    PMR_FIELD(m_PathType);
    PMR_FIELD(m_SubPath);
    PMR_FIELD(m_DisableImageOnAwake);
    PMR_FIELD(m_LoadOnStart);
    PMR_FIELD(isSetNativeSize);
    PMR_FIELD(fadeTime);
    PMR_FIELD(fadeColor);
    PMR_FIELD(m_RawImage);
    PMR_FIELD(m_AbortWebRequestOnDestroy);
    PMR_RUNTIME_FIELD(m_EngineWebRequest);
}

namespace
{

/// The picture that a finished request has brought; or empty, with the reason logged.
Ref<Texture> ReadTexture(const WebRequest& request)
{
    std::string reason = request.error();
    if (request.result() == WebResult::Success)
    {
        try
        {
            return ImageDecoder::Decode(request.data());
        }
        catch (const FormatError& error)
        {
            reason = error.what();
        }
    }
    PmrDebug::LogError("加载失败: " + reason);
    return nullptr;
}

} // namespace

void PmrRawImageLoader::Awake()
{
    if (!m_RawImage)
    {
        m_RawImage = GetComponent<RawImage>();
    }
    if (m_RawImage && m_DisableImageOnAwake)
    {
        m_RawImage->setEnabled(false);
    }
}

void PmrRawImageLoader::Start()
{
    if (m_LoadOnStart)
    {
        LoadRawImage();
    }
}

void PmrRawImageLoader::OnDestroy()
{
    m_ColorTween.Kill();
    StopRoutine(m_LoadRoutine);
    if (const Ref<WebRequest> request = std::exchange(m_EngineWebRequest, nullptr);
        request && m_AbortWebRequestOnDestroy)
    {
        request->Dispose();
    }
}

void PmrRawImageLoader::LoadRawImage()
{
    LoadRawImage(PmrFileSystem::GetUrl(m_PathType, m_SubPath));
}

void PmrRawImageLoader::LoadRawImage(std::string path)
{
    m_RetriesLeft = k_MaxRetries;
    StartLoad(std::move(path));
}

void PmrRawImageLoader::LoadRawImage(std::string path, Action<> onComplete)
{
    loadCompleteCallBack = std::move(onComplete);
    LoadRawImage(std::move(path));
}

void PmrRawImageLoader::OnLoadError(std::string path)
{
    StartLoad(std::move(path));
}

void PmrRawImageLoader::SetColor(Color color)
{
    m_RawImage->color = color;
}

void PmrRawImageLoader::SetAlpha(float alpha)
{
    m_RawImage->color.a = alpha;
}

void PmrRawImageLoader::StartLoad(std::string url)
{
    StopRoutine(m_LoadRoutine);
    if (m_EngineWebRequest)
    {
        m_EngineWebRequest->Dispose();
    }
    m_LoadRoutine = StartRoutine(Load(std::move(url)));
}

Routine PmrRawImageLoader::Load(std::string url)
{
    m_EngineWebRequest = WebRequest::Get(url);
    co_await m_EngineWebRequest->Send();

    const Ref<WebRequest> request = std::exchange(m_EngineWebRequest, nullptr);
    const Ref<Texture> texture = ReadTexture(*request);
    request->Dispose();
    if (texture)
    {
        Show(texture);
    }
    else if (m_RetriesLeft > 0)
    {
        --m_RetriesLeft;
        co_await WaitRealSeconds(k_RetryDelaySeconds);
        OnLoadError(url);
    }
}

void PmrRawImageLoader::Show(const Ref<Texture>& texture)
{
    if (!m_RawImage)
    {
        return;
    }
    m_RawImage->texture = texture;
    if (isSetNativeSize)
    {
        m_RawImage->SetNativeSize();
    }
    m_RawImage->setEnabled(true);
    if (fadeTime > 0)
    {
        FadeIn();
    }
    loadCompleteCallBack.InvokeIfSet();
}

void PmrRawImageLoader::FadeIn()
{
    SetColor({1, 1, 1, 0});
    m_ColorTween.Kill();
    m_ColorTween =
        Tweens::To(Bind(this, &PmrRawImageLoader::color), Bind(this, &PmrRawImageLoader::SetColor), fadeColor, fadeTime)
            .SetTarget(m_RawImage);
}

} // namespace Palomir
