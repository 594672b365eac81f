#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"
#include "shell/widgets/Reference.h"
#include "ui/ThemeColour.h"

#include <QEasingCurve>
#include <QVector3D>

/// The animated look of an on-off switch: its ground's colour, and its knob's colour and place.
class ToggleSwitch : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    REFERENCE(ToggleState, toggle)
    REFERENCE(QQuickItem, bg)
    REFERENCE(QQuickItem, checkMark)
    Q_PROPERTY(QColor disableBgColor MEMBER DisableBgColor)
    Q_PROPERTY(QColor enableBgColor MEMBER EnableBgColor)
    Q_PROPERTY(QColor disableCheckMarkColor MEMBER DisableCheckMarkColor)
    Q_PROPERTY(QColor enableCheckMarkColor MEMBER EnableCheckMarkColor)
    Q_PROPERTY(QVector3D disableCheckMarkPosition MEMBER DisableCheckMarkPosition)
    Q_PROPERTY(QVector3D enableCheckMarkPosition MEMBER EnableCheckMarkPosition)
    Q_PROPERTY(float duration MEMBER Duration)
    /// One of the easing types of Qt Quick, as in Easing.OutCubic.
    Q_PROPERTY(int ease READ ease WRITE setEase)

public:
    int ease() const { return Ease; }
    void setEase(int type) { Ease = QEasingCurve::Type(type); }
    void Show(float duration);
    void Hide(float duration);

    QColor DisableBgColor = ThemeColour("muted");
    QColor EnableBgColor = ThemeColour("accent");
    QColor DisableCheckMarkColor = ThemeColour("textMuted");
    QColor EnableCheckMarkColor = ThemeColour("text");
    QVector3D DisableCheckMarkPosition{-25, 0, 0};
    QVector3D EnableCheckMarkPosition{25, 0, 0};
    float Duration = 0.4f;
    QEasingCurve::Type Ease = QEasingCurve::OutQuad;

protected:
    void Start() override;

private:
    void TweenTo(const QColor& background, const QColor& mark, QVector3D position, float duration);
};

/// Toggles of which exactly one is on, once any was added. The first added is switched on.
class ToggleSelected : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    void Add(ToggleState* toggle);
    /// Forgets the toggles; those added go on keeping each other exclusive within the same list.
    void Clear() { toggles->clear(); }
    ToggleState* GetFirstOnToggle() const;

    /// Shared with the handlers on the toggles, which outlive a Clear.
    std::shared_ptr<std::vector<QPointer<ToggleState>>> toggles =
        std::make_shared<std::vector<QPointer<ToggleState>>>();
};

/// Colours a toggle's label by its state.
class ChangeToggleTextColor : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    REFERENCE(ToggleState, _toggle)
    REFERENCE(QQuickItem, _toggleText)
    Q_PROPERTY(QColor selectColor MEMBER _selectColor)
    Q_PROPERTY(QColor normalColor MEMBER _normalColor)

public:
    void OnToggleValueChange(bool on);

    QColor _selectColor = ThemeColour("text");
    QColor _normalColor = ThemeColour("toggleLabelOff");

protected:
    void Start() override;
};
