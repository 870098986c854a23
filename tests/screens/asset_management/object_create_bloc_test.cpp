// The Assets form's component on both fake deployments: the order of its loads, the choices
// of schema and type and their late answers, a create, an edit and their refusals, the clearing.
#include "issue_list_site.h"

#include "core/bloc/bloc_base.h"
#include "core_widgets/fields/configs/multi_select_value_rule.h"
#include "core_widgets/fields/configs/select_value_rule.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/select_field_model.h"
#include "network/extensions/assets/asset_api_calls.h"
#include "network/extensions/attachments/issue_links_api_calls.h"
#include "network/extensions/search/element_connect_api_calls.h"
#include "network/extensions/search/search_api_calls.h"
#include "screens/asset_management/object_create_screen/object_create_bloc.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/manual_clock.h"
#include "support/state_recorder.h"

#include "fields/field_test_support.h"


#include <boost/json.hpp>

namespace object_create_bloc_test {

using namespace object_create;
using fake_jira::Fault;
using fake_jira::FakeResponse;
using testing_support::StateRecorder;
using testing_support::waitUntil;

// Drives ObjectCreateBloc, the form that creates or edits an Assets object, against the fake site
// on both deployments. SetUp builds the services the form's fields draw on and then the component.
// A test sends events through run or picks in a top field through pickTop, and both let the
// component come to rest before anything is checked. The results are read from two sides: the form
// through loaded, labels and fieldNamed, and the site through its request log. Tests about late
// answers add events or pick by hand, as settling would wait for the held answer.
class ObjectCreateBlocTest : public IssueListSite
{
protected:
    void SetUp() override
    {
        IssueListSite::SetUp();
        // The session repeats what the running site is, so the fields work for the same deployment
        // and address as the api.
        session.cloud = cloud();
        session.site = jira->baseUrl().toString();
        searches = std::make_unique<SearchApiCalls>(*api);
        issueLinks = std::make_unique<IssueLinksApiCalls>(*api);
        elementConnect = std::make_unique<ElementConnectApiCalls>(*api);
        // Built last, because the field context refers to the three call groups above and to the
        // fixture's session, clock and recorders. The context is made anew on each call of the
        // function, from the fixture's members as they are then.
        bloc = makeBloc<ObjectCreateBloc>(ObjectCreateBlocServices{
            *api, AssetOrigins{}, [this] { return FieldContext{session, dates, analytics, hosts, *searches, *issueLinks, *elementConnect, clock}; },
            [](const QString &, const QString &english) { return english; }});
    }
    // Closed here, before the members its field context refers to are destroyed.
    void TearDown() override { bloc.reset(); }

