/*
 * Joins the releases tab's view to its ReleasesBloc. Taps and typed text arrive through the
 * invokable methods and leave as events to the bloc. Each new state comes back two ways: viewOf
 * fills the card model and names the state for the view, while react tells an open create sheet
 * and the message bar how an action ended. Sheets and dialogs answer later through callbacks;
 * those of the filter and action sheets hold copies of what they were opened for, so a list that
 * changes meanwhile does not alter their subject. start has to run first, since methods such as
 * search and refresh use the bloc and services unchecked.
 */
#include "screens/releases/view/releases_screen_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "screens/issues_list_screen/issue_list_screens.h"
#include "screens/releases/bloc/releases_bloc.h"
#include "screens/releases/bottom_sheets/version_sheet.h"
#include "screens/releases/releases_screens.h"
#include "screens/releases/releases_services.h"
#include "screens/releases/view/version_texts.h"

#include <QDateTime>
#include <QHash>
#include <QQmlEngine>

#include <algorithm>

#include <boost/json.hpp>

namespace {

// The texts of one question dialog. Each key is paired with the English text handed to the
// translator beside it; the confirm button has a key only.
struct Confirmation
{
    const char *action;
    const char *questionKey;
    const char *question;
    const char *messageKey;
    const char *message;
    const char *confirmKey;
};

// Edit and release have no entry because runAction sends them to sheets. An action missing here
// makes confirm return without asking or sending anything.
const Confirmation confirmations[] = {
    {"unrelease", "mark_unreleased_title", "Mark this version as Unreleased?", "mark_unreleased_message",
     "Are you sure you want to mark this version as Unreleased?", "mark_unreleased"},
    {"archive", "archive_version_title", "Archive this version?", "archive_version_message",
     "Are you sure you want to archive this version? You can still access it from archived releases.", "archive"},
    {"unarchive", "unarchive_version_title", "Unarchive this version?", "unarchive_version_message",
     "Are you sure you want to unarchive this version?", "unarchive"},
    {"delete", "delete_version_title", "Delete this version?", "delete_version_message",
     "Are you sure you want to delete this version? This cannot be undone.", "delete_version_button"},
};

// The action sheet's rows: its text and whether it is drawn in the error colour.
QVariantMap actionRow(const QString &action, const version_texts::Translate &translate)
{
    // The action's name doubles as its translation key, so a new action needs an entry here or its
    // English text is empty.
    static const QHash<QString, QString> english{{QStringLiteral("edit"), QStringLiteral("Edit")},
                                                 {QStringLiteral("release"), QStringLiteral("Release")},
                                                 {QStringLiteral("unrelease"), QStringLiteral("Unrelease")},
                                                 {QStringLiteral("archive"), QStringLiteral("Archive")},
                                                 {QStringLiteral("unarchive"), QStringLiteral("Unarchive")},
                                                 {QStringLiteral("delete"), QStringLiteral("Delete")}};
    return {{QStringLiteral("action"), action},
            {QStringLiteral("label"), translate(action, english.value(action))},
            {QStringLiteral("destructive"), action == u"delete"}};
}

} // namespace

// Used from QML: m_services stays null until componentComplete, so getters the view may read
// earlier have to allow for that. The card model exists from the start because its property is
// CONSTANT.
ReleasesScreenAdapter::ReleasesScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
    , m_cards(new VersionCardsModel(this))
{
}

ReleasesScreenAdapter::ReleasesScreenAdapter(ReleasesServices &services, QObject *parent)
    : BlocAdapter(parent)
    , m_services(&services)
    , m_cards(new VersionCardsModel(this))
{
}

// Defined here, where ReleasesBloc is a complete type; the header only declares it.
ReleasesScreenAdapter::~ReleasesScreenAdapter() = default;

void ReleasesScreenAdapter::componentComplete()
{
    // An adapter that no QML engine made gets null here and keeps the services its constructor was
    // given.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<ReleasesServices>().get();
    start();
}

