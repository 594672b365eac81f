#include "UserOrderRecordsForm.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/records/ShopRecords.h"
#include "platform/engine/SceneObjects.h"
#include "shell/widgets/lists/SmallLists.h"

void UserOrderRecordsForm::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // A failure leaves the list as it was.
    KorvatoWebAPI::GetUserOrderRecords(WhileOpen([this](const PayOrderProductInfoResponse& reply) {
        auto* const list = GetComponent<PagedList::UserOrderRecordsListAdapter>(item());
        if (!list)
            return;
        QVariantList records;
        for (const PayOrderProductInfo& record : reply.data)
            records << QVariant::fromValue(record);
        list->SetItems(records);
    }));
}
