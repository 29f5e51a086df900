#pragma once

namespace paginox {

// What both sides of Word's automation interface agree on: the server's ProgID and
// the values of Word's enumerations that the run passes.
inline constexpr const char* WordProgId = "Word.Application";

inline constexpr int wdWindowStateNormal = 0;
inline constexpr int wdWindowStateMaximize = 1;
inline constexpr int wdWindowStateMinimize = 2;

inline constexpr int wdNumberOfPagesInDocument = 4; // Selection.Information

inline constexpr int wdGoToPage = 1;     // goto's and GoToNext's "what"
inline constexpr int wdGoToAbsolute = 1; // goto's "which"

} // namespace paginox