void ReleasesScreenAdapter::start()
{
    // Has to come before the first cards: setTranslate announces no change, so rows already drawn
    // would keep their English labels.
    m_cards->setTranslate(m_services->translate);
    m_bloc = makeBloc<ReleasesBloc>(m_services->api);
    follow(*m_bloc, [this](const ReleasesState &state) { return viewOf(state); });
    connect(m_bloc.get(), &BlocBase::stateChanged, this, &ReleasesScreenAdapter::react);
    connect(&m_services->navigator, &Navigator::windowSizeChanged, this, &ReleasesScreenAdapter::layoutChanged);
    // The key is read from m_project now, so the project has to be set before start; a later
    // change of it does not load by itself.
    m_bloc->add(LoadReleases{projectValue("key")});
    QVariantMap properties = analyticsBase();
    m_services->analytics.logEvent(properties, AnalyticsEventKey::releasesScreenViewed);
    // What the view read before the services came.
    Q_EMIT filtersChanged();
    // tablet answered false while the services were missing; the signal makes the bindings ask
    // again.
    Q_EMIT layoutChanged();
}

// Gives an empty string for a key the project record lacks.
QString ReleasesScreenAdapter::projectValue(const char *key) const
{
    return m_project.value(QLatin1String(key)).toString();
}

QVariantMap ReleasesScreenAdapter::analyticsBase() const
{
    return {{QStringLiteral("projectKey"), projectValue("key")}, {QStringLiteral("projectId"), projectValue("id")}};
}

// Besides describing the state, this updates the card model, so the cards change as part of
// following the bloc. States other than ReleasesLoaded leave the model as it was.
StateView ReleasesScreenAdapter::viewOf(const ReleasesState &state)
{
    // Indexed by the variant's index, so the names have to stay in the order of the alternatives
    // of ReleasesState, one for each.
    static const char *const kinds[] = {"ReleasesInitial",  "ReleasesLoading", "ReleasesCreating",
                                        "ReleasesUpdating", "ReleasesLoaded",  "ReleasesError"};
    QVariantMap data;
    if (const auto *loaded = std::get_if<ReleasesLoaded>(&state)) {
        // The busy id is passed only while isUpdating is set; otherwise the empty optional clears
        // the card that was busy.
        m_cards->setVersions(loaded->filteredVersions,
                             loaded->isUpdating ? loaded->updatingVersionId : std::optional<QString>());
    } else if (const auto *error = std::get_if<ReleasesError>(&state)) {
        data.insert(QStringLiteral("message"), failureText(error->message));
    }
    return {QString::fromLatin1(kinds[state.index()]), data};
}

QString ReleasesScreenAdapter::failureText(const QString &message) const
{
    // A failure without a message of the site's own still says that something failed.
    return message.isEmpty() ? m_services->translate(QStringLiteral("errorPleaseTryAgain"), QStringLiteral("An error has occured"))
                             : message;
}

std::optional<model::VersionModel> ReleasesScreenAdapter::shownAt(int row) const
{
    // Other states keep the last cards, hidden, so that a load that brings the same versions
    // builds none of them again; a tap refers only to shown ones.
    if (kind() != u"ReleasesLoaded" || row < 0 || row >= m_cards->rowCount())
        return std::nullopt;
    // Returned by value, so the caller's version outlives a later change of the model's rows.
    return m_cards->versions().at(row);
}

void ReleasesScreenAdapter::react()
{
    const auto *loaded = std::get_if<ReleasesLoaded>(&m_bloc->state());
    // A QPointer, so it is null again once the sheet is deleted, and states after that skip this
    // block.
    if (m_createSheet) {
        // The open create sheet hears how its create ended.
        if (const auto *failed = std::get_if<ReleasesError>(&m_bloc->state()))
            m_createSheet->refused(failureText(failed->message));
        else if (loaded && loaded->createError)
            m_createSheet->refused(failureText(*loaded->createError));
        else if (loaded && loaded->actionMessageKey == u"release_created_success")
            m_createSheet->created();
    }
    // Only a loaded state with a message key raises the bar; ordinary loads and searches leave the
    // one showing alone.
    if (!loaded || !loaded->actionMessageKey)
        return;
    m_messageText = version_texts::actionMessage(*loaded->actionMessageKey, loaded->actionVersionName,
                                                 m_services->translate);
    // A new message replaces the one showing and shows for the whole time again.
    m_messageVisible = true;
    m_hideMessage = m_services->clock.schedule(kMessageShownMs, this, [this] {
        m_messageVisible = false;
        Q_EMIT messageShown();
    });
    // Sent on showing and on hiding alike, because it notifies both messageText and
    // messageVisible.
    Q_EMIT messageShown();
}

