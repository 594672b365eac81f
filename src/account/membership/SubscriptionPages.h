#pragma once

#include "shell/forms/UIViewForm.h"

/// The auto-renewal page, with nothing of its own beyond the form.
class E01_1_Payment : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
};

/// The subscription management page, with nothing of its own beyond the form.
class E01_2_SubManager : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
};
