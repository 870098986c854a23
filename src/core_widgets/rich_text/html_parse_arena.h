#pragma once

#include <cstddef>
#include <memory>
#include <vector>

/// The memory of one gumbo parse, handed out from large blocks and given back all at once when
/// the arena goes. Gumbo makes and frees some hundred thousand small blocks for a 200 KB page,
/// and its tree lives exactly as long as the document that holds it, so nothing is freed one by one.
class HtmlParseArena
{
public:
    HtmlParseArena() = default;
    HtmlParseArena(const HtmlParseArena &) = delete;
    HtmlParseArena &operator=(const HtmlParseArena &) = delete;

    /// Gumbo's allocator: `arena` is the HtmlParseArena.
    static void *allocate(void *arena, std::size_t size);
    /// Gumbo's deallocator: the block stays until the arena goes. What gumbo gives back while it
    /// parses is its growing buffers' old space, a small share of what it keeps.
    static void release(void *arena, void *block);

private:
    /// `size` bytes from a new block.
    void *takeBlock(std::size_t size);

    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    /// The free rest of the current block.
    std::byte *m_next = nullptr;
    std::byte *m_end = nullptr;
};
