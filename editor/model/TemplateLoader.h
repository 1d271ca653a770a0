// Reads an XML data template into a DataDefinition.
#pragma once

#include <functional>
#include <string>

#include "model/DataDefinition.h"
#include "model/Outcome.h"
#include "translation/Texts.h"

namespace tavrenol {

inline constexpr const char* kMsgTemplateOpenFailed =
    TR_TEXT_NOOP("Model", "Failed to open the data config file!");
inline constexpr const char* kMsgTemplateReadFailed =
    TR_TEXT_NOOP("Model", "Failed to read the data config file!");
inline constexpr const char* kMsgTemplateInvalid = TR_TEXT_NOOP("Model", "Invalid data config file!");
inline constexpr const char* kMsgTemplateTransformFailed =
    TR_TEXT_NOOP("Model", "Failed to transform the data definition!");
inline constexpr const char* kDefaultTemplateFileName = "datadefinition_m520.xml";

// message: the one message to show when the load failed.
struct TemplateLoadResult : Outcome {
  // Why the file could not be read: the system's error text, or the line
  // where the XML goes wrong. Empty when the message says it all.
  std::string cause;
  // False when the load failed before anything was changed: the definition
  // (and the caller's records) are exactly as they were.
  bool changed = false;
};

// Loads the template at path into definition. Right before the definition is
// first changed, beforeChange runs: the caller drops everything that refers
// to the old definition (records hang on its outline nodes). On failure after
// that point the definition holds no tables; a failure while reading the
// tables also empties the outline.
TemplateLoadResult LoadTemplate(const std::string& path, DataDefinition& definition,
                                const std::function<void()>& beforeChange = {});

// The same, from bytes in memory (no file involved).
TemplateLoadResult LoadTemplateFromMemory(const char* data, std::size_t size, DataDefinition& definition,
                                          const std::function<void()>& beforeChange = {});

// The name a window shows for a template: the file name after the last path
// separator ('/' or '\\'), cut before its first dot.
std::string TemplateDisplayName(const std::string& path);

}  // namespace tavrenol
