/*
 * Reads Jira Product Discovery fields from JSON and works out what the filter sheet needs to know
 * about them. JiraProductDiscoveryField::fromJson drives the work: it reads the plain values, has
 * Configuration read the decorations, and derives the operators and selection lists from the type
 * key. Parts that are not kept are still checked, so a value of the wrong kind is reported through
 * the reader's fail. Separately, two lookups turn a type key into a field kind and a kind into its
 * text.
 */
#include "model/jira_product_discovery/jira_product_discovery_field.h"

#include "model/json_reader.h"

#include <QHash>

namespace model::jpd_fields {

namespace {

using Kind = JiraProductDiscoveryFieldFactoryType;

// Named apart from the table because it must be initialised before kindsByType is first called,
// which copies it into the map.
const QString peopleType = QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:people");

struct KindName
{
    Kind kind;
    const char *name;
};

// Names used by toString. A kind added to the enum needs an entry here, or its text comes out
// empty.
const KindName kindNames[] = {
    {Kind::nullField, "nullField"}, {Kind::description, "description"}, {Kind::vote, "vote"},
    {Kind::comments, "comments"}, {Kind::documents, "documents"}, {Kind::insights, "insights"},
    {Kind::deliveryProgress, "deliveryProgress"}, {Kind::deliveryStatus, "deliveryStatus"},
    {Kind::linkedIssues, "linkedIssues"}, {Kind::status, "status"}, {Kind::priority, "priority"},
    {Kind::resolution, "resolution"}, {Kind::project, "project"}, {Kind::issuetype, "issuetype"},
    {Kind::date, "date"}, {Kind::people, "people"}, {Kind::issuekey, "issuekey"}, {Kind::summary, "summary"},
    {Kind::labels, "labels"}, {Kind::rank, "rank"}, {Kind::interval, "interval"},
    {Kind::multicheckboxes, "multicheckboxes"}, {Kind::select, "select"}, {Kind::rating, "rating"},
    {Kind::formula, "formula"}, {Kind::slider, "slider"}, {Kind::textfield, "textfield"},
    {Kind::boolean, "boolean"}, {Kind::datetime, "datetime"},
};

// Built on the first call and shared afterwards. Several type keys may lead to one kind: updated
// and created both give date, and assignee, reporter and creator all give people. nullField has no
// key here, as it is the fallback of the lookup.
const QHash<QString, Kind> &kindsByType()
{
    static const QHash<QString, Kind> kinds{
        {QStringLiteral("description"), Kind::description},
        {QStringLiteral("jira.polaris:votes"), Kind::vote},
        {QStringLiteral("comments"), Kind::comments},
        {QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:url"), Kind::documents},
        {QStringLiteral("insights"), Kind::insights},
        {QStringLiteral("deliveryProgress"), Kind::deliveryProgress},
        {QStringLiteral("deliveryStatus"), Kind::deliveryStatus},
        {QStringLiteral("linkedIssues"), Kind::linkedIssues},
        {QStringLiteral("status"), Kind::status},
        {QStringLiteral("priority"), Kind::priority},
        {QStringLiteral("resolution"), Kind::resolution},
        {QStringLiteral("project"), Kind::project},
        {QStringLiteral("issuetype"), Kind::issuetype},
        {QStringLiteral("updated"), Kind::date},
        {QStringLiteral("created"), Kind::date},
        {QStringLiteral("assignee"), Kind::people},
        {QStringLiteral("reporter"), Kind::people},
        {QStringLiteral("creator"), Kind::people},
        {peopleType, Kind::people},
        {QStringLiteral("issuekey"), Kind::issuekey},
        {QStringLiteral("summary"), Kind::summary},
        {QStringLiteral("labels"), Kind::labels},
        {QStringLiteral("com.pyxis.greenhopper.jira:gh-lexo-rank"), Kind::rank},
        {QStringLiteral("jira.polaris:interval"), Kind::interval},
        {QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:multicheckboxes"), Kind::multicheckboxes},
        {QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:select"), Kind::select},
        {QStringLiteral("jira.polaris:rating"), Kind::rating},
        {QStringLiteral("jira.polaris:formula"), Kind::formula},
        {QStringLiteral("jira.polaris:slider"), Kind::slider},
        {QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:textfield"), Kind::textfield},
        {QStringLiteral("jira.polaris:boolean"), Kind::boolean},
        {QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:datetime"), Kind::datetime},
    };
    return kinds;
}

const QStringList numericOperators{QStringLiteral("is"),       QStringLiteral("isNot"),   QStringLiteral("greaterThan"),
                                   QStringLiteral("lessThan"), QStringLiteral("between"), QStringLiteral("empty")};

// The operators the filter sheet offers, by the first rule that applies.
std::optional<QStringList> operatorsFor(const QString &type, bool hasOptions, const QString &formulaTemplate)
{
    // Options win over the type, so even a rating field that has them gets no operator list.
    if (hasOptions)
        return std::nullopt;
    if (type == u"jira.polaris:rating" || type == u"jira.polaris:slider")
        return numericOperators;
    if (type == u"jira.polaris:interval")
        return QStringList{QStringLiteral("dateStartedWithinThePreviousMonths"), QStringLiteral("dateEndedWithinThePastMonths"),
                           QStringLiteral("dateStartsWithinTheNextMonths"), QStringLiteral("dateEndsWithinTheNextMonths")};
    if (type == u"jira.polaris:boolean")
        return QStringList{QStringLiteral("isChecked"), QStringLiteral("isNotChecked")};
    // Must come before the num test, because a template may hold both texts. One with
    // "linked_issues" and "num" gets the two ticket operators and never reaches the numeric ones.
    // Both are substring tests, so "number" also counts as num.
    if (type == u"jira.polaris:formula" && formulaTemplate.contains(u"linked_issues"))
        return QStringList{QStringLiteral("hasLinkedDeliveryTickets"), QStringLiteral("hasNoLinkedDeliveryTickets")};
    if (type == u"jira.polaris:formula" && formulaTemplate.contains(u"num"))
        return numericOperators;
    return std::nullopt;
}

// Gives null when find has no value, and fails on a value of another kind. The pointer leads into
// the JSON being read, so it must not be used after that JSON is gone.
const boost::json::object *objectAt(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value)
        return nullptr;
    if (!value->is_object())
        r.fail(key, "an object");
    return &value->get_object();
}

// The parts of a configuration that are read for their kinds and not kept.
void checkUnkept(const JsonReader &r)
{
    (void)r.text("polarisSubType");
    // Each weight entry gets a reader of its own, so a failure is reported against OptionWeight
    // and not against the configuration.
    if (const boost::json::value *weights = r.find("optionWeights")) {
        if (!weights->is_array())
            r.fail("optionWeights", "an array");
        for (const boost::json::value &weight : weights->get_array()) {
            const JsonReader w(weight, "OptionWeight");
            (void)w.integer("optionId");
            (void)w.integer("weight");
        }
    }
    if (const boost::json::object *formula = objectAt(r, "formula")) {
        const JsonReader f(*formula, "Formula");
        (void)f.text("formulaKey");
        (void)f.text("expression");
        // Goes down one level at a time, from the formula to its loader parameter to the terms,
        // and skips the rest as soon as a level is absent.
        if (const boost::json::object *loader = objectAt(f, "loaderParameter")) {
            const JsonReader l(*loader, "LoaderParameter");
            if (const boost::json::value *terms = l.find("terms")) {
                if (!terms->is_array())
                    l.fail("terms", "an array");
                for (const boost::json::value &term : terms->get_array()) {
                    const JsonReader t(term, "LoaderParameterTerm");
                    (void)t.text("id");
                    (void)t.text("type");
                    // Accepts a number of any kind, fractions included, where the option weights
                    // above are read as integers.
                    if (const boost::json::value *weight = t.find("weight"); weight && !weight->is_number())
                        t.fail("weight", "a number");
                }
            }
        }
    }
}

// Digs the template text out of the raw configuration, since Configuration checks it but does not
// store it. A missing or non-text template gives an empty string, which matches neither formula
// rule in operatorsFor.
QString formulaTemplate(const JsonReader &r)
{
    const boost::json::object *configuration = objectAt(r, "configuration");
    if (!configuration)
        return {};
    const boost::json::value *formula = configuration->if_contains("polarisFormula");
    const boost::json::value *text = formula && formula->is_object() ? formula->get_object().if_contains("template") : nullptr;
    return text && text->is_string() ? JsonReader::toQString(text->get_string()) : QString();
}

} // namespace

JiraProductDiscoveryFieldFactoryType jpdFieldfromStringToEnum(const QString &typeKey)
{
    // The match is exact and case-sensitive, and an unknown key gives nullField.
    return kindsByType().value(typeKey, Kind::nullField);
}

// Puts the enum's name in front, so Kind::vote gives "JiraProductDiscoveryFieldFactoryType.vote".
// A kind without a table entry gives a null string.
QString toString(JiraProductDiscoveryFieldFactoryType kind)
{
    for (const KindName &entry : kindNames)
        if (entry.kind == kind)
            return QStringLiteral("JiraProductDiscoveryFieldFactoryType.") + QLatin1String(entry.name);
    return {};
}

Option Option::fromJson(const boost::json::value &json)
{
    // A null option becomes a default record, before the reader is made.
    if (json.is_null())
        return {};
    const JsonReader r(json, "Option");
    // Taken as a raw value because an id may be a number or a text. Objects and arrays are
    // refused, as toJson needs an id with a simple text form.
    const boost::json::value id = r.anyValue("id");
    if (id.is_object() || id.is_array())
        r.fail("id", "a scalar");
    (void)r.text("externalUuid");
    return Option{id, r.text("value")};
}

boost::json::object Option::toJson() const
{
    boost::json::object json;
    // The id is written as text even when it was read as a number, so a round trip may change its
    // JSON type.
    json["id"] = JsonReader::textForm(id).toStdString();
    json["value"] = value ? boost::json::value(value->toStdString()) : boost::json::value();
    return json;
}

ValueDecoration ValueDecoration::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ValueDecoration");
    (void)r.flag("highlightContainer");
    // The logic object is copied into the record, which therefore does not depend on the JSON it
    // was read from.
    const boost::json::object *logic = objectAt(r, "logic");
    return ValueDecoration{r.text("backgroundColor"), r.text("emoji"),
                           logic ? std::optional<boost::json::object>(*logic) : std::nullopt};
}

// Gives the first operand of the "==" rule as text. For {"==": ["no value"]} that is "no value";
// further operands are ignored. Without logic, without "==", or with an operand that is not an
// array or is empty, there is no matching value.
OptString ValueDecoration::matchingValue() const
{
    const boost::json::value *equal = logic ? logic->if_contains("==") : nullptr;
    const boost::json::array *operands = equal ? equal->if_array() : nullptr;
    if (!operands || operands->empty())
        return std::nullopt;
    return JsonReader::textForm(operands->front());
}

Configuration Configuration::fromJson(const boost::json::value &json, bool isLabels)
{
    if (json.is_null())
        return {};
    const JsonReader r(json, "Configuration");
    // Runs before anything is built, so a configuration with a badly typed part fails even though
    // that part is not kept.
    checkUnkept(r);
    if (const boost::json::object *formula = objectAt(r, "polarisFormula"))
        (void)JsonReader(*formula, "PolarisFormula").text("template");
    Configuration configuration{r.optionalList<ValueDecoration>("valueDecorations")};
    // Labels get a grey decoration for "no value", the same text as the option that the field
    // reader adds. It is appended even to an empty list, but an absent list stays absent.
    if (isLabels && configuration.valueDecorations)
        configuration.valueDecorations->append(ValueDecoration{
            QStringLiteral("#EEEEEE"), std::nullopt, boost::json::object{{"==", boost::json::array{"no value"}}}});
    return configuration;
}

JiraProductDiscoveryField JiraProductDiscoveryField::fromJson(const boost::json::value &json)
{
    // Null gives a default record and skips everything below, including the project field mark.
    if (json.is_null())
        return {};
    const JsonReader r(json, "JiraProductDiscoveryField");
    (void)r.text("description");
    (void)r.flag("custom");
    (void)r.flag("global");
    JiraProductDiscoveryField field;
    field.key = r.text("key");
    field.name = r.text("name");
    field.type = r.text("type");
    // A missing type becomes an empty text, so it matches none of the type rules below and the
    // field counts as editable.
    const QString type = field.type.value_or(QString());
    field.editable = type != u"jira.polaris:formula" && type != u"creator";
    field.isProjectField = true;
    if (const boost::json::value *clauses = r.find("clauseNames")) {
        if (!clauses->is_array())
            r.fail("clauseNames", "an array");
        // Made before the loop so that an empty array is kept as a present, empty list.
        field.clauseNames.emplace();
        for (const boost::json::value &clause : clauses->get_array()) {
            if (!clause.is_string())
                r.fail("clauseNames", "texts");
            field.clauseNames->append(JsonReader::toQString(clause.get_string()));
        }
    }
    // Label fields are singled out here, since Configuration does not know the type of its field.
    if (const boost::json::object *configuration = objectAt(r, "configuration"))
        field.configuration = Configuration::fromJson(*configuration, type == u"labels");
    field.options = r.optionalList<Option>("options");
    // Adds one entry with a null id for filtering on issues without a value. Two options read from
    // the JSON thus become three, and an empty list becomes one.
    if (field.options)
        field.options->append(Option{boost::json::value(), QStringLiteral("no value")});
    // Asks the reader about options and passes the raw template, as neither the operators nor the
    // formula text can be taken from the stored configuration.
    field.filterOperators = operatorsFor(type, r.has("options"), formulaTemplate(r));
    // A present but empty list marks a field that users can be selected for; for other types it is
    // left as it was constructed.
    if (type == u"assignee" || type == u"reporter" || type == u"creator")
        field.selectedUsers.emplace();
    if (type == u"status")
        field.selectedStatuses.emplace();
    return field;
}

} // namespace model::jpd_fields
