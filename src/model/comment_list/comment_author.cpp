/*
 * Reads the writer of a comment and writes it back under the same eight keys. UpdateAuthor derives
 * from this type and builds on both functions, so a change here also reaches the person who last
 * edited a comment.
 */
#include "model/comment_list/comment_author.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::comment_list {

CommentAuthor CommentAuthor::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "CommentAuthor");
    CommentAuthor author;
    author.self = r.text("self");
    author.name = r.text("name");
    author.key = r.text("key");
    author.emailAddress = r.text("emailAddress");
    // A nested record of its own, which stays optional in the author.
    author.avatarUrls = r.record<field_meta::AvatarUrls>("avatarUrls");
    author.displayName = r.text("displayName");
    author.active = r.flag("active");
    author.timeZone = r.text("timeZone");
    return author;
}

// UpdateAuthor inherits this function unchanged.
boost::json::object CommentAuthor::toJson() const
{
    return JsonWriter(8)
        .add("self", self)
        .add("name", name)
        .add("key", key)
        .add("emailAddress", emailAddress)
        .add("avatarUrls", avatarUrls)
        .add("displayName", displayName)
        .add("active", active)
        .add("timeZone", timeZone)
        .take();
}

} // namespace model::comment_list
