/*
 * Shows a course video's teaching clips as pooled rows and keeps one scene-wide player on the
 * chosen one. OnOpen reads the video from the request, and SpawnItem loads its first clip and
 * fills the list; turning a row's toggle on calls back into OnSelectItem, which switches the
 * player. The play and pause buttons only command the player: their look follows its events, in
 * the form and in the selected row. Form and rows are reused, so what one opening connects has to
 * be undone or replaced before the next.
 */
#include "CourseResolveC04.h"

#include "backend/images/WebTextureManager.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/host/ThirdPartySdkManager.h"
#include "device/web/H5UIView.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/pools/KorvatoObjectPool.h"
#include "training/video/VideoManager.h"

void CourseResolveItem::Init(const TKorvatoVideoResolveTeaching& clip, ToggleGroup* group, bool on)
{
    // The row comes from a pool and may still carry its last use's listener. Dropping it first
    // keeps setIsOn from calling the old handler, and a turn of the toggle from being reported
    // twice.
    disconnect(m_toggleListener);
    info = clip;
    Toggle.setIsOn(on);
    if (group)
        group->Add(&Toggle);
    BrennoltExtension::SetWebImage(&VideoCover, clip.coverUrl);
    CourseName.setText(clip.title);
    VideoDuration.setText(clip.GetFormatDuration());
    ShowPlayBtn();
    m_toggleListener = Toggle.OnValueChanged(this, [this](bool isOn) {
        if (!isOn)
            ShowPlayBtn();
        else if (OnSelect)
            OnSelect(this);
    });
}

void CourseResolveItem::Start()
{
    PlayBtn.OnClick(this, [] { GameEntry::Video->PlayVideo(); });
    PauseBtn.OnClick(this, [] { GameEntry::Video->PauseVideo(); });
    VideoManager* const video = GameEntry::Video.get();
    video->OnPlayEvent.Add(this, [this] { ShowPauseBtn(); });
    video->OnPauseEvent.Add(this, [this] { ShowPlayBtn(); });
}

void CourseResolveItem::ShowPlayBtn()
{
    PlayBtn.setActive(true);
    PauseBtn.setActive(false);
}

void CourseResolveItem::ShowPauseBtn()
{
    // Only the selected row follows the player.
    if (!Toggle.isOn())
        return;
    PlayBtn.setActive(false);
    PauseBtn.setActive(true);
}

void CourseResolveC04::OnOpen(const OpenRequest& request)
{
    // While this is set, InternalSetVisible does not reopen the selected clip: the rows may still
    // be the last opening's, and SpawnItem loads the first clip itself.
    m_opening = true;
    UIViewForm::OnOpen(request);
    VideoManager* const player = GameEntry::Video.get();
    player->OnPauseEvent.Add(this, [this] { ShowPlayBtn(); });
    player->OnPlayEvent.Add(this, [this] { ShowPauseBtn(); });
    m_buttonListeners.push_back(PlayBtn.OnClick(this, [] { GameEntry::Video->PlayVideo(); }));
    m_buttonListeners.push_back(PauseBtn.OnClick(this, [] { GameEntry::Video->PauseVideo(); }));
    const auto* const video = std::any_cast<TKorvatoVideo>(&request);
    // A request of another type gives an empty video, with no title and no clips, rather than the
    // last opening's data.
    info = video ? *video : TKorvatoVideo();
    Title.setText(info.videoName);
    CoveImage.setImage({});
    ShowPlayBtn();
    SpawnItem(info.videoResolveTeachingList);
    m_opening = false;
}

void CourseResolveC04::OnClose(bool isShutdown, const OpenRequest& request)
{
    UIViewForm::OnClose(isShutdown, request);
    // OnOpen connects these anew each time; left in place, a press after the second opening would
    // call the player twice.
    for (const QMetaObject::Connection& listener : m_buttonListeners)
        disconnect(listener);
    m_buttonListeners.clear();
    // The form is recycled rather than destroyed: its handlers go with this opening.
    if (VideoManager* const player = GameEntry::Video.get()) {
        player->OnPauseEvent.Remove(this);
        player->OnPlayEvent.Remove(this);
    }
}

