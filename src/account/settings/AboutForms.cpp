/*
 * Lists the backend's question categories as rows, opens a page for the chosen one, shows its
 * entries, and checks the app's version against the backend's. A chosen category travels as the
 * open request to the next page, which reads it back by its exact type. Both list pages work
 * alike: opening or retrying runs Load, and a reply sets the load state and has Rebuild replace
 * the rows, whose clicks lead into Choose. The version check shares no state with the lists.
 */
#include "AboutForms.h"

#include "account/login/LoginCtrl.h"
#include "account/login/PopUpdataVer.h"
#include "backend/KorvatoWebAPI.h"
#include "device/web/H5UIView.h"
#include "platform/engine/Log.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"

#include <QCoreApplication>

using namespace UIFormAssetNames;

AboteTextButton::AboteTextButton(const FaqTypeListDataItem& item, QObject* parent)
    : QObject(parent)
    , faqTypeListDataItem(item)
    , btn(this, "AboteTextButton")
{
}

AboteTextButton2::AboteTextButton2(const FaqInfoListDataItem& item, QObject* parent)
    : QObject(parent)
    , faqTypeListDataItem(item)
    , btn(this, "AboteTextButton2")
{
}

namespace {

/// Empties a list of rows; the rows go once the layout has let go of them.
void DestroyRows(QList<QObject*>& rows)
{
    // The list is emptied before the first deleteLater, so Rows cannot hand out a row that is due
    // to go. Deletion waits for the event loop, which lets a caller emit rowsChanged while the old
    // objects still exist.
    for (QObject* row : std::exchange(rows, {}))
        row->deleteLater();
}

} // namespace

// Types 1 and 3 have forms of their own. Any other number, such as 2 or one the backend adds
// later, falls to the default form, so an unknown category still opens something.
QString E04AbotePage::FormOfType(int typeId)
{
    switch (typeId) {
    case 1: return UIView_E04_2_HelpAndFeedback;
    case 3: return UIView_E04_2_Abote;
    default: return UIView_E04_2_AbotePage2;
    }
}

void E04AbotePage::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    RetryCategories.OnClick(this, [this] { Load(); });
}

void E04AbotePage::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    Load();
}

void E04AbotePage::Load()
{
    CategoriesState.setStatus(LoadState::Loading);
    KorvatoWebAPI::GetFaqTypeList(
        WhileOpen([this](const FaqTypeList& reply) {
            // An empty reply still goes through Rebuild, so the rows of an earlier load vanish as
            // well.
            CategoriesState.setStatus(reply.data.isEmpty() ? LoadState::SuccessNotData : LoadState::Success);
            Rebuild(reply.data);
        }),
        // The rows stay as they were.
        WhileOpen([this](const ResponseData&) { CategoriesState.setStatus(LoadState::Fail); }));
}

void E04AbotePage::Rebuild(const QList<FaqTypeListDataItem>& categories)
{
    DestroyRows(m_rows);
    for (const FaqTypeListDataItem& category : categories) {
        auto* const row = new AboteTextButton(category, this);
        row->btn.OnClick(this, [this, category] { Choose(category); });
        m_rows << row;
    }
    emit rowsChanged();
}

void E04AbotePage::Choose(const FaqTypeListDataItem& category)
{
    PushAndOpen(FormOfType(category.typeId), category);
}

void E04AbotePage2::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    // offersFeedback is read only here, so the layout has to set it before OnInit runs; a later
    // change neither shows the button nor binds its click.
    feedbackButton.setActive(offersFeedback);
    if (offersFeedback)
        feedbackButton.OnClick(this, [this] { PushAndOpen(UIView_E04_1_1_Feedback); });
    RetryEntries.OnClick(this, [this] { Load(); });
}

void E04AbotePage2::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    const auto* const category = std::any_cast<FaqTypeListDataItem>(&request);
    // A request of another type, or an empty one, leaves no category: the title is blank and Load
    // ends at once with SuccessNotData.
    m_category = category ? std::optional(*category) : std::nullopt;
    total.setText(m_category ? m_category->typeName : QString());
    // Counted up before Load, which takes the number along with its request. If the page opens as
    // visit 1 and again as visit 2 before the first answer, that answer finds 1 against 2 and is
    // dropped.
    ++m_visit;
    DestroyRows(m_rows);
    emit rowsChanged();
    CheckNewVersionRow.setActive(false);
    Load();
}

