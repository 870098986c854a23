/*
 * Builds a Jira form's list of field models from issue metadata, one field after the other, and
 * hands the finished list to the form's host. showScreenFields starts the build and getJiraFields
 * runs it: location services and the optional link preset come first, then the metadata and the
 * Elements Connect configurations, then the fields in screen or metadata order. Each field goes to
 * a builder chosen by its schema key, from a special case, the add-on table or the dispatch table.
 * The builders share m_fieldModels, so the order in which they finish is the order of the form;
 * that is why fields are awaited in turn and not started together.
 */
#include "core_widgets/fields/builders/handle_fields_screen.h"

#include "core/bloc/next_turn.h"
#include "core/bloc/on_worker.h"
#include "core/bloc/release_off_thread.h"
#include "core_widgets/fields/builders/custom_field_type.h"
#include "core_widgets/fields/builders/element_connect_field.h"
#include "core_widgets/fields/builders/insight_field.h"
#include "core_widgets/fields/builders/location_fields.h"
#include "core_widgets/fields/builders/vlinks_field.h"
#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/skeletons/field_analytics.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "core_widgets/fields/skeletons/form_host.h"

#include "network/extensions/search/element_connect_api_calls.h"
#include "network/extensions/search/search_endpoints.h"
#include "network/extensions/service_desk/request_fields_endpoints.h"
#include "network/extensions/sprints/epics_endpoints.h"
#include "network/extensions/sprints/sprints_endpoints.h"
#include "network/extensions/users/users_endpoints.h"

#include <QLoggingCategory>

#include <vector>

namespace json = boost::json;
using model::field_meta::SingleIssueField;
using A = FieldApiTypeEnum;
using V = FieldValueTypeEnum;

Q_LOGGING_CATEGORY(fieldsScreenLog, "trelliq.fields.screen")

namespace {

// Gives a literal schema key the QString form the tables are keyed by. It adds no prefix, so
// system keys such as "workratio" go through it as well as add-on keys.
QString plugin(const char *key)
{
    return QString::fromLatin1(key);
}

// Jira names the search address in full; one given from the site's root is the site's.
QString autoCompleteUrl(const FieldContext &context, const SingleIssueField &field)
{
    // A field without a search address gives an empty string, which is returned as it is.
    // "/rest/users" gets the site's base address in front, while "//host/users" already names a
    // host and is left alone.
    const QString url = field.autoCompleteUrl.value_or(QString());
    return url.startsWith(QLatin1Char('/')) && !url.startsWith(QLatin1String("//")) ? context.session.baseUrl() + url : url;
}

// Tells whether a "people" field takes several users, from "configuration" and "isMulti" in its
// schema. Each level is tested before it is opened, because the get_ accessors require the value
// to be of that kind.
bool isMultiPeople(const SingleIssueField &field)
{
    const json::value &schema = field.schema();
    if (!schema.is_object())
        return false;
    const json::value *configuration = schema.get_object().if_contains("configuration");
    const json::value *multi = configuration && configuration->is_object()
        ? configuration->get_object().if_contains("isMulti")
        : nullptr;
    // Only a JSON true counts: a missing "isMulti", the text "true" or the number 1 all give the
    // single picker.
    return multi && multi->is_bool() && multi->get_bool();
}

// The request-type list of the metadata's issue type: its "id" when it is a map, else itself.
QString issueTypesPart(const SingleIssueField &field)
{
    const json::value &issuetypes = field.issuetypes();
    if (issuetypes.is_object())
        if (const json::value *id = issuetypes.get_object().if_contains("id"))
            return ValueText::textOf(*id);
    // A map without an "id" also ends up here, so the text is then made from the whole map.
    return ValueText::textOf(issuetypes);
}

} // namespace

// Names the add-on fields that need their own field classes instead of a plain builder.
// buildFields looks here before the dispatch table, so a key put in both tables would be built
// from this one. Several keys may share a kind when only the search behind them is the same.
const QHash<QString, HandleFieldsScreen::AddOnKind> &HandleFieldsScreen::addOnKinds()
{
    static const QHash<QString, AddOnKind> kinds{
        {plugin("net.veniture.jira.vLinks:vLinks-single-cf"), AddOnKind::VlinksSingle},
        {plugin("net.veniture.jira.vLinks:vLinks-multi-cf"), AddOnKind::VlinksMulti},
        {plugin("com.atlassian.jira.plugins.cmdb:cmdb-object-cftype"), AddOnKind::AssetsCloud},
        {plugin("com.riadalabs.jira.plugins.insight:rlabs-customfield-object-reference-multi"),
         AddOnKind::AssetsReferenceMulti},
        {plugin("com.riadalabs.jira.plugins.insight:rlabs-customfield-object-multi"), AddOnKind::AssetsDeprecatedObject},
        {plugin("com.riadalabs.jira.plugins.insight:rlabs-customfield-object"), AddOnKind::AssetsDeprecatedObject},
        {plugin("com.riadalabs.jira.plugins.insight:rlabs-customfield-default-object"), AddOnKind::AssetsObject},
        {plugin("com.riadalabs.jira.plugins.insight:rlabs-customfield-object-reference"), AddOnKind::AssetsObject},
    };
    return kinds;
}

