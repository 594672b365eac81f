#pragma once

#include "KorvatoExtension.h"
#include "platform/engine/Behaviour.h"

/// Fits its label's text to the label's rectangle, ending the visible area with "…" and the localised "see more".
class TextSL : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// What the label shows for the value.
    static QString Fit(const QString& value, const LabelLayout& label, const QString& seeMore);
    /// Sets the label's text to the fitted value.
    static void SetTextWithEllipsis(QQuickItem* label, const QString& value);
    /// Fits the label's own current text.
    Q_INVOKABLE void SetText();
};
