/*
 * Loads the user's orders on opening and on retry, shows the state of the request, and hands the
 * records to the list once that has its store.
 */
#include "UserOrderRecordsForm.h"

#include "account/orders/UserOrderRecordsList.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/records/ShopRecords.h"
#include "platform/engine/SceneObjects.h"

void UserOrderRecordsForm::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    RetryOrders.OnClick(this, [this] { Load(); });
}

void UserOrderRecordsForm::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    Load();
}

void UserOrderRecordsForm::Load()
{
    OrdersState.setStatus(LoadState::Loading);
    // A failure leaves the list as it was.
    KorvatoWebAPI::GetUserOrderRecords(
        WhileOpen([this](const PayOrderProductInfoResponse& reply) {
            QVariantList records;
            for (const PayOrderProductInfo& record : reply.data)
                records << QVariant::fromValue(record);
            // The emptiness is read before the records are moved into Show, which leaves this list
            // unspecified.
            OrdersState.setStatus(records.isEmpty() ? LoadState::SuccessNotData : LoadState::Success);
            StartCoroutine(Show(std::move(records)));
        }),
        WhileOpen([this](const ResponseData&) { OrdersState.setStatus(LoadState::Fail); }));
}

// Takes the records by value, since they must outlast the reply while the routine waits.
Routine UserOrderRecordsForm::Show(QVariantList records)
{
    // A reply can come before the list has started and made its store.
    auto* list = GetComponent<PagedList::UserOrderRecordsListAdapter>(item());
    while (list && !list->Data()) {
        co_await NextFrame();
        // Looked up again after each frame, as the list may have gone or been replaced during the
        // wait; without one the loop ends and nothing is set.
        list = GetComponent<PagedList::UserOrderRecordsListAdapter>(item());
    }
    if (list)
        list->SetItems(records);
}
