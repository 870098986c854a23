#pragma once

struct SelectBoard
{
    int id = 0;
};

namespace lists {
struct Shown
{
};
} // namespace lists

namespace {
struct OnlyHere
{
};
} // namespace
