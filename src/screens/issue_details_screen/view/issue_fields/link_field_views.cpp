/*
 * Sorts an issue's links into groups by relation text and turns each linked issue into a card that
 * remembers its link's place in the field's value.
 */
#include "screens/issue_details_screen/view/issue_fields/link_field_views.h"

#include "model/instance_field.h"
#include "screens/issue_details_screen/view/issue_fields/field_json.h"
#include "screens/issue_details_screen/view/issue_fields/hierarchy_field_views.h"

#include <boost/json.hpp>

#include <QVariantList>

namespace link_views {

const boost::json::value &otherIssue(const boost::json::value &link)
{
    const boost::json::value &inward = field_json::at(link, {"inwardIssue"});
    return inward.is_object() ? inward : field_json::at(link, {"outwardIssue"});
}

std::optional<QVariantMap> links(const model::InstanceField &field)
{
    if (field_json::isEmptyList(field.value))
        return std::nullopt;
    QStringList titles;
    QList<QVariantList> cards;
    int index = 0;
    for (const auto &link : field.value.get_array()) {
        // Counted before the skip below, so the index still fits the value's array: if the second
        // of three links has no issue, the cards carry 0 and 2.
        const int at = index++;
        const bool inward = field_json::at(link, {"inwardIssue"}).is_object();
        if (!inward && !field_json::at(link, {"outwardIssue"}).is_object())
            continue;
        // The side chooses the text, so one link type can give two groups, such as "is blocked by"
        // and "blocks"; a type with the same text on both sides gives one.
        const QString title = field_json::text(link, {"type", inward ? "inward" : "outward"});
        qsizetype group = titles.indexOf(title);
        if (group < 0) {
            // Both lists grow together: the cards at a position belong to the title at that
            // position.
            titles << title;
            cards << QVariantList{};
            group = titles.size() - 1;
        }
        QVariantMap card = hierarchy_views::issueCard(otherIssue(link));
        card.insert(QStringLiteral("link"), at);
        cards[group] << card;
    }
    QVariantList groups;
    for (qsizetype i = 0; i < titles.size(); ++i)
        groups << QVariantMap{{QStringLiteral("title"), titles[i]}, {QStringLiteral("cards"), cards[i]}};
    return QVariantMap{{QStringLiteral("groups"), groups}};
}

} // namespace link_views