// Members are initialised in the order the class declares them, not in the order written here.
// m_builders is made from m_input and m_fieldModels, so both must stay declared before it; input
// itself has been moved from by then, which is why the values are read from m_input. The context
// holds references, so the services must outlive this object.
HandleFieldsScreen::HandleFieldsScreen(FieldsScreenInput input, FieldContext context)
    : m_input(std::move(input))
    , m_context(context)
    , m_builders(context, m_input.prefillValues, m_fieldModels, m_input.projectId)
{
}

// A build that ran to its end has already called formBuilt in getJiraFields, so the location
// fields get the call a second time here. For a build that was dropped halfway this is the only
// call.
HandleFieldsScreen::~HandleFieldsScreen()
{
    // The location fields may still report after the builder is gone.
    if (m_locationFields)
        m_locationFields->formBuilt();
}

QCoro::Task<> HandleFieldsScreen::prepareLocationFields()
{
    // Without a location service m_locationFields stays empty, and the later formBuilt calls test
    // for that.
    if (!m_context.location)
        co_return;
    const QList<json::object> entries = co_await m_context.location->locationFields();
    const std::optional<LocationFields::Config> config = LocationFields::configOf(entries);
    if (!config)
        co_return;
    LocationFields::Services services{*m_context.location, m_context.session, m_context.analytics, m_context.host};
    // The location fields get the same model list the builders fill, and a flag that is true when
    // the form starts with existing values. Ownership is shared because the models' actions can
    // still need the object after this builder is destroyed.
    m_locationFields = std::make_shared<LocationFields>(services, *config, m_input.screensType,
                                                        !m_input.prefillValues.empty(), m_fieldModels);
    // The builders learn of the location fields before the first field is built, since
    // getJiraFields awaits this method ahead of everything else.
    m_builders.setLocationFields(m_locationFields);
    m_locationFields->prepare();
}

QString HandleFieldsScreen::baseUrl() const
{
    return m_context.session.baseUrl();
}

// Makes the group search address for the session's deployment. The single group picker passes its
// own field id; the multi group picker passes none, and the search then depends on the project and
// issue type alone.
QString HandleFieldsScreen::groupPickerUrl(const std::optional<QString> &fieldId) const
{
    const EnvironmentType environment =
        m_context.session.isCloud() ? EnvironmentType::cloud : EnvironmentType::dataCenter;
    UsersEndpointValues values;
    values.fieldId = fieldId;
    values.issueTypeId = m_input.issueTypeId;
    values.projectId = m_input.projectId;
    return getStringPresentation(UsersEndpoints::getGroupPicker, baseUrl(), environment, values);
}

