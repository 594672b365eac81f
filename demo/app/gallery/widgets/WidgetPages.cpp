/*
 * Runs the gallery pages for scrolling, text fitting, shapes and small widgets. Each page sets its
 * fields to sample values in OnInit or OnOpen, finds the widgets in its item tree by type or
 * object name, and reacts to their signals or to button names. Work that needs time or a finished
 * layout is done in coroutines. The small-widgets page also reaches outside itself: it changes the
 * app's concise mode and configuration, and feeds packets to the Bluetooth component.
 */
#include "WidgetPages.h"

#include "backend/records/ConfigRecords.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/bluetooth/BluetoothComponent.h"
#include "platform/engine/SceneObjects.h"
#include "shell/GameEntry.h"
#include "shell/widgets/scrolling/ListEdges.h"
#include "shell/widgets/small/ButtonWidgets.h"
#include "shell/widgets/small/CircularProgressBar.h"
#include "shell/widgets/small/TextBehaviours.h"
#include "shell/widgets/small/ToggleWidgets.h"
#include "shell/widgets/text/KorvatoExtension.h"
#include "shell/widgets/text/TextSL.h"

#include <QPainter>
#include <QTimer>

namespace {

// Returns the first descendant with this object name, or null if there is none. The search goes
// through all levels below the page, and the page itself must not be null.
QQuickItem* Named(const QQuickItem* page, const QString& name)
{
    for (QQuickItem* const found : page->findChildren<QQuickItem*>(name))
        return found;
    return nullptr;
}

// Two long texts, one of them Chinese, and one that is very short, so the labels can be seen both
// with and without a cut.
const QStringList Descriptions{
    "A gentle full-body flow for the first minutes of the day: joint circles, cat and cow, a slow squat ladder and a "
    "standing balance to finish. Keep your breath long and easy, and stop whenever something pinches.",
    "燃脂入门课程，适合零基础的你。跟随教练完成热身、开合跳、深蹲和拉伸，每个动作都有分解教学，体感模式会实时纠正你的动"
    "作。",
    "Short.",
};

} // namespace

void GalleryScrollingForm::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    setRowCount(12);
    Refreshes.setText("Pull the list down to refresh it");
    if (auto* const refresh = GetComponent<DownRefresh>(item()))
        refresh->DropDownEndReleaseStatus.Add(this, [this] {
            ++m_refreshes;
            // Goes back to the 12 rows of a fresh page, so rows that were added at the list's end
            // disappear again.
            setRowCount(12);
            Refreshes.setText(QString("Refreshed %1 %2").arg(m_refreshes).arg(m_refreshes == 1 ? "time" : "times"));
        });
    if (auto* const end = GetComponent<DragEnd>(item())) {
        // The connection is made on the first opening only; a second one would load twice for a
        // single drag. The call below it is repeated on each opening.
        if (!m_listening)
            connect(end, &DragEnd::OnDragToEnd, this, [this] { StartCoroutine(LoadMoreLater()); });
        end->SetCanTriggerEnd();
    }
    m_listening = true;
    StartCoroutine(Tick());
}

Routine GalleryScrollingForm::LoadMoreLater()
{
    co_await Seconds(0.5f);
    // Adds 8 rows to whatever is there, so the list grows from 12 to 20 and then 28. The trigger
    // is allowed again only after that, and the component is looked up anew because the page may
    // have changed during the wait.
    setRowCount(rowCount() + 8);
    if (auto* const end = GetComponent<DragEnd>(item()))
        end->SetCanTriggerEnd();
}

// Counts down for as long as the coroutine lives, since the loop has no exit. The wait at its end
// gives control back to the app; without it the interface would freeze.
Routine GalleryScrollingForm::Tick()
{
    for (;;) {
        // Seconds are padded to two digits and minutes are not: 222 gives "3:42" and 65 gives
        // "1:05".
        Clock.setText(QString("%1:%2").arg(m_secondsLeft / 60).arg(m_secondsLeft % 60, 2, 10, QChar('0')));
        // Zero is shown for its own second before the clock starts again at 222.
        m_secondsLeft = m_secondsLeft > 0 ? m_secondsLeft - 1 : 222;
        co_await Seconds(1);
    }
}

void GalleryTextForm::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    // The sample mixes Latin and Chinese with 𠮷, which takes two QChars in a QString, so counting
    // characters and counting QChars give different results.
    Sample.setText("Yoga 瑜伽 flow 𠮷 for beginners");
    Sample.OnValueChanged(this, [this](const QString&) { Measure(); });
    KorvatoExtension::AddFilterSymbol(&Nickname);
    // The sample was set before its handler was attached, so the first results are worked out
    // here.
    Measure();
}

