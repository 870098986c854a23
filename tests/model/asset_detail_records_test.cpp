// Assets object records: attachments, activity, connected issues, the details of one object and
// the values an attribute filter offers.
#include "model_test_support.h"

#include "model/assets/asset_object.h"
#include "model/assets/details/object_details.h"
#include "model/assets/details/object_reference_info.h"
#include "model/assets/entry/attribute_entrie.h"
#include "model/assets/response/asset_attachments.h"
#include "model/assets/response/bitbucket_repo.h"
#include "model/assets/response/connected_ticket.h"
#include "model/assets/response/object_activity.h"
#include "model/assets/response/object_media_credentials.h"
#include "model/read_error.h"

#include <gtest/gtest.h>

using model::OptBool;
using model::OptInt;
using model::OptString;
using model::ReadError;

namespace {

// Wraps a literal as the optional text the records hold, so that both sides of a comparison have
// the same type.
OptString str(const char *text)
{
    // The QString converts to an engaged optional, even for an empty literal, so the result does
    // not equal std::nullopt. An absent member has to be compared with std::nullopt itself.
    return QString::fromUtf8(text);
}

// Attachments convert nothing between texts and numbers, and they treat an absent media
// configuration differently from an absent member within it.
TEST(AssetResponseRecords, AttachmentsReadStrictlyAndWriteTheirMediaConfigurationWithANullCollection)
{
    using model::assets::response::AssetAttachments;
    const AssetAttachments attachment = AssetAttachments::fromJson(
        json(R"({"id":"5","objectId":"77","mediaId":"m-1","filename":"shot.png","contentType":"image/png",
        "size":1234,"author":"Ann","created":"c","comment":"","mediaClientConfig":{"clientId":"cl","issuer":"i",
        "mediaBaseUrl":"https://media","mediaJwtToken":"jwt","fileId":"f","tokenLifespanInMinutes":60,
        "collectionId":null}})"));
    EXPECT_EQ(attachment.size, OptInt(1234));
    ASSERT_TRUE(attachment.mediaClientConfig);
    EXPECT_EQ(attachment.mediaClientConfig->fileId, str("f"));
    // The expected text is compared as it stands, without being parsed first, so it must match to
    // the character. The adjacent literals join into one line, and collectionId is written as null
    // at the end of the media configuration.
    EXPECT_EQ(text(attachment.toJson()),
              R"({"id":"5","objectId":"77","mediaId":"m-1","filename":"shot.png","contentType":"image/png",)"
              R"("size":1234,"author":"Ann","created":"c","comment":"","mediaClientConfig":{"clientId":"cl",)"
              R"("issuer":"i","mediaBaseUrl":"https://media","mediaJwtToken":"jwt","fileId":"f",)"
              R"("tokenLifespanInMinutes":60,"collectionId":null}})");
    // Without a media configuration the key itself is left out, so the search for its name finds
    // nothing. Writing null there would fail this line.
    EXPECT_EQ(text(AssetAttachments::fromJson(json("{}")).toJson()).find("mediaClientConfig"), std::string::npos);
    // Strictness goes both ways: the size may not be the text "1234", and the id may not be the
    // number 5. The nested lifespan follows the same rule, and a list cannot stand for the
    // configuration object.
    for (const char *bad : {R"({"size":"1234"})", R"({"id":5})", R"({"mediaClientConfig":{"tokenLifespanInMinutes":"6"}})",
                            R"({"mediaClientConfig":[]})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(AssetAttachments::fromJson(json(bad)), ReadError);
    }
    // The credentials of an object resemble the media configuration above but have neither fileId
    // nor collectionId, so neither key may turn up in the written text.
    const auto credentials = model::assets::response::ObjectMediaCredentials::fromJson(
        json(R"({"clientId":"c","issuer":"i","mediaBaseUrl":"m","mediaJwtToken":"j","tokenLifespanInMinutes":60})"));
    EXPECT_EQ(text(credentials.toJson()),
              R"({"clientId":"c","issuer":"i","mediaBaseUrl":"m","mediaJwtToken":"j","tokenLifespanInMinutes":60})");
}

// The activityType text decides which alternative of the activity variant is filled, so reading an
// entry depends on both members together.
TEST(AssetResponseRecords, ActivityEntriesAreReadByTheirType)
{
    using namespace model::assets::response;
    // The page holds one entry of each known type and one of an unknown type. It also gives last
    // and isLast opposite values, so a reader that filled one from the other would be caught.
    const ObjectActivity page = ObjectActivity::fromJson(json(R"({"startAt":0,"maxResults":20,"total":3,"values":[
        {"activityType":"history","activity":{"actor":{"displayName":"Ann","isDeleted":false},"id":"1",
         "affectedAttribute":"Owner","oldValue":"a","newValue":"b","type":2,"created":"c","objectId":"77"}},
        {"activityType":"comment","activity":{"id":"9","role":0,"canEdit":true,"objectId":"77",
         "body":{"version":1,"type":"doc","content":[{"type":"paragraph"}]}}},
        {"activityType":"attachment","activity":{"id":"4"}}],"last":true,"isLast":false})"));
    // The size is looked at only when the list exists, because && stops at the first false
    // operand. The ASSERT then protects the at() calls for all three entries.
    ASSERT_TRUE(page.values && page.values->size() == 3);
    // std::get throws std::bad_variant_access if the entry was read as another alternative, so
    // this line also checks that "history" selected HistoryActivity.
    const auto &history = std::get<HistoryActivity>(page.values->at(0).activity);
    EXPECT_EQ(history.actor->displayName, str("Ann"));
    EXPECT_EQ(history.type, OptInt(2));
    const auto &comment = std::get<CommentActivity>(page.values->at(1).activity);
    EXPECT_EQ(comment.canEdit, OptBool(true));
    EXPECT_EQ(comment.body->content->size(), 1u);
    EXPECT_EQ(page.values->at(2).activityType, str("attachment"));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(page.values->at(2).activity)) << "an unknown type has no activity";
    // The input had an activity with an id here, but nothing of it is kept for an unknown type.
    // The activity key is therefore left out and not written as null.
    EXPECT_EQ(text(page.values->at(2).toJson()), R"({"activityType":"attachment"})");
    EXPECT_EQ(page.last, OptBool(true));
    EXPECT_EQ(page.isLast, OptBool(false));
    // The page equals itself after a round trip even with the unknown entry, since its activity
    // was already empty in the first record.
    EXPECT_EQ(ObjectActivity::fromJson(page.toJson()), page);
    // The activity comes before activityType in the output although the input had them the other
    // way round, and absent members such as canDelete are filled in as null.
    EXPECT_EQ(text(page.values->at(1).toJson()),
              R"({"activity":{"workspaceId":null,"globalId":null,"created":null,"updated":null,"id":"9","role":0,)"
              R"("body":{"version":1,"type":"doc","content":[{"type":"paragraph"}]},"objectId":"77","canEdit":true,)"
              R"("canDelete":null},"activityType":"comment"})");

