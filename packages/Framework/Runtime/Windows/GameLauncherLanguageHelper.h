#pragma once

#include <string>

namespace Palomir
{

/// The launcher's fixed texts. They are shown before any content, and so any language table, has been loaded.
class GameLauncherLanguageHelper
{
public:
    static constexpr int k_Unknown = 0;
    static constexpr int k_Retry = 1001;
    static constexpr int k_Confirm = 1002;
    static constexpr int k_Cancel = 1003;
    static constexpr int k_Quit = 1004;
    static constexpr int k_FileUnreadable = 2001;
    static constexpr int k_ConfigurationUnreadable = 2002;
    static constexpr int k_NoEntryAddress = 3001;
    static constexpr int k_EntryReplyUnreadable = 3002;
    static constexpr int k_EntryRequestFailed = 3003;
    static constexpr int k_NoNetwork = 3004;
    static constexpr int k_UpdaterNotLoadable = 4001;
    static constexpr int k_VersionRequestFailed = 4002;
    static constexpr int k_SdkCallbackUnreceived = 5001;
    static constexpr int k_ConfirmRepair = 6001;

    /// The ids from 10001 to 10012 are the texts of the start-up steps. An id without a text gives that of `k_Unknown`.
    static std::string Get(int id);
};

} // namespace Palomir
