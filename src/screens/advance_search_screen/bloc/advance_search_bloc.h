#pragma once

#include "core/bloc/bloc.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/seach_bottom_sheet/array_search_bottom_sheet_params.h"
#include "network/extensions/search/autocomplete_api_calls.h"
#include "screens/advance_search_screen/bloc/advance_search_event.h"
#include "screens/advance_search_screen/bloc/advance_search_state.h"
#include "screens/advance_search_screen/bloc/search_jql.h"

#include <QMap>

#include <functional>
#include <memory>

class AnalyticsManager;
class ApiService;
class Dialogs;
class FieldSession;
class JiraRepositories;
class KeyValueStore;
class LumeqService;
class Navigator;
struct User;
enum class AnalyticsEventKey;

/// The advanced search: the builder's reference data and fields, the
/// account's stored extra fields, and the three searches (builder, natural
/// language, JQL) with their result, pushed or shown beside the form.
/// One search runs at a time; of two loads that overlap, the later one counts.
class AdvanceSearchBloc : public Bloc<AdvanceSearchEvent, AdvanceSearchState>
{
public:
    struct Services
    {
        ApiService &api;
        JiraRepositories &repositories;
        const FieldSession &session;
        KeyValueStore &store;
        std::function<std::optional<User>()> currentUser;
        Navigator &navigator;
        Dialogs &dialogs;
        AnalyticsManager &analytics;
        /// A new AI socket for the active account (Cloud), connecting.
        std::function<std::shared_ptr<LumeqService>()> aiSocket;
    };

    explicit AdvanceSearchBloc(Services services);

    /// The builder's JQL from the form as it stands.
    QString getProjectJql();

    /// The form's direction, "ASC" or "DESC".
    const QString &sortOrder() const { return m_sortOrder; }
    void setSortOrder(QString order) { m_sortOrder = std::move(order); }
    /// The last JQL built or answered.
    const QString &jql() const { return m_jql; }
    const QString &naturalLanguageJql() const { return m_naturalLanguageJql; }
    /// Written by the screen at each layout: results open beside the form.
    void setDesktopLarge(bool large) { m_isDesktopLarge = large; }

    /// Opens a single-select search sheet; given by the screen that shows the form.
    using SheetOpener = std::function<void(ArraySearchBottomSheetParams)>;
    void setSheetOpener(SheetOpener opener) { m_openSheet = std::move(opener); }

    /// The picks of the project, type, status and order-by sheets: the field
    /// shows the item (its name and icon) and holds it as its one value.
    void onProjectFieldTap(const boost::json::value &project);
    void onTypeFieldTap(const boost::json::value &type);
    void onStatusFieldTap(const boost::json::value &status);
    void onOrderByFieldTap(const boost::json::value &field);

    /// The natural-language tab's AI socket, made anew each time the tab is
    /// made; the one it replaces is closed.
    LumeqService *renewAiService();
    /// Closes the AI socket (the tab is gone for good).
    void dropAiService();

protected:
    ~AdvanceSearchBloc() override;

    QCoro::Task<> onEvent(AdvanceSearchEvent event) override;

private:
    QCoro::Task<> load(GetAllAdvancedSearchData event);
    QCoro::Task<> addField(AddNewField event);
    void removeAll();
    void removeOne(const QString &value);
    QCoro::Task<> search(SearchEvent event);
    /// The builder's search: the issue when the text is a key, else the list.
    QCoro::Task<> searchIssue(std::optional<QVariantList> sharedFiles);
    /// The list for a JQL (the JQL and natural-language tabs).
    void handleSearch(const SearchEvent &event, const QString &jql);
    QCoro::Task<> handleAISearch(SearchEvent event);

    /// The extra field for a site field, none when it cannot be made; its
    /// suggestions are fetched when it has some (`failOnSuggestions`: a
    /// failed fetch makes no field).
    QCoro::Task<FieldModelPtr> makeExtraField(AddNewField field, bool failOnSuggestions);
    FieldModelPtr makeSelect(const QString &id, const QString &labelKey, const QString &label, const QString &hintKey,
                             const QString &hint, FieldValueTypeEnum valueType, boost::json::array items);
    using Pick = void (AdvanceSearchBloc::*)(const boost::json::value &);
    /// A tap on the field opens the single-select sheet over its list; a pick calls `pick`.
    void giveSheet(const FieldModelPtr &field, Pick pick);
    void choose(const FieldModelPtr &field, const boost::json::value &item, const QString &iconUrl);
    void emitFields();
    CreateTextFieldSettings textSettings() const;
    /// The current state with another result beside the form, or searching flag.
    void emitWith(std::optional<ResultView> resultView, bool searching);
    void setSearching(bool searching);
    /// Shows the list for a JQL, pushed or beside the form.
    /// The result list; files shared into the app go with it as "sharedFiles".
    void openList(const QString &jql, const QString &title, bool popFirst,
                  const std::optional<QVariantList> &sharedFiles = std::nullopt);
    /// Shows the result beside the form, clearing the one shown first.
    void showBeside(ResultView view);
    /// The free text as an issue key (a link reduced to its last part).
    QString typedKey() const;
    SearchJql::SearchCriteria criteria() const;
    bool builderHasCriteria() const;
    QString translate(const QString &key, const QString &fallback) const;
    void log(AnalyticsEventKey key);

    std::optional<QString> storedText() const;
    void writeStored(const QString &text);
    void appendStored(const AddNewField &field);

    Services m_services;
    AutocompleteApiCalls m_autocomplete;
    QString m_accountKey;
    QString m_jql;
    QString m_sortOrder = QStringLiteral("ASC");
    QString m_naturalLanguageJql;
    bool m_isDesktopLarge = false;
    bool m_searchRunning = false;
    quint64 m_loads = 0;
    AdvancedSearchData m_data;
    std::shared_ptr<LumeqService> m_aiService;
    SheetOpener m_openSheet;
    /// The adds by the order they were picked in, kept until those before them are made.
    quint64 m_addTickets = 0;
    quint64 m_addTurn = 0;
    QMap<quint64, std::pair<AddNewField, FieldModelPtr>> m_madeFields;
};
