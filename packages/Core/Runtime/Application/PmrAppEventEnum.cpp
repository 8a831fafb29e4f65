/*
 * Gives reflection the names of the application's events, in the rough order of a session: first
 * install, asset system set-up and update, downloads, loading, server and player connections, then
 * the playable state and its scene. Many stages come as a pair, Begin and End, Enter and Leave or
 * Before and After, and some have a Progress event as well.
 */
#include "Core/Runtime/Application/PmrAppEventEnum.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

// The enumerators are listed by hand, so one that is added to the enum has to be added here too
// before this description includes it.
PMR_REFLECT_ENUM(PmrAppEventEnum, EvtFirstInstallStateBegin, EvtFirstInstallProgress, EvtFirstInstallStateEnd,
                 EvtRequestEntryUrlBegin, EvtRequestEntryUrlEnd, EvtAssetSystemInitializeBegin,
                 EvtAssetSystemInitializeProgress, EvtAssetSystemInitializeEnd, EvtAssetSystemUpdateVersionBegin,
                 EvtAssetSystemUpdateVersionProgress, EvtAssetSystemUpdateVersionEnd, EvtAssetSystemUpdateManifestBegin,
                 EvtAssetSystemUpdateManifestProgress, EvtAssetSystemUpdateManifestEnd, EvtCreateUpdateStateDownloader,
                 EvtUpdateStateDownloaderOnDownloadOver, EvtUpdateStateDownloaderOnDownloadProgress,
                 EvtUpdateStateDownloaderOnDownloadError, EvtUpdateStateDownloaderOnStartDownloadFile,
                 EvtUpdateStateEnter, EvtUpdateStateAssetPackageEnter, EvtUpdateStateAssetPackageLeave,
                 EvtUpdateStateLeave, EvtLoadingStateEnter, EvtLoadingStateProgress, EvtLoadingStateLeave,
                 EvtLoadingStatePreloadRawFileProgress, EvtLoadingStatePreloadTextAssetProgress,
                 EvtLoadingStatePreloadSceneObjectProgress, EvtConnectedToGameServer, EvtDisconnectedFromGameServer,
                 EvtPlayerConnected, EvtPlayerDisconnected, EvtBeforeEnterPlayableState, EvtAfterEnterPlayableState,
                 EvtBeforeLeavePlayableState, EvtAfterLeavePlayableState, EvtBeforeLoadPlayableScene,
                 EvtAfterLoadPlayableScene, EvtBeforeEnterPlayableScene, EvtAfterEnterPlayableScene,
                 EvtBeforeLeavePlayableScene, EvtAfterLeavePlayableScene, EvtBeforeUnLoadPlayableScene,
                 EvtAfterUnLoadPlayableScene, EvtQualityLevelChanged);

} // namespace Palomir
