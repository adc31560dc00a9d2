// The help window and the popup on screen (offscreen): the topic asked for is the one shown.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QGuiApplication>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QListWidget>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include "help_file.h"
#include "help_window.h"
#include "html_help.h"
#include "key_popup.h"
#include "message_box.h"
#include "test_application.h"
#include "url_recorder.h"

namespace {

// Starts the test application and sends every message box into `messages` instead of the screen.
// After each test it closes the help windows and deletes any popup still shown, so one test's
// windows never reach the next.
class HelpViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        // The hook answers Ok at once, so a failure message never blocks the test, and it keeps
        // the box text so tests can count how many messages came.
        SetMessageBoxHook([this](QMessageBox& box) { messages << box.text(); return QMessageBox::Ok; });
    }
    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        HtmlHelp::CloseAll();
        // Shown() gives the popup still on screen, if any; deleting it here lets the next test
        // start with none.
        if (TKeyPopup::Shown())
            delete TKeyPopup::Shown();
    }
    // The help collection in the program folder. Calls below address a topic as this path, then
    // '::', then the page inside it, with an optional '#anchor' and '>window' suffix.
    const QString file = QStringLiteral(SELV_PROGRAM_DIR "/selvmain.qch");
    QStringList messages;
};

// Clicks the first link of the shown page that leads to `href`.
void ClickLink(QTextBrowser& browser, const QString& href)
{
    // Walks every fragment of every block, looking for an anchor whose href matches exactly; only
    // the first match is clicked.
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isAnchor() || format.anchorHref() != href)
                continue;
            QTextCursor cursor(browser.document());
            // One character into the fragment, so the cursor rectangle lies inside the link rather
            // than on its left edge, where the text before it ends.
            cursor.setPosition(fragment.fragment().position() + 1);
            QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, browser.cursorRect(cursor).center());
            return;
        }
    ADD_FAILURE() << "no link to " << href.toStdString();
}

