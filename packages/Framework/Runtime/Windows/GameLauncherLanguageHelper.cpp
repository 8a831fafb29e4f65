#include "Framework/Runtime/Windows/GameLauncherLanguageHelper.h"

#include <algorithm>
#include <string_view>

namespace Palomir
{

std::string GameLauncherLanguageHelper::Get(int id)
{
    struct Entry
    {
        int id;
        std::string_view text;
    };

    static constexpr Entry k_Texts[] = {
        {k_Unknown, "null value"},
        {k_Retry, "重试"},
        {k_Confirm, "确定"},
        {k_Cancel, "取消"},
        {k_Quit, "退出"},
        {k_FileUnreadable, "读取文件失败。路径："},
        {k_ConfigurationUnreadable, "读取配置文件失败"},
        {k_NoEntryAddress, "校验失败，请点击修复按钮进行修复"},
        {k_EntryReplyUnreadable, "解析网络数据失败"},
        {k_EntryRequestFailed, "请求网络入口失败"},
        {k_NoNetwork, "网络连接失败，请前往设备-设置-无线网络或移动网络，检查网络设置并重试"},
        {k_UpdaterNotLoadable, "热更初始化失败"},
        {k_VersionRequestFailed, "请求版本更新失败"},
        {k_SdkCallbackUnreceived, "底层回调错误"},
        {k_ConfirmRepair, "修复需要删除所有补丁包重新下载，\n是否确认修复？"},
        {10001, "初始化版本"},
        {10002, "初始化版本"},
        {10003, "初始化语言"},
        {10004, "初始化语言"},
        {10005, "正在加载脚本"},
        {10006, "正在加载脚本"},
        {10007, "正在登录服务器"},
        {10008, "正在登录服务器"},
        {10009, "正在加载场景"},
        {10010, "正在加载场景"},
        {10011, "正在加载装饰物"},
        {10012, "正在加载装饰物"},
    };
    const Entry* entry = std::ranges::find(k_Texts, id, &Entry::id);
    return entry != std::end(k_Texts) ? std::string(entry->text) : Get(k_Unknown);
}

} // namespace Palomir
