#pragma once

#include "CourseSecitionGroup.h"
#include "UIButtonStyle.h"
#include "UserIcons.h"
#include "backend/records/CatalogueRecords.h"
#include "backend/records/CourseRecords.h"
#include "shell/forms/UIViewForm.h"
#include "shell/pools/KorvatoObjectPool.h"
#include "shell/widgets/Reference.h"

/// The course details: what the course is, its sections with a preview, its learners and two courses like it, and
/// the start button, which leads by the user's rights to the mode choice or to a way of getting the course. The
/// course and the selected section go to the training forms through the two course data nodes.
class CourseDetailsC04 : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    REFERENCE(QQuickItem, scrollRect)
    /// The description's label, to which the text is fitted.
    REFERENCE(QQuickItem, courseDetailsLabel)
    REFERENCE(UserIcons, userIcons)
    REFERENCE(CourseSecitionGroup, secitionGroup)
    REFERENCE(QQuickItem, courseRecommendParent)
    REFERENCE(UIButtonStyle, uiButtonStyle)
    UI_FIELD(ImageState, CoverImage)
    UI_FIELD(TextState, CourseName)
    UI_FIELD(TextState, Calories)
    UI_FIELD(TextState, Difficulty)
    UI_FIELD(TextState, CourseDuration)
    UI_FIELD(TextState, CourseDetails)
    UI_FIELD(ObjectState, PayCourse)
    UI_FIELD(ImageState, TeacherIcon)
    UI_FIELD(TextState, TeacherName)
    UI_FIELD(TextState, TeacherInfo)
    UI_FIELD(ButtonState, PlayBtn)
    UI_FIELD(ButtonState, PauseBtn)
    /// Loading until the details arrive; failed when they cannot be had.
    UI_FIELD(LoadState, DetailsState)
    /// The course's rights and its button, which the start waits for.
    UI_FIELD(LoadState, RightsState)
    UI_FIELD(ButtonState, RetryDetails)
    UI_FIELD(ObjectState, Recommended)
    UI_FIELD(ObjectState, Learners)

public:
    static inline const QString RecommendTemplate = FitnessPrefabName::CourseToShowItem1;

    /// The video at the index node in the course node; none when either is missing or the index is outside.
    static std::optional<TKorvatoVideo> GetSelectedVideoInfo();

    std::optional<CourseDetailsResponseData> CourseDetailsInfo;
    std::optional<CourseToShowInfo> _courseToShowInfo;
    std::optional<CourseButtonType> _courseButtonType;
    std::optional<AuthorityInfo> _authorityInfo;
    bool _firstOpen = false;

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void OnReveal() override;
    void InternalSetVisible(bool visible) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;

private:
    void ClearUIInfo();
    void AddListeners();
    void RemoveListeners();
    void RequestData();
    void ReceiveData(const CourseDetailsResponseData& reply);
    void SetInfo(const TKorvatoCourse& course);
    void FitDescription();
    void BMPCourseDetailview();
    void CourseRecommend();
    void AddCourseShowUI(const CourseToShowListInfo& list);
    void GetButtonType();
    void GetButtonAuthority();
    void ShowRightsState();
    /// Plays the selected section from its start.
    void PlayVideo();
    void OpenSelectedVideo(bool autoPlay);
    void ShowPlayButton(bool playing);
    void OnSelectItem(CourseSectionItem* row);
    void OnExplain(CourseSectionItem* row);
    void OnRank(CourseSectionItem* row);
    void OnStartCourseBtn();
    /// The message is a dictionary key; none says that the course is for members.
    void ShowMemberPop(const QString& messageKey = {});
    void ShowRedemptionPop();
    void ShowMemberNumber(const AuthorityInfo& authority, bool canStart);
    void ShowPaymentPop();
    QString SelectedSectionName() const;
    /// Puts this page's course and section back into the data nodes, which another details page may have taken.
    void RestoreDataNodes();

    int m_videoIndex = 0;
    /// A request for the rights or the button failed since the rights were last asked for.
    bool m_rightsFailed = false;
    QString m_description;
    std::vector<QMetaObject::Connection> m_buttonListeners;
};
