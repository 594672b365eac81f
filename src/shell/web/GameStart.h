#pragma once

#include "platform/engine/Behaviour.h"

/// The full-screen host of outside web pages, on the scene object "WebHostView".
class GameStart : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    struct OpenH5DataNew {
        QString Title;
        QString Content; ///< The address.
        QString pageID;
    };

    /// What back does in a flow that came from the partner's page: parks the host when it is showing, and otherwise
    /// shows that page in it, above all forms.
    static void TogglePartnerPage();

    void OpenWeb(const OpenH5DataNew& data);

    OpenH5DataNew dataNew;
};
