#pragma once

#include "app/analytics/analytics_event_key.h"
#include "core/bloc/bloc.h"
#include "model/jira_product_discovery/jira_polaris_project_configuration.h"
#include "model/jira_product_discovery/jira_product_discovery_field.h"
#include "model/jira_product_discovery/jpd_search_records.h"
#include "model/jira_product_discovery/polaris_insights_data.h"
#include "model/permissions/user_permissions.h"
#include "model/status_category.h"
#include "network/extensions/jpd/jpd_api_calls.h"
#include "network/extensions/projects/status_api_calls.h"
#include "network/extensions/users/users_api_calls.h"
#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_event.h"
#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_state.h"
#include "screens/jira_product_discovery_screen/bloc/sort_bloc/sort_functionality.h"

#include <QMap>
#include <QPointer>
#include <QSet>

#include <functional>

class AnalyticsManager;
class Clock;
class Dialogs;
class SharedPreferenceWrapper;
class Toasts;

/// One product-discovery screen's component: loads a Cloud project (permissions, site id, fields
/// and card settings, then insights, delivery data, plays and the configuration with its views),
/// chooses the view (the stored one, else the first), loads the ideas and builds one card per
/// idea. The view engine and the sheets read and change the members below in place and then send
/// events; the lists hold shared field records. A newer load or view change supersedes an older
/// load: its late answers write and emit nothing. A configuration or ideas answer that cannot be
/// had or read is a failure with Retry, never an empty project.
class JiraProductDiscoveryBloc : public Bloc<jpd::JiraProductDiscoveryEvent, jpd::JiraProductDiscoveryState>
{
public:
    struct Services
    {
        ApiService &api;
        SharedPreferenceWrapper &preferences;
        Toasts &toasts;
        Clock &clock;
        /// Where taps are counted; none counts nothing.
        AnalyticsManager *analytics = nullptr;
    };

    static inline const QString defaultTitle = QStringLiteral("Jira Product Discovery");
    static inline const QString loadFailedMessage = QStringLiteral("The project could not be loaded");
    static inline const QString cloudOnlyMessage = QStringLiteral("Product discovery is available on Jira Cloud only");
    static inline const QString viewNotSavedMessage = QStringLiteral("The view could not be saved");
    static inline const QString viewNotCreatedMessage = QStringLiteral("The view could not be created");

    explicit JiraProductDiscoveryBloc(Services services);

    // The project.
    qint64 projectId = -1;
    QString projectName;
    QString viewName;
    QString viewEmoji;
    /// "ari:cloud:jira:" and the site's cloud id, fetched on the first load only.
    QString cloudAri;
    QString rankField;
    QString archivedFieldKey;
    QString archivedOnFieldKey;
    QString archivedByFieldKey;
    model::jpd_fields::FieldPtr roadmapField;
    model::jpd_fields::FieldPtr archivedField;
    std::optional<model::UserPermissions> userPermissions;
    QList<model::StatusCategory> statusCategories;
    boost::json::object cardConfiguration;

    // The fields, shared by every list below.
    QList<model::jpd_fields::FieldPtr> projectFields;
    QList<model::jpd_fields::FieldPtr> viewFields;
    /// The fields of the "Idea View" of the "Single Issue" view set, in its order.
    QList<model::jpd_fields::FieldPtr> ideaViewFields;
    QList<model::jpd_fields::FieldPtr> sortFields;
    QList<model::jpd_fields::FieldPtr> filterFields;
    model::jpd_fields::FieldPtr groupByField;
    /// The shown view's saved filter, as read from it.
    QList<model::jpd_views::PolarisFilteringField> viewFilters;

    // The views.
    std::optional<model::jpd_project::JiraPolarisProjectConfiguration> projectConfiguration;
    /// The configuration's view sets, "Single Issue" removed; empty without a configuration.
    QList<model::jpd_views::Viewsets> *viewSets();
    model::jpd_views::ViewPtr currentView;
    model::jpd_views::ViewPtr ideaView;

    // The ideas.
    QList<model::jpd_search::JiraProductDiscoveryIssues> fetchedIdeas;
    /// The ideas the current view covers (archived ones only when it contains archived).
    QList<model::jpd_search::JiraProductDiscoveryIssues> ideas;
    /// The first entry is none: no user.
    QList<std::optional<model::jpd_search::JPDUsers>> users;
    QList<model::jpd_search::JPDStatus> statuses;
    QList<model::jpd_search::JPDIssueType> issueTypes;
    QList<model::jpd_insights::PolarisInsight> insights;
    /// Per idea id, its delivery progress; none until delivery data arrives.
    std::optional<QMap<QString, QList<double>>> deliveryProgress;
    /// The plays answer as read (votes); null when it failed.
    boost::json::value plays;
    /// The sort's tables of the plays, ideas, statuses and users above, emptied when they change.
    SortFunctionality::SortLookups sortLookups;

    // The cards.
    QList<JiraProductDiscoveryCard> allCards;
    QList<JiraProductDiscoveryCard> searchedCards;
    QList<JiraProductDiscoveryCard> cards;
    /// The lanes of a grouped view; empty without a swimlane field.
    QList<GroupByContainer> swimlanes;
    /// The theme's lane colour, which styles the number and name headings of lanes.
    QColor laneColor{0xEE, 0xEE, 0xEE};
    QString searchText;
    std::optional<QString> loadingIdea;
    bool isLoaded = false;
    /// The idea whose details were opened last; its card is drawn as the opened one.
    std::optional<QString> openedIdeaKey;
    /// The screen the component serves and the dialogs its details open in; the screen sets both.
    QPointer<QObject> context;
    Dialogs *dialogs = nullptr;
    /// Whether an idea's details are opening or open: another tap meanwhile does nothing.
    bool detailsShown = false;

