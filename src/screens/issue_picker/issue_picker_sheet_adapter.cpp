/*
 * Connects the picker bloc with the QML sheet: states become named views made of plain maps, and
 * typing, taps and retries go back as events. The last loaded picker is kept here, because a tap
 * arrives only as a section and row number and has to be turned into a ticket.
 * showIssuePickerBottomSheet governs the order: it makes the adapter, waits for the sheet to
 * close, reads the picks and then schedules the adapter's deletion.
 */
#include "screens/issue_picker/issue_picker_sheet_adapter.h"

#include "core/navigation/navigator.h"
#include "network/common/site_helpers.h"
#include "screens/issue_picker/issue_picker_bloc.h"
#include "screens/issue_picker/issue_picker_selection.h"

#include <QVariantList>

namespace {

// Missing texts become empty strings, so QML finds a string under each text key. The image path is
// appended to the site's base URL before the helper sees it.
QVariantMap ticketRow(const model::IssuePickerTicket &ticket, const QString &baseUrl)
{
    return {{QStringLiteral("key"), ticket.key.value_or(QString())},
            {QStringLiteral("summary"), ticket.summaryText.value_or(QString())},
            {QStringLiteral("icon"), SiteHelpers::getImageUrl(baseUrl + ticket.img.value_or(QString()))},
            {QStringLiteral("selected"), ticket.isSelected}};
}

} // namespace

IssuePickerSheetAdapter::IssuePickerSheetAdapter(IssuePickerBloc &bloc, QString issueKey, QString baseUrl,
                                                 QObject *parent)
    : BlocAdapter(parent)
    , m_bloc(&bloc)
    , m_issueKey(std::move(issueKey))
    , m_baseUrl(std::move(baseUrl))
{
    follow(bloc, [this](const IssuePickerState &state) { return viewOf(state); });
}

StateView IssuePickerSheetAdapter::viewOf(const IssuePickerState &state)
{
    if (const auto *failed = std::get_if<IssuePickerFailed>(&state))
        return {QStringLiteral("IssuePickerFailed"), {{QStringLiteral("message"), failed->message}}};
    const auto *loaded = std::get_if<IssuePickerLoaded>(&state);
    if (!loaded)
        return {QStringLiteral("IssuePickerInitial"), {}};
    // Reached only for a loaded state, so the initial and failed states leave the last list and
    // picks in place. A sheet closed during a load therefore still returns what was shown before
    // it.
    m_shown = loaded->picker;
    m_selected = issue_picker::selectedTickets(m_shown);
    QVariantList sections;
    for (const model::IssuePickerSection &section : m_shown.sections) {
        QVariantList tickets;
        for (const model::IssuePickerTicket &ticket : section.issues)
            tickets << ticketRow(ticket, m_baseUrl);
        sections << QVariantMap{{QStringLiteral("label"), section.label.value_or(QString())},
                                {QStringLiteral("tickets"), tickets}};
    }
    return {QStringLiteral("IssuePickerLoaded"), {{QStringLiteral("sections"), sections}}};
}

void IssuePickerSheetAdapter::searchChanged(const QString &text)
{
    if (m_bloc)
        m_bloc->add(IssuePickerSearchChanged{m_issueKey, text.trimmed()});
}

void IssuePickerSheetAdapter::retry()
{
    // Goes in as a load event, so a retry skips the typing pause.
    if (m_bloc)
        m_bloc->add(m_bloc->lastLoad());
}

void IssuePickerSheetAdapter::toggle(int section, int row)
{
    // The bloc is held by a QPointer and may be gone while the sheet is still up. Indexes come
    // from QML and are checked against the last list shown; with two sections, section 2 is
    // ignored.
    if (!m_bloc || section < 0 || section >= m_shown.sections.size())
        return;
    const QList<model::IssuePickerTicket> &tickets = m_shown.sections.at(section).issues;
    if (row >= 0 && row < tickets.size())
        m_bloc->add(SelectUnSelectTicket{tickets.at(row)});
}

QCoro::Task<QList<model::IssuePickerTicket>> showIssuePickerBottomSheet(Navigator &navigator, IssuePickerBloc &bloc,
                                                                        QString issueKey, QString baseUrl)
{
    // Made without a parent, so this function has to dispose of it once the sheet has closed.
    auto *adapter = new IssuePickerSheetAdapter(bloc, std::move(issueKey), std::move(baseUrl));
    SheetOptions options;
    options.showTitleBar = false;
    options.padding = 0;
    options.useSafeArea = true;
    options.snaps = {0.33, 0.8, 1.0};
    const QVariantMap arguments{{QStringLiteral("adapter"), QVariant::fromValue(adapter)}};
    QCoro::Task<QVariant> shown = navigator.showDialogOrBottomSheet(IssuePickerSheetAdapter::sheetName, arguments, options);
    co_await std::move(shown);
    // The picks are read from the adapter and the sheet's own result is ignored, so they do not
    // depend on how the sheet was closed.
    QList<model::IssuePickerTicket> picked = adapter->selected();
    // The sheet's view may still read it while it is taken down.
    adapter->deleteLater();
    co_return picked;
}