QString ReleasesScreenAdapter::chipLabel() const
{
    // The view may read it before the adapter has its services.
    return m_services ? version_texts::statusChipLabel(m_statusFilters, m_services->translate) : QString();
}

QVariantList ReleasesScreenAdapter::statusRows() const
{
    QVariantList rows;
    if (!m_services)
        return rows;
    // The rows follow the order of releases_filter::statuses. applyStatusAnswer looks the answered
    // place up in the same list, so both have to keep that order.
    for (const ReleasesFilter status : releases_filter::statuses)
        rows << QVariantMap{{QStringLiteral("label"), version_texts::statusFilterName(status, m_services->translate)},
                            {QStringLiteral("checked"), m_statusFilters.contains(status)}};
    return rows;
}

bool ReleasesScreenAdapter::tablet() const
{
    return m_services && m_services->navigator.isDesktopOrTablet();
}

// At a width of 799 the list stands alone, at 800 it is split. The width starts at 0, so the list
// alone is chosen until the view has told a width.
QString ReleasesScreenAdapter::paneScreen() const
{
    if (!m_selected)
        return {};
    // Split in a narrower pane, the list would be too narrow for its own search row.
    return m_paneWidth >= kSplitPaneWidth ? issue_list_screens::listAndDetailsScreenName : issue_list_screens::screenName;
}

void ReleasesScreenAdapter::setPaneWidth(qreal width)
{
    if (qFuzzyCompare(width, m_paneWidth))
        return;
    // Read before m_paneWidth changes, to compare the two screens. With a version selected, going
    // from 700 to 790 sends only paneWidthChanged, while 790 to 820 also sends selectionChanged.
    // With none selected both names are empty and the pane is left alone.
    const QString before = paneScreen();
    m_paneWidth = width;
    Q_EMIT paneWidthChanged();
    // The pane is built again only when its screen changes.
    if (paneScreen() != before)
        Q_EMIT selectionChanged();
}

QUrl ReleasesScreenAdapter::paneSource() const
{
    // m_services needs no check of its own: m_selected is set only by tapVersion, which has used
    // the services by then.
    return m_selected ? m_services->navigator.screenSource(paneScreen()) : QUrl();
}

QVariantMap ReleasesScreenAdapter::paneProperties() const
{
    if (!m_selected)
        return {};
    // The list is bound to the version by name within the project's key, through the query that
    // issuesJql builds.
    return m_services->navigator.screenProperties(
        paneScreen(),
        {{QStringLiteral("jql"), version_texts::issuesJql(projectValue("key"), m_selected->name)},
         {QStringLiteral("title"), m_selected->name},
         {QStringLiteral("projectId"), projectValue("id")},
         {QStringLiteral("isEmbedded"), true}});
}

void ReleasesScreenAdapter::search(const QString &text)
{
    // Nothing is filtered here: the matching versions return as filteredVersions of a loaded state
    // and reach the cards through viewOf.
    m_bloc->add(SearchReleases{text});
}

void ReleasesScreenAdapter::refresh()
{
    QVariantMap properties = analyticsBase();
    m_services->analytics.logEvent(properties, AnalyticsEventKey::releasesListRefreshed);
    // The same event as the first load; the adapter's own filters and selected version stay as
    // they are.
    m_bloc->add(LoadReleases{projectValue("key")});
}

void ReleasesScreenAdapter::openStatusFilter()
{
    QVariantMap properties = analyticsBase();
    m_services->analytics.logEvent(properties, AnalyticsEventKey::releasesFilterOpened);
    SheetOptions options;
    options.showTitleBar = false;
    // The set as it was when the sheet opened. The callback holds it by value, so the answered row
    // is toggled against what the sheet was opened with.
    const ReleasesStatusSet opened = m_statusFilters;
    run(m_services->navigator.showDialogOrBottomSheet(releases_screens::statusSheetName,
                                                      {{QStringLiteral("adapter"), QVariant::fromValue(this)}}, options),
        [this, opened](const QVariant &answer) { applyStatusAnswer(opened, answer); });
}

