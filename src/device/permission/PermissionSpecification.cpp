/*
 * Leads the user through the camera permission: an explanation, the system's request and, after a
 * denial, a pop-up that offers to refuse or to open the settings. The explanation's button starts
 * CheckPermission2, whose answer either emits isPermission or goes on to GetPermission2, whose
 * buttons emit isRefused or isGameBack. Outcomes leave only as signals, so listeners must be
 * connected beforehand. Both pop-ups are noted in m_shown, which CloseTips uses to hide the
 * latest.
 */
#include "PermissionSpecification.h"

#include "device/host/ThirdPartySdkManager.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/GameEntry.h"

namespace {

QStringList LocalTexts(const QStringList& keys)
{
    // Keeps the order of the keys, which must match the order of the pop-up's labels.
    QStringList texts;
    for (const QString& key : keys)
        texts << GameEntry::GetLocalText(key);
    return texts;
}

} // namespace

bool PermissionSpecification::CheckPermission01() const
{
    return Devices::Get<Permissions>().Has(Permissions::Camera);
}

void PermissionSpecification::OpenPermissionTips()
{
    UIPopup* const popup = UIPopup::GetPopup("PermissionSpecification");
    // There are three texts to place, so a pop-up with fewer labels is not shown at all.
    if (!popup || popup->Labels.size() < 3)
        return;
    popup->SetLabelsTexts(LocalTexts({"Permission specification", "Authority interpretation", "got it"}));
    popup->Show();
    m_shown = popup;
    // The pop-up is a fresh copy at each showing, so its button carries this one action.
    popup->SetButtonsCallbacks({WhileAlive([this, shown = QPointer(popup)] {
        if (shown)
            shown->Hide();
        StartCoroutine(CheckPermission2());
    })});
}

Routine PermissionSpecification::CheckPermission2()
{
    co_await Seconds(0.1f);
    if (CheckPermission01())
        co_return;
    // Captured by value below, because the answer may come after this coroutine has ended and its
    // locals are gone.
    const QString name = Permissions::Camera;
    Devices::Get<Permissions>().Request(name, WhileAlive([this, name](PermissionAnswer answer) {
                                            switch (answer) {
                                            case PermissionAnswer::Granted:
                                                PermissionCallbacks_PermissionGranted(name);
                                                break;
                                            case PermissionAnswer::Denied:
                                                PermissionCallbacks_PermissionDenied(name);
                                                break;
                                            case PermissionAnswer::DeniedForGood:
                                                PermissionDeniedAndDontAskAgain(name);
                                                break;
                                            }
                                        }));
    co_await Seconds(0.1f);
}

void PermissionSpecification::CloseTips()
{
    if (m_shown)
        m_shown->Hide();
    // Forgetting the pop-up makes a second call do nothing.
    m_shown = nullptr;
}

void PermissionSpecification::PermissionCallbacks_PermissionGranted(const QString&)
{
    emit isPermission(true);
}

void PermissionSpecification::PermissionCallbacks_PermissionDenied(const QString&)
{
    GetPermission2();
}

void PermissionSpecification::PermissionDeniedAndDontAskAgain(const QString&)
{
    // Takes the same path as a plain denial; the settings page is the way left once the system no
    // longer asks.
    GetPermission2();
}

void PermissionSpecification::GetPermission2()
{
    UIPopup* const popup = UIPopup::GetPopup("AuthorizationPop");
    if (!popup || popup->Labels.size() < 4)
        return;
    popup->SetLabelsTexts(LocalTexts({"TIPS", "NoticeAndroid", "Refuse", "Complete authorization"}));
    popup->Show();
    m_shown = popup;
    const QPointer<UIPopup> shown = popup;
    // The callbacks follow the order of the last two texts: "Refuse" first, then "Complete
    // authorization".
    popup->SetButtonsCallbacks({
        WhileAlive([this, shown] {
            if (shown)
                shown->Hide();
            emit isRefused(true);
        }),
        WhileAlive([this, shown] {
            ThirdPartySdkManager::Instance()->OpenSettings();
            if (shown)
                shown->Hide();
            // Says only that the user was sent to the settings, not that the permission was
            // granted there.
            emit isGameBack(true);
            isBackAPP = true;
        }),
    });
}
