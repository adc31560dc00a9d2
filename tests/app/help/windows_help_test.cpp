// Help reached from the program's windows: F1 on a control and a dialog's Help button, the help
// commands with a missing or damaged help file, and shown pages that reach nothing outside it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDesktopServices>
#include <QHelpEngine>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "app_windows.h"
#include "fifo_watch.h"
#include "help_file.h"
#include "help_keys.h"
#include "help_window.h"
#include "html_help.h"
#include "key_popup.h"
#include "url_recorder.h"

namespace {

class HelpViewerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        HtmlHelp::CloseAll();
        if (TKeyPopup::Shown())
            delete TKeyPopup::Shown();
    }
};

TEST_F(HelpViewerTest, F1OnAControlShowsItsPopupAndTheDialogsHelpItsTopic)
{
    TAppWindows env;
    env.Create();
    env.options->show();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(env.options->ShowIcons, &f1);
    ASSERT_NE(TKeyPopup::Shown(), nullptr);
    EXPECT_EQ(TKeyPopup::Shown()->documentTitle(), QStringLiteral("Show Icons"));
    TKeyPopup::Shown()->close();

    env.options->HelpButton->click();
    ASSERT_NE(HtmlHelp::Window(), nullptr);
    EXPECT_EQ(HtmlHelp::Window()->Browser()->documentTitle(), QStringLiteral("The Preferences Dialog"));
    env.options->hide();
    // The main window takes every help window with it.
    env.Destroy();
    EXPECT_EQ(HtmlHelp::Window(), nullptr);
}

TEST_F(HelpViewerTest, HelpReachesEveryControlAndStaysSafe)
{
    TAppWindows env;
    env.Create();
    TSelvarionMainForm& main = *env.main;
    QStringList asked;   // "topic" or "popup at x,y"
    HtmlHelp::SetHook([&asked](const QString& address) { asked << address; });
    TKeyPopup::SetHook([&](const QString& address, int x, int y) { asked << QStringLiteral("%1 at %2,%3").arg(address).arg(x).arg(y); });
    QCursor::setPos(611, 433);
    const auto topic = [&](const char* page) { return main.FHelpFileName + "::/html/" + page; };
    const auto press = [](QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, key, modifiers);
    };
    // F1 right after start shows the main window's topic; Shift+F1, then a command's key, shows
    // the command's popup at the mouse and runs nothing.
    main.show();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    press(main, Qt::Key_F1);
    const QDate shown = env.dateBox->FCivilDate;
    for (const Qt::Key key : {Qt::Key_F11, Qt::Key_F12, Qt::Key_F7}) {
        press(main, Qt::Key_F1, Qt::ShiftModifier);
        press(main, key);
    }
    EXPECT_EQ(env.dateBox->FCivilDate, shown);
    // In a dialog, a click in What's This mode on a disabled button shows its popup at the mouse.
    TOptionsDialog& options = *env.options;
    options.PageControl->setCurrentWidget(options.BibleVersions);
    options.show();
    QApplication::setActiveWindow(&options);
    press(options, Qt::Key_F1, Qt::ShiftModifier);
    QTest::mouseClick(options.ApplyButton, Qt::LeftButton);
    options.hide();
    EXPECT_EQ(asked, QStringList({topic("refmain/main.htm>secwin"), topic("poppreferences/showversenumbers.htm at 611,433"),
                                  topic("popinfo/shownexticonbutton.htm at 611,433"), topic("popfile/nextday.htm at 611,433"),
                                  topic("poppreferences/applychangesbutton.htm at 611,433")}));
    HtmlHelp::SetHook(nullptr);
    TKeyPopup::SetHook(nullptr);
    // A missing help file is told once, with the place it was looked for; a damaged one too.
    const QString helpFile = std::exchange(main.FHelpFileName, env.DataDir() + QStringLiteral("selvmain.qch"));
    for (const char* trouble : {"is missing", "is damaged"}) {
        main.MHelpTopics->trigger();
        press(main, Qt::Key_F1);
        bool callHelp = false;
        main.AppOnHelp(HelpCommandContext, 101, callHelp);
        ASSERT_EQ(env.messages.size(), trouble[3] == 'm' ? 1 : 2);
        EXPECT_TRUE(env.messages.last().contains(trouble) && env.messages.last().endsWith("It was looked for at:\n" + main.FHelpFileName))
            << env.messages.last().toStdString();
        QFile damaged(main.FHelpFileName);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly) && damaged.write("not a help file") > 0);
    }
    main.FHelpFileName = helpFile;
    // With no temporary folder to write in, help keeps its index in the cache folder.
    const QByteArray tmp = qgetenv("TMPDIR"), cache = qgetenv("XDG_CACHE_HOME");
    qputenv("TMPDIR", main.FHelpFileName.toUtf8());
    qputenv("XDG_CACHE_HOME", env.data.filePath(QStringLiteral("cache")).toUtf8());
    main.MHelpTopics->trigger();
    TKeyPopup().DisplayURL(topic("popfile/nextday.htm"), 5, 5);
    // A missing temporary folder (named by an empty path) leaves nothing outside the cache folder.
    qputenv("TMPDIR", env.data.filePath(QStringLiteral("missing")).toUtf8());
    THelpFile cached;
    QString error;
    EXPECT_TRUE(cached.Open(main.FHelpFileName, error)) << error.toStdString();
    EXPECT_TRUE(cached.Engine().collectionFile().startsWith(env.data.filePath(QStringLiteral("cache/"))));
    qputenv("TMPDIR", tmp);
    qputenv("XDG_CACHE_HOME", cache);
    EXPECT_EQ(env.messages.size(), 2);
    ASSERT_TRUE(TKeyPopup::Shown() && HtmlHelp::Window());
    // Nothing is loaded from the disk, only web links go to the desktop; a closed window is gone.
    THelpBrowser& browser = *HtmlHelp::Window()->Browser();
    // A picture named by a plain path is not read either, a FIFO's neither: the page shows.
    const QString fifoPath = env.data.filePath(QStringLiteral("fifo"));
    TFifo fifo(fifoPath.toStdString());
    for (QTextBrowser* shown : {static_cast<QTextBrowser*>(&browser), TKeyPopup::Shown()}) {
        EXPECT_TRUE(shown->document()->resource(QTextDocument::ImageResource, QUrl::fromLocalFile(helpFile)).toByteArray().isEmpty());
        shown->setHtml(QStringLiteral("<p>Shown</p><img src=\"%1\"><img src=\"../../..%1\">").arg(fifoPath));
        EXPECT_GT(shown->document()->size().height(), 0);   // laid out, pictures and all
        EXPECT_TRUE(shown->toPlainText().startsWith(QStringLiteral("Shown")));
    }
    EXPECT_FALSE(fifo.Waited());
    TUrlRecorder desktop;
    for (const char* link : {"file:///etc/hostname", "javascript:alert(1)", "https://example.org/"}) {
        QDesktopServices::setUrlHandler(QUrl(QLatin1String(link)).scheme(), &desktop, "Open");
        emit browser.anchorClicked(QUrl(QLatin1String(link)));
        QDesktopServices::unsetUrlHandler(QUrl(QLatin1String(link)).scheme());
    }
    EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/"))});
    HtmlHelp::Window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(HtmlHelp::Window(), nullptr);
}

} // namespace
