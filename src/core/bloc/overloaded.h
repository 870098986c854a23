#pragma once

// One handler per alternative of a std::variant:
//   std::visit(Overloaded{[](const A &) {...}, [](const B &) {...}}, event);
template<class... Handlers>
struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};

// Clang 14 does not deduce an aggregate's template arguments by itself.
template<class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;
