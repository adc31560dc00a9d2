#include "bar_picture_style.h"

#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace {

// What every look depends on: the size, the state and the colours.
QString LookKey(const char* element, const QStyleOption& option, qreal pixelRatio)
{
    return QStringLiteral("selv-%1-%2x%3@%4-%5-%6-%7")
        .arg(QLatin1String(element))
        .arg(option.rect.width())
        .arg(option.rect.height())
        .arg(pixelRatio)
        .arg(option.state.toInt())
        .arg(option.direction)
        .arg(option.palette.cacheKey());
}

// A picture can stand in for the drawing only where the painter moves it by whole pixels.
bool CopiesPixelForPixel(const QPainter& painter)
{
    const QTransform& transform = painter.deviceTransform();
    return transform.type() <= QTransform::TxTranslate && transform.dx() == qRound(transform.dx()) &&
           transform.dy() == qRound(transform.dy());
}

constexpr std::size_t KeptPictures = 24;

} // namespace

TBarPictureStyle::TBarPictureStyle() : QProxyStyle(QApplication::style()->name())
{
}

// Draws the look named by `key` at `rect` from its picture, drawing the picture first where it
// is not kept; `draw` paints the look with its top left corner at the origin.
void TBarPictureStyle::DrawFromPicture(QPainter& painter, const QRect& rect, const QString& key,
                                       const std::function<void(QPainter&)>& draw) const
{
    auto kept = std::find_if(pictures_.begin(), pictures_.end(),
                             [&key](const auto& picture) { return picture.first == key; });
    if (kept == pictures_.end()) {
        // A look is pictured when it comes again: one that is drawn once and never again (a page's
        // scroll bar at the length of one day's page) takes no picture's memory.
        const auto seen = std::find(seen_.begin(), seen_.end(), key);
        if (seen == seen_.end()) {
            seen_.push_front(key);
            if (seen_.size() > KeptPictures)
                seen_.pop_back();
            painter.save();
            painter.translate(rect.topLeft());
            draw(painter);
            painter.restore();
            return;
        }
        seen_.erase(seen);
        const qreal pixelRatio = painter.device()->devicePixelRatio();
        QPixmap picture(rect.size() * pixelRatio);
        picture.setDevicePixelRatio(pixelRatio);
        picture.fill(Qt::transparent);
        QPainter picturePainter(&picture);
        picturePainter.setFont(painter.font());
        draw(picturePainter);
        picturePainter.end();
        pictures_.emplace_front(key, std::move(picture));
        if (pictures_.size() > KeptPictures)
            pictures_.pop_back();
    } else if (kept != pictures_.begin()) {
        auto picture = std::move(*kept);
        pictures_.erase(kept);
        pictures_.push_front(std::move(picture));
    }
    painter.drawPixmap(rect.topLeft(), pictures_.front().second);
}

void TBarPictureStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if ((element == CE_MenuBarItem || element == CE_MenuBarEmptyArea) && item && !item->rect.isEmpty() &&
        CopiesPixelForPixel(*painter)) {
        // An item's caption is drawn in the painter's font, with or without its shortcut's mark.
        const QString key = LookKey(element == CE_MenuBarItem ? "menubaritem" : "menubar", *item,
                                    painter->device()->devicePixelRatio()) +
                            QStringLiteral("-%1-%2-%3-%4-%5")
                                .arg(item->menuItemType)
                                .arg(item->icon.cacheKey())
                                .arg(styleHint(SH_UnderlineShortcut, option, widget))
                                .arg(painter->font().key(), item->text);
        DrawFromPicture(*painter, item->rect, key, [&](QPainter& picturePainter) {
            QStyleOptionMenuItem atOrigin = *item;
            atOrigin.rect.moveTo(0, 0);
            QProxyStyle::drawControl(element, &atOrigin, &picturePainter, widget);
        });
        return;
    }
    const auto* bar = qstyleoption_cast<const QStyleOptionToolBar*>(option);
    if (element != CE_ToolBar || !bar || bar->rect.isEmpty() || !CopiesPixelForPixel(*painter)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const qreal pixelRatio = painter->device()->devicePixelRatio();
    // The style gives a main window's tool bars their bevel.
    const bool inMainWindow = widget && qobject_cast<const QMainWindow*>(widget->parentWidget());
    const QString key = LookKey("toolbar", *bar, pixelRatio) +
                        QStringLiteral("-%1-%2-%3-%4-%5-%6-%7")
                            .arg(bar->toolBarArea)
                            .arg(bar->positionOfLine)
                            .arg(bar->positionWithinLine)
                            .arg(bar->features.toInt())
                            .arg(bar->lineWidth)
                            .arg(bar->midLineWidth)
                            .arg(inMainWindow);
    DrawFromPicture(*painter, bar->rect, key, [&](QPainter& picturePainter) {
        QStyleOptionToolBar atOrigin = *bar;
        atOrigin.rect.moveTo(0, 0);
        QProxyStyle::drawControl(element, &atOrigin, &picturePainter, widget);
    });
}

void TBarPictureStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // A scroll bar that fades in and out is drawn as it is at each moment.
    if (control != CC_ScrollBar || !bar || bar->rect.isEmpty() || !CopiesPixelForPixel(*painter) ||
        styleHint(SH_ScrollBar_Transient, option, widget)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const qreal pixelRatio = painter->device()->devicePixelRatio();
    const QString key = LookKey("scrollbar", *bar, pixelRatio) +
                        QStringLiteral("-%1-%2-%3-%4-%5-%6-%7-%8-%9")
                            .arg(bar->subControls.toInt())
                            .arg(bar->activeSubControls.toInt())
                            .arg(bar->orientation)
                            .arg(bar->minimum)
                            .arg(bar->maximum)
                            .arg(bar->sliderPosition)
                            .arg(bar->pageStep)
                            .arg(bar->upsideDown)
                            .arg(bar->singleStep) +
                        QStringLiteral("-%1").arg(bar->sliderValue);
    DrawFromPicture(*painter, bar->rect, key, [&](QPainter& picturePainter) {
        QStyleOptionSlider atOrigin = *bar;
        atOrigin.rect.moveTo(0, 0);
        QProxyStyle::drawComplexControl(control, &atOrigin, &picturePainter, widget);
    });
}
