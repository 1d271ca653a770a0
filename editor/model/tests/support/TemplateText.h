// Builds small data templates for tests.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "model/DataDefinition.h"
#include "model/FieldCodec.h"
#include "model/TextRules.h"

namespace tavrenol::test {

// Each field's default text: a record of table as the template starts it.
inline FieldTexts DefaultTexts(const TableDefinition& table) {
  FieldTexts texts;
  for (const FieldDefinition& f : table.fields) texts.push_back(f.defaultText);
  return texts;
}

// A field definition made directly, without a template: a 4-byte number,
// or a 16-byte text when type is 1.
inline FieldDefinition MakeField(const std::string& name, int display, std::vector<std::string> options = {},
                                 const std::string& defaultText = "0", int type = 0) {
  FieldDefinition f;
  f.name = name;
  f.type = type;
  f.size = type == 1 ? 16 : 4;
  f.display = display;
  f.defaultText = defaultText;
  f.options = std::move(options);
  return f;
}

// A field element: its text comes from its first attribute, each property
// from its single attribute.
inline std::string Field(const std::string& name, std::initializer_list<std::string> props) {
  std::string s = "<field label=\"" + name + "\">";
  for (const std::string& p : props) s += "<p v=\"" + p + "\"/>";
  return s + "</field>";
}

// Row id, then the given fields.
inline std::string Table(const std::string& definition, const std::string& fields,
                         const std::string& child = {}) {
  return "<table><def v=\"" + definition + "\">" + fields + "</def>" + child + "</table>";
}

inline std::string RootTable(const std::string& outlineName, const std::string& definition,
                             const std::string& fields, const std::string& child = {}) {
  return "<table name=\"" + outlineName + "\" custom=\"Yes\"><def v=\"" + definition + "\">" + fields +
         "</def>" + child + "</table>";
}

inline std::string Document(const std::string& body) {
  return "<tavrenoldatadef>" + body + "</tavrenoldatadef>";
}

inline std::string RowId() {
  return Field("Row ID", {"0", "4", "0", "0"});
}

class TempDir {
 public:
  TempDir() {
    path_ = std::filesystem::temp_directory_path() /
            ("tavrenol-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string file(const std::string& name, const std::string& contents) const {
    const std::string p = (path_ / name).string();
    std::ofstream(p, std::ios::binary) << contents;
    return p;
  }
  std::string path(const std::string& name = {}) const { return (path_ / name).string(); }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path path_;
};

// A random text for each field that the record form would let through: a
// choice, a number within the field's range, or letters. Texts have at least
// minLength letters.
inline FieldTexts RandomValidTexts(const TableDefinition& t, std::mt19937& rng, int minLength = 0) {
  FieldTexts texts;
  for (const FieldDefinition& f : t.fields) {
    if (f.isText()) {
      std::string s;
      const int span = f.size + 1 - minLength;
      const int n = minLength + (span > 0 ? static_cast<int>(rng() % static_cast<unsigned>(span)) : 0);
      for (int i = 0; i < n; ++i) s += static_cast<char>('A' + rng() % 26);
      texts.push_back(s);
    } else if (f.optionCount() >= 2) {
      texts.push_back(f.options[rng() % f.options.size()]);
    } else if (f.optionCount() == 1) {
      const std::size_t dash = f.options[0].find('-');
      const std::uint32_t lo = ReadUnsigned32(f.options[0].substr(0, dash));
      const std::uint32_t hi = ReadUnsigned32(f.options[0].substr(dash + 1));
      texts.push_back(std::to_string(lo + rng() % (hi - lo + 1)));
    } else {
      texts.push_back(std::to_string(rng() % 100000));
    }
  }
  return texts;
}

// A whole file's bytes; empty when it cannot be read.
inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names of the entries of a folder, sorted.
inline std::vector<std::string> FilesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tavrenol::test
