// The code the translation check's fixtures are checked against.
#include "translation/Texts.h"

#include <string>

namespace fixture {

const char* const kGreeting = TR_TEXT_NOOP("Fixture", "Hello");

std::string Count(int records, const std::string& table) {
  return tavrenol::FillText(TR_TEXT("Fixture", "%1 records in %2"), {std::to_string(records), table});
}

std::string Range(const std::string& field, const std::string& range) {
  return tavrenol::FillText(TR_TEXT("Fixture", "The \"%s\" must be %s!"), {field, range});
}

}  // namespace fixture