void ReleasesScreenAdapter::applyStatusAnswer(const ReleasesStatusSet &opened, const QVariant &answer)
{
    // A sheet closed otherwise answers nothing and applies nothing.
    ReleasesStatusSet result;
    // The answer's type decides: a string has to be "clear", which leaves the result empty and so
    // drops every filter, and other strings are ignored, even "2". Anything else has to convert to
    // a row within the list, which an invalid QVariant does not.
    if (answer.typeId() == QMetaType::QString) {
        if (answer.toString() != u"clear")
            return;
    } else {
        bool isRow = false;
        const int row = answer.toInt(&isRow);
        if (!isRow || row < 0 || row >= releases_filter::statuses.size())
            return;
        result = releases_filter::toggled(opened, releases_filter::statuses.at(row));
    }
    // Stored before the signal, so that the chip and rows read again on filtersChanged already
    // show the new set.
    m_statusFilters = result;
    Q_EMIT filtersChanged();
    m_bloc->add(UpdateReleasesFilters{m_statusFilters});
    QStringList names;
    for (const ReleasesFilter status : m_statusFilters)
        names << releases_filter::nameOf(status);
    QVariantMap properties = analyticsBase();
    properties.insert(QStringLiteral("statusFilters"), names);
    m_services->analytics.logEvent(properties, AnalyticsEventKey::releasesFilterApplied);
}

void ReleasesScreenAdapter::tapVersion(int row)
{
    const std::optional<model::VersionModel> tapped = shownAt(row);
    if (!tapped)
        return;
    const model::VersionModel &version = *tapped;
    // Read once, so that the logged value and the branch taken below agree even if the window
    // changes between them.
    const bool onTablet = tablet();
    QVariantMap properties = analyticsBase();
    properties.insert(QStringLiteral("versionId"), version.id);
    properties.insert(QStringLiteral("versionName"), version.name);
    properties.insert(QStringLiteral("status"), version_texts::statusLabel(version, m_services->translate));
    properties.insert(QStringLiteral("isTablet"), onTablet);
    m_services->analytics.logEvent(properties, AnalyticsEventKey::releasesItemSelected);
    if (onTablet) {
        // A copy of the version: later states of the bloc do not alter the pane, which changes its
        // version only at another tap. Tapping the same card again still sends selectionChanged.
        m_selected = version;
        Q_EMIT selectionChanged();
        return;
    }
    // The version travels as JSON text because the page's version property is a string, which it
    // parses for itself.
    m_services->navigator.push(
        releases_screens::issuesScreenName,
        {{QStringLiteral("project"), m_project},
         {QStringLiteral("version"), QString::fromStdString(boost::json::serialize(version.toJson()))}});
}

void ReleasesScreenAdapter::openActions(int row)
{
    const std::optional<model::VersionModel> tapped = shownAt(row);
    if (!tapped)
        return;
    // Copied for the callback: by the time the sheet answers, the row may hold another version or
    // be gone.
    const model::VersionModel version = *tapped;
    QVariantMap properties = analyticsBase();
    properties.insert(QStringLiteral("versionId"), version.id);
    properties.insert(QStringLiteral("versionName"), version.name);
    m_services->analytics.logEvent(properties, AnalyticsEventKey::releasesActionsMenuOpened);
    QVariantList rows;
    // The rows come from version_texts::actions, the same list runAction checks the answer
    // against.
    for (const QString &action : version_texts::actions(version))
        rows << actionRow(action, m_services->translate);
    SheetOptions options;
    options.showTitleBar = false;
    run(m_services->navigator.showDialogOrBottomSheet(releases_screens::actionsSheetName,
                                                      {{QStringLiteral("rows"), rows}}, options),
        [this, version](const QVariant &answer) { runAction(version, answer.toString()); });
}

