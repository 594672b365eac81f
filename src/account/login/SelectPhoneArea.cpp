/*
 * Fills a paged list with the backend's area codes and reports the one the user picks. The reply
 * to the request in Start goes through InsertItemAtStart into the list's data, from which
 * UpdateViewsHolder fills a row and binds its click. The click relays are kept by row holder, so
 * that a rebound row can drop its old one.
 */
#include "SelectPhoneArea.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/engine/SceneObjects.h"
#include "shell/GameEntry.h"
#include "shell/widgets/small/ButtonWidgets.h"

void PagedList::SelectPhoneArea::Start()
{
    PagedListBase::Start();
    KorvatoWebAPI::GetALLMobileCode(WhileAlive([this](const AreaCodeData& reply) { InsertItemAtStart(reply.data); }));
}

void PagedList::SelectPhoneArea::InsertItemAtStart(const QList<AreaCode>& codes)
{
    QVariantList records;
    for (const AreaCode& code : codes)
        records.push_back(QVariant::fromValue(code));
    // Codes go in front of those already there and replace none, so a second call with the same
    // codes would list them twice.
    if (Data())
        Data()->Insert(0, Wrap(records));
}

void PagedList::SelectPhoneArea::UpdateViewsHolder(MyListItemViewsHolder* holder)
{
    const int index = holder->itemIndex();
    if (index < 0 || index >= ItemCount())
        return;
    const AreaCode code = Data()->At(index).ModelData.value<AreaCode>();
    if (QQuickItem* const name = holder->Find("Button/Name")) {
        // The country in the interface's language: Chinese names only in a Chinese interface.
        const QString language = GameEntry::UserData ? GameEntry::UserData->GetLocalAbbData() : QString();
        const bool chinese = language.isEmpty() || language.startsWith("zh");
        // An unset language counts as Chinese. With "en", a code without an English name still
        // shows its Chinese one rather than a blank row.
        name->setProperty("text", chinese || code.countryEnglish.isEmpty() ? code.countryChinese : code.countryEnglish);
    }
    if (QQuickItem* const area = holder->Find("Button/Area"))
        area->setProperty("text", "+" + code.phoneCode);
    QQuickItem* const button = holder->Find("Button");
    if (!button)
        return;
    // The row stands for another item after each recycling: the click reads the item that it shows then.
    if (!m_clicks.contains(holder))
        connect(holder, &QObject::destroyed, this, [this, holder] { m_clicks.erase(holder); });
    // Deleting the old relay also ends its connection; otherwise a row updated three times would
    // emit its choice three times per click.
    delete m_clicks[holder].data();
    auto* const relay = new CallbackRelay(holder, [this, holder = QPointer(holder)] {
        if (!holder || holder->itemIndex() < 0 || holder->itemIndex() >= ItemCount())
            return;
        const AreaCode chosen = Data()->At(holder->itemIndex()).ModelData.value<AreaCode>();
        emit OnSelectArea(chosen);
        emit areaSelected("+" + chosen.phoneCode);
    });
    connect(button, SIGNAL(clicked()), relay, SLOT(Run()));
    m_clicks[holder] = relay;
}
