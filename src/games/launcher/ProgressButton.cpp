/*
 * Compares the pointers with the button's rectangle in each frame and turns the changes into enter
 * and exit. Leaving only hides the ring; the timer starts again from 0 on the next entry.
 */
#include "ProgressButton.h"

#include "Launcher.h"
#include "platform/engine/FrameLoop.h"

void ProgressButton::OnPointerEnter()
{
    mouseStay = true;
    timer = 0;
}

void ProgressButton::OnPointerExit()
{
    mouseStay = false;
    setProgressShown(false);
}

bool ProgressButton::PointerInside() const
{
    return MediapipeUtils::InRange(item());
}

void ProgressButton::Update()
{
    if (!PointerInside()) {
        if (mouseStay)
            OnPointerExit();
        return;
    }
    if (!mouseStay)
        OnPointerEnter();
    setProgressShown(true);
    timer += Time::Delta();
    // With a stay time of 3, 1.5 seconds fill half; a stay time of 0 fires in the first frame.
    setFillAmount(stayTime > 0 ? std::min(timer / stayTime, 1.0f) : 1.0f);
    if (fillAmount() >= 1) {
        mouseStay = false;
        setProgressShown(false);
        setFillAmount(0);
        // Emitted last, when the button is already reset, so a handler finds it ready for a new
        // fill.
        emit OnFullOfProgress();
    }
}
