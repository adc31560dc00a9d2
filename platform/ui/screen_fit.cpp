#include "screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QMargins FrameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// Moves its window back onto the screen at the moments KeepOnScreen names. A window moved
// by the user, its frame unchanged, is left where the user put it.
class TScreenKeeper : public QObject {
public:
    explicit TScreenKeeper(QWidget& window) : QObject(&window), FWindow(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        const bool moved = e->type() == QEvent::Move || e->type() == QEvent::Resize;
        const bool grown = e->type() == QEvent::Resize && FWindow.minimumSize() == FWindow.maximumSize();
        if (e->type() == QEvent::Show ||
            (FWindow.isVisible() && ((moved && FrameMargins(FWindow) != FFrame) || grown)))
            Keep();
        return false;
    }

private:
    void Keep()
    {
        FFrame = FrameMargins(FWindow);
        if (FWindow.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
            return;
        const QRect client = FWindow.geometry();
        const QRect fitted = FitOnScreen(client.topLeft(), client.size(), FFrame);
        if (fitted != client)
            FWindow.setGeometry(fitted);
    }

    QWidget& FWindow;
    QMargins FFrame;
};

// `value` of `length` placed in the room from `first` of `room` pixels: moved as little as
// needed, its start inside the room when it is too long.
int FitInRoom(int value, int length, int first, int room)
{
    return std::clamp(value, first, first + std::max(0, room - length));
}

} // namespace

QSize PrimaryScreenSize()
{
    return QGuiApplication::primaryScreen()->geometry().size();
}

QPoint OnScreenPlace(QPoint place, const QSize& size)
{
    const QSize screen = PrimaryScreenSize();
    place.setX(std::max(0, place.x()));
    place.setY(std::max(0, place.y()));
    if (place.x() + size.width() > screen.width())
        place.setX(screen.width() - size.width());
    if (place.y() + size.height() > screen.height())
        place.setY(screen.height() - size.height());
    return place;
}

QRect FitOnScreen(QPoint place, QSize size, const QMargins& frame)
{
    const QScreen* screen = QGuiApplication::screenAt(place);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)   // no screen to show anything on
        return {place, QSize(0, 0)};
    const QRect area = screen->availableGeometry().marginsRemoved(frame);
    const QSize fitted(std::clamp(size.width(), 0, std::max(0, area.width())),
                       std::clamp(size.height(), 0, std::max(0, area.height())));
    return {QPoint(FitInRoom(place.x(), fitted.width(), area.left(), area.width()),
                   FitInRoom(place.y(), fitted.height(), area.top(), area.height())),
            fitted};
}

void KeepOnScreen(QWidget& window)
{
    new TScreenKeeper(window);
}
