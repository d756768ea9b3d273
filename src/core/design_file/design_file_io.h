#pragma once
// Design files on disk: read whole and bounded in size, written atomically (a temporary file
// beside the target, flushed to the disk, then renamed over it), so that a crash during a save
// leaves the old file or the new one, never a broken one.

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "core/design_file/design_document.h"

namespace planetary::design_file {

// No design comes near this; a bigger file is no design.
inline constexpr std::size_t kMostFileBytes = 1 << 20;

// The file's bytes (index 0), or why they cannot be had (index 1).
std::variant<std::string, std::string> ReadFileText(const std::string& path);

// Writes `text` to `path` atomically; the reason when it could not.
std::optional<std::string> WriteFileAtomically(const std::string& path, const std::string& text);

// Writes the document, once its text has been read back to the same document: a save never
// leaves a file that would not open. The reason when it could not.
std::optional<std::string> SaveDesign(const std::string& path, const DesignDocument& document);

// The document of a file, or what is wrong with the file.
std::variant<DesignDocument, std::string> OpenDesign(const std::string& path);

// The file's name without its folder and without the design extension: "stage 1" of
// "/home/a/stage 1.planetary".
std::string DesignName(const std::string& path);

inline constexpr const char* kDesignExtension = ".planetary";

}  // namespace planetary::design_file
