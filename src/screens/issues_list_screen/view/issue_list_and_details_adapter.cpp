/*
 * Keeps a details pane in step with one issue list. Each state of the bloc passes through react,
 * which works out the pane's name, the selected issue and the details key, and signals what
 * changed. Edits and deletions from the details pane go to the same bloc as events. Shared files
 * wait for the issue that was tapped and are handed over in showDetails when its pane is built.
 */
#include "screens/issues_list_screen/view/issue_list_and_details_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "screens/issues_list_screen/issues/issues_bloc.h"
#include "screens/issues_list_screen/view/issue_list_screen_services.h"

#include <QQmlEngine>

IssueListAndDetailsAdapter::IssueListAndDetailsAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

IssueListAndDetailsAdapter::IssueListAndDetailsAdapter(IssueListScreenServices &services, QObject *parent)
    : BlocAdapter(parent)
    , m_services(&services)
{
}

// Defined here, where IssuesBloc is a complete type, because the header only declares it and m_own
// has to destroy it.
IssueListAndDetailsAdapter::~IssueListAndDetailsAdapter() = default;

void IssueListAndDetailsAdapter::componentComplete()
{
    issues();
}

IssuesBloc &IssueListAndDetailsAdapter::issues()
{
    // Later calls end here, so the state signal is connected only once.
    if (m_bloc)
        return *m_bloc;
    if (!m_services)
        m_services = scopeOf(qmlEngine(this)).get<IssueListScreenServices>().get();
    // The flag counts only at this moment; changing it later does not swap the bloc.
    if (m_appWideList) {
        m_bloc = &m_services->appWideList();
    } else {
        m_own = makeBloc<IssuesBloc>(m_services->list);
        m_bloc = m_own.get();
    }
    connect(m_bloc, &BlocBase::stateChanged, this, [this] { react(m_bloc->state()); });
    // The signal reports only later changes, and an app-wide list may already be loaded, so the
    // present state is taken in by hand.
    react(m_bloc->state());
    return *m_bloc;
}

void IssueListAndDetailsAdapter::setPlaceholder(const QString &text)
{
    if (text == m_placeholder)
        return;
    m_placeholder = text;
    // The placeholder properties share this signal, though the key itself stays as it was.
    Q_EMIT detailsKeyChanged();
}

QVariant IssueListAndDetailsAdapter::selectedIssue() const
{
    return m_selected ? QVariant::fromValue(m_selected) : QVariant();
}

void IssueListAndDetailsAdapter::detailsChanged(const QVariant &issue)
{
    // A variant that holds no issue yields null and is ignored.
    if (model::IssuePtr changed = issue.value<model::IssuePtr>())
        issues().add(UpdateIssue{std::move(changed)});
}

void IssueListAndDetailsAdapter::deleteIssue(const QVariant &issue)
{
    if (model::IssuePtr chosen = issue.value<model::IssuePtr>())
        issues().add(DeleteIssue{std::move(chosen)});
}

void IssueListAndDetailsAdapter::picked(const model::IssuePtr &issue)
{
    if (m_sharedFiles.isEmpty() || !issue)
        return;
    // Remembered until showDetails builds the pane for this key and hands the files over.
    m_pickedKey = issue->key.value_or(QString());
    // The list keeps the issue shown: nothing changes there, so its pane is built again here.
    if (!m_pickedKey.isEmpty() && m_pickedKey == m_detailsKey)
        showDetails(m_pickedKey);
}

void IssueListAndDetailsAdapter::showDetails(const QString &key)
{
    // An empty key in between drops the old pane before the new one is built.
    m_detailsKey.clear();
    if (!m_detailsSharedFiles.isEmpty()) {
        m_detailsSharedFiles.clear();
        Q_EMIT detailsSharedFilesChanged();
    }
    Q_EMIT detailsKeyChanged();
    if (key.isEmpty())
        return;
    m_detailsKey = key;
    // The files go once, with the pane of the issue tapped; told before the key, so that the
    // pane the key builds already has them.
    if (key == m_pickedKey) {
        m_detailsSharedFiles = m_sharedFiles;
        m_pickedKey.clear();
        Q_EMIT detailsSharedFilesChanged();
    }
    Q_EMIT detailsKeyChanged();
}

void IssueListAndDetailsAdapter::react(const IssuesState &state)
{
    // A reload keeps the details of the list it reloads.
    const IssuesLoaded *list = std::get_if<IssuesLoaded>(&state);
    // IssuesListLoading derives from IssuesLoaded, but get_if matches only the exact alternative,
    // so it needs a lookup of its own.
    if (!list)
        list = std::get_if<IssuesListLoading>(&state);
    // The initial and error states both give "loading".
    const QString pane = !list ? QStringLiteral("loading")
                         : list->issues.isEmpty() ? QStringLiteral("empty")
                                                  : QStringLiteral("details");
    const model::IssuePtr selected = list ? list->selectedIssue : model::IssuePtr{};
    const bool changed = pane != m_endPane || selected != m_selected;
    // Stored before the signal, so that bindings which read the properties in response see the new
    // values.
    m_endPane = pane;
    m_selected = selected;
    if (changed)
        Q_EMIT selectionChanged();
    const QString key = pane == u"details" && m_selected ? m_selected->key.value_or(QString()) : QString();
    // Compares keys, not records: an edited issue that is still AB-7 signals a new selection but
    // keeps its pane.
    if (key != m_detailsKey)
        showDetails(key);
    // Comes last, so that a pane just rebuilt for a new key is the one told.
    if (list && list->refreshSelectedIssue && m_selected)
        Q_EMIT selectedIssueRefreshed(QVariant::fromValue(m_selected));
}
