#include "model/json_reader.h"

#include "model/json_answer.h"

#include <boost/json/serialize.hpp>

#include <QLocale>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace model {

namespace {

const char *kindName(const boost::json::value &value)
{
    switch (value.kind()) {
    case boost::json::kind::null:
        return "null";
    case boost::json::kind::bool_:
        return "a flag";
    case boost::json::kind::int64:
    case boost::json::kind::uint64:
        return "an integer";
    case boost::json::kind::double_:
        return "a decimal number";
    case boost::json::kind::string:
        return "text";
    case boost::json::kind::array:
        return "an array";
    case boost::json::kind::object:
        return "an object";
    }
    return "a value";
}

const boost::json::object &requireObject(const boost::json::value &json, const char *record)
{
    if (const boost::json::object *object = json.if_object())
        return *object;
    throw ReadError(std::string(record) + ": expected an object, got " + kindName(json));
}

// Boost.JSON searches objects up to this size member by member too, and larger ones by hash.
constexpr std::size_t kReaderScannedMembers = 18;

bool sameReaderKey(boost::json::string_view member, std::string_view key)
{
    // Keys are short and most look-ups find theirs at once: compared in place, a word (or half a
    // word) at a time, the last one ending with the key and overlapping the one before.
    const std::size_t size = key.size();
    if (member.size() != size)
        return false;
    const char *a = member.data();
    const char *b = key.data();
    const auto sameAt = [a, b](std::size_t at, auto word) {
        decltype(word) x;
        decltype(word) y;
        std::memcpy(&x, a + at, sizeof x);
        std::memcpy(&y, b + at, sizeof y);
        return x == y;
    };
    if (size >= 8) {
        for (std::size_t at = 0; at + 8 < size; at += 8)
            if (!sameAt(at, std::uint64_t()))
                return false;
        return sameAt(size - 8, std::uint64_t());
    }
    if (size >= 4)
        return sameAt(0, std::uint32_t()) && sameAt(size - 4, std::uint32_t());
    for (std::size_t at = 0; at < size; ++at)
        if (a[at] != b[at])
            return false;
    return true;
}

/// The texts shared by the outermost SharedTexts of a thread: an open-addressed table of ASCII
/// texts by their bytes' hash. Its slots are eight bytes (hash, length and index), so that a probe
/// mostly stays in the cache; a slot whose hash and length match is checked against a copy of the
/// text's bytes, which compares faster than the made QString's UTF-16.
class TextTable
{
public:
    /// Longer texts (descriptions, bodies) seldom repeat and would cost their hash for nothing.
    static constexpr qsizetype kMaxShared = 96;

    /// `text` (1 to kMaxShared bytes) as a QString, the one made before when there is one; false
    /// when it is not ASCII (such texts take the full decoder).
    bool ascii(const char *data, qsizetype size, QString &out)
    {
        std::uint32_t hash = 0;
        if (!hashAscii(data, size, hash))
            return false;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot slot = m_slots[at];
            if (slot.size == kFree) {
                out = QString::fromLatin1(data, size);
                // A full table stops sharing; it never grows past its bound.
                if (m_texts.size() >= kMaxTexts)
                    return true;
                m_slots[at] = Slot{hash, std::uint16_t(size), std::uint16_t(m_texts.size())};
                m_texts.push_back(Text{out, std::uint32_t(m_bytes.size())});
                m_bytes.append(data, std::size_t(size));
                if (m_texts.size() * 2 > m_slots.size())
                    grow();
                return true;
            }
            if (slot.hash == hash && slot.size == size) {
                const Text &known = m_texts[slot.index];
                if (std::memcmp(m_bytes.data() + known.offset, data, std::size_t(size)) == 0) {
                    out = known.text;
                    return true;
                }
            }
        }
    }

private:
    /// A free slot has no length: shared texts have one to kMaxShared bytes.
    static constexpr std::uint16_t kFree = 0;
    struct Slot
    {
        std::uint32_t hash = 0;
        std::uint16_t size = kFree;
        std::uint16_t index = 0;
    };
    struct Text
    {
        QString text;
        /// Where its bytes start in m_bytes.
        std::uint32_t offset;
    };
    // Indices are 16 bits wide.
    static constexpr std::size_t kMaxTexts = std::size_t(1) << 16;

