#pragma once

#include "backend/records/CatalogueRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"
#include "shell/widgets/Reference.h"

#include <QQmlComponent>
#include <QVector3D>

#include <functional>

class PictureCarouselBar;

/// What a banner carries: its record, its picture and its button.
class RotationDatas : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ImageState, image)
    UI_FIELD(ButtonState, button)
    UI_FIELD(TextState, title)

public:
    const RotationData& rotationData() const { return _rotationData; }
    void setRotationData(const RotationData& record);

private:
    RotationData _rotationData;
};

/// One dot of a carousel's bar: the rectangle that the bar sizes.
class PictureCarouselPoint : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    REFERENCE(QQuickItem, rectTransform)

public:
    void DestorySelf();

protected:
    void Awake() override;
};

/// The dots under a carousel, one for each banner when there are two or more. The dot of the banner in view is wide.
class PictureCarouselBar : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* insPoint MEMBER insPoint)
    REFERENCE(QQuickItem, insParent)
    /// The strip that slides, a Flickable: its position says which banner is in view.
    REFERENCE(QQuickItem, content)
    REFERENCE(QQuickItem, contentChild)
    Q_PROPERTY(QSizeF zoomSize MEMBER zoomSize)

public:
    static constexpr QSizeF SelectedSize{42, 21};
    static constexpr QSizeF NormalSize{22, 21};

    void InstantiatePoint(int count);
    void ClearPoint();
    /// Where the strip stands, in banners from the first.
    float CurrentPosition() const;

    std::vector<QPointer<PictureCarouselPoint>> pictureCarouselPoints;
    QQmlComponent* insPoint = nullptr;
    QSizeF zoomSize{2, 1};
    bool StartSizeCtrl = false;

protected:
    void Update() override;
};

/// Banners side by side, of one picture type from the backend. What the banner carousels share: the banners of the
/// current load, and the dots.
class CarouselBase : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int picType MEMBER picType)
    Q_PROPERTY(float photoIntervalTime MEMBER photoIntervalTime)
    Q_PROPERTY(QQmlComponent* insObject MEMBER insObject)
    /// Where the banners go, side by side.
    REFERENCE(QQuickItem, bannerParent)
    REFERENCE(PictureCarouselBar, carouselBar)

public:
    /// (Re)loads the banners of that picture type.
    virtual void RefrshPic(int picType) = 0;

    std::vector<QPointer<QQuickItem>> photos;
    /// Told of the banner that was tapped.
    std::function<void(RotationDatas*)> picAction;

    int picType = 1;
    float photoIntervalTime = 3;
    QQmlComponent* insObject = nullptr;

protected:
    void Clear();
    /// The reply's banners, which each call its owner when tapped, and then `tapped` if there is one.
    void CreateBanners(const QList<RotationData>& banners, const std::function<void(RotationDatas*)>& tapped);
    void PicButtons(RotationDatas* banner);
    /// Counts the loads, so that only the reply of the latest one is shown.
    int m_load = 0;
};

/// The banner carousel of the home page: it slides to the next banner every 6 s, back to the first after the last,
/// stands still while the user drags it, and collapses when there is no banner at all.
class PictureCarousel : public CarouselBase {
    Q_OBJECT
    QML_ELEMENT
    /// The strip that slides: a Flickable whose content holds the banners.
    REFERENCE(QQuickItem, strip)
    /// No banner to show: the layout takes the carousel's height and the body's top margin away.
    OBSERVABLE(bool, collapsed, setCollapsed)
    /// Loaded, and nothing came: the layout shows a quiet ground in place of the pictures.
    OBSERVABLE(bool, empty, setEmpty)

public:
    static constexpr float SlideInterval = 6;
    static constexpr float SlideSeconds = 1.25f;

    /// Goes back to the shown state that the layout gives the carousel. The home page calls it before the first load.
    void InitData();
    void RefrshPic(int picType) override;

    /// The pointer's drag on the strip.
    Q_INVOKABLE void OnBeginDrag();
    Q_INVOKABLE void OnDrag();
    Q_INVOKABLE void OnEndDrag();

    bool HasTimer() const { return _timer.exists; }
    const std::vector<QVector3D>& PositionDatas() const { return _positionDatas; }
    /// The strip's anchored x: 0 at the first banner, negative further on.
    float AnchoredX() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void AutoPlay();
    void PauseAutoPlay();
    void ResumeAutoPlay();
    void CancelAutoPlay();
    void Slide();
    void SlideTo(float x, float seconds);
    Routine StartAutoPlay();

    /// The looping slide timer: no time accrues while it is paused, and a pause starts its interval again.
    struct Timer {
        bool exists = false;
        bool paused = false;
        float elapsed = 0;
    } _timer;
    std::vector<QVector3D> _positionDatas;
    int m_next = 1;
    RoutineHandle m_autoPlay, m_slide;
};

/// A simpler carousel: the banners and their dots, with neither sliding nor a hidden state.
class HomePageCarouselListCtrl : public CarouselBase {
    Q_OBJECT
    QML_ELEMENT
    REFERENCE(QQuickItem, recyclingList)

public:
    void RefrshPic(int picType) override;
};

/// Dots alone, one of them selected.
class PictureCarouselNew : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* carouselPoint MEMBER carouselPoint)
    REFERENCE(QQuickItem, pointParent)

public:
    static constexpr QSizeF PointNormalSize{24, 24};
    static constexpr QSizeF PointSelectSize{38.4, 24};

    void InsCarousePoint(int count);
    void SelectPoint(int index);

    QQmlComponent* carouselPoint = nullptr;
    std::vector<QPointer<QQuickItem>> carouselPointsRectTransform;
};

/// Holds a place in a layout; it does nothing.
class CarouselBar : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
};