    QString workspace() const { return cloud() ? QStringLiteral("a1b2c3") : QString(); }
    // Both deployments share the resource names after this prefix, apart from the list of a
    // schema's types, so most expectations are written once without it.
    QString prefix() const
    {
        return cloud() ? QStringLiteral("/gateway/api/jsm/assets/workspace/a1b2c3/v1") : QStringLiteral("/rest/insight/1.0");
    }
    /// Lets the component run what it was given, and what that starts, until it waits for nothing.
    void settle()
    {
        // Posted events are delivered on each poll, not just once, because a handler may add
        // another event as it ends. The count alone could read 0 while that event still waits in
        // the queue. On a timeout the assertion leaves this method only: the test is marked
        // failed, but its caller goes on.
        ASSERT_TRUE(waitUntil([&] {
            QCoreApplication::sendPostedEvents();
            return bloc->runningCount() == 0;
        }));
    }
    // Returns the states in order, including those of the follow-up events that settle lets
    // through. Not for a test that holds an answer, since the wait would run out.
    std::vector<ObjectCreateState> run(ObjectCreateEvent event)
    {
        StateRecorder<ObjectCreateBloc> states(*bloc);
        bloc->add(std::move(event));
        settle();
        return states.states();
    }
    // Has just the id, so a schema name seen later in the form must come from the site's list.
    static model::assets::ObjectSchema schemaWithId(const char *id)
    {
        model::assets::ObjectSchema schema;
        schema.id = QString::fromLatin1(id);
        return schema;
    }
    static model::assets::SchemaObjecttype type(const char *id, const char *name)
    {
        model::assets::SchemaObjecttype made;
        made.id = QString::fromLatin1(id);
        made.name = QString::fromLatin1(name);
        return made;
    }
    // The reference points into the component's current state, so take it again after each event.
    // In any other state the test is marked failed and an empty form comes back, which lets the
    // remaining checks run without a bad access.
    const ObjectCreateLoaded &loaded() const
    {
        // Static, as the method returns a reference that must outlive the call.
        static const ObjectCreateLoaded none;
        const auto *shown = std::get_if<ObjectCreateLoaded>(&bloc->state());
        EXPECT_TRUE(shown) << "state " << bloc->state().index();
        return shown ? *shown : none;
    }
    QStringList labels() const
    {
        QStringList shown;
        for (const FieldModelPtr &field : loaded().attributeFields)
            shown << field->getLabelText();
        return shown;
    }
    // Each item must be an object with a string "name"; anything else throws and ends the test.
    static QStringList itemNames(const MainFieldsInterface &field)
    {
        QStringList names;
        for (const boost::json::value &item : field.items)
            names << QString::fromStdString(std::string(item.at("name").as_string()));
        return names;
    }
    /// Picks the item of the top field with this name, as its sheet does.
    void pickTop(std::size_t position, const QString &name)
    {
        // The schema is at position 0 and the type at 1. The type's field exists only while a
        // schema is chosen, and a position that isn't shown throws. The local pointer keeps the
        // field alive while the pick makes the component rebuild the form.
        auto field = std::dynamic_pointer_cast<SelectFieldModel>(loaded().topFields.at(position));
        for (const boost::json::value &item : field->items)
            if (QString::fromStdString(std::string(item.at("name").as_string())) == name)
                SelectValueRule::pick(*field, PickerItem(item), cloud(), session.site);
        // A schema's pick loads its types and a type's pick loads its attributes, so the form is
        // complete on return.
        settle();
    }
    // The label must be one the form shows: a missing one is recorded as a failure and gives null.
    // Ask again after the form is rebuilt, as the fields may be new objects.
    FieldModelPtr fieldNamed(const QString &label) const
    {
        for (const FieldModelPtr &field : loaded().attributeFields)
            if (field->getLabelText() == label)
                return field;
        ADD_FAILURE() << "no field " << label.toStdString();
        return nullptr;
    }
    // Each request as "METHOD /rest", in the order the site got it, so one expected list serves
    // both deployments. Requests outside the Assets prefix are left out.
    QStringList assetPaths() const
    {
        QStringList paths;
        for (const auto &request : jira->requests())
            if (request.path.startsWith(prefix()))
                paths << QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path.mid(prefix().size());
        return paths;
    }
    // Reads the object from the site with its own calls, independent of the component, and gives
    // an empty list if that fails. The read itself lands in the request log.
    QList<model::assets::details::Attributes> currentValues(const QString &objectId)
    {
        AssetApiCalls calls(*api);
        const auto details = testing_support::await(calls.getAssetDetails(workspace(), objectId));
        if (!details || details->isError() || !details->value())
            return {};
        return details->value()->attributes.value_or(QList<model::assets::details::Attributes>());
    }
    // Opens the form on laptop 1001 with the values the site holds. The log is cleared at the end,
    // so a test counts just what its edit sends.
    void startEdit()
    {
        model::assets::AssetObject laptop;
        laptop.id = QStringLiteral("1001");
        laptop.name = QStringLiteral("Laptop 1");
        // In order: the workspace, the schema, the type, the object's present values, the flag for
        // an edit and the object edited.
        run(GetSchemas{workspace(), schemaWithId("3"), type("23", "Laptop"), currentValues(QStringLiteral("1001")), true, laptop});
        jira->clearRequests();
    }
    // Refuses the next matching request with status 400 and the given body, then lets later ones
    // through. A test can so refuse, check and send again with another refusal.
    void refuse(const QByteArray &method, const QString &suffix, const char *body)
    {
        jira->addFault(method, prefix() + suffix, Fault::answer(FakeResponse::json(body, 400)).times(1));
    }