void GalleryTextForm::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // Each opening starts with the first description. The index must stay within Descriptions, as
    // FitLabels uses it unchecked.
    m_description = 0;
    StartCoroutine(FitWhenLaidOut());
}

Routine GalleryTextForm::FitWhenLaidOut()
{
    // What fits depends on the labels' sizes, which the layout sets after the page opened.
    const auto laidOut = [this] {
        // The label is searched for on each test, so the wait also covers one that does not exist
        // yet. A width or height of 0 counts as not laid out.
        const QQuickItem* const label = Named(item(), "FittedLabel");
        return label && label->width() > 0 && label->height() > 0;
    };
    co_await Until(laidOut);
    co_await NextFrame();
    FitLabels();
}

void GalleryTextForm::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    if (message.ButtonName == "NextDescription") {
        // The index goes 0, 1, 2, 0, and keeps to the list's length if a text is added.
        m_description = (m_description + 1) % int(Descriptions.size());
        FitLabels();
    }
}

// Shows three treatments of the same text side by side: its number of places, the text cut with a
// limit of 12, and the text shortened with a limit of 10.
void GalleryTextForm::Measure()
{
    const QString text = Sample.text();
    Places.setText(QString::number(KorvatoExtension::CalculatePlaces(text)));
    Intercepted.setText(KorvatoExtension::InterceptPlaces(text, 12));
    Counted.setText(KorvatoExtension::SetTextWithEllipsis(text, 10));
}

// Fits the current description to two labels and shows it whole beside them for comparison. The
// first helper receives the label itself, while the second returns a text for the Fitted field. A
// label that is not found is left out.
void GalleryTextForm::FitLabels()
{
    const QString text = Descriptions[m_description];
    if (QQuickItem* const seeMore = Named(item(), "SeeMoreLabel"))
        TextSL::SetTextWithEllipsis(seeMore, text);
    if (const QQuickItem* const fitted = Named(item(), "FittedLabel"))
        Fitted.setText(KorvatoExtension::SetTextWithEllipsis(text, fitted, "…"));
    Description.setText(text);
}

void GalleryShapesForm::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    // Starts at the same value as the "FillHalf" button gives.
    Fill.setValue(0.5f);
    QImage cover(600, 400, QImage::Format_RGB32);
    QPainter painter(&cover);
    QLinearGradient sky(0, 0, 600, 400);
    sky.setStops({{0, QColor(0x4B3A8C)}, {0.6, QColor(0xED5141)}, {1, QColor(0xFFB45E)}});
    painter.fillRect(cover.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFFE3A8));
    painter.drawEllipse(QPoint(420, 230), 70, 70);
    Cover.setImage(cover);
}

void GalleryShapesForm::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    static const QMap<QString, float> fills{
        {"FillNone", 0}, {"FillQuarter", 0.25f}, {"FillHalf", 0.5f}, {"FillAlmost", 0.999f}, {"FillWhole", 1}};
    // The test is needed because looking up an unknown name in a constant QMap yields 0, so any
    // other button would empty the shape.
    if (fills.contains(message.ButtonName))
        Fill.setValue(fills[message.ButtonName]);
}

void GallerySmallWidgetsForm::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    Reminders.setIsOn(true);
    Zones.setInteractable(false);
    Calibration.setText("Stand in the frame, then start");
    NextCourse.setText("Counts down to the next course");
    Message.setText("");
    Sent.setText("Nothing sent yet");
    Clicks.setText("Tap the card");
    ConciseMode.setIsOn(false);
    // Attached after the toggle got its first value, so only later changes are passed on from
    // here; OnOpen passes on the state the page starts with.
    ConciseMode.OnValueChanged(this, [](bool on) { GameEntry::UserData->SetConciseMode(on); });
    QImage picture(600, 400, QImage::Format_RGB32);
    picture.fill(QColor(0x3C445A));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xED5141));
    // The arrow's tip is at x 90, near the left edge, and the word below says the same, so a
    // mirrored picture is easy to tell.
    painter.drawPolygon(QPolygon({{90, 200}, {230, 90}, {230, 160}, {510, 160}, {510, 240}, {230, 240}, {230, 310}}));
    painter.setPen(QColor(0xFFFFFF));
    painter.setFont(QFont("Noto Sans", 40, QFont::Bold));
    painter.drawText(QRect(0, 320, 600, 70), Qt::AlignCenter, "LEFT");
    CameraPicture.setImage(picture);
    SysConfigList motto;
    motto.data.push_back({.configKey = "Aphorisms", .configValue = "Every rep counts. 每一次都算数。"});
    // This goes into the app's shared user data and not into a field of the page, so it is seen by
    // whatever reads that configuration.
    GameEntry::UserData->WriteSysConfig(motto);
}

