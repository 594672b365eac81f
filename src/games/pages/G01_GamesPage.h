#pragma once

#include "GameInfo.h"
#include "backend/records/CatalogueRecords.h"
#include "platform/engine/Behaviour.h"
#include "shell/forms/UIViewForm.h"

#include <QQmlComponent>
#include <QUrl>

class CourseToShowItemUI;

/// Added to each wall-game card: a press hands the card's record to `action`.
class G01_ButtonJumpPage : public Behaviour {
    Q_OBJECT

public:
    using Behaviour::Behaviour;

    std::function<void(const CourseToShowInfo&)> action;
    QPointer<CourseToShowItemUI> courseToShowItemUI;
    /// The card itself, which is a button.
    QPointer<QQuickItem> btn;

protected:
    void Start() override;

private Q_SLOTS:
    void OnClick();
};

/// The root of the Game tab: a tile for each pose game, and the cards of the rhythm wall game.
class G01_GamesPage : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* courseToShowItem MEMBER courseToShowItem)
    Q_PROPERTY(QQuickItem* parent MEMBER cardParent)
    Q_PROPERTY(QUrl sp MEMBER sp NOTIFY coversChanged)
    Q_PROPERTY(QUrl moleSP MEMBER MoleSP NOTIFY coversChanged)
    Q_PROPERTY(QUrl torchSP MEMBER TorchSP NOTIFY coversChanged)
    Q_PROPERTY(QUrl reactionFlowSP MEMBER ReactionFlowSP NOTIFY coversChanged)
    /// The wall-game cards, each a map of `CourseToShowInfo` fields.
    Q_PROPERTY(QVariantList testCreate MEMBER testCreate)

public:
    static inline const QString PlaceholderUuid = "12edf14";

    /// What a press on one of the three game tiles hands on; none for any other button.
    std::optional<GameInfo> GameOf(const QString& buttonName) const;
    /// The length of a run of the pose game of that tile, as its tile shows it.
    Q_INVOKABLE QString lengthOf(const QString& buttonName) const;
    /// The cards made, in order, the placeholder last.
    const std::vector<QPointer<QQuickItem>>& Cards() const { return m_cards; }

    void JumpNextPage(const CourseToShowInfo& record);

    QPointer<QQmlComponent> courseToShowItem;
    QPointer<QQuickItem> cardParent;
    QUrl sp, MoleSP, TorchSP, ReactionFlowSP;
    QVariantList testCreate;

signals:
    void coversChanged();

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnReveal() override;
    void InternalSetVisible(bool visible) override;
    void OnButtonMessage(const ButtonMessage& message) override;

private:
    void TestCreate();
    void MakeCard(const CourseToShowInfo& record, bool clickable);
    Routine SettleAsRootPage();

    std::vector<QPointer<QQuickItem>> m_cards;
    RoutineHandle m_settle;
};
