#pragma once

namespace paginox {

// What the run says on the status line and in its boxes, word for word.
inline constexpr const char* ConvertingText = "Converting...";
inline constexpr const char* StoppedText = "Stopped!";
inline constexpr const char* SuccessText = "Successed!";
inline constexpr const char* FinishedWithErrorsText = "Finished with errors.";
inline constexpr const char* NoContentText = "No content.";
inline constexpr const char* ConnectFailedText = "Failed to connect Word. Please install Microsoft Word.";
inline constexpr const char* OpenFailedText =
    "Failed to open the word document. If the Word version is below 2007, please update it.";

} // namespace paginox