// Maps a schema key to the function that builds it. The table is made once and shared by all
// instances, so an entry must take the screen as its argument s and must not capture one. Entries
// return nothing and cannot be awaited; a kind that has to wait for an answer belongs in
// buildFields or buildAddOnField. Inserting a key twice keeps the later entry.
const QHash<QString, HandleFieldsScreen::Builder> &HandleFieldsScreen::dispatchTable()
{
    static const QHash<QString, Builder> table = [] {
        QHash<QString, Builder> t;
        // These helpers return builders that hold their options by copy, because the builders live
        // in the static table long after the helper's arguments are gone.
        const auto select = [](ChoiceOptions options = {}) {
            return [options](HandleFieldsScreen &s, const SingleIssueField &f) { s.m_builders.selectType(f, options); };
        };
        const auto multi = [](ChoiceOptions options = {}) {
            return [options](HandleFieldsScreen &s, const SingleIssueField &f) {
                s.m_builders.multiSelectType(f, options);
            };
        };
        // The flags are "is a number" and then "may have a fraction": (true, false) is a whole
        // number, (true, true) a decimal one and (false, false) plain text.
        const auto string = [](bool isNumber, bool isFloat) {
            return [isNumber, isFloat](HandleFieldsScreen &s, const SingleIssueField &f) {
                s.m_builders.stringType(f, isNumber, isFloat);
            };
        };
        const auto date = [](bool withTime) {
            return [withTime](HandleFieldsScreen &s, const SingleIssueField &f) { s.m_builders.dateType(f, withTime); };
        };
        // Wraps a builder so that it does nothing on a transition screen. The key is still found
        // in the table, so the field is left out quietly. buildAddOnField applies the same rule to
        // the other vLinks kinds.
        const auto notOnTransition = [](Builder builder) {
            return [builder](HandleFieldsScreen &s, const SingleIssueField &f) {
                if (s.m_input.screensType != ScreensEnum::TransitionFieldsScreens)
                    builder(s, f);
            };
        };

        for (const QString &key : {QStringLiteral("resolution"), QStringLiteral("security"), QStringLiteral("priority"),
                                   plugin("com.googlecode.jira-suite-utilities:locationselect"),
                                   plugin("com.deniz.jira.customfields:single-select"), jiraCustomFieldType("project"),
                                   jiraCustomFieldType("select"), jiraCustomFieldType("radiobuttons"),
                                   plugin("com.deniz.jira.customfields:cf-radiobutton")})
            t.insert(key, select());
        // Designated initialisers must follow the order in which ChoiceOptions declares its
        // members, so keep the order used in these entries when adding an option; members not
        // named keep their defaults.
        t.insert(jiraCustomFieldType("version"), select({.apiType = A::GetVersions}));
        t.insert(plugin("com.sourcesense.jira.plugin.cascadingselect:multi-level-cascading-select"),
                 [](HandleFieldsScreen &s, const SingleIssueField &f) {
                     s.m_context.analytics.logEvent(QStringLiteral("multiLevelsCascadeCreatePageField"));
                     s.m_builders.multiLevelCascadeType(f);
                 });
        t.insert(plugin("com.atlassian.plugins.atlassian-connect-plugin:net.veniture.jira.vLinks__native-field-vLinks-4th4d6"),
                 notOnTransition(select({.valueType = V::StringValue})));
        t.insert(plugin("com.atlassian.plugins.atlassian-connect-plugin:net.veniture.jira.vLinks__native-field-vLinks-UEkPt0"),
                 notOnTransition(multi({.valueType = V::VLinkValue})));
        for (const char *key : {"com.atlassian.plugins.atlassian-connect-plugin:io.tempo.jira__team",
                                "com.atlassian.plugins.atlassian-connect-plugin:io.tempo.jira__account"})
            t.insert(plugin(key), select({.valueType = V::IntegerValue}));
        t.insert(plugin("com.tempoplugin.tempo-accounts:accounts.customfield"),
                 select({.apiType = A::GetAccounts, .valueType = V::StringValue, .localSearch = false}));
        t.insert(plugin("com.tempoplugin.tempo-teams:team.customfield"),
                 select({.apiType = A::GetTeams, .valueType = V::StringValue, .localSearch = false}));
        // The field is replaced by one that offers exactly two choices, "on" and "off", each with
        // the same text as value and id, and is then built as a switch over string values.
        t.insert(plugin("com.deniz.jira.customfields:cf-checkbox"), [](HandleFieldsScreen &s, const SingleIssueField &f) {
            const SingleIssueField onOff =
                f.offering({json::object{{"value", "on"}, {"id", "on"}}, json::object{{"value", "off"}, {"id", "off"}}});
            s.m_builders.selectType(onOff, {.apiType = A::Switch, .valueType = V::StringValue});
        });
        t.insert(plugin("com.keplertechnologies.SQLCustomfield:sql-customfield"),
                 select({.apiType = A::GetCustomFieldData, .valueType = V::StringValue}));
        // Entries that need an address work it out inside the lambda, when the field is built,
        // because the base address comes from the session of the screen at hand and not from the
        // shared table.
        t.insert(jiraCustomFieldType("userpicker"), [](HandleFieldsScreen &s, const SingleIssueField &f) {
            s.m_builders.selectType(f, {.apiType = A::GetCustomUser, .valueType = V::User, .localSearch = false,
                                        .url = autoCompleteUrl(s.m_context, f)});
        });
        // One schema key covers both forms of this field, so the schema's configuration picks
        // between them. The value kind differs too: V::User for the multi picker, V::People for
        // the single one.
        t.insert(jiraCustomFieldType("people"), [](HandleFieldsScreen &s, const SingleIssueField &f) {
            if (isMultiPeople(f))
                s.m_builders.multiUserPickerType(A::GetCustomUser, f, autoCompleteUrl(s.m_context, f), V::User);
            else
                s.m_builders.selectType(f, {.apiType = A::GetCustomUser, .valueType = V::People, .localSearch = false,
                                            .url = autoCompleteUrl(s.m_context, f)});
        });
        t.insert(jiraCustomFieldType("multiuserpicker"), [](HandleFieldsScreen &s, const SingleIssueField &f) {
            // The choice rests on the field's display name, compared exactly and with case. A
            // field called "approvers" or given another name gets the ordinary user values.
            const V kind = f.name == QLatin1String("Approvers") ? V::CheckBox : V::User;
            s.m_builders.multiUserPickerType(A::GetUsers, f, autoCompleteUrl(s.m_context, f), kind);
        });
        t.insert(plugin("com.atlassian.servicedesk:sd-request-participants"),
                 [](HandleFieldsScreen &s, const SingleIssueField &f) {
                     // On Cloud the key is known but builds nothing, so the participants field
                     // appears on Data Center forms only.
                     if (s.m_context.session.isCloud())
                         return;
                     s.m_builders.multiUserPickerType(
                         A::GetCustomUser, f,
                         getStringPresentation(RequestFieldsEndpoints::getRequestParticipants, s.baseUrl(),
                                               s.m_input.projectId),
                         V::RequestParticipant);
                 });
        t.insert(plugin("com.atlassian.servicedesk:sd-customer-organizations"),
                 [](HandleFieldsScreen &s, const SingleIssueField &f) {
                     s.m_builders.multiUserPickerType(A::GetOrganization, f,
                                                      getStringPresentation(RequestFieldsEndpoints::getCustomerOrganizations,
                                                                            s.baseUrl(), s.m_input.projectId),
                                                      V::Organization);
                 });
        t.insert(jiraCustomFieldType("grouppicker"), [](HandleFieldsScreen &s, const SingleIssueField &f) {
            const QString url = s.groupPickerUrl(FieldBuilders::fieldIdOf(f));
            s.m_builders.selectType(f, {.apiType = A::GetGroups, .valueType = V::User, .localSearch = false, .url = url});
        });
        t.insert(jiraCustomFieldType("multigrouppicker"), [](HandleFieldsScreen &s, const SingleIssueField &f) {
            // The groups the form's own project and issue type may pick.
            const QString url = s.groupPickerUrl(std::nullopt);
            s.m_builders.multiSelectType(f, {.apiType = A::GetGroups, .valueType = V::User, .localSearch = false, .url = url});
        });
        // Both the epic link and the parent field use this search. Each entry keeps its own copy
        // of the lambda and adds its own condition: the epic link is left out for sub-tasks, the
        // parent is built on Cloud only.
        const auto epics = [](HandleFieldsScreen &s, const SingleIssueField &f) {
            s.m_builders.selectType(f, {.apiType = A::GetEpics, .valueType = V::StringValue, .localSearch = false,
                                        .url = getStringPresentation(EpicsEndpoints::getEpicPicker, s.baseUrl())});
        };
        t.insert(plugin("com.pyxis.greenhopper.jira:gh-epic-link"), [epics](HandleFieldsScreen &s, const SingleIssueField &f) {
            if (!s.m_input.isSubTask)
                epics(s, f);
        });
        t.insert(QStringLiteral("parent"), [epics](HandleFieldsScreen &s, const SingleIssueField &f) {
            if (s.m_context.session.isCloud())
                epics(s, f);
        });
        t.insert(plugin("com.pyxis.greenhopper.jira:gh-sprint"), [](HandleFieldsScreen &s, const SingleIssueField &f) {
            if (s.m_input.isSubTask)
                return;
            // The value kind follows the deployment: a sprint is handled as an integer on Cloud
            // and as a string on Data Center.
            s.m_builders.selectType(f, {.apiType = A::GetSprints,
                                        .valueType = s.m_context.session.isCloud() ? V::IntegerValue : V::StringValue,
                                        .fieldType = FieldType::Sprint, .localSearch = false,
                                        .url = getStringPresentation(SprintsEndpoints::getSprintPicker, s.baseUrl())});
        });
        // When the form already shows its own request-type choice, this field would offer the same
        // thing twice, so it is left out. Otherwise the list is fetched for the project and for
        // the issue type read from the field's metadata.
        t.insert(plugin("com.atlassian.servicedesk:vp-origin"), [](HandleFieldsScreen &s, const SingleIssueField &f) {
            if (s.m_input.hasRequestTypes)
                return;
            s.m_builders.selectType(f, {.apiType = A::GetRequestType, .valueType = V::CustomerRequest,
                                        .url = getStringPresentation(RequestFieldsEndpoints::getRequestTypes,
                                                                     s.baseUrl(), s.m_input.projectId,
                                                                     issueTypesPart(f))});
        });
        // The flag passed to date adds the time of day; the two day-only keys further down pass
        // false.
        for (const QString &key : {QStringLiteral("lastViewed"), QStringLiteral("resolutiondate"), QStringLiteral("updated"),
                                   QStringLiteral("created"), jiraCustomFieldType("datetime")})
            t.insert(key, date(true));
        for (const QString &key : {QStringLiteral("duedate"), jiraCustomFieldType("datepicker")})
            t.insert(key, date(false));
        for (const char *key : {"aggregatetimeoriginalestimate", "timeoriginalestimate", "timeestimate",
                                "aggregatetimeestimate", "timespent", "aggregatetimespent", "workratio"})
            t.insert(plugin(key), string(true, false));
        t.insert(jiraCustomFieldType("float"), string(true, true));
        for (const QString &key : {QStringLiteral("summary"), plugin("com.pyxis.greenhopper.jira:gh-epic-label"),
                                   plugin("com.pyxis.greenhopper.jira:gh-epic-status"),
                                   plugin("com.pyxis.greenhopper.jira:gh-epic-color"), jiraCustomFieldType("textfield"), jiraCustomFieldType("url"),
                                   plugin("ru.mail.jira.plugins.uniqueregexfield:unique-regex-cf"), jiraCustomFieldType("textarea")})
            t.insert(key, string(false, false));
        for (const char *key : {"description", "environment"})
            t.insert(plugin(key), [](HandleFieldsScreen &s, const SingleIssueField &f) { s.m_builders.markdownType(f); });
        for (const QString &key : {QStringLiteral("fixVersions"), QStringLiteral("versions"), QStringLiteral("components"),
                                   jiraCustomFieldType("multiversion"), jiraCustomFieldType("multiselect"),
                                   plugin("com.onresolve.jira.groovy.groovyrunner:scripted-field"),
                                   plugin("com.onresolve.jira.groovy.groovyrunner:jqlFunctionsCustomFieldType"),
                                   plugin("com.deniz.jira.customfields:multi-select")})
            t.insert(key, multi());
        // Differs from the plain multi-selects above only in the value kind, which is what marks
        // the choices as check boxes.
        t.insert(jiraCustomFieldType("multicheckboxes"), multi({.valueType = V::CheckBox}));
        for (const QString &key : {QStringLiteral("labels"), jiraCustomFieldType("labels")})
            t.insert(key, [](HandleFieldsScreen &s, const SingleIssueField &f) {
                QString url = autoCompleteUrl(s.m_context, f);
                // The address can carry the word null where a form has no issue yet. Each "/null"
                // is cut out, so "/labels/null/suggest?query=" becomes "/labels/suggest?query=".
                if (url.contains(QLatin1String("null")))
                    url.remove(QStringLiteral("/null"));
                s.m_builders.multiSelectType(f, {.apiType = A::GetLabels, .valueType = V::Labels,
                                                 .fieldType = FieldType::LabelField, .localSearch = false, .url = url});
            });
        t.insert(QStringLiteral("assignee"), [](HandleFieldsScreen &s, const SingleIssueField &f) {
            // Without an issue the search has to be narrowed by project instead. With the project
            // key "ABC", "issueKey=null" turns into "project=ABC"; an address that names a real
            // issue does not contain that text and stays unchanged.
            const QString url = autoCompleteUrl(s.m_context, f).replace(QStringLiteral("issueKey=null"),
                                                           QStringLiteral("project=") + s.m_input.projectKey);
            // The English text stands in when the session has no translation for the label.
            const QString label = s.m_context.session.translate(QStringLiteral("assignToMe"))
                                      .value_or(QStringLiteral("Assign to me"));
            s.m_builders.selectType(f, {.apiType = A::GetUsers, .valueType = V::User, .localSearch = false, .url = url,
                                        .needActionLabel = true, .actionLabelText = label});
        });
        for (const char *key : {"reporter", "raiseOnBehalfOf"})
            t.insert(plugin(key), [](HandleFieldsScreen &s, const SingleIssueField &f) {
                s.m_builders.selectType(f, {.apiType = A::GetUsers, .valueType = V::User, .localSearch = false,
                                            .url = autoCompleteUrl(s.m_context, f)});
            });
        t.insert(QStringLiteral("timetracking"),
                 [](HandleFieldsScreen &s, const SingleIssueField &f) { s.m_builders.timeTrackingField(f); });
        t.insert(jiraCustomFieldType("cascadingselect"),
                 [](HandleFieldsScreen &s, const SingleIssueField &f) { s.m_builders.cascadeSelectType(f); });
        return t;
    }();
    return table;
}

