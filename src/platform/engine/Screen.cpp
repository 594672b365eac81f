/*
 * Keeps a window and the scaled stage inside it in step with each other. Orientation and
 * full-screen changes go through ShapeWindow, which resizes the window; a change of its size or of
 * the reference resolution then leads to FitStage, which lays out the stage. The size to use
 * outside full screen is kept apart from the window's own, as that is lost while the window fills
 * the screen.
 */
#include "Screen.h"

#include "FrameLoop.h"
#include "SceneObjects.h"

#include <QScreen>

namespace {

constexpr QSize PreferredSize(540, 960);
constexpr QSize SmallestSize(240, 240);
constexpr qreal ShareOfDesktop = 0.9;
/// Layouts may rely on the short side; the long one grows by up to this factor, as on a tall phone.
constexpr qreal LongestStretch = 1.25;

/// Hands the frame loop the key presses that no control took.
class GameWindow final : public QQuickWindow {
public:
    std::function<void()> onClose;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            onClose();
        if (event->type() != QEvent::KeyPress)
            return QQuickWindow::event(event);

        // Ignored beforehand, so that an accepted event afterwards means that something in the
        // window took the key.
        event->ignore();
        const bool handled = QQuickWindow::event(event);
        if (const auto* press = static_cast<QKeyEvent*>(event); !press->isAccepted() && !press->isAutoRepeat())
            FrameLoop::Instance().PressKey(press->key() == Qt::Key_Back ? Input::BackKey : Qt::Key(press->key()));
        return handled;
    }
};

// Keeps the proportions: 540 by 960 in a room of 1200 by 720 becomes 405 by 720. A size that fits
// is never enlarged.
QSize ShrunkTo(QSize size, QSize room)
{
    return size.boundedTo(room) == size ? size : size.scaled(room, Qt::KeepAspectRatio);
}

} // namespace

Screen::Screen(bool fixedWindow)
    : m_fixedWindow(fixedWindow)
    , m_window(std::make_unique<GameWindow>())
    , m_stage(NewObject("Stage", m_window->contentItem()))
    , m_windowedSize(PreferredSize)
{
    static_cast<GameWindow&>(*m_window).onClose = [this] { emit closeRequested(); };
    m_window->setMinimumSize(SmallestSize);
    // FitStage works out the position of the scaled top left corner, so scaling must leave that
    // corner in place.
    m_stage->setTransformOrigin(QQuickItem::TopLeft);
    m_stage->setClip(true);

    connect(m_window.get(), &QWindow::widthChanged, this, &Screen::FitStage);
    connect(m_window.get(), &QWindow::heightChanged, this, &Screen::FitStage);
    connect(this, &Screen::referenceResolutionChanged, this, &Screen::FitStage);
    connect(this, &Screen::fullScreenChanged, this, [this] {
        if (m_fixedWindow)
            return;
        // Read before the state changes, while the window still has its windowed size.
        if (fullScreen())
            m_windowedSize = m_window->size();
        m_window->setWindowState(fullScreen() ? Qt::WindowFullScreen : Qt::WindowNoState);
        ShapeWindow();
    });
    ShapeWindow();
    FitStage();
}

Screen::~Screen()
{
    // The window is destroyed after this body, and a late size signal must not run FitStage on a
    // half-destroyed object.
    m_window->disconnect(this);
}

void Screen::SetOrientation(ScreenOrientation orientation)
{
    // Automatic rotation goes on even when it was set already, because the allowed directions may
    // have changed.
    if (std::exchange(m_orientation, orientation) == orientation && orientation != ScreenOrientation::AutoRotation)
        return;
    if (m_window->windowState() == Qt::WindowNoState)
        m_windowedSize = m_window->size();
    ShapeWindow();
}

void Screen::SetAutoRotation(Directions allowed)
{
    m_allowed = allowed;
    SetOrientation(ScreenOrientation::AutoRotation);
}

Screen::Resolution Screen::CurrentResolution() const
{
    const QScreen* const screen = m_window->screen();
    const QSize pixels = screen->size() * screen->devicePixelRatio();
    return {pixels.width(), pixels.height(), qRound(screen->refreshRate())};
}

void Screen::SetResolution(QSize size, bool fullScreen)
{
    // The resize comes first, because switching to full screen records the window's size as the
    // one to return to.
    m_window->resize(size);
    setFullScreen(fullScreen);
}

void Screen::ShapeWindow()
{
    if (m_window->windowState() != Qt::WindowNoState)
        return;

    using enum ScreenOrientation;
    const bool automatic = m_orientation == AutoRotation;
    const bool mayLie = automatic ? m_allowed.landscapeLeft || m_allowed.landscapeRight
                                  : m_orientation == LandscapeLeft || m_orientation == LandscapeRight;
    const bool mayStand = automatic ? m_allowed.portrait || m_allowed.portraitUpsideDown : !mayLie;

    QSize size = m_windowedSize;
    // Turns the size only when a single shape is allowed and the window has the other: 540 by 960
    // becomes 960 by 540 for LandscapeLeft, but stays when both shapes are allowed.
    if (mayLie != mayStand && mayLie != (size.width() > size.height()))
        size.transpose();
    m_window->resize(m_fixedWindow ? size : ShrunkTo(size, m_window->screen()->availableSize() * ShareOfDesktop));
}

void Screen::FitStage()
{
    const QSizeF window = m_window->size();
    const QSizeF reference = referenceResolution();
    const qreal scale = std::min(window.width() / reference.width(), window.height() / reference.height());
    // A window without width or height gives a scale of 0, by which the steps below would divide.
    if (scale <= 0)
        return;

    QSizeF largest = reference;
    (reference.width() > reference.height() ? largest.rwidth() : largest.rheight()) *= LongestStretch;
    // With a reference of 1080 by 1920, a window of 540 by 1300 has scale 0.5 and room for 1080 by
    // 2600. The stage stops at 1080 by 2400, which leaves a border of 50 above and below.
    const QSizeF size = (window / scale).boundedTo(largest);
    const QSizeF border = (window - size * scale) / 2;
    m_stage->setScale(scale);
    m_stage->setSize(size);
    m_stage->setPosition(QPointF(std::round(border.width()), std::round(border.height())));
}
