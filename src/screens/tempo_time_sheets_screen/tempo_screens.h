#pragma once

#include <QStringList>

class Navigator;

/// The navigator names of the Tempo screens.
namespace tempo_screens {
inline const QString menu = QStringLiteral("tempoMenu");
inline const QString timesheets = QStringLiteral("tempoTimesheets");
inline const QString authenticate = QStringLiteral("tempoToken");
inline const QString generateToken = QStringLiteral("tempoGenerateToken");
inline const QString trackers = QStringLiteral("tempoTrackers");
/// Screens of the Tempo forms and views built on top of this frame.
inline const QString logTime = QStringLiteral("logTempoTimeScreen");
inline const QString planTime = QStringLiteral("planTempoTimeScreen");
inline const QString submitTimesheets = QStringLiteral("submitTempoTimesheets");
inline const QString tracker = QStringLiteral("tempoTracker");
inline const QString moveWorklog = QStringLiteral("tempoMoveWorklog");
inline const QString listView = QStringLiteral("tempoTimesheetsListView");
inline const QString boardView = QStringLiteral("tempoTimesheetsBoardView");
inline const QString submitForm = QStringLiteral("submitTempoTimesheetForm");
inline const QString submitDay = QStringLiteral("submitTempoTimesheetDay");

/// The names this frame opens that other work provides.
QStringList awaited();
void registerScreens(Navigator &navigator);
} // namespace tempo_screens