    ManualClock clock;
    TestSession session;
    TestDates dates;
    RecordingFieldAnalytics analytics;
    RecordingHost hosts;
    std::unique_ptr<SearchApiCalls> searches;
    std::unique_ptr<IssueLinksApiCalls> issueLinks;
    std::unique_ptr<ElementConnectApiCalls> elementConnect;
    // Declared last and so destroyed first, before the services and recorders it works with.
    BlocPtr<ObjectCreateBloc> bloc;
};

// The ten attributes shown for the type Laptop, in form order.
const QStringList kLaptopFields{"Name", "Serial", "Cost", "Active", "Purchased", "Owner", "User", "Group", "Project", "Status"};

TEST_P(ObjectCreateBlocTest, APreselectedSchemaAndTypeLoadTheirFieldsInOrder)
{
    EXPECT_TRUE(std::holds_alternative<ObjectCreateInitial>(bloc->state()));
    const auto states = run(GetSchemas{workspace(), schemaWithId("3"), type("23", "Laptop"), {}, false, std::nullopt});
    ASSERT_FALSE(states.empty());
    EXPECT_TRUE(std::holds_alternative<ObjectCreateLoading>(states.front()));
    // The deployments name the list of types differently; the steps around it are the same.
    const QStringList typesPath{cloud() ? QStringLiteral("GET /objectschema/3/objecttypes") : QStringLiteral("GET /objectschema/3/objecttypes/flat")};
    // Compares the whole list, so an extra request or another order fails too: the schemas, then
    // the types of schema 3, then the attributes of type 23.
    EXPECT_EQ(assetPaths(), QStringList({QStringLiteral("GET /objectschema/list"), typesPath.first(),
                                         QStringLiteral("GET /objecttype/23/attributes")}))
        << assetPaths().join(", ").toStdString();

    // No event is sent below, so this reference holds to the end of the test.
    const ObjectCreateLoaded &form = loaded();
    ASSERT_EQ(form.topFields.size(), 2u);
    EXPECT_EQ(form.topFields[0]->getDisplayValue()->value, QStringLiteral("IT Assets")) << "the schema named from the list";
    EXPECT_EQ(form.topFields[1]->getDisplayValue()->value, QStringLiteral("Laptop"));
    EXPECT_EQ(itemNames(*form.topFields[0]), QStringList({"IT Assets", "HR Assets"}));
    EXPECT_EQ(labels(), kLaptopFields) << "the repository is neither shown nor sent";
    EXPECT_FALSE(form.busy);
    EXPECT_FALSE(form.outcome);
    for (const FieldModelPtr &field : form.attributeFields)
        EXPECT_EQ(field->screensType, ScreensEnum::ObjectCreateScreen);
    EXPECT_TRUE(fieldNamed(QStringLiteral("Name"))->getIsRequired());
    // Two top fields and ten attributes.
    EXPECT_TRUE(bloc->shownFields().size() == 12u) << "the schema and type, then the attributes";
}

TEST_P(ObjectCreateBlocTest, ChoosingASchemaThenATypeBuildsTheFormAndAnotherSchemaForgetsTheType)
{
    // Nothing is preselected, so the load ends after the list of schemas.
    run(GetSchemas{workspace(), std::nullopt, std::nullopt, {}, false, std::nullopt});
    ASSERT_EQ(loaded().topFields.size(), 1u) << "only the schema until one is chosen";
    EXPECT_TRUE(loaded().attributeFields.empty());

    pickTop(0, QStringLiteral("IT Assets"));
    ASSERT_EQ(loaded().topFields.size(), 2u);
    const QStringList types = itemNames(*loaded().topFields[1]);
    EXPECT_TRUE(types.contains(QStringLiteral("Laptop")));
    EXPECT_FALSE(types.contains(QStringLiteral("Hardware"))) << "no abstract type is offered, on either deployment";

    pickTop(1, QStringLiteral("Monitor"));
    // This type has a single attribute, which makes it easy to tell from the laptop's ten.
    EXPECT_EQ(labels(), QStringList({"Name"}));

    pickTop(0, QStringLiteral("HR Assets"));
    ASSERT_EQ(loaded().topFields.size(), 2u);
    EXPECT_EQ(itemNames(*loaded().topFields[1]), QStringList({"Employee"}));
    // The type field is there again, but for the new schema, so the earlier choice must not show
    // in it.
    EXPECT_TRUE(loaded().topFields[1]->getDisplayValue()->value != QStringLiteral("Monitor"));
    EXPECT_TRUE(loaded().attributeFields.empty()) << "the old schema's type and fields are gone";

    // Clearing the schema drops the type field too.
    loaded().topFields[0]->clearValue();
    // The clearing reaches the component as an event, so the form changes only once it has
    // settled.
    settle();
    EXPECT_EQ(loaded().topFields.size(), 1u);
}

TEST_P(ObjectCreateBlocTest, AnOlderTypesLateAnswerIsDropped)
{
    run(GetSchemas{workspace(), schemaWithId("3"), std::nullopt, {}, false, std::nullopt});
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Holds the laptop's attributes alone. The monitor's have another path and are answered at
    // once, which makes the older request finish last.
    jira->addFault("GET", prefix() + "/objecttype/23/attributes", Fault::normal().heldBy(hold));
    auto typeField = std::dynamic_pointer_cast<SelectFieldModel>(loaded().topFields.at(1));
    // Picked by hand because pickTop settles after each pick and would wait for the held answer.
    for (const char *name : {"Laptop", "Monitor"}) {
        for (const boost::json::value &item : typeField->items)
            if (item.at("name").as_string() == name)
                SelectValueRule::pick(*typeField, PickerItem(item), cloud(), session.site);
        // Hands the pick to the component before the next one, so the laptop's request really is
        // the older.
        QCoreApplication::sendPostedEvents();
    }
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    // The monitor's form must be in place before the release, or its later arrival could hide a
    // wrongly accepted laptop answer.
    ASSERT_TRUE(waitUntil([&] { return labels() == QStringList({"Name"}); }));
    hold->release();
    settle();
    // Had the late answer been taken, the ten laptop labels would stand here.
    EXPECT_EQ(labels(), QStringList({"Name"})) << "the laptop's fields arrived after the monitor's";
    EXPECT_FALSE(loaded().busy);
}

TEST_P(ObjectCreateBlocTest, AFailedStepShowsItsError)
{
    // Fails the last of the three loads; the second half of the test fails the first of them.
    jira->addFault("GET", prefix() + "/objecttype/23/attributes",
                   Fault::answer(FakeResponse::jiraError(500, QStringLiteral("Attributes are down"))));
    run(GetSchemas{workspace(), schemaWithId("3"), type("23", "Laptop"), {}, false, std::nullopt});
    const auto *error = std::get_if<ObjectCreateLoadingError>(&bloc->state());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, QStringLiteral("Attributes are down"));

