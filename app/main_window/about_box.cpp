#include "about_box.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

#include "help_contexts.h"
#include "screen_classes.h"
#include "screen_fit.h"
#include "settings_store.h"
#include "splash_image.h"

// An invalid screen size makes the constructor use the primary screen's size instead.
TAboutBox::TAboutBox(QWidget* parent, QSize screen)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Selvarion"));
    // Without an auto-filled background, the palette's window colour would not be painted.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 255, 225));   // tooltip yellow
    setPalette(colours);
    // Labels made with font() below take this pixel font, and some lines get their own.
    setFont(PixelFont("Arial", 13));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    BorderPanel = new QFrame(this);
    BorderPanel->setObjectName(QStringLiteral("BorderPanel"));
    // The raised panel draws the border that the frameless window lacks.
    BorderPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    outer->addWidget(BorderPanel);
    auto* column = new QVBoxLayout(BorderPanel);
    column->setContentsMargins(3, 3, 3, 3);
    auto* row = new QHBoxLayout;
    // Stretch 1 gives the row all the height left over after the 50-pixel bottom panel.
    column->addLayout(row, 1);

    SplashImage = new QLabel(BorderPanel);
    SplashImage->setObjectName(QStringLiteral("SplashImage"));
    // With scaled contents and a fixed width, the picture is stretched to 256 wide and to the
    // row's height.
    SplashImage->setScaledContents(true);
    SplashImage->setPixmap(SplashPicture());
    SplashImage->setFixedWidth(256);
    row->addWidget(SplashImage);

    MainPanel = new QFrame(BorderPanel);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    row->addWidget(MainPanel, 1);
    auto* lines = new QVBoxLayout(MainPanel);
    const auto addLine = [this, lines](const char* name, const QString& text, const QFont& font) {
        auto* label = new QLabel(text, MainPanel);
        label->setObjectName(QLatin1String(name));
        label->setAlignment(Qt::AlignHCenter);
        label->setWordWrap(true);
        label->setFont(font);
        lines->addWidget(label);
        return label;
    };
    // The icon line starts with no text, and the pixmap below replaces it.
    ProgramIcon = addLine("ProgramIcon", QString(), font());
    ProgramIcon->setPixmap(ProgramIconPicture());
    ProductName = addLine("ProductName", QStringLiteral("SELVARION"), PixelFont("Times New Roman", 24, true));
    QPalette blue = ProductName->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    ProductName->setPalette(blue);
    ProductDescription = addLine("ProductDescription", QStringLiteral("for Linux"), font());

    QString fileVersion, version, release, build;
    GetVersionInfoValue(QStringLiteral("FileVersion"), fileVersion);
    // The three lines show whatever SplitFileVersion leaves in the strings, with no check of their
    // content.
    SplitFileVersion(fileVersion, version, release, build);
    Version = addLine("Version", QStringLiteral("Version ") + version, font());
    Release = addLine("Release", QStringLiteral("Release ") + release, font());
    Build = addLine("Build", QStringLiteral("Build ") + build, font());
    Copyright1 = addLine("Copyright1", QStringLiteral("Copyright \u00a9 The Selvarion authors"), font());
    Copyright2 = addLine("Copyright2", QStringLiteral("All rights reserved"), font());
    // Equal stretches above and below the Comments line keep it midway in the space left.
    lines->addStretch(1);
    Comments = addLine("Comments",
                       QStringLiteral("This program may be used and shared free of charge. It is "
                                      "given as it is, without warranty of any kind."),
                       PixelFont("Arial", 12));
    lines->addStretch(1);

    BottomPanel = new QFrame(BorderPanel);
    BottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    BottomPanel->setFixedHeight(50);
    column->addWidget(BottomPanel);
    auto* foot = new QVBoxLayout(BottomPanel);
    BottomLabel = new QLabel(QStringLiteral("The title picture was drawn for this program."),
                             BottomPanel);
    BottomLabel->setObjectName(QStringLiteral("BottomLabel"));
    BottomLabel->setAlignment(Qt::AlignCenter);
    BottomLabel->setWordWrap(true);
    BottomLabel->setFont(PixelFont("Times New Roman", 12, false, true));
    foot->addWidget(BottomLabel);

    if (!screen.isValid())
        screen = PrimaryScreenSize();
    // Small screens get a scale of 85 instead of 100 for the base size.
    SetScaledWindowSize(*this, QSize(554, 487), IsSmallScreen(screen) ? 85 : 100);
    CentreOnScreen(*this);
    AssignHelpContexts(*this);
}

void TAboutBox::mousePressEvent(QMouseEvent* e)
{
    // Clicks on the labels and the picture reach the window too; the credit line does not close.
    QDialog::mousePressEvent(e);
    // childAt returns the deepest child under the point, such as BottomLabel, so the check looks
    // for the panel or any child of it. A point on no child gives null and closes the window.
    const QWidget* target = childAt(e->position().toPoint());
    if (target && (target == BottomPanel || BottomPanel->isAncestorOf(target)))
        return;
    accept();
}