void ReleasesScreenAdapter::runAction(const model::VersionModel &version, const QString &action)
{
    // Runs only what is offered for this version, so an answer that names no such action ends
    // here.
    if (!version_texts::actions(version).contains(action))
        return;
    if (action == u"edit")
        openVersionSheet(releases_screens::editSheetName, int(VersionSheet::Kind::Edit), version);
    else if (action == u"release")
        openVersionSheet(releases_screens::releaseSheetName, int(VersionSheet::Kind::Release), version);
    else
        confirm(action, version);
}

void ReleasesScreenAdapter::openCreate()
{
    QVariantMap properties = analyticsBase();
    m_services->analytics.logEvent(properties, AnalyticsEventKey::releasesCreateOpened);
    openVersionSheet(releases_screens::createSheetName, int(VersionSheet::Kind::Create), {});
}

void ReleasesScreenAdapter::openVersionSheet(const QString &screen, int kind, const model::VersionModel &version)
{
    // The day is taken from the app's clock in the services' time zone, as the date depends on
    // both: 23:30 UTC on 1 March is already 2 March at UTC+1.
    const QDate today =
        QDateTime::fromMSecsSinceEpoch(m_services->clock.nowMs(), m_services->timeZone()).date();
    // The events go to this tab's component; closing pops the sheet, the top screen.
    Navigator &navigator = m_services->navigator;
    // The adapter is the parent, so the sheet is deleted with it at the latest. The pop callback
    // captures the navigator object itself, not this function's local name, and so stays usable
    // after the function returns.
    auto *sheet = new VersionSheet({VersionSheet::Kind(kind), projectValue("id"), version, today,
                                    [this](ReleasesEvent event) { m_bloc->add(std::move(event)); },
                                    [&navigator] { navigator.pop(); }},
                                   this);
    // Only a create sheet is remembered, since react reports outcomes to no other kind.
    if (kind == int(VersionSheet::Kind::Create))
        m_createSheet = sheet;
    SheetOptions options;
    options.showTitleBar = false;
    options.showDragHandle = kind != int(VersionSheet::Kind::Edit);
    options.isScrollable = true;
    // The sheet object has to live as long as the screen showing it, so it goes when the dialog
    // answers. deleteLater waits for the event loop, which lets a call still running inside the
    // sheet finish first.
    run(navigator.showDialogOrBottomSheet(screen, {{QStringLiteral("sheet"), QVariant::fromValue(sheet)}}, options),
        [sheet](const QVariant &) { sheet->deleteLater(); });
}

void ReleasesScreenAdapter::confirm(const QString &action, const model::VersionModel &version)
{
    const auto found = std::find_if(std::begin(confirmations), std::end(confirmations),
                                    [&](const Confirmation &c) { return action == QLatin1String(c.action); });
    if (found == std::end(confirmations))
        return;
    const auto &text = m_services->translate;
    const QString question = text(QLatin1String(found->questionKey), QLatin1String(found->question));
    const QString message = text(QLatin1String(found->messageKey), QLatin1String(found->message));
    // Each branch fills in the event before the question is asked. Unrelease sets the fifth field
    // of UpdateVersion to false; archive and unarchive share the last branch and set the sixth to
    // the opposite of version.archived, so a version with archived false sends true. The fields
    // left as empty braces carry no new value.
    ReleasesEvent event;
    if (action == u"unrelease")
        event = UpdateVersion{version, {}, {}, {}, false, {}};
    else if (action == u"delete")
        event = DeleteVersion{version};
    else
        event = UpdateVersion{version, {}, {}, {}, {}, !version.archived};
    // Every confirm label is drawn in the error colour: each of these changes a release for everyone.
    run(m_services->dialogs.questionDialog(text(QStringLiteral("alert"), QStringLiteral("Alert")), question, message,
                                           {QStringLiteral("cancel"), QLatin1String(found->confirmKey), true}),
        [this, event](Dialogs::Answer answer) {
            // Any other answer, such as a cancel, sends nothing and leaves the version as it is.
            if (answer == Dialogs::Answer::Submitted)
                m_bloc->add(event);
        });
}