TEST_F(HelpViewerTest, OneHelpWindowShowsEachTopicAskedFor)
{
    // The bare file name opens the window on the collection's start page, whose title the checks
    // below expect.
    HtmlHelp::DisplayTopic(file);
    THelpWindow* window = HtmlHelp::Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Selvarion Help"));
    EXPECT_EQ(window->Browser()->documentTitle(), QStringLiteral("Selvarion Help"));

    // Asking again with a page, an anchor and a window name reuses the same window rather than
    // opening another, and scrolls to the anchor.
    HtmlHelp::DisplayTopic(file + QStringLiteral("::/html/refdlg/preferencesdlg.htm#Install>secwin"));
    EXPECT_EQ(HtmlHelp::Window(), window);
    EXPECT_EQ(window->Browser()->documentTitle(), QStringLiteral("The Preferences Dialog"));
    EXPECT_EQ(window->Browser()->source().fragment(), QStringLiteral("Install"));
    // The section of the anchor stands at the top of the view, though it is the page's last.
    EXPECT_EQ(window->Browser()->cursorForPosition(QPoint(10, 10)).block().text(),
              QStringLiteral("Installing a Bible version"));
    // A click on a link of the page shows the page it names in the same window, the
    // desktop is not asked to open it.
    TUrlRecorder desktop;
    // The recorder handles qthelp links only for this click, so any hand-off of the link to the
    // desktop would land in desktop.opened.
    QDesktopServices::setUrlHandler(QStringLiteral("qthelp"), &desktop, "Open");
    ClickLink(*window->Browser(), QStringLiteral("browsedlg.htm"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("qthelp"));
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_EQ(window->Browser()->documentTitle(), QStringLiteral("Select a Bible Text File to Install"));

    // One click in the contents shows its topic; an index word of several topics offers them.
    QHelpEngine& engine = window->File().Engine();
    // The spies exist before the row counts are read, so a model that finishes building after the
    // check is still caught by wait().
    QSignalSpy contentsCreated(engine.contentModel(), &QHelpContentModel::contentsCreated);
    QSignalSpy indexCreated(engine.indexModel(), &QHelpIndexModel::indexCreated);
    // rowCount() > 0 covers a model built before the spy existed; otherwise wait() blocks until
    // contentsCreated fires or it times out.
    ASSERT_TRUE(engine.contentModel()->rowCount() > 0 || contentsCreated.wait());
    QHelpContentWidget& contents = *window->Contents();
    // The entry for the Files anchor of the preferences page is found through its page URL,
    // scrolled into view and clicked once.
    const QModelIndex files = window->ContentsEntry(window->File().PageUrl(QStringLiteral("html/refdlg/preferencesdlg.htm"), QStringLiteral("Files")));
    contents.scrollTo(files);
    QTest::mouseClick(contents.viewport(), Qt::LeftButton, {}, contents.visualRect(files).center());
    EXPECT_EQ(window->Browser()->source().fragment(), QStringLiteral("Files"));
    ASSERT_TRUE(engine.indexModel()->rowCount() > 0 || indexCreated.wait());
    QStringList offered;
    // The index word has several topics, so activating it opens a modal chooser. The zero timer
    // runs inside that dialog's event loop: it records every offered title, picks one and accepts.
    QTimer::singleShot(0, [&offered] {
        auto* list = QApplication::activeModalWidget()->findChild<QListWidget*>();
        for (int row = 0; row < list->count(); ++row) offered << list->item(row)->text();
        list->setCurrentRow(int(offered.indexOf(QStringLiteral("The Preferences Dialog > Bible Files Page > OK"))));
        qobject_cast<QDialog*>(list->window())->accept();
    });
    engine.indexWidget()->filterIndices(QStringLiteral("OK"));
    // This call returns only after the timer has accepted the chooser, so the checks below see the
    // chosen page.
    engine.indexWidget()->activateCurrentItem();
    // Four topics share the word; the one accepted above decides the shown page.
    EXPECT_EQ(offered.size(), 4);
    EXPECT_EQ(window->File().PageOf(window->Browser()->source()), QStringLiteral("html/poppreferences/filesokbutton.htm"));
    // Once closed, Window() is null. An empty topic and a collection that does not exist then open
    // no window, and together they raise exactly one message box, caught by the hook.
    HtmlHelp::CloseAll();
    EXPECT_EQ(HtmlHelp::Window(), nullptr);
    HtmlHelp::DisplayTopic(QString());
    HtmlHelp::DisplayTopic(QStringLiteral("/nowhere/selvmain.qch::/html/refmain/main.htm>secwin"));
    EXPECT_EQ(HtmlHelp::Window(), nullptr);
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(HelpViewerTest, APopupShowsItsTopicAtThePointKeptOnTheScreen)
{
    // A temporary TKeyPopup is enough: the popup it shows outlives it and is reached through
    // Shown().
    TKeyPopup().DisplayURL(file + QStringLiteral("::/html/poppreferences/showhints.htm"), 30, 40);
    QTextBrowser* popup = TKeyPopup::Shown();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->windowFlags() & Qt::Popup);
    EXPECT_EQ(popup->documentTitle(), QStringLiteral("Show Toolbar Hints"));
    // Away from the screen's edges, the popup's top-left corner is exactly the given point.
    EXPECT_EQ(popup->geometry().topLeft(), QPoint(30, 40));

    // A second popup replaces the first; near the screen's corner it moves inside.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Five pixels from the bottom-right corner the popup cannot fit, so its geometry must be moved
    // to lie wholly inside the available area.
    TKeyPopup().DisplayURL(file + QStringLiteral("::/html/popoptionsbiblereadings.htm"), screen.right() - 5,
                           screen.bottom() - 5);
    // Runs pending deferred deletes, so a popup scheduled for deletion is gone before Shown() is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(TKeyPopup::Shown(), nullptr);
    EXPECT_NE(TKeyPopup::Shown(), popup);
    popup = TKeyPopup::Shown();
    EXPECT_EQ(popup->documentTitle(), QStringLiteral("Bible Readings"));
    EXPECT_TRUE(screen.contains(popup->geometry()));

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape closes the popup; once deferred deletes run, Shown() is null.
    QApplication::sendEvent(popup, &escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TKeyPopup::Shown(), nullptr);

    // A click inside keeps the popup; a click elsewhere, which reaches the popup while it is
    // open, closes it.
    TKeyPopup().DisplayURL(file + QStringLiteral("::/html/poppreferences/showhints.htm"), 30, 40);
    popup = TKeyPopup::Shown();
    ASSERT_NE(popup, nullptr);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(popup->isVisible());
    // A press outside the popup's rectangle, sent to the popup itself, the way a popup receives
    // clicks elsewhere while it is open.
    QTest::mousePress(popup, Qt::LeftButton, {}, QPoint(-20, popup->height() + 20));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TKeyPopup::Shown(), nullptr);

    // A page missing from the collection gives exactly one message, the text MissingTopicMessage
    // builds from the file and the page.
    TKeyPopup().DisplayURL(file + QStringLiteral("::/html/popfile/none.htm"), 0, 0);
    EXPECT_EQ(messages, QStringList{MissingTopicMessage(file, QStringLiteral("html/popfile/none.htm"))});
    // An empty URL leaves no popup shown.
    TKeyPopup().DisplayURL(QString(), 0, 0);
    EXPECT_EQ(TKeyPopup::Shown(), nullptr);
}

} // namespace