    /// The hash of the bytes, read eight at a time, and whether they are all ASCII.
    static bool hashAscii(const char *data, qsizetype size, std::uint32_t &out)
    {
        constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;
        constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
        std::uint64_t hash = std::uint64_t(size) * kMix;
        std::uint64_t high = 0;
        const auto mix = [&hash, &high](std::uint64_t word) {
            high |= word;
            hash = (hash ^ word) * kMix;
            hash ^= hash >> 29;
        };
        if (size < 8) {
            std::uint64_t word = 0;
            for (qsizetype i = 0; i < size; ++i)
                word |= std::uint64_t(static_cast<unsigned char>(data[i])) << (8 * i);
            mix(word);
        } else {
            std::uint64_t word;
            qsizetype at = 0;
            for (; at + 8 <= size; at += 8) {
                std::memcpy(&word, data + at, 8);
                mix(word);
            }
            // The last bytes as the word that ends the text (it may overlap the one before).
            if (at < size) {
                std::memcpy(&word, data + size - 8, 8);
                mix(word);
            }
        }
        hash *= kMix;
        out = std::uint32_t(hash >> 32) ^ std::uint32_t(hash);
        return (high & kHighBits) == 0;
    }

    void grow()
    {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        const std::size_t mask = m_slots.size() - 1;
        for (const Slot &slot : old) {
            if (slot.size == kFree)
                continue;
            std::size_t at = slot.hash & mask;
            while (m_slots[at].size != kFree)
                at = (at + 1) & mask;
            m_slots[at] = slot;
        }
    }

    std::vector<Slot> m_slots = std::vector<Slot>(512);
    std::vector<Text> m_texts;
    std::string m_bytes;
};

thread_local TextTable *t_sharedTexts = nullptr;

} // namespace

SharedTexts::SharedTexts()
    : m_outermost(t_sharedTexts == nullptr)
{
    if (m_outermost)
        t_sharedTexts = new TextTable;
}

SharedTexts::~SharedTexts()
{
    if (m_outermost) {
        delete t_sharedTexts;
        t_sharedTexts = nullptr;
    }
}

JsonReader::JsonReader(const boost::json::value &json, const char *record)
    : m_object(&requireObject(json, record))
    , m_record(record)
{
}

JsonReader::JsonReader(const boost::json::object &object, const char *record)
    : m_object(&object)
    , m_record(record)
{
}

JsonReader::JsonReader(const boost::json::object &object, const char *record,
                       std::span<const std::string_view> located)
    : m_object(&object)
    , m_record(record)
    , m_located(located.first(std::min(located.size(), kMaxLocated)))
{
    // Only members whose key length is one of the located keys' lengths are compared: in a large
    // object most members (the custom fields) have none of them.
    std::uint64_t lengths = 0;
    for (std::size_t i = 0; i < m_located.size(); ++i) {
        m_locatedMembers[i] = nullptr;
        if (m_located[i].size() < 64)
            lengths |= std::uint64_t(1) << m_located[i].size();
    }
    for (const boost::json::key_value_pair &member : object) {
        const boost::json::string_view name = member.key();
        if (name.size() < 64 && ((lengths >> name.size()) & 1) == 0)
            continue;
        for (std::size_t i = 0; i < m_located.size(); ++i) {
            if (sameReaderKey(name, m_located[i])) {
                m_locatedMembers[i] = &member.value();
                break;
            }
        }
    }
}

bool JsonReader::located(std::string_view key, const boost::json::value *&found) const
{
    const std::size_t count = m_located.size();
    for (std::size_t n = 0, i = m_nextLocated; n < count; ++n, ++i) {
        if (i >= count)
            i = 0;
        if (m_located[i] == key) {
            m_nextLocated = i + 1;
            found = m_locatedMembers[i];
            return true;
        }
    }
    return false;
}

const boost::json::value *JsonReader::member(std::string_view key) const
{
    if (const boost::json::value *found = nullptr; !m_located.empty() && located(key, found))
        return found;
    // Records read their keys mostly in the order the server writes them, so the search starts
    // just after the member found last: a reading in that order compares about one key per look-up.
    const boost::json::key_value_pair *members = m_object->begin();
    const std::size_t size = m_object->size();
    if (size <= kReaderScannedMembers) {
        for (std::size_t n = 0, i = m_next; n < size; ++n, ++i) {
            if (i >= size)
                i = 0;
            if (sameReaderKey(members[i].key(), key)) {
                m_next = i + 1;
                return &members[i].value();
            }
        }
        return nullptr;
    }
    if (m_next < size && sameReaderKey(members[m_next].key(), key))
        return &members[m_next++].value();
    const auto found = m_object->find(key);
    if (found == m_object->end())
        return nullptr;
    m_next = std::size_t(found - members) + 1;
    return &found->value();
}

const boost::json::value *JsonReader::find(std::string_view key) const
{
    const boost::json::value *value = member(key);
    return value && !value->is_null() ? value : nullptr;
}

