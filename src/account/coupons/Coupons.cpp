/*
 * Shows the user's coupons page by page, lets one be used, and redeems new ones by code. The list
 * adapter asks E03_CouponPage for a page through StartFeach and gets the records through the
 * completion it passed; PagedCoupon then hands each record to the Coupon on its object, where
 * SetRecord leads through InitData to the colours and buttons. The redeem page sends a code and
 * opens the result page with the backend's reply, whose message supplies the texts there.
 */
#include "Coupons.h"

#include "backend/KorvatoWebAPI.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "ui/text/Format.h"

#include <QDateTime>

using namespace UIFormAssetNames;

namespace {

QColor Rgba(float r, float g, float b, float a)
{
    return QColor::fromRgbF(r, g, b, a);
}

} // namespace

// The values are matched to the members by position: background, diamod, diamodBG, text, button,
// button text. Reordering the members would swap colours without a compile error. The red of
// 0.929, 0.318, 0.254 is about 237, 81, 65 on a scale of 255.
const Coupon::CouponColors Coupon::CouponColors::Unused{Rgba(0.929f, 0.318f, 0.254f, 1),
                                                        Rgba(0.929f, 0.318f, 0.254f, 1),
                                                        Rgba(1, 1, 1, 1),
                                                        Rgba(1, 1, 1, 1),
                                                        Rgba(1, 1, 1, 1),
                                                        Rgba(0.929f, 0.318f, 0.254f, 1)};
const Coupon::CouponColors Coupon::CouponColors::Used{Rgba(0.184f, 0.212f, 0.259f, 1),
                                                      Rgba(1, 1, 1, 0.28f),
                                                      Rgba(1, 1, 1, 0.4f),
                                                      Rgba(1, 1, 1, 0.4f),
                                                      Rgba(1, 1, 1, 0.4f),
                                                      Rgba(1, 1, 1, 0.3f)};

void Coupon::Awake()
{
    // Puts the colours held so far into the images: those of an unused coupon, unless a record has
    // already chosen others.
    ChangeColor(m_colors);
    // Giving a coupon away is not offered yet.
    giveFriend.OnClick(this, [] {});
    forSelfUse.OnClick(this, [this] {
        // The coupon fields as the backend defines them: the type, then the record's own id.
        KorvatoWebAPI::MemberCouponUse(_gList.couponType, _gList.uuid, WhileAlive([this](const ResponseData& reply) {
                                           GameEntry::UIStack->ShowToastPop(reply.msg);
                                           // The coupon is spent: it says so at once, not only on the next visit.
                                           _gList.useState = "1";
                                           // The device's own time, in the first of the two
                                           // formats that SetRecord tries, so that the date of use
                                           // reads back correctly.
                                           _gList.useTime =
                                               QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
                                           // Runs the changed record through the normal path:
                                           // state "1" becomes type 1, which shows the used mark
                                           // and disables both buttons.
                                           SetRecord(_gList);
                                       }));
    });
}

void Coupon::SetRecord(const GetCouponRecordInfoListByUserUuidDataItem& record)
{
    _gList = record;
    // Two spellings of the time are accepted, with a blank between date and time or in ISO form;
    // if neither fits, the date stays invalid.
    QDateTime time = QDateTime::fromString(record.useTime, "yyyy-MM-dd HH:mm:ss");
    if (!time.isValid())
        time = QDateTime::fromString(record.useTime, Qt::ISODate);
    const QString date = Format::NumericDate(time.date());
    bool isNumber = false;
    int type = record.useState.toInt(&isNumber);
    // toInt gives 0 for a text that is no number, and 0 means unused. The -1 keeps such a state
    // from passing as a usable coupon.
    if (!isNumber)
        type = -1;
    InitData(record.couponName, record.couponExplain, date, type);
}

