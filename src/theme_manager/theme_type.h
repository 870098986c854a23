#pragma once

/// The display mode, in this order.
enum class ThemeType { LightMode, DarkMode };
