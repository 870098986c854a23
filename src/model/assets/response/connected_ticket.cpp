/*
 * Converts a connected Jira issue between JSON and the struct, with its status, type and priority
 * as nested records.
 */
#include "model/assets/response/connected_ticket.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::response {

ConnectedTicket ConnectedTicket::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ConnectedTicket");
    ConnectedTicket record;
    record.workspaceId = r.text("workspaceId");
    record.globalId = r.text("globalId");
    record.key = r.text("key");
    record.id = r.text("id");
    record.reporter = r.text("reporter");
    // Both times are kept as the text that was sent; nothing here parses or checks them.
    record.created = r.text("created");
    record.updated = r.text("updated");
    record.title = r.text("title");
    record.status = r.record<Status>("status");
    record.type = r.record<Type>("type");
    record.priority = r.record<Priority>("priority");
    return record;
}

boost::json::object ConnectedTicket::toJson() const
{
    JsonWriter w(11);
    w.add("workspaceId", workspaceId);
    w.add("globalId", globalId);
    w.add("key", key);
    w.add("id", id);
    w.add("reporter", reporter);
    w.add("created", created);
    w.add("updated", updated);
    w.add("title", title);
    // Each of the three nested records is left out when absent, while the eight texts are written
    // as null. An issue with only a key and a status gives nine keys: the eight texts and
    // "status".
    if (status)
        w.add("status", status);
    if (type)
        w.add("type", type);
    if (priority)
        w.add("priority", priority);
    return w.take();
}

} // namespace model::assets::response
