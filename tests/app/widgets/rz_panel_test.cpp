/*
 * Drives the panel widgets through their public setters and checks both the rectangles they lay
 * out and the pixels they paint. Prepare gives each panel a palette in which the highlight,
 * shadow, face, text and base colours all differ, so one probed pixel tells which bevel, border or
 * fill drew it. Render paints a widget off-screen onto a magenta image, and TextRows scans that
 * image for the rows that hold caption ink. Counting wraps a panel to count paint events, so a
 * test can check whether a setter scheduled a repaint.
 */
#include "rz_panel.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// Text is black (grey 0) and the shadow grey 128, so the grey-100 threshold in TextRows can tell
// caption ink from bevel shadow. The face colour is also the default border colour, and base is
// the colour the space bevel paints.
const QColor kLight(255, 255, 255), kDark(128, 128, 128), kFace(192, 192, 192), kText(0, 0, 0), kBase(250, 250, 200);

// Counts each paintEvent and then hands it to the panel, so the panel still paints as usual.
template <typename Panel> struct Counting : Panel {
    int paints = 0;
    void paintEvent(QPaintEvent* e) override {
        ++paints;
        Panel::paintEvent(e);
    }
};

// The border colour is set equal to the face colour, so a later SetBorderColor(kFace) passes the
// value already in place.
template <typename Panel> void Prepare(Panel& p, QSize size) {
    QPalette pal = p.palette();
    pal.setColor(QPalette::Light, kLight);
    pal.setColor(QPalette::Dark, kDark);
    pal.setColor(QPalette::Button, kFace);
    pal.setColor(QPalette::WindowText, kText);
    pal.setColor(QPalette::Base, kBase);
    p.setPalette(pal);
    p.SetColor(kFace);
    p.SetBorderColor(kFace);
    p.resize(size);
}

