/*
 * Loads the banners of one picture type, lays them along a strip and, in the sliding carousel,
 * moves that strip on a timer. A load counter picks the reply that may build; a coroutine then
 * measures the banners one frame later and arms the timer, which Update runs down to the next
 * slide. Slides write the strip's contentX, and the dot bar reads the same property on its own
 * updates, so the dots follow slides and drags without being told. Positions are kept as an
 * anchored x, the negative of contentX less originX.
 */
#include "PictureCarousel.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "backend/images/WebTextureManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Tween.h"

#include <QQuickItem>

namespace {

void Resize(QQuickItem* item, QSizeF size)
{
    if (item)
        item->setSize(size);
}

} // namespace

void RotationDatas::setRotationData(const RotationData& record)
{
    _rotationData = record;
    title.setText(record.picTitle);
}

void PictureCarouselPoint::Awake()
{
    if (!rectTransform)
        rectTransform = item();
}

void PictureCarouselPoint::DestorySelf()
{
    Destroy(item());
}

void PictureCarouselBar::ClearPoint()
{
    // The pointers are guarded because a dot can go before the bar does, for instance along with
    // its parent item.
    for (const QPointer<PictureCarouselPoint>& point : pictureCarouselPoints) {
        if (point)
            point->DestorySelf();
    }
    pictureCarouselPoints.clear();
    StartSizeCtrl = false;
}

void PictureCarouselBar::InstantiatePoint(int count)
{
    // The old dots go first, so a count of 0 or 1 leaves a bar with no dots and with sizing
    // switched off.
    ClearPoint();
    if (count < 2)
        return;
    for (int i = 0; i < count; ++i) {
        QQuickItem* const dot = Assets::Instantiate(insPoint, insParent);
        if (!dot)
            return;
        PictureCarouselPoint* point = GetComponent<PictureCarouselPoint>(dot);
        if (!point)
            point = AddComponent<PictureCarouselPoint>(dot);
        pictureCarouselPoints.emplace_back(point);
    }
    // Sizing starts only once the full set exists; a dot that cannot be made ends the loop with
    // Update still idle.
    StartSizeCtrl = true;
}

float PictureCarouselBar::CurrentPosition() const
{
    const float n = float(pictureCarouselPoints.size());
    if (!content || n < 1)
        return 0;
    const float x = -float(content->property("contentX").toReal() - content->property("originX").toReal());
    const float w = float(content->property("contentWidth").toReal() - content->width());
    // When the content is no wider than the view there is nothing to scroll, and the division
    // below would be by zero.
    if (w <= 0)
        return 0;
    // Three banners 300 wide in a view of 300 give w = 600; at contentX 300, x is -300, and (300 /
    // 600) * 2 - 2 = -1, so the result is 1, the second banner.
    return std::abs((x + w) / w * (n - 1) - (n - 1));
}

void PictureCarouselBar::Update()
{
    if (!StartSizeCtrl)
        return;
    const float p = CurrentPosition();
    for (size_t i = 0; i < pictureCarouselPoints.size(); ++i) {
        const PictureCarouselPoint* const point = pictureCarouselPoints[i];
        if (!point)
            continue;
        // The range is half open so that two dots are not wide at once: at p = 0.5 the first dot
        // fails and the second takes over.
        const bool current = float(i) - 0.5f <= p && p < float(i) + 0.5f;
        Resize(point->rectTransform, current ? SelectedSize : NormalSize);
    }
}

void CarouselBase::Clear()
{
    for (const QPointer<QQuickItem>& banner : photos) {
        if (banner)
            Destroy(banner);
    }
    photos.clear();
}

void CarouselBase::CreateBanners(const QList<RotationData>& banners, const std::function<void(RotationDatas*)>& tapped)
{
    for (const RotationData& record : banners) {
        QQuickItem* const banner = Assets::Instantiate(insObject, bannerParent);
        if (!banner)
            return;
        RotationDatas* rotation = GetComponent<RotationDatas>(banner);
        if (!rotation)
            rotation = AddComponent<RotationDatas>(banner);
        rotation->setRotationData(record);
        // The handler may run after its banner is gone, hence the guarded pointer. It is tested
        // again after PicButtons because picAction is free to reload the carousel, which destroys
        // the banner.
        rotation->button.OnClick(this, [this, rotation = QPointer(rotation), tapped] {
            if (!rotation)
                return;
            PicButtons(rotation);
            if (tapped && rotation)
                tapped(rotation);
        });
        BrennoltExtension::SetWebImage(&rotation->image, record.picUrl);
        photos.emplace_back(banner);
    }
}

