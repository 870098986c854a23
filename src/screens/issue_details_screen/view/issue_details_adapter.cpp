/*
 * Connects the details component to the screen: states become views for QML, and calls from QML
 * become events for the component. Both ways of creation end in start, which fixes the issue to
 * open, creates the component and asks for the first load. From there each state takes two paths:
 * currentView turns it into what is drawn, and react handles the one-time effects such as toasts
 * and signals. The field rows are copied from the drawn view into a list model of their own. Most
 * calls use the component directly, so they need start to have run.
 */
#include "screens/issue_details_screen/view/issue_details_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/issue_details_screen/details/issue_details_screen_bloc.h"
#include "screens/issue_details_screen/issue_card_fields.h"
#include "screens/issue_details_screen/issue_details_screen_services.h"
#include "screens/issue_details_screen/view/issue_fields/field_view_data.h"
#include "screens/issue_details_screen/view/issue_fields/text_field_views.h"

#include <utility>

#include <QQmlEngine>
#include <QVariantList>

using namespace issue_details;

namespace {

QVariantList fieldRows(const IssueDetailsLoaded &state, const FieldViewContext &context, const FieldViewer &viewer,
                       const FieldViewText &text)
{
    IssueFieldsWidget::Options options;
    options.cloudId = state.cloudId;
    options.fieldLoading = state.fieldLoading;
    QVariantList rows;
    // An entry for which fieldRow gives nothing takes no place in the list, so there can be fewer
    // rows than entries.
    for (const IssueFieldsWidget &entry : state.fieldViews) {
        if (auto row = fieldRow(entry, options, context, viewer, text))
            rows << *row;
    }
    return rows;
}

} // namespace

IssueDetailsAdapter::IssueDetailsAdapter(QObject *parent)
    : BlocAdapter(parent)
{
    followRows();
}

IssueDetailsAdapter::IssueDetailsAdapter(IssueDetailsScreenServices &services, model::IssuePtr issue, QObject *parent)
    : BlocAdapter(parent)
    , m_issue(std::move(issue))
{
    // The rows are connected before start, so that they don't miss a view published while it runs.
    followRows();
    start(services);
}

void IssueDetailsAdapter::followRows()
{
    // Any view other than "Loaded" empties the rows, so a failure or a new loading state leaves no
    // old fields behind.
    connect(this, &BlocAdapter::changed, this, [this] {
        m_rows.setRows(kind() == u"Loaded" ? data().value(QStringLiteral("fields")).toList() : QVariantList());
    });
}

IssueDetailsAdapter::~IssueDetailsAdapter() = default;

// QML calls this once the initial properties are set, so the key or the record is already there
// for start to read. Without an engine nothing starts and bloc() stays null.
void IssueDetailsAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<IssueDetailsScreenServices>());
}

void IssueDetailsAdapter::setIssueKey(const QString &key)
{
    if (m_issueKey == key)
        return;
    m_issueKey = key;
    Q_EMIT optionsChanged();
}

void IssueDetailsAdapter::setIssue(const QVariant &issue)
{
    m_issueArgument = issue;
    Q_EMIT optionsChanged();
}

// Picks the issue in order: the one already held, then the record set from QML, then a new one
// that carries just the key. A variant holding a null pointer also falls through to the key.
model::IssuePtr IssueDetailsAdapter::openedIssue() const
{
    if (m_issue)
        return m_issue;
    if (m_issueArgument.canConvert<model::IssuePtr>()) {
        if (auto shared = m_issueArgument.value<model::IssuePtr>())
            return shared;
    }
    auto issue = std::make_shared<model::Issue>();
    issue->key = m_issueKey;
    return issue;
}

void IssueDetailsAdapter::start(IssueDetailsScreenServices &services)
{
    m_services = &services;
    // Kept from here on: a later change of issueKey or issue doesn't alter what retry loads.
    m_issue = openedIssue();
    m_bloc = makeBloc<IssueDetailsScreenBloc>(services.details);
    // The stored setting is read at once; the views follow the details from then on.
    // The stored settings the views read: human dates and the GPS fields.
    struct Settings
    {
        bool humanDates = true;
        std::optional<GpsFields> gps;
    };
    // The lambda captures nothing and takes the preferences as a parameter, because the coroutine
    // may still be suspended when start has returned and the lambda object is gone.
    const auto settings = [](SharedPreferenceWrapper &preferences) -> QCoro::Task<Settings> {
        Settings read;
        try {
            read.humanDates = co_await preferences.getUseHumanDates();
        } catch (const std::exception &) {
        }
        // Each setting has its own try, so a failed read keeps that setting's default and doesn't
        // stop the other from being read.
        try {
            read.gps = text_field_views::gpsFieldsOf(co_await preferences.getLocationFields());
        } catch (const std::exception &) {
            // An unreadable configuration is no configuration: the fields are plain texts.
        }
        co_return read;
    };
    // Views are followed only after both settings are in, so that fields are not first drawn with
    // default settings and then redrawn. The load requested below doesn't wait for this.
    run(settings(services.details.preferences), [this](const Settings &read) {
        m_humanDates = read.humanDates;
        m_gps = read.gps;
        follow(*m_bloc, [this](const IssueDetailsState &state) { return currentView(state); });
    });
    // Connected before the load is requested, so react also sees the states that this load brings.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { react(m_bloc->state()); });
    m_bloc->add(LoadDetails{m_issue, false});
}

