// Why the library refused an image, told from the file itself. The library
// answers an open only with a status; these read the header, the item table
// and the one block concerned (every offset checked against the file's
// length first) and name what is wrong in words a person can act on. They
// run only after a failure, so an open that succeeds never pays for them.
#pragma once

#include <cstdint>
#include <string>

#include "model/DataDefinition.h"
#include "model/TextRules.h"

namespace tavrenol {

// The system's reason why path cannot be read as a file ("No such file or
// directory", "Is a directory", "Permission denied"); empty when it can.
std::string UnreadableFileCause(const std::string& path);

// Why the image at path is not the definition's storage: the file is no
// image, or the header's fields that differ from the template's. Empty when
// nothing differs.
std::string ForeignImageCause(const DataDefinition& definition, const std::string& path);

// Why the block of table (an index into the definition's tables) could not
// be recovered from the image at path: the file, its header, the table's
// item or its block, whichever fails first. Empty when nothing is found wrong.
std::string TableBlockCause(const DataDefinition& definition, const std::string& path, int table);

}  // namespace tavrenol
