// Records of the default template's tables: arbitrary bytes decoded and
// encoded again, and arbitrary texts encoded. One decode/encode cycle
// settles a record's numbers: the second cycle must give the same texts.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/FieldCodec.h"
#include "model/TemplateLoader.h"

using namespace tavrenol;

namespace {

const DataDefinition& Definition() {
  static DataDefinition* def = [] {
    auto* d = new DataDefinition;
    if (!LoadTemplate(DEFAULT_TEMPLATE, *d).ok) std::abort();
    return d;
  }();
  return *def;
}

int KeyField(const DataDefinition& def, int t) {
  const TableDefinition& table = def.tables[static_cast<std::size_t>(t)];
  return DataDefinition::chainLevel(t) == 0 ? table.labelField : table.keyField;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const DataDefinition& def = Definition();
  if (size < 2) return 0;
  const int t = data[0] % def.tableCount;
  const bool asTexts = data[1] & 1;
  data += 2;
  size -= 2;
  const TableDefinition& table = def.tables[static_cast<std::size_t>(t)];
  const int key = KeyField(def, t);
  const int length = table.recordLength;
  std::array<std::uint8_t, kMaxRecordLength> first{}, second{};

  FieldTexts texts;
  if (asTexts) {
    // Texts separated by newlines, as a form or an importer might hand them over.
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
      if (data[i] == '\n') {
        texts.push_back(current);
        current.clear();
      } else {
        current.push_back(static_cast<char>(data[i]));
      }
    }
    texts.push_back(current);
    texts.resize(table.fields.size());
  } else if (DecodeRecord(def, t, data, size, texts) != 1) {
    std::abort();
  }
  if (EncodeRecord(def, t, &texts, key, first.data()) != length) std::abort();

  FieldTexts settled;
  if (DecodeRecord(def, t, first.data(), static_cast<std::size_t>(length), settled) != 1) std::abort();
  if (EncodeRecord(def, t, &settled, key, second.data()) != length) std::abort();
  FieldTexts again;
  DecodeRecord(def, t, second.data(), static_cast<std::size_t>(length), again);
  if (again.size() != settled.size()) std::abort();
  for (std::size_t i = 0; i < again.size(); ++i) {
    const std::string& was = settled[i];
    const std::string& now = again[i];
    // Text fields lose everything up to their first colon on each encode
    // (except the key); otherwise they are settled too.
    const bool colonRule =
        table.fields[i].isText() && static_cast<int>(i) != key && was.find(':') != std::string::npos;
    if (colonRule ? (now.size() > was.size() || was.compare(was.size() - now.size(), now.size(), now) != 0)
                  : now != was)
      std::abort();
  }
  return 0;
}
