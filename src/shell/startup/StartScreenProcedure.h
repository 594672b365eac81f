#pragma once

#include "platform/framework/Procedure.h"

/// The start scene's one procedure: reads the build information and opens the start screen.
class StartScreenProcedure : public ProcedureBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnter() override;
};
