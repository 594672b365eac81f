/*
 * Registers the gallery's layouts and runs its main page. The procedure opens the "Gallery" form,
 * whose OnInit fills the controls with sample values and connects them to the texts that echo
 * them. Button clicks then arrive by name in OnButtonClickMessage, which opens another page or
 * shows a pop-up, a toast or the loading notice.
 */
#include "Gallery.h"

#include "demo/app/Demo.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/forms/UIStack.h"
#include "ui/text/Format.h"

#include <QPainter>

namespace {

// Builds the key under which a form is both registered and opened. GalleryLayouts, the procedure
// and the "Open" buttons share it, so a change here keeps them in step.
QString FormKey(const QString& name)
{
    return "Gallery/" + name + ".prefab";
}

QImage PaintCover()
{
    QImage cover(984, 460, QImage::Format_RGB32);
    QPainter painter(&cover);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QLinearGradient sky(0, 0, 0, cover.height());
    sky.setStops({{0, QColor(0x4B3A8C)}, {0.55, QColor(0xED5141)}, {0.9, QColor(0xFFB45E)}});
    painter.fillRect(cover.rect(), sky);
    painter.setBrush(QColor(0xFFE3A8));
    painter.drawEllipse(QPoint(690, 290), 96, 96);
    // Both hills are ellipses centred below the 460-pixel picture, so only their tops show: 640 -
    // 300 puts one top at y 340, and 610 - 300 puts the other at 310.
    for (const auto& [centre, color] : {std::pair(QPoint(860, 640), 0x8E3A52), std::pair(QPoint(170, 610), 0x4A2A4D)}) {
        painter.setBrush(QColor(color));
        painter.drawEllipse(centre, 620, 300);
    }
    return cover;
}

} // namespace

// A new page needs an entry here, and the name given to FormKey must equal what follows "Open" in
// its button's name.
std::vector<Asset> GalleryLayouts()
{
    using enum AssetKind;
    return {
        {Scene, Demo::GalleryScene, "Korvato/Demo/gallery/GalleryScene.qml"},
        {Form, FormKey("Gallery"), "Korvato/Demo/gallery/GalleryPage.qml"},
        {Form, FormKey("GalleryStates"), "Korvato/Demo/gallery/StatesPage.qml"},
        {Form, FormKey("GalleryPagedList"), "Korvato/Demo/gallery/widgets/PagedListPage.qml"},
        {Form, FormKey("GalleryLists"), "Korvato/Demo/gallery/widgets/ListsPage.qml"},
        {Form, FormKey("GalleryScrolling"), "Korvato/Demo/gallery/widgets/ScrollingPage.qml"},
        {Form, FormKey("GalleryText"), "Korvato/Demo/gallery/widgets/TextPage.qml"},
        {Form, FormKey("GalleryAnimation"), "Korvato/Demo/gallery/widgets/AnimationPage.qml"},
        {Form, FormKey("GalleryShapes"), "Korvato/Demo/gallery/widgets/ShapesPage.qml"},
        {Form, FormKey("GallerySmallWidgets"), "Korvato/Demo/gallery/widgets/SmallWidgetsPage.qml"},
        {Popup, "GalleryDialog", "Korvato/Demo/gallery/SampleDialog.qml"},
        {Popup, "GallerySheet", "Korvato/Demo/gallery/SampleSheet.qml"},
    };
}

void GalleryProcedure::OnEnter()
{
    GameEntry::UI->OpenUIForm(FormKey("Gallery"));
}

