#pragma once

#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_card.h"

#include <boost/json.hpp>

#include <QString>

#include <memory>
#include <utility>

// Fields and cards made by hand, as the view engine receives them.
namespace engine_cards {

inline model::jpd_fields::FieldPtr makeField(const char *key, const char *type, const char *name = "")
{
    auto made = std::make_shared<model::jpd_fields::JiraProductDiscoveryField>();
    made->key = QString::fromUtf8(key);
    made->type = QString::fromUtf8(type);
    made->name = QString::fromUtf8(name);
    return made;
}

/// A card of the idea with the values, each of its field's own kind.
inline JiraProductDiscoveryCard makeCard(const QString &key, const QString &rank,
                                     std::initializer_list<std::pair<model::jpd_fields::FieldPtr, boost::json::value>> values)
{
    JiraProductDiscoveryCard made;
    made.key = key;
    made.rank = rank;
    for (const auto &[field, value] : values)
        made.fields.append(JPDFieldWidget{key, field->kind(), value, field, std::nullopt});
    return made;
}

inline QStringList cardKeys(const QList<JiraProductDiscoveryCard> &cards)
{
    QStringList keys;
    for (const JiraProductDiscoveryCard &card : cards)
        keys << card.key;
    return keys;
}

inline model::jpd_fields::Option option(boost::json::value id, const char *value)
{
    return model::jpd_fields::Option{std::move(id), QString::fromUtf8(value)};
}

/// A decoration of the value (an option id or a label) with its colour and emoji.
inline model::jpd_fields::ValueDecoration decoration(boost::json::value matching, std::optional<QString> color = std::nullopt,
                                                     std::optional<QString> emoji = std::nullopt)
{
    return model::jpd_fields::ValueDecoration{std::move(color), std::move(emoji),
                                              boost::json::object{{"==", boost::json::array{std::move(matching)}}}};
}

} // namespace engine_cards
