/*
 * Connects the link screen's QML to two blocs, one for linking and one for the issue picker. User
 * actions become events, the link bloc's states come back as maps for QML through viewOf, and
 * states with a message also raise an alert through react. Actions that depend on the lists first
 * ask loaded for the current state and do nothing without it. Nothing but construction works
 * before start, which sets the services and makes the blocs.
 */
#include "screens/issue_link_screen/issue_link_screen_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core_widgets/fields/models/markdown_field_model.h"
#include "network/app_service/api_service.h"
#include "network/common/site_helpers.h"
#include "screens/issue_link_screen/issue_link_bloc.h"
#include "screens/issue_link_screen/issue_link_services.h"
#include "screens/issue_link_screen/link_type_entries.h"
#include "screens/issue_picker/issue_picker_bloc.h"
#include "screens/issue_picker/issue_picker_sheet_adapter.h"

#include <QQmlEngine>
#include <QVariantList>

#include <algorithm>

namespace {

// The chip's colour: before linking, then by the outcome of its own request.
QString chipLook(const model::IssuePickerTicket &ticket)
{
    // An unset value means that no outcome has been recorded for this ticket yet, which differs
    // from a recorded false.
    if (!ticket.isUploadedSuccessfully)
        return QStringLiteral("picked");
    return *ticket.isUploadedSuccessfully ? QStringLiteral("linked") : QStringLiteral("failed");
}

} // namespace

IssueLinkScreenAdapter::IssueLinkScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

IssueLinkScreenAdapter::IssueLinkScreenAdapter(IssueLinkServices &services, QString issueKey, QString projectTypeKey,
                                               QObject *parent)
    : BlocAdapter(parent)
    , m_issueKey(std::move(issueKey))
    , m_projectTypeKey(std::move(projectTypeKey))
{
    // The keys are already given here, so the screen starts at once; under QML the start waits for
    // componentComplete, when the properties have been set.
    start(services);
}

// Defined here because the blocs and the comment model are complete types in this file, while the
// header only declares them.
IssueLinkScreenAdapter::~IssueLinkScreenAdapter() = default;

void IssueLinkScreenAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<IssueLinkServices>());
}

void IssueLinkScreenAdapter::start(IssueLinkServices &services)
{
    // Must come first: viewOf and react read m_services whenever a state arrives.
    m_services = &services;
    m_link = makeBloc<IssueLinkBloc>(services.api);
    m_picker = makeBloc<IssuePickerBloc>(services.api, services.clock);
    m_commentModel = std::make_shared<MarkdownFieldModel>(QStringLiteral("comment"), QStringLiteral("Comment"));
    // The row gets this adapter as its QObject parent, which deletes it, so the raw pointer needs
    // no cleanup.
    m_commentRow = new MarkdownRow(m_commentModel, 0, services.commentField(), m_projectTypeKey, m_issueKey, this);
    Q_EMIT commentChanged();
    // Both listeners are attached before the load events below are added, so that no state from
    // the first load is missed.
    follow(*m_link, [this](const IssueLinkState &state) { return viewOf(state); });
    connect(m_link.get(), &BlocBase::stateChanged, this, [this] { react(m_link->state()); });
    services.analytics.logEvent(AnalyticsEventKey::issueLinkPage);
    m_link->add(LoadIssueLink{m_issueKey});
    m_picker->add(LoadIssuePicker{m_issueKey, QString(), false});
}

// The pointer leads into the bloc's current state, so it must not be used after an event that may
// replace that state. It is null before start and while the state is the initial one.
const IssueLinkLoaded *IssueLinkScreenAdapter::loaded() const
{
    return m_link ? std::get_if<IssueLinkLoaded>(&m_link->state()) : nullptr;
}

// Turns a state into its name and the values QML binds to. Rows of "types" and "chips" keep the
// order of the bloc's lists, since chooseType and removeTicket take the row number as an index
// into them.
StateView IssueLinkScreenAdapter::viewOf(const IssueLinkState &state) const
{
    const auto *shown = std::get_if<IssueLinkLoaded>(&state);
    if (!shown)
        return {QStringLiteral("IssueLinkInitial"), {}};
    QVariantList types;
    for (const model::IssueLinkType &entry : shown->entries)
        types << QVariantMap{{QStringLiteral("text"), issue_link::entryText(entry)},
                             {QStringLiteral("selected"), entry.isSelected.value_or(false)}};
    const QString baseUrl = m_services->api.currentBaseUrl();
    QVariantList chips;
    for (const model::IssuePickerTicket &ticket : shown->picked)
        chips << QVariantMap{
            {QStringLiteral("key"), ticket.key.value_or(QString())},
            {QStringLiteral("text"), ticket.key.value_or(QString()) + QStringLiteral(" - ") + ticket.summaryText.value_or(QString())},
            {QStringLiteral("icon"), SiteHelpers::getImageUrl(baseUrl + ticket.img.value_or(QString()))},
            {QStringLiteral("look"), chipLook(ticket)}};
    const std::optional<model::IssueLinkType> selected = issue_link::selectedEntry(shown->entries);
    return {QStringLiteral("IssueLinkLoaded"),
            {{QStringLiteral("types"), types},
             {QStringLiteral("chips"), chips},
             {QStringLiteral("selectedType"), selected ? issue_link::entryText(*selected) : QString()},
             {QStringLiteral("linking"), shown->linking}}};
}