StateView IssueDetailsAdapter::currentView(const IssueDetailsState &state) const
{
    // The viewer is built anew for each state, then completed with the two stored settings, which
    // are read once in start.
    FieldViewer viewer = issue_card_fields::viewerOf(*m_services);
    viewer.humanDates = m_humanDates;
    viewer.gps = m_gps;
    return viewOf(state, FieldViewContext{m_services->brandKey ? m_services->brandKey() : QString(), viewer.isCloud}, viewer,
                  m_services->details.text);
}

// Works from its arguments alone, with no adapter needed. A state that is neither failed nor
// loaded counts as loading and has an empty comments badge.
StateView IssueDetailsAdapter::viewOf(const IssueDetailsState &state, const FieldViewContext &context,
                                      const FieldViewer &viewer, const FieldViewText &text)
{
    if (const auto *failed = std::get_if<IssueDetailsFailed>(&state))
        return {QStringLiteral("Failed"), {{QStringLiteral("message"), failed->errorMessage}}};
    const auto *loaded = std::get_if<IssueDetailsLoaded>(&state);
    if (!loaded)
        return {QStringLiteral("Loading"), {{QStringLiteral("commentsBadge"), QString()}}};
    // Without a text function the English default of each text is used. An issue without a key
    // gives an empty issueKey.
    return {QStringLiteral("Loaded"),
            {{QStringLiteral("fields"), fieldRows(*loaded, context, viewer, text ? text : [](const QString &, const QString &english) { return english; })},
             {QStringLiteral("commentsBadge"), QString::number(loaded->commentsCount)},
             {QStringLiteral("isLoading"), loaded->isLoading},
             {QStringLiteral("isServiceDesk"), loaded->isServiceDesk},
             {QStringLiteral("issueKey"), loaded->issue ? loaded->issue->key.value_or(QString()) : QString()},
             {QStringLiteral("showAiTip"), loaded->showAiTip}}};
}

// Runs on each state change and acts on loaded states only. The three effects are independent, so
// one state can show an error, announce the changed issue and hand over the files.
void IssueDetailsAdapter::react(const IssueDetailsState &state)
{
    const auto *loaded = std::get_if<IssueDetailsLoaded>(&state);
    if (loaded && loaded->errorMessage && !loaded->errorMessage->isEmpty())
        m_services->toasts.show(*loaded->errorMessage, Toasts::Kind::Error);
    if (loaded && loaded->updateIssueList && m_bloc->issue())
        Q_EMIT issueChanged(QVariant::fromValue(m_bloc->issue()));
    // The exchange empties the member before the signal goes out, so a state change caused by a
    // receiver can't send the same files again.
    if (loaded && !m_sharedFiles.isEmpty())
        Q_EMIT sharedFilesArrived(std::exchange(m_sharedFiles, {}));
}

void IssueDetailsAdapter::updateIssue(const QVariant &issue)
{
    // A variant that holds no issue pointer converts to null and is ignored.
    if (model::IssuePtr fresh = issue.value<model::IssuePtr>())
        m_bloc->add(UpdateIssue{std::move(fresh)});
}

void IssueDetailsAdapter::logAttachmentFab() const
{
    if (m_services && m_services->attachmentFab)
        m_services->attachmentFab();
}

void IssueDetailsAdapter::commentsLoaded(int count)
{
    m_bloc->add(UpdateComments{count});
}

void IssueDetailsAdapter::refresh()
{
    // Prefers the component's current issue over the opened one, which may be older. Unlike retry,
    // it passes true.
    m_bloc->add(LoadDetails{m_bloc->issue() ? m_bloc->issue() : m_issue, true});
}

void IssueDetailsAdapter::retry()
{
    m_bloc->add(LoadDetails{m_issue, false});
}

void IssueDetailsAdapter::vote()
{
    m_bloc->add(VoteFieldRequest{});
}

void IssueDetailsAdapter::back()
{
    // The opener gets an empty variant unless the current state is a loaded one, even if an
    // earlier load had succeeded.
    const bool loaded = std::holds_alternative<IssueDetailsLoaded>(m_bloc->state());
    m_services->navigator.pop(loaded ? QVariant::fromValue(m_bloc->issue()) : QVariant());
}

// Embedded, the screen stays open and just emits the signal. Otherwise it closes with a map
// holding "deleteIssue", which the opener can tell from the issue that back() returns.
void IssueDetailsAdapter::leaveDeleted(const model::IssuePtr &issue)
{
    if (m_embedded)
        Q_EMIT deleteChosen(QVariant::fromValue(issue));
    else
        m_services->navigator.pop(QVariantMap{{QStringLiteral("deleteIssue"), true}});
}

void IssueDetailsAdapter::aiTipShown()
{
    run(m_services->details.preferences.setShowLumeqOnboardingTips(), [] {});
}

QUrl IssueDetailsAdapter::screenSource(const QString &name) const
{
    // Before start there is no navigator to ask, so the address is empty.
    return m_services ? m_services->navigator.screenSource(name) : QUrl();
}
