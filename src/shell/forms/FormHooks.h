#pragma once

#include <QString>

#include <functional>

/// What the form base, the window stack and the tab bar need of the layers above them: the page analytics, and the
/// flow that an outside app started. The app installs them; until then pages report nothing and no outside flow runs.
struct FormHooks {
    /// A button of the page was clicked; called only once the user has consented.
    std::function<void(const QString& pageTitle, const QString& buttonName)> clicked;
    /// The page reports that it is viewed.
    std::function<void(const QString& pageTitle)> viewed;

    /// Whether the user came from an outside app, to which back returns.
    std::function<bool()> enteredFromOutside;
    /// Back on a page of such a flow: the outside app's page comes back.
    std::function<void()> returnToOutside;
    /// Whether a page of the outside app handles the back key itself.
    std::function<bool()> outsideHoldsBack;
    /// The user turned to another part of the app.
    std::function<void()> leaveOutsideFlow;

    static void Install(FormHooks hooks) { Stored() = std::move(hooks); }
    static const FormHooks& Installed() { return Stored(); }

    static bool EnteredFromOutside() { return Stored().enteredFromOutside && Stored().enteredFromOutside(); }
    static bool OutsideHoldsBack() { return Stored().outsideHoldsBack && Stored().outsideHoldsBack(); }

private:
    static FormHooks& Stored()
    {
        static FormHooks hooks;
        return hooks;
    }
};
