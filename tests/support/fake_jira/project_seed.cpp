/*
 * Fills the store with projects copied from its first one, giving each its own id, key, name, kind
 * and avatars. All that varies follows from a running number, so the same store and total give the
 * same projects. The store must hold at least one project beforehand.
 */
#include "support/fake_jira/project_seed.h"

#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <array>

namespace fake_jira {

namespace {

constexpr std::array kFirstWords{"Abacus", "Harbor", "Cobalt", "Lab", "Atlas", "Beacon", "Cedar", "Delta",
                                 "Ember", "Fable", "Granite", "Habit", "Iris", "Juniper", "Kabuki", "Lumen"};
constexpr std::array kSecondWords{"Billing", "Checkout", "Mobile", "Platform", "Research", "Support", "Travel"};
constexpr std::array kTypes{"software", "business", "service_desk"};

// Without a valid host the URLs keep "{baseUrl}" as text and already have a query, so the size
// follows with "&": "?pid=11000&size=small". On a foreign host the size is the first parameter and
// needs "?". The 48x48 one names no size.
boost::json::object avatarUrls(const QString &id, const QUrl &avatarHost)
{
    const bool foreign = avatarHost.isValid();
    const QString base = foreign ? avatarHost.toString() + QStringLiteral("/rest/api/2/universal_avatar/view/type/project/avatar/") + id
                                 : QStringLiteral("{baseUrl}/secure/projectavatar?pid=") + id;
    const auto at = [&](const QString &size) {
        const QString url = size.isEmpty() ? base : base + (foreign ? u'?' : u'&') + QStringLiteral("size=") + size;
        return boost::json::string(url.toStdString());
    };
    return {{"48x48", at({})}, {"24x24", at(QStringLiteral("small"))}, {"16x16", at(QStringLiteral("xsmall"))},
            {"32x32", at(QStringLiteral("medium"))}};
}

} // namespace

void ProjectSeed::add(SeedData &seed, int total, const QUrl &avatarHost)
{
    // The first hand-written project lends its issue types and lead to the generated ones.
    const boost::json::object model = seed.projects.at(0).as_object();
    // Bounded by the store, not by `n`: a total of 5 over two projects adds three, and a total
    // already reached adds none.
    for (int n = 0; int(seed.projects.size()) < total; ++n) {
        const QString id = QString::number(11000 + n);
        // A copy, so that erasing the lead below leaves the model whole for the next round.
        boost::json::object project = model;
        project["self"] = QStringLiteral("{baseUrl}/rest/api/{api}/project/%1").arg(id).toStdString();
        project["id"] = id.toStdString();
        project["key"] = QStringLiteral("P%1").arg(n + 1).toStdString();
        // The first word changes with each project, the second after sixteen: n = 17 gives "Harbor
        // Checkout 18". The number at the end keeps names apart once the word pairs repeat.
        project["name"] = QStringLiteral("%1 %2 %3")
                              .arg(QLatin1String(kFirstWords[n % kFirstWords.size()]),
                                   QLatin1String(kSecondWords[(n / kFirstWords.size()) % kSecondWords.size()]))
                              .arg(n + 1)
                              .toStdString();
        project["description"] = "A generated project.";
        // n = 49 is the first of the unlisted kind; its turn in the list would have been
        // "business".
        project["projectTypeKey"] = n % kUnknownTypeEvery == kUnknownTypeEvery - 1 ? "ops_custom" : kTypes[n % kTypes.size()];
        project["avatarUrls"] = avatarUrls(id, avatarHost);
        // First met at n = 6, the project "P7".
        if (n % kLeadlessEvery == kLeadlessEvery - 1)
            project.erase("lead");
        seed.projects.push_back(std::move(project));
    }
}

} // namespace fake_jira
