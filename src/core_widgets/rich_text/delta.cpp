/*
 * Builds a document's list of insert operations and turns it into JSON. Single operations go
 * through push, which asks joined whether the text can be added to the last run, so neighbouring
 * runs with equal attributes stay one operation. Appending a whole part needs that check only at
 * the seam between the two lists.
 */
#include "core_widgets/rich_text/delta.h"

#include "core_widgets/rich_text/block_embed.h"

#include <iterator>

namespace json = boost::json;

namespace {

json::value insertJson(const DeltaInsert &insert)
{
    if (const auto *text = std::get_if<QString>(&insert))
        return json::value(text->toStdString());
    if (const auto *map = std::get_if<json::object>(&insert))
        return *map;
    // The only kind left is the embed object, whose pointer must not be null here.
    return std::get<std::shared_ptr<BlockEmbed>>(insert)->toJson();
}

} // namespace

json::object DeltaOperation::toJson() const
{
    json::object out{{"insert", insertJson(insert)}};
    if (!attributes.empty())
        out["attributes"] = attributes;
    return out;
}

// True tells push that nothing is left to store, either because the text was merged or because it
// was empty. Embeds are never merged, and a text behind an embed starts a new run.
bool Delta::joined(const DeltaInsert &insert, const json::object &attributes)
{
    const auto *text = std::get_if<QString>(&insert);
    if (!text)
        return false;
    if (text->isEmpty())
        return true;
    if (m_operations.empty())
        return false;
    DeltaOperation &last = m_operations.back();
    auto *lastText = std::get_if<QString>(&last.insert);
    if (!lastText || last.attributes != attributes)
        return false;
    lastText->append(*text);
    return true;
}

void Delta::push(DeltaInsert insert, json::object &&attributes)
{
    // joined only reads its arguments, so both are still intact when they are moved into a new
    // operation.
    if (!joined(insert, attributes))
        m_operations.push_back({std::move(insert), std::move(attributes)});
}

void Delta::push(DeltaInsert insert, const json::object &attributes)
{
    if (!joined(insert, attributes))
        m_operations.push_back({std::move(insert), attributes});
}

void Delta::append(const Delta &part)
{
    if (part.isEmpty())
        return;
    // Only the first operation can meet a matching run: "ab" followed by a part of "cd" and an
    // embed gives "abcd" and the embed.
    push(part.m_operations.front().insert, part.m_operations.front().attributes);
    m_operations.insert(m_operations.end(), part.m_operations.begin() + 1, part.m_operations.end());
}

void Delta::append(Delta &&part)
{
    if (part.isEmpty())
        return;
    // push never keeps an empty text, so a part's first operation joins an empty delta as it is.
    if (isEmpty()) {
        m_operations = std::move(part.m_operations);
        return;
    }
    push(std::move(part.m_operations.front().insert), std::move(part.m_operations.front().attributes));
    m_operations.insert(m_operations.end(), std::make_move_iterator(part.m_operations.begin() + 1),
                        std::make_move_iterator(part.m_operations.end()));
}

json::array Delta::toJson() const
{
    json::array out;
    out.reserve(m_operations.size());
    for (const DeltaOperation &operation : m_operations)
        out.push_back(operation.toJson());
    return out;
}
