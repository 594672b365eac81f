#include "account/login/SelectPhoneArea.h"
#include "platform/engine/SceneObjects.h"
#include "tests/support/SteppedAccount.h"

#include <QQuickWindow>

namespace {

class AreaList : public SteppedAccount {
protected:
    /// Frames in which the window is drawn too, so that the list lays out its rows.
    void Drawn(int count = 1)
    {
        for (int frame = 0; frame < count; ++frame) {
            Screen::Instance().Window().grabWindow();
            Frames();
        }
    }
};

TEST_F(AreaList, AClickOnARecycledAreaRowReportsTheCodeItShows)
{
    LoadSceneWith(
        "ListView { objectName: 'areas'; width: 400; height: 250;"
        "  SelectPhoneAreaList { rowTemplate: Component { Item { implicitHeight: 100;"
        "    BaseButton { objectName: 'Button'; Text { objectName: 'Name' } Text { objectName: 'Area' } } } } } }");
    QQuickItem* const areas = SceneManager::Instance().ActiveRoot()->findChild<QQuickItem*>("areas");
    auto* const codes = GetComponent<PagedList::SelectPhoneArea>(areas);
    Drawn();
    QList<AreaCode> all;
    for (int number = 0; number < 30; ++number)
        all.push_back({QString("C%1").arg(number), QString("国%1").arg(number), QString("Land %1").arg(number),
                       QString::number(100 + number)});
    codes->InsertItemAtStart(all);
    Drawn();
    QStringList chosen;
    QObject::connect(codes, &PagedList::SelectPhoneArea::OnSelectArea,
                     [&chosen](const AreaCode& code) { chosen << code.countryCode; });
    areas->setProperty("contentY", 1500);
    Drawn(2);
    const MyListItemViewsHolder* const row = codes->VisibleHolders().front();
    EXPECT_EQ(row->Find("Button/Name")->property("text").toString(), QString("国%1").arg(row->itemIndex()));
    EXPECT_EQ(row->Find("Button/Area")->property("text").toString(), QString("+%1").arg(100 + row->itemIndex()));
    QMetaObject::invokeMethod(row->Find("Button"), "clicked");
    EXPECT_EQ(chosen, QStringList{QString("C%1").arg(row->itemIndex())});
}

} // namespace