// The magenta fill differs from all five palette colours, so a pixel the widget leaves unpainted
// never matches an expected colour.
QImage Render(QWidget& w) {
    QImage image(w.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    w.render(&image);
    return image;
}

// Rows of the image that hold caption pixels (dark enough to be text).
std::pair<int, int> TextRows(const QImage& image, QRect area) {
    // For each row, the first pixel darker than grey 100 marks the row as text and ends that row's
    // scan. Both values stay -1 when no row has ink.
    int first = -1, last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

// A 160-pixel-wide TRzPanel must wrap the long caption into a block of at least two lines and
// centre that block vertically. TModPanel, given the same caption, keeps it to one line.
TEST(RzPanelTest, LongCaptionWrapsAndCentresAsABlockButModPanelKeepsOneLine) {
    const QString caption = "Sunday of the Holy Fathers of the First Ecumenical Council   Tone 6   Fast-free";
    TRzPanel rz;
    TModPanel mod;
    Prepare(rz, QSize(160, 120));
    Prepare(mod, QSize(160, 120));
    rz.SetCaption(caption);
    mod.SetCaption(caption);
    const int line = QFontMetrics(rz.font()).height();

    const QRect wrapped = rz.CaptionRect();
    EXPECT_GE(wrapped.height(), 2 * line);
    const QRect inner(1, 1, 158, 118);   // inside the one-pixel raised bevel
    // This is the inner rectangle's top plus its exclusive bottom, less the block height, halved
    // with integer division. A block of three 15-pixel lines gives (1 + 119 − 45) / 2 = 37.
    EXPECT_EQ(wrapped.top(), (inner.top() + inner.top() + inner.height() - wrapped.height()) / 2);
    const auto [rzFirst, rzLast] = TextRows(Render(rz), inner);
    EXPECT_GT(rzLast - rzFirst, line);
    // The middle of the inked rows must lie within half a line plus one pixel of row 60, the
    // middle of the 120-pixel panel.
    EXPECT_NEAR((rzFirst + rzLast) / 2.0, 60, line / 2.0 + 1);

    EXPECT_EQ(mod.CaptionRect().height(), line);
    const auto [modFirst, modLast] = TextRows(Render(mod), inner);
    EXPECT_LE(modLast - modFirst, line);
}

// A top border side draws a one-pixel black line at row 0. It moves the client and contents
// rectangles down by one, leaving 30 − 1 = 29 rows.
TEST(RzPanelTest, BorderSideTopDrawsALineAndNarrowsTheClientArea) {
    TRzPanel p;
    Prepare(p, QSize(50, 30));
    p.SetBorderSides(sdTop);
    EXPECT_EQ(p.GetClientRect(), QRect(0, 1, 50, 29));
    EXPECT_EQ(p.contentsRect(), QRect(0, 1, 50, 29));
    const QImage image = Render(p);
    for (int x = 0; x < 50; ++x) EXPECT_EQ(QColor(image.pixel(x, 0)), QColor(Qt::black)) << x;
    // The raised bevel lies inside that line: highlight at the top and left, shadow at the right and bottom.
    EXPECT_EQ(QColor(image.pixel(25, 1)), kLight);
    EXPECT_EQ(QColor(image.pixel(0, 15)), kLight);
    EXPECT_EQ(QColor(image.pixel(49, 15)), kDark);
    EXPECT_EQ(QColor(image.pixel(25, 29)), kDark);
    // Row 2 already shows the face colour, so the bevel inside the line is one pixel wide.
    EXPECT_EQ(QColor(image.pixel(25, 2)), kFace);
}

// From the left: the lowered outer bevel of width 2 fills columns 0 and 1 with shadow, the border
// fills column 2, and the space bevel fills columns 3 and 4. The face starts at column 5, so the
// caption starts at x = 2 + 1 + 2 = 5.
TEST(RzPanelTest, BevelsBorderAndSides) {
    TRzPanel p;
    Prepare(p, QSize(40, 40));
    p.SetBevelOuter(bvLowered);
    p.SetBevelWidth(2);
    p.SetBorderWidth(1);
    p.SetBorderColor(QColor(0, 0, 255));
    p.SetBevelInner(bvSpace);
    QImage image = Render(p);
    EXPECT_EQ(QColor(image.pixel(0, 20)), kDark);    // lowered: shadow on the left, twice
    EXPECT_EQ(QColor(image.pixel(1, 20)), kDark);
    EXPECT_EQ(QColor(image.pixel(39, 20)), kLight);  // highlight on the right
    EXPECT_EQ(QColor(image.pixel(2, 20)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(image.pixel(3, 20)), kBase);   // the space bevel, twice
    EXPECT_EQ(QColor(image.pixel(4, 20)), kBase);
    EXPECT_EQ(QColor(image.pixel(5, 20)), kFace);
    EXPECT_EQ(p.CaptionRect().left(), 5);
    // Bevels only on the top: the other sides show the panel's colour, but the frames still take their room.
    p.SetBevelSides(sdTop);
    image = Render(p);
    EXPECT_EQ(QColor(image.pixel(20, 0)), kDark);
    EXPECT_EQ(QColor(image.pixel(0, 20)), kFace);
    EXPECT_EQ(QColor(image.pixel(39, 20)), kFace);
    EXPECT_EQ(p.CaptionRect().left(), 5);
}

// processEvents flushes any update already queued, so a paint that a setter schedules is counted
// before the check.
TEST(RzPanelTest, SettingTheCurrentValueDoesNotRepaint) {
    Counting<TRzPanel> p;
    Prepare(p, QSize(80, 30));
    p.SetCaption("Select Date");
    p.show();
    // Lets the paints of the first show happen, so that resetting the count drops them.
    QApplication::processEvents();
    p.paints = 0;
    p.SetBevelSides(AllSides);
    p.SetBorderColor(kFace);
    p.SetBorderSides(TSides());
    p.SetVerticalAlignment(vaCenter);
    p.SetCaption("Select Date");
    QApplication::processEvents();
    EXPECT_EQ(p.paints, 0);
    // A value that really changes must lead to at least one paint.
    p.SetVerticalAlignment(vaTop);
    QApplication::processEvents();
    EXPECT_GE(p.paints, 1);
}

TEST(RzPanelTest, VerticalPlaces) {
    TModPanel p;
    Prepare(p, QSize(120, 60));
    p.SetCaption("Bible Search");
    const int line = QFontMetrics(p.font()).height();
    p.SetVerticalAlignment(vaBottom);
    // One pixel between the caption's last line and the bottom of the inner rectangle (59 exclusive).
    EXPECT_EQ(p.CaptionRect().top() + p.CaptionRect().height(), 59 - 1);
    EXPECT_LT(TextRows(Render(p), QRect(1, 1, 118, 58)).second, 58);
    p.SetVerticalAlignment(vaTop);
    // At the top, the one-line caption starts at the inner rectangle's top row, y = 1.
    EXPECT_EQ(p.CaptionRect().top(), 1);
    EXPECT_EQ(p.CaptionRect().height(), line);
}

// A press and then a release at the same point, sent straight to the widget, must give exactly one
// MouseDown, one MouseUp and one Click.
TEST(RzPanelTest, ClicksAreReported) {
    TRzPanel p;
    p.resize(30, 30);
    int clicks = 0, downs = 0, ups = 0;
    QObject::connect(&p, &TRzPanel::Click, [&] { ++clicks; });
    QObject::connect(&p, &TRzPanel::MouseDown, [&](Qt::MouseButton) { ++downs; });
    QObject::connect(&p, &TRzPanel::MouseUp, [&](Qt::MouseButton) { ++ups; });
    const QPointF at(10, 10);
    QMouseEvent press(QEvent::MouseButtonPress, at, p.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The release reports no button still held, which is how a real release of the only pressed
    // button arrives.
    QMouseEvent release(QEvent::MouseButtonRelease, at, p.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&p, &press);
    QApplication::sendEvent(&p, &release);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 1);
}

} // namespace