// Starts the build from whatever the input holds. A screen order with no fields in it behaves like
// no order at all: the metadata's own order is used. With neither an order nor metadata nothing
// happens and the host gets no event. Call it once per object, since nothing here empties
// m_fieldModels and a second call would add the fields again.
QCoro::Task<> HandleFieldsScreen::showScreenFields()
{
    if (m_input.fieldOrder) {
        QList<model::screen_order::Fields> fields =
            m_input.fieldOrder->fields.value_or(QList<model::screen_order::Fields>());
        QList<model::screen_order::SortedTabs> tabs =
            m_input.fieldOrder->sortedTabs.value_or(QList<model::screen_order::SortedTabs>());
        co_await getJiraFields(std::move(fields), std::move(tabs));
    } else if (m_input.createMeta) {
        co_await getJiraFields({}, {});
    }
}

// Reads the field descriptions of the first issue type of the first project. Missing metadata, or
// an empty level on the way down, gives an empty list and not an error, so the form is still
// finished and handed over.
QCoro::Task<QList<SingleIssueField>> HandleFieldsScreen::metadataFields() const
{
    // The conditional expression yields a copy of the optional list; binding it to a const
    // reference keeps that copy alive until the coroutine ends.
    const auto &projects = m_input.createMeta ? m_input.createMeta->projects : std::nullopt;
    if (!projects || projects->isEmpty() || !projects->front()->issuetypes || projects->front()->issuetypes->isEmpty())
        co_return {};
    const model::field_meta::IssueTypesFieldsPtr fields = projects->front()->issuetypes->front()->fields;
    if (!fields)
        co_return {};
    // Copied to a local so that describe captures the value and not this, and a worker running it
    // does not touch the screen object.
    const bool version9 = m_input.isVersion9OrUp;
    // The descriptions read the entries in place and share the metadata, which nothing writes
    // while the form is built; a very long list is read on a worker.
    const auto describe = [fields, version9] { return fields->sharedList(version9); };
    // This only estimates the work. Version 9 metadata keeps its entries in the array "values";
    // older metadata has one member per field. A missing or wrongly typed "values" counts as 0 and
    // takes the inline path, where describe still decides what the result is.
    const boost::json::value *values = fields->fields && version9 ? fields->fields->if_contains("values") : nullptr;
    const std::size_t count = !fields->fields ? 0
        : version9                           ? (values && values->is_array() ? values->get_array().size() : 0)
                                             : fields->fields->size();
    // The limit is inclusive: 1000 entries are read here, 1001 go to a worker.
    if (count <= std::size_t(kFieldsReadInline))
        co_return describe();
    auto described = onWorker(describe);
    co_return co_await std::move(described);
}

