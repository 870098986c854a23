/*
 * Reads and writes a Bitbucket repository value, five texts that are all read strictly.
 */
#include "model/assets/response/bitbucket_repo.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::assets::response {

BitbucketRepo BitbucketRepo::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "BitbucketRepo");
    BitbucketRepo record;
    record.uuid = r.text("uuid");
    record.avatarUrl = r.text("avatarUrl");
    record.name = r.text("name");
    record.url = r.text("url");
    record.bitbucketWorkspaceId = r.text("bitbucketWorkspaceId");
    return record;
}

// Every key is written even when its field is absent, then as null, so the result has five keys in
// this order whatever the input held.
boost::json::object BitbucketRepo::toJson() const
{
    JsonWriter w(5);
    w.add("uuid", uuid);
    w.add("avatarUrl", avatarUrl);
    w.add("name", name);
    w.add("url", url);
    w.add("bitbucketWorkspaceId", bitbucketWorkspaceId);
    return w.take();
}

} // namespace model::assets::response
