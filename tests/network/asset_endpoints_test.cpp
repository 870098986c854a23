/*
 * Checks the URL built for each Assets endpoint on Cloud and on a server, without any network. A
 * table gives each endpoint a short form per deployment; expand turns that form into a full URL,
 * and urlOf asks the tested function for the same endpoint with the sample values from plain. The
 * later tests replace some of those values with awkward ones and compare against URLs written out
 * in full. A new endpoint needs a table row and a new member count before the coverage test
 * passes.
 */
#include "network/extensions/assets/asset_endpoints.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using E = AssetEndpoints;

const QString kSite = QStringLiteral("https://acme.example.net");
// Hosts for uploads and for the public gateway, kept different from kSite so that a URL built on
// the wrong host shows up in the comparison.
const AssetOrigins kOrigins{QStringLiteral("https://media.example.org"), QStringLiteral("https://gateway.example.org")};

// Fills every value the table's URLs draw on, so one set serves all endpoints. The table and
// expand repeat these values as literals, such as 88 and ws-1, and must change with them.
AssetEndpointValues plain(EnvironmentType environment, const QString &login = QStringLiteral("Cookie"))
{
    AssetEndpointValues v;
    v.workspaceId = QStringLiteral("ws-1");
    v.schemaId = QStringLiteral("3");
    v.objectId = QStringLiteral("88");
    v.objectTypeId = QStringLiteral("23");
    v.query = QStringLiteral("lap");
    v.startAt = 40;
    v.file = QStringLiteral("/tmp/pictures/shot.png");
    v.authenticationType = login;
    v.environmentType = environment;
    return v;
}

// An empty result means the endpoint has no URL on that deployment; the table writes this as
// nullptr.
std::optional<QString> urlOf(E member, const AssetEndpointValues &values)
{
    return getStringRepresentation(member, kSite, values, kOrigins);
}

// W for the Cloud prefix with the workspace; R for the server's Assets REST root.
const std::map<E, std::pair<const char *, const char *>> kTable = {
    {E::getWorkspace, {"B/rest/servicedeskapi/assets/workspace", nullptr}},
    {E::getObjectSchema, {"W/v1/objectschema/list", nullptr}},
    {E::getObjectTypes, {"W/v1/objectschema/3/objecttypes/flat?includeObjectCounts=true", nullptr}},
    {E::getAttributeEntries, {"W/v1/objectattributefilter/filterlist", nullptr}},
    {E::getObjectsByNavlist, {"W/v1/object/navlist", nullptr}},
    {E::getObjectsByAqlNavlist, {"W/v1/object/navlist/aql", nullptr}},
    {E::getObjectsByAql, {"W/v1/object/aql", nullptr}},
    {E::getInboundReferencesObjects, {"W/v1/object/aql", nullptr}},
    {E::getObjectReferenceInfo, {"W/v1/object/88/referenceinfo", nullptr}},
    {E::rapidSearchObjects, {"W/v1/rapidsearch/object?searchTerm=lap", nullptr}},
    {E::rapidSearchObjectTypes, {"W/v1/rapidsearch/objecttype?searchTerm=lap", nullptr}},
    {E::getAssetDetails, {"W/v1/object/88", nullptr}},
    {E::deleteAssetAttachment, {"W/v1/attachments", nullptr}},
    {E::getObjectJWT, {"W/v1/attachments/object/88/credentials", nullptr}},
    {E::uploadAssetAttachment,
     {"https://media.example.org/file/binary?name=shot.png", "https://media.example.org/file/binary?name=shot.png"}},
    {E::getObjectConnectedTickets, {"W/v1/objectconnectedtickets/88/tickets", nullptr}},
    {E::getObjectAttachments, {"W/v1/attachments/object/88", nullptr}},
    {E::getAssetActivity, {"W/v1/object/88/activity?startAt=40&maxResults=20", nullptr}},
    {E::addCommentToObject, {"W/v1/objectcomment", nullptr}},
    {E::getObjectTypesExecludesAbstracts,
     {"W/v1/objectschema/3/objecttypes?excludeAbstract=true", "R/objectschema/3/objecttypes/flat"}},
    {E::getOnlyEditableObjectTypeAttributes,
     {"W/v1/objecttype/23/attributes?onlyValueEditable=true", "R/objecttype/23/attributes?onlyValueEditable=true"}},
    {E::createObject, {"W/v1/object/create", "R/object/create"}},
    {E::editObject, {"W/v1/object/88", "R/object/88"}},
    {E::getListOfObjectSchemasDc, {"R/objectschema/list", "R/objectschema/list"}},
    {E::getObjectTypesDc, {"R/objectschema/3/objecttypes/flat", "R/objectschema/3/objecttypes/flat"}},
    {E::getObjectByIdDc, {"R/object/88", "R/object/88"}},
    {E::getObjectAttributesDc, {"R/object/88/attributes", "R/object/88/attributes"}},
    {E::getObjectHistoryDc, {"R/object/88/history", "R/object/88/history"}},
    {E::getObjectReferenceInfoDc, {"R/object/88/referenceinfo", "R/object/88/referenceinfo"}},
    {E::getObjectsByNavlistDc, {"R/object/navlist", "R/object/navlist"}},
    {E::getObjectsByAqlNavlistDc, {"R/object/navlist/aql", "R/object/navlist/aql"}},
};

