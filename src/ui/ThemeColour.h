#pragma once

#include <QColor>

/// Theme's colour of a role, by the role's name ("accent", "boneExcellent"), for what C++ colours itself. It is read
/// from the singleton that the layouts bind to, so that each colour is written once, in Theme.qml. It needs the
/// engine of Assets; a name that is not a colour of Theme is an error.
QColor ThemeColour(const char* role);
