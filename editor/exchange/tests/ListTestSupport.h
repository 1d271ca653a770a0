// Shared by the list import tests: a loaded template and the real lists.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "TemplateText.h"
#include "model/RecordTree.h"
#include "model/TemplateLoader.h"

namespace tavrenol::test {

// A template loaded from text, with an empty tree on it.
struct LoadedTemplate {
  DataDefinition definition;
  std::unique_ptr<RecordTree> tree;

  LoadedTemplate() : tree(std::make_unique<RecordTree>(definition)) {}
  explicit LoadedTemplate(const std::string& xml) : LoadedTemplate() {
    const TemplateLoadResult r = LoadTemplateFromMemory(xml.data(), xml.size(), definition);
    EXPECT_TRUE(r.ok) << r.message;
    tree->reset();
  }
  static std::unique_ptr<LoadedTemplate> Default() {
    auto t = std::make_unique<LoadedTemplate>();
    const TemplateLoadResult r = LoadTemplate(DEFAULT_TEMPLATE, t->definition);
    EXPECT_TRUE(r.ok) << r.message;
    t->tree->reset();
    return t;
  }
  const RecordList& satellites() const { return tree->recordsOf(definition.rootTables.front().table); }
  // The index of the named field of a table.
  std::size_t index(int table, const std::string& field) const {
    const TableDefinition& t = definition.tables[static_cast<std::size_t>(table)];
    for (std::size_t i = 0; i < t.fields.size(); ++i)
      if (t.fields[i].name == field) return i;
    ADD_FAILURE() << "no field " << field;
    return 0;
  }
  // The text of the named field of a record.
  const std::string& text(const RecordNode& record, const std::string& field) const {
    return record.texts()[index(record.table(), field)];
  }
};

// The folder of real third-party lists, or empty when it is not there.
inline std::string SharedData() {
  const char* d = std::getenv("TAVRENOL_SHARED_DATA");
  return d ? d : "";
}

}  // namespace tavrenol::test
