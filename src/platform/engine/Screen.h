#pragma once

#include "Ambient.h"
#include "Observable.h"

#include <QMarginsF>
#include <QQuickWindow>

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
enum class StatusBarState { Visible, TranslucentOverContent, Hidden };

/// The window, and in it the stage: the item that holds all scenes, laid out in reference units and scaled to fit.
class Screen : public QObject, public Ambient<Screen> {
    Q_OBJECT
    OBSERVABLE(QSizeF, referenceResolution, setReferenceResolution, 1080, 1920)
    /// The part of the stage that notches and system bars take; none on a desktop.
    OBSERVABLE(QMarginsF, unsafeMargins, setUnsafeMargins)
    OBSERVABLE(bool, fullScreen, setFullScreen)
    /// Kept for hosts that have a status bar; a desktop has none.
    OBSERVABLE(StatusBarState, statusBar, setStatusBar, StatusBarState::Visible)
    OBSERVABLE(bool, neverSleep, setNeverSleep)

public:
    struct Directions {
        bool landscapeLeft = true;
        bool landscapeRight = true;
        bool portrait = true;
        bool portraitUpsideDown = true;

        bool operator==(const Directions&) const = default;
    };

    struct Resolution {
        int width = 0;
        int height = 0;
        int refreshRate = 0;
    };

    /// A fixed window is 540 by 960, or that turned, and never fills the screen, so pictures of it are repeatable.
    explicit Screen(bool fixedWindow);
    ~Screen() override;

    QQuickWindow& Window() const { return *m_window; }
    QQuickItem* Stage() const { return m_stage; }

    /// A desktop cannot turn, so the window takes the shape of the orientation.
    void SetOrientation(ScreenOrientation orientation);
    void SetAutoRotation(Directions allowed);
    ScreenOrientation Orientation() const { return m_orientation; }
    Directions AllowedDirections() const { return m_allowed; }

    Resolution CurrentResolution() const;
    void SetResolution(QSize size, bool fullScreen);

signals:
    void closeRequested();

private:
    void ShapeWindow();
    void FitStage();

    const bool m_fixedWindow;
    const std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* const m_stage;
    QSize m_windowedSize;
    ScreenOrientation m_orientation = ScreenOrientation::Portrait;
    Directions m_allowed;
};
