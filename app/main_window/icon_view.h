#pragma once
// The picture of the icon column: the day's icon as decoded, drawn at the view's size. The
// scaled copy is made at the first painting after the picture or the view's size changes and
// serves every repaint after it; a resize scales the kept picture again.
#include <QImage>
#include <QPixmap>
#include <QWidget>

class TIconView : public QWidget {
public:
    explicit TIconView(QWidget* parent) : QWidget(parent) {}

    // The picture as decoded; null when none is shown.
    const QImage& Picture() const { return FPicture; }
    // Shows `picture` (a null image: none) instead of the one shown.
    void SetPicture(QImage picture);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage FPicture;
    // FPicture at the view's size in device pixels, once painted.
    QPixmap FScaled;
};
