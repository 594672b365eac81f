#pragma once

#include "Keyboards.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"

/// A text field of at most 30 characters, and a button for each kind of on-screen keyboard that opens it for the
/// field.
class ExampleClass : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(InputState, stringToEdit)
    /// The text field that the keyboards type into.
    Q_PROPERTY(QQuickItem* field MEMBER m_field)
    Q_PROPERTY(QStringList keyboards READ keyboards CONSTANT)
    Q_PROPERTY(QString opened READ opened NOTIFY openedChanged)
    Q_PROPERTY(bool keyboardShown READ keyboardShown NOTIFY openedChanged)

public:
    static constexpr int CharacterLimit = 30;

    explicit ExampleClass(QObject* parent = nullptr);

    QStringList keyboards() const { return Keyboards::Captions(); }
    /// The keyboard asked for last, and whether the system showed it.
    QString opened() const { return m_opened; }
    bool keyboardShown() const { return m_keyboardShown; }

    /// What the keyboard's button does.
    Q_INVOKABLE void Open(int type);

signals:
    void openedChanged();

private:
    QQuickItem* m_field = nullptr;
    QString m_opened;
    bool m_keyboardShown = false;
};
