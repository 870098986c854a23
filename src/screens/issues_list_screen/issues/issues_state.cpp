/*
 * Decides when two list states count as the same and derives the loading state from a loaded one.
 * Equality has three parts: a tie of the plain members, the queue categories with their queues,
 * and the fields. The last two go through helpers that work by position, so the same entries in
 * another order also make the states differ.
 */
#include "screens/issues_list_screen/issues/issues_state.h"

#include <algorithm>
#include <tuple>

namespace {
// Queues compare by id alone; a list state also has to tell counts and the selection apart.
bool sameQueues(const QList<model::QueueCategory> &a, const QList<model::QueueCategory> &b)
{
    const auto queueProps = [](const model::Queue &q) { return std::tie(q.id, q.name, q.completeJql, q.count, q.isSelected); };
    // The four-iterator form makes lists of unequal length differ instead of reading past the
    // shorter one. A queue whose count goes from 4 to 5 makes the states differ though its
    // category matches.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](const auto &x, const auto &y) {
        return std::tie(x.name, x.key, x.isExpanded) == std::tie(y.name, y.key, y.isExpanded)
            && std::equal(x.queues.begin(), x.queues.end(), y.queues.begin(), y.queues.end(),
                          [&](const auto &p, const auto &q) { return queueProps(p) == queueProps(q); });
    });
}

// Fields compare by id alone; the list shows their sort and card flags.
bool sameFields(const QList<model::InstanceField> &a, const QList<model::InstanceField> &b)
{
    const auto props = [](const model::InstanceField &f) { return std::tie(f.id, f.name, f.order, f.chosen, f.asc, f.isSelected); };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](const auto &x, const auto &y) { return props(x) == props(y); });
}
} // namespace

bool IssuesLoaded::operator==(const IssuesLoaded &other) const
{
    const auto plain = [](const IssuesLoaded &s) {
        // A member added to IssuesLoaded has to join this tie, or states that differ only there
        // compare equal.
        return std::tie(s.issues, s.selectedIssue, s.message, s.updatingIssue, s.isCreatingFilter, s.viewType, s.jql,
                        s.hasMore, s.total, s.refreshSelectedIssue, s.fieldsChanged);
    };
    return plain(*this) == plain(other) && sameQueues(queueCategories, other.queueCategories)
        && sameFields(instanceFields, other.instanceFields);
}

IssuesListLoading IssuesListLoading::fromLoaded(const IssuesLoaded &loaded)
{
    // Not copied are message, updatingIssue, isCreatingFilter, refreshSelectedIssue and
    // fieldsChanged, so a message already shown does not come up again with the loading state.
    IssuesListLoading loading;
    loading.issues = loaded.issues;
    loading.instanceFields = loaded.instanceFields;
    loading.selectedIssue = loaded.selectedIssue;
    loading.queueCategories = loaded.queueCategories;
    loading.hasMore = loaded.hasMore;
    loading.total = loaded.total;
    loading.jql = loaded.jql;
    loading.viewType = loaded.viewType;
    return loading;
}
