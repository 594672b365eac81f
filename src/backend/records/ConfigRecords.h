#pragma once

#include "ResponseData.h"

struct SysConfig {
    int configId = 0;
    QString configName;
    QString configKey;
    QString configValue; ///< Plain text, or the JSON text of one of the records below.
    QString configType;
    QString createBy;
    QString createTime;
    QString updateBy;
    QString updateTime;
    QString remark;
};
BOOST_DESCRIBE_STRUCT(SysConfig, (),
                      (configId, configName, configKey, configValue, configType, createBy, createTime, updateBy,
                       updateTime, remark))

struct SysConfigList : ResponsePageData {
    static constexpr char SettingName[] = "SysConfigList";
    /// Taken for an empty list, a reply without one would wipe the stored configuration.
    static constexpr bool NeedsList = true;

    QList<SysConfig> data;
};
BOOST_DESCRIBE_STRUCT(SysConfigList, (ResponsePageData), (data))

struct AreaCity {
    QString Province;
    QStringList Citys;
};
BOOST_DESCRIBE_STRUCT(AreaCity, (), (Province, Citys))

struct AreaProvince {
    QList<AreaCity> Provinces;

    QStringList GetProvinceList() const;
};
BOOST_DESCRIBE_STRUCT(AreaProvince, (), (Provinces))

struct ExperienceSports {
    QStringList ExperienceNames;
};
BOOST_DESCRIBE_STRUCT(ExperienceSports, (), (ExperienceNames))

struct SportPurposeItem {
    QString name;
    QString bgUrl;
    QString selectedUrl;
    QString uuid;
};
BOOST_DESCRIBE_STRUCT(SportPurposeItem, (), (name, bgUrl, selectedUrl, uuid))

struct SportPurpose {
    QList<SportPurposeItem> sportPurposeItems;
};
BOOST_DESCRIBE_STRUCT(SportPurpose, (), (sportPurposeItems))

struct DontMoveParts {
    QStringList PartNames;
};
BOOST_DESCRIBE_STRUCT(DontMoveParts, (), (PartNames))

struct MyProduct {
    QString id;
    int productType = 0; ///< 0 consumable, 1 non-consumable, 2 subscription.
};
BOOST_DESCRIBE_STRUCT(MyProduct, (), (id, productType))

struct MyProducts {
    QList<MyProduct> products;
};
BOOST_DESCRIBE_STRUCT(MyProducts, (), (products))

struct LanguageItem {
    QString name;
    QString abb; ///< The language code, such as "zh-CN".
    bool defaultVal = false;
};
BOOST_DESCRIBE_STRUCT(LanguageItem, (), (name, abb, defaultVal))

struct LanguageList {
    QList<LanguageItem> Language;
};
BOOST_DESCRIBE_STRUCT(LanguageList, (), (Language))
