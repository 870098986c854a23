#include "core_widgets/rich_text/html_document.h"
#include "core_widgets/rich_text/html_parse_arena.h"

#include <gumbo.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

// Gumbo's memory comes from an arena that gives it all back at once: every block it hands out
// is aligned and apart from the others, whatever its size, and a whole parse lives in it.
namespace {

TEST(HtmlParseArena, BlocksAreAlignedApartAndKeepWhatIsWrittenInThem)
{
    struct Block
    {
        unsigned char *at;
        std::size_t size;
        unsigned char mark;
    };
    // Small ones share the arena's blocks; those over a quarter of a block get blocks of their own.
    const std::size_t sizes[] = {0, 1, 7, 16, 17, 100, 4000, 16 * 1024, 16 * 1024 + 1, 40000, 64 * 1024, 70000, 3};
    HtmlParseArena arena;
    std::vector<Block> blocks;
    for (int round = 0; round < 40; ++round) {
        for (const std::size_t size : sizes) {
            auto *at = static_cast<unsigned char *>(HtmlParseArena::allocate(&arena, size));
            ASSERT_NE(at, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(at) % alignof(std::max_align_t), 0u) << size;
            const auto mark = static_cast<unsigned char>(blocks.size() % 251 + 1);
            std::memset(at, mark, size);
            blocks.push_back({at, size, mark});
            // What gumbo gives back stays where it is, untouched.
            HtmlParseArena::release(&arena, at);
        }
    }
    std::vector<unsigned char *> starts;
    for (const Block &block : blocks) {
        starts.push_back(block.at);
        for (std::size_t i = 0; i < block.size; ++i)
            ASSERT_EQ(block.at[i], block.mark) << "a block of " << block.size << " was written over";
    }
    std::sort(starts.begin(), starts.end());
    EXPECT_EQ(std::adjacent_find(starts.begin(), starts.end()), starts.end()) << "two blocks share an address";
}

TEST(HtmlParseArena, APageFarLargerThanABlockParsesWhole)
{
    // Thousands of elements fill many blocks; a text of 100 KB needs a block of its own.
    QString html;
    QString expected;
    for (int n = 0; n < 3000; ++n) {
        const QString text = QStringLiteral("paragraph %1 with <b>bold</b> and <a href=\"https://x.example/%1\">a link</a>")
                                 .arg(n);
        html += QStringLiteral("<p class=\"p%1\" title=\"t%1\">").arg(n) + text + QStringLiteral("</p>");
        expected += QStringLiteral("paragraph %1 with bold and a link").arg(n);
    }
    const QString longText(100 * 1024, QLatin1Char('w'));
    html += QStringLiteral("<pre>") + longText + QStringLiteral("</pre>");
    expected += longText;

    const HtmlDocument document(html);
    EXPECT_EQ(HtmlDocument::textOf(document.body()), expected);
    EXPECT_EQ(document.body()->v.element.children.length, 3001u);
    const auto *last = static_cast<const GumboNode *>(document.body()->v.element.children.data[2999]);
    EXPECT_EQ(HtmlDocument::attribute(last, "title"), QStringLiteral("t2999"));
}

} // namespace
