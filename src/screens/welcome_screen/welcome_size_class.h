#pragma once

/// The size classes of the welcome pages; the margins around their texts
/// grow with the class.
enum class WelcomeSizeClass { None, Small, Medium, Large };

namespace WelcomeSizes {

/// The class of a screen of this height and width (logical pixels); when no
/// class matches, `previous` stays.
WelcomeSizeClass classFor(double height, double width, WelcomeSizeClass previous);

} // namespace WelcomeSizes