    jira->addFault("GET", prefix() + "/objectschema/list", Fault::answer(FakeResponse::jiraError(403, QStringLiteral("No Assets"))));
    // Sent to the same component, which must start again from an error state and replace the old
    // message with the new one.
    run(GetSchemas{workspace(), std::nullopt, std::nullopt, {}, false, std::nullopt});
    ASSERT_TRUE(std::holds_alternative<ObjectCreateLoadingError>(bloc->state()));
    EXPECT_EQ(std::get<ObjectCreateLoadingError>(bloc->state()).message, QStringLiteral("No Assets"));
}

TEST_P(ObjectCreateBlocTest, ACreateSendsTheValuesOnceAndOffersTheNewObject)
{
    run(GetSchemas{workspace(), schemaWithId("3"), type("23", "Laptop"), {}, false, std::nullopt});
    fieldNamed(QStringLiteral("Name"))->setServerValue(boost::json::value("Laptop 99"));
    fieldNamed(QStringLiteral("Cost"))->setServerValue(boost::json::value(1200));
    // Drops the form's loading requests from the log.
    jira->clearRequests();
    // Both events are added before either is handled, like a quick double tap. Settling in between
    // would let the first create finish and make the second a send of its own.
    bloc->add(CreateObject{});
    bloc->add(CreateObject{});
    settle();
    const auto creates = jira->requestsTo(prefix() + "/object/create");
    ASSERT_EQ(creates.size(), 1) << "two taps, one object";
    // Attributes left empty are not sent: of the ten, just Name (134) and Cost (136) appear. The
    // cost goes as the number 1200, not as a string.
    EXPECT_EQ(boost::json::serialize(bodyOf(creates.first())),
              R"({"objectTypeId":"23","attributes":[{"objectTypeAttributeId":"134","objectAttributeValues":[{"value":"Laptop 99"}]},)"
              R"({"objectTypeAttributeId":"136","objectAttributeValues":[{"value":1200}]}]})");

    const ObjectCreateLoaded &form = loaded();
    ASSERT_TRUE(form.outcome);
    EXPECT_EQ(form.outcome->kind, SendOutcome::Kind::Created);
    ASSERT_TRUE(form.outcome->created);
    EXPECT_EQ(form.outcome->created->name, QStringLiteral("Laptop 99"));
    EXPECT_EQ(form.outcome->created->objectKey, QStringLiteral("ITSM-3000"));
    EXPECT_EQ(form.outcome->workspaceId, workspace()) << "Data Center opens it without a workspace";
    // The outcome carries the whole schema, named from the list, although the form was opened with
    // the id alone.
    EXPECT_EQ(form.outcome->schema.name, QStringLiteral("IT Assets"));
    EXPECT_FALSE(fieldNamed(QStringLiteral("Name"))->getServerValue()) << "the form is emptied for the next object";
    EXPECT_FALSE(form.busy);
}

