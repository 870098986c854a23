#include "model/json_answer.h"

#include "model/pooled_json.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

namespace model {

namespace {

/// A monotonic pool that knows the answer it belongs to, so that a value can lead back to it.
class AnswerPool final : public boost::json::memory_resource
{
public:
    AnswerPool(std::size_t firstBlock, JsonAnswer &owner)
        : m_blocks(firstBlock)
        , m_owner(owner)
    {
    }

    JsonAnswer &owner() const { return m_owner; }

private:
    void *do_allocate(std::size_t size, std::size_t align) override { return m_blocks.allocate(size, align); }
    void do_deallocate(void *, std::size_t, std::size_t) override {}
    bool do_is_equal(const memory_resource &other) const noexcept override { return this == &other; }

    boost::json::monotonic_resource m_blocks;
    JsonAnswer &m_owner;
};

} // namespace

} // namespace model

// Freeing an answer's values releases nothing: the pool goes as a whole.
template <>
struct boost::json::is_deallocate_trivial<model::AnswerPool>
{
    static constexpr bool value = true;
};

namespace model {

JsonAnswer::JsonAnswer(Token, std::size_t firstBlock)
    : m_pool(std::make_unique<AnswerPool>(firstBlock, *this))
    // The root is in the pool too, so that the parsed value is moved into it, not copied.
    , m_root(boost::json::storage_ptr(static_cast<AnswerPool *>(m_pool.get())))
{
}

JsonAnswer::~JsonAnswer() = default;

std::shared_ptr<JsonAnswer> JsonAnswer::parse(std::string_view text, boost::system::error_code &error)
{
    // A parsed answer takes somewhat more room than its text; a first block of about that size
    // saves most of the later block requests.
    auto answer = std::make_shared<JsonAnswer>(Token(), text.size() + text.size() / 2 + 1024);
    answer->m_root = boost::json::parse(text, error, answer->m_root.storage(), PooledJson::options());
    if (error)
        answer->m_root = nullptr;
    return answer;
}

std::shared_ptr<JsonAnswer> JsonAnswer::owning(const boost::json::storage_ptr &storage)
{
    if (auto *pool = dynamic_cast<AnswerPool *>(storage.get()))
        return pool->owner().shared_from_this();
    return nullptr;
}

std::shared_ptr<boost::json::object> keepObject(const boost::json::object &object)
{
    if (std::shared_ptr<JsonAnswer> answer = JsonAnswer::owning(object.storage()))
        return std::shared_ptr<boost::json::object>(std::move(answer), const_cast<boost::json::object *>(&object));
    return std::make_shared<boost::json::object>(object);
}

std::shared_ptr<boost::json::object> keepObject(boost::json::object &&object)
{
    if (std::shared_ptr<JsonAnswer> answer = JsonAnswer::owning(object.storage()))
        return std::shared_ptr<boost::json::object>(std::move(answer), &object);
    return std::make_shared<boost::json::object>(std::move(object));
}

boost::json::value ownedCopy(const boost::json::value &value)
{
    return boost::json::value(value, boost::json::storage_ptr());
}

boost::json::value ownedCopy(boost::json::value &&value)
{
    return boost::json::value(std::move(value), boost::json::storage_ptr());
}

boost::json::object ownedCopy(const boost::json::object &object)
{
    return boost::json::object(object, boost::json::storage_ptr());
}

boost::json::object ownedCopy(boost::json::object &&object)
{
    return boost::json::object(std::move(object), boost::json::storage_ptr());
}

boost::json::array ownedCopy(const boost::json::array &array)
{
    return boost::json::array(array, boost::json::storage_ptr());
}

boost::json::array ownedCopy(boost::json::array &&array)
{
    return boost::json::array(std::move(array), boost::json::storage_ptr());
}

} // namespace model
