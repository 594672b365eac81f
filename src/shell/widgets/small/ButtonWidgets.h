#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"
#include "shell/widgets/Reference.h"

#include <QQmlListProperty>

/// Runs a callback for a signal of QML, as long as its owner lives.
class CallbackRelay : public QObject {
    Q_OBJECT

public:
    CallbackRelay(const QObject* owner, std::function<void()> callback);
    Q_SLOT void Run();

private:
    std::function<void()> m_callback;
};

/// Highlights the last clicked of its buttons: each button's child "Rect" shows while it is the chosen one.
class ButtonChangeColor : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> buttons READ buttonList)

public:
    void UpdateButtonAction();
    void ShowFirst();
    void CloseAllShow();
    void Show(QQuickItem* button);

    QQmlListProperty<QQuickItem> buttonList() { return {this, &buttons}; }
    QList<QQuickItem*> buttons;

protected:
    void Start() override { UpdateButtonAction(); }
};

/// One button of CleckDownLower, and the element that it brings to the front.
class CleckDownLowerData : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CleckDownLowerEntry)
    REFERENCE(QQuickItem, button)
    REFERENCE(QQuickItem, content)
    REFERENCE(QQuickItem, parentElement)

public:
};

/// A click on an entry's button draws the entry's element in front of its siblings.
class CleckDownLower : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<CleckDownLowerData> datas READ dataList)
    Q_CLASSINFO("DefaultProperty", "datas")

public:
    QQmlListProperty<CleckDownLowerData> dataList() { return {this, &datas}; }
    QList<CleckDownLowerData*> datas;

protected:
    void Start() override;
};

/// Reports a pointer click on its element. While the pointer is down on it, it reads as pressed.
class OnClickUI : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(bool, pressed, setPressed, false)

signals:
    void OnClick();

protected:
    void Awake() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
