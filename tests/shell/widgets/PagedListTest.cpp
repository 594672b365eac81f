/*
 * The adapter asks for pages through StartFeach; the fixture stores each completion in asked, and
 * the tests answer them by number at a moment of their choosing. Answering and scrolling are
 * followed by drawn frames, because the list lays out its rows when the window is drawn. What the
 * rows show is read back from ProbeRow, which keeps the record it was last filled with. The last
 * test loads an icon list of its own and uses none of the fixture's pointers.
 */
#include "platform/engine/SceneObjects.h"
#include "shell/widgets/lists/KorvatoPagedListAdapter.h"
#include "shell/widgets/lists/SmallLists.h"
#include "tests/support/SteppedShell.h"

#include <QQuickWindow>

/// A row that shows its record as text.
class ProbeRow : public Behaviour, public IPagedListItem {
    Q_OBJECT

public:
    void SetData(const QVariant& record, int index) override
    {
        shown = record.toString();
        this->index = index;
        ++fills;
    }

    QString shown;
    int index = -1;
    int fills = 0;
};

namespace {

using Completion = KorvatoPagedListAdapter::Completion;

class PagedLists : public SteppedShell {
protected:
    PagedLists()
    {
        // Must come before the scene is loaded, since the scene's text names ProbeRow.
        qmlRegisterType<ProbeRow>("Korvato.Test", 1, 0, "ProbeRow");
        // Rows of 100 in a list of 250: two rows and a half show.
        LoadSceneWith(
            "ListView { objectName: 'list'; width: 400; height: 250;"
            "  KorvatoPagedListAdapter { rowTemplate: Component { Item { implicitHeight: 100; ProbeRow {} } } } }");
        list = SceneManager::Instance().ActiveRoot()->findChild<QQuickItem*>("list");
        adapter = GetComponent<KorvatoPagedListAdapter>(list);
        // Keeps the completion instead of calling it, so a page stays under way until the test
        // answers it, even after a reset.
        adapter->StartFeach = [this](Completion done) { asked.push_back(std::move(done)); };
    }

    /// Frames in which the window is drawn too, so that the list lays out its rows.
    void Drawn(int count = 1)
    {
        // Drawing comes first, so the frame that follows works with the rows laid out for the
        // current scroll position.
        for (int frame = 0; frame < count; ++frame) {
            Screen::Instance().Window().grabWindow();
            Frames();
        }
    }

    static QVariantList Records(int from, int count)
    {
        QVariantList records;
        for (int number = from; number < from + count; ++number)
            records << QString("item %1").arg(number);
        return records;
    }

    /// What the rows that the list shows read, from the top.
    QStringList Shown() const
    {
        QStringList shown;
        for (const MyListItemViewsHolder* holder : adapter->VisibleHolders())
            shown << GetComponent<ProbeRow>(holder->Root())->shown;
        return shown;
    }

    void Answer(int index, const QVariantList& records, bool loadedAll)
    {
        // Completions stay in asked after use, so the index is the number of the request over the
        // whole test, resets included.
        asked.at(std::size_t(index))(&records, loadedAll);
        Drawn();
    }

