#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "model/issue_picker/issue_picker_ticket.h"
#include "screens/issue_picker/issue_picker_state.h"

#include <QList>
#include <QPointer>

#include <QCoroTask>

class IssuePickerBloc;
class Navigator;

/// The issue picker sheet over the link-issue screen's IssuePickerBloc: shows
/// the sections and their tickets, sends the search text and the ticket taps,
/// and keeps the selection of the last answer shown, which is the sheet's
/// result.
class IssuePickerSheetAdapter : public BlocAdapter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by showIssuePickerBottomSheet over the screen's picker")
public:
    static inline const QString sheetName = QStringLiteral("issuePickerBottomSheet");

    IssuePickerSheetAdapter(IssuePickerBloc &bloc, QString issueKey, QString baseUrl, QObject *parent = nullptr);

    /// The picked tickets as last shown.
    const QList<model::IssuePickerTicket> &selected() const { return m_selected; }

    /// Every change of the search field; the text is sent without surrounding blanks.
    Q_INVOKABLE void searchChanged(const QString &text);
    Q_INVOKABLE void toggle(int section, int row);
    /// Loads again what the failed load asked for, keeping what was picked.
    Q_INVOKABLE void retry();

private:
    StateView viewOf(const IssuePickerState &state);

    QPointer<IssuePickerBloc> m_bloc;
    QString m_issueKey;
    QString m_baseUrl;
    QList<model::IssuePickerTicket> m_selected;
    model::IssuePicker m_shown;
};

/// Shows the picker sheet over the screen with the screen's own picker, which
/// has loaded already; completes with the tickets picked when it closed
/// (none when it closed before any answer).
QCoro::Task<QList<model::IssuePickerTicket>> showIssuePickerBottomSheet(Navigator &navigator, IssuePickerBloc &bloc,
                                                                        QString issueKey, QString baseUrl);
