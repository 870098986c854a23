// The components tab by taps in the real app on the fake Cloud site: from the
// sign-in through Projects and TRL to its Components tab, three panes from 900
// wide, a component added and changed on a narrower window and its issues opened.
#include "../project_mode_view_screen/project_app_flow_test.h"

#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/project_tools.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

using testing_support::waitUntil;

namespace {

class ComponentsFlowTest : public ProjectAppFlowTest
{
protected:
    ComponentsFlowTest()
    {
        useCloud();
        windowSize = QSize(1280, 800);
    }

    const boost::json::object *stored(const char *name)
    {
        for (const auto &component : site.seed()->tools->components)
            if (component.as_object().at("name") == name)
                return &component.as_object();
        return nullptr;
    }

    QString text(const QString &item) const
    {
        QQuickItem *found = shownItem(item);
        return found ? found->property("text").toString() : QString();
    }

    // The JQL of every search sent so far: the project's other tabs search on their own too, so a
    // test looks for its search among them rather than at the last one.
    QStringList sentJqls() const
    {
        QStringList jqls;
        for (const auto &sent : site.requestsTo(QStringLiteral("/rest/api/3/search/jql"))) {
            const auto body = boost::json::parse(std::string_view(sent.body.constData(), std::size_t(sent.body.size())));
            jqls << QString::fromStdString(std::string(body.at("jql").as_string()));
        }
        return jqls;
    }
    bool searchedSince(qsizetype from, const QString &jql) const { return sentJqls().mid(from).contains(jql); }

};

TEST_F(ComponentsFlowTest, ThreePanesWideThenAComponentAddedChangedAndItsIssuesOpened)
{
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_TRL")));
    tap(QStringLiteral("projectRow_others_TRL"));
    ASSERT_TRUE(waitUntil([&] { return titles().size() == 8; })) << titles().join(u'|').toStdString();
    ASSERT_EQ(titles().at(6), QStringLiteral("Components"));
    const qsizetype beforeTab = sentJqls().size();
    tap(QStringLiteral("tab6"));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectComponents")));
    ASSERT_TRUE(waitForItem(QStringLiteral("componentCard_1")));

    // Wide: the first component's issues and their details beside the list, without a tap.
    ASSERT_TRUE(waitForItem(QStringLiteral("componentsPane_10100")));
    ASSERT_TRUE(waitUntil([&] { return searchedSince(beforeTab, QStringLiteral(R"(project = "TRL" AND component = "Backend")")); }))
        << sentJqls().join(u'|').toStdString();
    // The add button stands at the list's corner, not over the panes.
    ASSERT_TRUE(waitForItem(QStringLiteral("componentsAddButton")));
    QQuickItem *add = shownItem(QStringLiteral("componentsAddButton"));
    EXPECT_LE(add->mapToScene(QPointF(add->width(), 0)).x(), shownItem(QStringLiteral("componentsPanes"))->mapToScene(QPointF(0, 0)).x());
    const qsizetype beforeMobile = sentJqls().size();
    tap(QStringLiteral("componentCard_1"));
    ASSERT_TRUE(waitForItem(QStringLiteral("componentsPane_10101")));
    ASSERT_TRUE(waitUntil([&] { return searchedSince(beforeMobile, QStringLiteral(R"(project = "TRL" AND component = "Mobile")")); }))
        << sentJqls().join(u'|').toStdString();

    // Narrower than 900: one pane and the add button.
    view->window()->resize(700, 800);
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("componentsPanes")); }));
    ASSERT_TRUE(waitForItem(QStringLiteral("componentsAddButton")));
    tap(QStringLiteral("componentsAddButton"));
    ASSERT_TRUE(waitForItem(QStringLiteral("componentEditorName")));
    type(QStringLiteral("componentEditorName"), QStringLiteral("Web"));
    tap(QStringLiteral("componentEditorSubmit"));
    ASSERT_TRUE(waitForItem(QStringLiteral("componentCard_2")));
    EXPECT_EQ(text(QStringLiteral("componentName_2")), QStringLiteral("Web"));
    ASSERT_TRUE(stored("Web"));

    tap(QStringLiteral("componentMenu_0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("componentAction_edit")));
    tap(QStringLiteral("componentAction_edit"));
    ASSERT_TRUE(waitForItem(QStringLiteral("componentEditorName")));
    QQuickItem *name = shownItem(QStringLiteral("componentEditorName"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->property("text").toString(), QStringLiteral("Backend"));
    name->setProperty("text", QString());
    type(QStringLiteral("componentEditorName"), QStringLiteral("Server"));
    tap(QStringLiteral("componentEditorSubmit"));
    ASSERT_TRUE(waitUntil([&] { return stored("Server") != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return text(QStringLiteral("componentName_0")) == u"Server"; }));
    // One pane: the renamed component, the added one and the others with their leads and counts.
    expectScene(QStringLiteral("renamed"));

    const qsizetype beforeServer = sentJqls().size();
    tap(QStringLiteral("componentCard_0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("componentIssuesScreen")));
    EXPECT_EQ(text(QStringLiteral("componentIssuesTitle")), QStringLiteral("Server"));
    ASSERT_TRUE(waitUntil([&] { return searchedSince(beforeServer, QStringLiteral(R"(project = "TRL" AND component = "Server")")); }))
        << sentJqls().join(u'|').toStdString();
    tap(QStringLiteral("componentIssuesBack"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("componentIssuesScreen")); }));
}

TEST_F(ComponentsFlowTest, TheTabClosedWhileItsLoadIsHeldEndsQuietly)
{
    auto held = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/rest/api/3/project/TRL/components"), fake_jira::Fault::normal().heldBy(held));
    ASSERT_NO_FATAL_FAILURE(signInWithToken(QStringLiteral("greetingChoice:projectsSVG")));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_others_TRL")));
    tap(QStringLiteral("projectRow_others_TRL"));
    ASSERT_TRUE(waitUntil([&] { return titles().size() == 8; }));
    ASSERT_TRUE(waitUntil([&] { return held->heldCount() >= 1; }));
    tap(QStringLiteral("projectBack"));
    ASSERT_TRUE(waitForItem(QStringLiteral("projectRow_recent_TRL")));
    held->release();
    ASSERT_TRUE(waitUntil([&] { return BlocBase::endingCount() == 0; }));
}

} // namespace
