#pragma once

#include "backend/records/AccountRecords.h"
#include "shell/widgets/lists/KorvatoPagedListAdapter.h"

Q_DECLARE_METATYPE(AreaCode)

namespace PagedList {
/// The phone country and area codes, asked of the backend when the list starts. A row names its country at
/// "Button/Name" and its code at "Button/Area"; a click on "Button" chooses the row's code.
class SelectPhoneArea : public PagedListBase {
    Q_OBJECT
    QML_NAMED_ELEMENT(SelectPhoneAreaList)

public:
    void UpdateViewsHolder(MyListItemViewsHolder* holder) override;
    void InsertItemAtStart(const QList<AreaCode>& codes);

signals:
    void OnSelectArea(const AreaCode& code);
    /// The same choice, for layouts: the code with its plus sign.
    void areaSelected(const QString& phoneCode);

protected:
    void Start() override;

private:
    std::map<const MyListItemViewsHolder*, QPointer<QObject>> m_clicks;
};
} // namespace PagedList