// Shows one alert for each state that carries a message. The initial state sent before every
// loaded one ends at the first check, so repeating the same mistake raises the alert again.
void IssueLinkScreenAdapter::react(const IssueLinkState &state)
{
    const auto *shown = std::get_if<IssueLinkLoaded>(&state);
    if (!shown || !shown->message)
        return;
    const auto &text = m_services->translate;
    QString title;
    QString message;
    if (*shown->message == IssueLinkBloc::success) {
        title = text(QStringLiteral("issuesLinkedSuccessfully"), QStringLiteral("Success"));
        message = text(QStringLiteral("issuesLinked"), QString());
    } else if (*shown->message == IssueLinkBloc::partlyLinked) {
        // Says how many went through, so the red chips are never under a success.
        const auto linked = std::count_if(shown->picked.begin(), shown->picked.end(), [](const model::IssuePickerTicket &ticket) {
            return ticket.isUploadedSuccessfully.value_or(false);
        });
        title = text(QStringLiteral("issuesPartlyLinked"), QStringLiteral("Not every issue was linked"));
        // With three issues picked and one refused this reads "2 of 3 linked"; the total counts
        // the chips in this state.
        message = text(QStringLiteral("issuesLinkedOf"), QStringLiteral("%1 of %2 linked")).arg(linked).arg(shown->picked.size());
    } else {
        title = text(QStringLiteral("error"), QStringLiteral("Please, fill all required fields"));
        // The remaining messages serve as their own translation key, with an empty text as the
        // fallback.
        message = text(*shown->message, QString());
    }
    run(m_services->dialogs.alertDialog(title, message), [](Dialogs::Answer) {});
}

void IssueLinkScreenAdapter::openTypes()
{
    if (!loaded())
        return;
    SheetOptions options;
    options.showTitleBar = false;
    options.isScrollable = true;
    // The sheet gets this adapter itself, so its rows can call chooseType on the same screen
    // state.
    const QVariantMap arguments{{QStringLiteral("adapter"), QVariant::fromValue(this)}};
    run(m_services->navigator.showDialogOrBottomSheet(typesSheetName, arguments, options), [](const QVariant &) {});
}

void IssueLinkScreenAdapter::chooseType(int row)
{
    const IssueLinkLoaded *shown = loaded();
    // The row number comes from QML and may no longer fit the list, so it is checked against the
    // current state.
    if (!shown || row < 0 || row >= shown->entries.size())
        return;
    m_link->add(SelectIssueLinkType{shown->entries.at(row)});
    // Closes only the types sheet; without the name check a choice made when another page is on
    // top would close that page.
    if (m_services->navigator.currentName() == typesSheetName)
        m_services->navigator.pop();
}

void IssueLinkScreenAdapter::openPicker()
{
    if (!loaded())
        return;
    // The returned list replaces the earlier picks as a whole, so chips missing from it disappear.
    run(showIssuePickerBottomSheet(m_services->navigator, *m_picker, m_issueKey, m_services->api.currentBaseUrl()),
        [this](const QList<model::IssuePickerTicket> &picked) { m_link->add(SelectIssues{picked}); });
}

void IssueLinkScreenAdapter::removeTicket(int row)
{
    const IssueLinkLoaded *shown = loaded();
    // The chips are locked while linking, so each outcome still finds its chip.
    if (!shown || shown->linking || row < 0 || row >= shown->picked.size())
        return;
    // A copy is needed, because the first event may replace the state that shown points into
    // before the second event uses the ticket.
    const model::IssuePickerTicket ticket = shown->picked.at(row);
    m_link->add(RemoveIssue{ticket});
    m_picker->add(SelectUnSelectTicket{ticket});
}

void IssueLinkScreenAdapter::link()
{
    const IssueLinkLoaded *shown = loaded();
    // With no loaded state the event is still sent; nothing is picked then, so the bloc answers
    // with its message about required fields.
    if (shown && shown->linking)
        return;
    // The model is shared rather than copied, so it stays alive for the bloc even if the adapter
    // goes first.
    m_link->add(LinkIssue{m_commentModel});
}

// Starts both loads over with the same issue key; the link bloc drops its picks and its selected
// type when it handles the event.
void IssueLinkScreenAdapter::refresh()
{
    m_link->add(LoadIssueLink{m_issueKey});
    m_picker->add(LoadIssuePicker{m_issueKey, QString(), true});
    m_commentModel->clearValue();
    // Has to follow the clearing, so that the row picks up the emptied value and not the old text.
    m_commentRow->refresh();
}

void IssueLinkScreenAdapter::back()
{
    m_services->navigator.pop();
}
