#pragma once
// Windows kept on the screen: a place and size read from the settings, and a dialog when it is
// shown or grows, lie wholly on the available area of a screen (the screen less its panels).
#include <QMargins>
#include <QRect>

class QWidget;

// The size of the primary screen.
QSize PrimaryScreenSize();
// Where a window of `size` at `place` goes to lie on the primary screen: its left and top
// edges first, then its right and bottom edges where they can.
QPoint OnScreenPlace(QPoint place, const QSize& size);

// The client area at `place` of `size`, with the frame `frame` around it, fitted into the
// available area of the screen at `place` (the primary screen when none is there): no larger
// than that area, and moved as little as needed to lie inside it. Any numbers will do, those
// of a damaged store too.
QRect FitOnScreen(QPoint place, QSize size, const QMargins& frame = {});

// Keeps `window` with its frame (as far as the window system has told it) wholly on the
// available area of its screen: when it is shown, when its frame becomes known or changes
// (as it may when the window is restored), and when a window of fixed size, which only the
// program resizes, grows. A window larger than that area is made smaller where it can be and
// else keeps its top left corner on it. A maximized, full-screen or minimized window is left
// to the window manager, and so is a window the user moves.
void KeepOnScreen(QWidget& window);
