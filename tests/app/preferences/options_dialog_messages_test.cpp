// The Preferences dialog's own message boxes, its folder button, its F1 flag and the
// controls of its Bible-version pages.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QDir>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app_windows.h"

namespace {

class OptionsDialogMessagesTest : public ::testing::Test {
protected:
    void SetUp() override { env.Create(); }
    TOptionsDialog& Options() { return *env.options; }
    // Answers the next box with `answer`, ticking its check box first when asked to, and
    // records the box's caption, position and check box.
    void Answer(QMessageBox::StandardButton answer, bool tick)
    {
        SetMessageBoxHook([=, this](QMessageBox& box) {
            caption = box.windowTitle();
            centre = box.geometry().center();
            hadCheckBox = box.checkBox() != nullptr;
            if (hadCheckBox) {
                checkBoxText = box.checkBox()->text();
                EXPECT_FALSE(box.checkBox()->isChecked());
                box.checkBox()->setChecked(tick);
            }
            return answer;
        });
    }
    TAppWindows env;
    QString caption, checkBoxText;
    QPoint centre;
    bool hadCheckBox = false;
};

} // namespace

TEST_F(OptionsDialogMessagesTest, PlainMessageIsCentredOnTheDialogWithoutACheckBox)
{
    Options().setGeometry(200, 150, 331, 362);
    Answer(QMessageBox::No, true);
    EXPECT_EQ(Options().ShowDialogMessage(QStringLiteral("Proceed?"), QMessageBox::Question,
                                          QMessageBox::Yes | QMessageBox::No),
              QMessageBox::No);
    EXPECT_EQ(caption, "Selvarion");
    EXPECT_FALSE(hadCheckBox);
    EXPECT_LE((centre - Options().frameGeometry().center()).manhattanLength(), 2);
}

TEST_F(OptionsDialogMessagesTest, DontAskAgainIsReportedWhicheverButtonCloses)
{
    bool dontAsk = true;
    Answer(QMessageBox::Cancel, true);
    EXPECT_EQ(Options().AskWithDontAskAgain(QStringLiteral("Save a backup?"), QMessageBox::Question,
                                            QMessageBox::Yes | QMessageBox::Cancel, dontAsk),
              QMessageBox::Cancel);
    EXPECT_TRUE(hadCheckBox);
    EXPECT_EQ(checkBoxText, "Don't ask me this again");
    EXPECT_TRUE(dontAsk);

    Answer(QMessageBox::Yes, false);
    Options().AskWithDontAskAgain(QStringLiteral("Save a backup?"), QMessageBox::Question,
                                  QMessageBox::Yes | QMessageBox::Cancel, dontAsk);
    EXPECT_FALSE(dontAsk);

    // The box is added to that question only.
    Answer(QMessageBox::Ok, true);
    Options().ShowDialogMessage(QStringLiteral("Done"), QMessageBox::Information, QMessageBox::Ok);
    EXPECT_FALSE(hadCheckBox);
}

TEST_F(OptionsDialogMessagesTest, FolderButtonOpensTheDataFolderInTheFileManager)
{
    // The desktop's opener stands in a folder of its own: it notes what it is asked to open, and
    // fails as one that finds no file manager does once told to.
    QTemporaryDir bin;
    QFile opener(bin.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\necho \"$1\" >> \"$0.asked\"\n[ -e \"$0.fails\" ] || exit 0\n"
                 "echo 'lynx: not found' >&2\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n");
    opener.close();
    opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ':' + path);
    const auto asked = [&] {
        QFile notes(opener.fileName() + QStringLiteral(".asked"));
        return notes.open(QIODevice::ReadOnly) ? QString::fromUtf8(notes.readAll()) : QString();
    };
    const QString folder = env.main->FAppDataDir;
    const QString cannotOpen = QStringLiteral("The folder \"%1\" cannot be opened in a file manager.");
    Options().AppDataButton->click();
    // Nothing waits for the opener; its end comes with the events.
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked() == folder + '\n'; }));
    QTest::qWait(200);
    EXPECT_TRUE(env.messages.isEmpty());
    QFile(opener.fileName() + QStringLiteral(".fails")).open(QIODevice::WriteOnly);
    Options().AppDataButton->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !env.messages.isEmpty(); }));
    EXPECT_EQ(env.messages, QStringList{cannotOpen.arg(QDir::toNativeSeparators(folder)) +
                                        QStringLiteral("\n\nxdg-open: no method available for opening '") +
                                        folder + '\''});

    // A data folder that could not be made is said so, not opened.
    env.main->FAppDataDir = env.data.filePath(QStringLiteral("missing/Selvarion/"));
    Options().AppDataButton->click();
    qputenv("PATH", path);
    EXPECT_EQ(asked().count('\n'), 2);
    EXPECT_EQ(env.messages.last(), cannotOpen.arg(QDir::toNativeSeparators(env.main->FAppDataDir)));
}

TEST_F(OptionsDialogMessagesTest, ShowingClearsTheHelpFlag)
{
    // A flag left set by an F1 that asked for no help does not place the next popup.
    env.main->FHelpKeyPressed = true;
    Options().show();
    EXPECT_FALSE(env.main->FHelpKeyPressed);
    Options().hide();
}

TEST_F(OptionsDialogMessagesTest, BibleVersionPagesStartWithNothingInstalled)
{
    QTabWidget& pages = *Options().PageControl;
    ASSERT_EQ(pages.count(), 5);
    EXPECT_TRUE(pages.isTabVisible(2));
    EXPECT_EQ(pages.tabText(2), "Bible Files");
    EXPECT_FALSE(pages.isTabVisible(3));
    EXPECT_FALSE(pages.isTabVisible(4));
    EXPECT_EQ(Options().FileLabels[0]->text(), BuiltInVersionName);
    EXPECT_TRUE(Options().FileLabels[0]->isEnabled());
    for (size_t i = 1; i < Options().FileLabels.size(); ++i) {
        EXPECT_EQ(Options().FileLabels[i]->text(), "Not Installed");
        EXPECT_FALSE(Options().FileLabels[i]->isEnabled());
        EXPECT_FALSE(Options().FileRadioButtons[i]->isEnabled());
    }
    for (QPushButton* button : {Options().ApplyButton, Options().UninstallButton, Options().EditButton,
                                Options().InstallOKButton})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_TRUE(Options().InstallButton->isEnabled());
    EXPECT_TRUE(Options().ChangeVersionsButton->isEnabled());
    EXPECT_EQ(Options().NameEdit->maxLength(), 45);
    EXPECT_TRUE(Options().AppDataButton->isEnabled());
}