// Writes by hand an entry of the same shape as a metadata field, so the link preset can go through
// issueLinksField like a field that came from the server.
SingleIssueField HandleFieldsScreen::linkedIssuePresetField() const
{
    json::object entry{{"required", false},
                       {"fieldId", "issuelinks"},
                       {"schema", json::object{{"type", "array"}, {"items", "issuelinks"}, {"system", "issuelinks"}}},
                       {"name", "Linked Issues"},
                       {"key", "issuelinks"},
                       {"autoCompleteUrl",
                        // One search on both deployments: the preset is not narrowed to linkable projects.
                        getStringPresentation(IssuePickerEndpoints::getIssuePicker, baseUrl(), EnvironmentType::dataCenter,
                                              QStringLiteral("null"), QString())
                            .toStdString()},
                       {"hasDefaultValue", false},
                       {"operations", json::array{"add"}}};
    // The entry is handed over in a shared pointer because it must outlive this function along
    // with the field made from it.
    return SingleIssueField(std::make_shared<json::object>(std::move(entry)));
}

// Runs the whole build. Its steps depend on one another: the location fields must be known before
// a field is built, the preset must be added before the metadata's fields to stand first, and the
// Elements Connect configurations must be in place before the loops reach a field that reads them.
// The host is told last, when the list is complete.
QCoro::Task<> HandleFieldsScreen::getJiraFields(QList<model::screen_order::Fields> sortedFields,
                                             QList<model::screen_order::SortedTabs> sortedTabs)
{
    co_await prepareLocationFields();
    // A form opened to make a linked issue shows the link first, and the metadata's own link field not again.
    const bool linkPreset = m_input.prefillValues.contains("createLinkedIssue");
    if (linkPreset)
        co_await m_builders.issueLinksField(linkedIssuePresetField());
    const auto skipped = [linkPreset](const SingleIssueField &field) {
        return linkPreset && field.schemaKey == QLatin1String("issuelinks");
    };
    QList<SingleIssueField> fields = co_await metadataFields();
    // One request covers all Elements Connect fields of the metadata, instead of one request per
    // field in the loops below.
    co_await loadElementConnectConfigurations(fields);
    // Every so many fields the event loop has a turn: a screen of thousands of
    // fields builds without freezing the window.
    int built = 0;
    // Counts the fields handed to getField, including those that end up building no model, but not
    // those left out earlier by continue. With kFieldsPerSlice at 100, a list of 250 fields gives
    // the event loop two turns, after the 100th and the 200th.
    const auto sliceDone = [&built] { return ++built % kFieldsPerSlice == 0; };
    if (sortedFields.isEmpty()) {
        for (const SingleIssueField &field : fields) {
            if (skipped(field))
                continue;
            co_await getField(field);
            if (sliceDone())
                co_await NextTurn{};
        }
    } else {
        // Holds positions in fields rather than copies. If two metadata entries share an id, the
        // later one replaces the earlier. Metadata fields the order does not name are not built in
        // this branch.
        QHash<QString, qsizetype> byId;
        for (qsizetype i = 0; i < fields.size(); ++i)
            byId.insert(FieldBuilders::fieldIdOf(fields[i]), i);
        // Gives the position of an order entry's field, or -1 when there is nothing to build: the
        // entry has no id, names the project or the issue type, or names a field the metadata
        // lacks.
        const auto listed = [&byId](const model::screen_order::Fields &entry) -> qsizetype {
            if (!entry.id || *entry.id == QLatin1String("project") || *entry.id == QLatin1String("issuetype"))
                return -1;
            return byId.value(*entry.id, -1);
        };
        // A description is moved into the form at its last place in the order (an order may name
        // a field twice), copied before that: a copy of each would copy its JSON parts again.
        std::vector<int> placesLeft(std::size_t(fields.size()), 0);
        // Counts with the same listed test the building loop uses. If the two ever differed, a
        // description could be moved out too early or copied needlessly.
        for (const model::screen_order::Fields &entry : sortedFields)
            if (const qsizetype at = listed(entry); at >= 0)
                ++placesLeft[std::size_t(at)];
        for (const model::screen_order::Fields &entry : sortedFields) {
            const qsizetype at = listed(entry);
            if (at < 0)
                continue;
            // For the order a, b, a the counts start at 2 for a and 1 for b. The first a drops to
            // 1 and is copied, b drops to 0 and is moved, and the second a drops to 0 and is
            // moved. A position is not read again once its count is 0.
            SingleIssueField field =
                --placesLeft[std::size_t(at)] == 0 ? std::move(fields[at]) : SingleIssueField(fields[at]);
            // Tested after the count has gone down, so each place in the order is counted off even
            // when the field is left out.
            if (skipped(field))
                continue;
            // The HTML belongs to the order entry and not to the metadata, so a field named twice
            // takes the HTML of each entry in turn.
            field.editHtml = entry.editHtml;
            co_await getField(std::move(field));
            if (sliceDone())
                co_await NextTurn{};
        }
    }
    // Thousands of fields take a while to free: a worker does it. A short list goes here and now,
    // where its frees do not contend with this thread's allocations for the heap's lock.
    if (fields.size() > kFieldsReadInline)
        releaseOffThread(std::move(fields));
    else
        fields.clear();
    // The location fields hear that the list is complete before the host receives it.
    if (m_locationFields)
        m_locationFields->formBuilt();
    // The object create screen gets no event; its models can be read through fieldModels(). The AI
    // description step is passed on for the edit screen only, and other screens get an empty
    // function, which must be tested before it is called.
    if (m_input.screensType != ScreensEnum::ObjectCreateScreen)
        m_context.host.fieldsBuilt(m_input.screensType, m_fieldModels, sortedTabs,
                                   m_input.screensType == ScreensEnum::EditScreen ? m_input.onAiEditDescription
                                                                                  : std::function<void()>());
}

