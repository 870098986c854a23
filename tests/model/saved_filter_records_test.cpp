// Saved filters with their owner, shares and user pages.
#include "model_test_support.h"

#include "model/read_error.h"
#include "model/saved_filter/single_filter.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

TEST(SingleFilter, ReadsJirasFilterAnswer)
{
    const SingleFilter filter = SingleFilter::fromJson(answer("filter.json"));
    EXPECT_EQ(filter.id, OptString(QStringLiteral("10000")));
    EXPECT_EQ(filter.name, OptString(QStringLiteral("All Open Bugs")));
    EXPECT_EQ(filter.jql, OptString(QStringLiteral("type = Bug and resolution is empty")));
    EXPECT_EQ(filter.favourite, OptBool(true));
    // A flag missing from the answer stays unset, which differs from false.
    EXPECT_EQ(filter.editable, std::nullopt);
    // The nested records are optional, so each is asserted before it is followed; a plain EXPECT
    // would go on and dereference nothing.
    ASSERT_TRUE(filter.owner);
    EXPECT_EQ(filter.owner->displayName, OptString(QStringLiteral("Mia Krystof")));
    EXPECT_EQ(filter.owner->active, OptBool(false));
    ASSERT_TRUE(filter.owner->avatarUrls);
    EXPECT_TRUE(filter.owner->avatarUrls->x48->endsWith(QStringLiteral("size=48&s=48")));
    ASSERT_TRUE(filter.subscriptions);
    EXPECT_EQ(filter.subscriptions->maxResults, OptInt(0));
    EXPECT_EQ(filter.subscriptions->endIndex, OptInt(0));
    EXPECT_EQ(filter.subscriptions->size, OptInt(0));
    EXPECT_TRUE(filter.subscriptions->items.isEmpty());
    // An absent user page is an unset record, while the share list is a plain list that is merely
    // empty.
    EXPECT_FALSE(filter.sharedUsers);
    EXPECT_TRUE(filter.sharePermissions.isEmpty());
}

TEST(SingleFilter, NumericIdIsReadAndWrittenAsText)
{
    // Jira's id may come as a number or as text. It is held as text, so 10000 is written back in
    // quotes, and members never read are written as null except the share list, which becomes [].
    const SingleFilter filter = SingleFilter::fromJson(json(R"({"id":10000,"name":"Mine"})"));
    EXPECT_EQ(filter.id, OptString(QStringLiteral("10000")));
    EXPECT_EQ(text(filter.toJson()),
              R"({"self":null,"id":"10000","name":"Mine","description":null,"owner":null,"jql":null,)"
              R"("viewUrl":null,"searchUrl":null,"favourite":null,"editable":null,"sharedUsers":null,)"
              R"("subscriptions":null,"sharePermissions":[]})");
}

TEST(SingleFilter, EqualAndHashAlikeByIdAlone)
{
    // The first two differ in name and favourite, and their ids are the text 7 and the number 7,
    // yet they are equal. The third shares a name with the first but not the id.
    const SingleFilter a = SingleFilter::fromJson(json(R"({"id":"7","name":"A"})"));
    const SingleFilter b = SingleFilter::fromJson(json(R"({"id":7,"name":"B","favourite":true})"));
    const SingleFilter c = SingleFilter::fromJson(json(R"({"id":"8","name":"A"})"));
    EXPECT_EQ(a, b);
    // Equal values must hash alike, or a QSet or QHash could hold the same filter twice.
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(a, c);
}

TEST(SingleFilter, MistypedNestedRecordsAndListsStayEmpty)
{
    // The four endings give the list as missing, null, text and a lone object. Each is appended to
    // a body whose closing brace is added last.
    for (const char *shares : {"", R"(,"sharePermissions":null)", R"(,"sharePermissions":"all")",
                               R"(,"sharePermissions":{"id":1})"}) {
        SCOPED_TRACE(shares);
        const std::string body = std::string(R"({"id":"1","owner":"ann","sharedUsers":[],"subscriptions":5)") + shares + "}";
        const SingleFilter filter = SingleFilter::fromJson(json(body));
        // A nested record of the wrong type is dropped without an error, unlike a plain member
        // such as name, which throws.
        EXPECT_FALSE(filter.owner);
        EXPECT_FALSE(filter.sharedUsers);
        EXPECT_FALSE(filter.subscriptions);
        EXPECT_TRUE(filter.sharePermissions.isEmpty());
        // Even a list that was mistyped on reading is written as [], never as null.
        EXPECT_NE(text(filter.toJson()).find(R"("sharePermissions":[])"), std::string::npos);
    }
}

TEST(SingleFilter, EmptyObjectIsAnEmptyFilter)
{
    const SingleFilter filter = SingleFilter::fromJson(json("{}"));
    EXPECT_EQ(filter.id, std::nullopt);
    EXPECT_EQ(filter.name, std::nullopt);
    EXPECT_TRUE(filter.sharePermissions.isEmpty());
}

TEST(SingleFilter, PlainMembersKeepTheStrictTypes)
{
    // Of the plain members only id is lenient about numbers here: a number for name or a text for
    // favourite throws, and so does an answer that is not an object at all.
    EXPECT_THROW(SingleFilter::fromJson(json(R"({"name":5})")), ReadError);
    EXPECT_THROW(SingleFilter::fromJson(json(R"({"favourite":"yes"})")), ReadError);
    EXPECT_THROW(SingleFilter::fromJson(json("[]")), ReadError);
}

