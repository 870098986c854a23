/*
 * Chooses which QML view draws an issue field and which named arguments that view takes.
 * createField gathers the field's id, schema keys, brand, deployment and options into one
 * FieldFacts, then switches on the kind; the array, any and text kinds go on to helpers that look
 * closer at the keys. Most results pass through view(), which sets the card and loading flags from
 * the argument list. A FieldView with an empty name means the field is hidden.
 */
#include "screens/issue_details_screen/view/issue_fields/issue_fields_widget.h"

namespace {

const QString torvaleBrand = QStringLiteral("torvale");

// Fields of kind any with one of these keys get the asset view. In arrayView just the last key
// counts, and there the value must also hold something.
const QStringList assetObjectKeys{
    QStringLiteral("com.riadalabs.jira.plugins.insight:rlabs-customfield-default-object"),
    QStringLiteral("com.riadalabs.jira.plugins.insight:rlabs-customfield-object"),
    QStringLiteral("com.riadalabs.jira.plugins.insight:rlabs-customfield-object-reference"),
    QStringLiteral("com.riadalabs.jira.plugins.insight:rlabs-customfield-object-multi"),
    QStringLiteral("com.riadalabs.jira.plugins.insight:rlabs-customfield-object-reference-multi"),
    QStringLiteral("com.atlassian.jira.plugins.cmdb:cmdb-object-cftype"),
};

// Consulted by textView alone, so it affects fields of kind string or number on the torvale brand
// and no others.
const QStringList torvaleHiddenTextKeys{
    QStringLiteral("com.atlassian.jira.plugins.proforma-managed-fields:forms-submitted-field-cftype"),
    QStringLiteral("com.atlassian.jira.plugins.proforma-managed-fields:forms-total-field-cftype"),
    QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:float"),
};

// These names do two jobs: they tell which arguments a view is handed, and view() searches for the
// list and loading ones to decide whether its flags may be set.
const QString fieldArg = QStringLiteral("field");
const QString issueArg = QStringLiteral("issue");
const QString listArg = QStringLiteral("isIssueList");
const QString loadingArg = QStringLiteral("loading");

/// What one field's view is built from.
struct FieldFacts
{
    // The id and the three schema texts are empty when the field lacks them, so comparing them
    // with a key simply fails.
    QString id;
    QString custom;
    QString items;
    QString system;
    bool torvale = false;
    bool isCloud = false;
    bool isIssueList = false;
    bool loading = false;
};

// Builds a view whose flags follow its arguments: a view that doesn't list "isIssueList" or
// "loading" gets that flag as false, whatever the options say.
FieldView view(const FieldFacts &facts, const QString &name, QStringList arguments)
{
    // On a card, a view given just the field, such as UrlFieldWidget, therefore keeps its full
    // form.
    const bool oneLine = facts.isIssueList && arguments.contains(listArg);
    const bool loading = facts.loading && arguments.contains(loadingArg);
    // The argument list is moved away here, so both searches in it have to come first.
    return FieldView{name, std::move(arguments), oneLine, loading};
}

FieldView withFieldAndList(const FieldFacts &facts, const QString &name)
{
    return view(facts, name, {fieldArg, listArg});
}

// The fallback for fields without a view of their own. It bypasses view(), so it has no arguments
// and neither flag is set, even on a card or during an update.
FieldView defaultView(const FieldFacts &facts)
{
    if (facts.torvale && facts.id == u"statusCategory")
        return {};
    return FieldView{QStringLiteral("DefaultFieldWidget"), {}, false, false};
}

// The first matching test decides, and the tests mix item type, custom key and system key, so
// their order matters where one field could match two of them.
FieldView arrayView(const FieldFacts &facts, const boost::json::value &value)
{
    if (facts.items == u"user")
        return view(facts, QStringLiteral("UsersFieldWidget"), {fieldArg});
    if (facts.items == u"group")
        return view(facts, QStringLiteral("GroupsFieldWidget"), {fieldArg});
    // Comes before the "string" items test, which would otherwise take a sprint field whose items
    // are texts.
    if (facts.custom == u"com.pyxis.greenhopper.jira:gh-sprint")
        return withFieldAndList(facts, QStringLiteral("SprintFieldWidget"));
    // getIssueFieldType gives the array kind to any field with the system key "parent" that no
    // custom key claimed, which is how a parent that isn't a list gets here.
    if (facts.system == u"parent")
        return view(facts, QStringLiteral("ParentFieldWidget"), {fieldArg});
    if (facts.items == u"option")
        return withFieldAndList(facts, QStringLiteral("MultiSelectCustomFieldWidget"));
    if (facts.items == u"version")
        return withFieldAndList(facts, QStringLiteral("VersionsFieldWidget"));
    if (facts.items == u"component")
        return withFieldAndList(facts, QStringLiteral("ComponentsFieldWidget"));
    // Has to precede the "string" items test: a labels field with text items would otherwise show
    // on torvale, and in its full form on cards.
    if (facts.system == u"labels")
        return facts.torvale ? FieldView{} : withFieldAndList(facts, QStringLiteral("LabelsFieldWidget"));
    if (facts.items == u"attachment")
        return view(facts, QStringLiteral("AttachmentsFieldWidget"), {issueArg, fieldArg, loadingArg});
    if (facts.system == u"issuelinks")
        return view(facts, QStringLiteral("IssueLinksFieldWidget"), {fieldArg, issueArg});
    if (facts.items == u"string") {
        // A list of texts shows its full form on cards too.
        FieldView labels = withFieldAndList(facts, QStringLiteral("LabelsFieldWidget"));
        // Switches off the flag that view() has just set from the arguments; "isIssueList" stays
        // in the argument list.
        labels.isIssueList = false;
        return labels;
    }
    if (facts.system == u"subtasks")
        return view(facts, QStringLiteral("SubtasksFieldWidget"), {fieldArg, issueArg});
    // An asset field with an empty or non-array value falls through to the default view.
    if (facts.custom == u"com.atlassian.jira.plugins.cmdb:cmdb-object-cftype" && value.is_array()
        && !value.get_array().empty())
        return view(facts, QStringLiteral("AssetFieldWidget"), {fieldArg});
    return defaultView(facts);
}

FieldView anyView(const FieldFacts &facts)
{
    // On Cloud an epic link isn't in the asset keys either, so it ends in the default view.
    if (facts.custom == u"com.pyxis.greenhopper.jira:gh-epic-link" && !facts.isCloud)
        return withFieldAndList(facts, QStringLiteral("EpicLinkFieldWidget"));
    if (assetObjectKeys.contains(facts.custom))
        return view(facts, QStringLiteral("AssetFieldWidget"), {fieldArg});
    return defaultView(facts);
}

FieldView textView(const FieldFacts &facts)
{
    // This field is hidden under every brand; the next test hides fields on torvale alone.
    if (facts.custom == u"tge.cloud:idalko-table-grid-custom-field-key")
        return {};
    if (facts.torvale && (facts.id == u"description" || torvaleHiddenTextKeys.contains(facts.custom)))
        return {};
    return withFieldAndList(facts, QStringLiteral("TextFieldWidget"));
}

/// Hidden on Torvale, else the view.
FieldView unlessTorvale(const FieldFacts &facts, const QString &name, QStringList arguments)
{
    // The empty FieldView has no name, which is what hidden() tests.
    return facts.torvale ? FieldView{} : view(facts, name, std::move(arguments));
}

} // namespace

