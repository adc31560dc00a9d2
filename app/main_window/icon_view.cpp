#include "icon_view.h"

#include <QPainter>
#include <QtMath>

#include <utility>

namespace {

// `picture` at `size`, smoothly. A reduction averages the pixels it merges; an enlargement is
// drawn with bilinear filtering, which gives what QImage's smooth scaling gives it (to a unit
// of a colour channel) for a third of the work.
QImage Scaled(const QImage& picture, const QSize& size)
{
    if (picture.size() == size)
        return picture;
    if (size.width() <= picture.width() && size.height() <= picture.height())
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage scaled(size, QImage::Format_RGB32);
    QPainter painter(&scaled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(scaled.rect(), picture);
    return scaled;
}

} // namespace

void TIconView::SetPicture(QImage picture)
{
    FPicture = std::move(picture);
    FScaled = QPixmap();
    // A picture covers the whole view: the column under it need not be painted.
    setAttribute(Qt::WA_OpaquePaintEvent, !FPicture.isNull());
    update();
}

void TIconView::paintEvent(QPaintEvent*)
{
    if (FPicture.isNull() || size().isEmpty())
        return;
    // Whole device pixels that cover the view.
    const qreal ratio = devicePixelRatio();
    const QSize pixels(qCeil(width() * ratio), qCeil(height() * ratio));
    if (FScaled.size() != pixels || FScaled.devicePixelRatio() != ratio) {
        FScaled = QPixmap::fromImage(Scaled(FPicture, pixels));
        FScaled.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawPixmap(0, 0, FScaled);
}