void CarouselBase::PicButtons(RotationDatas* banner)
{
    if (picAction)
        picAction(banner);
}

void PictureCarousel::InitData()
{
    setCollapsed(false);
    setEmpty(false);
}

float PictureCarousel::AnchoredX() const
{
    if (!strip)
        return 0;
    return -float(strip->property("contentX").toReal() - strip->property("originX").toReal());
}

void PictureCarousel::RefrshPic(int type)
{
    // The banners that show stay until the new ones have come: a refresh that fails keeps them.
    const auto reset = [this] {
        Clear();
        // Nothing of the previous load stays: neither its dots nor its timer, whatever this one brings.
        CancelAutoPlay();
        if (carouselBar)
            carouselBar->ClearPoint();
        SlideTo(0, 0);
        setCollapsed(false);
        setEmpty(false);
    };
    // Pointers to banners destroyed elsewhere are dropped first, so an empty list really means
    // that nothing is on show and the reset can be done at once.
    std::erase(photos, nullptr);
    if (photos.empty())
        reset();

    // Each load takes a new number, and the callbacks compare theirs with the latest. If loads 1
    // and 2 overlap, the reply to 1 is dropped even when it comes last.
    const int load = ++m_load;
    KorvatoWebAPI::RotationList(type, WhileAlive([this, load, reset](const JRotationList& reply) {
                                    if (load != m_load)
                                        return;
                                    reset();
                                    if (reply.data.isEmpty()) {
                                        setCollapsed(true);
                                        return;
                                    }
                                    CreateBanners(reply.data, [](RotationDatas* banner) {
                                        const RotationData& record = banner->rotationData();
                                        BuriedPointManagement analytics;
                                        analytics.bannerTitle = record.picTitle;
                                        analytics.bannerId = QString::number(record.picId);
                                        analytics.bannerNum = QString::number(record.sortNo);
                                        analytics.BannerClick();
                                    });
                                    AutoPlay();
                                    if (carouselBar)
                                        carouselBar->InstantiatePoint(int(photos.size()));
                                }),
                                WhileAlive([this, load](const ResponseData&) {
                                    // A failure shows the quiet ground only when no earlier
                                    // banners are left to look at.
                                    if (load == m_load && photos.empty())
                                        setEmpty(true);
                                }));
}

void PictureCarousel::AutoPlay()
{
    CancelAutoPlay();
    m_autoPlay = StartCoroutine(StartAutoPlay());
}

Routine PictureCarousel::StartAutoPlay()
{
    // The banners have their size once the layout has placed them.
    co_await NextFrame();
    _positionDatas.clear();
    for (size_t k = 0; k < photos.size(); ++k) {
        const QQuickItem* const banner = photos[k];
        const float width = banner ? float(banner->width()) : 0;
        const float height = banner ? float(banner->height()) : 0;
        // The stops assume banners of equal width with no gap: at width 300 they are 0, 300 and
        // 600. The height is stored, but Slide uses x alone.
        _positionDatas.emplace_back(float(k) * width, height, 0);
    }
    // The first banner is already in view, so the first slide goes to the second. The timer is
    // armed last, which means that a running timer has its stops measured.
    m_next = 1;
    _timer = {.exists = true};
}

void PictureCarousel::CancelAutoPlay()
{
    // This also stops a measuring coroutine still waiting for its frame; it would otherwise arm a
    // timer after the cancel.
    m_autoPlay.Stop();
    m_slide.Stop();
    _timer = {};
}

void PictureCarousel::PauseAutoPlay()
{
    if (!_timer.exists)
        return;
    _timer.paused = true;
    _timer.elapsed = 0;
}

void PictureCarousel::ResumeAutoPlay()
{
    if (_timer.exists)
        _timer.paused = false;
}

