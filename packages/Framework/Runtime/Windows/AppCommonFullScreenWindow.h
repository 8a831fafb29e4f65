#pragma once

#include "Engine/Canvas/Slider.h"
#include "Framework/Runtime/Windows/AppCommonPopupWindow.h"
#include "GUI/Runtime/Images/PmrRawImageLoader.h"

namespace Palomir
{

/// The launcher's window: a background, a progress text and bar, and a button that repairs the installation. It lives
/// in the launcher scene, which assigns all its controls.
class AppCommonFullScreenWindow : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// The window that woke last; empty once that is destroyed.
    static Ref<AppCommonFullScreenWindow> singleton();

    const Ref<SceneObject>& winSceneObject() const { return sceneObject(); }

    /// The callback runs when the background has loaded: never, if that has happened already or fails.
    void ShowWindow(Action<> callback);
    void VisibleWindow(bool visible) const;
    void DestroyWindow() const;

    void SetProgressText(std::string text) const;
    /// From 0 to 100.
    void SetProgress(float value) const;
    /// From 0 to 1.
    void SetProgressPercent(float value) const;

    void OnBackgroundImageLoaded() const;

    /// Asks whether to repair.
    void OnFixBtnClick() const;
    /// Deletes all downloaded content and quits, so that the next start fetches it again.
    static void ConfirmFixGame(Ref<AppCommonPopupWindow> popup);
    static void CancleFixGame(Ref<AppCommonPopupWindow> popup);

    Action<> loadBackgroundImageFinish;

    Ref<SceneObject> root;
    Ref<MeshText> progressText;
    Ref<Slider> progressSlider; ///< Its range is 0 to 100.
    Ref<Button> fixBtn;

protected:
    void Awake() override;

private:
    Ref<PmrRawImageLoader> m_RawImageLoader;
};

} // namespace Palomir
