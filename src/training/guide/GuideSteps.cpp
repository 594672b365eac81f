/*
 * Holds the guide's simpler steps: playing a video, turning the screen, and a last page of
 * suggested courses and games. The video step and the last page put their work into startAction in
 * Awake, while the turning step begins when it is enabled. They report through two callbacks:
 * readyToPlayAction when there is something to show, and overAction, by way of Over, when the step
 * is finished. A step can also be left early, so the video and turning steps clean up in
 * OnDisable.
 */
#include "GuideSteps.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/images/WebTextureManager.h"
#include "backend/records/CatalogueRecords.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"

#include <QFileInfo>
#include <QUrl>

void BeginnersGuideParentClass::Over()
{
    // The guide replaces its end at every start; the one called is the last one put in.
    Call(overAction);
}

BeginnersGuideVideoCtrl::BeginnersGuideVideoCtrl(QObject* parent)
    : BeginnersGuideParentClass(parent)
{
}

BeginnersGuideVideoCtrl::~BeginnersGuideVideoCtrl() = default;

// The surface and the player can come in either order; whichever is second joins them, here or in
// Awake.
void BeginnersGuideVideoCtrl::setSurface(VideoSurface* surface)
{
    m_surface = surface;
    if (m_surface && m_player)
        m_surface->SetPlayer(m_player.get());
}

void BeginnersGuideVideoCtrl::Awake()
{
    Screen::Instance().setNeverSleep(true);
    m_player = Devices::Get<VideoPlayback>().CreatePlayer();
    if (m_surface)
        m_surface->SetPlayer(m_player.get());
    startAction = [this] { StartAction(); };
}

void BeginnersGuideVideoCtrl::StartAction()
{
    Log::Info("StartAction");
    PlayMeida();
}

// The part that a derived step replaces: the calibration step overrides it to get the camera ready
// first, then calls Play with an end of its own.
void BeginnersGuideVideoCtrl::PlayMeida()
{
    Play(videoUrl, [this] { Over(); });
}

// Opens a video and runs endAction once when it finishes. Without a player it returns at once and
// endAction does not run.
void BeginnersGuideVideoCtrl::Play(const QString& address, std::function<void()> endAction)
{
    if (!m_player)
        return;
    Loading.setActive(true);
    // The listeners of an earlier Play go first, or its end action would run for this video as
    // well. The new ones are connected before Open, so that an early signal is not missed.
    DropListeners();
    m_listeners = {
        connect(m_player.get(), &VideoPlayer::FirstFrameReady, this,
                [this] {
                    Call(readyToPlayAction);
                    Loading.setActive(false);
                }),
        connect(m_player.get(), &VideoPlayer::Finished, this,
                [this, endAction = std::move(endAction)] {
                    Log::Info("播放完毕");
                    // Dropped before the end action, not after: that action may call Play again,
                    // and a later drop would remove the new video's listeners.
                    DropListeners();
                    m_player->Stop();
                    Call(endAction);
                }),
        // A video that cannot be had must not hold the guide: the step says nothing more and the title bar moves on.
        connect(m_player.get(), &VideoPlayer::Failed, this,
                [this](const QString& reason) {
                    Log::Warning("The guide's video failed: " + reason);
                    Loading.setActive(false);
                }),
    };
    // An absolute path such as /data/a.mp4 becomes a file URL; a web address is not an absolute
    // path and passes through unchanged.
    const QString url = QFileInfo(address).isAbsolute() ? QUrl::fromLocalFile(address).toString() : address;
    m_player->Open(url, VideoAutoPlay);
}

void BeginnersGuideVideoCtrl::DropListeners()
{
    for (const QMetaObject::Connection& listener : m_listeners)
        disconnect(listener);
    m_listeners.clear();
}

void BeginnersGuideVideoCtrl::OnDisable()
{
    // A step left before its end stops its video: nothing of it plays under the next step.
    DropListeners();
    if (m_player)
        m_player->Stop();
    Loading.setActive(false);
}

void BeginnersGuideVideoCtrl::OnDestroy()
{
    DropListeners();
    // The surface was handed a bare pointer to the player, so it has to let go before the player
    // is destroyed with this step.
    if (m_surface)
        m_surface->SetPlayer(nullptr);
}

void RotateContainer::OnEnable()
{
    Screen::Instance().setNeverSleep(true);
    // Reset at each enabling, so the step can be run again.
    isRotateOver = false;
    StartCoroutine(ReadyAfterTwoFrames());
}