TEST_P(ObjectCreateBlocTest, TheFormsProblemsAndTheSitesRefusalSendNothingMore)
{
    run(GetSchemas{workspace(), schemaWithId("3"), type("23", "Laptop"), {}, false, std::nullopt});
    jira->clearRequests();
    // The text model is needed to enter raw text as a person types it, here one that is no number.
    const auto cost = std::dynamic_pointer_cast<CreateTextFieldModel>(fieldNamed(QStringLiteral("Cost")));
    cost->setText(QStringLiteral("12x"));
    run(CreateObject{});
    ASSERT_TRUE(loaded().outcome);
    EXPECT_EQ(loaded().outcome->kind, SendOutcome::Kind::Problems);
    // All problems are gathered into one message, joined by commas, rather than stopping at the
    // first.
    EXPECT_EQ(loaded().outcome->text, QStringLiteral("Attribute : Name is required, Attribute 'Cost' is not a number"));
    EXPECT_TRUE(jira->requestsTo(prefix() + "/object/create").isEmpty());

    // With the cost emptied and the name set, the form passes its own checks and the next send
    // reaches the site.
    cost->clearValue();
    fieldNamed(QStringLiteral("Name"))->setServerValue(boost::json::value("Laptop 1"));
    // The refusal names two attributes, but Serial's message is empty and so adds nothing to the
    // text shown.
    refuse("POST", "/object/create", R"({"errorMessages":[],"errors":{"Name":"Name must be unique","Serial":""}})");
    // Copied as a number, because the state it is read from is replaced by the send below.
    const quint64 before = loaded().serial;
    run(CreateObject{});
    ASSERT_TRUE(loaded().outcome);
    EXPECT_GT(loaded().serial, before) << "each outcome is shown once";
    EXPECT_EQ(loaded().outcome->kind, SendOutcome::Kind::Failed);
    EXPECT_EQ(loaded().outcome->text, QStringLiteral("Name must be unique"));
    EXPECT_TRUE(fieldNamed(QStringLiteral("Name"))->getServerValue()) << "the form keeps what was typed";

    // The refusal fills errorMessages and has no errors by attribute, and the form then shows its
    // general text instead of "Nope". The name kept from the last try lets this send get past the
    // form's checks.
    refuse("POST", "/object/create", R"({"errorMessages":["Nope"]})");
    run(CreateObject{});
    EXPECT_EQ(loaded().outcome->text, QStringLiteral("Cannot create object"));
}

