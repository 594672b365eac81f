#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"

/// Holds a login token for trying requests by hand, and does nothing with it. The token is a setting of the user's
/// own ("TestSetHeaderToken"), empty unless set there, so that none lies in the sources; it is never logged or shown.
class TestSetHeader : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// Whether a token is set and of the right form; never the token itself.
    UI_FIELD(TextState, tokenState)

public:
    static inline const QString SettingKey = QStringLiteral("TestSetHeaderToken");
    static constexpr int TokenLength = 32;

    /// 32 hexadecimal digits.
    static bool IsToken(const QString& text);

    QString Token;

protected:
    void Start() override;
};
