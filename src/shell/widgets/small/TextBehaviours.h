#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"
#include "shell/widgets/Reference.h"

/// An event with one text, which may have no listeners.
class StringEvent : public QObject {
    Q_OBJECT
    QML_ELEMENT

signals:
    void invoked(const QString& text);
};

/// A text of several lines whose line feed, rather than breaking the line, submits what was typed.
class InputFieldSubmit : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    REFERENCE(InputState, inputField)
    /// None: line feeds are typed like any other character.
    REFERENCE(StringEvent, onSubmit)
    /// Whether the field keeps its line feeds; the layout shows it with several lines.
    Q_PROPERTY(bool multiLine READ multiLine NOTIFY multiLineChanged)

public:
    InputFieldSubmit();

    bool multiLine() const { return m_multiLine; }
    /// The character to insert, or the null character to drop it.
    QChar CheckForEnter(const QString& text, int charIndex, QChar addedChar);

signals:
    void multiLineChanged();

protected:
    void Awake() override;

private:
    bool m_multiLine = false;
    bool m_validating = false;
};
