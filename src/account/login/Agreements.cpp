/*
 * Opens one entry of the FAQ reply as an HTML page, with the entry's type name as title.
 */
#include "Agreements.h"

#include "device/web/H5UIView.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"

void Agreements::Open(const FaqInfoList& faqInfoList, int index)
{
    // Before the reply arrives the list is empty, so even index 0 is out of range.
    if (index < 0 || index >= faqInfoList.data.size())
        return;
    const FaqInfoListDataItem& item = faqInfoList.data[index];
    GameEntry::UIStack->PushAndOpen(UIFormAssetNames::GetAssetBundleName(UIFormAssetNames::H5),
                                    H5UIView::OpenH5Data(H5UIView::OpenH5Type::HTMLString, item.typeName, item.fqDesc));
}