// Replaces the leading marker letter of a table form with its prefix. For example,
// "W/v1/object/88" becomes the Cloud prefix, then "/ws-1", then "/v1/object/88". A form without a
// marker is already a full URL and is returned as it stands, and nullptr gives no URL.
std::optional<QString> expand(const char *form, const QString &cloudPrefix)
{
    if (!form)
        return std::nullopt;
    QString text = QString::fromLatin1(form);
    if (text.startsWith(u'W'))
        return cloudPrefix + QStringLiteral("/ws-1") + text.mid(1);
    if (text.startsWith(u'R'))
        return kSite + QStringLiteral("/rest/insight/1.0") + text.mid(1);
    if (text.startsWith(u'B'))
        return kSite + text.mid(1);
    return text;
}

TEST(AssetEndpointsTest, TheTableCoversEveryMember)
{
    // The fixed count makes adding or removing an endpoint a conscious step, even when its table
    // row was updated too.
    EXPECT_EQ(std::size(allAssetEndpoints), 31u);
    for (E member : allAssetEndpoints)
        EXPECT_TRUE(kTable.count(member)) << int(member);
}

// Each member in the three forms: a cookie login through the site's gateway, a token login
// (which the operations still ask as "Cookie", so only the attach step sees it) through the
// public gateway, and a server under its Assets REST root or without a URL.
TEST(AssetEndpointsTest, EveryMemberInEachForm)
{
    const QString siteGateway = kSite + QStringLiteral("/gateway/api/jsm/assets/workspace");
    const QString publicGateway = QStringLiteral("https://gateway.example.org/jsm/assets/workspace");
    for (const auto &[member, forms] : kTable) {
        SCOPED_TRACE(int(member));
        EXPECT_EQ(urlOf(member, plain(EnvironmentType::cloud)), expand(forms.first, siteGateway));
        const std::optional<QString> token = urlOf(member, plain(EnvironmentType::cloud, QStringLiteral("Token")));
        // These URLs must not change with the login: the workspace lookup and the R forms sit on
        // the site itself, and uploads go to the media host. The other endpoints move from the
        // site's gateway to the public one.
        if (member == E::getWorkspace || member == E::uploadAssetAttachment || QString::fromLatin1(forms.first).startsWith(u'R'))
            EXPECT_EQ(token, expand(forms.first, siteGateway)) << "not behind a gateway";
        else
            EXPECT_EQ(token, expand(forms.first, publicGateway));
        // The prefix passed here has no effect, because none of the server forms starts with W.
        EXPECT_EQ(urlOf(member, plain(EnvironmentType::dataCenter)), expand(forms.second, siteGateway));
    }
}

// Each value holds characters that would end a path segment or a query value. Encoded,
// 12/../x?y=1#z stays one segment as 12%2F..%2Fx%3Fy%3D1%23z; left raw, it would point at another
// path and start a query.
TEST(AssetEndpointsTest, ValuesStayOneSegmentOrOneQueryValue)
{
    AssetEndpointValues v = plain(EnvironmentType::cloud);
    v.workspaceId = QStringLiteral("ws/../x");
    v.objectId = QStringLiteral("12/../x?y=1#z");
    v.schemaId = QStringLiteral("1?x");
    v.query = QStringLiteral("a &b=c#d");
    v.file = QStringLiteral("/home/me/report #1&v=2.pdf");
    const QString prefix = kSite + QStringLiteral("/gateway/api/jsm/assets/workspace/ws%2F..%2Fx");
    EXPECT_EQ(urlOf(E::getAssetDetails, v), prefix + QStringLiteral("/v1/object/12%2F..%2Fx%3Fy%3D1%23z"));
    EXPECT_EQ(urlOf(E::getObjectTypes, v), prefix + QStringLiteral("/v1/objectschema/1%3Fx/objecttypes/flat?includeObjectCounts=true"));
    EXPECT_EQ(urlOf(E::rapidSearchObjects, v), prefix + QStringLiteral("/v1/rapidsearch/object?searchTerm=a%20%26b%3Dc%23d"));
    EXPECT_EQ(urlOf(E::uploadAssetAttachment, v),
              QStringLiteral("https://media.example.org/file/binary?name=report%20%231%26v%3D2.pdf"))
        << "the base name alone, as one value";
    // Server paths must encode the object id the same way, and the workspace doesn't appear in
    // them.
    v.environmentType = EnvironmentType::dataCenter;
    EXPECT_EQ(urlOf(E::getObjectHistoryDc, v), kSite + QStringLiteral("/rest/insight/1.0/object/12%2F..%2Fx%3Fy%3D1%23z/history"));
}

TEST(AssetEndpointsTest, ActivityPagesAndAnEmptyWorkspace)
{
    AssetEndpointValues v = plain(EnvironmentType::cloud);
    // A zero offset is still written out as startAt=0 and not left off.
    v.startAt = 0;
    EXPECT_EQ(urlOf(E::getAssetActivity, v),
              kSite + QStringLiteral("/gateway/api/jsm/assets/workspace/ws-1/v1/object/88/activity?startAt=0&maxResults=20"));
    v.workspaceId.clear();
    EXPECT_EQ(urlOf(E::getObjectSchema, v), kSite + QStringLiteral("/gateway/api/jsm/assets/workspace//v1/objectschema/list"))
        << "still a URL; the site refuses it";
    // The workspace lookup needs no workspace id, so the one cleared above doesn't matter. With an
    // empty base, only the path remains.
    EXPECT_EQ(getStringRepresentation(E::getWorkspace, QString(), v, kOrigins),
              QStringLiteral("/rest/servicedeskapi/assets/workspace"))
        << "an absent base URL counts as empty";
}

} // namespace