void Coupon::InitData(const QString& name, const QString& explanation, const QString& date, int type)
{
    // Type 0 is unused, 1 used and 2 expired; the last two differ only in the text of the mark.
    // Any other type leaves colours, mark and buttons as they are and sets only the texts.
    if (type == 2 || type == 1) {
        MyColor(CouponColor::used);
        used.setActive(true);
        usedText.setText(GameEntry::GetLocalText(type == 2 ? "E03.expired" : "E03.Used"));
    } else if (type == 0) {
        MyColor(CouponColor::unused);
        used.setActive(false);
    }
    m_dated = !date.isEmpty();
    // The dated property shares this signal, and the one sent by ChangeColor came before m_dated
    // was set.
    emit colorsChanged();
    total.setText(name);
    subtitle.setText(explanation);
    downText.setText(GameEntry::GetLocalText("Use date") + GameEntry::GetLocalText(":") + date);
}

void Coupon::MyColor(CouponColor color)
{
    const bool unused = color == CouponColor::unused;
    ChangeColor(unused ? CouponColors::Unused : CouponColors::Used);
    // Only an unused coupon can be used or given away, so the buttons follow the colour set.
    giveFriend.setInteractable(unused);
    forSelfUse.setInteractable(unused);
}

void Coupon::ChangeColor(const CouponColors& colors)
{
    m_colors = colors;
    bg.setColor(colors.bgColor);
    diamodBG.setColor(colors.diamodBGColor);
    diamod.setColor(colors.diamodColor);
    giveButton.setColor(colors.buttonColor);
    useBUtton.setColor(colors.buttonColor);
    // The image colours are set directly above, but the two text colours are properties that the
    // view reads again only on this signal.
    emit colorsChanged();
}

void PagedCoupon::SetData(const QVariant& model, int)
{
    // A model of another type leaves the card untouched instead of filling it with an empty
    // record.
    if (!model.canConvert<GetCouponRecordInfoListByUserUuidDataItem>())
        return;
    if (Coupon* const coupon = GetComponent<Coupon>(item()))
        coupon->SetRecord(model.value<GetCouponRecordInfoListByUserUuidDataItem>());
}

void E03_CouponPage::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    RedemptionCode.OnClick(this, [this] { PushAndOpen(UIView_E03_1_Coupon); });
    RetryCoupons.OnClick(this, [this] {
        // Only a failed page leaves a completion here. The exchange empties it before asking
        // again, so a second press finds nothing to do.
        if (m_owed)
            GetData(std::exchange(m_owed, {}));
    });
    pagedListAdapter = GetComponent<KorvatoPagedListAdapter>(item());
    if (pagedListAdapter)
        pagedListAdapter->StartFeach = [this](KorvatoPagedListAdapter::Completion done) { GetData(std::move(done)); };
}

void E03_CouponPage::InternalSetVisible(bool visible)
{
    UIViewForm::InternalSetVisible(visible);
    // Lifted before the list is reset, because a limit left from the last visit would make GetData
    // refuse the new first page.
    maxPage = std::numeric_limits<int>::max();
    // The first call has nothing to discard and only clears the flag. Later ones raise the visit
    // number first, so that replies still on their way no longer match.
    if (!isFrestOpen && pagedListAdapter) {
        ++m_visit;
        m_owed = {};
        CouponsState.setStatus(LoadState::None);
        pagedListAdapter->ResetList();
        pagedListAdapter->StartFeach = [this](KorvatoPagedListAdapter::Completion done) { GetData(std::move(done)); };
    }
    isFrestOpen = false;
}

