#pragma once

#include "shell/forms/UIViewForm.h"
#include "shell/widgets/lists/KorvatoPagedListAdapter.h"

#include <QTemporaryDir>

/// A sample row of a paged list: one session of a training plan.
class SessionRow : public Behaviour, public IPagedListItem {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, Title)
    UI_FIELD(TextState, Detail)
    UI_FIELD(TextState, Number)

public:
    void SetData(const QVariant& record, int index) override;
};

/// The paged list in its states: loading page by page, all loaded, empty, failed, and reset while a page loads.
class GalleryPagedListForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(LoadState, Status)
    UI_FIELD(TextState, Summary)
    UI_FIELD(ButtonState, Retry)

protected:
    void OnOpen(const OpenRequest& request) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;

private:
    enum class Source { Sessions, Empty, Failing };
    void Restart(Source source);
    void Load(KorvatoPagedListAdapter::Completion done);
    Routine Deliver(int page, KorvatoPagedListAdapter::Completion done);
    void ShowSummary();

    QPointer<KorvatoPagedListAdapter> m_list;
    Source m_source = Source::Sessions;
    int m_nextPage = 0;
    int m_pagesAsked = 0;
};

/// The three small lists: area codes from the backend, avatars and order records.
class GalleryListsForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, ChosenArea)
    UI_FIELD(TextState, OrderCount)

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;

private:
    Routine CountOrdersLater();
    Routine FillWhenStarted();

    QTemporaryDir m_avatars;
    QVariantList m_avatarUrls;
    QStringList m_products;
    bool m_listening = false;
};
