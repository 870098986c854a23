/*
 * Builds and takes down the fixture behind the create form's tests, putting a real bloc on a fake
 * Jira while the clock, key-value store, crash reporter and form host are test doubles. The
 * services are assembled from the fixture's members and handed to the bloc, which the services
 * reach back through a callback. A test may store recent choices, then starts the form, waits for
 * its fields and reads the bloc's state or the requests the fake site recorded.
 */
#include "create_site.h"

#include "core_widgets/fields/builders/field_context.h"
#include "support/await.h"
#include "support/fake_jira/create_routes.h"

using testing_support::await;
using testing_support::waitUntil;

void CreateSite::SetUp()
{
    IssueListSite::SetUp();
    fake_jira::CreateRoutes::install(*jira);
    user.userId = 1;
    user.baseUrl = jira->baseUrl().toString();
    user.username = QStringLiteral("demo");
    user.isCloud = cloud();
    preferences = std::make_unique<SharedPreferenceWrapper>(
        store, clock, PreferenceSources{[this] { return std::optional<User>(user); }, {}, {}});
    navigator = std::make_unique<Navigator>(nullptr);
    navigator->registerScreen(QStringLiteral("home"), QUrl(QStringLiteral("qrc:/home.qml")));
    navigator->registerScreen(QStringLiteral("createScreen"), QUrl(QStringLiteral("qrc:/create.qml")));
    navigator->registerScreen(QStringLiteral("issueDetails"), QUrl(QStringLiteral("qrc:/details.qml")));
    // Home goes beneath the create screen, so a form that closes itself has a page to return to.
    navigator->reset(QStringLiteral("home"));
    navigator->push(QStringLiteral("createScreen"));
    toasts = std::make_unique<Toasts>(clock, nullptr);
    dialogs = std::make_unique<Dialogs>([](const QString &, const QString &fallback) { return fallback; }, nullptr);
    session.cloud = cloud();
    session.site = jira->baseUrl().toString();
    searches = std::make_unique<SearchApiCalls>(*api);
    issueLinks = std::make_unique<IssueLinksApiCalls>(*api);
    elementConnect = std::make_unique<ElementConnectApiCalls>(*api);
    searchCalls = std::make_unique<ApiSearchCalls>(*api, QStringLiteral("CreateScreenBloc"));
    // The services exist before the bloc, so their first entry looks the bloc up when called.
    // Calling it before the last line of this method would dereference an empty pointer.
    services = std::make_unique<CreateScreenServices>(CreateScreenServices{
        [this]() -> CreateScreenBloc & { return *bloc; }, *api, *preferences, *navigator, *toasts, *dialogs, crashes,
        clock, *searchCalls,
        [this] {
            return FieldContext{session, dates, analytics, host, *searches, *issueLinks, *elementConnect, clock};
        },
        // The component alone draws no field views.
        {},
        [](const QString &, const QString &english) { return english; },
        [this](RecentlyViewed item) { recent << item; }, [] { return std::optional<qint64>(1); },
        [](FormHost &) {}, [](const FormHost &) {}});
    bloc = makeBloc<CreateScreenBloc>(*services);
}

void CreateSite::TearDown()
{
    bloc.reset();
    // A dialog the closed bloc still awaits goes with the screen.
    EXPECT_TRUE(waitUntil([this] {
        // Checked on each poll, since a task may open another dialog after the first is dismissed.
        if (dialogs->isOpen())
            dialogs->dismiss();
        return BlocBase::endingCount() == 0;
    })) << "the closed bloc's task is still running";
}

void CreateSite::startForm(GetProjectsFromServer start)
{
    bloc->add(std::move(start));
    // The error state ends the wait too, so a failed start is reported at once instead of after
    // the timeout. The assertions leave just this helper; the calling test runs on.
    ASSERT_TRUE(waitUntil([&] { return loaded() != nullptr || std::holds_alternative<CreateGetFieldsError>(bloc->state()); }));
    ASSERT_TRUE(loaded()) << "the start failed";
}

bool CreateSite::waitForForm() const
{
    return waitUntil([&] { return loaded() && !loaded()->fieldsSection.empty() && !bloc->showStackLoader(); });
}

const CreateScreenLoaded *CreateSite::loaded() const
{
    // Null in any state but the loaded one. The pointer leads into the bloc's current state, so
    // fetch it again after a wait.
    return std::get_if<CreateScreenLoaded>(&bloc->state());
}

FieldModelPtr CreateSite::fieldOf(const QString &id) const
{
    if (!loaded())
        return nullptr;
    for (const FieldModelPtr &model : loaded()->fieldsSection) {
        if (model->fieldId == id)
            return model;
    }
    return nullptr;
}

QList<fake_jira::RecordedRequest> CreateSite::requests(const QByteArray &method, const QString &path) const
{
    QList<fake_jira::RecordedRequest> found;
    for (const auto &request : jira->requestsTo(path)) {
        if (request.method == method)
            found << request;
    }
    return found;
}

void CreateSite::storeRecent(const QString &project, const QString &issueType)
{
    QString projectKey = project;
    QString type = issueType;
    // If storing the project fails, the assertion returns before the issue type is stored.
    ASSERT_TRUE(testing_support::awaitDone(preferences->setRecentProject(projectKey)));
    ASSERT_TRUE(testing_support::awaitDone(preferences->setRecentIssueType(type)));
}
