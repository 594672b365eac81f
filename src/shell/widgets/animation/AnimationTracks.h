#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVector2D>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

#include <functional>

class CanvasGroup;

/// One track of a keyframe sequence: keys of one property, run through in playTime seconds after delayTime seconds
/// of real time. The layout declares tracks inside the lists of a CommonAnimationNew.
class CommonAnimationBase : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the tracks")
    Q_PROPERTY(bool pingPong MEMBER pingPong NOTIFY configurationChanged)
    Q_PROPERTY(bool foward MEMBER foward NOTIFY configurationChanged)
    Q_PROPERTY(bool autoPlay MEMBER autoPlay NOTIFY configurationChanged)
    Q_PROPERTY(float playTime MEMBER playTime NOTIFY configurationChanged)
    Q_PROPERTY(float delayTime MEMBER delayTime NOTIFY configurationChanged)

public:
    using QObject::QObject;

    /// Each finish turns the direction round, so that the next play runs the other way.
    bool pingPong = false;
    bool foward = true;
    /// Played when its component is enabled, unless the component plays everything itself.
    bool autoPlay = false;
    float playTime = 1;
    float delayTime = 0;
    QPointer<QQuickItem> currentObject;
    /// An item is its own rectangle.
    QPointer<QQuickItem> rtf;
    std::function<void()> endAction;

    /// Takes the animated item and puts the property at the start key: the first, or the last when running backward.
    virtual void Init(QQuickItem* target);
    /// Segments a second.
    virtual float GetSpeed() const;
    virtual int GetCurrentStartIndex() const;
    virtual int GetAnimationListCount() const = 0;
    /// Sets the property between key startIndex and the next; nothing when there is no such pair.
    virtual void PlayAnimation(int startIndex, float progress);
    virtual void PlayEndAction();

signals:
    void configurationChanged();

protected:
    /// Sets the property between two keys, which exist.
    virtual void Apply(int from, int to, float progress) = 0;
};

class CommonAnimationPoint : public CommonAnimationBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QVector3D> pointList MEMBER pointList NOTIFY configurationChanged)
    Q_PROPERTY(CASpace caSpace MEMBER caSpace NOTIFY configurationChanged)

public:
    enum CASpace : qint32 { TransformSelf = 0, TransformWorld = 1, RectTransformSelf = 2 };
    Q_ENUM(CASpace)

    using CommonAnimationBase::CommonAnimationBase;
    int GetAnimationListCount() const override { return int(pointList.size()); }

    QList<QVector3D> pointList;
    CASpace caSpace = TransformSelf;

protected:
    void Apply(int from, int to, float progress) override;
};

class CommonAnimationAngle : public CommonAnimationBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QVector3D> angleList MEMBER angleList NOTIFY configurationChanged)

public:
    using CommonAnimationBase::CommonAnimationBase;
    int GetAnimationListCount() const override { return int(angleList.size()); }

    QList<QVector3D> angleList; ///< Degrees.

protected:
    void Apply(int from, int to, float progress) override;
};

class CommonAnimationScale : public CommonAnimationBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QVector3D> scaleList MEMBER scaleList NOTIFY configurationChanged)

public:
    using CommonAnimationBase::CommonAnimationBase;
    int GetAnimationListCount() const override { return int(scaleList.size()); }

    QList<QVector3D> scaleList;

protected:
    void Apply(int from, int to, float progress) override;
};

class CommonAnimationSize : public CommonAnimationBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QVector2D> sizeList MEMBER sizeList NOTIFY configurationChanged)

public:
    using CommonAnimationBase::CommonAnimationBase;
    int GetAnimationListCount() const override { return int(sizeList.size()); }

    QList<QVector2D> sizeList;

protected:
    void Apply(int from, int to, float progress) override;
};

/// The opacity of the item's canvas group. An item that had none gets one while the track plays, and loses it when
/// the track finishes, fully opaque again.
class CommonAnimationAlpha : public CommonAnimationBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qreal> alphaList MEMBER alphaList NOTIFY configurationChanged)

public:
    using CommonAnimationBase::CommonAnimationBase;
    void Init(QQuickItem* target) override;
    int GetAnimationListCount() const override { return int(alphaList.size()); }
    void PlayEndAction() override;

    QList<qreal> alphaList;
    QPointer<CanvasGroup> cg;
    bool hadCanvas = false;

protected:
    void Apply(int from, int to, float progress) override;
};

/// The colour of an item that has one: a rectangle, a text, a shape.
class CommonAnimationColor : public CommonAnimationBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QColor> colorList MEMBER colorList NOTIFY configurationChanged)

public:
    using CommonAnimationBase::CommonAnimationBase;
    void Init(QQuickItem* target) override;
    int GetAnimationListCount() const override { return int(colorList.size()); }

    QList<QColor> colorList;
    QPointer<QQuickItem> graphic;

protected:
    void Apply(int from, int to, float progress) override;
};

/// The share drawn of a picture that can be drawn in part.
class CommonAnimationFillAmount : public CommonAnimationBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qreal> fillAmountList MEMBER fillAmountList NOTIFY configurationChanged)

public:
    using CommonAnimationBase::CommonAnimationBase;
    void Init(QQuickItem* target) override;
    int GetAnimationListCount() const override { return int(fillAmountList.size()); }

    QList<qreal> fillAmountList;
    QPointer<QQuickItem> image;

protected:
    void Apply(int from, int to, float progress) override;
};
