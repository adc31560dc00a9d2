/*
 * Helpers for the small fixed-size windows: a test for a small screen, scaling of a window and its
 * pixel-sized fonts by a percentage, centring on the primary screen, and building a font sized in
 * pixels.
 */
#include "screen_classes.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

bool IsSmallScreen(const QSize& screen)
{
    return screen.width() < 720 || screen.height() < 540;
}

void SetScaledWindowSize(QWidget& window, const QSize& client, int percent)
{
    window.setFixedSize(client.width() * percent / 100, client.height() * percent / 100);
    if (percent == 100)
        return;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        QFont font = child->font();
        // Only pixel-sized fonts are scaled, since a point-sized font reports -1; at 75 percent a
        // 16-pixel font becomes 12, and the floor of 1 keeps a tiny font from reaching 0.
        if (font.pixelSize() > 0) {
            font.setPixelSize(std::max(1, font.pixelSize() * percent / 100));
            child->setFont(font);
        }
    }
}

void CentreOnScreen(QWidget& window)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.move(screen.center() - window.rect().center());
}

QFont PixelFont(const char* family, int pixels, bool bold, bool italic)
{
    QFont font{QLatin1String(family)};
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
