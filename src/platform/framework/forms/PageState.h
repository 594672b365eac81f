#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/Observable.h"

#include <QColor>
#include <QImage>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

// What a page shows, as state that its C++ class owns (UI_FIELD) and its layout binds to. A control that is given one
// as its `field` takes its name, its visibility and its content from it.

/// Something that is shown or not.
class ObjectState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared with UI_FIELD")
    OBSERVABLE(bool, active, setActive, true)

public:
    explicit ObjectState(QObject* owner, const QString& name = {});
};

class TextState : public ObjectState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared with UI_FIELD")
    OBSERVABLE(QString, text, setText)

public:
    using ObjectState::ObjectState;
};

/// A picture in memory, on a ground of one colour.
class ImageState : public ObjectState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared with UI_FIELD")
    OBSERVABLE(QImage, image, setImage)
    OBSERVABLE(QColor, color, setColor, Qt::transparent)

public:
    using ObjectState::ObjectState;
};

/// A number that the layout turns into a fill, an angle or a position.
class ValueState : public ObjectState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared with UI_FIELD")
    OBSERVABLE(float, value, setValue)

public:
    using ObjectState::ObjectState;
};

/// How far a page is with loading its content.
class LoadState : public ObjectState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared with UI_FIELD")

public:
    enum FormWebState { None, Loading, SuccessNotData, Fail, Success };
    Q_ENUM(FormWebState)
    OBSERVABLE(FormWebState, status, setStatus, None)

    using ObjectState::ObjectState;
};

/// Something that the user can operate.
class ControlState : public ObjectState {
    Q_OBJECT
    QML_ANONYMOUS
    OBSERVABLE(bool, interactable, setInteractable, true)

public:
    using ObjectState::ObjectState;
};

class ButtonState : public ControlState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared with UI_FIELD")

public:
    using ControlState::ControlState;

    /// Adds a listener that lasts as long as its owner.
    QMetaObject::Connection OnClick(const QObject* owner, std::function<void()> listener);

signals:
    void clicked();
};

class ToggleState : public ControlState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared with UI_FIELD")
    Q_PROPERTY(bool isOn READ isOn WRITE setIsOn NOTIFY isOnChanged)

public:
    using ControlState::ControlState;

    bool isOn() const { return m_isOn; }
    void setIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    QMetaObject::Connection OnValueChanged(const QObject* owner, std::function<void(bool)> listener);

signals:
    void isOnChanged();
    void toggled(bool on);

private:
    bool m_isOn = false;
};

class DropdownState : public ControlState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared with UI_FIELD")
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    OBSERVABLE(QStringList, options, setOptions)

public:
    using ControlState::ControlState;

    int value() const { return m_value; }
    void setValue(int index);
    void SetValueWithoutNotify(int index);
    QString SelectedText() const { return options().value(m_value); }
    QMetaObject::Connection OnValueChanged(const QObject* owner, std::function<void(int)> listener);

signals:
    void valueChanged();
    void chosen(int index);

private:
    int m_value = 0;
};

class InputState : public ControlState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared with UI_FIELD")
    OBSERVABLE(QString, text, setText)
    OBSERVABLE(int, characterLimit, setCharacterLimit) // 0: no limit

public:
    using ControlState::ControlState;

    /// Characters that any validator refuses are dropped from what the user types or pastes.
    void AddValidator(std::function<bool(QChar)> accepts) { m_validators.push_back(std::move(accepts)); }
    /// Called for every change, by the user or by code.
    QMetaObject::Connection OnValueChanged(const QObject* owner, std::function<void(const QString&)> listener);
    QMetaObject::Connection OnEndEdit(const QObject* owner, std::function<void(const QString&)> listener);

    /// Takes what the user made of the text, as far as the validators and the limit allow.
    Q_INVOKABLE void edit(QString typed);

signals:
    void editingFinished();

private:
    std::vector<std::function<bool(QChar)>> m_validators;
};