void JsonReader::fail(std::string_view key, std::string_view expected) const
{
    std::string message = std::string(m_record) + ": \"" + std::string(key) + "\" must be "
        + std::string(expected);
    if (const boost::json::value *value = m_object->if_contains(key))
        message += std::string(", got ") + kindName(*value);
    throw ReadError(message);
}

OptString JsonReader::text(std::string_view key) const
{
    const boost::json::value *value = find(key);
    if (!value)
        return std::nullopt;
    const boost::json::string *string = value->if_string();
    if (!string)
        fail(key, "text");
    return toQString(*string);
}

QString JsonReader::textOrEmpty(std::string_view key) const
{
    return text(key).value_or(QString());
}

OptString JsonReader::textOrEmptyWhenAbsent(std::string_view key) const
{
    const boost::json::value *value = member(key);
    if (!value)
        return QString();
    if (value->is_null())
        return std::nullopt;
    const boost::json::string *string = value->if_string();
    if (!string)
        fail(key, "text");
    return toQString(*string);
}

OptString JsonReader::asText(std::string_view key) const
{
    const boost::json::value *value = find(key);
    if (!value)
        return std::nullopt;
    return textForm(*value);
}

OptInt JsonReader::integer(std::string_view key) const
{
    const boost::json::value *value = find(key);
    if (!value)
        return std::nullopt;
    OptInt number = wholeNumber(*value);
    if (!number)
        fail(key, "a whole number");
    return number;
}

OptBool JsonReader::flag(std::string_view key) const
{
    const boost::json::value *value = find(key);
    if (!value)
        return std::nullopt;
    if (!value->is_bool())
        fail(key, "true or false");
    return value->get_bool();
}

QList<QString> JsonReader::textList(std::string_view key) const
{
    QList<QString> result;
    const boost::json::value *value = find(key);
    if (!value)
        return result;
    const boost::json::array *array = value->if_array();
    if (!array)
        fail(key, "an array");
    result.reserve(qsizetype(array->size()));
    for (const boost::json::value &element : *array) {
        const boost::json::string *string = element.if_string();
        if (!string)
            fail(key, "an array of texts");
        result.append(toQString(*string));
    }
    return result;
}

boost::json::value JsonReader::anyValue(std::string_view key) const
{
    const boost::json::value *value = find(key);
    return value ? ownedCopy(*value) : boost::json::value();
}

QString JsonReader::toQString(boost::json::string_view text)
{
    if (t_sharedTexts && !text.empty() && qsizetype(text.size()) <= TextTable::kMaxShared) {
        QString shared;
        if (t_sharedTexts->ascii(text.data(), qsizetype(text.size()), shared))
            return shared;
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    // Nearly all texts of an answer are short and ASCII (ids, keys, names, URLs, dates). For those
    // Latin-1 widening gives the same text as UTF-8 decoding and is much cheaper; anything else,
    // the empty text included, takes the full decoder.
    const auto size = qsizetype(text.size());
    unsigned char high = 0;
    for (const char c : text)
        high |= static_cast<unsigned char>(c);
    if (size == 0 || (high & 0x80) != 0)
        return QString::fromUtf8(text.data(), size);
    return QString::fromLatin1(text.data(), size);
}

QString JsonReader::textForm(const boost::json::value &value)
{
    switch (value.kind()) {
    case boost::json::kind::string:
        return toQString(value.get_string());
    case boost::json::kind::int64:
        return QString::number(value.get_int64());
    case boost::json::kind::uint64:
        return QString::number(value.get_uint64());
    case boost::json::kind::double_: {
        // A decimal keeps a fraction part in its text form, so 3.0 never reads as the integer 3.
        QString text = QString::number(value.get_double(), 'g', QLocale::FloatingPointShortest);
        if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u'n'))
            text += QStringLiteral(".0");
        return text;
    }
    case boost::json::kind::bool_:
        return value.get_bool() ? QStringLiteral("true") : QStringLiteral("false");
    case boost::json::kind::null:
        return QStringLiteral("null");
    case boost::json::kind::array:
    case boost::json::kind::object:
        break;
    }
    const std::string serialized = boost::json::serialize(value);
    return QString::fromUtf8(serialized.data(), qsizetype(serialized.size()));
}

OptInt JsonReader::wholeNumber(const boost::json::value &value)
{
    if (value.is_int64())
        return value.get_int64();
    if (value.is_uint64() && value.get_uint64() <= std::uint64_t(std::numeric_limits<qint64>::max()))
        return qint64(value.get_uint64());
    return std::nullopt;
}

} // namespace model
