// A session on the default template and records built as the record form
// would enter them, for the tests of the checks, the duplicate finder and the
// merge. The records are put straight into the session's tree, so they count
// as opened: the session has nothing unsaved until a command changes them.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "ScriptedHost.h"
#include "TemplateText.h"
#include "model/RecordTree.h"
#include "model/TemplateLoader.h"
#include "session/EditorSession.h"
#include "session/RecordForm.h"

namespace tavrenol::test {

inline std::string SharedList(const std::string& relative) {
  const char* d = std::getenv("TAVRENOL_SHARED_DATA");
  const std::string path = std::string(d ? d : "") + "/" + relative;
  return d && std::filesystem::exists(path) ? path : std::string();
}

class QualityFixture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(session_.loadTemplate(DEFAULT_TEMPLATE)); }

  // The texts of a new record of table: hidden fields their defaults, shown
  // fields what the form starts with, then the named fields overridden.
  FieldTexts Texts(int table, const std::map<std::string, std::string>& set = {}) const {
    const TableDefinition& t = def_.tables[static_cast<std::size_t>(table)];
    const RecordForm form(def_, table, kAddCaption);
    const FieldTexts shown = form.shownTexts();
    FieldTexts texts;
    std::size_t k = 0;
    for (const FieldDefinition& f : t.fields) texts.push_back(f.display != 0 ? shown[k++] : f.defaultText);
    for (const auto& [name, text] : set) {
      bool found = false;
      for (std::size_t i = 0; i < t.fields.size(); ++i)
        if (t.fields[i].name == name) {
          texts[i] = text;
          found = true;
        }
      EXPECT_TRUE(found) << name;
    }
    return texts;
  }
  int Field(int table, const std::string& name) const {
    const TableDefinition& t = def_.tables[static_cast<std::size_t>(table)];
    for (std::size_t i = 0; i < t.fields.size(); ++i)
      if (t.fields[i].name == name) return static_cast<int>(i);
    ADD_FAILURE() << name;
    return -1;
  }
  RecordNode* Add(RecordParent parent, const FieldTexts& texts) {
    RecordNode* created = nullptr;
    tree_.insertRecord(parent, texts, &created);
    EXPECT_NE(created, nullptr);
    return created;
  }
  const OutlineNode* Satellites() const { return def_.rootTables[0].node; }
  RecordNode* Satellite(const std::string& name, const std::string& longitude = "192") {
    return Add(Satellites(), Texts(0, {{"Satellite Name", name}, {"Longitude", longitude}}));
  }
  RecordNode* Transponder(RecordNode* sat, const std::string& kHz, const std::string& pol = "Horizontal:0") {
    return Add(sat, Texts(1, {{"Frequency", kHz}, {"Polarization", pol}}));
  }
  RecordNode* Service(RecordNode* tp, const std::string& id, const std::string& name) {
    return Add(tp, Texts(2, {{"Service ID", id}, {"Service Name", name}}));
  }

  static SessionPaths PathsIn(const TempDir& folder) {
    return {folder.path(), folder.path("DaduVidedi.ini")};
  }

  TempDir settings_;
  ScriptedHost host_;
  EditorSession session_{host_, PathsIn(settings_)};
  const DataDefinition& def_ = session_.definition();
  RecordTree& tree_ = session_.tree();
};

}  // namespace tavrenol::test