void PictureCarousel::Update()
{
    if (!_timer.exists || _timer.paused)
        return;
    _timer.elapsed += Time::Delta();
    if (_timer.elapsed >= SlideInterval) {
        // The overshoot is carried over rather than dropped: 6.02 s leaves 0.02 s, so the slides
        // do not drift with the frame rate.
        _timer.elapsed -= SlideInterval;
        Slide();
    }
}

void PictureCarousel::Slide()
{
    if (_positionDatas.empty())
        return;
    // With three stops the targets run 1, 2, 0, 1 and so on.
    if (m_next >= int(_positionDatas.size()))
        m_next = 0;
    SlideTo(-_positionDatas[size_t(m_next)].x(), SlideSeconds);
    ++m_next;
}

void PictureCarousel::SlideTo(float x, float seconds)
{
    // Only one slide may write contentX at a time, so the running one ends before a new one starts
    // from wherever the strip now stands.
    m_slide.Stop();
    const auto place = [strip = strip](const float& anchoredX) {
        if (strip)
            strip->setProperty("contentX", strip->property("originX").toReal() - anchoredX);
    };
    if (seconds <= 0) {
        place(x);
        return;
    }
    m_slide = StartCoroutine(Tween<float>(AnchoredX(), x, seconds, place));
}

void PictureCarousel::OnBeginDrag()
{
    m_slide.Stop();
    PauseAutoPlay();
}

void PictureCarousel::OnDrag()
{
    PauseAutoPlay();
}

void PictureCarousel::OnEndDrag()
{
    // The timer resumes before the checks below, so it goes on even when there is no banner to
    // settle on.
    ResumeAutoPlay();
    // The strip comes to rest on the banner nearest to where the user let go.
    if (!strip || photos.empty() || !photos.front() || photos.front()->width() <= 0)
        return;
    // The Flickable's own momentum would otherwise keep moving contentX against the slide started
    // below.
    QMetaObject::invokeMethod(strip, "cancelFlick");
    const float width = float(photos.front()->width());
    // Let go 430 into banners 300 wide, 430 / 300 rounds to 1 and the strip settles at -300. The
    // clamp covers pulls beyond either end.
    const float nearest = std::clamp(std::round(-AnchoredX() / width), 0.0f, float(photos.size() - 1));
    SlideTo(-nearest * width, 0.3f);
}

void PictureCarousel::OnEnable()
{
    ResumeAutoPlay();
}

void PictureCarousel::OnDisable()
{
    PauseAutoPlay();
}

void HomePageCarouselListCtrl::RefrshPic(int type)
{
    // The old banners go at once here, not when the reply comes, so the carousel stays bare if the
    // load brings nothing.
    Clear();
    if (carouselBar)
        carouselBar->ClearPoint();
    const int load = ++m_load;
    KorvatoWebAPI::RotationList(type, WhileAlive([this, load](const JRotationList& reply) {
                                    if (load != m_load)
                                        return;
                                    CreateBanners(reply.data, {});
                                    if (carouselBar)
                                        carouselBar->InstantiatePoint(int(photos.size()));
                                }));
}

void PictureCarouselNew::InsCarousePoint(int count)
{
    // The old dots are always removed first, so a count of 0 clears the row; a single dot is
    // allowed here, unlike in the bar above.
    for (const QPointer<QQuickItem>& point : carouselPointsRectTransform) {
        if (point)
            Destroy(point);
    }
    carouselPointsRectTransform.clear();
    for (int i = 0; i < count; ++i) {
        QQuickItem* const point = Assets::Instantiate(carouselPoint, pointParent);
        if (!point)
            return;
        point->setVisible(true);
        carouselPointsRectTransform.emplace_back(point);
    }
}

void PictureCarouselNew::SelectPoint(int index)
{
    // An index out of range leaves the present selection as it is.
    if (index < 0 || index >= int(carouselPointsRectTransform.size()))
        return;
    for (size_t i = 0; i < carouselPointsRectTransform.size(); ++i)
        Resize(carouselPointsRectTransform[i], int(i) == index ? PointSelectSize : PointNormalSize);
}