// The kind is taken as stored in the entry and isn't worked out again from the schema, so whoever
// fills the entry must keep kind and field in step.
FieldView IssueFieldsWidget::createField(const FieldViewContext &context, const Options &options) const
{
    const auto &schema = field.schema;
    FieldFacts facts;
    facts.id = field.id.value_or(QString());
    facts.custom = schema ? schema->custom.value_or(QString()) : QString();
    facts.items = schema ? schema->items.value_or(QString()) : QString();
    facts.system = schema ? schema->system.value_or(QString()) : QString();
    facts.torvale = context.brandKey == torvaleBrand;
    facts.isCloud = context.isCloud;
    facts.isIssueList = options.isIssueList;
    // True just for the field equal to the one under update; with no such field set, nothing is
    // loading. Views that don't take "loading" ignore it.
    facts.loading = options.fieldLoading && *options.fieldLoading == field;

    using K = IssueFieldType;
    // Each kind is listed and there is no default label, so a compiler that warns about unhandled
    // enumerators can point out a new kind.
    switch (kind) {
    case K::string:
    case K::number:
        return textView(facts);
    case K::array:
        return arrayView(facts, field.value);
    case K::datetime:
        // The id is compared with case and is all lower case here, unlike "statusCategory" in
        // defaultView.
        if (facts.torvale && facts.id == u"statuscategorychangedate")
            return {};
        return view(facts, QStringLiteral("DateTimeFieldWidget"), {issueArg, fieldArg, listArg});
    case K::resolution:
        return withFieldAndList(facts, QStringLiteral("ResolutionFieldWidget"));
    case K::option_with_child:
        return withFieldAndList(facts, QStringLiteral("OptionWithChildFieldWidget"));
    case K::any:
        return anyView(facts);
    case K::option:
        return withFieldAndList(facts, QStringLiteral("SingleSelectCustomFieldWidget"));
    case K::date:
        return view(facts, QStringLiteral("DateFieldWidget"), {issueArg, fieldArg, listArg});
    case K::user:
        // Other user fields, an assignee for example, stay visible on torvale.
        if (facts.torvale && (facts.id == u"reporter" || facts.id == u"creator"))
            return {};
        return view(facts, QStringLiteral("UserFieldWidget"), {issueArg, fieldArg, listArg, loadingArg});
    case K::votes:
        return unlessTorvale(facts, QStringLiteral("VotesFieldWidget"), {issueArg, fieldArg, listArg});
    case K::issuetype:
        return unlessTorvale(facts, QStringLiteral("IssueTypeFieldWidget"), {fieldArg, listArg});
    case K::project:
        return unlessTorvale(facts, QStringLiteral("ProjectFieldWidget"), {fieldArg, listArg});
    case K::watches:
        return unlessTorvale(facts, QStringLiteral("WatchesFieldWidget"), {issueArg, fieldArg, loadingArg, listArg});
    case K::timetracking:
        return unlessTorvale(facts, QStringLiteral("TimetrackingFieldWidget"), {fieldArg, issueArg, loadingArg, listArg});
    case K::version:
        return withFieldAndList(facts, QStringLiteral("VersionsFieldWidget"));
    case K::account:
        return withFieldAndList(facts, QStringLiteral("TempoAccountFieldWidget"));
    case K::priority:
        return withFieldAndList(facts, QStringLiteral("PriorityFieldWidget"));
    case K::related_articles:
        return view(facts, QStringLiteral("RelatedArticlesWidget"), {issueArg, fieldArg});
    case K::slas:
        return view(facts, QStringLiteral("SlasWidget"), {fieldArg, issueArg});
    case K::security:
        return withFieldAndList(facts, QStringLiteral("SecurityFieldWidget"));
    case K::issues_in_epic:
        return view(facts, QStringLiteral("IssuesInEpicFieldWidget"), {issueArg, fieldArg});
    case K::custom_string:
        return withFieldAndList(facts, QStringLiteral("CustomStringFieldWidget"));
    case K::customer_request:
        return view(facts, QStringLiteral("CustomerRequestFieldWidget"),
                    {fieldArg, issueArg, QStringLiteral("properties"), listArg, loadingArg});
    case K::script_runner:
        return withFieldAndList(facts, QStringLiteral("ScriptRunnerWidget"));
    case K::status:
        return view(facts, QStringLiteral("StatusFieldWidget"), {fieldArg, issueArg, loadingArg, listArg});
    case K::stagil_table:
        return view(facts, QStringLiteral("StagilTableFieldWidget"), {fieldArg});
    case K::url:
        return view(facts, QStringLiteral("UrlFieldWidget"), {fieldArg});
    case K::jira_attaced_forms:
        return view(facts, QStringLiteral("FormsExpandableList"),
                    {QStringLiteral("forms"), issueArg, QStringLiteral("cloudId")});
    // Kinds without a view of their own leave the switch for the default view. A status_category
    // field with the id "statusCategory" is then hidden on torvale by defaultView.
    case K::sd_approvals:
    case K::sd_servicelevelagreement:
    case K::progress:
    case K::comments_page:
    case K::team:
    case K::status_category:
    case K::sd_request_language:
    case K::unmapped_27:
    case K::unmapped_29:
    case K::unmapped_35:
        break;
    }
    return defaultView(facts);
}

// The field's schema and the details answer take no part, so two entries that differ just in those
// count as equal.
bool IssueFieldsWidget::operator==(const IssueFieldsWidget &other) const
{
    return kind == other.kind && field.id == other.field.id && field.name == other.field.name
        && field.order == other.field.order && field.value == other.field.value
        && field.renderedValue == other.field.renderedValue && issue == other.issue;
}