void CourseResolveC04::SpawnItem(const QList<TKorvatoVideoResolveTeaching>& clips)
{
    // With no clip there is nothing to load.
    if (!clips.isEmpty())
        GameEntry::Video->PlayVideo(clips.first().fileUrl, false);
    ClipsState.setStatus(clips.isEmpty() ? LoadState::SuccessNotData : LoadState::Success);
    // The group lets go of the old rows' toggles before the pool takes the rows back.
    toggleGroup.Clear();
    KorvatoObjectPool* const pool = KorvatoObjectPool::Instance();
    if (!pool || !scroll)
        return;
    pool->UnSpawnAllChild(RowTemplate, scroll);
    for (qsizetype i = 0; i < clips.size(); ++i) {
        QQuickItem* const object = pool->Spawn(RowTemplate, scroll);
        CourseResolveItem* const row = object ? GetComponent<CourseResolveItem>(object) : nullptr;
        if (!row)
            continue;
        // Only row 0 starts turned on, to match the clip loaded above: with three clips the
        // toggles stand at on, off, off.
        row->Init(clips[i], &toggleGroup, i == 0);
        // The row keeps this callback when it returns to the pool and can outlive the form, hence
        // the QPointer.
        row->OnSelect = [self = QPointer(this)](CourseResolveItem* selected) {
            if (self)
                self->OnSelectItem(selected);
        };
    }
}

std::vector<CourseResolveItem*> CourseResolveC04::Rows() const
{
    std::vector<CourseResolveItem*> rows;
    if (!scroll)
        return rows;
    for (const QQuickItem* child : scroll->childItems()) {
        if (CourseResolveItem* const row = GetComponent<CourseResolveItem>(child))
            rows.push_back(row);
    }
    return rows;
}

void CourseResolveC04::OnSelectItem(CourseResolveItem* row)
{
    if (!row)
        return;
    GameEntry::Video->Stop();
    GameEntry::Video->PlayVideo(row->info.fileUrl, false);
    BrennoltExtension::SetWebImage(&CoveImage, row->info.coverUrl);
}

void CourseResolveC04::OpenSelectedClip()
{
    for (const CourseResolveItem* row : Rows()) {
        if (row->Toggle.isOn()) {
            GameEntry::Video->PlayVideo(row->info.fileUrl, false);
            return;
        }
    }
}

void CourseResolveC04::ShowPlayBtn()
{
    PlayBtn.setActive(true);
    PauseBtn.setActive(false);
}

void CourseResolveC04::ShowPauseBtn()
{
    PlayBtn.setActive(false);
    PauseBtn.setActive(true);
}

void CourseResolveC04::InternalSetVisible(bool visible)
{
    if (visible) {
        GameEntry::UI->VerticalScreen();
        ThirdPartySdkManager::SetVerticalBarScreen();
    }
    // The player is shared with other pages, so it is stopped on showing as well as on hiding;
    // neither side carries on the other's playback.
    Guard([] { GameEntry::Video->Stop(); });
    UIViewForm::InternalSetVisible(visible);
    // Back from a page above, the player that was stopped there gets the selected clip again.
    if (visible && !m_opening)
        OpenSelectedClip();
}

void CourseResolveC04::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    if (message.ButtonName != "ScreencastHelp")
        return;
    PushAndOpen(UIFormAssetNames::GetAssetBundleName(UIFormAssetNames::H5),
                H5UIView::OpenH5Data(H5UIView::OpenH5Type::URL, GameEntry::GetLocalText("ScreencastHelp"),
                                     GameEntry::UserData->GetH5_ScreencastHelp(), true));
}
