#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/card_values.h"

#include "model/json_reader.h"

#include <boost/json/parse.hpp>

#include <cmath>

namespace card_values {

const JPDFieldWidget *widgetFor(const JiraProductDiscoveryCard &card, const QString &fieldKey)
{
    for (const JPDFieldWidget &widget : card.fields)
        if (widget.field && widget.field->key == fieldKey)
            return &widget;
    return nullptr;
}

const JPDFieldWidget *widgetOfKind(const JiraProductDiscoveryCard &card,
                                   model::jpd_fields::JiraProductDiscoveryFieldFactoryType kind)
{
    for (const JPDFieldWidget &widget : card.fields)
        if (widget.kind == kind)
            return &widget;
    return nullptr;
}

bool isNone(const boost::json::value &value)
{
    return value.is_null() || (value.is_string() && value.get_string().empty());
}

namespace {

/// An object's "id" or else its "accountId" when it is a scalar with a value; null otherwise.
/// One pass over the members: the objects are small, and a keyed look-up costs more than the pass.
const boost::json::value *objectId(const boost::json::object &object)
{
    const auto usable = [](const boost::json::value &id) { return !isNone(id) && !id.is_structured(); };
    const boost::json::value *account = nullptr;
    for (const boost::json::key_value_pair &member : object) {
        if (member.key() == "id" && usable(member.value()))
            return &member.value();
        if (member.key() == "accountId" && usable(member.value()))
            account = &member.value();
    }
    return account;
}

/// Whether the UTF-8 text reads as the text; ASCII, as ids nearly always are, is compared unit
/// by unit, anything else decoded as the text of the value is.
bool sameText(std::string_view utf8, const QString &text)
{
    const QChar *units = text.constData();
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto unit = static_cast<unsigned char>(utf8[i]);
        if (unit >= 0x80)
            return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())) == text;
        // An ASCII prefix reads unit for unit, so a difference in it is a difference.
        if (qsizetype(i) >= text.size() || units[i].unicode() != unit)
            return false;
    }
    return qsizetype(utf8.size()) == text.size();
}

} // namespace

std::optional<QString> idText(const boost::json::value &value)
{
    if (value.is_object()) {
        const boost::json::value *id = objectId(value.get_object());
        return id ? std::optional<QString>(JsonReader::textForm(*id)) : std::nullopt;
    }
    if (isNone(value) || value.is_array())
        return std::nullopt;
    // 7 and 7.0 are one option.
    // A text stays as written (and is not read as a number only to be dropped: this runs per card).
    if (value.is_string())
        return JsonReader::textForm(value);
    if (const std::optional<double> whole = number(value); whole && *whole == std::trunc(*whole) && std::abs(*whole) < 1e15)
        return QString::number(qint64(*whole));
    return JsonReader::textForm(value);
}

IdMatcher::IdMatcher(const boost::json::value &value)
{
    const boost::json::value *id = value.is_object() ? objectId(value.get_object()) : &value;
    if (id && id->is_string() && !id->get_string().empty())
        m_utf8 = std::string_view(id->get_string().data(), id->get_string().size());
    else
        m_text = idText(value);
}

bool IdMatcher::is(const std::optional<QString> &id) const
{
    if (m_utf8)
        return id && sameText(*m_utf8, *id);
    return m_text == id;
}

std::optional<double> number(const boost::json::value &value)
{
    switch (value.kind()) {
    case boost::json::kind::int64:
    case boost::json::kind::uint64:
    case boost::json::kind::double_:
        return value.to_number<double>();
    case boost::json::kind::bool_:
        return value.get_bool() ? 1.0 : 0.0;
    case boost::json::kind::string: {
        bool ok = false;
        const double read = JsonReader::toQString(value.get_string()).toDouble(&ok);
        return ok && std::isfinite(read) ? std::optional<double>(read) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

QStringList idTexts(const boost::json::value &value)
{
    QStringList texts;
    if (value.is_array())
        for (const boost::json::value &entry : value.get_array())
            if (std::optional<QString> text = idText(entry))
                texts.append(*text);
    return texts;
}

std::optional<boost::json::object> intervalObject(const boost::json::value &value)
{
    if (value.is_object())
        return value.get_object();
    if (!value.is_string())
        return std::nullopt;
    boost::system::error_code error;
    boost::json::value parsed = boost::json::parse(value.get_string(), error);
    if (error || !parsed.is_object())
        return std::nullopt;
    return parsed.get_object();
}

} // namespace card_values
