/*
 * Turns the parsed answers about an Assets object into row records that carry texts, colours and
 * tap targets, with no requests and no drawing. Attributes are first put in order, then each
 * becomes one row whose kind depends on its definition and sometimes on its first value. Reference
 * attributes are used a second time, together with inbound references, for the linked objects
 * section. Issues and attachments have row builders of their own. The functions share no state;
 * absent data mostly ends as an empty string or an empty optional.
 */
#include "screens/asset_management/object_details_screen/object_detail_rows.h"

#include "model/json_reader.h"

#include <algorithm>

namespace object_details {

namespace {

using model::assets::AssetObject;
using model::assets::details::Attributes;
using model::assets::details::ObjectAttributeValues;

// The alpha byte alone, 53 of 255 or about a fifth opaque. It is ORed onto a 24-bit RGB value, so
// that value must leave its top byte zero.
constexpr quint32 kPillAlpha = 53u << 24;

QString orEmpty(const model::OptString &text)
{
    return text.value_or(QString());
}

// A member of the value's own JSON as text; empty when absent.
QString memberText(const boost::json::object &json, std::string_view member, std::string_view key)
{
    // Each step hands a null pointer on to the next, so a missing member, a member that is no
    // object and a missing or null key all end as an empty string.
    const boost::json::value *holder = json.if_contains(member);
    const boost::json::object *record = holder ? holder->if_object() : nullptr;
    const boost::json::value *found = record ? record->if_contains(key) : nullptr;
    return found && !found->is_null() ? model::JsonReader::textForm(*found) : QString();
}

const ObjectAttributeValues *firstValue(const Attributes &attribute)
{
    // Tells "no list" and "empty list" apart from a real value, since first() on an empty list is
    // not allowed. The pointer leads into the attribute's own list and must not outlive it.
    if (!attribute.objectAttributeValues || attribute.objectAttributeValues->isEmpty())
        return nullptr;
    return &attribute.objectAttributeValues->first();
}

QList<ObjectAttributeValues> valuesOf(const Attributes &attribute)
{
    // Returns a copy, so callers can loop without testing for an absent list.
    return attribute.objectAttributeValues.value_or(QList<ObjectAttributeValues>());
}

DetailsChip valueChip(const ObjectAttributeValues &value, bool select)
{
    DetailsChip chip;
    // The presence of the key decides, not its content: a "project" that is null still takes this
    // branch and gives an empty label. When several keys are present, project wins over user and
    // user over group.
    if (value.json.contains("project")) {
        chip.label = memberText(value.json, "project", "name");
        chip.pictureUrl = memberText(value.json, "project", "avatarUrl");
    } else if (value.json.contains("user")) {
        chip.label = memberText(value.json, "user", "displayName");
        chip.pictureUrl = memberText(value.json, "user", "avatarUrl");
    } else if (value.json.contains("group")) {
        chip.label = memberText(value.json, "group", "name");
    } else if (select) {
        // The display text is used just for Select attributes. Other values without a known member
        // give a chip with an empty label.
        chip.label = orEmpty(value.displayValue);
    }
    chip.showPicture = !chip.pictureUrl.isEmpty();
    return chip;
}

RowTarget objectTarget(const AssetObject &object)
{
    RowTarget target;
    target.kind = RowTarget::Kind::Object;
    target.object = object;
    // An object without a type gives an empty schema id, which the details screen then receives as
    // it is.
    target.schemaId = object.objectType ? orEmpty(object.objectType->objectSchemaId) : QString();
    return target;
}

// The referenced object as an object of a list, which its details screen opens.
AssetObject referencedObjectOf(const ObjectAttributeValues &value)
{
    // The value holds its object in another type than the lists do, so the conversion goes through
    // JSON. A value without an object gives a default AssetObject, and callers test
    // referencedObject themselves.
    return value.referencedObject ? AssetObject::fromJson(value.referencedObject->toJson()) : AssetObject();
}

QString objectTypeIcon(const AssetObject &object)
{
    return object.objectType && object.objectType->icon ? orEmpty(object.objectType->icon->url48) : QString();
}

QString avatarIcon(const AssetObject &object)
{
    return object.avatar ? orEmpty(object.avatar->url48) : QString();
}

LinkedRow objectRow(const AssetObject &object, QString statusName, LozengeColour colour, QString textColourKey)
{
    // Both aggregates are filled by position, so the order of these arguments matters.
    // linkedIssuesRow fills the same record with other content, such as the priority's icon in
    // fourth place.
    return LinkedRow{LinkSubTasksRow{orEmpty(object.objectKey), orEmpty(object.name), avatarIcon(object),
                                     objectTypeIcon(object), std::move(statusName), std::move(colour),
                                     std::move(textColourKey)},
                     objectTarget(object)};
}

std::optional<quint32> statusPill(const ObjectAttributeValues &value)
{
    const boost::json::value *status = value.json.if_contains("status");
    const boost::json::object *record = status ? status->if_object() : nullptr;
    const boost::json::value *category = record ? record->if_contains("category") : nullptr;
    // A missing status, a status that is no object and a category that is no whole number all
    // become -1 and so give no colour. Category 1 gives 0x35000000 | 0x0EBC3A = 0x350EBC3A.
    switch (category ? model::JsonReader::wholeNumber(*category).value_or(-1) : -1) {
    case 0: return kPillAlpha | 0xFF5252u;
    case 1: return kPillAlpha | 0x0EBC3Au;
    case 2: return kPillAlpha | 0xE0DC0Cu;
    default: return std::nullopt;
    }
}

QString ticketStatusKey(const model::OptString &colorName)
{
    // An absent colour name equals neither literal, so it ends with the first category like any
    // unknown name. The comparison is case-sensitive.
    if (colorName == QStringLiteral("green"))
        return QStringLiteral("SecondStatusCategoryBackground");
    if (colorName == QStringLiteral("blue-gray"))
        return QStringLiteral("ThirdStatusCategoryBackground");
    return QStringLiteral("FirstStatusCategoryBackground");
}

} // namespace

QList<Attributes> sortedByPosition(QList<Attributes> attributes)
{
    const auto position = [](const Attributes &attribute) {
        return attribute.objectTypeAttribute ? attribute.objectTypeAttribute->position : std::nullopt;
    };
    // Two attributes without a position compare as equal both ways, which keeps the ordering valid
    // for the sort, and the stable sort then leaves them as they came. Positions 3, none (a), 1,
    // none (b) become 1, 3, a, b.
    std::stable_sort(attributes.begin(), attributes.end(), [&](const Attributes &a, const Attributes &b) {
        const model::OptInt left = position(a);
        const model::OptInt right = position(b);
        if (left && right)
            return *left < *right;
        return left.has_value() && !right.has_value();
    });
    return attributes;
}

bool isReference(const Attributes &attribute)
{
    const auto &definition = attribute.objectTypeAttribute;
    // A true result also guarantees that objectTypeAttribute is set. linkedObjectsRow relies on
    // this and reads it without a test.
    return definition && !definition->defaultType && definition->referenceObjectType;
}

// The branches are tried in order and the first match wins, so the type numbers come before the
// reference test. An absent type equals none of the numbers.
DynamicIssueField attributeRow(const Attributes &attribute)
{
    DynamicIssueField row;
    DetailRow child;
    const auto &definition = attribute.objectTypeAttribute;
    row.label = definition ? orEmpty(definition->name) : QString();
    const model::OptInt type = definition ? definition->type : std::nullopt;
    const bool select = definition && definition->defaultType && definition->defaultType->name == QStringLiteral("Select");
    const bool hasDefaultType = definition && definition->defaultType;
    const ObjectAttributeValues *first = firstValue(attribute);
    if (type == 2 || type == 4 || type == 6 || (type == 0 && select)) {
        // The chips row is made even when the attribute has no values; its chip list is then
        // empty.
        row.systemName = kinds::chips;
        for (const ObjectAttributeValues &value : valuesOf(attribute))
            child.chips.append(valueChip(value, select));
    } else if (isReference(attribute)) {
        row.systemName = kinds::referenceChips;
        for (const ObjectAttributeValues &value : valuesOf(attribute)) {
            const AssetObject object = referencedObjectOf(value);
            const QString name = value.referencedObject ? orEmpty(value.referencedObject->name) : QString();
            // A value without its object leads nowhere.
            child.chips.append(DetailsChip{name, objectTypeIcon(object), true,
                                         value.referencedObject ? objectTarget(object) : RowTarget()});
        }
    } else if (!hasDefaultType && first && first->json.contains("status")) {
        // The status is taken from the first value alone; further values are not shown. The branch
        // condition has already made sure that there is a first value.
        row.systemName = kinds::status;
        child.text = orEmpty(first->displayValue);
        child.pillColour = statusPill(*first);
    } else if (!hasDefaultType) {
        // Nothing to show: the entry keeps its place without a row.
        row.systemName = kinds::nothing;
        // Returns before a child is assigned, so code that reads a row's child has to test for it
        // first, as openChip and linkedAt do.
        return row;
    } else {
        row.systemName = kinds::text;
        // Further values are ignored here too, and no value at all leaves a row with a label and
        // an empty text.
        child.text = first ? orEmpty(first->displayValue) : QString();
    }
    row.child = std::move(child);
    return row;
}

std::optional<quint32> opaqueColour(const model::OptString &rgb)
{
    // Exactly six characters keep the parsed number within 24 bits, so adding the alpha byte
    // cannot disturb it: "0EBC3A" becomes 0xFF0EBC3A.
    if (!rgb || rgb->size() != 6)
        return std::nullopt;
    bool ok = false;
    const quint32 value = rgb->toUInt(&ok, 16);
    // toUInt accepts a leading sign, so "+12345" has the right length and would pass as a number
    // without this test.
    if (!ok || rgb->startsWith(QLatin1Char('+')) || rgb->startsWith(QLatin1Char('-')))
        return std::nullopt;
    return 0xFF000000u | value;
}

std::optional<DynamicIssueField> linkedObjectsRow(const QList<Attributes> &outbound, const QList<InboundReference> &inbound,
                                                  const Text &text)
{
    DetailRow child;
    for (const Attributes &attribute : outbound) {
        // Expects attributes that isReference accepted, because objectTypeAttribute is
        // dereferenced unchecked.
        const auto &referenceType = attribute.objectTypeAttribute->referenceType;
        const QString name = referenceType ? orEmpty(referenceType->name) : QString();
        const std::optional<quint32> colour = referenceType ? opaqueColour(referenceType->color) : std::nullopt;
        for (const ObjectAttributeValues &value : valuesOf(attribute)) {
            // A value without its object has nothing to show or open.
            if (!value.referencedObject)
                continue;
            // The lozenge gets either a colour or a theme key, not both: when the reference type's
            // colour cannot be parsed, the colour stays empty and "SelectedChip" takes over.
            child.outbound.append(objectRow(referencedObjectOf(value), name,
                                            LozengeColour{colour, colour ? QString() : QStringLiteral("SelectedChip")},
                                          QStringLiteral("LightGrayText")));
        }
    }
    for (const InboundReference &reference : inbound) {
        // Parsed once for the group, as the group's objects share one reference name and colour.
        const std::optional<quint32> colour = opaqueColour(reference.refColor);
        for (const AssetObject &object : reference.objects) {
            child.inbound.append(objectRow(object, reference.refName,
                                           LozengeColour{colour, colour ? QString() : QStringLiteral("SelectedChip")},
                                         QStringLiteral("GrayText")));
        }
    }
    // Counts the rows made, not the references given. Outbound attributes whose values all lack
    // their object therefore do not bring up an empty section.
    if (child.outbound.isEmpty() && child.inbound.isEmpty())
        return std::nullopt;
    DynamicIssueField row;
    row.systemName = kinds::linkedObjects;
    row.label = text(QStringLiteral("linkedObjects"), QStringLiteral("Linked Objects"));
    row.child = std::move(child);
    return row;
}

// Makes a row even for an empty list, unlike linkedObjectsRow, so the caller has to test for
// tickets first, as ObjectDetailsBloc::load does.
DynamicIssueField linkedIssuesRow(const QList<model::assets::response::ConnectedTicket> &tickets, const Text &text)
{
    DetailRow child;
    for (const auto &ticket : tickets) {
        // Just the key is stored for the tap; the object and schema id of the target stay at their
        // defaults.
        RowTarget target;
        target.kind = RowTarget::Kind::Issue;
        target.issueKey = orEmpty(ticket.key);
        child.issues.append(LinkedRow{
            LinkSubTasksRow{orEmpty(ticket.key), orEmpty(ticket.title), ticket.type ? orEmpty(ticket.type->iconUrl) : QString(),
                            ticket.priority ? orEmpty(ticket.priority->iconUrl) : QString(),
                            ticket.status ? orEmpty(ticket.status->name) : QString(),
                            LozengeColour{std::nullopt,
                                          ticketStatusKey(ticket.status ? ticket.status->colorName : model::OptString())},
                            QString()},
            target});
    }
    DynamicIssueField row;
    row.systemName = kinds::linkedIssues;
    row.label = text(QStringLiteral("linkedIssues"), QStringLiteral("Linked Issues"));
    row.child = std::move(child);
    return row;
}

DynamicIssueField attachmentsRow(const QList<model::assets::response::AssetAttachments> &attachments, bool showLoader,
                                 const QString &objectId, const Text &text)
{
    DynamicIssueField row;
    row.systemName = kinds::attachment;
    row.label = text(QStringLiteral("attachments"), QStringLiteral("Attachments"));
    // This row fills its own fields, such as data and showLoader, and leaves child unset. The bloc
    // later finds it by its systemName and replaces it as a whole.
    row.issueKey = objectId;
    row.isAsset = true;
    row.data = attachments;
    row.showLoader = showLoader;
    return row;
}

} // namespace object_details
