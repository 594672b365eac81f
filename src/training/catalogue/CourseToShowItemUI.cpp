/*
 * Shows a course on a card that the list reuses, and keeps its collect mark in step with the
 * backend. A record fills the card and asks for its cover; pressing the mark sends a request whose
 * success is remembered for all cards and announced by an event, and whose failure turns the mark
 * back. Replies can arrive after the card has moved on to another course, so they are checked
 * against what it shows now. The adapter at the end passes list records to the card.
 */
#include "CourseToShowItemUI.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "backend/images/WebTextureManager.h"
#include "backend/records/CourseRecords.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/EventComponent.h"
#include "shell/GameEntry.h"
#include "shell/events/SharedEvents.h"

namespace {

// Which address a card's cover was last asked for: a reply for an earlier record of a pooled card is dropped.
constexpr char CoverAskedFor[] = "korvatoCoverAskedFor";

} // namespace

void CourseToShowItemUI::SetCourseToShowInfo(const ::CourseToShowInfo& record)
{
    _courseInfo = record;
    ShowInfo();
}

void CourseToShowItemUI::Start()
{
    GameEntry::Event->Subscribe(this, &CourseToShowItemUI::CollectEvent);
    // ShowInfo may already have connected the mark; a second connection would send each press
    // twice.
    if (!_collectListener)
        _collectListener = _collect.OnValueChanged(this, [this](bool on) { OnCollect(on); });
}

void CourseToShowItemUI::ShowInfo()
{
    if (!_courseInfo)
        return;
    const ::CourseToShowInfo& record = *_courseInfo;
    // Filling in a record must not count as a press; the listener is connected again once the card
    // is filled.
    disconnect(_collectListener);

    _coursetName.setText(record.courseName);
    _teacherNickName.setText(record.teacherNickName);
    _courseLables.setText(record.courseShowLabels.join(DOT));
    _customLabelObject.setActive(!record.operationCustomLabel.isEmpty());
    if (!record.operationCustomLabel.isEmpty())
        _customLabelText.setText(record.operationCustomLabel);
    _pay.setActive(record.isPayView == PAY);
    // A change made since the record was fetched wins over it: a record saying "not collected"
    // still shows the mark if the course was collected meanwhile.
    _collect.SetIsOnWithoutNotify(s_collected.value(record.courseUuid, record.isCollect));

    // A pooled card never shows the cover of the course it showed before.
    const QString url = record.coverOssUuidUrl;
    // The same address keeps its picture, so refreshing a card does not make it flicker.
    if (_courseImage.property(CoverAskedFor).toString() != url)
        _courseImage.setImage({});
    // Set before the request, so that the reply can be compared with it. If the card moves from A
    // to B, a late picture for A no longer matches and is dropped.
    _courseImage.setProperty(CoverAskedFor, url);
    if (!url.trimmed().isEmpty()) {
        WebTextureManager::GetTexture2D(url, WhileAlive([this, url](const QImage& texture) {
                                            if (!texture.isNull()
                                                && _courseImage.property(CoverAskedFor).toString() == url)
                                                _courseImage.setImage(texture);
                                        }));
    }

    _collectListener = _collect.OnValueChanged(this, [this](bool on) { OnCollect(on); });
}

void CourseToShowItemUI::OnCollect(bool on)
{
    if (!_courseInfo)
        return;
    // A copy, since the card may hold another course when the reply comes.
    const ::CourseToShowInfo record = *_courseInfo;
    KorvatoWebAPI::CourseCollect(
        record.courseUuid, WhileAlive([record, on](const ResponseData&) {
            // Remembered only once the backend has accepted it, so a failed press leaves no trace
            // here.
            s_collected.insert(record.courseUuid, on);
            GameEntry::Event->Fire(OnCollectEvent::Create(record.courseUuid, on ? 1 : 0));
            if (!on)
                return;
            KorvatoWebAPI::GetCourseTransInfo(record.courseUuid, [record](const CourseDetailsResponseData& reply) {
                FillCourseBPM(record, reply.data.courseInfo.totalDuration);
                CourseBPM::CourseCollect();
            });
        }),
        // The mark goes back to what the backend still holds, unless the card has moved on to another course.
        WhileAlive([this, record, on](const ResponseData&) {
            // The mark is turned back only if it still stands where this press put it; a later
            // press is left alone.
            if (_courseInfo && _courseInfo->courseUuid == record.courseUuid && _collect.isOn() == on)
                _collect.SetIsOnWithoutNotify(!on);
        }));
}

void CourseToShowItemUI::CollectEvent(const OnCollectEvent& event)
{
    // Keeps other cards of the same course in step, without sending a request of their own.
    if (_courseInfo && _courseInfo->courseUuid == event.CourseUUID)
        _collect.SetIsOnWithoutNotify(event.CollectState != 0);
}

void CourseToShowItemUI::FillCourseBPM(const ::CourseToShowInfo& record, float totalDurationMinutes)
{
    const QStringList& labels = record.courseShowLabels;
    CourseBPM::entranceFirst = "0";
    CourseBPM::entranceSecond = "0";
    CourseBPM::courseName = record.courseName;
    CourseBPM::courseId = record.courseUuid;
    // Minutes to seconds: 12.5 becomes 750.
    CourseBPM::courseTime = totalDurationMinutes * 60;
    CourseBPM::courseEquipment = "1";
    CourseBPM::coursePosition = "1";
    CourseBPM::recommendPurpose = "1";
    // Labels are read by position, the type first and the difficulty second. With a single label
    // the difficulty is the text "null"; with none, both are.
    CourseBPM::courseDifficulty = labels.size() >= 2 ? labels[1] : QStringLiteral("null");
    CourseBPM::courseType = labels.isEmpty() ? QStringLiteral("null") : labels[0];
}

void PagedCourseToShowItem::SetData(const QVariant& model, int)
{
    // A model of another kind leaves the card as it was.
    if (!model.canConvert<CourseToShowInfo>())
        return;
    if (CourseToShowItemUI* const card = GetComponent<CourseToShowItemUI>(item()))
        card->SetCourseToShowInfo(model.value<CourseToShowInfo>());
}

void HomePageCourseData::setIsLike(bool like)
{
    m_isLike = like;
    favorite.setImage(like ? favoriteTrue : favoriteFalse);
}

void HomePageCourseData::setIsCustomLabel(const QString& text)
{
    m_isCustomLabel = text;
    // An empty label hides its whole holder, and the old text stays in it unseen.
    CustomLabelParent.setActive(!text.isEmpty());
    if (!text.isEmpty())
        CustomLabel.setText(text);
}

void HomePageCourseData::setIsPaid(const QString& paidFlag)
{
    m_isPaid = paidFlag;
    paid.setActive(paidFlag == "1");
}

void HomePageCourseData::DestorySelf()
{
    Destroy(item());
}
