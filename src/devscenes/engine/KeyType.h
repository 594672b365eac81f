#pragma once

#include "Keyboards.h"
#include "platform/engine/Behaviour.h"

/// Its button steps the text field's keyboard to the next kind, after the last back to the first, and shows the
/// kind's name.
class KeyType : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* inputField MEMBER m_inputField)
    Q_PROPERTY(QString typeName READ typeName NOTIFY typeChanged)

public:
    using Behaviour::Behaviour;

    KeyboardType Type() const { return m_type; }
    QString typeName() const { return Keyboards::Of(m_type).caption; }

    Q_INVOKABLE void Next();

signals:
    void typeChanged();

protected:
    void Start() override;

private:
    QQuickItem* m_inputField = nullptr;
    KeyboardType m_type = KeyboardType::Default;
};
