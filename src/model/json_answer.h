#pragma once

#include <boost/json/value.hpp>

#include <memory>
#include <string_view>

namespace model {

/// One parsed answer that owns the memory of its values: they are carved from one pool that the
/// values do not count (no atomic count per value while parsing or freeing, and freeing the answer
/// skips walking its values). Records that keep JSON from the answer hold it through a handle
/// (JsonObjectPtr made by keepObject), which shares ownership of the whole answer and points at
/// the kept value, so the pool lives as long as any record keeps a part of it.
///
/// A plain copy or move of a value out of the answer still uses the answer's pool and is only
/// valid while the answer lives: a copy that must outlive it is made with ownedCopy, which puts
/// it in the default resource.
class JsonAnswer : public std::enable_shared_from_this<JsonAnswer>
{
    struct Token
    {
        explicit Token() = default;
    };

public:
    /// The answer of `text`; its root is null with `error` set when the text is not JSON or nests
    /// deeper than PooledJson::maxDepth.
    static std::shared_ptr<JsonAnswer> parse(std::string_view text, boost::system::error_code &error);

    /// The answer whose pool `storage` is, or nullptr for any other memory.
    static std::shared_ptr<JsonAnswer> owning(const boost::json::storage_ptr &storage);

    /// Whether `object` itself lies in this answer (its root or a value inside it), as opposed to
    /// a copy of one of its objects made elsewhere, which only uses the answer's pool.
    bool holds(const boost::json::object &object) const;

    JsonAnswer(const JsonAnswer &) = delete;
    JsonAnswer &operator=(const JsonAnswer &) = delete;
    ~JsonAnswer();

    /// Made by parse() only (the token is private); public for std::make_shared.
    JsonAnswer(Token, std::size_t firstBlock);

    boost::json::value &root() { return m_root; }

private:
    std::unique_ptr<boost::json::memory_resource> m_pool;
    boost::json::value m_root;
};

/// Shares a JSON object that a record keeps. An object in a JsonAnswer is not copied: the pointer
/// shares ownership of the answer and points at the object itself. A copy of an answer's object
/// made outside it (a temporary, a local) is copied into the default resource; any other object is
/// copied (or, for the second overload, moved) into a shared object of its own.
std::shared_ptr<boost::json::object> keepObject(const boost::json::object &object);
std::shared_ptr<boost::json::object> keepObject(boost::json::object &&object);

/// A deep copy in the default resource, for JSON that a record keeps by value: it stays valid
/// after the answer it was read from is gone. The rvalue forms move instead when the value is in
/// the default resource already.
boost::json::value ownedCopy(const boost::json::value &value);
boost::json::value ownedCopy(boost::json::value &&value);
boost::json::object ownedCopy(const boost::json::object &object);
boost::json::object ownedCopy(boost::json::object &&object);
boost::json::array ownedCopy(const boost::json::array &array);
boost::json::array ownedCopy(boost::json::array &&array);

} // namespace model
