#pragma once

/// The kinds of text style a brand theme answers: only the screen title.
enum class TextStyleType { header1 };
