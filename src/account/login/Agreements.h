#pragma once

#include "backend/records/SystemRecords.h"

/// The entries of the FAQ type that holds the agreements: item 0 is the user agreement, item 1 the privacy policy.
namespace Agreements {

inline const QString FaqType = "2";
enum { UserAgreement = 0, PrivacyPolicy = 1 };

/// Shows the entry on the web page form, over the current page. One that has not arrived opens nothing.
void Open(const FaqInfoList& faqInfoList, int index);

} // namespace Agreements
