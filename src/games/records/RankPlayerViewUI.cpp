/*
 * Fills a leaderboard row at once from the given values, then fetches the profile picture if the
 * row is the signed-in user's.
 */
#include "RankPlayerViewUI.h"

#include "GamePlayers.h"
#include "UserNameManager.h"
#include "backend/images/WebTextureManager.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "shell/GameEntry.h"

void RankPlayerViewUI::Show(const QString& name, int score, const QImage& headPhoto, qint64 timeTicks)
{
    if (QQuickItem* row = selfObj())
        row->setVisible(true);
    NameText.setText(name);
    ScoreText.setText(QString::number(score));
    HeadPhotoImg.setActive(true);
    HeadPhotoImg.setImage(headPhoto);
    DateText.setText(GameTicks::Format(timeTicks));

    const int shown = ++m_shown;
    const QString user = UserNameManager::UserName();
    // An empty user is ruled out first, since an empty row name would otherwise match it.
    if (user.isEmpty() || name != user || !GameEntry::UserData)
        return;
    const QString address = GameEntry::UserData->GetUserIcon();
    if (address.isEmpty())
        return;
    // The number is captured by value: a row shown as 4 and then hidden counts 5, so the picture
    // asked for by 4 is dropped.
    WebTextureManager::GetTexture2D(address, WhileAlive([this, shown](const QImage& picture) {
                                        if (shown == m_shown && !picture.isNull())
                                            HeadPhotoImg.setImage(picture);
                                    }));
}

void RankPlayerViewUI::Hide()
{
    ++m_shown;
    if (QQuickItem* row = selfObj())
        row->setVisible(false);
}
