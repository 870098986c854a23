/*
 * Turns the field metadata of one issue type into SingleIssueField descriptions. The metadata has
 * two layouts: a per-key object whose member values are the entries, or a paged answer with the
 * entries in its "values" array. toList and toListV9 copy each entry, while sharedList makes
 * descriptions that point into `fields` and co-own it. A list given to keepSharedList is handed
 * out by sharedList for the same layout. One entry that is not an object fails the whole list with
 * ReadError.
 */
#include "model/field_meta/issue_types_fields.h"

#include "model/json_answer.h"
#include "model/json_reader.h"

#include <boost/json/serialize.hpp>

namespace model::field_meta {

namespace {

SingleIssueField describe(const boost::json::value &entry)
{
    if (!entry.is_object())
        throw ReadError("SingleIssueField: expected an object");
    // A copy of its own, so that a description stays valid whatever later happens to the map and
    // after the answer the map was read from is gone.
    return SingleIssueField(std::make_shared<boost::json::object>(ownedCopy(entry.get_object())));
}

// Uses shared_ptr's aliasing constructor: the pointer is the entry's, the reference count the
// holder's, so one surviving description keeps the whole metadata object alive. `entry` must lie
// inside `*holder`, or that ownership would not cover it.
SingleIssueField describeInPlace(const JsonObjectPtr &holder, const boost::json::value &entry)
{
    if (!entry.is_object())
        throw ReadError("SingleIssueField: expected an object");
    // The description shares the holder's ownership; the entry is never written through it.
    return SingleIssueField(JsonObjectPtr(holder, const_cast<boost::json::object *>(&entry.get_object())));
}

// A default-constructed IssueTypesFields holds no metadata; asking it for a list ends here in a
// ReadError, not in a null dereference.
const boost::json::object &metadataOf(const JsonObjectPtr &fields)
{
    if (!fields)
        throw ReadError("IssueTypesFields: no field metadata");
    return *fields;
}

} // namespace

IssueTypesFields::IssueTypesFields(JsonObjectPtr fields)
    : fields(std::move(fields))
{
}

QList<SingleIssueField> IssueTypesFields::toList() const
{
    const boost::json::object &metadata = metadataOf(fields);
    QList<SingleIssueField> result;
    result.reserve(qsizetype(metadata.size()));
    for (const boost::json::key_value_pair &entry : metadata)
        result.append(describe(entry.value()));
    return result;
}

QList<SingleIssueField> IssueTypesFields::toListV9() const
{
    const JsonReader r(metadataOf(fields), "IssueTypesFields");
    const boost::json::value *values = r.find("values");
    if (!values || !values->is_array())
        r.fail("values", "an array");
    QList<SingleIssueField> result;
    result.reserve(qsizetype(values->get_array().size()));
    for (const boost::json::value &entry : values->get_array())
        result.append(describe(entry));
    return result;
}

QList<SingleIssueField> IssueTypesFields::sharedList(bool paged) const
{
    // The layout must match: a list kept with `paged` true leaves sharedList(false) to build its
    // own. A list built below is not stored, so this method changes no state.
    if (m_kept && m_kept->first == paged)
        return m_kept->second;
    const boost::json::object &metadata = metadataOf(fields);
    QList<SingleIssueField> result;
    if (!paged) {
        result.reserve(qsizetype(metadata.size()));
        for (const boost::json::key_value_pair &entry : metadata)
            result.append(describeInPlace(fields, entry.value()));
        return result;
    }
    const JsonReader r(metadata, "IssueTypesFields");
    const boost::json::value *values = r.find("values");
    if (!values || !values->is_array())
        r.fail("values", "an array");
    result.reserve(qsizetype(values->get_array().size()));
    for (const boost::json::value &entry : values->get_array())
        result.append(describeInPlace(fields, entry));
    return result;
}

void IssueTypesFields::keepSharedList(bool paged, QList<SingleIssueField> described)
{
    // There is one slot, so keeping a list drops the one kept before, even if that was for the
    // other layout.
    m_kept.emplace(paged, std::move(described));
}

boost::json::object IssueTypesFields::toJson() const
{
    return {};
}

QString IssueTypesFields::toString() const
{
    return fields ? QString::fromStdString(boost::json::serialize(*fields)) : QStringLiteral("null");
}

} // namespace model::field_meta