void GallerySmallWidgetsForm::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // Brings the app's mode in line with the toggle at each opening, in case it was changed
    // elsewhere in between.
    GameEntry::UserData->SetConciseMode(ConciseMode.isOn());
    // The plans are added only while the group is empty, so opening the page again neither adds
    // them twice nor attaches a second handler.
    if (auto* const plans = GetComponent<ToggleSelected>(item()); plans && plans->toggles->empty()) {
        for (ToggleState* const plan : {&Monthly, &Quarterly, &Yearly}) {
            plans->Add(plan);
            plan->OnValueChanged(this, [this](bool) { ShowPlan(); });
        }
    }
    ShowPlan();
    // Sets the flag and returns its old value, so the connections below are made on the first
    // opening only. Anything that must happen at every opening belongs above this line.
    if (std::exchange(m_listening, true))
        return;
    if (auto* const catcher = GetComponent<OnClickUI>(item()))
        connect(catcher, &OnClickUI::OnClick, this, [this] {
            ++m_clicks;
            Clicks.setText(QString("Tapped %1 %2").arg(m_clicks).arg(m_clicks == 1 ? "time" : "times"));
        });
    if (auto* const submit = GetComponent<InputFieldSubmit>(item()); submit && submit->onSubmit)
        connect(submit->onSubmit, &StringEvent::invoked, this, [this](const QString& text) {
            Sent.setText(text.isEmpty() ? "Nothing to send" : "Sent: " + text);
            // The field is still taking the key press.
            QTimer::singleShot(0, this, [this] { Message.setText(""); });
        });
}

// Asks the group which plan is on instead of using the handler's value, since a switch can report
// both the plan turned off and the one turned on. With no group or no plan on, the text says so.
void GallerySmallWidgetsForm::ShowPlan()
{
    const auto* plans = GetComponent<ToggleSelected>(item());
    const ToggleState* const chosen = plans ? plans->GetFirstOnToggle() : nullptr;
    ChosenPlan.setText(chosen ? "Chosen: " + chosen->objectName() : "No plan chosen");
}

void GallerySmallWidgetsForm::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    const QString& name = message.ButtonName;
    // Gives null if the item is missing or has no ring component, so each caller tests the result
    // before using it.
    const auto ring = [this](const QString& objectName) -> CircularProgressBar* {
        QQuickItem* const found = Named(item(), objectName);
        return found ? GetComponent<CircularProgressBar>(found) : nullptr;
    };
    if (name == "StartCalibration") {
        if (auto* const calibration = ring("CalibrationRing")) {
            Calibration.setText("Hold the pose inside the frame");
            // The ring gets 60 and a callback for when its time has run out; only that callback
            // reports the failure.
            calibration->Show(60, [this] { Calibration.setText("Time is up: calibration failed"); });
        }
    } else if (name == "StopCalibration") {
        if (auto* const calibration = ring("CalibrationRing"))
            calibration->Hide();
        // Written after Hide and outside the test, so the text changes even if the ring is not
        // found.
        Calibration.setText("Stopped before the end");
    } else if (name == "StartNextCourse") {
        if (auto* const next = ring("NextCourseRing")) {
            NextCourse.setText("The next course starts soon");
            next->Show(15, [this] { NextCourse.setText("Next course started"); });
        }
    } else if (name == "SkipNextCourse") {
        if (auto* const next = ring("NextCourseRing"))
            next->Hide();
        NextCourse.setText("Skipped");
    } else if (name.startsWith("Belt")) {
        auto* const belt = GameEntry::BlueTooth.get();
        if (!belt)
            return;
        // The bytes are handed straight to the receiving method, so the belt's handling can be
        // tried without a device. Two hex digits make one byte, which gives packets of two, three
        // and one byte.
        if (name == "BeltSteady")
            belt->OnReceive({}, BluetoothComponent::ServiceUUID, QByteArray::fromHex("0048"));
        else if (name == "BeltFast")
            belt->OnReceive({}, BluetoothComponent::ServiceUUID, QByteArray::fromHex("01a500"));
        else if (name == "BeltBroken")
            belt->OnReceive({}, BluetoothComponent::ServiceUUID, QByteArray::fromHex("00"));
    }
}
