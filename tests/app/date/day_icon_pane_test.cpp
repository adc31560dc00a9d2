/*
 * Tests the day icon column of the main window from end to end. Each test builds the windows over
 * a temporary program folder in which the supplemental library is linked in, left out or replaced
 * by junk. It then shows dates and checks the current icon key, the caption, the picture, the Show
 * Next Icon control and the column's width. Create must run before the other helpers, since it
 * sets the folder variable and the options the windows start with.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

#include "app_windows.h"
#include "content_api.h"
#include "day_icon_keys.h"
#include "icon_view.h"
#include "rz_panel.h"

namespace {

// The three states the supplemental library can take in the program folder.
enum class TExtras { Present, Absent, Damaged };

// The windows with a program folder of their own, holding the program's files and the
// supplemental library as the test wants it.
class DayIconPaneTest : public ::testing::Test {
protected:
    // Every built file except the library is linked in. The library is linked only when Present;
    // when Damaged a text file takes its name, and when Absent the name stays unused.
    void Create(TExtras extras, bool showIcons = true)
    {
        const QDir built(QStringLiteral(SELV_PROGRAM_DIR));
        const QString library = QStringLiteral("libselvxtra.so");
        for (const QString& name : built.entryList(QDir::Files)) {
            if (name != library) {
                ASSERT_TRUE(QFile::link(built.filePath(name), program.filePath(name)));
            }
        }
        if (extras == TExtras::Present) {
            ASSERT_TRUE(QFile::link(built.filePath(library), program.filePath(library)));
        }
        if (extras == TExtras::Damaged) {
            QFile junk(program.filePath(library));
            ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
            junk.write("not a shared object");
        }
        // These are set ahead of env.Create(), so the windows are created with this folder and
        // these two options.
        qputenv("SELVARION_PROGRAM_DIR", program.path().toUtf8());
        env.SetOption(QStringLiteral("OldCalendar"), false);
        env.SetOption(QStringLiteral("ShowIcons"), showIcons);
        env.Create();
    }
    void Show(int year, int month, int day) { env.ShowDate(QDate(year, month, day)); }
    int Key() const { return env.dateBox->FCurrentIconKey; }
    void Next() { env.main->ShowNextIconClick(); }
    // Visible means three things agree: the button shows, the F12 action is enabled, and the
    // bottom panel is exactly the button's height. NextHidden checks the opposite, with a panel
    // height of 0.
    bool NextShown() const
    {
        return !env.main->ShowNextIcon->isHidden() && env.main->MShowNextIcon->isEnabled() &&
               env.main->BottomPanel->height() == env.main->ShowNextIcon->height();
    }
    bool NextHidden() const
    {
        return env.main->ShowNextIcon->isHidden() && !env.main->MShowNextIcon->isEnabled() &&
               env.main->BottomPanel->height() == 0;
    }
    QString Caption() const { return env.main->CenterPanel->Caption(); }
    QImage Picture() const { return env.main->MainImage->Picture(); }

    // Declared before env, so the folder is destroyed after the windows, while its links still
    // exist.
    QTemporaryDir program;
    TAppWindows env;
};

} // namespace

TEST_F(DayIconPaneTest, MainIconWithCaptionAndColumnSizedForTheScreen)
{
    Create(TExtras::Present);
    Show(2026, 1, 1);
    EXPECT_EQ(Key(), 101);
    EXPECT_EQ(Caption(), QStringLiteral("CIRCUMCISION OF OUR LORD; ST BASIL THE GREAT"));
    ASSERT_FALSE(Picture().isNull());
    EXPECT_EQ(Picture().height(), 280);
    // The column takes the picture's width and its 280 rows, each scaled for the screen height. At
    // a height of 1024 the height factor is 1.7066666, so 280 becomes 478.
    const TIconScale scale = IconScaleFor(env.dateBox->screen()->size().height());
    EXPECT_EQ(env.main->ContainerPanel->layout()->sizeHint(),
              QSize(ScaledSide(Picture().width(), scale.width), ScaledSide(280, scale.height)));
    EXPECT_EQ(env.main->ContainerPanel->width(), ScaledSide(Picture().width(), scale.width));
    EXPECT_TRUE(NextShown());
    EXPECT_EQ(env.main->ShowNextIcon->text(), QStringLiteral("Show Next Icon      F12"));
    EXPECT_TRUE(env.messages.isEmpty());
}

TEST_F(DayIconPaneTest, ShowNextIconStepsThroughTheDaysIcons)
{
    Create(TExtras::Present);
    Show(2026, 1, 1);
    // January 1 cycles 101, 10101, 20101 and back to 101; the F12 action takes the same step as
    // the click handler.
    Next();
    EXPECT_EQ(Key(), 10101);
    EXPECT_FALSE(Caption().isEmpty());
    EXPECT_FALSE(Picture().isNull());
    env.main->MShowNextIcon->trigger();   // F12
    EXPECT_EQ(Key(), 20101);
    Next();
    EXPECT_EQ(Key(), 101);
    EXPECT_EQ(Caption(), QStringLiteral("CIRCUMCISION OF OUR LORD; ST BASIL THE GREAT"));
    // The next day starts again from its first icon.
    Next();
    Show(2026, 1, 2);
    EXPECT_EQ(Key(), 106);
}

TEST_F(DayIconPaneTest, DayWithoutMainIconShowsItsSupplementalIcons)
{
    Create(TExtras::Present);
    // With a single supplemental icon there is nothing to step to, so the button hides.
    Show(2026, 1, 15);   // one supplemental icon only
    EXPECT_EQ(Key(), 10115);
    EXPECT_FALSE(Picture().isNull());
    EXPECT_TRUE(NextHidden());
    Show(2026, 2, 23);   // two
    EXPECT_EQ(Key(), 10223);
    EXPECT_TRUE(NextShown());
    Next();
    EXPECT_EQ(Key(), 20223);
    Next();
    EXPECT_EQ(Key(), 10223);
    EXPECT_TRUE(env.messages.isEmpty());
}

TEST_F(DayIconPaneTest, WithoutTheLibraryGenericIconsStandIn)
{
    Create(TExtras::Absent);
    // With no library, days without a main icon fall back to the generic key for their month. May
    // 30 gives 5, August 25 gives 815 and August 3 gives 806.
    Show(2010, 5, 30);   // after Pentecost of an early Pascha
    EXPECT_EQ(Key(), 5);
    EXPECT_EQ(Caption(), QStringLiteral("HOLY PENTECOST"));
    EXPECT_TRUE(NextHidden());
    Show(2026, 8, 25);
    EXPECT_EQ(Key(), 815);
    Show(2026, 8, 3);
    EXPECT_EQ(Key(), 806);
    Show(2026, 1, 1);   // a main icon, but no further ones
    EXPECT_EQ(Key(), 101);
    EXPECT_TRUE(NextHidden());
    EXPECT_TRUE(env.messages.isEmpty());
}

TEST_F(DayIconPaneTest, DamagedLibraryIsReportedAndTheProgramGoesOn)
{
    Create(TExtras::Damaged);
    env.messages.clear();
    // The load failure gives both messages in this order. The key is still chosen, but it has no
    // picture and no caption.
    Show(2026, 1, 15);
    EXPECT_EQ(env.messages, (QStringList{QStringLiteral("Unable to Load libselvxtra.so"),
                                         QStringLiteral("Unable to Load DLL")}));
    EXPECT_EQ(Key(), 10115);
    EXPECT_TRUE(Picture().isNull());
    EXPECT_TRUE(Caption().isEmpty());
    EXPECT_TRUE(NextHidden());
    // Days with a main icon are shown as usual.
    env.messages.clear();
    Show(2026, 1, 1);
    EXPECT_EQ(Key(), 101);
    EXPECT_FALSE(Picture().isNull());
    EXPECT_GT(env.main->ContainerPanel->width(), 0);
}

TEST_F(DayIconPaneTest, HiddenColumnIgnoresShowNextIcon)
{
    Create(TExtras::Present, false);
    Show(2026, 1, 1);
    // While icons are off no key is set, and Show Next Icon changes nothing until the option is
    // turned on.
    EXPECT_EQ(Key(), 0);   // nothing loaded while icons are off
    EXPECT_EQ(env.main->ContainerPanel->width(), 0);
    Next();
    EXPECT_EQ(Key(), 0);
    env.options->ShowIcons->setChecked(true);
    env.options->OKButtonClick();
    EXPECT_EQ(Key(), 101);
    EXPECT_GT(env.main->ContainerPanel->width(), 0);
}

TEST_F(DayIconPaneTest, DisplayChangeReloadsTheIconOnScreen)
{
    Create(TExtras::Present);
    Show(2026, 1, 1);
    Next();
    // The picture is cleared so that only a reload can bring it back. The reload keeps the stepped
    // key 10101 instead of restarting the cycle.
    env.main->MainImage->SetPicture({});
    env.main->WMDisplayChange();
    EXPECT_EQ(Key(), 10101);
    EXPECT_FALSE(Picture().isNull());

    // With icons off, a display change loads no picture, but the key is kept.
    env.options->ShowIcons->setChecked(false);
    env.options->OKButtonClick();
    env.main->MainImage->SetPicture({});
    env.main->WMDisplayChange();
    EXPECT_TRUE(Picture().isNull());
    EXPECT_EQ(Key(), 10101);
}
