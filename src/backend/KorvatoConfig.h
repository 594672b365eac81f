#pragma once

#include <QString>

#include <utility>

/// Constants that pages share.
namespace KorvatoConfig {

constexpr int PageSize = 6;
constexpr int GroupPageSize = 10000;      ///< Everything on one page.
constexpr int RequestTextureTimeOut = 60; ///< Seconds.
constexpr int WebRequestimeOut = 60;      ///< Seconds.

constexpr int SortByDate = 0;
constexpr int SortByHot = 1;
constexpr int SortByDuration = 2;
constexpr int SortByCalories = 3;

inline const QString UIGroupName = "UI";
/// The identifier and title of the home-page area that lists the hot courses.
inline const std::pair<QString, QString> HotCourseUID = {"7", "熱門課程"};

} // namespace KorvatoConfig