// Attachments are built at once, without waiting; the other kinds go through buildFields, which
// may have to await an answer.
QCoro::Task<> HandleFieldsScreen::getField(SingleIssueField field)
{
    if (field.schemaKey == QLatin1String("attachment"))
        m_builders.buildAttachmentField(field);
    else
        co_await buildFields(std::move(field));
}

// Picks the builder by schema key, the awaited kinds first and the dispatch table last. A field
// with an unknown key, or with none, adds nothing to the form and raises no error.
QCoro::Task<> HandleFieldsScreen::buildFields(SingleIssueField field)
{
    if (field.schemaKey == QLatin1String("issuelinks")) {
        co_await m_builders.issueLinksField(std::move(field));
        co_return;
    }
    if (isElementConnectKind(field.schemaKey.value_or(QString()))) {
        m_context.analytics.logEvent(QStringLiteral("elementConnectCreatePageField"));
        // Both connect and field live in this coroutine's frame, so they stay valid while the
        // model is awaited.
        ElementConnectField connect(m_elementConnectConfigurations, field, m_context.session, m_input.projectId,
                                    m_input.issueTypeId, m_input.prefillValues, m_context.elementConnect);
        FieldModelPtr model = co_await connect.getElementConnectField();
        appendBuilt(std::move(model));
        co_return;
    }
    // Looked up before the call: the coroutine would take its own copy of every field.
    if (const AddOnKind kind = addOnKinds().value(field.schemaKey.value_or(QString()), AddOnKind::None);
        kind != AddOnKind::None) {
        co_await buildAddOnField(std::move(field), kind);
        co_return;
    }
    // constFind gives access to the stored function without copying it. Each call of dispatchTable
    // returns the same static table, so the iterator and the end can be compared.
    const auto builder = dispatchTable().constFind(field.schemaKey.value_or(QString()));
    if (builder != dispatchTable().constEnd())
        (*builder)(*this, field);
}

