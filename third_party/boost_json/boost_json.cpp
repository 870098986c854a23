// The compiled part of Boost.JSON, once for the whole tree (see CMakeLists.txt).
#include <boost/json/src.hpp>
