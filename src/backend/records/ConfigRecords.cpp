#include "ConfigRecords.h"

QStringList AreaProvince::GetProvinceList() const
{
    QStringList names;
    for (const AreaCity& province : Provinces)
        names << province.Province;
    return names;
}
