#pragma once

#include <QString>

/// The page views and clicks that every form reports: fill the fields, then send.
class UniversalPageButton {
public:
    static inline QString currentPpageId;
    static inline QString currentPageTitle;
    static inline QString clickButtonName;
    static inline QString referrerPageId;
    static inline QString referrerPageTitle;

    /// "main_pageview"
    static void SendBuryingPointData();
    /// "main_click"
    static void SendBuryingBtnData();
};
