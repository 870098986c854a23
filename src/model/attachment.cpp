/*
 * Converts an attachment and its nested author and media settings from and to JSON, and hashes it
 * in line with its equality.
 */
#include "model/attachment.h"

#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/props_hash.h"

namespace model {

Attachment Attachment::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Attachment");
    Attachment attachment;
    attachment.self = r.textOrEmpty("self");
    attachment.id = r.textOrEmpty("id");
    attachment.filename = r.textOrEmpty("filename");
    attachment.author = r.record<Author>("author");
    attachment.created = r.textOrEmpty("created");
    const OptInt size = r.integer("size");
    // The field is a plain integer with no empty state, so a missing size ends the read here. The
    // dereference below relies on fail not returning.
    if (!size)
        r.fail("size", "a whole number");
    attachment.size = *size;
    attachment.mimeType = r.textOrEmpty("mimeType");
    attachment.content = r.textOrEmpty("content");
    attachment.thumbnail = r.textOrEmpty("thumbnail");
    attachment.mediaClientConfig = r.record<MediaClientConfig>("mediaClientConfig");
    return attachment;
}

boost::json::object Attachment::toJson() const
{
    JsonWriter w(10);
    w.add("self", self).add("id", id).add("filename", filename);
    // A missing author is written as an explicit JSON null, so the key is present either way.
    w.add("author", author ? boost::json::value(author->toJson()) : boost::json::value());
    w.add("created", created).add("size", size).add("mimeType", mimeType);
    w.add("content", content).add("thumbnail", thumbnail).add("mediaClientConfig", mediaClientConfig);
    return w.take();
}

// Hashes only id, the field that operator== compares. Two attachments with id "10" but different
// sizes are equal and must hash alike, so no other field may enter here.
std::size_t qHash(const Attachment &attachment, std::size_t seed)
{
    return propsHash(seed, attachment.id);
}

} // namespace model
