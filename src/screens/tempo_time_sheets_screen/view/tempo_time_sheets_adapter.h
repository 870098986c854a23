#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/tempo_time_sheets_screen/bloc/tempo_timesheets_screens_state.h"

#include <QQmlParserStatus>

class TempoTimesheetsScreensBloc;
struct TempoServices;

/// The timesheet frame over a TempoTimesheetsScreensBloc of its own, made with the
/// page and closed with it. Kinds: "TempoTimesheetsListViewState" and
/// "TempoTimesheetsBoardViewState", each with "body" (the view's screen source)
/// and "bodyName". The add sheet offers Log Time and Plan Time.
class TempoTimeSheetsAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool addSheetOpen READ addSheetOpen NOTIFY addSheetChanged)
public:
    explicit TempoTimeSheetsAdapter(QObject *parent = nullptr);
    explicit TempoTimeSheetsAdapter(TempoServices &services, QObject *parent = nullptr);
    ~TempoTimeSheetsAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    TempoTimesheetsScreensBloc *bloc() const { return m_bloc.get(); }
    bool addSheetOpen() const { return m_addSheetOpen; }

    Q_INVOKABLE void openHomeSheet();
    Q_INVOKABLE void openAddSheet();
    Q_INVOKABLE void closeAddSheet();
    /// The add sheet's rows: the sheet closes, then the form opens as a page.
    Q_INVOKABLE void chooseLogTime();
    Q_INVOKABLE void choosePlanTime();
    Q_INVOKABLE void openSubmit();
    /// The views' switch actions.
    Q_INVOKABLE void showListView();
    Q_INVOKABLE void showBoardView();

Q_SIGNALS:
    void addSheetChanged();

private:
    StateView viewOf(const TempoTimesheetsScreensState &state) const;
    void openForm(const QString &name);

    TempoServices *m_services = nullptr;
    BlocPtr<TempoTimesheetsScreensBloc> m_bloc;
    bool m_addSheetOpen = false;
};