// Finds the HTML for the add-on fields, which take it from the orders here and not from the
// field's own editHtml. The first entry with the id wins. If a transition order is given but does
// not list the field, the answer is empty even when the screen order has an entry for it.
std::optional<QString> HandleFieldsScreen::orderEntryHtml(const QString &fieldId) const
{
    for (const auto *order : {&m_input.transitionFieldOrderResponse, &m_input.fieldOrder}) {
        if (!*order)
            continue;
        for (const model::screen_order::Fields &entry : (*order)->fields.value_or(QList<model::screen_order::Fields>()))
            if (entry.id == fieldId)
                return entry.editHtml;
        // The transition order, when given, is the only one asked.
        return std::nullopt;
    }
    return std::nullopt;
}

// Matches whole keys, with case. The same test decides which ids are sent in the configuration
// request and which fields are built as Elements Connect fields, so a key added here takes part in
// both.
bool HandleFieldsScreen::isElementConnectKind(const QString &schemaKey)
{
    static const QStringList kinds{
        QStringLiteral("com.valiantys.jira.plugins.SQLFeed:com.valiantys.jira.plugins.sqlfeed.user.customfield.type"),
        QStringLiteral("com.valiantys.jira.plugins.SQLFeed:nfeed-standard-customfield-type"),
        QStringLiteral("com.valiantys.jira.plugins.SQLFeed:com.valiantys.jira.plugins.sqlfeed.customfield.type"),
        QStringLiteral("com.valiantys.jira.plugins.SQLFeed:nfeed-date-customfield-type"),
        QStringLiteral("com.valiantys.jira.plugins.SQLFeed:nfeed-datetime-customfield-type"),
        QStringLiteral("com.valiantys.jira.plugins.SQLFeed:nfeed-unplugged-customfield-type"),
    };
    return kinds.contains(schemaKey);
}