TEST_P(ObjectCreateBlocTest, AnEditSendsOnlyTheChangedAttribute)
{
    startEdit();
    EXPECT_TRUE(bloc->isEdit());
    // A create would show 12 fields; an edit leaves out the two top ones.
    EXPECT_EQ(bloc->shownFields().size(), 10u) << "the schema and type stay hidden";
    // The values handed over as the form opened are already in the fields, which is what an edit
    // is compared with.
    EXPECT_EQ(fieldNamed(QStringLiteral("Serial"))->getServerValue(), boost::json::value("SN-1"));
    EXPECT_EQ(fieldNamed(QStringLiteral("Owner"))->getDisplayValue()->value, QStringLiteral("Bob"));
    fieldNamed(QStringLiteral("Serial"))->setServerValue(boost::json::value("SN-1-B"));
    run(CreateObject{});
    // Taken before the site is read again below, as that read is a request too.
    const auto edits = jira->requestsTo(prefix() + "/object/1001");
    ASSERT_EQ(edits.size(), 1);
    EXPECT_EQ(edits.first().method, "PUT");
    // Nine of the ten attributes hold what the site has and are left out, so the edit can't
    // overwrite them.
    EXPECT_EQ(boost::json::serialize(bodyOf(edits.first())),
              R"({"objectTypeId":"23","attributes":[{"objectTypeAttributeId":"135","objectAttributeValues":[{"value":"SN-1-B"}]}]})");
    ASSERT_TRUE(loaded().outcome);
    EXPECT_EQ(loaded().outcome->kind, SendOutcome::Kind::Edited);
    EXPECT_EQ(loaded().outcome->text, QStringLiteral("Object edited successfully"));

    bool serialChanged = false;
    // Looks at the site rather than the form, so the edit is known to have been stored.
    for (const auto &attribute : currentValues(QStringLiteral("1001")))
        if (attribute.objectTypeAttribute && attribute.objectTypeAttribute->name == QStringLiteral("Serial"))
            serialChanged = attribute.objectAttributeValues && attribute.objectAttributeValues->first().value == QStringLiteral("SN-1-B");
    EXPECT_TRUE(serialChanged) << "the site holds the new serial";
}

TEST_P(ObjectCreateBlocTest, ARefusedEditKeepsTheFormWithTheSitesMessage)
{
    startEdit();
    fieldNamed(QStringLiteral("Cost"))->setServerValue(boost::json::value(5000));
    // Unlike the next refusal, this one has a message for an attribute, and that message is shown
    // as it is.
    refuse("PUT", "/object/1001", R"({"errorMessages":[],"errors":{"Cost":"Cost must be a whole number"}})");
    run(CreateObject{});
    ASSERT_TRUE(loaded().outcome);
    EXPECT_EQ(loaded().outcome->kind, SendOutcome::Kind::Failed);
    EXPECT_EQ(loaded().outcome->text, QStringLiteral("Cost must be a whole number"));
    EXPECT_EQ(loaded().attributeFields.size(), 10u);

    // A refusal without any message falls back to the general text for an edit, which differs from
    // that of a create. The changed cost is still in the form and is sent again.
    refuse("PUT", "/object/1001", R"({})");
    run(CreateObject{});
    EXPECT_EQ(loaded().outcome->text, QStringLiteral("Cannot Edit object"));
}

TEST_P(ObjectCreateBlocTest, AViewsChangeReplacesTheFieldAtItsShownPosition)
{
    run(GetSchemas{workspace(), schemaWithId("3"), type("23", "Laptop"), {}, false, std::nullopt});
    // Kept as a pointer, because the checks below compare which field object stands in the form.
    const FieldModelPtr name = loaded().attributeFields.at(0);
    // Has the same id and label as the field it replaces, so labels could not tell the two apart.
    const auto replacement = std::make_shared<CreateTextFieldModel>(QStringLiteral("134"), FieldBasics::labelled(QStringLiteral("Name")),
                                                                    CreateTextFieldSettings{});
    // The position is a valid one, so it is the screen alone that makes the component ignore this
    // change.
    bloc->fieldUpdated(ScreensEnum::EditScreen, 2, replacement);
    settle();
    EXPECT_EQ(loaded().attributeFields.at(0), name) << "another form's change";
    // Positions count the fields as shown: 0 is the schema, 1 the type, and the attributes start
    // at 2.
    bloc->fieldUpdated(ScreensEnum::ObjectCreateScreen, 1, replacement);
    settle();
    EXPECT_EQ(loaded().attributeFields.at(0), name) << "the type's row reports through its rule";
    EXPECT_NE(loaded().topFields.at(0), replacement);
    // Position 2 less the two top fields is attribute 0, the Name.
    bloc->fieldUpdated(ScreensEnum::ObjectCreateScreen, 2, replacement);
    settle();
    EXPECT_EQ(loaded().attributeFields.at(0), replacement) << "the schema and type are shown above it";
    // Hands out the fields by the same shown positions, and an empty list for a screen that isn't
    // this form's.
    EXPECT_EQ(bloc->formModels(ScreensEnum::ObjectCreateScreen).at(2), replacement);
    EXPECT_TRUE(bloc->formModels(ScreensEnum::EditScreen).empty());
}