    /// Emits the loaded state again, so the views redraw what changed in place.
    void redraw() { emitLoaded(); }
    /// Builds the cards of the view's ideas anew, each with its fields in the view's order.
    void rebuildCards() { configIssues(); }

    /// Whether the permission is granted; an absent permission is not.
    bool hasPermission(const QString &key) const;
    /// The view with the id: the top-level sets' views first, then the sections'; null when none.
    model::jpd_views::ViewPtr findView(const QString &viewId);

    /// The update input of the current view from the present choices; none without a view.
    std::optional<boost::json::object> getGraphQLData(std::optional<QString> name = std::nullopt,
                                                      std::optional<QString> emoji = std::nullopt) const;
    /// Sends the input for the view (the current one when none is given). One update per view
    /// is in flight: an input given meanwhile waits, and only the latest waiting one is sent.
    /// A refused or unanswered update toasts. Completes when this input's update is done, or at
    /// once when it waits.
    QCoro::Task<> updateView(boost::json::object input, model::jpd_views::ViewPtr view = nullptr);

    // Saving one field of an idea from its view (idea_field_saving.cpp).
    Clock &clock() const { return m_services.clock; }
    ApiService &api() const { return m_services.api; }
    static inline const QString editLabel = QStringLiteral("Edit Jira Product Discovery Ticket");
    static inline const QString noAnswerMessage = QStringLiteral("The site did not answer");
    /// Writes a value the site took into the idea in `fetchedIdeas` and `ideas` and into its card
    /// in `allCards`, `searchedCards`, `cards` and every lane; an idea or card not held is skipped.
    void applySavedValue(const QString &ideaKey, const model::jpd_fields::FieldPtr &field, const boost::json::value &value);
    /// Whether a save of the idea's field is under way.
    bool isSaving(const QString &ideaKey, const QString &fieldKey) const;
    /// The value of the idea's field on its card in `allCards`; none when the card or field is not held.
    std::optional<boost::json::value> cardValue(const QString &ideaKey, const QString &fieldKey) const;
    /// Flips a yes/no field (`shown`, the view's value, when the card is not held): sends 1 or 0,
    /// and once the site took it toasts and keeps it. Nothing while the field is saving.
    void toggleBoolean(const QString &ideaKey, const model::jpd_fields::FieldPtr &field, const boost::json::value &shown);
    /// Sends the interval text; once the site took it, keeps it and evaluates the view again.
    /// `done` hears whether it was taken, unless the component closed first.
    void saveInterval(const QString &ideaKey, const model::jpd_fields::FieldPtr &field, const QString &interval,
                      std::function<void(bool)> done);
    /// Sends `sent` as the field's value; once the site took it, keeps `kept` in every list and
    /// evaluates the view again, whoever asked has gone. `done` hears the site's refusal (none
    /// when taken), unless the component closed first.
    void saveEdited(const QString &ideaKey, const model::jpd_fields::FieldPtr &field, boost::json::value sent,
                    boost::json::value kept, std::function<void(std::optional<QString>)> done);
    /// Counts a tap of the screen; nothing without analytics.
    void logEvent(AnalyticsEventKey key);

    // Changing the project's views (view_editing.cpp).
    /// The first view set's id; none without one or when it has no id.
    std::optional<QString> firstViewSetId();

protected:
    ~JiraProductDiscoveryBloc() override = default;
    QCoro::Task<> onEvent(jpd::JiraProductDiscoveryEvent event) override;

private:
    QCoro::Task<> load(jpd::LoadJiraProductDiscovery event);
    QCoro::Task<> changeView(jpd::ChangeView event);
    void search(const jpd::SearchForIdea &event);
    void openIssueDetails(const jpd::OpenIssueDetails &event);
    QCoro::Task<> createNewView(jpd::CreateNewView event);
    QCoro::Task<> editView(jpd::EditView event);

    /// Both phases of the configuration side; false when the load failed or was superseded.
    QCoro::Task<bool> getConfiguration(quint64 load, std::optional<QString> storedViewId);
    QCoro::Task<bool> getMainData(quint64 load);
    void readProjectFields(const std::optional<ApiResponse> &answer);
    /// The configuration read and the view chosen; false when it cannot be read.
    bool readConfiguration(const std::optional<ApiResponse> &answer, const std::optional<QString> &storedViewId);
    bool readIdeas(const std::optional<ApiResponse> &answer);
    /// Takes the view's name, emoji, fields, sorts, filter fields and swimlane field.
    void configView();
    /// The filter choices from `viewFilters`, every field's earlier filter choice cleared first.
    void readViewFilters();
    /// The choices written into the current view in its read form, as the site will hold them.
    void writeChoicesIntoView();
    QCoro::Task<> changeChoices();
    QCoro::Task<> toggleAutoSave();
    void configIssues();
    void applyFilteringSortingAndGroupingBy();
    model::jpd_fields::FieldPtr projectField(const QString &key) const;
    void emitLoaded(bool refreshing = false);
    void fail();
    bool superseded(quint64 load) const { return load != m_load; }

    Services m_services;
    JpdApiCalls m_calls;
    UsersApiCalls m_users;
    StatusApiCalls m_statuses;
    quint64 m_load = 0;
    quint64 m_revision = 0;
    /// Per view id, the input waiting for the update in flight; an entry while one is in flight.
    QMap<QString, std::optional<boost::json::object>> m_pendingUpdates;
    /// The idea and field keys of the saves under way, joined by a line feed.
    QSet<QString> m_savingFields;
    /// None when the site took the value, else its refusal.
    QCoro::Task<std::optional<QString>> saveField(QString ideaKey, model::jpd_fields::FieldPtr field, boost::json::value sent);
};