TEST(SharePermissions, SkipsElementsThatAreNotObjectsAndReadsUsersAndGroups)
{
    // Of the five elements, the 3 and the null are skipped and the rest close up, so the group
    // share moves from position 3 to index 1.
    const SingleFilter filter = SingleFilter::fromJson(json(R"({"sharePermissions":[
        {"id":10000,"type":"global"}, 3, null,
        {"id":"10010","type":"group","group":{"name":"devs","self":"g"},"user":"x","view":true,"edit":false},
        {"id":10020,"type":"user","user":{"accountId":"a1","displayName":"Ann"}}]})"));
    ASSERT_EQ(filter.sharePermissions.size(), 3);
    const SharePermissions &global = filter.sharePermissions[0];
    EXPECT_EQ(global.id, OptString(QStringLiteral("10000")));
    EXPECT_FALSE(global.user);
    const SharePermissions &group = filter.sharePermissions[1];
    // The user is the text "x", which drops only that member; the share and its group are kept.
    EXPECT_FALSE(group.user);
    ASSERT_TRUE(group.group);
    EXPECT_EQ(text(group.toJson()),
              R"({"id":"10010","type":"group","user":null,"group":{"name":"devs","self":"g"},"view":true,"edit":false})");
    ASSERT_TRUE(filter.sharePermissions[2].user);
    EXPECT_EQ(filter.sharePermissions[2].user->displayName, OptString(QStringLiteral("Ann")));
    // Shares too are compared by id: the right side has no type or user. It also shows that the
    // number 10020 was turned into text.
    EXPECT_EQ(filter.sharePermissions[2], SharePermissions::fromJson(json(R"({"id":"10020"})")));
}

TEST(SharedUsersSubscriptions, ReadsJirasHyphenatedPageKeysAndTheStoredForm)
{
    struct Case
    {
        const char *body;
        OptInt maxResults;
        OptInt startIndex;
        OptInt endIndex;
    };
    // The hyphenated key is looked up first and the stored form second. In the last row
    // max-results 10 beats maxResults 99, but a null start-index counts as missing and lets
    // startIndex 4 through.
    const Case cases[] = {
        {R"({"max-results":1000,"start-index":2,"end-index":5})", 1000, 2, 5},
        {R"({"maxResults":50,"startIndex":1,"endIndex":3})", 50, 1, 3},
        {R"({"max-results":10,"maxResults":99,"start-index":null,"startIndex":4})", 10, 4, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        const SharedUsersSubscriptions page = SharedUsersSubscriptions::fromJson(json(c.body));
        EXPECT_EQ(page.maxResults, c.maxResults);
        EXPECT_EQ(page.startIndex, c.startIndex);
        EXPECT_EQ(page.endIndex, c.endIndex);
    }
    // Falling back is for missing or null keys only; a value of the wrong type throws.
    EXPECT_THROW(SharedUsersSubscriptions::fromJson(json(R"({"max-results":"many"})")), ReadError);
}

TEST(SharedUsersSubscriptions, TakesTheWholePartOfAnyNumber)
{
    // Fractions are cut towards zero, so 0.7 gives 0 and -2.5 gives -2, where rounding down would
    // give -3. Of the three items only the object is kept.
    const SharedUsersSubscriptions page = SharedUsersSubscriptions::fromJson(
        json(R"({"size":3.0,"maxResults":1000,"startIndex":0.7,"endIndex":-2.5,"items":[{"name":"ann"},"bob",null]})"));
    EXPECT_EQ(page.size, OptInt(3));
    EXPECT_EQ(page.maxResults, OptInt(1000));
    EXPECT_EQ(page.startIndex, OptInt(0));
    EXPECT_EQ(page.endIndex, OptInt(-2));
    ASSERT_EQ(page.items.size(), 1);
    EXPECT_EQ(page.items[0].name, OptString(QStringLiteral("ann")));
    EXPECT_EQ(text(SharedUsersSubscriptions::fromJson(json(R"({"size":1,"items":5})")).toJson()),
              R"({"size":1,"maxResults":null,"startIndex":null,"endIndex":null,"items":[]})");
    // Digits in quotes are not taken as a number here, although an id is accepted in either form.
    EXPECT_THROW(SharedUsersSubscriptions::fromJson(json(R"({"size":"3"})")), ReadError);
}

TEST(Owner, WritesInItsOrderWithTheAvatarWriting)
{
    const Owner owner = Owner::fromJson(
        json(R"({"active":true,"displayName":"Ann","avatarUrls":{"48x48":"a"},"name":"ann","key":"k","self":"s"})"));
    // The input order is shuffled to show that the writing follows its own. The avatar part comes
    // from its own toJson, so this test does not fix the avatar keys.
    EXPECT_EQ(text(owner.toJson()), R"({"self":"s","key":"k","name":"ann","avatarUrls":)"
                                    + text(owner.avatarUrls->toJson()) + R"(,"displayName":"Ann","active":true})");
    // An avatar member that is an array leaves the record unset instead of throwing.
    EXPECT_FALSE(Owner::fromJson(json(R"({"avatarUrls":[1]})")).avatarUrls);
}

} // namespace