    QQuickItem* list = nullptr;
    KorvatoPagedListAdapter* adapter = nullptr;
    std::vector<Completion> asked;
};

TEST_F(PagedLists, LoadsPageByPageWhileFewerThanFourUnseenItemsRemain)
{
    Drawn();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(adapter->_Fetching);
    Drawn(3);
    EXPECT_EQ(asked.size(), 1);
    // Six items, three of them showing: three unseen.
    Answer(0, Records(0, 6), false);
    EXPECT_EQ(Shown(), (QStringList{"item 0", "item 1", "item 2"}));
    EXPECT_EQ(asked.size(), 2);
    // Twelve items with three showing leave nine unseen, so no request follows.
    Answer(1, Records(6, 6), false);
    Drawn(3);
    EXPECT_EQ(asked.size(), 2);
    // Down to the row of item 8: items 9, 10 and 11 remain.
    list->setProperty("contentY", 600);
    Drawn(2);
    EXPECT_EQ(Shown().front(), "item 6");
    EXPECT_EQ(asked.size(), 3);
    Answer(2, Records(12, 2), true);
    // Fourteen rows of 100 in a view of 250 end at 1150. No item is left unseen, yet no request
    // follows, because the last answer said that was all.
    list->setProperty("contentY", 1150);
    Drawn(3);
    EXPECT_EQ(asked.size(), 3);
    EXPECT_TRUE(adapter->_LoadedAll);
    EXPECT_EQ(adapter->ItemCount(), 14);
    EXPECT_EQ(Shown().back(), "item 13");
}

TEST_F(PagedLists, AShortListAsksUntilTheLoaderSaysThatIsAll)
{
    // Three rows only just fill the view, so each page of one item brings on the next request
    // until page 2 says that all is loaded.
    for (int page = 0; page < 3; ++page) {
        Drawn();
        ASSERT_EQ(asked.size(), std::size_t(page + 1));
        Answer(page, Records(page, 1), page == 2);
    }
    Drawn(5);
    EXPECT_EQ(asked.size(), 3);
    EXPECT_EQ(Shown(), (QStringList{"item 0", "item 1", "item 2"}));
    // A page of none ends the fetch and adds nothing.
    adapter->ResetList();
    Drawn();
    asked.back()(nullptr, true);
    Drawn(3);
    EXPECT_EQ(adapter->ItemCount(), 0);
    EXPECT_EQ(asked.size(), 4);
}

TEST_F(PagedLists, APageAskedForBeforeAResetIsDropped)
{
    Drawn();
    Answer(0, Records(0, 6), false);
    ASSERT_EQ(asked.size(), 2);
    // Request 1 is still open here. The reset empties the list and lets it ask again at once, so
    // request 2 runs beside the old one.
    adapter->ResetList();
    EXPECT_EQ(adapter->ItemCount(), 0);
    EXPECT_FALSE(adapter->_Fetching);
    Drawn();
    ASSERT_EQ(asked.size(), 3);
    // The old page arrives late: it belongs to the list before the reset.
    Answer(1, Records(100, 6), false);
    EXPECT_EQ(adapter->ItemCount(), 0);
    // The late answer must not end the newer request, which is still under way.
    EXPECT_TRUE(adapter->_Fetching);
    Answer(2, Records(0, 6), false);
    EXPECT_EQ(Shown(), (QStringList{"item 0", "item 1", "item 2"}));
}

TEST_F(PagedLists, ClearingTheViewKeepsTheItemsThatPagingCounts)
{
    Drawn();
    Answer(0, Records(0, 8), true);
    adapter->ClearData();
    Drawn();
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_EQ(adapter->ItemCount(), 8);
    adapter->InsertOneAtStart("first");
    adapter->InsertOneAtEnd("last");
    Drawn();
    EXPECT_EQ(adapter->ItemCount(), 10);
    EXPECT_EQ(Shown().front(), "first");
}

TEST_F(PagedLists, ARecycledRowShowsItsNewItem)
{
    // Without a loader the 40 inserted records are the whole list. At 100 a row, a position of
    // 2000 puts item 20 on top.
    adapter->StartFeach = nullptr;
    Drawn();
    adapter->InsertItemAtEnd(Records(0, 40));
    Drawn();
    const MyListItemViewsHolder* const top = adapter->VisibleHolders().front();
    list->setProperty("contentY", 2000);
    Drawn(2);
    EXPECT_EQ(Shown().front(), "item 20");
    for (const MyListItemViewsHolder* holder : adapter->VisibleHolders()) {
        const auto* row = GetComponent<ProbeRow>(holder->Root());
        EXPECT_EQ(row->index, holder->itemIndex());
        EXPECT_EQ(row->shown, QString("item %1").arg(holder->itemIndex()));
    }
    // Far fewer rows exist than items passed.
    EXPECT_LT(list->findChildren<MyListItemViewsHolder*>().size(), 12);
    Q_UNUSED(top);
}

TEST_F(PagedLists, SmallListsSetInsertRemoveAndAppendEmptyEntriesLater)
{
    LoadSceneWith("ListView { objectName: 'icons'; width: 400; height: 100; orientation: ListView.Horizontal;"
                  "  IconPagedList { rowTemplate: Component { Item { implicitWidth: 100; implicitHeight: 100;"
                  "    Item { objectName: 'mask'; Item { objectName: 'icon'; property url source } } } } } }");
    auto* const icons = GetComponent<IconList::KorvatoPagedList>(
        SceneManager::Instance().ActiveRoot()->findChild<QQuickItem*>("icons"));
    Drawn();
    // The list goes from a, b, c to a, x, b, c and then, with one entry taken out at index 2, to
    // a, x, c.
    icons->SetItems({"file:///a.png", "file:///b.png", "file:///c.png"});
    icons->AddItemsAt(1, {"file:///x.png"});
    icons->RemoveItemsFrom(2, 1);
    Drawn();
    QStringList sources;
    for (const MyListItemViewsHolder* holder : icons->VisibleHolders())
        sources << holder->Find("mask/icon")->property("source").toString();
    EXPECT_EQ(sources, (QStringList{"file:///a.png", "file:///x.png", "file:///c.png"}));
    // Two entries are appended after a wait: none is there after 0.4 s, both are after 0.6 s.
    icons->RetrieveDataAndUpdate(2);
    Advance(0.4f);
    EXPECT_EQ(icons->ItemCount(), 3);
    Advance(0.2f);
    EXPECT_EQ(icons->ItemCount(), 5);
}

} // namespace

#include "PagedListTest.moc"
