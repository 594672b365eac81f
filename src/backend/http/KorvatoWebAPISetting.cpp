#include "KorvatoWebAPISetting.h"

#include "backend/DeploymentSettings.h"

const std::optional<KorvatoWebAPIAddr>& KorvatoWebAPISetting::GetKorvatoWepApiAddr()
{
    if (!_addr)
        _addr = GetUsedAddr(Deployment().KorvatoWebApiAddrSetting);
    return _addr;
}

std::optional<KorvatoWebAPIAddr> KorvatoWebAPISetting::GetUsedAddr(const KorvatoWebAPISetting& setting)
{
    if (setting.Addrs.isEmpty())
        return std::nullopt;
    const auto enabled = std::ranges::find(setting.Addrs, true, &KorvatoWebAPIAddr::IsEnable);
    return enabled != setting.Addrs.end() ? *enabled : setting.Addrs.first();
}

void KorvatoWebAPISetting::SetWebAddrIndex(int index)
{
    QList<KorvatoWebAPIAddr>& sets = Deployment().KorvatoWebApiAddrSetting.Addrs;
    if (index < 0 || index >= sets.size())
        return;
    for (qsizetype i = 0; i < sets.size(); ++i)
        sets[i].IsEnable = i == index;
}