    // A page with just a total shows two treatments of absence: the counters and flags are written
    // as null, while the values key is missing altogether.
    const ObjectActivity none = ObjectActivity::fromJson(json(R"({"total":0})"));
    EXPECT_FALSE(none.values) << "no list at all, not an empty one";
    EXPECT_EQ(text(none.toJson()), R"({"startAt":null,"maxResults":null,"total":0,"last":null,"isLast":null})");
    // The first two faults lie inside an activity, which shows that the chosen alternative is read
    // strictly: the entries of a comment's content may not be texts, and a history type may not be
    // the text "2".
    for (const char *bad : {R"({"values":[{"activityType":"comment","activity":{"body":{"content":["x"]}}}]})",
                            R"({"values":[{"activityType":"history","activity":{"type":"2"}}]})", R"({"last":"yes"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ObjectActivity::fromJson(json(bad)), ReadError);
    }
}

// Status and type are written here because the ticket has them. Plain members that are absent,
// such as the reporter, appear as null, also inside those two parts.
TEST(AssetResponseRecords, ConnectedTicketsWriteTheirPartsOnlyWhenPresent)
{
    using model::assets::response::ConnectedTicket;
    const ConnectedTicket ticket = ConnectedTicket::fromJson(
        json(R"({"key":"SD-1","id":"10001","title":"Broken screen","status":{"name":"Open","colorName":"blue-gray"},
        "type":{"name":"Incident","iconUrl":"https://i"}})"));
    EXPECT_EQ(ticket.status->colorName, str("blue-gray"));
    EXPECT_EQ(text(ticket.toJson()),
              R"({"workspaceId":null,"globalId":null,"key":"SD-1","id":"10001","reporter":null,"created":null,)"
              R"("updated":null,"title":"Broken screen","status":{"name":"Open","description":null,)"
              R"("colorName":"blue-gray"},"type":{"name":"Incident","description":null,"iconUrl":"https://i"}})");
    // The ticket id must be a text. The number 10001 is refused, not converted to "10001".
    EXPECT_THROW(ConnectedTicket::fromJson(json(R"({"id":10001})")), ReadError);
    // A repository follows the null rule for its plain members: the three that are absent here are
    // still written, in their fixed places.
    const auto repo = model::assets::response::BitbucketRepo::fromJson(json(R"({"uuid":"{u}","name":"app"})"));
    EXPECT_EQ(text(repo.toJson()), R"({"uuid":"{u}","avatarUrl":null,"name":"app","url":null,"bitbucketWorkspaceId":null})");
}

// Texts and whole numbers are converted into each other here, and a value that cannot be converted
// is dropped. Flags such as hasAvatar and the shapes of nested records stay strict.
TEST(ObjectDetailsRecords, ReadLooselyButFlagsStrictly)
{
    using model::assets::details::ObjectDetails;
    // The input mixes the kinds on purpose: the id is the number 42 where the record holds a text,
    // and the timestamp is the text "17" where it holds a number. The position is once the text
    // "3" and once the fraction 3.0.
    const ObjectDetails object = ObjectDetails::fromJson(json(R"({"id":42,"label":"Laptop","objectKey":"IT-42",
        "objectType":{"id":"23","name":"Laptop","objectSchemaId":"3"},"hasAvatar":false,"timestamp":"17",
        "attributes":[{"id":1,"objectTypeAttribute":{"id":"134","name":"Serial","type":0,"position":"3",
          "defaultType":{"id":0,"name":"Text"}},"objectAttributeValues":[{"value":"SN-1","referencedType":"yes",
          "status":{"name":"Active"}}]},
          {"id":2,"objectTypeAttribute":{"name":"Owner","position":3.0},"objectAttributeValues":[]}],
        "extendedInfo":{"openIssuesExists":true,"attachmentsExists":false},"name":"Laptop 42"})"));
    EXPECT_EQ(object.id, str("42"));
    EXPECT_EQ(object.timestamp, OptInt(17));
    ASSERT_TRUE(object.attributes && object.attributes->size() == 2);
    const auto &serial = object.attributes->at(0);
    EXPECT_EQ(serial.objectTypeAttribute->position, OptInt(3));
    EXPECT_EQ(object.attributes->at(1).objectTypeAttribute->position, std::nullopt) << "3.0 is no whole number";
    const auto &value = serial.objectAttributeValues->at(0);
    // The input gives no displayValue, so it falls back to the value, "SN-1".
    EXPECT_EQ(value.displayValue, str("SN-1"));
    // This flag is an exception to the strict ones: the text "yes" gives no value but does not
    // fail the read, whereas "true" for hasAvatar does.
    EXPECT_EQ(value.referencedType, std::nullopt);
    EXPECT_EQ(value.json.at("status").at("name"), "Active") << "the whole value is kept";
    EXPECT_EQ(object.extendedInfo->openIssuesExists, OptBool(true));
    // Compares the second writing with the first and not with the input, because the first read
    // already dropped the 3.0 and the "yes". What is left must stay the same from then on.
    EXPECT_EQ(text(ObjectDetails::fromJson(object.toJson()).toJson()), text(object.toJson()));

    // These still fail in the loose record: a flag given as text or number, attributes that are no
    // list or hold a text, and a nested record given as a text.
    for (const char *bad : {R"({"hasAvatar":"true"})", R"({"attributes":{}})", R"({"attributes":["a"]})",
                            R"({"objectType":"Laptop"})", R"({"extendedInfo":{"openIssuesExists":1}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ObjectDetails::fromJson(json(bad)), ReadError);
    }
}

// Here the input text is also the expected output, so each literal has to be written in the
// record's own key order and without spaces.
TEST(ObjectDetailsRecords, AValueReadsBackWithItsRecord)
{
    using model::assets::details::ObjectAttributeValues;
    // The nested user and status records come after the four plain members, and a null
    // referencedType is kept as a null key.
    for (const char *written : {R"({"value":"demo","displayValue":"Demo","searchValue":"demo","referencedType":false,"user":{"key":"demo","displayName":"Demo"}})",
                                R"({"value":"Active","displayValue":"Active","searchValue":"Active","referencedType":null,"status":{"id":"1","name":"Active"}})"}) {
        const ObjectAttributeValues value = ObjectAttributeValues::fromJson(json(written));
        EXPECT_EQ(text(value.toJson()), written);
        // Comparing the records as well as the texts also covers what equality sees in the value
        // after a round trip.
        EXPECT_EQ(ObjectAttributeValues::fromJson(value.toJson()), value);
    }
}

// An object referenced by an attribute value can be turned into the object type used by lists. The
// two records share no conversion here other than JSON, so the key names one writes must be those
// the other reads.
TEST(ObjectDetailsRecords, AReferencedObjectOpensAsAListObject)
{
    using model::assets::details::ObjectAttributeValues;
    const ObjectAttributeValues value = ObjectAttributeValues::fromJson(json(R"({"value":"IT-9","referencedObject":{
        "workspaceId":"ws","globalId":"g","id":9,"label":"Dock","objectKey":"IT-9","avatar":{"url48":"a48"},
        "objectType":{"id":"24","name":"Dock","description":"dropped","inherited":false},"created":"c","updated":"u",
        "hasAvatar":true,"timestamp":5,"_links":{"self":"https://site/object/9"},"name":"Dock 9"}})"));
    ASSERT_TRUE(value.referencedObject);
    // The handover goes through toJson and fromJson. Renaming a key on one side, for instance
    // _links, would leave the member empty on the other, or fail the read.
    const auto object = model::assets::AssetObject::fromJson(value.referencedObject->toJson());
    // The id arrives as the number 9 and is a text by the time the list object holds it.
    EXPECT_EQ(object.id, str("9"));
    EXPECT_EQ(object.label, str("Dock"));
    EXPECT_EQ(object.objectKey, str("IT-9"));
    EXPECT_EQ(object.avatar->url48, str("a48"));
    EXPECT_EQ(object.objectType->name, str("Dock"));
    // The input did have a description for the object type. It is lost on the way through the
    // details record, so the list object has none.
    EXPECT_EQ(object.objectType->description, std::nullopt);
    EXPECT_EQ(object.created, str("c"));
    EXPECT_EQ(object.updated, str("u"));
    EXPECT_EQ(object.timestamp, OptInt(5));
    EXPECT_EQ(object.links->self, str("https://site/object/9"));
    EXPECT_EQ(object.name, str("Dock 9"));
    // rfind with position 0 tests for a prefix: it gives 0 when the text starts with the pattern
    // and npos otherwise. The referenced object must come before the plain members such as value.
    EXPECT_EQ(text(value.toJson()).rfind(R"({"referencedObject":{)", 0), 0u);

    // The count is read loosely, from the text "5" to the number 5, and a reference type without
    // an id is accepted and writes it as null.
    const auto info = model::assets::details::ObjectReferenceInfo::fromJson(json(R"({"numberOfReferencedObjects":"5",
        "referenceTypes":[{"name":"Uses","color":"00ff00","removable":false}],"objectType":{"id":"30","name":"Desk"}})"));
    EXPECT_EQ(info.numberOfReferencedObjects, OptInt(5));
    EXPECT_EQ(info.referenceTypes->at(0).color, str("00ff00"));
    EXPECT_EQ(text(info.referenceTypes->at(0).toJson()),
              R"({"workspaceId":null,"globalId":null,"id":null,"name":"Uses","description":null,"color":"00ff00",)"
              R"("url16":null,"removable":false})");
}

// An entry of a filter may carry a project, a user, a status or a referenced object besides its
// plain members. In contrast to the object details, its texts and numbers are not converted.
TEST(AttributeEntrie, ReadsOnlyTheListedKindsAndRoundTrips)
{
    using model::assets::entry::AttributeEntrie;
    const AttributeEntrie plain =
        AttributeEntrie::fromJson(json(R"({"value":"v","displayValue":"V","searchValue":"s"})"));
    // A plain entry leaves the four optional records empty, which is how a caller can tell the
    // kinds apart.
    EXPECT_FALSE(plain.project || plain.user || plain.status || plain.referencedObject);
    // The empty records leave no keys behind, while the absent referencedType is written as null.
    EXPECT_EQ(text(plain.toJson()), R"({"value":"v","displayValue":"V","searchValue":"s","referencedType":null})");

    // The project stands third in this input, so the check below that it is written first does not
    // depend on the order read.
    const AttributeEntrie object = AttributeEntrie::fromJson(json(R"({"referencedObject":{"id":"9","label":"Dock",
        "objectType":{"id":"24","icon":{"id":"1","url48":"i48"},"inherited":false},
        "avatar":{"url48":"a48","mediaClientConfig":{"clientId":"c","tokenLifespanInMinutes":60}}},
        "user":{"displayName":"Ann","key":"ann"},"project":{"id":"10","key":"SD"},
        "status":{"id":"1","name":"Active","category":1},"value":"IT-9","referencedType":true})"));
    EXPECT_EQ(object.referencedObject->objectType->icon->url48, str("i48"));
    EXPECT_EQ(object.user->displayName, str("Ann"));
    EXPECT_EQ(object.status->category, OptInt(1));
    // Equality after a round trip reaches into the nested records, where the icon, the avatar and
    // its media configuration must survive as well.
    EXPECT_EQ(AttributeEntrie::fromJson(object.toJson()), object);
    const std::string written = text(object.toJson());
    // The entry starts with the project record when there is one. The written text is streamed
    // into the message because a bare position would not show what came first.
    EXPECT_EQ(written.rfind(R"({"project":{)", 0), 0u) << written;
    EXPECT_EQ(written.find("_links"), std::string::npos) << "no links, no key";
    // This media configuration has fileId but no collectionId key, unlike the one of an
    // attachment, which ends with collectionId.
    EXPECT_EQ(text(object.referencedObject->avatar->mediaClientConfig->toJson()),
              R"({"clientId":"c","issuer":null,"mediaBaseUrl":null,"mediaJwtToken":null,"fileId":null,)"
              R"("tokenLifespanInMinutes":60})");

    // The numeric id 9 fails here, while the object details accept 42 as the text "42". Links are
    // checked too, though an absent links record is fine.
    for (const char *bad : {R"({"referencedObject":{"id":9}})", R"({"value":1})", R"({"status":{"category":"1"}})",
                            R"({"referencedObject":{"_links":{"self":3}}})", R"({"user":"ann"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(AttributeEntrie::fromJson(json(bad)), ReadError);
    }
}

} // namespace
