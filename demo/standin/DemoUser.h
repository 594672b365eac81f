#pragma once

#include <QString>

/// The demo's own user, whom the stand-in backend gives a year of earlier training when the number first signs in
/// (with the code 1234, as any number). A guest or any other number starts with an empty history.
namespace DemoUser {
inline const QString Area = QStringLiteral("86");
inline const QString Number = QStringLiteral("13800138000");
} // namespace DemoUser
