/*
 * Feeds the gallery's list pages with made-up records. On the paged page, Restart resets the list
 * and hands it Load as its fetch function; Load starts Deliver, which waits and then passes one
 * page, or none, to the list's completion. The other page paints its pictures into a temporary
 * folder, waits until its three lists have started and then fills two of them. The summary and
 * count texts are read back from the lists, so they show what a list really holds.
 */
#include "ListPages.h"

#include "account/login/SelectPhoneArea.h"
#include "account/orders/UserOrderRecordsList.h"
#include "platform/engine/SceneObjects.h"
#include "shell/widgets/lists/SmallLists.h"

#include <QPainter>

namespace {

// With pages of 6, the 20 sessions make three full pages and a last one of 2.
constexpr int SessionCount = 20;
constexpr int PageSize = 6;

const QStringList Moves{"Squat ladder", "Plank walk",  "Lunge flow", "Jumping jacks",
                        "Hip bridge",   "Skater hops", "Bear crawl"};

QImage PaintAvatar(int number)
{
    static const QColor grounds[] = {QColor(0xED5141), QColor(0x43D39E), QColor(0x5AB0FF), QColor(0xFFC24B),
                                     QColor(0xF2C98A)};
    QImage avatar(160, 160, QImage::Format_ARGB32_Premultiplied);
    // Five grounds for twelve avatars, so number 5 has the same colour as number 0. The modulo
    // must follow the size of the array above.
    avatar.fill(grounds[number % 5]);
    QPainter painter(&avatar);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x242A38));
    painter.drawEllipse(QPoint(80, 62), 30, 30);
    painter.drawEllipse(QPoint(80, 160), 56, 56);
    return avatar;
}

} // namespace

void SessionRow::SetData(const QVariant& record, int index)
{
    // The record is just the session's number from 0, and the texts are derived from it. Session 7
    // becomes "Squat ladder" (7 % 7 = 0) and "Session 8 · 14 min" (8 + 2 * 3). The number label
    // uses the row's position instead.
    const int session = record.toInt();
    Number.setText(QString::number(index + 1));
    Title.setText(Moves[session % Moves.size()]);
    Detail.setText(QString("Session %1 · %2 min").arg(session + 1).arg(8 + session % 5 * 3));
}

void GalleryPagedListForm::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // Load, Restart and the summary depend on this lookup. m_list is a QPointer, so it turns null
    // if the list is destroyed, and Restart and ShowSummary then do nothing.
    m_list = GetComponent<KorvatoPagedListAdapter>(item());
    Restart(Source::Sessions);
}

void GalleryPagedListForm::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    // Retry loads the sessions and not the failing source again, so a retry after the shown
    // failure succeeds.
    if (message.ButtonName == "ReloadSessions" || message.ButtonName == Retry.objectName())
        Restart(Source::Sessions);
    else if (message.ButtonName == "ShowEmpty")
        Restart(Source::Empty);
    else if (message.ButtonName == "ShowFailure")
        Restart(Source::Failing);
}

// Begins again from the first page of the given source. The source and page number are set before
// the list is reset, so that a fetch that follows finds the new values.
void GalleryPagedListForm::Restart(Source source)
{
    if (!m_list)
        return;
    m_source = source;
    m_nextPage = 0;
    m_list->ResetList();
    m_list->StartFeach = [this](KorvatoPagedListAdapter::Completion done) { Load(std::move(done)); };
    Status.setStatus(LoadState::Loading);
    ShowSummary();
}

void GalleryPagedListForm::Load(KorvatoPagedListAdapter::Completion done)
{
    ++m_pagesAsked;
    Status.setStatus(LoadState::Loading);
    // The page number is copied into the coroutine and moved on at once, so the next request gets
    // the next page even if this one is still waiting.
    StartCoroutine(Deliver(m_nextPage++, std::move(done)));
    ShowSummary();
}

Routine GalleryPagedListForm::Deliver(int page, KorvatoPagedListAdapter::Completion done)
{
    // As slow as a phone network, so that a reset can come while a page is on its way.
    co_await Seconds(0.8f);
    // The source is read after the wait, while the page number was fixed before it. A page asked
    // for before a Restart is thus answered from the source chosen last.
    if (m_source == Source::Failing) {
        Status.setStatus(LoadState::Fail);
        done(nullptr, true);
    } else if (m_source == Source::Empty) {
        Status.setStatus(LoadState::SuccessNotData);
        done(nullptr, true);
    } else {
        QVariantList sessions;
        // Page 3 runs from 18 to min(20, 24) and yields 18 and 19. The flag passed below is then
        // true, as 24 >= 20; after page 2 it is false, as 18 is less than 20.
        for (int session = page * PageSize; session < std::min(SessionCount, (page + 1) * PageSize); ++session)
            sessions.push_back(session);
        // The list gets a pointer to a local variable, so the records can be read only while this
        // call lasts.
        done(&sessions, (page + 1) * PageSize >= SessionCount);
        Status.setStatus(LoadState::Success);
    }
    ShowSummary();
}

