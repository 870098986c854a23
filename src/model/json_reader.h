#pragma once

#include "model/json_types.h"
#include "model/read_error.h"

#include <QList>

#include <span>
#include <string_view>
#include <type_traits>

namespace model {

class JsonReader;
template <class T, class Json, class Member>
auto readElements(const JsonReader &r, Member *member, std::string_view key);

/// Reads the members of one JSON object by the record conventions: an absent key and a key holding
/// null are alike, a present value must have the field's JSON type, otherwise the whole reading fails
/// with ReadError naming the record and the key. A reader remembers where its last look-up ended,
/// so one reader serves one thread.
class JsonReader
{
public:
    /// Fails unless `json` is an object. `record` names the record in error texts.
    JsonReader(const boost::json::value &json, const char *record);
    JsonReader(const boost::json::object &object, const char *record);
    /// For a record that reads many keys of a large object (an issue's fields): finds all of
    /// `located` (at most kMaxLocated, kept by the caller for the reader's life) in one pass over
    /// the members, so that looking each of them up later costs a comparison or two instead of a
    /// hashed search. Look-ups of other keys work as usual.
    JsonReader(const boost::json::object &object, const char *record, std::span<const std::string_view> located);

    static constexpr std::size_t kMaxLocated = 24;

    // A reader serves the one reading it was made for (see the look-up hints below).
    JsonReader(const JsonReader &) = delete;
    JsonReader &operator=(const JsonReader &) = delete;

    const boost::json::object &object() const { return *m_object; }

    /// The value under `key`, or nullptr when the key is absent or holds null.
    const boost::json::value *find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }

    OptString text(std::string_view key) const;
    /// The empty text instead of an empty field when the key is absent or null.
    QString textOrEmpty(std::string_view key) const;
    /// The empty text only when the key is absent altogether; a key holding null gives nothing.
    OptString textOrEmptyWhenAbsent(std::string_view key) const;
    /// Any value in its text form (fields read *as text*).
    OptString asText(std::string_view key) const;
    OptInt integer(std::string_view key) const;
    OptBool flag(std::string_view key) const;
    /// A list of texts; absent or null gives an empty list.
    QList<QString> textList(std::string_view key) const;
    /// A copy of the value under `key` (null when absent) in the default resource, for fields of
    /// any JSON value: it stays valid after the answer it was read from is gone.
    boost::json::value anyValue(std::string_view key) const;

    /// A nested record read by its own `fromJson` when the key holds a non-null value. Records that
    /// are shared come back as their shared pointer (nullptr when empty), others as std::optional.
    template <class T>
    auto record(std::string_view key) const
    {
        using R = decltype(T::fromJson(std::declval<const boost::json::value &>()));
        const boost::json::value *value = find(key);
        if constexpr (IsSharedPtr<R>::value) {
            return value ? R(T::fromJson(*value)) : R();
        } else {
            return value ? std::optional<R>(T::fromJson(*value)) : std::optional<R>();
        }
    }

    /// A list of records; absent or null gives an empty list, a null or mistyped element fails.
    template <class T>
    auto list(std::string_view key) const
    {
        return optionalList<T>(key).value_or(typename decltype(optionalList<T>(key))::value_type());
    }

    /// Like list(), but an absent or null key gives no list at all.
    template <class T>
    auto optionalList(std::string_view key) const
    {
        return readElements<T, const boost::json::value &>(*this, find(key), key);
    }

    /// Fails with a ReadError naming the key and what it should have held.
    [[noreturn]] void fail(std::string_view key, std::string_view expected) const;

    /// UTF-8 JSON text to QString.
    static QString toQString(boost::json::string_view text);
    /// The text form of any value: text itself, numbers as digits, true/false, null as "null",
    /// arrays and objects as compact JSON.
    static QString textForm(const boost::json::value &value);
    /// A whole number; std::nullopt for a fraction, an out-of-range number or a non-number.
    static OptInt wholeNumber(const boost::json::value &value);

private:
    template <class T>
    struct IsSharedPtr : std::false_type
    {
    };
    template <class T>
    struct IsSharedPtr<std::shared_ptr<T>> : std::true_type
    {
    };

    /// The member under `key`, null included, or nullptr when the key is absent.
    const boost::json::value *member(std::string_view key) const;

    /// The located member under `key`: true with `found` set (nullptr when absent) for a located key.
    bool located(std::string_view key, const boost::json::value *&found) const;

    const boost::json::object *m_object;
    const char *m_record;
    /// Where the next look-up tries first: just after the member found last.
    mutable std::size_t m_next = 0;
    /// The located keys and their members (nullptr when absent), in the caller's order.
    std::span<const std::string_view> m_located;
    const boost::json::value *m_locatedMembers[kMaxLocated];
    /// Which located key the next look-up tries first: just after the one found last.
    mutable std::size_t m_nextLocated = 0;
};

/// While one lives on a thread, the short texts that thread's readers convert are shared by their
/// content: an answer repeats most of its texts (users, statuses, types, their addresses) many
/// times, and a shared text costs a look-up where a new one costs an allocation and its freeing.
/// Scopes nest; the outermost one holds the table and lets it go at its end.
class SharedTexts
{
public:
    SharedTexts();
    ~SharedTexts();
    SharedTexts(const SharedTexts &) = delete;
    SharedTexts &operator=(const SharedTexts &) = delete;

private:
    bool m_outermost;
};

} // namespace model

namespace model {

/// Hands `member` of a JSON value on to a nested reader with the value's own category: moved out
/// when the reader owns the value (`Json` is a non-const value type), as a const reference
/// otherwise. Lets one reader body serve both the copying and the consuming `fromJson`.
template <class Json, class Member>
decltype(auto) passOn(Member &member)
{
    if constexpr (std::is_const_v<std::remove_reference_t<Json>> || std::is_lvalue_reference_v<Json>)
        return static_cast<const Member &>(member);
    else
        return std::move(member);
}

} // namespace model

namespace model {

/// Reads the array `member` (the value under `key` of `r`'s object, or nullptr) element by element
/// with T::fromJson, moving the elements on when the reader owns them. Absent or null gives no list;
/// a null element or a value that is not an array fails.
template <class T, class Json, class Member>
auto readElements(const JsonReader &r, Member *member, std::string_view key)
{
    using R = decltype(T::fromJson(std::declval<const boost::json::value &>()));
    std::optional<QList<R>> result;
    if (!member || member->is_null())
        return result;
    auto *array = member->if_array();
    if (!array)
        r.fail(key, "an array");
    result.emplace();
    result->reserve(qsizetype(array->size()));
    for (auto &element : *array) {
        if (element.is_null())
            r.fail(key, "no null elements");
        result->append(T::fromJson(passOn<Json>(element)));
    }
    return result;
}

} // namespace model
