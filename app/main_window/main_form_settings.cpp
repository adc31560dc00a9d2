// The main window's settings: the calendar and page choice, the placement and its part of the
// Preferences, copied to and from the values the settings store reads and writes.
#include <QAction>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

#include "icon_view.h"
#include "selvarion_main_form.h"
#include "settings_store.h"

TViewOptions TSelvarionMainForm::ViewOptions() const
{
    return {MOldCalendar->isChecked(), MTroparionKontakion->isChecked(), MDailyBibleReadings->isChecked()};
}

void TSelvarionMainForm::SetViewOptions(const TViewOptions& options)
{
    MNewCalendar->setChecked(!options.oldCalendar);
    MOldCalendar->setChecked(options.oldCalendar);
    ShowStartPage(options.troparionKontakion   ? TDayPage::TroparionKontakion
                  : options.dailyBibleReadings ? TDayPage::DailyBibleReadings
                                               : TDayPage::LivesSaints);
}

TWindowPlacement TSelvarionMainForm::Placement() const
{
    return {normalGeometry().isValid() ? normalGeometry() : geometry(), FMaxPosition, windowState()};
}

void TSelvarionMainForm::SetPlacement(const TWindowPlacement& placement)
{
    FMaxPosition = placement.maxPosition;
    setGeometry(placement.normal);
    setWindowState(placement.state);
}

void TSelvarionMainForm::ApplyPreferences(const TPreferences& preferences)
{
    if (!preferences.showIcons)
        ShowIconColumn(false);
    else if (!MainImage->Picture().isNull())
        SetIconColumnWidth(MainImage->Picture().width());
    MainToolBar->setVisible(preferences.showMainToolBar);
    EditToolBar->setVisible(preferences.showEditToolBar);
    SetHintsShown(preferences.showHints);
    FSaveDialogDirectory = preferences.saveDialogDirectory;
}

void TSelvarionMainForm::CopyPreferences(TPreferences& preferences) const
{
    // The toolbars are kept as shown, not as the Preferences' boxes stand before OK.
    preferences.showMainToolBar = MainToolBar->isVisibleTo(this);
    preferences.showEditToolBar = EditToolBar->isVisibleTo(this);
    preferences.saveDialogDirectory = FSaveDialogDirectory;
}