void GalleryForm::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    Cover.setImage(PaintCover());

    Clicks.setText("0");
    // The count belongs to the form object and is raised before it is shown, so the first click
    // shows 1.
    Counter.OnClick(this, [this] { Clicks.setText(QString::number(++m_clicks)); });

    Nickname.setText("Morning runner");
    Digits.setCharacterLimit(4);
    // Works together with the limit of four characters. QChar::isDigit accepts decimal digits of
    // other scripts as well, not just 0 to 9.
    Digits.AddValidator([](QChar character) { return character.isDigit(); });
    Reminders.setIsOn(true);
    Quality.setOptions({"4K", "1080p", "720p", "480p"});

    connect(&m_date, &KorvatoDateTimePicker::changed, this,
            [this] { PickedDate.setText(Format::Date(m_date.SelectedValue())); });
    m_date.InitWithDate(QDate(1991, 1, 1));
    // Written by hand after the picker is set up, so the label is right whether or not
    // InitWithDate emits changed. PickedArea is filled in the same way below.
    PickedDate.setText(Format::Date(m_date.SelectedValue()));
    connect(&m_city, &KorvatoCityPicker::changed, this, [this] { PickedArea.setText(m_city.SelectedValue()); });
    // The first list holds the provinces and the second holds one list of cities for each, in the
    // same order: two provinces, two city lists.
    m_city.SetInitDate({{"北京市", "天津市"}, {{"东城区", "西城区"}, {"和平区", "河东区", "河西区"}}}, 1, 0);
    PickedArea.setText(m_city.SelectedValue());
    m_ruler.setStartValue(500);
    m_ruler.setValueCount(2000);
    m_ruler.setSuffix("cm");
    m_ruler.SetValue(175.5);
    Quality.setValue(2);
    Unavailable.setOptions({"720p"});
    Unavailable.setInteractable(false);

    // Reads both controls anew on each call, so either one can change without the other's state
    // having to be passed along. The handlers below hold copies of it, which stay valid after
    // OnInit returns.
    const auto echo = [this] {
        Echo.setText(QString("Reminders %1, %2").arg(Reminders.isOn() ? "on" : "off", Quality.SelectedText()));
    };
    Reminders.OnValueChanged(this, [echo](bool) { echo(); });
    Quality.OnValueChanged(this, [echo](int) { echo(); });
    // The starting values were set before the handlers were attached, so the first text has to be
    // written here.
    echo();
}

void GalleryForm::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    const QString& name = message.ButtonName;
    if (name.startsWith("Open")) {
        // Dropping the four letters of "Open" turns "OpenGalleryText" into "GalleryText", and
        // FormKey makes that "Gallery/GalleryText.prefab". This branch is tested first, so a
        // button for any other action must not have a name that starts with "Open".
        PushAndOpen(FormKey(name.mid(4)));
    } else if (name == "ShowDialog") {
        ShowDialog();
    } else if (name == "ShowSheet") {
        UIPopup::ShowPopup("GallerySheet");
    } else if (name == "ShowToast") {
        GameEntry::UIStack->ShowToastPop("Added to your favourites");
    } else if (name == "ShowExitWarning") {
        GameEntry::UIStack->QuitApp();
    } else if (name == "ShowLoading") {
        GameEntry::UIStack->ShowLoadingPop("Loading...");
        StartCoroutine(HideLoadingLater());
    } else if (name == "Turn") {
        Turn();
    }
}

void GalleryForm::ShowDialog()
{
    UIPopup* const dialog = UIPopup::GetPopup("GalleryDialog");
    dialog->SetLabelsTexts({"End this workout?", "You are 4 minutes from the finish. Your score so far will be lost."});
    dialog->SetButtonsCallbacks({[] { GameEntry::UIStack->ShowToastPop("Workout ended"); }});
    dialog->Show();
}

void GalleryForm::Turn()
{
    // Asks the screen instead of keeping a flag, so it stays right when something else has turned
    // the screen. Every orientation other than Portrait leads back to the vertical one.
    if (Screen::Instance().Orientation() == ScreenOrientation::Portrait)
        GameEntry::UI->HorizontalScreen();
    else
        GameEntry::UI->VerticalScreen();
}

// Runs beside the page as a coroutine, so the loading notice can be seen for 1.5 seconds without
// blocking the interface.
Routine GalleryForm::HideLoadingLater()
{
    co_await Seconds(1.5f);
    GameEntry::UIStack->HideLoadingPop();
}