// Reports ready two frames after enabling, not from within OnEnable itself.
Routine RotateContainer::ReadyAfterTwoFrames()
{
    co_await NextFrame();
    co_await NextFrame();
    Call(readyToPlayAction);
}

// Looks at the orientation on each frame until the device is in LandscapeLeft, then turns the
// interface to match and ends the step once.
void RotateContainer::Update()
{
    if (isRotateOver || Screen::Instance().Orientation() != ScreenOrientation::LandscapeLeft)
        return;
    GameEntry::UI->RotateScreen(ScreenOrientation::LandscapeLeft);
    // Set before Over: if Over leads to the step being disabled, OnDisable must find it finished
    // and not treat it as skipped.
    isRotateOver = true;
    Over();
}

// Leaving the step before the device was turned still puts the interface into its horizontal
// position; after a completed turn there is nothing to do.
void RotateContainer::OnDisable()
{
    if (isRotateOver)
        return;
    Log::Info("跳过");
    GameEntry::UI->HorizontalScreen();
    isRotateOver = true;
}

BeginnersGuideOverPageChild::BeginnersGuideOverPageChild(BeginnersGuideOverPage* page, QObject* parent)
    : QObject(parent)
    , beginnersGuide(page)
{
    playButton.OnClick(this, [this] {
        KorvatoWebAPI::GetCourseToShowInfoFormCourseUuid(
            m_data.associatedItemUuid,
            OwnedBy(this,
                    [this](const CourseToShowListInfo& reply) {
                        // The guide ends first, so that the pages it hid are back when the details stack them.
                        if (beginnersGuide && beginnersGuide->stopGuide)
                            beginnersGuide->stopGuide();
                        // An empty reply ends the guide but opens no details. A failed request
                        // takes the other branch, which shows a toast and leaves the guide open.
                        if (!reply.data.isEmpty()) {
                            GameEntry::UIStack->PushAndOpen(
                                UIFormAssetNames::GetAssetBundleName(UIFormAssetNames::View_CourseDetails),
                                reply.data.first());
                        }
                    }),
            OwnedBy(this, [](const ResponseData& failure) {
                Log::Error("根據courseuuid 獲取 courseToShowInfo 失敗： " + failure.msg);
                GameEntry::UIStack->ShowToastPopWidthLocalText("Network Error!");
            }));
    });
}

void BeginnersGuideOverPageChild::SetData(const GuideListData& data)
{
    m_data = data;
    BrennoltExtension::SetWebImage(&img, data.associatedItemCover);
    downTitle.setText(data.associatedItemName);
    // An empty type counts as a course. With another type, say "7", neither title shows, though
    // the cover and the name are already set.
    const bool course = data.guideType == "0" || data.guideType.isEmpty();
    const bool game = data.guideType == "1";
    if (!course && !game)
        Log::Warning("未知类型");
    titleCourse.setActive(course);
    titleGame.setActive(game);
}

void BeginnersGuideOverPage::Awake()
{
    startAction = [this] { StartAction(); };
    Screen::Instance().setNeverSleep(true);
    closeButton.OnClick(this, [this] { Over(); });
}

// This page has no video to wait for, so it is ready on enabling; its entries follow when the list
// requested by StartAction arrives.
void BeginnersGuideOverPage::OnEnable()
{
    Call(readyToPlayAction);
}

void BeginnersGuideOverPage::StartAction()
{
    // Asks for types "0" and "1", the two that an entry's SetData can label.
    KorvatoWebAPI::GuideList(WhileAlive([this](const GuideList& reply) { SetData(reply.data); }), {}, {"0", "1"});
}

QVariantList BeginnersGuideOverPage::entries() const
{
    QVariantList list;
    for (const auto& entry : m_entries)
        list << QVariant::fromValue(static_cast<QObject*>(entry.get()));
    return list;
}

void BeginnersGuideOverPage::SetData(const QList<GuideListData>& items)
{
    // The layout lets go of the old entries before they are deleted.
    std::vector<std::unique_ptr<BeginnersGuideOverPageChild>> old = std::exchange(m_entries, {});
    for (const GuideListData& item : items) {
        // Created without a parent, so m_entries is the sole owner and nothing else deletes the
        // entry.
        m_entries.push_back(std::make_unique<BeginnersGuideOverPageChild>(this, nullptr));
        m_entries.back()->SetData(item);
    }
    emit entriesChanged();
    for (auto& entry : old)
        entry.release()->deleteLater();
}