// Fills m_elementConnectConfigurations before the fields are built. When the form has no such
// field no request is made, and after a failure the map simply stays empty.
QCoro::Task<> HandleFieldsScreen::loadElementConnectConfigurations(const QList<SingleIssueField> &fields)
{
    QStringList fieldIds;
    for (const SingleIssueField &field : fields)
        if (isElementConnectKind(field.schemaKey.value_or(QString())))
            fieldIds << FieldBuilders::fieldIdOf(field);
    if (fieldIds.isEmpty())
        co_return;
    using Configurations = QList<model::element_connect::ConfigurationModel>;
    std::optional<Configurations> answer;
    // Caught here because an exception leaving this coroutine would end getJiraFields as well, and
    // one bad answer would cost the form all its remaining fields.
    try {
        answer = co_await m_context.elementConnect.getConfiguration(fieldIds);
    } catch (const std::exception &error) {
        // An answer that cannot be read is like a failed request: the fields are left out.
        qCWarning(fieldsScreenLog) << "Elements Connect configuration unreadable:" << error.what();
    }
    if (!answer)
        co_return;
    for (const model::element_connect::ConfigurationModel &configuration : *answer) {
        // A configuration without a field id cannot be matched to a field and is passed over. When
        // two carry the same id, the later one is kept.
        if (configuration.customFieldId)
            m_elementConnectConfigurations.insert(*configuration.customFieldId, configuration);
    }
}

// A null model means there is nothing to show, so it is dropped here and the list holds no null
// entries from these callers.
void HandleFieldsScreen::appendBuilt(FieldModelPtr model)
{
    if (model)
        m_fieldModels.push_back(std::move(model));
}

// Builds the field for a kind found in addOnKinds. The kind must not be None: the last branch
// takes whatever is left, so None would be built as a Data Center object. buildFields checks this
// before calling.
QCoro::Task<> HandleFieldsScreen::buildAddOnField(SingleIssueField field, AddOnKind kind)
{
    const std::optional<QString> editHtml = orderEntryHtml(FieldBuilders::fieldIdOf(field));
    if (kind == AddOnKind::VlinksSingle || kind == AddOnKind::VlinksMulti) {
        // Logged before the screen type is tested, so a transition screen sends the event even
        // though it builds no vLinks field.
        m_context.analytics.logEvent(QStringLiteral("vLinksCreatePageField"));
        if (m_input.screensType == ScreensEnum::TransitionFieldsScreens)
            co_return;
        const VlinksField vlinks(m_context.session, m_input.prefillValues, editHtml, kind == AddOnKind::VlinksMulti);
        appendBuilt(vlinks.getVlinksFieldObject(field));
        co_return;
    }
    m_context.analytics.logEvent(QStringLiteral("insightFieldCreatePageField"));
    // Kept as a local of the coroutine so that it is still there when the awaited search in the
    // last branch resumes.
    InsightField assets(m_context.session, m_input.prefillValues, editHtml, m_context.searches);
    if (kind == AddOnKind::AssetsCloud) {
        appendBuilt(assets.getCloudInsight(field));
    } else if (kind == AddOnKind::AssetsReferenceMulti) {
        appendBuilt(assets.getRlabsCustomFieldObjectMulti(field));
    } else {
        // The two branches above return their models directly; this one waits for an answer first.
        // The flag is true for the deprecated keys and selects which search is used.
        FieldModelPtr model = co_await assets.getCustomFieldObject(field, kind == AddOnKind::AssetsDeprecatedObject);
        appendBuilt(std::move(model));
    }
}
