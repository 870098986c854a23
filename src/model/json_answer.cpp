#include "model/json_answer.h"

#include "model/pooled_json.h"

#include <boost/json/parse.hpp>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace model {

namespace {

/// A monotonic pool that knows the answer it belongs to, so that a value can lead back to it. Values
/// are carved from large blocks one after the other and nothing is given back before the pool goes.
class AnswerPool final : public boost::json::memory_resource
{
public:
    AnswerPool(std::size_t firstBlock, JsonAnswer &owner)
        : m_nextBlock(firstBlock)
        , m_owner(owner)
    {
        addBlock(0);
    }

    AnswerPool(const AnswerPool &) = delete;
    AnswerPool &operator=(const AnswerPool &) = delete;

    ~AnswerPool() override
    {
        for (const Block &block : m_blocks)
            ::operator delete(reinterpret_cast<void *>(block.start));
    }

    JsonAnswer &owner() const { return m_owner; }

    /// Whether `address` is memory of this pool.
    bool contains(const void *address) const
    {
        const auto at = reinterpret_cast<std::uintptr_t>(address);
        return std::any_of(m_blocks.begin(), m_blocks.end(),
                           [at](const Block &block) { return at >= block.start && at < block.end; });
    }

private:
    struct Block
    {
        std::uintptr_t start;
        std::uintptr_t end;
    };

    void *do_allocate(std::size_t size, std::size_t align) override
    {
        // A bump of the top of the current block, or a new block when it is full.
        const std::uintptr_t start = (m_top + align - 1) & ~std::uintptr_t(align - 1);
        if (start >= m_top && start <= m_end && size <= m_end - start) {
            m_top = start + size;
            return reinterpret_cast<void *>(start);
        }
        addBlock(size + align);
        return do_allocate(size, align);
    }

    void do_deallocate(void *, std::size_t, std::size_t) override {}
    bool do_is_equal(const memory_resource &other) const noexcept override { return this == &other; }

    /// Starts a block of at least `atLeast` bytes; each is twice as large as the one before.
    void addBlock(std::size_t atLeast)
    {
        const std::size_t size = std::max(m_nextBlock, atLeast);
        m_top = reinterpret_cast<std::uintptr_t>(::operator new(size));
        m_end = m_top + size;
        m_blocks.push_back(Block{m_top, m_end});
        m_nextBlock = size * 2;
    }

    std::vector<Block> m_blocks;
    std::size_t m_nextBlock;
    std::uintptr_t m_top = 0;
    std::uintptr_t m_end = 0;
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

bool JsonAnswer::holds(const boost::json::object &object) const
{
    // Values inside the root live in the pool, which gives nothing back while the answer lives.
    return (m_root.is_object() && &object == &m_root.get_object())
        || static_cast<const AnswerPool *>(m_pool.get())->contains(&object);
}

std::shared_ptr<boost::json::object> keepObject(const boost::json::object &object)
{
    std::shared_ptr<JsonAnswer> answer = JsonAnswer::owning(object.storage());
    if (answer && answer->holds(object))
        return std::shared_ptr<boost::json::object>(std::move(answer), const_cast<boost::json::object *>(&object));
    // A copy of an answer's object made elsewhere (a temporary, a local) leaves the answer's pool.
    return std::make_shared<boost::json::object>(answer ? ownedCopy(object) : object);
}

std::shared_ptr<boost::json::object> keepObject(boost::json::object &&object)
{
    std::shared_ptr<JsonAnswer> answer = JsonAnswer::owning(object.storage());
    if (answer && answer->holds(object))
        return std::shared_ptr<boost::json::object>(std::move(answer), &object);
    return std::make_shared<boost::json::object>(answer ? ownedCopy(object) : std::move(object));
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
