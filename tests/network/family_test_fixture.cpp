#include "family_test_fixture.h"

void FamilyTest::expectSent(const Sent &expected)
{
    ASSERT_FALSE(site->requests().isEmpty()) << "nothing was sent";
    const auto request = lastSiteRequest();
    EXPECT_EQ(request.method, expected.method);
    EXPECT_EQ(request.path, expected.path);
    EXPECT_EQ(request.query, expected.query) << "raw query: " << request.rawQuery.toStdString();
    if (expected.body) {
        boost::system::error_code error;
        const auto body = boost::json::parse(std::string_view(request.body.constData(), size_t(request.body.size())),
                                             error);
        EXPECT_FALSE(error) << "the body is not JSON: " << request.body.toStdString();
        EXPECT_EQ(body, *expected.body) << "sent: " << request.body.toStdString();
    } else {
        EXPECT_TRUE(request.body.isEmpty()) << "sent: " << request.body.toStdString();
    }
}