void E03_CouponPage::GetData(KorvatoPagedListAdapter::Completion done)
{
    const int rows = pagedListAdapter ? pagedListAdapter->ItemCount() : 0;
    // The page follows from the rows held: 0 rows give page 1, 6 give page 2, 12 give page 3.
    const int page = rows / PageSize + 1;
    // A short page ends the paging. If page 2 brings 3 coupons, maxPage becomes 2; the 9 rows then
    // held give 9 / 6 + 1 = 2, and the request stops. Without this, page 2 would be fetched and
    // added again.
    if (page >= maxPage)
        return;
    const int visit = m_visit;
    CouponsState.setStatus(LoadState::Loading);
    KorvatoWebAPI::GetCouponRecordInfoListByUserUuid(
        page, PageSize, WhileAlive([this, done, rows, visit](const GetCouponRecordInfoListByUserUuid& reply) {
            if (visit != m_visit)
                return;
            // Judged with the rows held when the page was asked for, so an empty later page does
            // not declare the whole list empty.
            CouponsState.setStatus(rows == 0 && reply.data.isEmpty() ? LoadState::SuccessNotData : LoadState::Success);
            // Fewer than the six of a full page, so nothing can follow.
            if (reply.data.size() <= 5) {
                maxPage = reply.pageNum;
                // An empty page ends the paging for this visit.
                if (reply.data.isEmpty())
                    return;
            }
            QVariantList records;
            for (const GetCouponRecordInfoListByUserUuidDataItem& record : reply.data)
                records << QVariant::fromValue(record);
            // The records are local and passed by address, so the completion must take what it
            // needs before it returns. The flag marks the last page: page 2 of 3 gives false, page
            // 3 of 3 true.
            done(&records, reply.pageNum >= reply.totalPage);
        }),
        WhileAlive([this, done, visit](const ResponseData&) {
            if (visit != m_visit)
                return;
            // The list keeps waiting for this page, which the retry asks for again.
            m_owed = done;
            CouponsState.setStatus(LoadState::Fail);
        }));
}

void E03_1_InputCoupon::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    nextPage.OnClick(this, [this] { Send(); });
    inputCoupon.OnValueChanged(this, [this](const QString&) { UpdateButton(); });
}

void E03_1_InputCoupon::OnReveal()
{
    UIViewForm::OnReveal();
    // The field starts empty at each reveal, and the button is updated to match.
    inputCoupon.setText({});
    UpdateButton();
}

void E03_1_InputCoupon::UpdateButton()
{
    nextPage.setInteractable(!m_sending && !inputCoupon.text().trimmed().isEmpty());
}

void E03_1_InputCoupon::Send()
{
    // Repeats the button's condition, so that a call arriving in another way cannot send an empty
    // code or a second one while the first is pending.
    if (m_sending || inputCoupon.text().trimmed().isEmpty())
        return;
    m_sending = true;
    UpdateButton();
    // Shared by both outcomes, so that the button is released whether the request succeeds or
    // fails.
    const auto answered = [this] {
        m_sending = false;
        UpdateButton();
    };
    const auto fail = WhileOpen([answered](const ResponseData& reply) {
        answered();
        GameEntry::UIStack->ShowToastPop(reply.msg);
    });
    KorvatoWebAPI::ReceiveCoupon(inputCoupon.text(), WhileOpen([this, answered](const ResponseData& reply) {
                                     answered();
                                     // An answered request can still be a refusal: code 0 alone
                                     // opens the result page, and other codes show their message
                                     // here.
                                     if (reply.code == 0)
                                         PushAndOpen(UIView_E03_1_1Coupon, reply);
                                     else
                                         GameEntry::UIStack->ShowToastPop(reply.msg);
                                 }),
                                 fail);
}

void E03_1_1Coupon::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    RedeemDone.OnClick(this, [this] {
        Back();
        // Leaves the code page as well, so the user lands where the redeeming began. If that form
        // is not found, the cast of a null pointer gives null and only this page closes.
        if (auto* const redeem = dynamic_cast<UIViewForm*>(GameEntry::UI->GetUIForm(UIView_E03_1_Coupon)))
            redeem->Back();
    });
}

void E03_1_1Coupon::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    const auto* const reply = std::any_cast<ResponseData>(&request);
    if (!reply)
        return;
    // "A|B|C" puts A and B on two lines of total1 and C in total2. With two parts total2 is not
    // set, with fewer neither text is, and parts after the third are ignored.
    const QStringList pieces = reply->msg.split('|');
    if (pieces.size() < 2)
        return;
    total1.setText(pieces[0] + "\n" + pieces[1]);
    if (pieces.size() > 2)
        total2.setText(pieces[2]);
}