TEST_P(ObjectCreateBlocTest, ClearingEmptiesTheValuesOrDropsTheAttributeFields)
{
    run(GetSchemas{workspace(), schemaWithId("3"), type("23", "Laptop"), {}, false, std::nullopt});
    fieldNamed(QStringLiteral("Serial"))->setServerValue(boost::json::value("SN-9"));
    // With true the values go and the fields stay; with false, further down, the attribute fields
    // themselves go.
    run(ClearFields{true});
    EXPECT_EQ(labels(), kLaptopFields) << "the fields stay";
    EXPECT_FALSE(fieldNamed(QStringLiteral("Serial"))->getServerValue());

    run(ClearFields{false});
    EXPECT_TRUE(loaded().attributeFields.empty());
    EXPECT_EQ(loaded().topFields.size(), 2u) << "the schema and type stay chosen";
}

TEST_P(ObjectCreateBlocTest, AnEditOpensAMultipleChoiceWithItsValuesAndSendsItOnlyWhenChanged)
{
    // Replaces the type's attributes with a single one, whose maximum of -1 opens it as a multiple
    // choice here.
    jira->addFault("GET", prefix() + "/objecttype/23/attributes",
                   Fault::answer(FakeResponse::json(R"([{"id":"141","name":"Groups","type":4,"editable":true,)"
                                                    R"("minimumCardinality":0,"maximumCardinality":-1}])")));
    // The object's present value for that attribute: two groups, each with its name.
    const auto groups = model::assets::details::Attributes::fromJson(boost::json::parse(
        R"({"objectTypeAttributeId":"141","objectAttributeValues":[{"value":"admins","group":{"name":"admins"}},)"
        R"({"value":"staff","group":{"name":"staff"}}]})"));
    model::assets::AssetObject laptop;
    laptop.id = QStringLiteral("1001");
    run(GetSchemas{workspace(), schemaWithId("3"), type("23", "Laptop"), {groups}, true, laptop});
    // The cast gives null for a single choice, so the assertion also proves which kind of field
    // was built.
    auto field = std::dynamic_pointer_cast<MultiSelectFieldModel>(fieldNamed(QStringLiteral("Groups")));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->selection.size(), 2u) << "the object's groups are chosen as the form opens";

    // The view starts the field as the component did; an unchanged choice is not sent again.
    MultiSelectValueRule::start(*field, cloud());
    jira->clearRequests();
    run(CreateObject{});
    const auto edits = jira->requestsTo(prefix() + "/object/1001");
    ASSERT_EQ(edits.size(), 1);
    // The edit is still sent, but with an empty list of attributes. Starting the field a second
    // time must not make its two groups count as changed.
    EXPECT_EQ(boost::json::serialize(bodyOf(edits.first())), R"({"objectTypeId":"23","attributes":[]})");
}

TEST_P(ObjectCreateBlocTest, ClosedWhileTheSiteHoldsTheAnswer)
{
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Holds the last of the three loads, so the component is closed in the middle of its chain of
    // requests.
    jira->addFault("GET", prefix() + "/objecttype/23/attributes", Fault::normal().heldBy(hold));
    bloc->add(GetSchemas{workspace(), schemaWithId("3"), type("23", "Laptop"), {}, false, std::nullopt});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    bloc.reset();
    hold->release();
    // The released answer finds its component closed; the count reaches 0 once the work left over
    // from it has ended.
    ASSERT_TRUE(waitUntil([&] { return BlocBase::endingCount() == 0; }));
}

TRELLIQ_BOTH_DEPLOYMENTS(ObjectCreateBlocTest);

} // namespace object_create_bloc_test
