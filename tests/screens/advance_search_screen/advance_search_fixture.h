/*
 * Gives each test a signed-in user and a live search component, with short calls to drive it and
 * to read back its results. Setup fills the session and user, builds the API calls on the base
 * fixture's client, and makes the component last because it takes all of these. Events go in
 * through the helpers that add them, and results are read from the component's current state or
 * from the in-memory store, under a key that begins with the account key. Form fields can be
 * reached only after a load, since the form data is empty before the loaded state.
 */
#pragma once

// The advanced search component over the fake Jira of each deployment, with
// its services real: the HTTP stack, the reference lists' calls, a store in
// memory, the navigator, the dialogs and the analytics.
#include "../issues_list_screen/issue_list_site.h"

#include "app/analytics/analytics_manager.h"
#include "app_util/common_functions.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core_widgets/fields/configs/multi_select_value_rule.h"
#include "core_widgets/fields/field_test_support.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "local_data/records/user.h"
#include "model/advanced_search/list_save_model.h"
#include "network/extensions/comments/comments_api_calls.h"
#include "network/extensions/profile/profile_api_calls.h"
#include "network/extensions/search/advanced_search_api_calls.h"
#include "network/repositories/jira_repositories.h"
#include "network/web_socket_manager/ai_service.h"
#include "network/web_socket_manager/lumeq_service.h"
#include "screens/advance_search_screen/bloc/advance_search_bloc.h"
#include "screens/advance_search_screen/bloc/search_prompts.h"
#include "screens/advance_search_screen/bloc/stored_fields.h"

#include "support/await.h"
#include "support/fake_jira/ai_socket_host.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/jql_prompt_answer.h"
#include "support/fake_jira/test_certificates.h"
#include "support/manual_clock.h"
#include "support/fake_jira/seed_data.h"
#include "support/memory_key_value_store.h"
#include "support/recording_analytics.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>

#include <boost/json.hpp>

#include <algorithm>

/// The demo user "jdoe" signed in to the test's deployment, and the component.
class AdvanceSearchFixture : public IssueListSite
{
protected:
    void SetUp() override
    {
        IssueListSite::SetUp();
        session.cloud = cloud();
        session.site = jira->baseUrl().toString();
        user.baseUrl = session.site;
        user.username = QStringLiteral("jdoe");
        user.isCloud = cloud();
        // For a site at S this gives S_jdoe, and the saved fields are then looked up under
        // S_jdoe_saveFieldModel.
        accountKey = session.site + QStringLiteral("_jdoe");
        comments.emplace(*api, [] { return QString(); });
        advanced.emplace(*api);
        profile.emplace(*api);
        repositories.emplace(*comments, *advanced, *profile);
        analytics.configure({&recorded});
        navigator.replaceRoot(QStringLiteral("home"));
        makeComponent();
    }

    void TearDown() override
    {
        // The pointer is taken before the reset because it clears itself when the object is
        // destroyed, which may come later than the reset. Waiting for that keeps the services
        // below alive for as long as the component can use them.
        QPointer<QObject> closing(bloc.get());
        bloc.reset();
        EXPECT_TRUE(testing_support::waitUntil([&] { return closing.isNull(); }));
    }

    void makeComponent()
    {
        // The user and the socket are passed as functions, so a test can change either after this
        // call and the component gets the new value the next time it asks.
        bloc = makeBloc<AdvanceSearchBloc>(AdvanceSearchBloc::Services{
            *api, *repositories, session, store, [this] { return std::optional<User>(user); }, navigator, dialogs,
            analytics, [this] { return aiSocket ? aiSocket() : nullptr; }});
    }

    bool idle() const { return bloc->runningCount() == 0; }

    /// Adds the event and starts its handler at once.
    void start(AdvanceSearchEvent event)
    {
        bloc->add(std::move(event));
        // Delivers the queued call now, without running the rest of the event loop. Otherwise a
        // wait on idle() could see a count of zero before the handler had begun, and end too
        // early.
        QCoreApplication::sendPostedEvents(bloc.get(), QEvent::MetaCall);
    }

