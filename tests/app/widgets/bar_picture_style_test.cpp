/*
 * Checks that `TBarPictureStyle` draws scroll bars, toolbars and menu bars pixel for pixel as the
 * application's own style does. Each case builds a plain widget and an identical one set to the
 * picture style, renders both to images and compares them. Every comparison is made twice, so both
 * the first drawing and the drawing from the kept picture are checked.
 */
#include "bar_picture_style.h"

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// The image is filled with magenta first, so a pixel one widget leaves unpainted stays magenta and
// differs from one the other painted.
QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

// A look is drawn by the style the first time and from its picture the next: both passes are
// checked. Each look has its own picture: a bar drawn after another of the same size but another
// state, range or position looks exactly as the application's style draws it.
TEST(BarPictureStyle, ScrollBarsLookAsTheStyleDrawsThemInEveryState)
{
    TBarPictureStyle style;
    QScrollBar plain, pictured;
    // Only the pictured bar gets the style; the plain one keeps the application's style as the
    // reference.
    pictured.setStyle(&style);
    struct TState {
        Qt::Orientation orientation;
        QSize size;
        int maximum, pageStep, value;
        bool enabled;
    };
    // Neighbouring states differ in one property, such as value, maximum, page step, enabled
    // state, height, orientation or an empty range of 0, so a picture reused across states would
    // show as a difference.
    const TState states[] = {
        {Qt::Vertical, {16, 600}, 1000, 100, 0, true},
        {Qt::Vertical, {16, 600}, 1000, 100, 500, true},
        {Qt::Vertical, {16, 600}, 1000, 100, 1000, true},
        {Qt::Vertical, {16, 600}, 3000, 100, 1000, true},
        {Qt::Vertical, {16, 600}, 3000, 600, 1000, true},
        {Qt::Vertical, {16, 600}, 3000, 600, 1000, false},
        {Qt::Vertical, {16, 400}, 3000, 600, 1000, false},
        {Qt::Vertical, {16, 400}, 0, 600, 0, true},
        {Qt::Horizontal, {400, 16}, 3000, 600, 1000, true},
    };
    for (const TState& state : states) {
        // Both bars are given exactly the same state before they are rendered.
        for (QScrollBar* bar : {&plain, &pictured}) {
            bar->setOrientation(state.orientation);
            bar->resize(state.size);
            bar->setRange(0, state.maximum);
            bar->setPageStep(state.pageStep);
            bar->setValue(state.value);
            bar->setEnabled(state.enabled);
        }
        for (int pass = 0; pass < 2; ++pass)
            EXPECT_EQ(Render(pictured), Render(plain))
            << state.size.height() << " " << state.maximum << " " << state.pageStep << " " << state.value;
    }
}

TEST(BarPictureStyle, ToolBarsLookAsTheStyleDrawsThem)
{
    TBarPictureStyle style;
    QMainWindow plain, pictured;
    for (QMainWindow* window : {&plain, &pictured}) {
        QToolBar* first = window->addToolBar(QStringLiteral("First"));
        first->addAction(QStringLiteral("One"));
        window->addToolBarBreak();
        window->addToolBar(QStringLiteral("Second"))->addAction(QStringLiteral("Two"));
    }
    // The style is set on each toolbar only, not on the window, so the rest of the window is drawn
    // the same in both.
    for (QToolBar* bar : pictured.findChildren<QToolBar*>())
        bar->setStyle(&style);
    // Each width is set on both windows before the two passes.
    for (int width : {300, 900}) {
        plain.resize(width, 200);
        pictured.resize(width, 200);
        for (int pass = 0; pass < 2; ++pass)
            EXPECT_EQ(Render(pictured), Render(plain)) << width;
    }
}

// The menu bar's captions, in the bar's own font, and its empty part.
TEST(BarPictureStyle, MenuBarsLookAsTheStyleDrawsThem)
{
    TBarPictureStyle style;
    QMenuBar plain, pictured;
    pictured.setStyle(&style);
    for (QMenuBar* bar : {&plain, &pictured}) {
        // Both bars get the same bold font, so the captions are compared as drawn in the bar's own
        // font.
        bar->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
        bar->addMenu(QStringLiteral("&File"));
        // A disabled menu adds a caption in the disabled state.
        bar->addMenu(QStringLiteral("&Search"))->setEnabled(false);
        bar->addMenu(QStringLiteral("&Help"));
    }
    for (int width : {300, 900}) {
        // The height comes from the plain bar's size hint and the pictured bar is given exactly
        // the same size.
        plain.resize(width, plain.sizeHint().height());
        pictured.resize(plain.size());
        for (int pass = 0; pass < 2; ++pass)
            EXPECT_EQ(Render(pictured), Render(plain)) << width;
    }
}

} // namespace
