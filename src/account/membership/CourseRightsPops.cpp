/*
 * Runs the course-rights pop-ups: their messages, their buttons and a rotating loading image.
 * SetMsg gives a pop-up both its text and the page it belongs to, and MemberNumberPop opens
 * further pages from that page, so its buttons do nothing before SetMsg has been called with one.
 */
#include "CourseRightsPops.h"

#include "backend/userdata/UserDataConfigComponent.h"
#include "device/host/ThirdPartySdkManager.h"
#include "device/web/H5UIView.h"
#include "platform/framework/forms/UIFormLogic.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"

#include <QQuickItem>

using namespace UIFormAssetNames;

void DetailPopBase::SetMsg(const QString& msg, UIFormLogic* uIForm)
{
    _uIForm = uIForm;
    _msgText.setText(SynthesisMsg(msg, 40));
}

QString DetailPopBase::SynthesisMsg(const QString& synthesisMsg, int twoLineTextSize)
{
    if (synthesisMsg.isEmpty())
        return {};
    // "A|B" gives A in black, then an empty line and B at the given size. A text without '|' is a
    // single piece, and the loop is skipped.
    const QStringList pieces = synthesisMsg.split('|');
    QString text = "<font color=\"black\">" + pieces[0].toHtmlEscaped() + "</font>";
    for (qsizetype i = 1; i < pieces.size(); ++i)
        text += QString("<br><br><span style=\"font-size:%1px\">").arg(twoLineTextSize) + pieces[i].toHtmlEscaped()
              + "</span>";
    return text;
}

void MemberNumberPop::PushFromForm(const QString& formAssetName, const std::any& request)
{
    // The pointer turns null when the page is destroyed, so a click after that is ignored.
    if (_uIForm)
        GameEntry::UIStack->PushAndOpen(_uIForm, formAssetName, request);
}

void MemberNumberPop::Start()
{
    _whatSmartBtn.OnClick(this, [this] {
        PushFromForm(GetAssetBundleName(H5),
                     H5UIView::OpenH5Data(H5UIView::OpenH5Type::URL, GameEntry::GetLocalText("WhatIsSmartTraining"),
                                          GameEntry::UserData->GetH5_WhatIsSmartTraining(), true));
    });
    _goToBuyMemberBtn.OnClick(this, [this] { PushFromForm(UIView_E01_Member); });
    _startPlayBtn.OnClick(this, [this] { PushFromForm(View_D01); });
}

void MemberNumberPop_Call::Start()
{
    ThirdPartySdkManager* const sdk = ThirdPartySdkManager::Instance();
    if (sdk && !sdk->IsOpenSetting)
        title.setText(GameEntry::GetLocalText(
            "Please click Allow this permission in Settings to ensure sound plays properly after projection."));
    _confirmBtn.OnClick(this, [] {
        ThirdPartySdkManager* const sdk = ThirdPartySdkManager::Instance();
        if (!sdk)
            return;
        // Read again at each click, since the setting may have changed after Start chose the
        // title.
        if (sdk->IsOpenSetting)
            sdk->OpenCastPageTrue();
        else
            sdk->OpenSettings();
    });
}

void LoadingImageRotate::Update()
{
    // The defaults add -6 * 1 degrees per update, so a full turn counter-clockwise takes 60
    // updates.
    if (QQuickItem* const target = item())
        target->setRotation(target->rotation() + RotatePositon.z() * rotateSpeed);
}

void BuyMemberPop::Awake()
{
    // This is the default text; a key set before Awake runs would be overwritten here.
    SetMessageKey("This course is for members.");
}

void BuyMemberPop::SetMessageKey(const QString& key)
{
    Message.setText(GameEntry::GetLocalText(key));
}