    /// Loads the form and waits for the loaded state.
    const AdvancedSearchData &load()
    {
        start(GetAllAdvancedSearchData{accountKey});
        // Both conditions matter: on a second load the state may still be the loaded one from the
        // first, so the state alone could pass at once.
        EXPECT_TRUE(testing_support::waitUntil([&] { return idle() && std::holds_alternative<AdvancedSearchDataLoaded>(bloc->state()); }));
        return data();
    }

    // The reference points into the component's state, so read it again after an event that may
    // replace that state. In any other state it is a shared empty value.
    const AdvancedSearchData &data() const
    {
        static const AdvancedSearchData none;
        const auto *loaded = std::get_if<AdvancedSearchDataLoaded>(&bloc->state());
        return loaded ? loaded->data : none;
    }

    // Waits for the handlers to end, not for a particular state, so the caller checks the outcome.
    void send(AdvanceSearchEvent event)
    {
        start(std::move(event));
        EXPECT_TRUE(testing_support::waitUntil([&] { return idle(); }));
    }

    /// Picks the item of the select field whose `key` is `value`, as its sheet does.
    void pick(const FieldModelPtr &field, const char *key, const QString &value)
    {
        auto &select = dynamic_cast<MultiSelectFieldModel &>(*field);
        for (const boost::json::value &item : select.items) {
            // Only string values can match: an item whose id is the number 10 is not found by
            // "10".
            const auto *found = item.as_object().if_contains(key);
            if (found && found->is_string() && QString::fromStdString(std::string(found->get_string())) == value) {
                select.selection.emplace_back(item);
                // Runs after the selection has grown, because the rule works on the model as it
                // now stands.
                MultiSelectValueRule::setServerValue(select, session.cloud);
                return;
            }
        }
        ADD_FAILURE() << "no item " << value.toStdString();
    }

    void type(const QString &text)
    {
        dynamic_cast<CreateTextFieldModel &>(*data().containTextModel).setText(text);
    }

    QStringList itemNames(const FieldModelPtr &field) const
    {
        QStringList names;
        if (!field)
            return names;
        for (const boost::json::value &item : field->items)
            names << QString::fromStdString(std::string(item.as_object().at("name").as_string()));
        return names;
    }

    std::optional<QString> stored() const
    {
        const std::optional<QVariant> value = store.value(accountKey + QStringLiteral("_saveFieldModel"));
        // No value means nothing is stored under the key, which differs from a stored empty text.
        return value ? std::optional<QString>(value->toString()) : std::nullopt;
    }

    QStringList storedValues() const
    {
        QStringList values;
        // A field saved without a value adds an empty string, so the list has one entry per saved
        // field.
        for (const model::advanced_search::SaveFieldModel &field : StoredFields::fieldsOf(StoredFields::readable(stored()), accountKey))
            values << field.value.value_or(QString());
        return values;
    }

    QStringList formValues() const
    {
        QStringList labels;
        for (const FieldModelPtr &field : data().otherFieldList)
            labels << field->getLabelText();
        return labels;
    }

    static AddNewField labelsField() { return AddNewField{"labels", "true", std::nullopt, "labels", "java.lang.String"}; }
    static AddNewField dueField() { return AddNewField{"due date", std::nullopt, std::nullopt, "due", "java.util.Date"}; }

    TestSession session;
    User user;
    QString accountKey;
    MemoryKeyValueStore store;
    // These are optional because they need the client, which is ready only once the base setup has
    // run.
    std::optional<CommentsApiCalls> comments;
    std::optional<AdvancedSearchApiCalls> advanced;
    std::optional<ProfileApiCalls> profile;
    std::optional<JiraRepositories> repositories;
    RecordingAnalytics recorded;
    AnalyticsManager analytics;
    Navigator navigator{nullptr};
    Dialogs dialogs{[](const QString &, const QString &english) { return english; }, nullptr};
    std::function<std::shared_ptr<LumeqService>()> aiSocket;
    // Declared last so that it is destroyed first, ahead of the members it was given.
    BlocPtr<AdvanceSearchBloc> bloc;
};