void GalleryPagedListForm::ShowSummary()
{
    if (!m_list)
        return;
    // Fetching is tested first, so a list that has both flags set is described as loading.
    const QString state = m_list->_Fetching ? "loading a page" : m_list->_LoadedAll ? "all loaded" : "idle";
    Summary.setText(QString("%1 of %2 sessions · %3").arg(m_list->ItemCount()).arg(SessionCount).arg(state));
}

void GalleryListsForm::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    // The list gets file URLs, not images, so the pictures must stay on disk while it shows them.
    // The temporary folder is a member of the form and is deleted with it.
    for (int number = 0; number < 12; ++number) {
        const QString path = m_avatars.filePath(QString("learner-%1.png").arg(number));
        PaintAvatar(number).save(path);
        m_avatarUrls.push_back(QUrl::fromLocalFile(path).toString());
    }
    ChosenArea.setText("No code chosen");
    for (const auto& [name, from, to] :
         {std::tuple("membership", 0xF2C98A, 0xED5141), std::tuple("course", 0x5AB0FF, 0x43D39E)}) {
        QImage product(200, 200, QImage::Format_RGB32);
        QPainter painter(&product);
        QLinearGradient ground(0, 0, 200, 200);
        ground.setStops({{0, QColor(from)}, {1, QColor(to)}});
        painter.fillRect(product.rect(), ground);
        const QString path = m_avatars.filePath(QString(name) + ".png");
        product.save(path);
        m_products.push_back(QUrl::fromLocalFile(path).toString());
    }
}

void GalleryListsForm::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    StartCoroutine(FillWhenStarted());
}

Routine GalleryListsForm::FillWhenStarted()
{
    // The lists make their item stores when they start, in the first frame after the page opened.
    auto* const avatars = GetComponent<IconList::KorvatoPagedList>(item());
    auto* const areas = GetComponent<PagedList::SelectPhoneArea>(item());
    auto* const orders = GetComponent<PagedList::UserOrderRecordsListAdapter>(item());
    // Items are set only after this wait, because the stores that take them do not exist earlier.
    // The pointers are captured by value, as the condition is tested again after this statement
    // has suspended.
    co_await Until([=] { return avatars->IsInitialized() && areas->IsInitialized() && orders->IsInitialized(); });
    avatars->SetItems(m_avatarUrls);
    // The page can be opened more than once; without the flag each opening would add another
    // connection to the same list.
    if (!m_listening) {
        m_listening = true;
        connect(areas, &PagedList::SelectPhoneArea::OnSelectArea, this, [this](const AreaCode& code) {
            ChosenArea.setText(QString("%1 +%2").arg(code.countryEnglish, code.phoneCode));
        });
    }
    QVariantList records;
    records.push_back(QVariant::fromValue(PayOrderProductInfo{
        39.9f, "CNY", "Annual membership", {}, "2", "KV20261203001", "2026-12-03 07:41", "Korvato", "1"}));
    records.push_back(QVariant::fromValue(PayOrderProductInfo{
        12, "CNY", "Core strength in 21 days", {}, "3", "KV20261119017", "2026-11-19 21:05", "Korvato", "2"}));
    orders->SetItems(records);
    // Read after SetItems, so the text counts what the list took over, not what was passed to it.
    OrderCount.setText(QString("%1 orders").arg(orders->ItemCount()));
}

void GalleryListsForm::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    if (message.ButtonName == "AddOrders") {
        if (auto* const orders = GetComponent<PagedList::UserOrderRecordsListAdapter>(item())) {
            orders->RetrieveDataAndUpdate(2);
            // The count is taken after a delay, so that records which arrive within 0.6 seconds of
            // the request are included.
            StartCoroutine(CountOrdersLater());
        }
    }
}

Routine GalleryListsForm::CountOrdersLater()
{
    co_await Seconds(0.6f);
    // Looked up again instead of being carried across the wait, since the list may be gone by
    // then.
    if (auto* const orders = GetComponent<PagedList::UserOrderRecordsListAdapter>(item()))
        OrderCount.setText(QString("%1 orders").arg(orders->ItemCount()));
}