void E04AbotePage2::Load()
{
    // Opened without a category there is nothing to ask for.
    if (!m_category) {
        EntriesState.setStatus(LoadState::SuccessNotData);
        return;
    }
    const int visit = m_visit;
    EntriesState.setStatus(LoadState::Loading);
    KorvatoWebAPI::GetFaqInfoList(QString::number(m_category->typeId),
                                  WhileOpen([this, visit](const FaqInfoList& reply) {
                                      if (visit != m_visit)
                                          return;
                                      // The version row follows the entries, so the list is never empty.
                                      EntriesState.setStatus(LoadState::Success);
                                      Rebuild(reply.data);
                                  }),
                                  WhileOpen([this, visit](const ResponseData&) {
                                      if (visit == m_visit)
                                          EntriesState.setStatus(LoadState::Fail);
                                  }));
}

void E04AbotePage2::Rebuild(const QList<FaqInfoListDataItem>& entries)
{
    DestroyRows(m_rows);
    for (const FaqInfoListDataItem& entry : entries) {
        auto* const row = new AboteTextButton2(entry, this);
        row->btn.OnClick(this, [this, entry] { Choose(entry); });
        m_rows << row;
    }
    emit rowsChanged();
    // OnOpen hid this row; it comes back with a reply, even one without entries, and stays hidden
    // when the first load fails.
    CheckNewVersionRow.setActive(true);
}

void E04AbotePage2::Choose(const FaqInfoListDataItem& entry)
{
    // The entry already carries its text, so fqDesc goes along as an HTML string and no further
    // request is made here.
    PushAndOpen(GetAssetBundleName(H5),
                H5UIView::OpenH5Data(H5UIView::OpenH5Type::HTMLString, entry.typeName, entry.fqDesc));
}

// IsOlder is asked both ways round, and two versions of which neither is older count as equal. The
// answer is seen from the app's side: Older means that the backend's version is ahead.
std::optional<E04ChechNewVersion::Comparison> E04ChechNewVersion::Compare(const QString& app, const QString& backend)
{
    const std::optional<QVersionNumber> ours = LoginProcedure::ParseVersion(app);
    const std::optional<QVersionNumber> theirs = LoginProcedure::ParseVersion(backend);
    if (!ours || !theirs)
        return std::nullopt;
    if (LoginProcedure::IsOlder(*ours, *theirs))
        return Comparison::Older;
    if (LoginProcedure::IsOlder(*theirs, *ours))
        return Comparison::Newer;
    return Comparison::Equal;
}

void E04ChechNewVersion::UpdataVer(const QString& description, int updateType)
{
    PopUpdataVer::Show(description, updateType);
}

void E04ChechNewVersion::Start()
{
    version.setText(QCoreApplication::applicationVersion());
    button.OnClick(this, [this] { Check(); });
}

void E04ChechNewVersion::Check()
{
    // One question at a time: a second press waits for the first answer.
    if (m_checking)
        return;
    m_checking = true;
    KorvatoWebAPI::SelectVersion(
        WhileAlive([this](const CheckVersion& reply) {
            // Cleared before anything else, because the early return below would otherwise leave
            // the button dead.
            m_checking = false;
            const std::optional<Comparison> comparison =
                Compare(QCoreApplication::applicationVersion(), reply.data.versionNo);
            bool isNumber = false;
            // toInt gives 0 for text that is no number, and 0 means a mandatory update. The flag
            // keeps the two apart: for an older app, "0" raises the pop-up and "abc" only writes a
            // log line.
            const int updateType = reply.data.updateType.toInt(&isNumber);
            if (!comparison) {
                Log::Warning("The version " + reply.data.versionNo + " cannot be compared with the app's");
                return;
            }
            switch (*comparison) {
            case Comparison::Newer:
                GameEntry::UIStack->ShowToastPop(GameEntry::GetLocalText("App Version Exceed Server Version"));
                break;
            case Comparison::Equal:
                GameEntry::UIStack->ShowToastPop(GameEntry::GetLocalText("Currently the latest version"));
                break;
            case Comparison::Older:
                if (isNumber)
                    UpdataVer(reply.data.versionDescription, updateType);
                else
                    Log::Warning("The update type " + reply.data.updateType + " is no number");
                break;
            }
        }),
        WhileAlive([this](const ResponseData& failure) {
            m_checking = false;
            GameEntry::UIStack->ShowToastPop(failure.msg);
        }));
}
