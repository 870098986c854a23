/*
 * Makes the form field for one attribute definition, filled with the current value when there is
 * one. fieldFor picks the model from the attribute's type, its default type's name and its
 * cardinality. Choices that are searched get their address from searchUrl and their request body
 * from searchBody, both through searchSettings. Current values pass through singleDefault or
 * multiDefaults, which turn the server's records into what a field shows and keeps. The functions
 * share no changing state, so fields can be made in any order.
 */
#include "screens/asset_management/object_create_screen/object_create_fields.h"

#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/models/date_time_field_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/select_field_model.h"
#include "network/extensions/rest_url.h"

#include <boost/json.hpp>

namespace object_create {

namespace {

using model::assets::ObjectSchemaAttribute;
using model::assets::details::Attributes;
using model::assets::details::ObjectAttributeValues;

// Entries that are neither text nor a signed integer are skipped, and a missing list gives an
// empty string. ["10", 12] becomes "10,12".
QString joined(const std::optional<boost::json::array> &list)
{
    QStringList parts;
    if (list) {
        for (const boost::json::value &entry : *list) {
            if (entry.is_string())
                parts << QString::fromStdString(std::string(entry.get_string()));
            else if (entry.is_int64())
                parts << QString::number(entry.get_int64());
        }
    }
    return parts.join(QLatin1Char(','));
}

// The Assets workspace's own prefix: through the site for a cookie session, else the public
// gateway, so that a session cookie never leaves the site.
QString workspacePrefix(const SearchSite &site)
{
    const QString gateway = site.authenticationType == QLatin1String("Cookie")
                                ? site.siteUrl + QStringLiteral("/gateway/api")
                                : site.origins.publicGateway;
    // The id is encoded here because the finished prefix is handed to RestUrl as its base, not as
    // a segment.
    return gateway + QStringLiteral("/jsm/assets/workspace/") + RestUrl::encode(site.workspaceId);
}

// A null attribute and one without a value list both give an empty list, so callers can loop or
// take the first entry without testing the pointer.
QList<ObjectAttributeValues> valuesOf(const Attributes *current)
{
    return current && current->objectAttributeValues ? *current->objectAttributeValues : QList<ObjectAttributeValues>();
}

std::optional<ObjectAttributeValues> firstOf(const Attributes *current)
{
    const QList<ObjectAttributeValues> values = valuesOf(current);
    return values.isEmpty() ? std::nullopt : std::optional(values.first());
}

// Keeps a missing text missing instead of turning it into an empty JSON string, which would be a
// default of its own.
std::optional<boost::json::value> textValue(const std::optional<QString> &text)
{
    return text ? std::optional(boost::json::value(text->toStdString())) : std::nullopt;
}

// Reads text and whole numbers alike, since an id may come as either: {"id": 10001} and {"id":
// "10001"} both give "10001". A missing member, null or any other kind gives an empty string,
// which singleDefault takes as absent when it is the name or the kept value.
QString memberText(const boost::json::object &json, const char *key)
{
    const boost::json::value *value = json.if_contains(key);
    if (!value)
        return {};
    if (value->is_string())
        return QString::fromStdString(std::string(value->get_string()));
    if (value->is_int64())
        return QString::number(value->get_int64());
    return {};
}

// The record member ("user", "group", ...) of a value; none when the value has none.
std::optional<boost::json::object> memberOf(const ObjectAttributeValues &value, const char *key)
{
    const boost::json::value *member = value.json.if_contains(key);
    return member && member->is_object() ? std::optional(member->get_object()) : std::nullopt;
}

// The two halves of a preselected choice: param is the text and icon given to the field's
// settings, value is what is set on the field as its server value.
struct Shown
{
    SelectFieldParam param;
    boost::json::value value;
};

// What a single choice starts with when editing: the shown text and icon and the kept value;
// none unless the current value has both.
std::optional<Shown> singleDefault(int kind, const ObjectAttributeValues &first)
{
    // Builds the default from one record of the value: name is the member to show, kept the member
    // to store, and icon may be null for kinds without a picture. A user with displayName "Sam"
    // and key "k1" shows "Sam" and keeps "k1".
    const auto fromMember = [&](const char *member, const char *name, const char *icon,
                                const char *kept) -> std::optional<Shown> {
        const std::optional<boost::json::object> record = memberOf(first, member);
        if (!record)
            return std::nullopt;
        const QString shown = memberText(*record, name);
        const QString value = memberText(*record, kept);
        // Half a record gives no default, so the field does not show a choice with no value behind
        // it, or hold a value it cannot show. A missing icon does not matter.
        if (shown.isEmpty() || value.isEmpty())
            return std::nullopt;
        return Shown{{shown, icon ? memberText(*record, icon) : QString()}, boost::json::value(value.toStdString())};
    };
    switch (kind) {
    case Reference: {
        // A reference keeps the object's key and shows its name. Both must be present; without an
        // avatar the icon is just empty.
        if (!first.referencedObject || !first.referencedObject->name || !first.referencedObject->objectKey)
            return std::nullopt;
        const QString avatar = first.referencedObject->avatar ? first.referencedObject->avatar->url48.value_or(QString())
                                                              : QString();
        return Shown{{*first.referencedObject->name, avatar}, boost::json::value(first.referencedObject->objectKey->toStdString())};
    }
    case User: return fromMember("user", "displayName", "avatarUrl", "key");
    case Group: return fromMember("group", "name", nullptr, "name");
    case Project: return fromMember("project", "name", "avatarUrl", "id");
    case Status: return fromMember("status", "name", nullptr, "id");
    // Plain values have no record, so the same text is both shown and kept. For a Boolean that is
    // "true" or "false" as text, in the same form as the items fieldFor offers.
    default:
        if (!first.value || first.value->isEmpty())
            return std::nullopt;
        return Shown{{*first.value, QString()}, boost::json::value(first.value->toStdString())};
    }
}

// The chosen options a multiple choice starts with when editing.
boost::json::array multiDefaults(int kind, const Attributes *current)
{
    // Multiple choices start with whole records, not the shown text and kept value that
    // singleDefault picks out. A value without the record its kind calls for is skipped, so the
    // result can be shorter than the current list.
    boost::json::array chosen;
    for (const ObjectAttributeValues &value : valuesOf(current)) {
        const char *member = kind == User ? "user" : kind == Group ? "group" : kind == Project ? "project" : nullptr;
        if (member) {
            if (std::optional<boost::json::object> record = memberOf(value, member))
                chosen.push_back(std::move(*record));
        } else if (kind == Reference) {
            if (value.referencedObject)
                chosen.push_back(value.referencedObject->toJson());
        } else if (value.value) {
            chosen.push_back(boost::json::value(value.value->toStdString()));
        }
    }
    return chosen;
}

// The two enums that go with one searched kind: api goes into the field's basics, value into its
// settings.
struct SearchKinds
{
    FieldApiTypeEnum api;
    FieldValueTypeEnum value;
};

// None means that the type has no searched choice, and fieldFor then makes no field for it.
std::optional<SearchKinds> searchKinds(int kind)
{
    switch (kind) {
    case Default: return SearchKinds{FieldApiTypeEnum::GetObjectTypeAttribute, FieldValueTypeEnum::ObjectTypeAttribute};
    case Reference:
        return SearchKinds{FieldApiTypeEnum::GetObjectTypeAttributeObjRef, FieldValueTypeEnum::ObjectTypeAttributeObjRef};
    case User: return SearchKinds{FieldApiTypeEnum::GetObjectTypeAttributeUser, FieldValueTypeEnum::ObjectTypeAttributeUser};
    case Group: return SearchKinds{FieldApiTypeEnum::GetObjectTypeAttributeGroup, FieldValueTypeEnum::ObjectTypeAttributeGroup};
    case Project:
        return SearchKinds{FieldApiTypeEnum::GetObjectTypeAttributeProject, FieldValueTypeEnum::ObjectTypeAttributeProject};
    case Status:
        return SearchKinds{FieldApiTypeEnum::GetObjectTypeAttributeStatus, FieldValueTypeEnum::ObjectTypeAttributeStatus};
    default: return std::nullopt;
    }
}

FieldBasics basicsOf(const ObjectSchemaAttribute &attribute, std::optional<FieldApiTypeEnum> api = std::nullopt)
{
    FieldBasics basics = FieldBasics::labelled(attribute.name.value_or(QString()));
    // An empty description is treated like a missing one and leaves the basics' own default in
    // place.
    if (attribute.description && !attribute.description->isEmpty())
        basics.description = attribute.description;
    basics.apiType = api;
    return basics;
}

FieldModelPtr textField(const ObjectSchemaAttribute &attribute, const std::optional<ObjectAttributeValues> &first,
                        const QString &kind, const FieldSession &session)
{
    CreateTextFieldSettings settings;
    settings.context = &session;
    // Here label is a flag, not a caption: the caption comes from name. Unset counts as not
    // required. The minimum cardinality plays no part in this flag; buildBody checks it
    // separately.
    settings.isRequired = attribute.label.value_or(false);
    settings.isNumber = kind == QLatin1String("Float") || kind == QLatin1String("Integer");
    settings.isFloat = kind == QLatin1String("Float");
    if (first && first->value) {
        bool whole = false;
        // Just the success flag matters, as the default keeps the original text. "12" passes,
        // while "12.5", "abc" and a number beyond 64 bits do not.
        first->value->toLongLong(&whole);
        // An Integer that does not read starts empty; a Float keeps its text, which then
        // stops the send until it is mended.
        if (kind != QLatin1String("Integer") || whole)
            settings.defaultValue = textValue(first->value);
    }
    return std::make_shared<CreateTextFieldModel>(attribute.id.value_or(QString()), basicsOf(attribute), std::move(settings));
}

// What a single and a multiple choice share: the value kind and where the choices are searched.
template<typename Settings>
Settings searchSettings(const ObjectSchemaAttribute &attribute, FieldValueTypeEnum kind, const SearchSite &site)
{
    // Works for both settings types because they name these members alike. The URL may be empty,
    // when searchUrl has none for this site, and apiParam is left untouched for kinds without a
    // request body.
    Settings settings;
    settings.valueType = kind;
    settings.isRequired = attribute.label.value_or(false);
    settings.isLocalSearch = false;
    settings.autoCompleteUrl = searchUrl(attribute, site);
    if (std::optional<boost::json::object> body = searchBody(attribute))
        settings.apiParam = boost::json::value(std::move(*body));
    return settings;
}

} // namespace

bool isMultiValued(const ObjectSchemaAttribute &attribute)
{
    // An unset maximum counts as 1, and -1 means unlimited. So -1 and 2 are multiple, while 1, 0
    // and unset are single.
    const qint64 maximum = attribute.maximumCardinality.value_or(1);
    return maximum == -1 || maximum > 1;
}

QString searchUrl(const ObjectSchemaAttribute &attribute, const SearchSite &site)
{
    const QString id = attribute.id.value_or(QString());
    // These are the kinds whose URL is built on workspacePrefix. Reference, Group and Project go
    // through the site itself and still get a URL when it is not cloud.
    const bool gatewaySearch = attribute.type.value_or(-1) == Default || attribute.type == User || attribute.type == Status;
    // The public gateway does not serve Data Center.
    if (gatewaySearch && !site.cloud)
        return {};
    switch (attribute.type.value_or(-1)) {
    case Default:
        // For attribute "135" the path after the workspace prefix is
        // /v1/objecttypeattribute/135/options, so the choices belong to the attribute itself.
        return RestUrl(workspacePrefix(site)).path(u"/v1/objecttypeattribute/").segment(id).path(u"/options").query(u"query", QString());
    case Reference:
        // Goes through the site for every authentication type, unlike the kinds that use
        // workspacePrefix. The id in the path is that of the referenced object type, not of the
        // attribute.
        return RestUrl(site.siteUrl)
            .path(u"/gateway/api/jsm/assets/workspace/")
            .segment(site.workspaceId)
            .path(u"/v1/objecttype/")
            .segment(attribute.referenceObjectTypeId.value_or(QString()))
            .path(u"/objects");
    case User: return RestUrl(workspacePrefix(site)).path(u"/v1/user/picker");
    case Group: return RestUrl(site.siteUrl).path(u"/rest/api/3/groups/picker").query(u"query", QString());
    case Project:
        return RestUrl(site.siteUrl).path(u"/rest/api/3/project/search").fixedQuery(u"orderBy=NAME").query(u"query", QString());
    case Status:
        // The attribute's list of allowed statuses narrows the search: ["1", "4"] is passed as ids
        // "1,4", together with the schema's id.
        return RestUrl(workspacePrefix(site))
            .path(u"/v1/config/statustype/picker")
            .query(u"ids", joined(attribute.typeValueMulti))
            .query(u"objectSchemaId", site.schemaId)
            .query(u"query", QString());
    default: return {};
    }
}

// Reference and User searches carry a body; the others put what they need in the URL and get none.
// For User, the attribute's value list names the groups to pick from, joined with commas.
std::optional<boost::json::object> searchBody(const ObjectSchemaAttribute &attribute)
{
    if (attribute.type == Reference) {
        const bool children = attribute.includeChildObjectTypes.value_or(false);
        return boost::json::object{{"includeChildren", children ? " true" : " false"},
                                   {"selectedAttribute", attribute.id.value_or(QString()).toStdString()},
                                   {"query", ""}};
    }
    if (attribute.type == User)
        return boost::json::object{{"excludes", ""}, {"groups", joined(attribute.typeValueMulti).toStdString()}, {"query", ""}};
    return std::nullopt;
}

// Returns null for a type that has no field, so a caller must test the result. The default type's
// name is tried first, and a Default attribute with any other name goes on to the searched choices
// below.
FieldModelPtr fieldFor(const ObjectSchemaAttribute &attribute, const Attributes *current, const SearchSite &site,
                       const FieldSession &session)
{
    const int kind = int(attribute.type.value_or(-1));
    const QString id = attribute.id.value_or(QString());
    const bool required = attribute.label.value_or(false);
    // Serves the fields that hold one value. A multiple choice reads the whole of current instead.
    const std::optional<ObjectAttributeValues> first = firstOf(current);
    const QString defaultKind = attribute.defaultType ? attribute.defaultType->name.value_or(QString()) : QString();

    if (kind == Default) {
        static const QStringList texts{QStringLiteral("Text"), QStringLiteral("Textarea"), QStringLiteral("URL"),
                                       QStringLiteral("Email"), QStringLiteral("Float"), QStringLiteral("Integer")};
        // This comes before the cardinality test, so a Text attribute with a maximum of -1 still
        // becomes a single text field that starts with the first value.
        if (texts.contains(defaultKind))
            return textField(attribute, first, defaultKind, session);
        // One model serves both kinds; the flag tells it whether a time belongs to the date.
        if (defaultKind == QLatin1String("Date") || defaultKind == QLatin1String("DateTime"))
            return std::make_shared<DateTimeFieldModel>(id, defaultKind == QLatin1String("DateTime"), required,
                                                        basicsOf(attribute), first ? textValue(first->value) : std::nullopt);
        if (defaultKind == QLatin1String("Boolean")) {
            SelectFieldSettings settings;
            settings.isRequired = required;
            settings.valueType = FieldValueTypeEnum::ObjectTypeAttribute;
            const std::optional<Shown> shown = first ? singleDefault(Default, *first) : std::nullopt;
            if (shown)
                settings.selectFieldParam = shown->param;
            FieldBasics basics = basicsOf(attribute);
            // The two choices are fixed, so this field needs neither a search URL nor an API type.
            // They are texts, not JSON booleans.
            basics.items = boost::json::array{"true", "false"};
            auto field = std::make_shared<SelectFieldModel>(id, std::move(basics), std::move(settings), session);
            // The settings carried just the text and icon to show. The value behind them has to be
            // set on the finished model, or the preselected choice would be shown without being
            // held as the field's value.
            if (shown)
                field->setServerValue(shown->value);
            return field;
        }
    }
    const std::optional<SearchKinds> kinds = searchKinds(kind);
    if (!kinds)
        return nullptr;
    // Status stays a single choice whatever its cardinality: with a maximum of 3 it still goes to
    // the SelectFieldModel below.
    if (kind != Status && isMultiValued(attribute)) {
        auto settings = searchSettings<MultiSelectFieldSettings>(attribute, kinds->value, site);
        // With nothing chosen, defaultValues stays as the settings made it instead of becoming an
        // empty list.
        if (boost::json::array chosen = multiDefaults(kind, current); !chosen.empty())
            settings.defaultValues = std::move(chosen);
        return std::make_shared<MultiSelectFieldModel>(id, basicsOf(attribute, kinds->api), std::move(settings), session);
    }
    auto settings = searchSettings<SelectFieldSettings>(attribute, kinds->value, site);
    // No current value, or one that singleDefault cannot use, leaves the field without a
    // preselected choice. A project with id 10001 and name "Ops" shows "Ops" and holds "10001",
    // set in the same two steps as for Boolean.
    const std::optional<Shown> shown = first ? singleDefault(kind, *first) : std::nullopt;
    if (shown)
        settings.selectFieldParam = shown->param;
    auto field = std::make_shared<SelectFieldModel>(id, basicsOf(attribute, kinds->api), std::move(settings), session);
    if (shown)
        field->setServerValue(shown->value);
    return field;
}

} // namespace object_create
