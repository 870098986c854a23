#include "core_widgets/rich_text/html_parse_arena.h"

#include <algorithm>

namespace {

/// Below the allocator's own threshold for mapping pages, so that the blocks of one parse are
/// taken from and given back to the heap.
constexpr std::size_t kBlockBytes = 64 * 1024;

} // namespace

void *HtmlParseArena::allocate(void *arena, std::size_t size)
{
    auto *self = static_cast<HtmlParseArena *>(arena);
    constexpr std::size_t alignment = alignof(std::max_align_t);
    // Never empty, so that every block has an address of its own.
    size = (std::max<std::size_t>(size, 1) + alignment - 1) & ~(alignment - 1);
    if (size > std::size_t(self->m_end - self->m_next))
        return self->takeBlock(size);
    void *at = self->m_next;
    self->m_next += size;
    return at;
}

void HtmlParseArena::release(void *, void *)
{
}

void *HtmlParseArena::takeBlock(std::size_t size)
{
    if (size > kBlockBytes / 4) {
        // A large buffer gets a block of its own, so that the current block's rest is not lost.
        return m_blocks.emplace_back(std::make_unique_for_overwrite<std::byte[]>(size)).get();
    }
    m_next = m_blocks.emplace_back(std::make_unique_for_overwrite<std::byte[]>(kBlockBytes)).get();
    m_end = m_next + kBlockBytes;
    void *at = m_next;
    m_next += size;
    return at;
}
