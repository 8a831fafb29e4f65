#include "Framework/Runtime/GameLauncher/HotfixCode.h"

#include "Base/CodePackages/CodePackage.h"
#include "Core/Runtime/Crypto/CryptoUtils.h"
#include "Core/Runtime/Reflection/PmrReflectionUtility.h"
#include "Engine/Objects/Asset.h"
#include "Framework/Runtime/Prefs/PmrAppPrefs.h"

namespace Palomir
{

void HotfixCode::Load(const AssetHandle& codeFile)
{
    const Ref<TextAsset> asset = codeFile.GetAssetObject<TextAsset>();
    if (!asset)
    {
        throw IOError(Format("{0} was not loaded: {1}", codeFile.assetPath(), codeFile.lastError()));
    }
    Bytes code = asset->bytes(); // A copy: the asset is cached, and a retry must find it as it was.
    CryptoUtils::XORDecode(code, PmrAppPrefs::k_eKeyStr());
    Reflection::PmrReflectionUtility::AddHotfixAssembly(CodePackage::Load(code));
}

} // namespace Palomir
